// The board's binary STL and text mesh: the empty board byte for byte, a small board read
// back by an independent STL reader, the text mesh against fixtures, and the export commands
// with their file dialog, overwrite question and write failures.
#include "language/lng_module.h"
#include "language/select_file.h"
#include "model/document.h"
#include "platform/files.h"
#include "tests/support/reponses_fichier.h"
#include "tests/support/admesh.h"
#include "tests/support/testenv.h"
#include "tests/view3d/essai3d.h"
#include "view3d/export3d.h"
#include "view3d/scene_circuit.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLocale>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// One black box 100 mil on a side standing on the component side at (1000, 1000).
Document UneBoite()
{
    Document d;
    // Face 1 with the default angle 0; the helper also gives the component its own fresh type, so
    // the solid added next belongs to this component alone.
    auto c = Compo(1000, 1000, 1);
    c->typec->AddSolide(0, 0, 50, 100, 100, 100, 0, 0, 0);
    d.ListeComposants.push_back(c);
    return d;
}

// Boxes, cylinders and rings on both sides, turned.
Document PetitCircuit()
{
    Document d;
    // All three components below share this one type, so every solid added here appears under each
    // of them.
    auto t = std::make_shared<TypeCompo>();
    t->AddSolide(0, 0, 50, 400, 250, 100, 0, 0, 0x202020);
    t->AddSolide(300, 0, 40, 200, 80, 0, 0, 1, 0x0000FF);
    t->AddSolide(-300, 0, 150, 100, 0, 300, 0, 2, 0x00FF00);
    t->AddSolide(0, 200, 100, 20, 120, 0, 30, 3, 0xFF0000);
    t->AddSolide(0, -200, 100, 150, 0, 20, 0, 4, 0xC0C0C0);
    // Six solids a component, but only five yield volumes: with the plate, 1 + 3 × 5 = 16 objects,
    // which the admesh test checks.
    t->AddSolide(0, 0, 0, 100, 100, 0, 0, 5, 0); // a wire: no volume
    // Each row is X, Y, Face, angle, in the order Compo takes them; the three rows use faces 1, 2
    // and 4 and angles 0, 90 and 45.
    const int16_t places[3][4] = { { 1500, 1500, 1, 0 }, { 3500, 2000, 2, 90 }, { 5000, 3000, 4, 45 } };
    for (const auto& p : places) {
        auto c = Compo(p[0], p[1], p[2], p[3]);
        c->typec = t;
        d.ListeComposants.push_back(c);
    }
    return d;
}

// Fixtures are looked up by plain file name under the view3d folder of the test fixtures.
QByteArray Fixture(const char* nom) { return readBytes(fixturePath(QStringLiteral("view3d/") + QString::fromLatin1(nom))); }

// Leaves the exported bytes in the test output folder for inspection and returns the path, so the
// admesh test can read the same file back; a failed write is recorded but does not stop the test.
QString Laisser(const char* genre, const char* nom, const QByteArray& octets)
{
    const QString chemin = QDir(testOutputDir(QString::fromLatin1(genre))).filePath(QString::fromLatin1(nom));
    EXPECT_TRUE(EcrireFichier3D(chemin, octets));
    return chemin;
}

// Reads four little-endian bytes at pos and copies the bit pattern into a float with memcpy,
// without a pointer cast.
float LireFloat(const QByteArray& o, qsizetype pos)
{
    const uint32_t bits = qFromLittleEndian<uint32_t>(o.constData() + pos);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

} // namespace

TEST(ExportSTL, PlaqueVideOctetPourOctet)
{
    ListeObjets3D s;
    ConstruireSceneSTL(s, Document());
    const QByteArray o = STLBinaire(s);
    Laisser("stl", "plaque_vide.stl", o);
    // 684 = 80-byte header + 4-byte facet count + 12 facets of 50 bytes each, so the empty board
    // still writes the plate's twelve triangles.
    ASSERT_EQ(o.size(), 684);
    EXPECT_EQ(o, Fixture("plaque_vide.stl"));
}

TEST(ExportSTL, OrdreDesSommetsNormalesEtMotsDeCouleur)
{
    ListeObjets3D s;
    ConstruireSceneSTL(s, UneBoite());
    // Objets[0] is the plate and Objets[1] is the box; only the box is recoloured and restyled.
    s.Objets[1].Coul = 0x0000FF;
    for (Triangle& t : s.Objets[1].Les_triangles)
        t.style = int16_t(0xFC00);
    const QByteArray o = STLBinaire(s);
    // 12 plate facets + 12 box facets = 24.
    ASSERT_EQ(o.size(), 84 + 50 * 24);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(o.constData() + 80), 24u);
    // Facet 13: the box's first face (2, 1, 4): the second vertex written first.
    const qsizetype f = 84 + 50 * 12;
    const Volume& v = s.Objets[1];
    const Triangle& t = v.Les_triangles[0];
    const point& b = v.Point(t.pt2);
    EXPECT_EQ(LireFloat(o, f + 12), v.vrai_X + b.vrai_X);
    EXPECT_EQ(LireFloat(o, f + 16), -(v.vrai_Y + b.vrai_Y)) << "Y reversed";
    EXPECT_EQ(LireFloat(o, f + 20), v.vrai_Z + b.vrai_Z);
    const point& a = v.Point(t.pt1);
    // Without distinct X values, a swap of the first two vertices could not be seen at f + 24.
    EXPECT_NE(a.vrai_X, b.vrai_X);
    EXPECT_EQ(LireFloat(o, f + 24), v.vrai_X + a.vrai_X);
    // The bottom face looks down; the attribute bytes of red are 00 FC.
    EXPECT_EQ(LireFloat(o, f + 8), -1.0f);
    EXPECT_EQ(o.mid(f + 48, 2), QByteArray("\x00\xFC", 2));
    // The plate's top faces (the last two of its twelve) look up.
    EXPECT_EQ(LireFloat(o, 84 + 50 * 10 + 8), 1.0f);
    // The plate's first facet keeps its own attribute bytes; the box's edits above do not reach
    // it.
    EXPECT_EQ(o.mid(84 + 48, 2), QByteArray("\xA2\xCE", 2));
}

TEST(ExportSTL, FaceSansSurfaceAUneNormaleNulle)
{
    ListeObjets3D s;
    Volume v;
    // Two equal points make a triangle of zero area; vertex numbers start at 1, as Point(1) is
    // used elsewhere.
    v.AddPoint(1, 1, 1);
    v.AddPoint(1, 1, 1);
    v.AddPoint(2, 2, 2);
    v.AddTriangle(1, 2, 3);
    s.Objets.push_back(v);
    const QByteArray o = STLBinaire(s);
    // 84 + 50 for the single facet; the loop reads the normal's three floats at 84, 88 and 92.
    ASSERT_EQ(o.size(), 134);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LireFloat(o, 84 + 4 * i), 0.0f);
}

TEST(ExportSTL, PetitCircuitReluParAdmesh)
{
    ListeObjets3D s;
    const Document d = PetitCircuit();
    ConstruireSceneSTL(s, d);
    const QByteArray o = STLBinaire(s);
    // Taken from the scene, not hard-coded, so the size check below follows any change in
    // tessellation.
    const size_t facettes = s.NombreTriangles();
    // The plate, then five volumes a component.
    ASSERT_EQ(s.Objets.size(), 16u);
    EXPECT_EQ(size_t(o.size()), 84 + 50 * facettes);
    const QString chemin = Laisser("stl", "petit_circuit.stl", o);

    const QString sortie = RapportAdmesh(chemin);
    // An empty report means admesh could not be run, and the test is skipped rather than failed.
    if (sortie.isEmpty())
        GTEST_SKIP() << "admesh is not installed";
    // Each pattern captures one number from the admesh report.
    auto nombre = [&](const char* motif) { return NombreAdmesh(sortie, motif); };
    EXPECT_EQ(nombre(R"(Number of facets\s*:\s*(\d+))"), double(facettes));
    // Closed, consistently turned volumes whose normals agree with their vertex order.
    EXPECT_EQ(nombre(R"(Total disconnected facets\s*:\s*(\d+))"), 0);
    EXPECT_EQ(nombre(R"(Facets reversed\s*:\s*(\d+))"), 0);
    EXPECT_EQ(nombre(R"(Backwards edges\s*:\s*(\d+))"), 0);
    EXPECT_EQ(nombre(R"(Normals fixed\s*:\s*(\d+))"), 0);
    EXPECT_EQ(nombre(R"(Number of parts\s*:\s*(\d+))"), 16);
    EXPECT_GT(nombre(R"(Volume\s*:\s*([0-9.]+))"), 12730.0);
    // The solder-side bodies hang under the plate.
    EXPECT_LT(nombre(R"(Min Z\s*=\s*(-?[0-9.]+))"), -0.5);
    EXPECT_NEAR(nombre(R"(Max X\s*=\s*(-?[0-9.]+))"), 67, 1e-4);
}

TEST(Export3DG, PlaqueVideEtUneBoite)
{
    ListeObjets3D s;
    // The same list is built twice; the box fixture only matches if the second build replaces the
    // first scene rather than adding to it.
    ConstruireScene3DG(s, Document());
    EXPECT_EQ(Texte3DG(s), Fixture("plaque_vide.3dg"));
    ConstruireScene3DG(s, UneBoite());
    const QByteArray t = Texte3DG(s);
    Laisser("3dg", "une_boite.3dg", t);
    EXPECT_EQ(t, Fixture("une_boite.3dg"));
    // Each vertex keeps its number in its working X.
    EXPECT_EQ(s.Objets[1].Point(1).X, 8.0f);
}

TEST(Export3DG, NombresAvecUnPointQuelleQueSoitLaLangue)
{
    // The default locale is saved and restored, since the French locale, with its decimal comma,
    // would otherwise leak into later tests; EXPECT failures do not return early, so the restore
    // always runs.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(FormatNombre3D(1.5f), QStringLiteral("1.5"));
    // Negative zero is written without its sign.
    EXPECT_EQ(FormatNombre3D(-0.0f), QStringLiteral("0"));
    EXPECT_EQ(FormatNombre3D(12345.5f), QStringLiteral("12345.5"));
    EXPECT_EQ(FormatNombre3D(0.1f), QStringLiteral("0.1"));
    QLocale::setDefault(avant);
}

TEST(Export3DG, UnCylindreEtUnAnneauAjoutentLeursSommets)
{
    Document d;
    // Face 2, so these bodies are expected below the plate.
    auto c = Compo(1000, 1000, 2);
    c->typec->AddSolide(0, 0, 50, 200, 100, 0, 0, 1, 0);
    c->typec->AddSolide(0, 0, 50, 200, 0, 20, 0, 4, 0);
    d.ListeComposants.push_back(c);
    ListeObjets3D s;
    ConstruireScene3DG(s, d);
    const QList<QByteArray> lignes = Texte3DG(s).split('\n');
    const auto sommets = std::count_if(lignes.begin(), lignes.end(), [](const QByteArray& l) { return l.startsWith('p'); });
    // 8 plate vertices, then 62 for the cylinder and 384 for the ring.
    EXPECT_EQ(sommets, 8 + 62 + 384);
    EXPECT_TRUE(lignes[8].startsWith("p8(")) << "numbers go on across solids";
    // On the solder side: every body vertex below the plate's underside at Z = -0.5 + ...
    for (qsizetype i = 8; i < 8 + 62 + 384; ++i) {
        // Z is the last comma-separated field, with the two characters that end the line dropped.
        const QByteArray z = lignes[i].mid(lignes[i].lastIndexOf(',') + 1).chopped(2);
        EXPECT_LT(z.toDouble(), -0.5 + 1e-6) << lignes[i].constData();
    }
}

TEST(Extension, AjouteeSaufSiDejaLa)
{
    // An existing different extension is kept, and the export's extension is added after it.
    EXPECT_EQ(CheminAvecExtension(QStringLiteral("/a/b.old"), QStringLiteral(".stl")), QStringLiteral("/a/b.old.stl"));
    // The match ignores case, so ".STL" and ".Stl" count as present.
    EXPECT_EQ(CheminAvecExtension(QStringLiteral("/a/b.STL"), QStringLiteral(".stl")), QStringLiteral("/a/b.STL"));
    EXPECT_EQ(CheminAvecExtension(QStringLiteral("/a/b.Stl"), QStringLiteral(".stl")), QStringLiteral("/a/b.Stl"));
    EXPECT_EQ(CheminAvecExtension(QStringLiteral("/a/b.3DG"), QStringLiteral(".3dg")), QStringLiteral("/a/b.3DG"));
    // "stl" without a dot is not an extension.
    EXPECT_EQ(CheminAvecExtension(QStringLiteral("/a/stl"), QStringLiteral(".stl")), QStringLiteral("/a/stl.stl"));
}

// ---- The commands ----

namespace {

class Commandes3D : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        // The English language file is copied into the program folder and loaded, so the dialogs
        // and their messages have texts to show.
        ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG"))));
        // Selects the file dialog variant that RepondreFichier's scripted answers drive.
        Select_File::DefinirVariante(VarianteSelectFile::Tavrin());
    }
    QString Chemin(const QString& nom) const { return QDir(dossiers.settings()).filePath(nom); }
    // The file dialog: a name typed in the settings folder, confirmed.
    platform::ScriptedAnswers::Answer Fichier(const QString& nom) { return RepondreFichier(dossiers.settings(), nom); }
    static platform::ScriptedAnswers::Answer Reponse(const char* bouton)
    {
        return [bouton](platform::Form& f) {
            // An ASSERT inside the lambda only leaves the lambda; the export then sees no click on
            // that form.
            ASSERT_EQ(f.Name(), QStringLiteral("Mess"));
            f.Click(QString::fromLatin1(bouton));
        };
    }
    // Gives each test its own program and settings folders.
    TempFolders dossiers;
};

} // namespace

TEST_F(Commandes3D, ExtensionAjouteeEtFichierEcrit)
{
    platform::ScriptedAnswers r;
    // Answers are queued before the call, one for each dialog it will open.
    r.push(Fichier(QStringLiteral("carte.old")));
    ASSERT_TRUE(ExporterSTLCircuit(Document()));
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("carte.old.stl"))), Fixture("plaque_vide.stl"));
    // Twice in a row: the same file (the scene is rebuilt each time).
    r.push(Fichier(QStringLiteral("carte.STL")));
    ASSERT_TRUE(ExporterSTLCircuit(Document()));
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("carte.STL"))), Fixture("plaque_vide.stl"));
    r.push(Fichier(QStringLiteral("maillage")));
    ASSERT_TRUE(Exporter3DGCircuit(Document()));
    // "maillage" has no extension, and the 3DG export adds it as ".3DG".
    EXPECT_EQ(readBytes(Chemin(QStringLiteral("maillage.3DG"))), Fixture("plaque_vide.3dg"));
    // No file existed, so no overwrite question was asked.
    EXPECT_EQ(r.shown(), (QStringList{ "Select_File", "Select_File", "Select_File" }));
}

// The dialog asked about "carte.old"; the file written is "carte.old" with the export's
// extension, and it is asked about before it is replaced.
struct CasFichierFinal {
    const char* nom;
    bool (*exporter)(const Document&);
    const char* final;
    const char* attendu;
};
// Lets gtest print a case by its name alone.
void PrintTo(const CasFichierFinal& c, std::ostream* os) { *os << c.nom; }
class FichierFinalExistant : public Commandes3D, public ::testing::WithParamInterface<CasFichierFinal> {};

TEST_P(FichierFinalExistant, DemandeAvantDEtreRemplace)
{
    const CasFichierFinal& c = GetParam();
    const QString final = Chemin(QString::fromLatin1(c.final));
    // The final file exists before the export, which forces the overwrite question.
    ASSERT_TRUE(platform::writeBinaryFile(final, "ancien"));
    platform::ScriptedAnswers r;
    r.push(Fichier(QStringLiteral("carte.old")));
    r.push(Reponse("Annuler")); // No
    EXPECT_FALSE(c.exporter(Document()));
    // Zero pending answers shows that both the file dialog and the question were shown.
    EXPECT_EQ(r.pending(), 0);
    // Refusing leaves the old contents in place.
    EXPECT_EQ(readBytes(final), QByteArray("ancien"));
    r.push(Fichier(QStringLiteral("carte.old")));
    r.push(Reponse("OK")); // Yes
    EXPECT_TRUE(c.exporter(Document()));
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(readBytes(final), Fixture(c.attendu));
    EXPECT_EQ(r.shown(), (QStringList{"Select_File", "Mess", "Select_File", "Mess"}));
}
// The third argument names the instances STL and G3D.
INSTANTIATE_TEST_SUITE_P(Exports, FichierFinalExistant,
                         ::testing::Values(CasFichierFinal{"STL", ExporterSTLCircuit, "carte.old.stl", "plaque_vide.stl"},
                                           CasFichierFinal{"G3D", Exporter3DGCircuit, "carte.old.3dg", "plaque_vide.3dg"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Commandes3D, AnnulerNeChangeRien)
{
    // The shared scene is given one empty object so that any rebuild would show in its count or
    // generation.
    Scene3D().Clear();
    Scene3D().Objets.emplace_back();
    const uint64_t g = Scene3D().Generation();
    platform::ScriptedAnswers r;
    // Clicks Cancel on whatever form opens first, the file dialog.
    r.push([](platform::Form& f) { f.Click(QStringLiteral("Annuler")); });
    EXPECT_FALSE(ExporterSTLCircuit(Document()));
    // Cancelling must leave the shared scene, and its generation counter, exactly as they were.
    EXPECT_EQ(Scene3D().Generation(), g);
    EXPECT_EQ(Scene3D().Objets.size(), 1u);
}

TEST_F(Commandes3D, EchecDEcritureSignaleSansFichierPartiel)
{
    // A file in its way: the folder the name asks for is a file.
    ASSERT_TRUE(platform::writeBinaryFile(Chemin(QStringLiteral("pas_un_dossier")), "x"));
    platform::ScriptedAnswers r;
    r.push(Fichier(QStringLiteral("pas_un_dossier/carte.stl")));
    r.push([](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Mess"));
        // The error box carries the export's title from the language file.
        EXPECT_EQ(f.Caption(), LNG_GetMsg(QStringLiteral("ModuleVolume"), QStringLiteral("Export3DTitre")));
        f.Click(QStringLiteral("OK"));
    });
    EXPECT_FALSE(ExporterSTLCircuit(UneBoite()));
    EXPECT_EQ(r.pending(), 0);
    EXPECT_TRUE(QDir(dossiers.settings()).entryList(QDir::Files).contains(QStringLiteral("pas_un_dossier")));
    // Only the blocking file remains; nothing else was written in the settings folder.
    EXPECT_EQ(QDir(dossiers.settings()).entryList(QDir::Files).size(), 1);
}

// A write the system cuts short (a full disk; here a file-size limit) is reported with the
// system's own reason, and leaves no partial file.
TEST_F(Commandes3D, EcritureCoupeeDitLaRaisonDuSysteme)
{
    const QString chemin = Chemin(QStringLiteral("carte.3dg"));
    platform::ScriptedAnswers r;
    r.push(Fichier(QStringLiteral("carte.3dg")));
    QString texte;
    r.push([&texte](platform::Form& f) {
        ASSERT_EQ(f.Name(), QStringLiteral("Mess"));
        texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
        f.Click(QStringLiteral("OK"));
    });
    // Starts true, so a false afterwards can only come from the export call.
    bool ecrit = true;
    {
        // Scoped: the 100-byte limit lasts only for the export in this block and ends before the
        // checks.
        const LimiteTailleFichiers limite(100);
        ecrit = Exporter3DGCircuit(UneBoite());
    }
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(r.pending(), 0);
    // The message ends with a blank line and then the system's reason.
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\n\n") + LimiteTailleFichiers::Raison())) << texte.toStdString();
    EXPECT_TRUE(texte.contains(chemin)) << texte.toStdString();
    // The cut-short file must not be left behind.
    EXPECT_TRUE(QDir(dossiers.settings()).entryList(QDir::Files).isEmpty());
}
