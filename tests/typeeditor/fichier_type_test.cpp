// The editor's File menu: libraries opened, edited, saved and reopened byte for byte, and
// the files it refuses to read or to write.
#include "tests/typeeditor/editeur_essai.h"

#include "model/bibliotheque_tvt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>

namespace {

// Adds nothing to EditeurEssai; the File menu tests share its editor `e`, the scripted answers
// `reponses` and the test folder behind `Chemin`.
class Fichier : public EditeurEssai {};

// Reads the fixture as shipped in the typeeditor fixtures folder rather than the copy in the test
// folder, so a written file is compared with bytes that no save in the test can have touched.
QByteArray Fixture(const char* nom) { return readBytes(fixturePath(QStringLiteral("typeeditor/") + QLatin1String(nom))); }

} // namespace

TEST_F(Fichier, OpenShowsTheLastTypeAndBuildsTheCategoriesInOrder)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));

    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 3u);
    EXPECT_EQ(e->Choix_ID->count(), 3);
    // Three types give indexes 0 to 2, so index 2 is the last type, shown on opening; the alias
    // box follows the same index.
    EXPECT_EQ(e->Choix_ID->currentIndex(), 2);
    EXPECT_EQ(e->Choix_ID_Alias->currentIndex(), 2);
    EXPECT_EQ(e->Choix_ID_Alias->itemText(1), QStringLiteral("Bridge"));
    // The two category lists run in parallel: the alias at each position belongs to the category
    // at the same position.
    EXPECT_EQ(e->Liste_CatTavrinTVT, (QStringList { "Condensateurs", QStringLiteral("Résistances") }));
    EXPECT_EQ(e->Liste_CatAliasTavrinTVT, (QStringList { "Capacitors", "Resistors" }));
    EXPECT_EQ(e->Choix_Categ->text(), QStringLiteral("Condensateurs"));
    // The pad and solid lists are filled for the shown type, each with its second row (index 1)
    // current.
    EXPECT_EQ(e->Choix_Pastille->count(), 2);
    EXPECT_EQ(e->Choix_Pastille->currentRow(), 1);
    EXPECT_EQ(e->Choix_Solide->currentRow(), 1);
    // Reading a library does not count as a change, so closing or New right after opening asks
    // nothing.
    EXPECT_FALSE(e->Modifie());
    EXPECT_EQ(e->NomFichierBibliotheque(), Chemin(QStringLiteral("trois_types.tvt")));
    // The caption is the MeCaption text followed by the full path of the library.
    EXPECT_EQ(e->Caption(), LNG_GetMsg("TypeCompoEdit", "MeCaption") + Chemin(QStringLiteral("trois_types.tvt")));
}

TEST_F(Fichier, OpenEditSaveAndReopenGiveTheSameBytes)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));
    // Written again under another name, the library is the file it was read from.
    reponses.push(RepondreFichier(Dossier(), QStringLiteral("copie.tvt")));
    // The dialog answer names copie.tvt; the bytes written must equal the fixture read, so reading
    // and writing lose nothing.
    e->M_FichierEnregistrerSous_Click();
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("copie.tvt"))), Fixture("trois_types.tvt"));
    // After Save As the library's path is the new name, so the following Save writes copie.tvt
    // without a dialog.
    EXPECT_EQ(e->NomFichierBibliotheque(), Chemin(QStringLiteral("copie.tvt")));

    // The last pad of the last type is given a pin; Save writes without a dialog.
    e->Check_Patte->setChecked(true);
    EXPECT_TRUE(e->Modifie());
    e->M_FichierEnregistrer_Click();
    // No queued answer was taken: a library with a path is saved straight to it.
    EXPECT_EQ(reponses.pending(), 0);
    EXPECT_FALSE(e->Modifie());
    // The expected bytes come from a second fixture holding the library with that pin.
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("copie.tvt"))), Fixture("trois_types_patte.tvt"));

    // Reopened, the library holds the pin.
    e->M_FichierNouveau_Click();
    Ouvrir(QStringLiteral("copie.tvt"));
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 3u);
    EXPECT_EQ(e->Liste_TypeCompoEdit[2]->Liste_Patte.size(), 2u);
    EXPECT_TRUE(e->Check_Patte->isChecked());
    EXPECT_FALSE(e->Modifie());
}

TEST_F(Fichier, NewEmptiesEverythingAndCountsAsModified)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));
    e->M_FichierNouveau_Click(); // not modified: no question
    EXPECT_EQ(reponses.pending(), 0);
    EXPECT_TRUE(e->Liste_TypeCompoEdit.empty());
    EXPECT_TRUE(e->Liste_CatTavrinTVT.isEmpty());
    EXPECT_EQ(e->Choix_ID->count(), 0);
    EXPECT_EQ(e->Choix_Pastille->count(), 0);
    EXPECT_EQ(e->Choix_Solide->count(), 0);
    EXPECT_TRUE(e->Choix_PX->text().isEmpty());
    EXPECT_TRUE(e->Choix_SAngle->text().isEmpty());
    EXPECT_TRUE(e->Choix_Categ->text().isEmpty());
    // The face view's centre point has the background colour: nothing is drawn for an empty
    // library.
    const platform::Surface& face = e->Vue(TypeCompoEditVue::Face).ImageVue->surface();
    EXPECT_EQ(face.Point(face.ScaleWidth() / 2, face.ScaleHeight() / 2), face.BackColor);
    EXPECT_TRUE(e->Modifie());
    EXPECT_TRUE(e->NomFichierBibliotheque().isEmpty());
    EXPECT_EQ(e->Caption(), LNG_GetMsg("TypeCompoEdit", "MeCaption2"));

    // An empty new library goes to Save As.
    reponses.push(AnnulerFichier());
    e->M_FichierEnregistrer_Click();
    // The first Select_File is the open dialog used to load the library in the setup; the second
    // is the Save As dialog that Save falls back to, as the library has no path.
    EXPECT_EQ(reponses.shown(), (QStringList { "Select_File", "Select_File" }));
}

TEST_F(Fichier, NoToTheNewOrOpenQuestionKeepsTheLibrary)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));
    // Marked modified, so both New and Open must ask before dropping the library.
    e->MarquerModifie();
    reponses.push(RepondreMess("Annuler"));
    e->M_FichierNouveau_Click();
    reponses.push(RepondreMess("Annuler"));
    e->M_FichierOuvrir_Click();
    // After each question only a Mess is shown: answering Annuler to Open's question stops it
    // before its file dialog.
    EXPECT_EQ(reponses.shown(), (QStringList { "Select_File", "Mess", "Mess" }));
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 3u);
    EXPECT_EQ(e->Choix_ID->count(), 3);
    EXPECT_TRUE(e->Modifie());
    EXPECT_EQ(e->NomFichierBibliotheque(), Chemin(QStringLiteral("trois_types.tvt")));
}

// Files the editor does not take: the library, its path and its state stay as they were.
struct CasRefus {
    // Fixture file copied into the test folder.
    const char* fixture;
    // Name the copy is given and the name answered in the file dialog.
    const char* nom;
    QStringList fenetres; // shown after the file dialog
};

// Each CasRefus runs the same test on a fresh editor.
class FichierRefuse : public EditeurEssai, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(FichierRefuse, LeavesTheLibraryAndItsPathAlone)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));
    CopierFixture(QString::fromLatin1(GetParam().fixture), QString::fromLatin1(GetParam().nom));
    reponses.push(RepondreFichier(Dossier(), QString::fromLatin1(GetParam().nom)));
    // One OK answer is queued for each window the case expects after the file dialog.
    for (int i = 0; i < GetParam().fenetres.size(); ++i)
        reponses.push(RepondreMess("OK"));
    e->M_FichierOuvrir_Click();
    // Two Select_File: the one that opened trois_types.tvt in the setup and the one of the refused
    // Open.
    EXPECT_EQ(reponses.shown(), (QStringList { "Select_File", "Select_File" } + GetParam().fenetres));
    EXPECT_EQ(e->Liste_TypeCompoEdit.size(), 3u);
    EXPECT_EQ(e->Choix_ID->count(), 3);
    EXPECT_EQ(e->NomFichierBibliotheque(), Chemin(QStringLiteral("trois_types.tvt")));

    // A later Save still writes the library's own file, never the refused one.
    const QByteArray refuse = readBytes(Chemin(QString::fromLatin1(GetParam().nom)));
    e->MarquerModifie();
    e->M_FichierEnregistrer_Click();
    EXPECT_EQ(readBytes(Chemin(QString::fromLatin1(GetParam().nom))), refuse);
    // The library was not changed, so Save rewrites its own file with the fixture's bytes.
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("trois_types.tvt"))), Fixture("trois_types.tvt"));
}

// A file of a later version, a truncated file, and a valid library copied under the built-in
// file's name are each refused with one message.
INSTANTIATE_TEST_SUITE_P(Cas, FichierRefuse,
                         ::testing::Values(CasRefus { "version_future.tvt", "future.tvt", { "Mess" } },
                                           CasRefus { "tronque.tvt", "tronque.tvt", { "Mess" } },
                                           // A library named like the built-in file must carry its kind; the
                                           // editor's reading of it never ends the program.
                                           CasRefus { "trois_types.tvt", "Tavrin.DAT", { "Mess" } }));

TEST_F(Fichier, ABuiltInFileOpensAsALibraryWithoutEndingTheProgram)
{
    ListeTypesT types;
    types.push_back(std::make_shared<TypeCompo>());
    types[0]->ID = QStringLiteral("Pont");
    QFile f(Chemin(QStringLiteral("Tavrin.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Built by OctetsFichierTVT for the Tavrin.DAT name, unlike the copied library of the refused
    // case, so this one is read as a library.
    f.write(OctetsFichierTVT(QStringLiteral("Tavrin.DAT"), types));
    f.close();
    Ouvrir(QStringLiteral("Tavrin.DAT"));
    ASSERT_EQ(e->Liste_TypeCompoEdit.size(), 1u);
    EXPECT_EQ(e->Choix_ID->itemText(0), QStringLiteral("Pont"));
    EXPECT_FALSE(e->Modifie());
}

TEST_F(Fichier, SavingOverTheProgramsBuiltInTypesIsRefused)
{
    // Save As cannot name it (".tvt" is appended); an opened built-in file is Saved to.
    dossiers.copyShipped(QStringLiteral("Tavrin.DAT"));
    const QByteArray avant = readBytes(Chemin(QStringLiteral("Tavrin.DAT")));
    ASSERT_FALSE(avant.isEmpty());
    Ouvrir(QStringLiteral("Tavrin.DAT"));
    ASSERT_FALSE(e->Liste_TypeCompoEdit.empty());
    // One type removed so that a written file would differ from the saved bytes.
    e->Liste_TypeCompoEdit.pop_back();
    e->MarquerModifie();
    QString texte;
    reponses.push(RepondreMess("OK", &texte));
    e->M_FichierEnregistrer_Click();
    EXPECT_EQ(texte, LNG_GetMsg("TypeCompoEdit", "FichierDATRefuse"));
    // Refused: the file is untouched and the library stays modified.
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("Tavrin.DAT"))), avant);
    EXPECT_TRUE(e->Modifie());
}

TEST_F(Fichier, SaveAsAppendsTheExtensionAndAsksBeforeReplacingThatFile)
{
    CopierFixture(QStringLiteral("trois_types.tvt"), QStringLiteral("lib.old.tvt"));
    const QByteArray avant = readBytes(Chemin(QStringLiteral("lib.old.tvt")));
    e->M_FichierNouveau_Click();
    QString question;
    // "lib.old" gets ".tvt" appended, naming the existing lib.old.tvt, so a replace question
    // follows.
    reponses.push(RepondreFichier(Dossier(), QStringLiteral("lib.old")));
    reponses.push(RepondreMess("Annuler", &question));
    e->M_FichierEnregistrerSous_Click();
    // The question names the full path of the file it would replace.
    EXPECT_TRUE(question.contains(Chemin(QStringLiteral("lib.old.tvt"))));
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("lib.old.tvt"))), avant);
    EXPECT_TRUE(e->Modifie());

    // Yes replaces it; an upper-case extension is kept as it is.
    reponses.push(RepondreFichier(Dossier(), QStringLiteral("lib.old")));
    reponses.push(RepondreMess("OK"));
    e->M_FichierEnregistrerSous_Click();
    // The new library is empty: a header line and a line holding 0, each ended by CR LF.
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("lib.old.tvt"))), QByteArray("\"TAVRIN\",\"TVT\",1\r\n0\r\n"));
    // "AUTRE.TVT" already ends in the extension in upper case, so nothing is appended; the file
    // does not exist, so no question is queued.
    reponses.push(RepondreFichier(Dossier(), QStringLiteral("AUTRE.TVT")));
    e->M_FichierEnregistrerSous_Click();
    EXPECT_TRUE(QFile::exists(Chemin(QStringLiteral("AUTRE.TVT"))));
    EXPECT_EQ(e->NomFichierBibliotheque(), Chemin(QStringLiteral("AUTRE.TVT")));
}

TEST_F(Fichier, AFailedWriteIsReportedAndTheLibraryStaysModified)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));
    e->MarquerModifie();
    QString texte;
    reponses.push(RepondreMess("OK", &texte));
    // The folder "absent" is never created, so opening the file for writing fails and false is
    // returned.
    EXPECT_FALSE(e->EcrireFichierTVT(Chemin(QStringLiteral("absent/lib.tvt"))));
    EXPECT_TRUE(texte.startsWith(LNG_GetMsg("TypeCompoEdit", "EnregistrerPb")));
    EXPECT_TRUE(e->Modifie());
    // The failed name is not taken as the library's path.
    EXPECT_EQ(e->NomFichierBibliotheque(), Chemin(QStringLiteral("trois_types.tvt")));
}

TEST_F(Fichier, ANameTheFileCannotHoldIsNamedAndNothingIsWritten)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    const QString chemin = Chemin(QStringLiteral("trois_types.tvt"));
    const QByteArray avant = readBytes(chemin);
    Ouvrir(QStringLiteral("trois_types.tvt"));
    // A name holding a Greek capital omega, which the written file cannot hold.
    e->Liste_TypeCompoEdit[1]->ID = QStringLiteral("R 10k\u03A9");
    e->MarquerModifie();
    QString texte;
    reponses.push(RepondreMess("OK", &texte));
    e->M_FichierEnregistrer_Click();
    EXPECT_TRUE(texte.startsWith(LNG_GetMsg("TypeCompoEdit", "EnregistrerPb"))) << texte.toStdString();
    // The message names the character, its code point and the whole text it was found in.
    EXPECT_TRUE(texte.contains(QStringLiteral("\"\u03A9\" (U+03A9) in the text \"R 10k\u03A9\""))) << texte.toStdString();
    // The check comes before any write: the file is not even partly rewritten.
    EXPECT_EQ(readBytes(chemin), avant);
    EXPECT_TRUE(e->Modifie());
}

TEST_F(Fichier, SaveToADeletedFileSaysSoThenAsksForANewName)
{
    CopierFixture(QStringLiteral("trois_types.tvt"));
    Ouvrir(QStringLiteral("trois_types.tvt"));
    // Deleted after opening, so the library's path names a file that no longer exists.
    QFile::remove(Chemin(QStringLiteral("trois_types.tvt")));
    e->MarquerModifie();
    QString texte;
    reponses.push(RepondreMess("OK", &texte));
    // The message is answered OK, then the Save As dialog that follows is cancelled.
    reponses.push(AnnulerFichier());
    e->M_FichierEnregistrer_Click();
    EXPECT_EQ(texte, LNG_GetMsg("Tavrin", "FichierEnregistrer"));
    // Cancelling Save As does not write the file back.
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("trois_types.tvt"))));
    EXPECT_TRUE(e->Modifie());
}
