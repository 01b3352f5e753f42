// The count of the generation's tasks and the overall bar's percentage.
#include "dossier/taches_dossier.h"

#include <gtest/gtest.h>

namespace {

// Reset's defaults with all five section boxes cleared, so each check counts only what it ticks
// itself.
Html_Data Rien()
{
    Html_Data v;
    v.Reset();
    v.Chk2_Schema = v.Chk3_Implantation = v.Chk4_Typon = v.Chk5_Nomenclature = v.Chk5_Telechargement = 0;
    return v;
}

TEST(TotalTaches, BornesEtBoitesInterieures)
{
    Html_Data v = Rien();
    // With every section unticked the count is still 2.
    EXPECT_EQ(TotalTaches(v), 2);
    // Boxes inside an unticked section count for nothing.
    v.Chk2_ImApercu = v.Chk5_TVD = 1;
    EXPECT_EQ(TotalTaches(v), 2);
    v.Chk5_Telechargement = 1;
    v.Chk5_TVT = 2; // grey is not ticked
    v.Chk5_Plus = 0;
    v.Chk5_Plus2 = v.Chk5_CPlus = 1; // add nothing themselves
    // The downloads section now counts its own boxes, while the schematic preview box, left set
    // above, still adds nothing.
    EXPECT_EQ(TotalTaches(v), 4);
    v.Chk4_Typon = 1;
    v.Chk4_Face1 = 1;
    v.Chk4_Face2 = 0;
    v.Chk4_ImApercu = v.Chk4_ImTypon = 1;
    // The board section with one face and both images raises the count from 4 to 7.
    EXPECT_EQ(TotalTaches(v), 7);

    Html_Data tout;
    tout.Reset();
    tout.Chk2_Schema = tout.Chk5_Plus = 1;
    // 18 is the total that PourcentTaches(18, 18) turns into 100.
    EXPECT_EQ(TotalTaches(tout), 18);
}

TEST(PourcentTaches, ArrondiAuPair)
{
    EXPECT_EQ(PourcentTaches(1, 18), 6);   // 5.56
    // Halves go to the even neighbour, so 12.5 rounds down while 37.5 rounds up.
    EXPECT_EQ(PourcentTaches(1, 8), 12);   // 12.5 goes to 12
    EXPECT_EQ(PourcentTaches(3, 8), 38);   // 37.5 goes to 38
    EXPECT_EQ(PourcentTaches(18, 18), 100);
    EXPECT_EQ(PourcentTaches(1, 2), 50);
}

} // namespace

namespace {

// Generated names come from the root; names of user files are the part after the last '/'.
TEST(NomsFichiersDossier, RacineEtChamps)
{
    Html_Data v;
    v.Reset();
    v.Txt2_FApercu = QStringLiteral("/home/u/schema.v2.gif");
    v.Txt3_Im2 = QStringLiteral("/photos/x:y\\carte.jpg");
    v.Txt5_FPlus = QStringLiteral("notes");
    const NomsDossier n = NomsFichiersDossier(QStringLiteral("ampli"), v);
    EXPECT_EQ(n.Page, QStringLiteral("ampli.html"));
    EXPECT_EQ(n.SchemaApercu, QStringLiteral("schema.v2.gif"));
    EXPECT_EQ(n.Im2, QStringLiteral("x:y\\carte.jpg")); // "\\" and ":" belong to the name
    EXPECT_EQ(n.Plus, QStringLiteral("notes"));
    // Txt2_FSchema is not set here, and its name comes out empty.
    EXPECT_EQ(n.Schema, QString());
    EXPECT_EQ(n.TyponApercu2, QStringLiteral("ampliapcb2.gif"));
    EXPECT_EQ(n.Imp2, QStringLiteral("ampliimp2.gif"));
    EXPECT_EQ(n.Document, QStringLiteral("ampli.tvd"));
    // NomBmp turns the first board name into root plus "pcb1.bmp".
    EXPECT_EQ(NomBmp(n.Typon1), QStringLiteral("amplipcb1.bmp"));
}

} // namespace
