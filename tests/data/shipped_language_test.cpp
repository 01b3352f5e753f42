// Every message and window the code asks for must exist in every shipped language file:
// the sources are scanned for literal LNG_GetMsg calls and window names.
#include "language/lng_module.h"
#include "tests/support/testenv.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Collected over every scanned file. Sets keep a text used in many places to one check. Each
// message is the pair of its first and second literal arguments.
struct Usages {
    QSet<QPair<QString, QString>> messages; // (section, key)
    QSet<QString> fenetres;
};

Usages scanner(const QStringList& dossiers)
{
    // Keys may hold an index or a dot ("Menu_GrillePas(7)", "M3_Ep(3)").
    static const QString lit = QStringLiteral(R"re((?:QStringLiteral\(|QLatin1String\(|u)?"([A-Za-z0-9_().]+)"\)?)re");
    // A message call is two literals separated by a comma. Each literal may be bare, prefixed with
    // u, or wrapped in QStringLiteral( or QLatin1String(.
    static const QRegularExpression reMsg(QStringLiteral(R"(LNG_GetMsg\(\s*)") + lit + QStringLiteral(R"(\s*,\s*)") + lit);
    // A window name is the literal passed to Form(, found only after "platform::" or after a colon
    // or comma, as in a base list or an initializer list.
    static const QRegularExpression reForme(QStringLiteral(R"((?:platform::|[:,]\s*)Form\(\s*)") + lit);
    Usages u;
    for (const QString& d : dossiers) {
        QDirIterator it(QStringLiteral(TAVRIN_SOURCE_DIR "/") + d, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString s = QString::fromUtf8(f.readAll());
            for (auto m = reMsg.globalMatch(s); m.hasNext();) {
                const auto x = m.next();
                u.messages.insert({x.captured(1), x.captured(2)});
            }
            for (auto m = reForme.globalMatch(s); m.hasNext();)
                u.fenetres.insert(m.next().captured(1));
        }
    }
    return u;
}

// Both sides are case-folded before lookup, so a key written in another case than the file's still
// counts as present.
void verifier(const QString& fichier, const Usages& u)
{
    TablesLangue t;
    QString err;
    ASSERT_TRUE(LireFichierLangue(readBytes(shippedPath(fichier)), t, &err)) << fichier.toStdString() << ": "
                                                                              << err.toStdString();
    for (const auto& [section, cle] : u.messages) {
        // A message counts as missing when its section is absent or its section lacks the key.
        const auto s = t.LangueMessages.constFind(section.toCaseFolded());
        EXPECT_TRUE(s != t.LangueMessages.constEnd() && s->contains(cle.toCaseFolded()))
            << fichier.toStdString() << " lacks the message " << section.toStdString() << "." << cle.toStdString();
    }
    for (const QString& fenetre : u.fenetres)
        EXPECT_TRUE(t.LangueProprietes.contains(fenetre.toCaseFolded()))
            << fichier.toStdString() << " has no texts for the window " << fenetre.toStdString();
}

const QStringList kCommuns = {"platform", "language"};
const QStringList kTavrin = {"model", "editor", "managers", "view3d", "typeeditor", "output", "dossier"};

} // namespace

TEST(ShippedLanguageFiles, TavrinFilesHoldEveryTextTheCodeAsksFor)
{
    const Usages u = scanner(kCommuns + kTavrin);
    // An empty set would mean no Form( call matched any more, and the window checks below would
    // then pass without checking anything.
    EXPECT_FALSE(u.fenetres.isEmpty());
    for (const char* f : {"TavrinEN.LNG", "TavrinFR.LNG"})
        verifier(QString::fromLatin1(f), u);
}

TEST(ShippedLanguageFiles, ParlexFilesHoldEveryTextTheCodeAsksFor)
{
    const Usages u = scanner(kCommuns + QStringList{"parlex"});
    for (const char* f : {"Parlex_EN.LNT", "Parlex_FR.LNT"})
        verifier(QString::fromLatin1(f), u);
}

TEST(ShippedLanguageFiles, NameTheirProgramAndLanguage)
{
    struct Cas {
        const char* fichier;
        const char* debut;
    };
    // Compared as raw bytes, so the French name must be the single Latin-1 byte \xe7, not UTF-8.
    // The literal is split after \xe7 because a hex escape would otherwise also swallow the
    // following "a". Each header ends with CR LF.
    for (const Cas& c : {Cas{"TavrinEN.LNG", "\"TAVRIN\",\"English\"\r\n"}, Cas{"TavrinFR.LNG", "\"TAVRIN\",\"Fran\xe7" "ais\"\r\n"},
                         Cas{"Parlex_EN.LNT", "\"Parlex\",\"English\"\r\n"},
                         Cas{"Parlex_FR.LNT", "\"Parlex\",\"Fran\xe7" "ais\"\r\n"}})
        EXPECT_TRUE(readBytes(shippedPath(QString::fromLatin1(c.fichier))).startsWith(QByteArray(c.debut))) << c.fichier;
}
