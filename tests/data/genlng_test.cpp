// The language-file generator: run on sources written here, its output read back by the
// program's own loader.
#include "language/lng_module.h"
#include "platform/codec.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Sortie {
    int code = -1;
    QString erreurs;
    QByteArray octets; // the English file written
    bool ecrit = false; // a file stands at the English file's path
    QString chemin;     // that path
};

// Writes the source as the only file of a folder and runs the generator on it, under a
// file-size limit when one is given.
Sortie Generer(const QByteArray& source, long long limite = 0)
{
    QTemporaryDir dir;
    QDir d(dir.path());
    d.mkdir(QStringLiteral("src"));
    QFile f(d.filePath(QStringLiteral("src/Essai.txt")));
    f.open(QIODevice::WriteOnly);
    f.write(source);
    f.close();
    const QString sortie = d.filePath(QStringLiteral("EN.LNG"));
    QProcess p;
    // The generator inherits the limit.
    std::optional<LimiteTailleFichiers> limiteEcriture;
    if (limite > 0)
        limiteEcriture.emplace(limite);
    p.start(QStringLiteral(TAVRIN_GENLNG), {d.filePath(QStringLiteral("src")), QStringLiteral("TAVRIN"), QStringLiteral("en"),
                                           QStringLiteral("English"), sortie, QStringLiteral("fr"),
                                           QStringLiteral("Français"), d.filePath(QStringLiteral("FR.LNG"))});
    Sortie r;
    if (!p.waitForFinished(30000))
        return r;
    limiteEcriture.reset();
    r.code = p.exitCode();
    r.erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    r.octets = readBytes(sortie);
    r.ecrit = QFile::exists(sortie);
    r.chemin = sortie;
    return r;
}

} // namespace

// Message keys are taken verbatim, an index in parentheses or a dot included, so that a
// language file written with the keys the program asks for works unchanged.
TEST(GenLng, MessageKeysWithAnIndexOrADotAreWrittenVerbatim)
{
    const Sortie s = Generer("[Tavrin]\n"
                             "Menu_GrillePas(7).en = Custom\n"
                             "Menu_GrillePas(7).fr = Personnalis\xc3\xa9" "e\n"
                             "ChoixSCouleur3D.TTT.en = Colour\n"
                             "ChoixSCouleur3D.TTT.fr = Couleur\n"
                             "\"Any key: 1/2\".en = Half\n"
                             "\"Any key: 1/2\".fr = Moiti\xc3\xa9\n"
                             "TxtOK.en = Saved.\n"
                             "TxtOK.fr = Enregistr\xc3\xa9.\n");
    ASSERT_EQ(s.code, 0) << s.erreurs.toStdString();
    EXPECT_EQ(s.octets, QByteArray("\"TAVRIN\",\"English\"\r\n"
                                   "3,\"Tavrin\",\"Menu_GrillePas(7)\",6\r\nCustom\r\n"
                                   "3,\"Tavrin\",\"ChoixSCouleur3D.TTT\",6\r\nColour\r\n"
                                   "3,\"Tavrin\",\"Any key: 1/2\",4\r\nHalf\r\n"
                                   "3,\"Tavrin\",\"TxtOK\",6\r\nSaved.\r\n"));
    TablesLangue t;
    QString err;
    ASSERT_TRUE(LireFichierLangue(s.octets, t, &err)) << err.toStdString();
    EXPECT_EQ(t.LangueMessages.value(QStringLiteral("tavrin")).value(QStringLiteral("menu_grillepas(7)")),
              QStringLiteral("Custom"));
}

// Caption and ToolTipText (the properties the translation applies) make a line a control's
// text, with or without an element index.
TEST(GenLng, CaptionAndToolTipLinesStayControlTexts)
{
    const Sortie s = Generer("[Mess]\n"
                             ".Caption.en = Message\n.Caption.fr = Message\n"
                             "OK.ToolTipText.en = Close\nOK.ToolTipText.fr = Fermer\n"
                             "Opt(2).Caption.en = All\nOpt(2).Caption.fr = Toutes\n");
    ASSERT_EQ(s.code, 0) << s.erreurs.toStdString();
    EXPECT_EQ(s.octets, QByteArray("\"TAVRIN\",\"English\"\r\n"
                                   "1,\"Mess\",\"\",\"Caption\",7\r\nMessage\r\n"
                                   "1,\"Mess\",\"OK\",\"ToolTipText\",5\r\nClose\r\n"
                                   "2,\"Mess\",\"Opt\",2,\"Caption\",3\r\nAll\r\n"));
}

TEST(GenLng, RefusesAnEntryMissingALanguageOrAnUnreadableKey)
{
    const Sortie manque = Generer("[Tavrin]\nM3_Ep(3).en = Other\n");
    EXPECT_NE(manque.code, 0);
    EXPECT_TRUE(manque.erreurs.contains(QStringLiteral("no text in language fr"))) << manque.erreurs.toStdString();

    const Sortie illisible = Generer("[Tavrin]\nCl\xc3\xa9 bizarre.en = x\n");
    EXPECT_NE(illisible.code, 0);
}

// An output cut short (a full disk; here a file-size limit) fails the run with the file and
// the system's reason, and leaves no partial language file for the build to ship.
TEST(GenLng, AnOutputCutShortFailsTheRunAndLeavesNoFile)
{
    const Sortie s = Generer("[Tavrin]\nTxtOK.en = Saved, and a text longer than the limit.\n"
                             "TxtOK.fr = Enregistr\xc3\xa9, et un texte plus long que la limite.\n",
                             32);
    EXPECT_NE(s.code, 0);
    EXPECT_TRUE(s.erreurs.contains(s.chemin)) << s.erreurs.toStdString();
    EXPECT_TRUE(s.erreurs.contains(LimiteTailleFichiers::Raison())) << s.erreurs.toStdString();
    EXPECT_FALSE(s.ecrit);
}

namespace {

class GenLngClePourcent : public ::testing::TestWithParam<const char*> {};

} // namespace

// A quoted message key is written as it is, whatever "%" it holds.
TEST_P(GenLngClePourcent, IsWrittenAsItIs)
{
    const QByteArray cle(GetParam());
    const Sortie s = Generer("[Tavrin]\n\"" + cle + "\".en = Half\n\"" + cle + "\".fr = Moiti\xc3\xa9\n");
    ASSERT_EQ(s.code, 0) << s.erreurs.toStdString();
    EXPECT_EQ(s.octets, "\"TAVRIN\",\"English\"\r\n3,\"Tavrin\",\"" + cle + "\",4\r\nHalf\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cles, GenLngClePourcent, ::testing::Values("Key%1", "Key%2", "Key%4", "%%", "50%% %1"),
                         [](const auto& info) { return "Cle" + std::to_string(info.index); });
