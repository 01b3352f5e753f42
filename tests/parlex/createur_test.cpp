/*
 * Drives the main window through its menu handlers and widgets, each test on a fresh CreateurEssai
 * whose temporary folders hold the program and settings files. Most tests write a language file
 * into the program folder, open it through a scripted file dialog, then type into the entry box or
 * run a command while a ScriptedAnswers queue answers each dialog and message in the order they
 * come. Results are read from the list rows, the entry objects, the bytes on disk and the message
 * texts captured through Repondre. Tests that set the cache or former settings folder set it back
 * before they end.
 */
#include "language/lng_module.h"
#include "parlex/fichier_lng.h"
#include "parlex/parametres_parlex.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/parlex/createur_essai.h"
#include "tests/support/clavier_essai.h"
#include "tests/support/clic_fichier.h"
#include "tests/support/copie_avant.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <functional>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

// Read afresh on each call, so saved files are compared against the unchanged fixture bytes.
QByteArray fixture() { return readBytes(fixturePath("parlex/trois_genres.LNG")); }

// Turns a design rectangle in twips into pixels, each coordinate on its own axis, for comparison
// with widget geometry.
QRect px(int l, int t, int w, int h)
{
    return QRect(platform::twipsToPixelsX(l), platform::twipsToPixelsY(t), platform::twipsToPixelsX(w),
                 platform::twipsToPixelsY(h));
}

// Types text at the end of the text box, as a keystroke does.
void taper(QPlainTextEdit* t, const QString& s)
{
    // The cursor is a copy: moving it to the end appends after the text shown without moving the
    // box's own cursor or selection. Typing "!" after "OK" gives "OK!".
    QTextCursor cur = t->textCursor();
    cur.movePosition(QTextCursor::End);
    cur.insertText(s);
}

// Starts the window on the fixture file opened as "fr.LNG".
Createur& ouvrirFixture(CreateurEssai& e)
{
    // The window is owned by e, so the returned reference is valid while e lives.
    Createur& c = e.Demarrer();
    e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    return c;
}

} // namespace

// A fresh start in English shows the header row alone and counts as unmodified. The actions fall
// into three groups: hidden, disabled, and both enabled and visible. Each failure prints the
// action's object name.
TEST(Createur, StartsInEnglishWithTheEditingCommandsHiddenAndNothingToSave)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    EXPECT_EQ(c.Caption(), QStringLiteral("Parlex - language file editor - 06/11/2017"));
    EXPECT_EQ(c.Label3->text(), QStringLiteral("File:"));
    EXPECT_FALSE(c.Modifie());
    EXPECT_TRUE(c.TexteLogiciel->isReadOnly());
    EXPECT_EQ(e.Lignes(), QStringList{c.Grille.LigneEntete()});
    EXPECT_TRUE(e.Lignes().first().startsWith(QStringLiteral("   Window  ")));
    for (QAction* a : {c.M_Nouveau, c.M_Edition->menuAction(), c.M_Fenetre->menuAction(), c.M_TrierDoublons,
                       c.M_Trier->menuAction(), c.M_SauverCopieMaj, c.M_Sep2}) {
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    }
    for (QAction* a : {c.M_Verifier, c.M_NouvelleEntree, c.M_ModifierEntree, c.M_SupprimerEntree, c.M_Importer,
                       c.M_Retirer, c.M_TrierFenetre, c.M_TrierFenetreType})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {c.M_Ouvrir, c.M_SauverSous, c.M_Explications, c.M_Quitter, c.M_RechRechercher,
                       c.M_AjusterAuto, c.M_LangueChanger})
        EXPECT_TRUE(a->isEnabled() && a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(c.M_AjusterAuto->isChecked());
    EXPECT_EQ(c.M_FIchier->title(), QStringLiteral("&File"));
}

// The window is sized to its design client area plus the menu bar, and each geometry is shifted up
// by the bar's height to compare with the design positions in twips.
TEST(Createur, LaysTheControlsOutOnTheClientArea)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const int barre = c.MenuBar()->sizeHint().height();
    c.resize(platform::twipsToPixelsX(7335), platform::twipsToPixelsY(6210) + barre);
    const auto place = [barre](QWidget* w) { return w->geometry().translated(0, -barre); };
    EXPECT_EQ(place(c.LabFichier), px(1140, 120, 7095, 315));
    EXPECT_EQ(place(c.TexteLogiciel), px(1140, 420, 2475, 375));
    EXPECT_EQ(place(c.Label1).x(), platform::twipsToPixelsX(3720));
    EXPECT_EQ(place(c.TexteLangue), px(4740, 420, 2475, 375));
    EXPECT_EQ(place(c.ListeNom), px(60, 840, 7215, 3495));
    EXPECT_EQ(place(c.Texte), px(60, 4500, 7215, 1635));

    // Gained room: three quarters to the list, one quarter to the text; the second row shares
    // the width.
    c.resize(platform::twipsToPixelsX(7335 + 1500), platform::twipsToPixelsY(6210 + 1200) + barre);
    // 1200 twips of extra height: the list grows by 900, and the text box moves down 900 and grows
    // by 300. 1500 of extra width is split into 750 of move and 750 of growth for the language
    // box.
    EXPECT_EQ(place(c.ListeNom), px(60, 840, 7215 + 1500, 3495 + 900));
    EXPECT_EQ(place(c.Texte), px(60, 4500 + 900, 7215 + 1500, 1635 + 300));
    EXPECT_EQ(place(c.TexteLangue), px(4740 + 750, 420, 2475 + 750, 375));

    // Too small a window keeps its layout.
    const QRect avant = c.ListeNom->geometry();
    c.resize(platform::twipsToPixelsX(4500), platform::twipsToPixelsY(5000));
    // 4500 by 5000 twips is under the design size; the list keeps the geometry it had.
    EXPECT_EQ(c.ListeNom->geometry(), avant);
    EXPECT_FALSE(c.EnAttente());
    EXPECT_TRUE(c.isEnabled());
}

// A resize that arrives while the window lays itself out (its busy state lets pending events
// run) is laid out too, not dropped: at start-up the desktop's final size comes just then.
TEST(Createur, AResizeArrivingDuringTheLayoutIsLaidOutToo)
{
    // A filter on the list catches the resize that the layout gives it while the window is busy,
    // and queues the final size from there. The zero-delay timer fires only when events are
    // processed, which happens during the busy layout, so the second resize lands inside the first
    // layout.
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const int barre = c.MenuBar()->sizeHint().height();
    c.resize(platform::twipsToPixelsX(7335), platform::twipsToPixelsY(6210) + barre);
    // The list placed by the layout: the desktop's next size arrives while it is still busy.
    bool envoye = false;
    const QSize finale(platform::twipsToPixelsX(7335 + 1500), platform::twipsToPixelsY(6210 + 1200) + barre);
    // Returns false, so each resize still reaches the list.
    struct Espion : QObject {
        std::function<void()> f;
        bool eventFilter(QObject*, QEvent* ev) override
        {
            if (ev->type() == QEvent::Resize && f)
                f();
            return false;
        }
    } espion;
    // Fires once, and only while the window is busy.
    espion.f = [&] {
        if (envoye || !c.EnAttente())
            return;
        envoye = true;
        // The window is the timer's context object, so the call is dropped if the window is gone
        // first.
        QTimer::singleShot(0, &c, [&c, finale] { c.resize(finale); });
    };
    c.ListeNom->installEventFilter(&espion);
    c.resize(platform::twipsToPixelsX(7335 + 600), platform::twipsToPixelsY(6210 + 400) + barre);
    // Events are processed in 5 ms steps for up to 5 seconds until the final size is reached.
    for (QDeadlineTimer limite(5000); c.size() != finale && !limite.hasExpired();)
        QTest::qWait(5);
    // Removed while espion and the references its lambda captures are still alive.
    c.ListeNom->removeEventFilter(&espion);
    ASSERT_TRUE(envoye);
    ASSERT_EQ(c.size(), finale);
    const auto place = [barre](QWidget* w) { return w->geometry().translated(0, -barre); };
    // The final layout matches the one computed directly for the same size in the test above.
    EXPECT_EQ(place(c.ListeNom), px(60, 840, 7215 + 1500, 3495 + 900));
    EXPECT_EQ(place(c.Texte), px(60, 4500 + 900, 7215 + 1500, 1635 + 300));
}

// The header fields fill the file label, the program box and the language box. The four entries
// take rows 1 to 4: a control with an index shows as Opt(12), a message entry as "(message)".
TEST(Createur, OpensALanguageFileIntoTheList)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    EXPECT_EQ(c.LabFichier->text(), chemin);
    EXPECT_EQ(c.TexteLogiciel->text(), QStringLiteral("TAVRIN"));
    EXPECT_EQ(c.TexteLangue->text(), QStringLiteral("English"));
    EXPECT_EQ(c.ListeEntrees.size(), 4);
    const QStringList l = e.Lignes();
    ASSERT_EQ(l.size(), 5);
    EXPECT_TRUE(l[2].contains(QStringLiteral("Opt(12)")));
    EXPECT_TRUE(l[3].contains(QStringLiteral("(message)")));
    EXPECT_FALSE(c.Modifie());
    EXPECT_TRUE(c.isEnabled());

    // Selecting shows the text and marks nothing.
    c.ListeNom->setCurrentRow(2);
    // The stored CRLF shows as a single line break in the box; selecting a row changes nothing.
    EXPECT_EQ(c.Texte->toPlainText(), QStringLiteral("Say \"yes\", or\n no."));
    EXPECT_FALSE(c.Modifie());
    // The header line shows nothing and takes no typing.
    c.ListeNom->setCurrentRow(0);
    // The header row shows no text, and typing there leaves ListeEntrees[1] as it was.
    taper(c.Texte, "zz");
    EXPECT_EQ(c.ListeEntrees[1].Valeur, QStringLiteral("Say \"yes\", or\r\n no."));
}

// The typed "!" is appended to the stored text with its CRLF kept. In row 4, a lone CR and a lone
// LF stay as stored, while the typed line break is stored as CRLF.
TEST(Createur, ATypedTextKeepsItsLineBreaksAndTavrinReadsTheSavedFile)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    c.ListeNom->setCurrentRow(2);
    taper(c.Texte, "!");
    EXPECT_TRUE(c.Modifie());
    EXPECT_EQ(c.ListeEntrees[1].Valeur, QStringLiteral("Say \"yes\", or\r\n no.!"));
    c.ListeNom->setCurrentRow(4);
    taper(c.Texte, "\nE");
    EXPECT_EQ(c.ListeEntrees[3].Valeur, QStringLiteral("A\rB\nC, \"D\"\r\nE"));
    // Line breaks in a row are shown as the "[... ...]" marker.
    EXPECT_TRUE(e.Lignes()[4].endsWith(QStringLiteral("A [... ...]")));
    c.TexteLangue->setText(QStringLiteral("Anglais"));

    c.M_Sauver_Click();
    EXPECT_FALSE(c.Modifie());
    // The saved file is read back by the interface-language loader, which finds the new language
    // name and both texts under lowercase window keys.
    TablesLangue t;
    QString err;
    ASSERT_TRUE(LireFichierLangue(readBytes(chemin), t, &err)) << err.toStdString();
    EXPECT_EQ(t.NomLangueCourante, QStringLiteral("Anglais"));
    EXPECT_EQ(t.LanguePropIndex.value("props").value(0).Texte, QStringLiteral("Say \"yes\", or\r\n no.!"));
    EXPECT_EQ(t.LangueProprietes.value("importer").value(1).Texte, QStringLiteral("A\rB\nC, \"D\"\r\nE"));
}

// A no-break space typed into the box is stored as U+00A0, and written to the file as the single
// byte 0xA0 between CRLFs.
TEST(Createur, ANoBreakSpaceTypedInTheEntryBoxIsStoredAndSaved)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    c.ListeNom->setCurrentRow(1);
    taper(c.Texte, QStringLiteral("\u00A0:"));
    EXPECT_EQ(c.ListeEntrees[0].Valeur, QStringLiteral("OK\u00A0:"));
    c.M_Sauver_Click();
    EXPECT_FALSE(c.Modifie());
    EXPECT_TRUE(readBytes(chemin).contains("\r\nOK\xA0:\r\n"));
}

// A character the save cannot write, in the language name and in entry 1, makes one message list
// each character with its code point and where it stands. The file keeps its bytes and the list
// stays modified.
TEST(Createur, ASaveThatWouldLoseCharactersNamesThemWritesNothingAndStaysModified)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    c.TexteLangue->setText(QStringLiteral("\u010Ce\u0161tina"));
    c.ListeNom->setCurrentRow(1);
    taper(c.Texte, QStringLiteral(" \u0142\u0105cze"));
    ASSERT_TRUE(c.Modifie());

    QString texte;
    ScriptedAnswers r;
    r.push(e.Repondre(true, &texte));
    c.M_Sauver_Click();
    EXPECT_TRUE(r.shown().size() == 1);
    EXPECT_TRUE(texte.contains(QStringLiteral("\"\u010C\" (U+010C) in the language name"))) << texte.toStdString();
    // Entries are numbered from 1 in the message: entry 1 is ListeEntrees[0], named
    // window.control.property.
    EXPECT_TRUE(texte.contains(QStringLiteral("\"\u0142\" (U+0142), \"\u0105\" (U+0105) in entry 1 (Importer.CmdOK.Caption)")))
        << texte.toStdString();
    EXPECT_EQ(readBytes(chemin), fixture());
    EXPECT_TRUE(c.Modifie());
}

// Typing after the list was refilled still goes to the entry being edited, wherever the
// refill put its line.
TEST(Createur, TypingAfterARefillGoesToTheEntryBeingEdited)
{
    // Each case rebuilds the list in its own way and gives the row the edited entry stands on
    // afterwards: 2 when the order stays, 4 after either sort.
    struct Cas {
        const char* nom;
        std::function<void(Createur&)> remplir;
        int ligne; // where the entry stands afterwards
    };
    const Cas cas[] = {
        {"resize", [](Createur& c) { c.resize(c.width() + 120, c.height() + 80); }, 2},
        {"refill", [](Createur& c) { c.RemplirListe(); }, 2},
        {"complete sort", [](Createur& c) { c.M_TrierFenetreType_Click(); }, 4},
        {"sort by window", [](Createur& c) { c.M_TrierFenetre_Click(); }, 4},
    };
    // Each case starts a new window on a new copy of the fixture, so typing in one case never
    // shows in the next.
    for (const Cas& k : cas) {
        CreateurEssai e;
        Createur& c = ouvrirFixture(e);
        c.ListeNom->setCurrentRow(2);
        taper(c.Texte, "XYZ");
        k.remplir(c);
        EXPECT_EQ(c.ListeNom->currentRow(), k.ligne) << k.nom;
        EXPECT_TRUE(c.Texte->isEnabled()) << k.nom;
        taper(c.Texte, "QQ");
        const int i = c.ListeNom->currentRow();
        ASSERT_GE(i, 1) << k.nom;
        // Row i shows ListeEntrees[i - 1]. The entry there is still the ToolTipText one, with both
        // pieces of typing appended to its text.
        EXPECT_EQ(c.ListeEntrees[i - 1].Propriete, QStringLiteral("ToolTipText")) << k.nom;
        EXPECT_EQ(c.ListeEntrees[i - 1].Valeur, QStringLiteral("Say \"yes\", or\r\n no.XYZQQ")) << k.nom;
    }
}

// The entry being edited is gone: the box is emptied and takes no typing until a line is
// chosen.
TEST(Createur, WhenTheEditedEntryIsGoneTheTextBoxWaitsForALine)
{
    // New answered Yes, then No, empties the list while the box still shows an entry. The box is
    // emptied and disabled, and the list is not modified.
    CreateurEssai e;
    Createur& c = ouvrirFixture(e);
    c.ListeNom->setCurrentRow(1);
    taper(c.Texte, "x");
    {
        ScriptedAnswers r;
        r.push(e.Repondre(true));
        r.push(e.Repondre(false));
        c.M_Nouveau_Click();
    }
    EXPECT_TRUE(c.ListeEntrees.isEmpty());
    EXPECT_TRUE(c.Texte->toPlainText().isEmpty());
    EXPECT_FALSE(c.Texte->isEnabled());
    EXPECT_FALSE(c.Modifie());

    // Reopening the file keeps the box disabled until a row is chosen; choosing row 1 enables it
    // with that entry's text.
    e.Ouvrir("fr.LNG");
    EXPECT_FALSE(c.Texte->isEnabled());
    c.ListeNom->setCurrentRow(1);
    EXPECT_TRUE(c.Texte->isEnabled());
    EXPECT_EQ(c.Texte->toPlainText(), QStringLiteral("OK"));
}

// Deleting the entry whose text the box shows leaves no line selected: the box is emptied
// and takes no typing, as when a refill loses the entry. Answering No keeps everything.
TEST(Createur, DeletingTheEditedEntryEmptiesAndDisablesTheBox)
{
    // Yes deletes the entry shown in the box; No keeps it, and the box goes on taking typing into
    // the same entry.
    for (const bool oui : {true, false}) {
        CreateurEssai e;
        Createur& c = ouvrirFixture(e);
        c.ListeNom->setCurrentRow(2);
        ASSERT_EQ(c.Texte->toPlainText(), QStringLiteral("Say \"yes\", or\n no."));
        {
            ScriptedAnswers r;
            r.push(e.Repondre(oui));
            c.M_SupprimerEntree_Click();
        }
        if (oui) {
            ASSERT_EQ(c.ListeEntrees.size(), 3);
            EXPECT_EQ(c.ListeNom->currentRow(), -1);
            EXPECT_TRUE(c.Texte->toPlainText().isEmpty());
            EXPECT_FALSE(c.Texte->isEnabled());
            c.ListeNom->setCurrentRow(2);
            EXPECT_TRUE(c.Texte->isEnabled());
            taper(c.Texte, "!");
            // The entry moved up to row 2 has an empty text, so the typed "!" becomes its whole
            // text.
            EXPECT_EQ(c.ListeEntrees[1].Valeur, QStringLiteral("!")) << "the entry now on line 2";
        } else {
            ASSERT_EQ(c.ListeEntrees.size(), 4);
            EXPECT_TRUE(c.Texte->isEnabled());
            taper(c.Texte, "!");
            EXPECT_EQ(c.ListeEntrees[1].Valeur, QStringLiteral("Say \"yes\", or\r\n no.!"));
        }
    }
}

// A refill after a command changed the text behind the box shows the new text.
TEST(Createur, ARefillShowsATextChangedBehindTheBox)
{
    // The text is changed in ListeEntrees directly, not typed, so the refill shows it without
    // marking the list modified.
    CreateurEssai e;
    Createur& c = ouvrirFixture(e);
    c.ListeNom->setCurrentRow(1);
    c.ListeEntrees[0].Valeur = QStringLiteral("Okay");
    c.RemplirListe();
    EXPECT_EQ(c.ListeNom->currentRow(), 1);
    EXPECT_EQ(c.Texte->toPlainText(), QStringLiteral("Okay"));
    EXPECT_FALSE(c.Modifie());
    taper(c.Texte, "!");
    EXPECT_EQ(c.ListeEntrees[0].Valeur, QStringLiteral("Okay!"));
}

// The open file carries typed changes. Open is confirmed, and abime.LNG is chosen and refused, its
// name quoted in the message. The file label, the entries with the typed "x" and the modified
// state all stay.
TEST(Createur, ADamagedFileIsRefusedAndTheOpenFileStays)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Fichier("abime.LNG", "\"TAVRIN\",\"English\"\r\n3,\"A\",\"K\",50\r\ncourt\r\n");
    e.Ouvrir("fr.LNG");
    c.ListeNom->setCurrentRow(1);
    taper(c.Texte, "x");
    ASSERT_TRUE(c.Modifie());

    QString texte;
    ScriptedAnswers r;
    r.push(e.Repondre(true));  // yes, open another file
    r.push(CreateurEssai::Choisir(e.dossiers.program(), "abime.LNG"));
    r.push(e.Repondre(true, &texte));
    c.M_Ouvrir_Click();
    EXPECT_TRUE(texte.contains(QStringLiteral("abime.LNG")));
    EXPECT_EQ(c.LabFichier->text(), chemin);
    EXPECT_EQ(c.ListeEntrees.size(), 4);
    EXPECT_EQ(c.ListeEntrees[0].Valeur, QStringLiteral("OKx"));
    EXPECT_TRUE(c.Modifie());
    EXPECT_TRUE(c.isEnabled());
}

// A language file a crash cut short during its save is refused naming the copy that holds its
// old content, beside it or in the cache folder; never the copy in the cache of a file of the
// same name in another folder.
enum class CopieLaissee { ACote, DansLeCache, DUnAutreDansLeCache };
struct CasCopieCoupee {
    const char* nom;
    CopieLaissee copie;
};
// Prints the case name in gtest messages instead of the struct's bytes.
void PrintTo(const CasCopieCoupee& c, std::ostream* os) { *os << c.nom; }

class FichierCoupeAvecCopie : public ::testing::TestWithParam<CasCopieCoupee> {};

// fr.LNG is written empty. The copy holds the full fixture, placed beside it, in the cache, or
// only under the other folder's fr.LNG, in which case copie stays empty.
TEST_P(FichierCoupeAvecCopie, IsRefusedNamingTheCopy)
{
    const CopieLaissee ou = GetParam().copie;
    CreateurEssai e;
    Createur& c = e.Demarrer();
    QTemporaryDir cache, ailleurs;
    platform::setCacheFolder(cache.path());
    // The empty file stands for a save cut short; opening it is refused.
    const QString chemin = e.Fichier("fr.LNG", "");
    QString copie;
    if (ou == CopieLaissee::ACote)
        copie = e.dossiers.program() + QStringLiteral("/fr (before saving).LNG");
    else if (ou == CopieLaissee::DansLeCache)
        copie = platform::oldContentCopyInCache(chemin);
    else if (ou == CopieLaissee::DUnAutreDansLeCache) {
        const QString autre = ailleurs.filePath(QStringLiteral("fr.LNG"));
        ASSERT_TRUE(platform::writeBinaryFile(autre, ""));
        ASSERT_TRUE(platform::writeBinaryFile(platform::oldContentCopyInCache(autre), fixture()));
    }
    if (!copie.isEmpty()) {
        ASSERT_TRUE(platform::writeBinaryFile(copie, fixture()));
    }
    QString texte;
    {
        ScriptedAnswers r;
        r.push(CreateurEssai::Choisir(e.dossiers.program(), "fr.LNG"));
        r.push(e.Repondre(true, &texte));
        c.M_Ouvrir_Click();
    }
    // The cache folder is set back once the open has run.
    platform::setCacheFolder(QString());
    EXPECT_TRUE(texte.contains(chemin)) << texte.toStdString();
    const QString mention = LNG_GetMsg("ModuleTavrin", "VF_CopieAvant");
    if (copie.isEmpty()) {
        // With no copy of its own, the message holds no part of the copy mention's fixed text
        // before "%1".
        EXPECT_FALSE(texte.contains(mention.left(mention.indexOf(QStringLiteral("%1"))))) << texte.toStdString();
    } else {
        EXPECT_TRUE(texte.contains(mention.arg(copie))) << texte.toStdString();
    }
    // Nothing was open before, and the refused file does not become the open one.
    EXPECT_TRUE(c.LabFichier->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Copies, FichierCoupeAvecCopie,
                         ::testing::Values(CasCopieCoupee{"Beside", CopieLaissee::ACote},
                                           CasCopieCoupee{"InTheCache", CopieLaissee::DansLeCache},
                                           CasCopieCoupee{"OnlyAnotherFoldersInTheCache",
                                                          CopieLaissee::DUnAutreDansLeCache}),
                         [](const ::testing::TestParamInfo<CasCopieCoupee>& i) { return std::string(i.param.nom); });

// A change to the language box marks the list modified. Open then asks only the "not saved"
// question; No keeps both the changes and the language name taken from the box.
TEST(Createur, OpeningAnotherFileWhileModifiedAsksFirst)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    c.TexteLangue->setText(QStringLiteral("x"));
    {
        QString texte;
        ScriptedAnswers r;
        r.push(e.Repondre(false, &texte));
        c.M_Ouvrir_Click();
        EXPECT_EQ(r.shown(), QStringList{"Mess"});
        EXPECT_TRUE(texte.contains(QStringLiteral("not saved")));
    }
    EXPECT_TRUE(c.Modifie());
    EXPECT_EQ(c.LangueFichier, QStringLiteral("x"));
}

// Save As appends .LNG to a bare name. Saving the unchanged list reproduces the fixture byte for
// byte, and the new file becomes the open one.
TEST(Createur, SaveAsWritesTheEntriesAndMakesTheNewFileTheOpenOne)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    {
        ScriptedAnswers r;
        r.push(CreateurEssai::Choisir(e.dossiers.program(), "copie"));
        c.M_SauverSous_Click();
    }
    const QString copie = e.dossiers.program() + "/copie.LNG";
    EXPECT_EQ(c.LabFichier->text(), copie);
    EXPECT_EQ(readBytes(copie), fixture());
    EXPECT_FALSE(c.Modifie());
}

// File > Open of a language file picked in the list, then Save As: the dialog proposes that
// file, and saving onto it asks first.
TEST(Createur, SaveAsProposesTheFileOpened)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString fr = e.dossiers.settings() + "/fr.LNG";
    ASSERT_TRUE(platform::writeBinaryFile(fr, fixture()));
    ASSERT_TRUE(platform::writeBinaryFile(e.dossiers.settings() + "/en.LNG", fixture()));
    QString propose;
    {
        ScriptedAnswers r;
        r.push([&](Form& f) {
            auto& s = static_cast<Select_File&>(f);
            ASSERT_TRUE(s.Dossier->SetPath(e.dossiers.settings()));
            CliquerFichier(s, QStringLiteral("fr.LNG"));
            f.Click(QStringLiteral("OK"));
        });
        c.M_Ouvrir_Click();
        ASSERT_EQ(c.LabFichier->text(), fr);
        c.TexteLangue->setText(QStringLiteral("changed"));
        r.push([&](Form& f) {
            propose = static_cast<Select_File&>(f).Nom->text();
            f.Click(QStringLiteral("OK"));
        });
        r.push(e.Repondre(true)); // replace it: Yes
        c.M_SauverSous_Click();
        // Both the file dialog and the replace question consumed their answers.
        EXPECT_EQ(r.pending(), 0);
    }
    EXPECT_EQ(propose, QStringLiteral("fr.LNG"));
    EXPECT_EQ(c.LabFichier->text(), fr);
    EXPECT_FALSE(c.Modifie());
    EXPECT_TRUE(readBytes(fr).contains("changed"));
}

// Removed, or a folder of its name in its place: either way no file is there to save into.
TEST(Createur, SaveOfAFileThatHasGoneAsksForANewName)
{
    // Removed, or replaced by a folder of the same name: Save shows the message, then the file
    // dialog, which is cancelled. The list stays modified and the file label stays as it was.
    for (const bool dossier : {false, true}) {
        SCOPED_TRACE(dossier ? "folder" : "removed");
        CreateurEssai e;
        Createur& c = e.Demarrer();
        const QString chemin = e.Fichier("fr.LNG", fixture());
        e.Ouvrir("fr.LNG");
        c.TexteLangue->setText(QStringLiteral("Anglais"));
        ASSERT_TRUE(QFile::remove(chemin));
        if (dossier) {
            ASSERT_TRUE(QDir().mkdir(chemin));
        }
        QString texte;
        ScriptedAnswers r;
        r.push(e.Repondre(true, &texte));
        r.push([](Form& f) { static_cast<Select_File&>(f).Annuler_Click(); });
        c.M_Sauver_Click();
        EXPECT_EQ(r.shown().join(' ').toStdString(), "Mess Select_File");
        EXPECT_EQ(texte.toStdString(),
                  QStringLiteral("The file \"%1\" no longer exists. Please choose where to save it.").arg(chemin).toStdString());
        EXPECT_TRUE(c.Modifie());
        EXPECT_EQ(c.LabFichier->text(), chemin);
    }
}

// A double quote in a control name is refused before anything is written. The message names the
// entry as in the character check, and the file keeps its bytes.
TEST(Createur, ANameTheProgramsCouldNotReadBackIsRefusedBeforeSaving)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    c.ListeEntrees[0].Controle = QStringLiteral("Cmd\"OK");
    c.DefinirModifie(true);
    QString texte;
    ScriptedAnswers r;
    r.push(e.Repondre(true, &texte));
    c.M_Sauver_Click();
    EXPECT_TRUE(texte.contains(QStringLiteral("entry 1 (Importer.Cmd\"OK.Caption)"))) << texte.toStdString();
    EXPECT_EQ(readBytes(chemin), fixture());
    EXPECT_TRUE(c.Modifie());
}

// The disk refuses the file of the test's own (a size limit stands for a full disk).
TEST(Createur, AFailedWriteIsReportedAndTheFileStaysModified)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    c.DefinirModifie(true);
    QString texte;
    {
        // The limit object caps file sizes at 16 bytes while it lives, so the write fails partway.
        const LimiteTailleFichiers limite(16);
        ScriptedAnswers r;
        r.push(e.Repondre(true, &texte));
        c.M_Sauver_Click();
        EXPECT_EQ(r.pending(), 0);
    }
    EXPECT_TRUE(texte.startsWith(QStringLiteral("The file could not be written"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(LimiteTailleFichiers::Raison())) << texte.toStdString();
    EXPECT_TRUE(c.Modifie());
    EXPECT_TRUE(c.isEnabled());
    // The open file keeps its former bytes after the failed save.
    EXPECT_EQ(readBytes(chemin), fixture());
}

// A Save As that the disk refuses leaves the state as it was, and the message says which.
TEST(Createur, AFailedSaveAsSaysWhetherTheFileStillCountsAsModified)
{
    // Run once modified and once not. The message's first line says which, followed by a blank
    // line, the quoted path, another blank line and the reason.
    for (const bool modifie : {true, false}) {
        CreateurEssai e;
        Createur& c = ouvrirFixture(e);
        const QString ouvert = c.LabFichier->text();
        c.DefinirModifie(modifie);
        const QString copie = e.dossiers.program() + "/copie.LNG";
        QString texte;
        {
            const LimiteTailleFichiers limite(16);
            ScriptedAnswers r;
            r.push(CreateurEssai::Choisir(e.dossiers.program(), "copie"));
            r.push(e.Repondre(true, &texte));
            c.M_SauverSous_Click();
        }
        const QString tete = modifie ? QStringLiteral("The file could not be written; it still counts as modified:")
                                     : QStringLiteral("The file could not be written:");
        EXPECT_EQ(texte.toStdString(), (tete + "\n\n\"" + copie + "\"\n\n" + LimiteTailleFichiers::Raison()).toStdString());
        EXPECT_EQ(c.Modifie(), modifie);
        EXPECT_EQ(c.LabFichier->text(), ouvert);
        // No partial copie.LNG is left, and the open file stays the open one.
        EXPECT_FALSE(platform::fileExists(copie));
        EXPECT_TRUE(c.isEnabled());
    }
}

// The copy's language name and texts are uppercased: the typed "k" becomes "K" in "OKK". Control
// names keep their case. The editor's own entries, file label and modified state stay as they
// were.
TEST(Createur, UpperCaseCopyLeavesTheEditorAsItWas)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    const QString chemin = e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    c.ListeNom->setCurrentRow(1);
    taper(c.Texte, "k");
    ScriptedAnswers r;
    // The first answer is Yes to a question asked before the file dialog.
    r.push(e.Repondre(true));
    r.push(CreateurEssai::Choisir(e.dossiers.program(), "maj.LNG"));
    c.M_SauverCopieMaj_Click();
    FichierEntrees maj;
    ASSERT_TRUE(LireFichierEntrees(e.dossiers.program() + "/maj.LNG", maj));
    EXPECT_EQ(maj.Langue, QStringLiteral("ENGLISH "));
    EXPECT_EQ(maj.Entrees[0].Valeur, QStringLiteral("OKK"));
    EXPECT_EQ(maj.Entrees[1].Valeur, QStringLiteral("SAY \"YES\", OR\r\n NO."));
    EXPECT_EQ(maj.Entrees[1].Controle, QStringLiteral("Opt"));
    EXPECT_EQ(c.ListeEntrees[0].Valeur, QStringLiteral("OKk"));
    EXPECT_EQ(c.LabFichier->text(), chemin);
    EXPECT_TRUE(c.Modifie());
}

// One Quit case: the modified state set first, the answer given, and the opening words expected in
// the question.
struct CasFermeture {
    const char* nom;
    bool modifie;
    bool oui;
    const char* question;
};

class Fermeture : public ::testing::TestWithParam<CasFermeture> {};

// Quit asks a question that depends on the modified state. The closed signal and unloading follow
// only a Yes. The settings file is checked in all four cases, No included, so Quit writes it
// before asking.
TEST_P(Fermeture, QuitWritesTheSettingsAndAsksBeforeClosing)
{
    const CasFermeture& cas = GetParam();
    CreateurEssai e;
    Createur& c = e.Demarrer();
    c.DefinirModifie(cas.modifie);
    bool fermee = false;
    QObject::connect(&c, &Createur::Fermee, [&] { fermee = true; });
    QString texte;
    {
        ScriptedAnswers r;
        r.push(e.Repondre(cas.oui, &texte));
        c.M_Quitter_Click();
    }
    // Only the first 20 characters are compared: enough to tell the two questions apart.
    EXPECT_EQ(texte.left(20), QString::fromUtf8(cas.question).left(20));
    EXPECT_EQ(fermee, cas.oui);
    EXPECT_EQ(c.IsLoaded(), !cas.oui);
    EXPECT_EQ(c.Modifie(), cas.modifie);
    EXPECT_EQ(readBytes(e.dossiers.settings() + "/Parlex.LND"), QByteArray("\"Parlex\",\"LND\",1\r\n\"Parlex_EN.LNT\"\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Cas, Fermeture,
                         ::testing::Values(CasFermeture{"NonModifieOui", false, true, "Do you want to quit Parlex?"},
                                           CasFermeture{"NonModifieNon", false, false, "Do you want to quit Parlex?"},
                                           CasFermeture{"ModifieNon", true, false, "The language file has changes"},
                                           CasFermeture{"ModifieOui", true, true, "The language file has changes"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The close box asks the same question; No keeps the window loaded, and no settings file is
// written at any point.
TEST(Createur, TheCloseBoxAsksTheSameQuestionWithoutWritingTheSettings)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    {
        ScriptedAnswers r;
        r.push(e.Repondre(false));
        c.PressClose();
    }
    EXPECT_TRUE(c.IsLoaded());
    EXPECT_FALSE(platform::fileExists(e.dossiers.settings() + "/Parlex.LND"));
}

// Installed for everyone, with a configuration folder that cannot be made: Quit tells the
// reason that stopped the folder, with the folder, rather than that the file was not found.
TEST(Createur, QuitTellsWhyTheSettingsFolderCouldNotBeMade)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    // The object makes the settings folder impossible to create while it lives.
    const ReglagesSansDossier sansDossier;
    QString message;
    {
        ScriptedAnswers r;
        r.push(e.Repondre(true, &message));
        r.push(e.Repondre(true));
        c.M_Quitter_Click();
        // Two messages: the settings error, captured first, then the quit question.
        EXPECT_EQ(r.shown().size(), 2);
    }
    EXPECT_TRUE(message.startsWith(LNG_GetMsg("Createur", "ParametresErr"))) << message.toStdString();
    // The error ends with the folder and the reason it could not be made, in the module's
    // folder-error text.
    EXPECT_TRUE(message.endsWith(LNG_GetMsg("ModuleTavrin", "EE_Dossier").arg(sansDossier.dossier(), sansDossier.raison())))
        << message.toStdString();
    EXPECT_FALSE(c.IsLoaded());
}

// Three starts, each in new folders: a French choice is loaded, an interface file that is missing
// falls back to English, and a choice written with a drive and folders loads the same file name
// from the program folder.
TEST(Createur, StartsInTheLanguageTheSettingsNameAndInEnglishWhenItIsGone)
{
    {
        CreateurEssai e;
        ASSERT_TRUE(EcrireParametresParlex(e.dossiers.settings() + "/Parlex.LND", "Parlex_FR.LNT"));
        Createur& c = e.Demarrer();
        EXPECT_EQ(c.Caption(), QStringLiteral("Parlex - éditeur de fichiers de langue - 06/11/2017"));
        EXPECT_EQ(NomFichierLangue(), QStringLiteral("Parlex_FR.LNT"));
    }
    {
        CreateurEssai e;
        ASSERT_TRUE(EcrireParametresParlex(e.dossiers.settings() + "/Parlex.LND", "Parlex_XX.LNT"));
        Createur& c = e.Demarrer();
        EXPECT_EQ(NomFichierLangue(), QStringLiteral("Parlex_EN.LNT"));
        EXPECT_EQ(c.Label3->text(), QStringLiteral("File:"));
    }
    {
        // Only the name counts: the file is the program folder's, wherever it was.
        CreateurEssai e;
        ASSERT_TRUE(EcrireParametresParlex(e.dossiers.settings() + "/Parlex.LND", "C:\\Langues\\Parlex_FR.LNT"));
        e.Demarrer();
        EXPECT_EQ(FichierLangue(), e.dossiers.program() + "/Parlex_FR.LNT");
    }
}

// Installed for everyone, the program folder is read-only and the settings go to the user's
// folder: a language file saved there is found again at the next start.
TEST(Createur, StartsInALanguageFileOfTheSettingsFolder)
{
    CreateurEssai e;
    QByteArray octets = readBytes(e.dossiers.program() + "/Parlex_FR.LNT");
    octets.replace(0, octets.indexOf("\r\n"), "\"Parlex\",\"Brezhoneg\"");
    QFile f(e.dossiers.settings() + "/Parlex_BR.LNT");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    ASSERT_TRUE(EcrireParametresParlex(e.dossiers.settings() + "/Parlex.LND", "Parlex_BR.LNT"));
    e.Demarrer();
    EXPECT_EQ(FichierLangue(), f.fileName());
    EXPECT_EQ(NomLangue(), QStringLiteral("Brezhoneg"));
}

// Any name Linux allows: an interface file named with "\\", ":", a double quote or letters
// Windows-1252 has no form for is chosen, kept at Quit in a form the settings file holds
// (without a word) and loaded again at the next start.
TEST(Createur, AnInterfaceFileOfAnyNameIsFoundAgain)
{
    struct Cas {
        const char* nom;
        const char* ligne; // as the settings file keeps it, in Windows-1252
    };
    for (const Cas& c : {Cas{"Fr:test\\x.LNT", "Fr:test\\x.LNT"}, Cas{"C:Brezhoneg.LNT", "C:Brezhoneg.LNT"},
                         Cas{"Brézhoneg.LNT", "Br\xE9zhoneg.LNT"}, Cas{"Parlex\"perso.LNT", "Parlex%22perso.LNT"},
                         Cas{"Parlex_Русский 1%.LNT", "Parlex_%D0%A0%D1%83%D1%81%D1%81%D0%BA%D0%B8%D0%B9 1%25.LNT"}}) {
        const QString nom = QString::fromUtf8(c.nom);
        CreateurEssai e;
        QByteArray octets = readBytes(e.dossiers.program() + "/Parlex_FR.LNT");
        octets.replace(0, octets.indexOf("\r\n"), "\"Parlex\",\"Brezhoneg\"");
        const QString chemin = e.Fichier(nom, octets);
        Createur& c2 = e.Demarrer();
        {
            // Exactly two windows are shown: no error comes between choosing the file and
            // quitting.
            ScriptedAnswers r; // the list, the question of Quit, and no message between
            r.push([&](Form& f) {
                auto* liste = f.findChild<QListWidget*>("Liste_LNG");
                const auto lignes = liste->findItems(QStringLiteral("Brezhoneg"), Qt::MatchExactly);
                ASSERT_EQ(lignes.size(), 1);
                liste->setCurrentItem(lignes.first());
                f.Click("Cmd_OK");
            });
            c2.M_LangueChanger_Click();
            r.push(e.Repondre(true));
            c2.M_Quitter_Click();
            EXPECT_EQ(r.shown().size(), 2) << c.nom;
        }
        EXPECT_EQ(FichierLangue(), chemin) << c.nom;
        EXPECT_EQ(readBytes(e.dossiers.settings() + "/Parlex.LND"),
                  QByteArray("\"Parlex\",\"LND\",1\r\n\"") + c.ligne + "\"\r\n");
        // English is loaded again before the second start, so only the settings file can bring the
        // chosen file back.
        ASSERT_TRUE(ChargerLangue(e.dossiers.program() + "/Parlex_EN.LNT"));
        e.Demarrer();
        EXPECT_EQ(FichierLangue(), chemin) << c.nom;
        EXPECT_EQ(NomLangue(), QStringLiteral("Brezhoneg")) << c.nom;
    }
}

// Parlex kept its settings in a folder of its own before it shared the user's folder with
// Tavrin: its choice of language found only there is still taken, and the shared folder's wins.
TEST(Createur, TheLanguageChosenInTheFormerOwnFolderIsStillTaken)
{
    struct Cas {
        const char* ancien;
        const char* partage;
        const char* attendu;
    };
    for (const Cas& c : {Cas {"Parlex_FR.LNT", nullptr, "Parlex_FR.LNT"}, Cas {"Parlex_FR.LNT", "Parlex_EN.LNT", "Parlex_EN.LNT"}}) {
        CreateurEssai e;
        QTemporaryDir ancien;
        // Sets the former folder back when the case ends, even after a failed ASSERT.
        struct Retour {
            ~Retour() { platform::setFormerSettingsFolder(QString(), false); }
        } retour;
        platform::setFormerSettingsFolder(ancien.path());
        ASSERT_TRUE(EcrireParametresParlex(ancien.path() + "/Parlex.LND", c.ancien));
        if (c.partage) {
            ASSERT_TRUE(EcrireParametresParlex(e.dossiers.settings() + "/Parlex.LND", c.partage));
        }
        e.Demarrer();
        EXPECT_EQ(FichierLangue(), e.dossiers.program() + "/" + c.attendu) << c.attendu;
    }
}

// A settings file written before names took their written form (by an earlier version or the
// Windows program, with its drive and folders) names the interface file as it stands, where
// "%25" or "%D0%A0" may be the file's own name: that file is loaded, and Quit keeps it for the
// next start. A name this version wrote stands for the name it was written from, which wins
// where both files are there.
struct NomInterfaceAvant {
    const char* cas;
    std::vector<const char*> fichiers; // interface files of the program folder, besides the shipped ones
    const char* ligne;                 // the settings' field, in its Windows-1252 bytes
    const char* charge;                // the file loaded at both starts
};

void PrintTo(const NomInterfaceAvant& n, std::ostream* os) { *os << n.cas; }

class InterfaceNommeeAvant : public ::testing::TestWithParam<NomInterfaceAvant> {};

// Each extra interface file gets its own header, "Perso" with a number, so the files differ. The
// settings line is written as raw bytes. Both starts must load charge, and the Quit between them
// shows only its question.
TEST_P(InterfaceNommeeAvant, IsLoadedAndKeptByQuit)
{
    CreateurEssai e;
    const QString charge = e.dossiers.program() + "/" + QString::fromUtf8(GetParam().charge);
    int numero = 0;
    for (const char* nom : GetParam().fichiers) {
        QByteArray octets = readBytes(e.dossiers.program() + "/Parlex_FR.LNT");
        // The first line, up to its CRLF, is replaced with the new header.
        octets.replace(0, octets.indexOf("\r\n"), "\"Parlex\",\"Perso " + QByteArray::number(++numero) + "\"");
        e.Fichier(QString::fromUtf8(nom), octets);
    }
    ASSERT_TRUE(platform::writeBinaryFile(e.dossiers.settings() + "/Parlex.LND",
                                          QByteArray("\"Parlex\",\"LND\",1\r\n\"") + GetParam().ligne + "\"\r\n"));
    Createur& c = e.Demarrer();
    EXPECT_EQ(FichierLangue(), charge);
    {
        ScriptedAnswers r; // the question of Quit alone
        r.push(e.Repondre(true));
        c.M_Quitter_Click();
        EXPECT_EQ(r.shown(), QStringList{QStringLiteral("Mess")});
    }
    ASSERT_TRUE(ChargerLangue(e.dossiers.program() + "/Parlex_EN.LNT"));
    e.Demarrer();
    EXPECT_EQ(FichierLangue(), charge);
}

// Taking NewPercent as example: the settings hold "Parlex%25.LNT" but only "Parlex%.LNT" exists,
// so the decoded name is loaded. In BothThereTheNewWins both exist, and "Parlex%.LNT" is chosen.
INSTANTIATE_TEST_SUITE_P(
    Noms, InterfaceNommeeAvant,
    ::testing::Values(NomInterfaceAvant{"OlderPercentAndDigits", {"Parlex%25.LNT"}, "Parlex%25.LNT", "Parlex%25.LNT"},
                      NomInterfaceAvant{"OlderUtf8Bytes", {"Perso%D0%A0.LNT"}, "Perso%D0%A0.LNT", "Perso%D0%A0.LNT"},
                      NomInterfaceAvant{"OlderWithADriveAndFolders", {"Parlex%25.LNT"}, "C:\\Langues\\Parlex%25.LNT",
                                        "Parlex%25.LNT"},
                      NomInterfaceAvant{"NewPercent", {"Parlex%.LNT"}, "Parlex%25.LNT", "Parlex%.LNT"},
                      NomInterfaceAvant{"NewCyrillic", {"PersoР.LNT"}, "Perso%D0%A0.LNT", "PersoР.LNT"},
                      NomInterfaceAvant{"BothThereTheNewWins", {"Parlex%25.LNT", "Parlex%.LNT"}, "Parlex%25.LNT",
                                        "Parlex%.LNT"}),
    [](const ::testing::TestParamInfo<NomInterfaceAvant>& i) { return std::string(i.param.cas); });

// An interface file chosen before whose file a save has since cut short: once the window shows,
// the start tells which file, why it does not load and where its former content is kept, and
// goes on in English (in French when the English file is the damaged one).
struct InterfaceCoupee {
    const char* cas;
    const char* fichier;
    OuEstLaCopie copie;
    const char* secours; // the language the start goes on in
};

void PrintTo(const InterfaceCoupee& c, std::ostream* os) { *os << c.cas; }

class InterfaceChoisieCoupee : public ::testing::TestWithParam<InterfaceCoupee> {};

// The chosen file is cut to its first half, with its full content kept as the case says. The start
// runs inside the queue's scope because the message comes up while the window starts. Only that
// message is shown, and the window is visible.
TEST_P(InterfaceChoisieCoupee, IsToldWithItsCopy)
{
    CreateurEssai e;
    QTemporaryDir cache;
    platform::setCacheFolder(cache.path());
    const QString chemin = e.dossiers.program() + "/" + QString::fromLatin1(GetParam().fichier);
    const QByteArray entier = readBytes(chemin);
    ASSERT_TRUE(platform::writeBinaryFile(chemin, entier.left(entier.size() / 2)));
    const QString copie = LaisserCopieAvant(GetParam().copie, chemin, entier);
    ASSERT_TRUE(EcrireParametresParlex(e.dossiers.settings() + "/Parlex.LND", QString::fromLatin1(GetParam().fichier)));
    QString texte;
    {
        ScriptedAnswers r;
        r.push(e.Repondre(true, &texte));
        Createur& c = e.Demarrer();
        EXPECT_EQ(r.shown(), QStringList{QStringLiteral("Mess")});
        EXPECT_TRUE(c.isVisible());
    }
    EXPECT_EQ(NomFichierLangue(), QString::fromLatin1(GetParam().secours));
    // The message opens with the refusal text, a blank line and the file's path.
    EXPECT_TRUE(texte.startsWith(LNG_GetMsg("LNG_Choix", "TxtFichierRefuseDemarrage") + QStringLiteral("\n\n") + chemin))
        << texte.toStdString();
    const QString suivante = FichierLangue();
    // Loading the cut file again yields the exact error the message must contain. The fallback
    // file is then loaded once more, so the interface is left in a sound language.
    ASSERT_FALSE(ChargerLangue(chemin));
    EXPECT_TRUE(texte.contains(DerniereErreurLangue())) << texte.toStdString();
    ASSERT_TRUE(ChargerLangue(suivante));
    AttendreCopieAvant(texte, copie);
    platform::setCacheFolder(QString());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, InterfaceChoisieCoupee,
    ::testing::Values(InterfaceCoupee{"FrenchWithoutACopy", "Parlex_FR.LNT", OuEstLaCopie::Aucune, "Parlex_EN.LNT"},
                      InterfaceCoupee{"FrenchWithItsCopyBeside", "Parlex_FR.LNT", OuEstLaCopie::ACote, "Parlex_EN.LNT"},
                      InterfaceCoupee{"FrenchWithItsCopyInTheCache", "Parlex_FR.LNT", OuEstLaCopie::DansLeCache,
                                      "Parlex_EN.LNT"},
                      InterfaceCoupee{"EnglishWithItsCopyInTheCache", "Parlex_EN.LNT", OuEstLaCopie::DansLeCache,
                                      "Parlex_FR.LNT"}),
    [](const ::testing::TestParamInfo<InterfaceCoupee>& i) { return std::string(i.param.cas); });

// A file opened from the read-only program folder is saved under a new name where the user can
// write: the dialog opens on the settings folder, where both programs look for language files.
TEST(Createur, SaveAsFromTheReadOnlyProgramFolderBeginsInTheSettingsFolder)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    e.Fichier("TavrinFR.LNG", fixture());
    e.Ouvrir("TavrinFR.LNG");
    QString montre;
    {
        ScriptedAnswers r;
        r.push([&](platform::Form& f) {
            auto& d = static_cast<Select_File&>(f);
            montre = d.Dossier->Path();
            d.Nom->setText(QStringLiteral("TavrinBR"));
            d.OK_Click();
        });
        c.M_SauverSous_Click();
    }
    EXPECT_EQ(montre, e.dossiers.settings());
    EXPECT_EQ(c.LabFichier->text(), e.dossiers.settings() + "/TavrinBR.LNG");
    EXPECT_EQ(readBytes(e.dossiers.settings() + "/TavrinBR.LNG"), fixture());

    // A folder the user chose and can write stays the dialog's folder.
    QTemporaryDir ailleurs;
    {
        // A writable folder chosen in one Save As is where the next Save As opens.
        ScriptedAnswers r;
        r.push(CreateurEssai::Choisir(ailleurs.path(), "copie"));
        c.M_SauverSous_Click();
        r.push([&](platform::Form& f) {
            montre = static_cast<Select_File&>(f).Dossier->Path();
            f.Click(QStringLiteral("Annuler"));
        });
        c.M_SauverSous_Click();
    }
    EXPECT_EQ(montre, ailleurs.path());
}

// The dialog used in another folder meanwhile (an open cancelled there), Save As of the file
// from the program folder still begins in the settings folder, not in the last folder used.
TEST(Createur, SaveAsOfAFileFromTheProgramFolderBeginsInTheSettingsFolderWhereverTheDialogWasLast)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    e.Fichier("TavrinFR.LNG", fixture());
    e.Ouvrir("TavrinFR.LNG");
    QTemporaryDir ailleurs;
    QString montre;
    {
        ScriptedAnswers r;
        r.push([&](platform::Form& f) {
            static_cast<Select_File&>(f).Dossier->SetPath(ailleurs.path());
            f.Click(QStringLiteral("Annuler"));
        });
        c.M_Ouvrir_Click();
        r.push([&](platform::Form& f) {
            montre = static_cast<Select_File&>(f).Dossier->Path();
            f.Click(QStringLiteral("Annuler"));
        });
        c.M_SauverSous_Click();
    }
    EXPECT_EQ(montre, e.dossiers.settings());
    EXPECT_EQ(c.LabFichier->text(), e.dossiers.program() + "/TavrinFR.LNG");
}

// GetVersionFichier gives 1 for "lnd" and 0 for "TVD". VersionFichier returns the header's number,
// 7, with all three flags false, and -1 for an upper-case program name with all three true.
TEST(Createur, ReadsItsOwnHeadersOnly)
{
    EXPECT_EQ(Createur::GetVersionFichier("lnd"), 1);
    EXPECT_EQ(Createur::GetVersionFichier("TVD"), 0);
    LecteurEnregistrements bon(QByteArray("\"Parlex\",\"lnd\",7\r\n"), "Parlex.LND");
    EXPECT_EQ(Createur::VersionFichier(bon, "LND", false, false, false), 7);
    LecteurEnregistrements mot(QByteArray("\"PARLEX\",\"LND\",1\r\n"), "Parlex.LND");
    EXPECT_EQ(Createur::VersionFichier(mot, "LND", true, true, true), -1);
}

// Entered twice, the busy state is left with a single FinAttente: the window is enabled again and
// the arrow cursor is back.
TEST(Createur, BusyStateIsEnteredOnceAndLeftOnce)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    c.DebutAttente();
    c.DebutAttente();
    EXPECT_FALSE(c.isEnabled());
    EXPECT_EQ(c.cursor().shape(), Qt::WaitCursor);
    c.FinAttente();
    EXPECT_TRUE(c.isEnabled());
    EXPECT_FALSE(c.EnAttente());
    EXPECT_EQ(c.cursor().shape(), Qt::ArrowCursor);
}

// The window is busy only after the language has been chosen. The captions, menus and header row
// then switch to French, and the list keeps its five rows.
TEST(Createur, TheInterfaceLanguageChangesAtRunTime)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    e.Fichier("fr.LNG", fixture());
    e.Ouvrir("fr.LNG");
    {
        ScriptedAnswers r;
        r.push([&](Form& f) {
            EXPECT_FALSE(c.EnAttente()); // the busy state comes after the choice
            auto* liste = f.findChild<QListWidget*>("Liste_LNG");
            const auto lignes = liste->findItems(QString::fromUtf8("Français"), Qt::MatchExactly);
            ASSERT_EQ(lignes.size(), 1);
            liste->setCurrentItem(lignes.first());
            f.Click("Cmd_OK");
        });
        c.M_LangueChanger_Click();
    }
    EXPECT_EQ(c.Caption(), QStringLiteral("Parlex - éditeur de fichiers de langue - 06/11/2017"));
    EXPECT_EQ(c.Label3->text(), QStringLiteral("Fichier :"));
    EXPECT_EQ(c.M_FIchier->title(), QStringLiteral("&Fichier"));
    EXPECT_EQ(e.Lignes().first().simplified(), QString::fromUtf8("Fenêtre Contrôle Propriété Texte"));
    EXPECT_EQ(e.Lignes().size(), 5);
    EXPECT_TRUE(c.isEnabled());

    // Cancelling the choice keeps the language and rebuilds the same caption.
    {
        // Cancelling the choice rebuilds the same French caption.
        ScriptedAnswers r;
        r.push([](Form& f) { f.Click("Cmd_Annuler"); });
        c.M_LangueChanger_Click();
    }
    EXPECT_EQ(c.Caption(), QStringLiteral("Parlex - éditeur de fichiers de langue - 06/11/2017"));
}

// The explanations come from the loaded English interface file.
TEST(Createur, ExplanationsComeFromTheInterfaceLanguage)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    QString texte;
    ScriptedAnswers r;
    r.push(e.Repondre(true, &texte));
    c.M_Explications_Click();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Parlex edits the language files")));
}

// One 200-character text. A wider window shows more of it in row 1, never beyond the list's width,
// less 5, plus 1.
TEST(Createur, TruncationFitsTheValueColumnToTheList)
{
    CreateurEssai e;
    Createur& c = e.Demarrer();
    e.Fichier("long.LNG", "\"P\",\"L\"\r\n3,\"A\",\"K\",200\r\n" + QByteArray(200, 'x') + "\r\n");
    e.Ouvrir("long.LNG");
    const int barre = c.MenuBar()->sizeHint().height();
    c.resize(platform::twipsToPixelsX(7335), platform::twipsToPixelsY(6210) + barre);
    const int etroit = int(e.Lignes()[1].size());
    c.resize(platform::twipsToPixelsX(14000), platform::twipsToPixelsY(6210) + barre);
    const int large = int(e.Lignes()[1].size());
    EXPECT_GT(large, etroit);
    EXPECT_LE(large, c.Grille.LargeurListe - 5 + 1);

    // Without automatic truncation a resize leaves the lines alone; checking it refits at once.
    c.M_AjusterAuto->trigger();
    EXPECT_FALSE(c.M_AjusterAuto->isChecked());
    c.resize(platform::twipsToPixelsX(7335), platform::twipsToPixelsY(6210) + barre);
    EXPECT_EQ(int(e.Lignes()[1].size()), large);
    c.M_AjusterAuto->trigger();
    EXPECT_EQ(int(e.Lignes()[1].size()), etroit);
}

// The commands that keep the window disabled while they work give the focus back where it
// was, or to the entry box where a search found its text.
struct CommandeEnAttente {
    const char* nom;
    const char* focusAvant;
    std::function<void(Createur&)> commande;
    const char* focusApres;
};

class CreateurFocus : public ::testing::TestWithParam<CommandeEnAttente> {};

// A typed "!" marks the list modified so that Save has work to do. The shared search dialog is
// given "yes" and the search tag, so F3 has a search to repeat. The window is activated and the
// focus is checked before the command runs.
TEST_P(CreateurFocus, AfterTheWaitTheFocusIsWhereTheUserExpectsIt)
{
    CreateurEssai e;
    Createur& c = ouvrirFixture(e);
    c.ListeNom->setCurrentRow(1);
    taper(c.Texte, "!");
    ASSERT_TRUE(c.Modifie());
    Rech& r = Rech::Instance();
    r.Load();
    r.TexteRech->setPlainText(QStringLiteral("yes"));
    r.Tag = Rech::kRecherche;
    ActiverFenetre(c);
    c.Ctl<QWidget>(QString::fromLatin1(GetParam().focusAvant))->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(NomDuFocus(), QString::fromLatin1(GetParam().focusAvant));
    GetParam().commande(c);
    EXPECT_TRUE(c.isEnabled());
    EXPECT_EQ(NomDuFocus(), QString::fromLatin1(GetParam().focusApres));
    // The tag is cleared and the window hidden, because the search dialog is a shared instance
    // kept across tests.
    r.Tag.clear();
    c.Hide();
}

// Ctrl+S from the list or from the box, and the truncate command from the language box, give the
// focus back to where it was. F3 finds "yes" on row 2 and moves the focus to the entry box.
INSTANTIATE_TEST_SUITE_P(
    Commandes, CreateurFocus,
    ::testing::Values(CommandeEnAttente { "SaveFromTheList", "ListeNom", [](Createur&) { Touche(Qt::Key_S, Qt::ControlModifier); }, "ListeNom" },
                      CommandeEnAttente { "SaveFromTheBox", "Texte", [](Createur& c) {
                                              Touche(Qt::Key_S, Qt::ControlModifier);
                                              EXPECT_FALSE(c.Modifie());
                                          }, "Texte" },
                      CommandeEnAttente { "TruncateNow", "TexteLangue", [](Createur& c) { c.Click(QStringLiteral("M_Ajuster")); }, "TexteLangue" },
                      CommandeEnAttente { "NextOccurrenceShowsItInTheBox", "ListeNom", [](Createur& c) {
                                              Touche(Qt::Key_F3);
                                              EXPECT_EQ(c.ListeNom->currentRow(), 2);
                                              EXPECT_EQ(c.Texte->textCursor().selectedText(), QStringLiteral("yes"));
                                          }, "Texte" }),
    [](const ::testing::TestParamInfo<CommandeEnAttente>& i) { return std::string(i.param.nom); });
