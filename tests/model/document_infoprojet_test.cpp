/*
 * Tests the project-information defaults file and the InfoProjet dialog that edits a document's
 * project texts. The file half checks OctetsDefautsDIP against a fixture. It checks that
 * LireDefautDIP tries the settings folder before the program folder and leaves the texts as they
 * were on any refusal, and that a failed EcrireDefautDIP keeps the old file. The dialog half
 * drives show1 through answers queued beforehand: each one reads and edits the form's controls,
 * then clicks a button or presses Escape. A TempFolders in each test gives it its own settings and
 * program folders.
 */
#include "model/defauts_dip.h"
#include "model/info_projet_form.h"

#include "language/lng_module.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/model/bibliotheque_aide.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Adresse and C_Typ carry a double quote and a CRLF, the cases the file layout must keep whole.
// The fixture holds this object's bytes, and reading the fixture must give it back.
InfosProjet InfosExemple()
{
    InfosProjet i;
    i.Auteur = QStringLiteral("Jean Dupont");
    i.Mail = QStringLiteral("jean@example.org");
    i.Adresse = QStringLiteral("1 rue \"Haute\"\r\n75000 Paris");
    i.Version = QStringLiteral("1.0");
    i.C_Typ = QStringLiteral("\"Typon\"\r\n");
    return i;
}

// Relative to fixturePath; it holds the bytes OctetsDefautsDIP must give for InfosExemple.
const QString FixtureDIP = QStringLiteral("document/defauts.dip");

// The settings-folder copy of the defaults file: the one EcrireDefautDIP writes and LireDefautDIP
// tries first.
QString Dip(const TempFolders& d) { return platform::joinPath(d.settings(), QStringLiteral("Tavrin.DIP")); }

} // namespace

TEST(DefautsDIP, WritesTheLayoutOfAHandMadeFile)
{
    // Byte-for-byte, so any change to the field order, quoting or line ends breaks it.
    EXPECT_EQ(OctetsDefautsDIP(InfosExemple()), readBytes(fixturePath(FixtureDIP)));
}

TEST(DefautsDIP, ReadsTheTwelveTextsWithTheirLineBreaksAndQuotes)
{
    InfosProjet i;
    // Projet is empty in the example, so after the read this value must be gone: reading replaces
    // all twelve texts, empty ones included.
    i.Projet = QStringLiteral("remplacé");
    ASSERT_TRUE(LireDefautDIP(i, fixturePath(FixtureDIP)));
    EXPECT_EQ(i, InfosExemple());
}

TEST(DefautsDIP, TheSettingsFolderIsReadFirstThenTheProgramFolder)
{
    TempFolders dossiers;
    InfosProjet i;
    EXPECT_FALSE(LireDefautDIP(i)); // no file: nothing changes
    EXPECT_EQ(i, InfosProjet());

    // Only the program folder holds a file at this point, so a success here proves the fallback.
    dossiers.writeProgramFile(QStringLiteral("Tavrin.DIP"), readBytes(fixturePath(FixtureDIP)));
    ASSERT_TRUE(LireDefautDIP(i));
    EXPECT_EQ(i.Auteur, QStringLiteral("Jean Dupont"));

    InfosProjet autre;
    autre.Auteur = QStringLiteral("Réglages");
    // Now the settings folder holds a file as well; the next read must return autre, so the
    // settings copy wins over the program folder's.
    ASSERT_TRUE(EcrireDefautDIP(autre));
    EXPECT_EQ(readBytes(Dip(dossiers)), OctetsDefautsDIP(autre));
    ASSERT_TRUE(LireDefautDIP(i));
    EXPECT_EQ(i, autre);
}

// Refused, the file leaves the texts as they were; cut short by a crash during its save, its
// refusal also names the copy of its old content the save left beside it.
TEST(DefautsDIP, ARefusedOrDamagedFileLeavesTheTextsAsTheyWere)
{
    // English texts are loaded so the expected message starts from LNG_GetMsg match the boxes
    // shown.
    ChargerAnglais();
    TempFolders dossiers;
    const InfosProjet avant = InfosExemple();
    struct Cas {
        QByteArray octets;
        QString debut;
        bool copie = false; // the old content left beside the file
    };
    const QByteArray bon = readBytes(fixturePath(FixtureDIP));
    // Six damaged files: a newer format version, a wrong kind tag, a file cut short, a non-number
    // in place of the fixture's 26, and two cut files with a copy of the old content beside them.
    // Each expects the message start its kind of damage gives.
    const QList<Cas> cas = {
        {QByteArray(bon).replace("\"DIP\",1", "\"DIP\",2"), LNG_GetMsg("ModuleTavrin", "VF_TropRecent1")},
        {QByteArray(bon).replace("\"DIP\"", "\"TVD\""), LNG_GetMsg("ModuleTavrin", "VF_Corrompu1")},
        {bon.left(bon.size() - 12), LNG_GetMsg("InfoProjet", "LireDefautErreur")},
        {QByteArray(bon).replace("26\r\n", "x\r\n"), LNG_GetMsg("InfoProjet", "LireDefautErreur")},
        {bon.left(bon.size() - 12), LNG_GetMsg("InfoProjet", "LireDefautErreur"), true},
        {bon.left(bon.indexOf('\n') + 1), LNG_GetMsg("InfoProjet", "LireDefautErreur"), true},
    };
    const QString copie = dossiers.settings() + QStringLiteral("/Tavrin (before saving).DIP");
    for (const Cas& c : cas) {
        ASSERT_TRUE(platform::writeBinaryFile(Dip(dossiers), c.octets));
        // Removed before each case, so a copy is present only in the cases flagged copie, and the
        // message must name it exactly then.
        QFile::remove(copie);
        if (c.copie) {
            ASSERT_TRUE(platform::writeBinaryFile(copie, bon));
        }
        InfosProjet i = avant;
        BoitesMessages boites;
        boites.Attendre();
        EXPECT_FALSE(LireDefautDIP(i));
        // Equal to avant: a refused read changes none of the texts, not even those read before the
        // damage was reached.
        EXPECT_EQ(i, avant);
        // Each refusal shows exactly one message box.
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_TRUE(boites.textes[0].startsWith(c.debut)) << boites.textes[0].toStdString();
        EXPECT_EQ(boites.textes[0].contains(copie), c.copie) << boites.textes[0].toStdString();
    }
    QFile::remove(copie);
}

TEST(DefautsDIP, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    TempFolders dossiers;
    ASSERT_TRUE(platform::writeBinaryFile(Dip(dossiers), "ancien"));
    InfosProjet i;
    // With one text of 33000 characters, EcrireDefautDIP must report one message, return false,
    // and leave the old bytes "ancien" in place.
    i.C_Nom = QString(33000, QLatin1Char('c'));
    BoitesMessages boites;
    boites.Attendre();
    EXPECT_FALSE(EcrireDefautDIP(i));
    EXPECT_EQ(readBytes(Dip(dossiers)), QByteArray("ancien"));
    EXPECT_EQ(boites.textes.size(), 1);
}

// ---- The dialog ----

namespace {

// Single-line texts sit in a QLineEdit and multi-line ones in a QPlainTextEdit; the line edit of
// that name is tried first, then the plain text edit.
QString Texte(platform::Form& f, const QString& nom)
{
    if (auto* e = f.Ctl<QLineEdit>(nom))
        return e->text();
    return f.Ctl<QPlainTextEdit>(nom)->toPlainText();
}

} // namespace

TEST(InfoProjet, ShowsTheDocumentsTextsAndOKCopiesTheEditsBack)
{
    TempFolders dossiers;
    InfoProjet dlg;
    Document doc;
    doc.InfosProjet = InfosExemple();
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        EXPECT_EQ(Texte(f, QStringLiteral("Auteur")), QStringLiteral("Jean Dupont"));
        // The box shows "\n" where the document holds "\r\n"; the C_Nom check below shows that OK
        // turns "\n" back into "\r\n".
        EXPECT_EQ(Texte(f, QStringLiteral("Adresse")), QStringLiteral("1 rue \"Haute\"\n75000 Paris"));
        f.Ctl<QLineEdit>(QStringLiteral("Projet"))->setText(QStringLiteral("Nouveau"));
        f.Ctl<QPlainTextEdit>(QStringLiteral("C_Nom"))->setPlainText(QStringLiteral("a\nb"));
        f.Click(QStringLiteral("CD_OK"));
    });
    int signaux = 0;
    // Counts DocumentModifie emissions: one OK must send exactly one.
    QObject::connect(&dlg, &InfoProjet::DocumentModifie, [&] { ++signaux; });
    dlg.show1(doc);
    EXPECT_EQ(doc.InfosProjet.Projet, QStringLiteral("Nouveau"));
    EXPECT_EQ(doc.InfosProjet.C_Nom, QStringLiteral("a\r\nb"));
    // Adresse was not edited, so its CRLF and quotes must come back unchanged.
    EXPECT_EQ(doc.InfosProjet.Adresse, InfosExemple().Adresse);
    EXPECT_TRUE(doc.Modifie);
    EXPECT_EQ(signaux, 1);
    // After OK the form is hidden but stays loaded, so its controls keep their state for the next
    // show1.
    EXPECT_TRUE(dlg.IsLoaded()); // hidden, not unloaded
}

TEST(InfoProjet, OKWithoutAChangeStillMarksTheDocumentModified)
{
    TempFolders dossiers;
    InfoProjet dlg;
    Document doc;
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("CD_OK")); });
    dlg.show1(doc);
    EXPECT_TRUE(doc.Modifie);
}

TEST(InfoProjet, CancelKeepsTheDocumentAndTheNextShowingRefillsTheBoxes)
{
    TempFolders dossiers;
    InfoProjet dlg;
    Document doc;
    doc.InfosProjet = InfosExemple();
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        f.Ctl<QLineEdit>(QStringLiteral("Auteur"))->setText(QStringLiteral("Changé"));
        // Auteur is edited and then cancelled, so the document must keep its texts and Modifie
        // must stay false.
        f.Click(QStringLiteral("CD_Annuler"));
    });
    // This answer serves the second show1: its box must show the document's value again, not the
    // cancelled edit.
    reponses.push([](platform::Form& f) {
        EXPECT_EQ(Texte(f, QStringLiteral("Auteur")), QStringLiteral("Jean Dupont"));
        f.PressEscape();
    });
    dlg.show1(doc);
    EXPECT_EQ(doc.InfosProjet, InfosExemple());
    EXPECT_FALSE(doc.Modifie);
    dlg.show1(doc);
}

TEST(InfoProjet, TheDefaultButtonWritesTheTextsShownNotTheDocuments)
{
    TempFolders dossiers;
    InfoProjet dlg;
    Document doc;
    doc.InfosProjet = InfosExemple();
    // One queue: the dialog's answer, then the question it asks while it is open.
    BoitesMessages boites;
    boites.reponses.push([](platform::Form& f) {
        f.Ctl<QLineEdit>(QStringLiteral("Auteur"))->setText(QStringLiteral("Modèle"));
        f.Click(QStringLiteral("CD_Defaut")); // no file yet: nothing is asked
        f.Ctl<QLineEdit>(QStringLiteral("Auteur"))->setText(QStringLiteral("Autre"));
        f.Click(QStringLiteral("CD_Defaut")); // the file exists: the question is answered Annuler
        f.Click(QStringLiteral("CD_Annuler"));
    });
    // The second CD_Defaut finds a file and asks; the answer Annuler keeps "Modèle", the first
    // text written, so the file never holds "Autre".
    boites.Attendre(1, QStringLiteral("Annuler"));
    dlg.show1(doc);
    // CD_Defaut writes what the boxes show, and Cancel then leaves the document's own texts
    // untouched.
    EXPECT_EQ(doc.InfosProjet, InfosExemple());
    InfosProjet lu;
    ASSERT_TRUE(LireDefautDIP(lu));
    InfosProjet attendu = InfosExemple();
    attendu.Auteur = QStringLiteral("Modèle");
    EXPECT_EQ(lu, attendu);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0], LNG_GetMsg("InfoProjet", "SauverDefaut"));
    EXPECT_EQ(boites.titres[0], LNG_GetMsg("InfoProjet", "SauverDefautT"));

    // LireDefaut gives a document the defaults.
    Document nouveau;
    // Called without a dialog: it fills the given document from the defaults file.
    InfoProjet::LireDefaut(nouveau);
    EXPECT_EQ(nouveau.InfosProjet, attendu);
}

TEST(InfoProjet, OnlyTheCommentOfTheSelectedOptionIsShown)
{
    TempFolders dossiers;
    InfoProjet dlg;
    Document doc;
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) {
        auto visible = [&](const char* nom) {
            auto* w = f.Ctl<QPlainTextEdit>(QString::fromLatin1(nom));
            // A comment box counts as shown only if it is both not hidden and enabled.
            return !w->isHidden() && w->isEnabled();
        };
        EXPECT_TRUE(visible("C_Nom"));
        EXPECT_FALSE(visible("C_Imp"));
        // Choosing Choix_Typ hides C_Nom and shows C_Typ; C_Imp stays hidden until its own button
        // is chosen.
        f.Ctl<QRadioButton>(QStringLiteral("Choix_Typ"))->setChecked(true);
        EXPECT_FALSE(visible("C_Nom"));
        EXPECT_FALSE(visible("C_Imp"));
        EXPECT_TRUE(visible("C_Typ"));
        f.Ctl<QRadioButton>(QStringLiteral("Choix_Imp"))->setChecked(true);
        EXPECT_TRUE(visible("C_Imp"));
        EXPECT_FALSE(visible("C_Typ"));
        f.Click(QStringLiteral("CD_Annuler"));
    });
    dlg.show1(doc);
    // The choice stays for the next showing.
    EXPECT_TRUE(dlg.Ctl<QRadioButton>(QStringLiteral("Choix_Imp"))->isChecked());

    // With no option selected, the three comments are hidden.
    auto* choix = dlg.Ctl<QRadioButton>(QStringLiteral("Choix_Imp"));
    // An auto-exclusive radio button cannot be unchecked by setChecked(false), so exclusivity is
    // dropped to reach the state with no option chosen.
    choix->setAutoExclusive(false);
    choix->setChecked(false);
    for (const char* nom : {"C_Nom", "C_Imp", "C_Typ"})
        EXPECT_TRUE(dlg.Ctl<QPlainTextEdit>(QString::fromLatin1(nom))->isHidden()) << nom;
}

TEST(InfoProjet, OKWithoutEditsKeepsEveryTextWhole)
{
    // Line breaks and double quotes in any of the twelve texts, single-line boxes included.
    TempFolders dossiers;
    InfoProjet dlg;
    Document doc;
    for (int i = 0; i < 12; ++i)
        doc.InfosProjet.Texte(i) = QStringLiteral("texte %1 \"a\"\r\nsuite\r\n").arg(i);
    const InfosProjet avant = doc.InfosProjet;
    platform::ScriptedAnswers reponses;
    reponses.push([](platform::Form& f) { f.Click(QStringLiteral("CD_OK")); });
    dlg.show1(doc);
    EXPECT_EQ(doc.InfosProjet, avant);
}
