/*
 * Tests the editing operations on a list of translation entries: listing its windows, removing a
 * window's entries, importing a window's entries or the entries a list lacks, the two sort keys,
 * and marking duplicates. Each test builds a CollectionEntrees with the entree helper, runs one
 * operation, and compares the list afterwards through identites, so one string comparison checks
 * order, content and selection marks together. Where an operation returns a count, the count is
 * checked against the entries that went in or out.
 */
#include "parlex/operations_entrees.h"
#include "tests/parlex/entrees_essai.h"

#include <gtest/gtest.h>

namespace {

// Flattens each entry into "window.control.property=value", with "*" in front when Selected;
// category and index are left out. A selected entry W, a, Caption, x reads "*W.a.Caption=x".
QStringList identites(const CollectionEntrees& l)
{
    QStringList out;
    for (const Entree& e : l)
        out << QStringLiteral("%1%2.%3.%4=%5").arg(e.Selected ? "*" : "").arg(e.Feuille, e.Controle, e.Propriete, e.Valeur);
    return out;
}

} // namespace

// Names compare by exact spelling, so "B" and "b" are two windows. The category 3 entry of "B"
// adds no second "B", and the order is that of each name's first entry.
TEST(OperationsEntrees, WindowsAreListedOnceInOrderOfFirstAppearance)
{
    const CollectionEntrees l = {entree(1, "B", "x", 0, "Caption"), entree(1, "A", "x", 0, "Caption"),
                                 entree(3, "B", "", 0, "K"), entree(1, "C", "x", 0, "Caption"),
                                 entree(1, "b", "x", 0, "Caption")};
    EXPECT_EQ(FeuillesDistinctes(l), (QStringList{"B", "A", "C", "b"}));
}

// All three entries of "B" go, whatever their category. "b" is another spelling and stays, and the
// entries left keep their order.
TEST(OperationsEntrees, RemovingAWindowTakesItsEntriesOfEveryKindAndOnlyThatSpelling)
{
    CollectionEntrees l = {entree(1, "B", "x", 0, "Caption", "1"), entree(3, "B", "", 0, "K", "2"),
                           entree(2, "B", "o", 1, "Caption", "3"), entree(1, "b", "x", 0, "Caption", "4"),
                           entree(1, "A", "x", 0, "Caption", "5")};
    EXPECT_EQ(RetirerFeuilles(l, {"B"}), 3);
    EXPECT_EQ(identites(l), (QStringList{"b.x.Caption=4", "A.x.Caption=5"}));
}

// Only windows named in the third argument are taken from autre, so V never comes in. With true,
// the old entries of W go and the new ones are appended after X. With false, the old entry stays
// and W's entries are appended after it. Either way the count is the 2 entries taken.
TEST(OperationsEntrees, ImportingWindowsReplacesOrAppendsTheirEntries)
{
    const CollectionEntrees autre = {entree(1, "W", "a", 0, "Caption", "new a"), entree(1, "V", "v", 0, "Caption", "v"),
                                     entree(3, "W", "", 0, "K", "new k")};
    const CollectionEntrees depart = {entree(1, "W", "a", 0, "Caption", "old a"),
                                      entree(1, "X", "x", 0, "Caption", "x")};
    CollectionEntrees l = depart;
    EXPECT_EQ(ImporterFeuilles(l, autre, {"W"}, true), 2);
    EXPECT_EQ(identites(l), (QStringList{"X.x.Caption=x", "W.a.Caption=new a", "W..K=new k"}));
    l = depart;
    EXPECT_EQ(ImporterFeuilles(l, autre, {"W"}, false), 2);
    EXPECT_EQ(identites(l),
              (QStringList{"W.a.Caption=old a", "X.x.Caption=x", "W.a.Caption=new a", "W..K=new k"}));
    l = depart;
    // An empty list of windows imports nothing and leaves both entries.
    EXPECT_EQ(ImporterFeuilles(l, autre, {}, true), 0);
    EXPECT_EQ(l.size(), 2);
}

// An entry counts as present when an entry of the list has the same category, control, index and
// property, whatever its window.
TEST(OperationsEntrees, ImportingMissingEntriesComparesWithoutTheWindow)
{
    CollectionEntrees l = {entree(1, "W", "a", 0, "Caption"), entree(2, "W", "o", 1, "Caption"),
                           entree(3, "W", "", 0, "K")};
    Entree marque = entree(1, "Z", "new", 0, "Caption", "n");
    marque.Selected = true;
    const CollectionEntrees autre = {entree(1, "Other", "a", 0, "Caption", "same control elsewhere"),
                                     entree(3, "Other", "", 0, "K", "same key elsewhere"),
                                     entree(2, "W", "o", 2, "Caption", "other index"),
                                     entree(1, "W", "o", 1, "Caption", "kind 1 of an element"), marque,
                                     entree(1, "Z", "new", 0, "Caption", "twice")};
    // Three are added. Other.a and Other..K match W.a and W..K, while W.o index 2 and W.o category
    // 1 differ from W.o category 2 index 1. The second Z.new is a duplicate of the first one
    // imported.
    EXPECT_EQ(ImporterManquantes(l, autre), 3);
    EXPECT_EQ(identites(l).mid(3), (QStringList{"W.o.Caption=other index", "W.o.Caption=kind 1 of an element",
                                                "Z.new.Caption=n"}));
    // The imported Z.new was marked in autre but arrives unmarked.
    EXPECT_FALSE(l.last().Selected);
    // A copy of the list itself adds nothing.
    const CollectionEntrees copie = l;
    EXPECT_EQ(ImporterManquantes(l, copie), 0);
}

TEST(OperationsEntrees, TheCompleteSortReadsLikeTheColumns)
{
    GrilleEntrees g;
    g.LibelleMessage = "(message)";
    CollectionEntrees l = {entree(3, "Form", "", 0, "Msg"),         entree(1, "aWin", "x", 0, "Caption"),
                           entree(2, "Form", "Opt", 2, "Caption"),  entree(1, "Form1", "x", 0, "Caption"),
                           entree(2, "Form", "Opt", 10, "Caption"), entree(1, "Form", "b", 0, "ToolTipText"),
                           entree(1, "Form", "b", 0, "Caption"),    entree(1, "Zed", "x", 0, "Caption")};
    // The widths are computed over the same list before any key is built, since each key is built
    // with the grid g.
    g.CalculerLargeurs(l);
    QStringList cles;
    for (const Entree& e : l)
        cles << CleTriComplete(e, g);
    // TrierEntrees reports failure through its result; nothing after it is worth checking then.
    ASSERT_TRUE(TrierEntrees(l, cles));
    // Within Form, the control entries come first with b before Opt, then its message. Windows
    // then go Form, Form1, Zed, aWin: the capital letters before "a".
    EXPECT_EQ(identites(l), (QStringList{"Form.b.Caption=", "Form.b.ToolTipText=", "Form.Opt.Caption=",
                                         "Form.Opt.Caption=", "Form..Msg=", "Form1.x.Caption=", "Zed.x.Caption=",
                                         "aWin.x.Caption="}));
    // Opt(10) before Opt(2): the index is sorted as text.
    EXPECT_EQ(l[2].Index, 10);
}

// CleTriFenetre keys on the window only, so the order of the two B entries isn't fixed; the set
// check only proves neither is lost.
TEST(OperationsEntrees, SortingByWindowKeepsEveryEntry)
{
    CollectionEntrees l = {entree(1, "B", "1", 0, "C"), entree(1, "A", "2", 0, "C"), entree(1, "B", "3", 0, "C")};
    QStringList cles;
    for (const Entree& e : l)
        cles << CleTriFenetre(e);
    ASSERT_TRUE(TrierEntrees(l, cles));
    EXPECT_EQ(l[0].Feuille, QString("A"));
    EXPECT_EQ(l[1].Feuille + l[2].Feuille, QString("BB"));
    EXPECT_EQ(QSet<QString>({l[1].Controle, l[2].Controle}), QSet<QString>({"1", "3"}));
}

TEST(OperationsEntrees, DuplicatesAreMarkedByIdentityWithoutTheirText)
{
    CollectionEntrees l = {entree(1, "W", "a", 0, "Caption", "x"), entree(1, "W", "a", 0, "Caption", "y"),
                           entree(1, "W", "a", 0, "Caption", "z"), entree(1, "W", "A", 0, "Caption"),
                           entree(2, "W", "o", 1, "Caption"),      entree(2, "W", "o", 2, "Caption"),
                           entree(3, "W", "", 1, "K"),             entree(3, "W", "", 2, "K"),
                           entree(1, "W", "a", 0, "ToolTipText")};
    l[8].Selected = true; // an old mark goes
    // Identity is category, window, control, index and property, never the value.
    MarquerDoublons(l);
    QList<bool> marques;
    for (const Entree& e : l)
        marques << e.Selected;
    // The three W.a.Caption entries are marked, and W.A differs by case. The category 2 entries
    // differ by index, but the category 3 K entries are marked despite indexes 1 and 2. The tool
    // tip differs by property and loses its earlier mark.
    EXPECT_EQ(marques, (QList<bool>{true, true, true, false, false, false, true, true, false}));
}
