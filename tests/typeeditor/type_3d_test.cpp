// The editor's current type in 3D: its STL file (read back byte by byte and by admesh)
// and its preview on the reference plate in the 3D view.
#include "tests/support/admesh.h"
#include "tests/typeeditor/editeur_essai.h"

#include "typeeditor/scene_type.h"
#include "view3d/export3d.h"
#include "view3d/params3d.h"
#include "view3d/visu3d.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// Reads the four bytes at pos as a little-endian 32-bit word, then copies its bits into a float.
// Binary STL stores its floats little-endian, so the result does not depend on the host's byte
// order. There is no bounds check, so pos + 4 must be within o.
float LireFloat(const QByteArray& o, qsizetype pos)
{
    const uint32_t bits = qFromLittleEndian<uint32_t>(o.constData() + pos);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// An axis-aligned bounding box. Each minimum starts at 1e9 and each maximum at -1e9, so the first
// Ajouter sets both bounds on every axis. A box that never receives a point keeps these inverted
// values.
struct Boite {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
    void Ajouter(float x, float y, float z)
    {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
        z0 = std::min(z0, z), z1 = std::max(z1, z);
    }
};

// Bounds of a volume in absolute coordinates: each point's vrai_X/Y/Z is offset by the volume's
// own vrai_X/Y/Z before it is added.
Boite Etendue(const Volume& v)
{
    Boite b;
    for (const point& p : v.Les_points)
        b.Ajouter(v.vrai_X + p.vrai_X, v.vrai_Y + p.vrai_Y, v.vrai_Z + p.vrai_Z);
    return b;
}

// A type of one black box: X = Y = 0, Z = 50, 100 mil each way; stretchable with its two
// pads far apart when asked.
std::shared_ptr<TypeCompo> UnPave(bool Etirable, int16_t Z = 50, int16_t TZ = 100)
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = t->ID_Alias = QStringLiteral("Boite");
    t->Categ = t->Categ_Alias = QStringLiteral("Essais");
    t->Etirable = Etirable;
    if (Etirable) {
        // Both pads lie well outside the body's square, so if they were exported they would widen
        // the box the first test measures.
        t->AddPastille(-900, 300, 1, 80, 26);
        t->AddPastille(700, -200, 1, 80, 26);
    }
    t->AddSolide(0, 0, Z, 100, 100, TZ, 0, 0, 0);
    return t;
}

class Type3D : public EditeurEssai {
protected:
    // Appends the type to the list and both name combos in the same order, then selects the last
    // ID. That selection makes the type the one the menu commands act on.
    void Charger(std::shared_ptr<TypeCompo> t)
    {
        e->Liste_TypeCompoEdit.push_back(t);
        e->Choix_ID->addItem(t->ID);
        e->Choix_ID_Alias->addItem(t->ID_Alias);
        e->Choix_ID->setCurrentIndex(e->Choix_ID->count() - 1);
    }
    // The answer is queued before the click because the export command opens a file dialog that
    // takes the next queued answer. The file is then read back from Chemin(nom). A failed open is
    // reported, and the returned bytes are empty.
    QByteArray Exporter(const QString& nom)
    {
        reponses.push(RepondreFichier(Dossier(), nom));
        e->M_AffichageExportSTL_Click();
        QFile f(Chemin(nom));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        return f.readAll();
    }
};

TEST_F(Type3D, ABoxIsWrittenAtTheTypesOriginWhateverThePads)
{
    // The same body is exported with and without pads, and both must give the same bounds.
    for (bool etirable : { false, true }) {
        SCOPED_TRACE(etirable);
        // Clears the list and both combos so that each pass starts with exactly one type.
        e->Liste_TypeCompoEdit.clear();
        e->Choix_ID->clear();
        e->Choix_ID_Alias->clear();
        Charger(UnPave(etirable));
        const QByteArray o = Exporter(etirable ? QStringLiteral("boite_etirable.stl") : QStringLiteral("boite.stl"));
        // Binary STL is an 80-byte header, a 4-byte facet count and 50 bytes per facet. A box is
        // 12 triangles: 84 + 600 = 684 bytes.
        ASSERT_EQ(o.size(), 84 + 12 * 50);
        EXPECT_EQ(o.left(80), QByteArray(80, ' '));
        EXPECT_EQ(qFromLittleEndian<uint32_t>(o.constData() + 80), 12u);
        Boite b;
        for (int f = 0; f < 12; ++f) {
            // Each facet is a 12-byte normal, then three 12-byte vertices starting at offset 12,
            // then a 2-byte attribute word at offset 48.
            const qsizetype d = 84 + 50 * f;
            for (int s = 0; s < 3; ++s)
                b.Ajouter(LireFloat(o, d + 12 + 12 * s), LireFloat(o, d + 16 + 12 * s), LireFloat(o, d + 20 + 12 * s));
            // Black, with the colour bit.
            EXPECT_EQ(o.mid(d + 48, 2), QByteArray("\x00\x80", 2));
        }
        // The pads at X = -900 and X = 700 do not appear. The bounds stay at -1..1 in X and Y and
        // 0.5..2.5 in Z for both passes.
        EXPECT_FLOAT_EQ(b.x0, -1);
        EXPECT_FLOAT_EQ(b.x1, 1);
        EXPECT_FLOAT_EQ(b.y0, -1);
        EXPECT_FLOAT_EQ(b.y1, 1);
        EXPECT_FLOAT_EQ(b.z0, 0.5f);
        EXPECT_FLOAT_EQ(b.z1, 2.5f);
        // The file is byte-for-byte what STLBinaire gives for the scene Scene3D() holds after the
        // export.
        EXPECT_EQ(o, STLBinaire(Scene3D()));
    }
}

TEST_F(Type3D, NamesAreUsedAsChosenAndATypeWithoutBodyGivesAnEmptyFile)
{
    auto t = UnPave(false);
    t->Liste_Solide[0].Typ = 5; // a segment: not part of the body
    Charger(t);
    // The chosen name has no .stl ending. It is used as given, and no extension is added, as the
    // check on vide.txt.stl below confirms.
    const QByteArray o = Exporter(QStringLiteral("vide.txt"));
    // Only the header and a count of zero: 84 bytes.
    EXPECT_EQ(o.size(), 84);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(o.constData() + 80), 0u);
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("vide.txt.stl"))));
    // Cancelled, or without a current type: nothing.
    reponses.push(AnnulerFichier());
    // The first click takes the cancel answer. The second click, made after the list and combo are
    // cleared, must not ask for a file, so no answer is left over or missing.
    e->M_AffichageExportSTL_Click();
    e->Liste_TypeCompoEdit.clear();
    e->Choix_ID->clear();
    e->M_AffichageExportSTL_Click();
    EXPECT_EQ(reponses.pending(), 0);
}

TEST_F(Type3D, TheStlOfATypeWithColouredSolidsIsReadBackByAdmesh)
{
    auto t = UnPave(false);
    t->AddSolide(300, 0, 100, 150, 150, 200, 0, 1, 0x0000FF);    // a red cylinder
    t->AddSolide(-300, 200, 50, 200, 200, 60, 45, 2, 0x00FF00);  // a green ring
    Charger(t);
    const QByteArray o = Exporter(QStringLiteral("trois_solides.stl"));
    // The facet count comes from the scene, because the cylinder's and ring's triangle counts are
    // set by the 3D code.
    const size_t facettes = Scene3D().NombreTriangles();
    ASSERT_EQ(size_t(o.size()), 84 + 50 * facettes);
    // The red solid's attribute word on its facets: bit 15, red in the highest five bits.
    EXPECT_EQ(qFromLittleEndian<uint16_t>(o.constData() + 84 + 50 * 12 + 48), 0x8000 | (31 << 10));
    const QString chemin = QDir(testOutputDir(QStringLiteral("stl"))).filePath(QStringLiteral("type_trois_solides.stl"));
    // A copy of the bytes is written to the test output directory for admesh to read.
    ASSERT_TRUE(EcrireFichier3D(chemin, o));

    // An empty report means admesh could not be run, and the rest of the test is skipped.
    const QString sortie = RapportAdmesh(chemin);
    if (sortie.isEmpty())
        GTEST_SKIP() << "admesh is not installed";
    auto nombre = [&](const char* motif) { return NombreAdmesh(sortie, motif); };
    EXPECT_EQ(nombre(R"(Number of facets\s*:\s*(\d+))"), double(facettes));
    // Three parts: the box, cylinder and ring form separate shells. Zero reversed facets and
    // backwards edges mean every facet's winding agrees with its neighbours'.
    EXPECT_EQ(nombre(R"(Number of parts\s*:\s*(\d+))"), 3);
    EXPECT_EQ(nombre(R"(Facets reversed\s*:\s*(\d+))"), 0);
    EXPECT_EQ(nombre(R"(Backwards edges\s*:\s*(\d+))"), 0);
    EXPECT_NEAR(nombre(R"(Min Z\s*=\s*(-?[0-9.]+))"), 0.5, 1e-4);
}

TEST(PlaqueReferenceType, WireFrameAndMeshedForms)
{
    // The wire plate is a 12 × 12 × 0.2 slab: 8 corners joined by 12 edges.
    const Volume f = PlaqueReferenceType(false);
    EXPECT_EQ(f.Les_points.size(), 8u);
    EXPECT_EQ(f.Les_lignes.size(), 12u);
    const Boite bf = Etendue(f);
    EXPECT_FLOAT_EQ(bf.x0, 0);
    EXPECT_FLOAT_EQ(bf.x1, 12);
    EXPECT_FLOAT_EQ(bf.y1, 12);
    EXPECT_FLOAT_EQ(bf.z0, 0);
    EXPECT_FLOAT_EQ(bf.z1, 0.2f);
    // The meshed plate is a flat grid at Z = 0: 900 = 30 × 30 points and 1682 = 2 × 29 × 29
    // triangles, with 4 border lines.
    const Volume m = PlaqueReferenceType(true);
    EXPECT_EQ(m.Les_points.size(), 900u);
    EXPECT_EQ(m.Les_triangles.size(), 1682u);
    EXPECT_EQ(m.Les_lignes.size(), 4u);
    const Boite bm = Etendue(m);
    EXPECT_FLOAT_EQ(bm.x1, 11.6f);
    EXPECT_FLOAT_EQ(bm.z1, 0);
}

TEST_F(Type3D, ThePreviewCentresTheTypeOnThePlateAndSetsTheViewpoint)
{
    // A stretchable box with Z = 100 and TZ = 200, so the preview's vertical placement is checked
    // with values that differ from the export test's.
    Charger(UnPave(true, 100, 200));
    Visu3D& v = Visu3D::Instance();
    // The view is unloaded first so that the first click must open it.
    v.Unload();
    for (bool maillee : { false, true }) {
        SCOPED_TRACE(maillee);
        // Answers the 3D options dialog: the CheckP box chooses the meshed plate.
        reponses.push([maillee](platform::Form& f) {
            auto& p = static_cast<Params3D&>(f);
            p.CheckP->setChecked(maillee);
            p.BoutonOK_Click();
        });
        e->M_AffichageTracer3D_Click();
        ASSERT_TRUE(Visu3D::Visible());
        ListeObjets3D& s = Scene3D();
        // Two objects: the plate first, then the type.
        ASSERT_EQ(s.Objets.size(), 2u);
        // Only the wire plate's 12 edges are kept as permanent lines; the meshed plate adds none.
        EXPECT_EQ(s.NombreLignePermanentes, maillee ? 0 : 12);
        EXPECT_EQ(s.Objets[0].Les_points.size(), maillee ? 900u : 8u);
        const Boite b = Etendue(s.Objets[1]);
        // The type is centred on the plate's middle, (6, 6) on the 12 × 12 plate, 0.4 wide and
        // between Z 0.1 and 0.9.
        EXPECT_NEAR((b.x0 + b.x1) / 2, 6, 1e-5);
        EXPECT_NEAR((b.y0 + b.y1) / 2, 6, 1e-5);
        EXPECT_NEAR(b.x1 - b.x0, 0.4, 1e-5);
        EXPECT_NEAR(b.z0, 0.1, 1e-5);
        EXPECT_NEAR(b.z1, 0.9, 1e-5);
        EXPECT_EQ(v.VueX->text(), "5");
        EXPECT_EQ(v.VueY->text(), "5");
        EXPECT_EQ(v.VueZ->text(), "-40");
        EXPECT_EQ(v.K->text(), "60");
        EXPECT_EQ(v.RAR->value(), -180);
        EXPECT_TRUE(v.AffAuto->isChecked());
        // Open already: the entry does nothing.
        e->M_AffichageTracer3D_Click();
        EXPECT_EQ(reponses.pending(), 0);
        // Closing and unloading lets the next pass open the view from scratch.
        v.Menu_Quitter_Click();
        v.Unload();
    }
    // Cancelled options: nothing changes.
    Scene3D().Clear();
    reponses.push([](platform::Form& f) { f.PressEscape(); });
    e->M_AffichageTracer3D_Click();
    EXPECT_TRUE(Scene3D().Objets.empty());
    EXPECT_FALSE(Visu3D::Visible());
}

} // namespace
