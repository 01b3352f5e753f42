#include "language/choix_langue.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/system.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// A small language file: the first line, then the caption of the list window and one message.
QByteArray langue(const QString& mot, const QString& nom, const QString& titre)
{
    QString s = QStringLiteral("\"%1\",\"%2\"\r\n").arg(mot, nom);
    s += QStringLiteral("1,\"LNG_Choix\",\"\",\"Caption\",%1\r\n%2\r\n").arg(platform::cp1252Length(titre)).arg(titre);
    s += QStringLiteral("3,\"Mess\",\"TxtOK\",2\r\nOK\r\n");
    return platform::toCp1252(s);
}

LNG_Choix& liste(Form& f) { return static_cast<LNG_Choix&>(f); }

// Selects the line showing a language, as a click does.
void choisir(Form& f, const QString& nom)
{
    const auto lignes = liste(f).Liste_LNG->findItems(nom, Qt::MatchExactly);
    ASSERT_EQ(lignes.size(), 1) << nom.toStdString();
    liste(f).Liste_LNG->setCurrentItem(lignes.first());
}

class ChoisirLangueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
        dossiers.writeProgramFile("TavrinEN.LNG", langue("TAVRIN", "English", "Language"));
        dossiers.writeProgramFile("TavrinFR.LNG", langue("TAVRIN", "Français", "Langue"));
        depart = dossiers.writeProgramFile("Depart.LNG", langue("TAVRIN", "Départ", "Départ"));
        ASSERT_TRUE(ChargerLangue(depart));
    }

    QStringList offertes(Form& f)
    {
        QStringList l;
        for (int i = 0; i < liste(f).Liste_LNG->count(); ++i)
            l << liste(f).Liste_LNG->item(i)->text();
        return l;
    }

    TempFolders dossiers;
    QString depart;
};

} // namespace

TEST_F(ChoisirLangueTest, ConfirmingALineLoadsItsFileAndRetranslatesTheLoadedWindows)
{
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        EXPECT_EQ(offertes(f), (QStringList{"Départ", "English", "Français"}));
        EXPECT_EQ(liste(f).Liste_LNG->currentRow(), -1); // nothing is chosen for the user
        choisir(f, "Français");
        f.Click("Cmd_OK");
    });
    ChoisirLangue("TAVRIN");
    EXPECT_EQ(NomLangue(), QStringLiteral("Français"));
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("TavrinFR.LNG"));
    EXPECT_EQ(LNG_Choix::Instance().Caption(), QStringLiteral("Langue"));

    answers.push([&](Form& f) {
        EXPECT_EQ(offertes(f).size(), 3); // the list is filled afresh each time
        const auto lignes = liste(f).Liste_LNG->findItems("English", Qt::MatchExactly);
        liste(f).Liste_LNG->setCurrentItem(lignes.first());
        emit liste(f).Liste_LNG->itemDoubleClicked(lignes.first());
    });
    ChoisirLangue("TAVRIN");
    EXPECT_EQ(NomLangue(), QStringLiteral("English"));
    EXPECT_EQ(LNG_Choix::Instance().Caption(), QStringLiteral("Language"));
}

TEST_F(ChoisirLangueTest, CancellingClosingOrConfirmingNoLineKeepsTheLanguage)
{
    for (int geste = 0; geste < 4; ++geste) {
        ScriptedAnswers answers;
        answers.push([&](Form& f) {
            if (geste != 3)
                choisir(f, "English");
            if (geste == 0)
                f.Click("Cmd_Annuler");
            else if (geste == 1)
                f.PressEscape();
            else if (geste == 2)
                f.PressClose();
            else
                f.Click("Cmd_OK"); // no line chosen
        });
        ChoisirLangue("TAVRIN");
        EXPECT_EQ(FichierLangue(), depart) << geste;
    }
}

TEST_F(ChoisirLangueTest, OnlyFilesOfTheProgramInTheExactLetterCaseAreOffered)
{
    dossiers.writeProgramFile("Autre.LNG", langue("tavrin", "Deutsch", "Sprache"));
    dossiers.writeProgramFile("Parlex_EN.LNT", langue("Parlex", "English (Parlex)", "Language"));
    dossiers.writeProgramFile("minuscule.lng", langue("TAVRIN", "Italiano", "Lingua"));
    dossiers.writeProgramFile("Vide.LNG", "");
    dossiers.writeProgramFile("Brise.LNG", "\"TAVRIN\"\r\n");
    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        EXPECT_EQ(offertes(f), (QStringList{"Départ", "Italiano", "English", "Français"}));
        f.Click("Cmd_Annuler");
    });
    answers.push([&](Form& f) {
        EXPECT_EQ(offertes(f), (QStringList{"English (Parlex)"}));
        choisir(f, "English (Parlex)");
        f.Click("Cmd_OK");
    });
    ChoisirLangue("TAVRIN");
    ChoisirLangue("Parlex", "*.LNT", false);
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("Parlex_EN.LNT"));
}

// A copy saved under a new file name is offered too; namesakes show their file names.
TEST_F(ChoisirLangueTest, FilesOfTheSameLanguageAreAllOfferedToldApartByFileName)
{
    // "english" differs only in letter case: the same language for the list.
    dossiers.writeProgramFile("AncienEN.LNG", langue("TAVRIN", "english", "Old language"));
    const QList<LangueOfferte> offre = ListerLangues(dossiers.program(), "*.LNG", "TAVRIN");
    const QString p = dossiers.program();
    EXPECT_EQ(offre, (QList<LangueOfferte>{{"english", "AncienEN.LNG", "english (AncienEN.LNG)", p},
                                           {"Départ", "Depart.LNG", "Départ", p},
                                           {"English", "TavrinEN.LNG", "English (TavrinEN.LNG)", p},
                                           {"Français", "TavrinFR.LNG", "Français", p}}));

    // Each line loads its own file, whichever comes first in name order.
    ScriptedAnswers answers;
    for (const char* ligne : {"English (TavrinEN.LNG)", "english (AncienEN.LNG)"})
        answers.push([&, ligne](Form& f) {
            EXPECT_EQ(offertes(f), (QStringList{"english (AncienEN.LNG)", "Départ", "English (TavrinEN.LNG)", "Français"}));
            choisir(f, QString::fromUtf8(ligne));
            f.Click("Cmd_OK");
        });
    ChoisirLangue("TAVRIN");
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("TavrinEN.LNG"));
    EXPECT_EQ(LNG_Choix::Instance().Caption(), QStringLiteral("Language"));
    ChoisirLangue("TAVRIN");
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("AncienEN.LNG"));
    EXPECT_EQ(LNG_Choix::Instance().Caption(), QStringLiteral("Old language"));
}

// A user's own translations sit in the settings folder when the program folder is read-only:
// offered after the program folder's, namesakes told apart as in one folder, each line
// loading its own file. A file name the program folder holds already is not offered twice.
TEST_F(ChoisirLangueTest, TheSettingsFolderFilesFollowTheProgramFolderFiles)
{
    const auto ecrireReglage = [this](const char* nom, const QByteArray& octets) {
        QFile f(QDir(dossiers.settings()).filePath(QString::fromUtf8(nom)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return f.fileName();
    };
    const QString perso = ecrireReglage("Perso.LNG", langue("TAVRIN", "Occitan", "Lenga"));
    const QString maison = ecrireReglage("Maison.LNG", langue("TAVRIN", "english", "House language"));
    ecrireReglage("TavrinFR.LNG", langue("TAVRIN", "Copie", "Copie"));
    ecrireReglage("Parlex_EN.LNT", langue("Parlex", "English (Parlex)", "Language"));
    EXPECT_EQ(DossiersLangues(), (QStringList{dossiers.program(), dossiers.settings()}));

    ScriptedAnswers answers;
    answers.push([&](Form& f) {
        EXPECT_EQ(offertes(f), (QStringList{"Départ", "English (TavrinEN.LNG)", "Français", "english (Maison.LNG)", "Occitan"}));
        choisir(f, "Occitan");
        f.Click("Cmd_OK");
    });
    answers.push([&](Form& f) {
        choisir(f, "english (Maison.LNG)");
        f.Click("Cmd_OK");
    });
    answers.push([&](Form& f) {
        EXPECT_EQ(offertes(f), (QStringList{"English (Parlex)"}));
        f.Click("Cmd_Annuler");
    });
    ChoisirLangue("TAVRIN");
    EXPECT_EQ(FichierLangue(), perso);
    EXPECT_EQ(NomFichierLangue(), QStringLiteral("Perso.LNG"));
    EXPECT_EQ(LNG_Choix::Instance().Caption(), QStringLiteral("Lenga"));
    ChoisirLangue("TAVRIN");
    EXPECT_EQ(FichierLangue(), maison);
    ChoisirLangue("Parlex", "*.LNT", false);

    // The name the settings keep leads back to the same file.
    EXPECT_EQ(CheminFichierLangue("Perso.LNG"), perso);
    EXPECT_EQ(CheminFichierLangue("TavrinFR.LNG"), dossiers.program() + "/TavrinFR.LNG");
    for (const char* refuse : {"", "Absent.LNG", "../Perso.LNG", ".Perso.LNG", "sous\\Perso.LNG"})
        EXPECT_TRUE(CheminFichierLangue(QString::fromUtf8(refuse)).isEmpty()) << refuse;
}

// A name that begins with a dot is a hidden file, whatever "\\" follows: the list does not
// offer what the next start would not take from the settings.
TEST_F(ChoisirLangueTest, AHiddenFileIsNeitherOfferedNorFound)
{
    dossiers.writeProgramFile("..\\Cache.LNG", langue("TAVRIN", "Cache", "Cache"));
    dossiers.writeProgramFile("Nu\\Vu.LNG", langue("TAVRIN", "Vu", "Vu"));
    QStringList noms;
    for (const LangueOfferte& l : ListerLangues(DossiersLangues(), "*.LNG", "TAVRIN"))
        noms << l.Fichier;
    EXPECT_EQ(noms, (QStringList{"Depart.LNG", "Nu\\Vu.LNG", "TavrinEN.LNG", "TavrinFR.LNG"}));
    EXPECT_TRUE(CheminFichierLangue("..\\Cache.LNG").isEmpty());
    EXPECT_EQ(CheminFichierLangue("Nu\\Vu.LNG"), dossiers.program() + "/Nu\\Vu.LNG");
}

// Where the program folder is writable it is the settings folder too: one folder, each file once.
TEST_F(ChoisirLangueTest, OneFolderWhenTheSettingsFolderIsTheProgramFolder)
{
    platform::setSettingsFolder(dossiers.program());
    EXPECT_EQ(DossiersLangues(), QStringList{dossiers.program()});
    EXPECT_EQ(ListerLangues(DossiersLangues(), "*.LNG", "TAVRIN").size(), 3);
    platform::setSettingsFolder(dossiers.settings());
}

// A file damaged after the list offered it (a save of it cut short meanwhile) is refused with
// its path, and with the copy of its old content when the save left one beside it, or in the
// cache folder of Parlex, which writes Tavrin's language files too. Looking for the copy makes
// no folder. The same window serves both programs' interface languages.
TEST_F(ChoisirLangueTest, AFileDamagedOnceOfferedIsReportedWithItsCopyAndTheLanguageStays)
{
    dossiers.writeProgramFile("Parlex_EN.LNT", langue("Parlex", "English", "Language"));
    ASSERT_TRUE(ChargerLangue(depart));
    // The user's cache folders, none of them there yet.
    QTemporaryDir caches;
    platform::setCacheFolder(QString());
    const EnvironmentValue xdg("XDG_CACHE_HOME", QFile::encodeName(caches.path()));
    struct Cas {
        const char* mot;
        const char* motif;
        const char* fichier;
        const char* copie;  // left beside the file by the cut-short save, or none
        bool parParlex;     // left instead in Parlex's cache folder by its cut-short save
    };
    for (const Cas& c : {Cas{"TAVRIN", "*.LNG", "Casse.LNG", nullptr, false},
                         Cas{"TAVRIN", "*.LNG", "Casse.LNG", "Casse (before saving).LNG", false},
                         Cas{"TAVRIN", "*.LNG", "Casse.LNG", "Casse (before saving 2).LNG", false},
                         Cas{"TAVRIN", "*.LNG", "Casse.LNG", nullptr, true},
                         Cas{"Parlex", "*.LNT", "Casse.LNT", nullptr, false},
                         Cas{"Parlex", "*.LNT", "Casse.LNT", "Casse (before saving).LNT", false}}) {
        SCOPED_TRACE(std::string(c.fichier) + " / " + (c.copie ? c.copie : c.parParlex ? "Parlex's copy" : "no copy"));
        const QByteArray entier = langue(c.mot, "Cassé", "Cassé");
        const QString chemin = dossiers.writeProgramFile(c.fichier, entier);
        QString copie = c.copie ? dossiers.program() + "/" + c.copie : QString();
        if (c.parParlex) {
            const ProgramName parlex(QStringLiteral("Parlex"));
            copie = platform::oldContentCopyInCache(chemin);
        }
        ScriptedAnswers answers;
        QString message;
        answers.push([&](Form& f) {
            // Cut inside a record while the list is open: the first line is whole.
            dossiers.writeProgramFile(c.fichier, entier.left(entier.size() - 5));
            if (!copie.isEmpty()) {
                ASSERT_TRUE(QDir().mkpath(platform::folderPart(copie)));
                ASSERT_TRUE(platform::writeBinaryFile(copie, entier));
            }
            choisir(f, "Cassé");
            f.Click("Cmd_OK");
        });
        answers.push([&](Form& f) {
            EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
            message = f.Ctl<QPlainTextEdit>("Message")->toPlainText();
            f.Click("OK");
        });
        ChoisirLangue(c.mot, c.motif, QString::fromLatin1(c.motif) == QStringLiteral("*.LNG"));
        EXPECT_EQ(FichierLangue(), depart);
        EXPECT_TRUE(message.contains(chemin)) << message.toStdString();
        EXPECT_EQ(message.contains(QStringLiteral("before saving")), !copie.isEmpty()) << message.toStdString();
        if (!copie.isEmpty()) {
            EXPECT_TRUE(message.contains(copie)) << message.toStdString();
        }
        QFile::remove(chemin);
        if (!copie.isEmpty())
            QFile::remove(copie);
    }
    // Only the folder Parlex made holds anything.
    EXPECT_EQ(QDir(caches.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", ").toStdString(),
              "Parlex");
}

// The settings file is Windows-1252 text with the name in double quotes: a name it cannot
// hold as it stands is kept in a form that leads back to that one name.
TEST(NomEcrit, KeepsEveryNameInAFormARecordFileHoldsAndReadsBack)
{
    struct Cas {
        const char* nom;
        const char* forme;
    };
    for (const Cas& c : {Cas{"TavrinFR.LNG", "TavrinFR.LNG"},
                         Cas{"100% Français.LNG", "100%25 Français.LNG"},
                         Cas{"Fr:test\\x.LNG", "Fr:test\\x.LNG"},
                         Cas{"Tavrin'perso.LNG", "Tavrin'perso.LNG"},
                         Cas{"Tavrin\u00A0perso.LNG", "Tavrin\u00A0perso.LNG"},
                         Cas{"Tavrin\"perso.LNG", "Tavrin%22perso.LNG"},
                         Cas{"Tavrin_Русский.LNG", "Tavrin_%D0%A0%D1%83%D1%81%D1%81%D0%BA%D0%B8%D0%B9.LNG"},
                         Cas{"Ελληνικά 100%.LNG", "%CE%95%CE%BB%CE%BB%CE%B7%CE%BD%CE%B9%CE%BA%CE%AC 100%25.LNG"},
                         Cas{"Émoji \xF0\x9F\x98\x80.LNG", "Émoji %F0%9F%98%80.LNG"},
                         Cas{"Ligne\r\ncoupée.LNG", "Ligne%0D%0Acoupée.LNG"}}) {
        const QString nom = QString::fromUtf8(c.nom);
        const QString forme = QString::fromUtf8(c.forme);
        EXPECT_EQ(NomEcrit(nom), forme) << c.nom;
        EXPECT_TRUE(platform::cp1252Losses(forme).isEmpty()) << c.nom;
        EXPECT_FALSE(forme.contains(QLatin1Char('"')) || forme.contains(QLatin1Char('\r'))
                     || forme.contains(QLatin1Char('\n'))) << c.nom;
        EXPECT_EQ(NomLu(forme), forme == nom ? QString() : nom) << c.nom;
    }
    // Only the writing NomEcrit gives stands for another name: anything else is a name
    // of its own, so that no two files share a form.
    for (const char* nom : {"100%.LNG", "a%41.LNG", "a%d0%a0.LNG", "a%D0.LNG", "a%2.LNG", "a%.LNG", "a%%22.LNG",
                            "a%2F%D0%A0.LNG", "%C3%A9%D0%A0.LNG"})
        EXPECT_TRUE(NomLu(QString::fromUtf8(nom)).isEmpty()) << nom;
}

// What the list offers, the settings find again: each offered name, kept in its written form
// and read back, leads to its file in either folder; a file literally named as another's
// written form is a file of its own.
TEST_F(ChoisirLangueTest, EveryFileOfferedIsFoundAgainByTheNameTheSettingsKeep)
{
    const QString russe = QString::fromUtf8("Tavrin_Русский.LNG");
    const QString guillemet = QString::fromUtf8("Tavrin\"perso.LNG");
    const QString grec = QString::fromUtf8("Ελληνικά.LNG");
    const QString pourcent = QStringLiteral("Tavrin%22perso.LNG");
    dossiers.writeProgramFile(russe, langue("TAVRIN", "Русский", "Язык"));
    dossiers.writeProgramFile(guillemet, langue("TAVRIN", "Perso", "Perso"));
    dossiers.writeProgramFile(pourcent, langue("TAVRIN", "Pourcent", "Pourcent"));
    QFile grecDesReglages(dossiers.settings() + "/" + grec);
    ASSERT_TRUE(grecDesReglages.open(QIODevice::WriteOnly));
    grecDesReglages.write(langue("TAVRIN", "Greek", "Greek"));
    grecDesReglages.close();

    QStringList offerts;
    for (const LangueOfferte& l : ListerLangues(DossiersLangues(), "*.LNG", "TAVRIN")) {
        offerts << l.Fichier;
        const QString garde = NomEcrit(l.Fichier);
        EXPECT_TRUE(platform::cp1252Losses(garde).isEmpty()) << l.Fichier.toStdString();
        const QString relu = NomLu(garde).isEmpty() ? garde : NomLu(garde);
        EXPECT_EQ(CheminFichierLangue(relu), platform::joinPath(l.Dossier, l.Fichier)) << l.Fichier.toStdString();
    }
    for (const QString& nom : {russe, guillemet, grec, pourcent})
        EXPECT_TRUE(offerts.contains(nom)) << nom.toStdString();
    EXPECT_NE(NomEcrit(pourcent), NomEcrit(guillemet));
}

// The list offers a file exactly when the loader takes it, and a file chosen in the list
// loads without a word.
TEST_F(ChoisirLangueTest, OnlyFilesTheLoaderAcceptsAreOffered)
{
    const QByteArray bon = langue("TAVRIN", "Deutsch", "Sprache");
    const int finEntete = int(bon.indexOf("\r\n"));
    QByteArray lf = bon;
    lf.replace("\r\n", "\n");
    QByteArray premiereLigneLF = bon;
    premiereLigneLF.replace(finEntete, 2, "\n");
    QByteArray premiereLigneCR = bon;
    premiereLigneCR.replace(finEntete, 2, "\r");
    const QByteArray corps = bon.mid(finEntete + 2);
    struct Cas {
        const char* nom;
        QByteArray octets;
        bool offert;
    };
    for (const Cas& c : {Cas{"the layout followed", bon, true},
                         Cas{"bare LF line ends", lf, false},
                         Cas{"a bare LF after the first line only", premiereLigneLF, false},
                         Cas{"a bare CR after the first line only", premiereLigneCR, false},
                         Cas{"a blank after the first line's last field", "\"TAVRIN\",\"Deutsch\" \r\n" + corps, false},
                         Cas{"a CR inside the language name", "\"TAVRIN\",\"Deu\rtsch\"\r\n" + corps, false},
                         Cas{"CR CR LF after the first line", "\"TAVRIN\",\"Deutsch\"\r\r\n" + corps, false},
                         Cas{"cut inside a text", bon.left(bon.size() - 6), false},
                         Cas{"a record of an unknown kind", bon + "9,\"x\"\r\n", false},
                         Cas{"a blank line after the last record", bon + "\r\n", true},
                         Cas{"text after a blank line", bon + "\r\nx\r\n", false},
                         Cas{"the first line alone", "\"TAVRIN\",\"Deutsch\"\r\n", true}}) {
        const QString chemin = dossiers.writeProgramFile("Essai.LNG", c.octets);
        const QList<LangueOfferte> offre = ListerLangues(dossiers.program(), "Essai.LNG", "TAVRIN");
        EXPECT_EQ(offre.size(), c.offert ? 1 : 0) << c.nom;
        TablesLangue tables;
        EXPECT_EQ(LireFichierLangue(c.octets, tables), c.offert) << c.nom;

        // Through the window: a refused file would bring a message no answer is queued for.
        ASSERT_TRUE(ChargerLangue(depart));
        ScriptedAnswers answers;
        answers.push([&](Form& f) {
            const QStringList l = offertes(f);
            EXPECT_EQ(l.contains(QStringLiteral("Deutsch")), c.offert) << c.nom;
            if (!l.contains(QStringLiteral("Deutsch"))) {
                f.Click("Cmd_Annuler");
                return;
            }
            choisir(f, "Deutsch");
            f.Click("Cmd_OK");
        });
        ChoisirLangue("TAVRIN");
        EXPECT_EQ(FichierLangue(), c.offert ? chemin : depart) << c.nom;
    }
}

TEST_F(ChoisirLangueTest, TavrinCentresTheListOnTheScreenNotOnTheWorkArea)
{
    EspaceEcran().ZoneTravail = {0, 0, 3000, 3000};
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        const QSize ecran = platform::screenSizeTwips();
        EXPECT_NEAR(f.Left(), (ecran.width() - f.Width()) / 2, 15);
        EXPECT_NEAR(f.Top(), (ecran.height() - f.Height()) / 2, 15);
        f.Click("Cmd_Annuler");
    });
    ChoisirLangue("TAVRIN");
}

TEST(LireEnteteLangue, ReadsTheTwoQuotedFieldsOfTheFirstLine)
{
    TempFolders d;
    struct Cas {
        QByteArray octets;
        bool ok;
        const char* mot;
        const char* nom;
    };
    for (const Cas& c : {Cas{"\"TAVRIN\",\"Fran\xe7" "ais\"\r\n1,", true, "TAVRIN", "Français"},
                         Cas{"\"Parlex\",\"English\"", true, "Parlex", "English"},
                         Cas{"\"TAVRIN\",\"\"\r\n", true, "TAVRIN", ""},
                         Cas{"\"TAVRIN\"\r\n", false, "", ""},
                         Cas{"TAVRIN,English\r\n", false, "", ""},
                         Cas{"\"TAVRIN\",\"English\" x\r\n", false, "", ""},
                         Cas{"", false, "", ""}}) {
        QString mot, nom;
        const QString chemin = d.writeProgramFile("x.LNG", c.octets);
        ASSERT_EQ(LireEnteteLangue(chemin, mot, nom), c.ok) << c.octets.toStdString();
        if (c.ok) {
            EXPECT_EQ(mot, QString::fromUtf8(c.mot));
            EXPECT_EQ(nom, QString::fromUtf8(c.nom));
        }
    }
    QString mot, nom;
    EXPECT_FALSE(LireEnteteLangue(d.program() + "/absent.LNG", mot, nom));
}
