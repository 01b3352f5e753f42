// Both programs, started on a Wayland session, ask Qt for the platform their start chose, before
// their application object is made: the X server of the session first where one is named, and
// the platform the user names on the command line as named. The program is asked for the
// messages of its platform plugin and ended once the one naming the platforms to try has come;
// neither a compositor nor an X server is reached (the names given lead nowhere).
#include "tests/support/testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

struct Session {
    const char* nom;
    bool avecX;            // DISPLAY names an X server
    QStringList arguments; // the program's command line
    const char* essayees;  // the platforms Qt is asked to try, in order
};
void PrintTo(const Session& s, std::ostream* os) { *os << s.nom; }

class PlateformeDesProgrammes : public ::testing::TestWithParam<std::tuple<const char*, Session>> {};

TEST_P(PlateformeDesProgrammes, ChoisieAvantLObjetApplication)
{
    const auto& [programme, s] = GetParam();
    const QString executable = shippedPath(QString::fromLatin1(programme));
    if (!QFileInfo(executable).isExecutable())
        GTEST_SKIP() << "the programs are not built here (a build of the test programs alone)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dossier = dir.filePath(QString::fromLatin1(v).toLower());
        ASSERT_TRUE(QDir().mkpath(dossier));
        env.insert(QString::fromLatin1(v), dossier);
    }
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("aucun-compositeur"));
    if (s.avecX)
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    else
        env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin.debug=true"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.setReadChannel(QProcess::StandardError);
    p.start(executable, s.arguments);
    ASSERT_TRUE(p.waitForStarted()) << p.errorString().toStdString();
    const QRegularExpression message(QStringLiteral("init_platform called with pluginNamesWithArguments \"([^\"]*)\""));
    QString sortie;
    while (!message.match(sortie).hasMatch() && p.state() == QProcess::Running && p.waitForReadyRead(60000))
        sortie += QString::fromLocal8Bit(p.readAllStandardError());
    p.kill();
    p.waitForFinished();
    sortie += QString::fromLocal8Bit(p.readAllStandardError());

    const QRegularExpressionMatch m = message.match(sortie);
    ASSERT_TRUE(m.hasMatch()) << "the program told nothing of the platforms it tries:\n" << sortie.toStdString();
    EXPECT_EQ(m.captured(1).toStdString(), std::string(s.essayees));
}

INSTANTIATE_TEST_SUITE_P(
    Wayland, PlateformeDesProgrammes,
    ::testing::Combine(::testing::Values("Tavrin", "Parlex"),
                       ::testing::Values(Session {"AvecX", true, {}, "xcb;wayland"},
                                         Session {"SansX", false, {}, "wayland"},
                                         Session {"NommeeEnArgument", true, {"-platform", "offscreen"}, "offscreen"})),
    [](const auto& i) { return std::string(std::get<0>(i.param)) + "_" + std::get<1>(i.param).nom; });

} // namespace
