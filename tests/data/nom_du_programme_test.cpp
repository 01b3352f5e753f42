// Both programs, started through a link of another name, bear their own name: the name their
// folders take (their cache folder, where the other program looks for the copies a save cut
// short left; the configuration folder Parlex kept its settings in before), not the link's,
// which Qt would otherwise take from argv[0]. Qt tags each message of a program with that name
// (%{appname}); the program is asked for the messages of its platform plugin, which come while
// its application object is made, and ended once the first has come.
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct DemarrageParLien {
    const char* programme; // the executable of the build, and the name the program must bear
    const char* lien;      // the name of the link it is started by
};
void PrintTo(const DemarrageParLien& d, std::ostream* os) { *os << d.programme << " as " << d.lien; }

class NomDuProgramme : public ::testing::TestWithParam<DemarrageParLien> {};

TEST_P(NomDuProgramme, EstLeSienQuelQueSoitLeLienQuiLeDemarre)
{
    const DemarrageParLien& d = GetParam();
    const QString executable = shippedPath(QString::fromLatin1(d.programme));
    if (!QFileInfo(executable).isExecutable())
        GTEST_SKIP() << "the programs are not built here (a build of the test programs alone)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A program folder of its own, where it may keep its settings: the executable itself (a
    // second name of the built one, or a copy across file systems), reached through the link.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("programme")));
    const QString copie = dir.filePath(QStringLiteral("programme/") + QString::fromLatin1(d.programme));
    if (::link(QFile::encodeName(executable).constData(), QFile::encodeName(copie).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(executable, copie));
    }
    const QString lien = dir.filePath(QString::fromLatin1(d.lien));
    ASSERT_TRUE(QFile::link(copie, lien));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const QString dossier = dir.filePath(QString::fromLatin1(v).toLower());
        ASSERT_TRUE(QDir().mkpath(dossier));
        env.insert(QString::fromLatin1(v), dossier);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin.debug=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("[%{appname}] %{category}: %{message}"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.setReadChannel(QProcess::StandardError);
    p.start(lien, {});
    ASSERT_TRUE(p.waitForStarted()) << p.errorString().toStdString();
    // The plugin's first message, or the program's end: nothing else is waited for.
    const QString categorie = QStringLiteral("] qt.qpa.plugin: ");
    QString sortie;
    while (!sortie.contains(categorie) && p.state() == QProcess::Running && p.waitForReadyRead(60000))
        sortie += QString::fromLocal8Bit(p.readAllStandardError());
    p.kill();
    p.waitForFinished();
    sortie += QString::fromLocal8Bit(p.readAllStandardError());

    QString ligne;
    for (const QString& l : sortie.split(QLatin1Char('\n')))
        if (ligne.isEmpty() && l.contains(categorie))
            ligne = l;
    ASSERT_FALSE(ligne.isEmpty()) << "the program told nothing of its platform plugin:\n" << sortie.toStdString();
    EXPECT_TRUE(ligne.startsWith(QLatin1Char('[') + QString::fromLatin1(d.programme) + categorie)) << ligne.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Liens, NomDuProgramme,
                         ::testing::Values(DemarrageParLien{"Tavrin", "tavrin-dev"}, DemarrageParLien{"Parlex", "parlex"},
                                           DemarrageParLien{"Parlex", "Tavrin"}),
                         [](const auto& i) {
                             QString lien = QString::fromLatin1(i.param.lien);
                             lien.remove(QLatin1Char('-'));
                             return std::string(i.param.programme) + "_" + lien.toStdString();
                         });

} // namespace
