// The dossier's picture sections on a small circuit: the page text of each section for a table
// of settings, the progress steps, the pictures read back and compared with the renderers'
// own drawing, and the failures that stop the run.
#include "dossier/fichiers_dossier.h"
#include "dossier/image_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/sections_images.h"
#include "dossier/taches_dossier.h"
#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "model/document_tvd.h"
#include "model/etat_vue.h"
#include "output/gif.h"
#include "output/image_implantation.h"
#include "output/image_typon.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "tests/support/lecteurs_independants.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the dossier's copper-artwork and component-placement sections against one loaded circuit.
// The fixture loads the English language, a type library and a 6700 x 4750 mil document, then
// gives each test an empty output folder and a context whose callbacks record the page text, the
// number of writes, the progress steps and the task-bar values. Table-driven cases compare the
// exact page text, the files made, the steps and the task bar, using literal HTML fragments built
// by the small helpers. Other cases read every picture back with Qt, and with Pillow when it can,
// and compare it pixel for pixel with the renderer's own drawing at the same settings. The
// remaining cases cover failures, zoom and default tables, and the language keys.
const QString R = QStringLiteral("essai");
// Pixels per mil at zoom 1: the view's single-precision default, taken in double precision.
const double Coef = double(EtatVue {}.CoefZoom1);

// ---- The page's fragments, as literals ----

QString Titre(const QString& ancre, const QString& libelle, bool deuxSauts)
{
    // An anchor, the underlined title and a link back to "#Sommaire", each line ending in CRLF;
    // deuxSauts adds a second break, which the placement title uses and the copper title does not.
    return "<A NAME=\"" + ancre + "\"></A><BR><U><FONT COLOR=#000099 SIZE=+1>" + libelle
        + " <A HREF=\"#Sommaire\">[^]</A></FONT></U><BR>" + (deuxSauts ? "<BR>" : "") + "\r\n";
}
// A centred picture, then a break that clears both margins.
QString Img(const QString& nom) { return "<CENTER><IMG SRC=\"" + nom + "\" ALT=\"\"></CENTER><BR CLEAR=ALL>\r\n"; }
QString Lien(const QString& nom, const QString& libelle, const QString& taille, bool deuxSauts = false)
{
    // The link's text is the label, then the file name, then the measured size such as " (3 ko)";
    // the HREF takes the name exactly as passed.
    return "<CENTER><A HREF=\"" + nom + "\">" + libelle + nom + taille + "</A></CENTER><BR>"
        + (deuxSauts ? "<BR>" : "") + "\r\n";
}
// The note the copper section writes when Opt4_Ii is set; NoteNormale is the one for Opt4_In.
const QString NoteInverse = QStringLiteral(
    "<UL>The printed side of the artwork will be laid away from the board: the artwork is read through its film.</UL>\r\n");
const QString NoteNormale = QStringLiteral("<UL>The printed side of the artwork will be laid against the board.</UL>\r\n");
QString Face(int f)
{
    // Only 1 gives the copper-side label; any other value gives the component side.
    return f == 1 ? QStringLiteral("<UL>Face 1 (copper side)</UL><BR>\r\n")
                  : QStringLiteral("<UL>Face 2 (component side)</UL><BR>\r\n");
}

// Every section off, so that a case turns on only what it looks at.
Html_Data Aucun()
{
    Html_Data v;
    // Reset fills in the defaults first, so the fields not cleared below, such as the zoom lists
    // and the gap, keep their default values.
    v.Reset();
    v.Chk1_Projet = v.Chk1_Carte = v.Chk1_Date = v.Chk1_Version = v.Chk1_Auteur = 0;
    v.Chk1_Organisation = v.Chk1_Coordonnees = v.Chk1_Mail = v.Chk1_www = 0;
    v.Chk2_Schema = v.Chk3_Implantation = v.Chk4_Typon = v.Chk5_Nomenclature = v.Chk5_Telechargement = 0;
    v.Chk3_Comm = v.Chk4_Comm = 0;
    v.Chk3_Apercu1 = v.Chk3_Im1 = v.Chk3_Apercu2 = v.Chk3_Im2 = 0;
    return v;
}

class SectionsImages : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from a freshly read document and an empty
    // folder.
    void SetUp() override
    {
        // The language file is copied into the program folder and loaded from there, so the
        // section texts come out in English.
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ASSERT_TRUE(ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG"))));
        CatalogueTypes cat;
        LireFichierTVT(fixturePath(QStringLiteral("bibliotheque/exemple.tvt")), cat, true, true);
        ASSERT_TRUE(Lecture_TVD(doc, cat, fixturePath(QStringLiteral("document/circuit_v3.tvd"))));
        // The expected pixel sizes and failure messages below are worked out from this 6700 x 4750
        // board, so a changed fixture stops the test here.
        ASSERT_EQ(doc.TailleX, 6700);
        ASSERT_EQ(doc.TailleY, 4750);
        // The pictures stay in the build's test output, one folder per test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised suites and names contain '/', for example "Cas/TexteTypon", which would
        // otherwise make nested folders.
        QString nom = QString::fromLatin1(info->test_suite_name()) + "_" + QString::fromLatin1(info->name());
        nom.replace(QLatin1Char('/'), QLatin1Char('_'));
        dossier = testOutputDir(QStringLiteral("dossier")) + "/" + nom;
        // Old pictures from an earlier run would otherwise show up in Fichiers() and in the "left
        // behind" check.
        QDir(dossier).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dossier));
    }

    // Builds a context that writes into this fixture's folder and records every callback into the
    // fields below.
    ContexteDossier Contexte(const Html_Data& v, bool bmp = false)
    {
        ContexteDossier c;
        c.Doc = &doc;
        c.Vue = &vue;
        c.Reglages = v;
        c.Bmp = bmp;
        c.Dossier = dossier + "/";
        c.Racine = R;
        // The file names come from the settings passed here; a test that changes the settings
        // later has to recompute them, as the failure cases do.
        c.Noms = NomsFichiersDossier(R, v);
        // The section's text is gathered in page, and ecritures counts the calls, so the tests can
        // tell a single whole-section write from several small ones.
        c.Ecrire = [this](const QString& t) {
            page += t;
            ++ecritures;
        };
        c.Etape = [this](const char* cle) { etapes.emplace_back(cle); };
        c.Tache = [this](int16_t p) { tache.push_back(p); };
        return c;
    }

    // Measures a written file the way the page is expected to show it, in whole kilobytes plus
    // one: 1023 bytes gives 0 + 1 = " (1 ko)", 2048 gives 2 + 1 = " (3 ko)", and 3000 gives " (3
    // ko)".
    QString Taille(const QString& nom) const
    {
        const QFileInfo f(dossier + "/" + nom);
        EXPECT_TRUE(f.isFile()) << nom.toStdString();
        return QStringLiteral(" (%1 ko)").arg(f.size() / 1024 + 1);
    }
    // Regular files only, sorted by name, so a folder made under a picture's name is not listed.
    QStringList Fichiers() const { return QDir(dossier).entryList(QDir::Files, QDir::Name); }

    TempFolders dossiers;
    Document doc;
    EtatVue vue;
    QString dossier;
    // The concatenation of everything passed to Ecrire.
    QString page;
    int ecritures = 0;
    // The language keys of the steps, in the order they were reported.
    std::vector<std::string> etapes;
    // Every value passed to the task-bar callback, in order.
    std::vector<int16_t> tache;
};

// ---- The copper-layer section ----

struct CasTypon {
    // One copper-section case: the settings applied on top of Aucun(), the BMP mode, the expected
    // steps, files and page text.
    const char* nom;
    std::function<void(Html_Data&)> reglages;
    bool bmp;
    std::vector<std::string> etapes;
    QStringList fichiers;
    // The expected text, built once the files are there (the measured sizes).
    std::function<QString(const std::function<QString(const QString&)>& taille)> texte;
};

// Switches the copper section on with the chosen faces and images; zoom entry 0 is 1/4 for the
// preview and 1 for full size, as the FacteursZoom test shows.
void Typon(Html_Data& v, bool f1, bool f2, bool apercu, bool plein)
{
    v.Chk4_Typon = 1;
    v.Chk4_Face1 = f1;
    v.Chk4_Face2 = f2;
    v.Chk4_ImApercu = apercu;
    v.Chk4_ImTypon = plein;
    v.Ld4_ZApercu = 0; // 1/4
    v.Ld4_ZTypon = 0;  // 1
}

const QString TitreTypon = Titre(QStringLiteral("Typon"), QStringLiteral("Copper artworks"), false);

std::vector<CasTypon> CasTypons()
{
    return {
        {"FacesDecocheesNoteEtCommentaire",
         [](Html_Data& v) {
             // With neither face ticked, no picture is made, but the title, the side note and the
             // comment are still written, under the single section step.
             Typon(v, false, false, true, true);
             v.Chk4_Comm = 1;
         },
         false, {"TermTache5"}, {},
         [](auto) { return TitreTypon + NoteNormale + "<UL>Face &quot;cuivre&quot;</UL>\r\n"; }},
        {"PleineTailleSeuleSansLibelleDeFace",
         [](Html_Data& v) {
             Typon(v, true, false, false, true);
             // Inverse printing swaps in NoteInverse; with a single face and no preview, the face
             // label is left out as well.
             v.Opt4_Ii = true;
             v.Opt4_In = false;
         },
         false, {"TermTache5", "TermTache5-2"}, {R + "pcb1.gif"},
         [](auto taille) {
             return TitreTypon + NoteInverse
                 + Lien(R + "pcb1.gif", "Download the full-size artwork of face 1: ", taille(R + "pcb1.gif"));
         }},
        {"DeuxFacesDeuxImagesGif",
         [](Html_Data& v) {
             Typon(v, true, true, true, true);
             v.Chk4_Comm = 1;
         },
         false, {"TermTache5", "TermTache5-1", "TermTache5-2", "TermTache5-3", "TermTache5-4"},
         {R + "apcb1.gif", R + "apcb2.gif", R + "pcb1.gif", R + "pcb2.gif"},
         [](auto taille) {
             // Per face: label, preview, then full-size link. Order of steps: -1 face 1 preview,
             // -2 face 1 full size, -3 face 2 preview, -4 face 2 full size; the comment comes
             // last, with its quotes escaped.
             return TitreTypon + NoteNormale + Face(1) + Img(R + "apcb1.gif")
                 + Lien(R + "pcb1.gif", "Download the full-size artwork of face 1: ", taille(R + "pcb1.gif"))
                 + Face(2) + Img(R + "apcb2.gif")
                 + Lien(R + "pcb2.gif", "Download the full-size artwork of face 2: ", taille(R + "pcb2.gif"))
                 + "<UL>Face &quot;cuivre&quot;</UL>\r\n";
         }},
        {"DeuxFacesBmpNommeesEtMesurees",
         [](Html_Data& v) { Typon(v, true, true, true, true); }, true,
         {"TermTache5", "TermTache5-1", "TermTache5-2", "TermTache5-3", "TermTache5-4"},
         {R + "apcb1.bmp", R + "apcb2.bmp", R + "pcb1.bmp", R + "pcb2.bmp"},
         [](auto taille) {
             // BMP mode changes only the extensions and the measured sizes; the steps are the same
             // as for GIF.
             return TitreTypon + NoteNormale + Face(1) + Img(R + "apcb1.bmp")
                 + Lien(R + "pcb1.bmp", "Download the full-size artwork of face 1: ", taille(R + "pcb1.bmp"))
                 + Face(2) + Img(R + "apcb2.bmp")
                 + Lien(R + "pcb2.bmp", "Download the full-size artwork of face 2: ", taille(R + "pcb2.bmp"));
         }},
        {"Face2ApercuSeul",
         [](Html_Data& v) { Typon(v, false, true, true, false); }, false, {"TermTache5", "TermTache5-3"},
         {R + "apcb2.gif"}, [](auto) { return TitreTypon + NoteNormale + Face(2) + Img(R + "apcb2.gif"); }},
    };
}

// Each case runs in a fresh fixture, so page, steps and folder hold only that case's output.
class TexteTypon : public SectionsImages, public ::testing::WithParamInterface<CasTypon> {};

TEST_P(TexteTypon, TexteEtapesEtFichiers)
{
    const CasTypon& c = GetParam();
    Html_Data v = Aucun();
    c.reglages(v);
    // Aucun() leaves the other sections off, so the files and steps seen here belong to the copper
    // section alone.
    ContexteDossier ctx = Contexte(v, c.bmp);
    ASSERT_TRUE(SectionTypon(ctx)) << ctx.Echec.toStdString();
    EXPECT_TRUE(ctx.Echec.isEmpty());
    EXPECT_EQ(Fichiers(), c.fichiers);
    // The whole section reaches the page at once.
    EXPECT_EQ(ecritures, 1);
    // The expected text is built only now, because the sizes it quotes are measured from the files
    // just written.
    EXPECT_EQ(page, c.texte([this](const QString& n) { return Taille(n); }));
    EXPECT_EQ(etapes, c.etapes);
    // Keeps the steps reported here in line with the task total that TotalTaches computes for the
    // same settings.
    EXPECT_EQ(int(etapes.size()), TotalTaches(v) - 2);
    if (c.bmp) {
        EXPECT_TRUE(tache.empty()); // no encoder, the task bar stays where it was
    } else if (c.fichiers.isEmpty()) {
        EXPECT_TRUE(tache.empty());
    } else {
        // Back at 0 after each picture, and only percentages in between.
        EXPECT_EQ(std::count(tache.begin(), tache.end(), 0), c.fichiers.size());
        EXPECT_EQ(tache.back(), 0);
        for (int16_t p : tache)
            EXPECT_TRUE(p >= 0 && p <= 100) << p;
        EXPECT_GT(*std::max_element(tache.begin(), tache.end()), 0);
    }
}

// Each case is named after its nom field in the test listing and in its output folder.
INSTANTIATE_TEST_SUITE_P(Cas, TexteTypon, ::testing::ValuesIn(CasTypons()),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(SectionsImages, SectionsDecocheesNeFontRien)
{
    Html_Data v = Aucun();
    // Everything inside is ticked; the section's own box is not.
    v.Chk4_Face1 = v.Chk4_Face2 = v.Chk4_ImApercu = v.Chk4_ImTypon = v.Chk4_Comm = 1;
    v.Chk3_ImApercu = v.Chk3_ImImplantation = v.Chk3_Comm = 1;
    v.Chk3_Im1 = 1;
    v.Txt3_Im1 = fixturePath(QStringLiteral("document/defauts.dip"));
    // Both 0 and the greyed value 2 must leave the sections silent; compare
    // TexteSurFondCaseGrisee, where a greyed text box counts as ticked.
    for (int16_t grise : {0, 2}) {
        v.Chk4_Typon = v.Chk3_Implantation = grise;
        ContexteDossier ctx = Contexte(v);
        EXPECT_TRUE(SectionTypon(ctx));
        EXPECT_TRUE(SectionImplantation(ctx));
    }
    // Checked after both rounds, so neither section wrote, stepped or made a file in either round.
    EXPECT_EQ(ecritures, 0);
    EXPECT_TRUE(etapes.empty());
    EXPECT_TRUE(tache.empty());
    EXPECT_TRUE(Fichiers().isEmpty());
}

// ---- The placement section ----

struct CasImplantation {
    const char* nom;
    std::function<void(Html_Data&)> reglages;
    bool bmp;
    std::vector<std::string> etapes;
    QStringList fichiers;
    std::function<QString(const std::function<QString(const QString&)>& taille)> texte;
};

// Real view is always the opposite of normal view, so exactly one of the two options is set.
void Implantation(Html_Data& v, bool apercu, bool plein, bool normal)
{
    v.Chk3_Implantation = 1;
    v.Chk3_ImApercu = apercu;
    v.Chk3_ImImplantation = plein;
    v.Op3_Normal = normal;
    v.Op3_Reel = !normal;
    v.Ld3_ZApercu = 0;
    v.Ld3_ZImplantation = 0;
}

// Unlike the copper title, this one ends with two breaks.
const QString TitreImp = Titre(QStringLiteral("Implantation"), QStringLiteral("Component placement"), true);

std::vector<CasImplantation> CasImplantations()
{
    return {
        {"SansImageCommentaireVide",
         [](Html_Data& v) {
             // An empty comment still gives its empty list and a break.
             Implantation(v, false, false, true);
             v.Chk3_Comm = 1;
         },
         false, {"TermTache4"}, {}, [](auto) { return TitreImp + "<UL></UL><BR>\r\n"; }},
        {"CouchesApercuEtPleineTailleGif",
         [](Html_Data& v) { Implantation(v, true, true, true); }, false, {"TermTache4", "TermTache4-1", "TermTache4-2"},
         {R + "aimp.gif", R + "imp.gif"},
         [](auto taille) {
             // In normal view, one preview and one full-size picture, with no face in the link's
             // label.
             return TitreImp + Img(R + "aimp.gif")
                 + Lien(R + "imp.gif", "Download the placement picture: ", taille(R + "imp.gif"));
         }},
        {"VuesReellesGif",
         [](Html_Data& v) { Implantation(v, true, true, false); }, false, {"TermTache4", "TermTache4-1", "TermTache4-2"},
         {R + "aimp.gif", R + "aimp2.gif", R + "imp.gif", R + "imp2.gif"},
         [](auto taille) {
             // The real view makes one picture per face, so each size gets a second file ending in
             // 2, and the links name the face.
             return TitreImp + Img(R + "aimp.gif") + Img(R + "aimp2.gif")
                 + Lien(R + "imp.gif", "Download the placement picture, face 1: ", taille(R + "imp.gif"))
                 + Lien(R + "imp2.gif", "Download the placement picture, face 2: ", taille(R + "imp2.gif"));
         }},
        {"VuesReellesBmp",
         [](Html_Data& v) {
             // Full size only, in BMP: only the -2 step is reported, and the comment follows the
             // links.
             Implantation(v, false, true, false);
             v.Chk3_Comm = 1;
         },
         true, {"TermTache4", "TermTache4-2"}, {R + "imp.bmp", R + "imp2.bmp"},
         [](auto taille) {
             return TitreImp + Lien(R + "imp.bmp", "Download the placement picture, face 1: ", taille(R + "imp.bmp"))
                 + Lien(R + "imp2.bmp", "Download the placement picture, face 2: ", taille(R + "imp2.bmp"))
                 + "<UL></UL><BR>\r\n";
         }},
    };
}

class TexteImplantation : public SectionsImages, public ::testing::WithParamInterface<CasImplantation> {};

TEST_P(TexteImplantation, TexteEtapesEtFichiers)
{
    const CasImplantation& c = GetParam();
    Html_Data v = Aucun();
    c.reglages(v);
    ContexteDossier ctx = Contexte(v, c.bmp);
    ASSERT_TRUE(SectionImplantation(ctx)) << ctx.Echec.toStdString();
    EXPECT_EQ(Fichiers(), c.fichiers);
    EXPECT_EQ(ecritures, 1);
    EXPECT_EQ(page, c.texte([this](const QString& n) { return Taille(n); }));
    EXPECT_EQ(etapes, c.etapes);
    // Same link between steps and task total as for the copper section.
    EXPECT_EQ(int(etapes.size()), TotalTaches(v) - 2);
    if (c.bmp) {
        EXPECT_TRUE(tache.empty());
    } else if (!c.fichiers.isEmpty()) {
        // The task bar is checked only when GIFs were encoded; BMP and picture-free cases leave it
        // untouched.
        EXPECT_EQ(std::count(tache.begin(), tache.end(), 0), c.fichiers.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, TexteImplantation, ::testing::ValuesIn(CasImplantations()),
                         [](const auto& i) { return std::string(i.param.nom); });

// The user's own pictures: copied as they are, measured from the copy, whatever the BMP mode.
TEST_F(SectionsImages, ImagesAjouteesCopieesEtMesurees)
{
    QTemporaryDir sources;
    // Writes a source file of a given length whose bytes depend on the length, so that two copies
    // of different files cannot compare equal by chance.
    auto source = [&](const QString& nom, int octets) {
        const QString p = sources.filePath(nom);
        QByteArray b(octets, '\0');
        for (int i = 0; i < octets; ++i)
            b[i] = char(i * 7 + octets);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(b);
        return p;
    };
    Html_Data v = Aucun();
    Implantation(v, false, false, true);
    v.Chk3_Comm = 1;
    v.Chk3_Apercu1 = v.Chk3_Im1 = v.Chk3_Apercu2 = v.Chk3_Im2 = 1;
    v.Txt3_Apercu1 = source(QStringLiteral("petit1.png"), 10);
    v.Txt3_Im1 = source(QStringLiteral("grand 1.jpg"), 1023);
    // A zero-byte preview: it is only shown, never measured, so its size never appears in the
    // page.
    v.Txt3_Apercu2 = source(QStringLiteral("petit2.gif"), 0);
    v.Txt3_Im2 = source(QStringLiteral("grand2.jpeg"), 2048);
    // The comment holds markup and an ampersand, which must reach the page escaped.
    doc.InfosProjet.C_Imp = QStringLiteral("<b>R1 & R2</b>");
    ContexteDossier ctx = Contexte(v, true);
    ASSERT_TRUE(SectionImplantation(ctx)) << ctx.Echec.toStdString();
    // The space in "grand 1.jpg" is percent-encoded in the HREF but shown as is in the label;
    // large picture 1 gets an extra break, and 1023 bytes measure 1 ko, 2048 measure 3 ko.
    EXPECT_EQ(page, TitreImp + "<UL>&lt;b&gt;R1 &amp; R2&lt;/b&gt;</UL><BR>\r\n" + Img("petit1.png")
                  + "<CENTER><A HREF=\"grand%201.jpg\">Download the large picture 1: grand 1.jpg (1 ko)</A></CENTER><BR><BR>\r\n"
                  + Img("petit2.gif") + Lien("grand2.jpeg", "Download the large picture 2: ", " (3 ko)"));
    // Each copy must match its source byte for byte, even in BMP mode.
    for (const QString& s : {v.Txt3_Apercu1, v.Txt3_Im1, v.Txt3_Apercu2, v.Txt3_Im2})
        EXPECT_EQ(readBytes(dossier + "/" + QFileInfo(s).fileName()), readBytes(s)) << s.toStdString();
    // The added pictures bring no steps of their own.
    EXPECT_EQ(etapes, (std::vector<std::string> {"TermTache4"}));
}

TEST_F(SectionsImages, SeuleLaSecondeGrandeImage)
{
    QTemporaryDir sources;
    const QString p = sources.filePath(QStringLiteral("seule.jpg"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Four bytes: 4 / 1024 + 1 gives the " (1 ko)" of the link.
    f.write("jpeg");
    f.close();
    Html_Data v = Aucun();
    Implantation(v, false, false, true);
    v.Chk3_Im2 = 1;
    v.Txt3_Im2 = p;
    ContexteDossier ctx = Contexte(v);
    ASSERT_TRUE(SectionImplantation(ctx));
    // Without a first picture, the second one's link still carries its own label and only one
    // break.
    EXPECT_EQ(page, TitreImp + Lien("seule.jpg", "Download the large picture 2: ", " (1 ko)"));
    EXPECT_EQ(Fichiers(), QStringList {"seule.jpg"});
}

// A picture chosen from the dossier folder itself is its own copy: left whole, and linked.
TEST_F(SectionsImages, CopieSurElleMemeLaisseLeFichierIntact)
{
    const QByteArray contenu(3000, 'x');
    const QString p = dossier + "/deja.jpg";
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    Html_Data v = Aucun();
    Implantation(v, false, false, true);
    v.Chk3_Im1 = 1;
    // Reached through another spelling of the same folder.
    v.Txt3_Im1 = dossier + "/../" + QFileInfo(dossier).fileName() + "/deja.jpg";
    ContexteDossier ctx = Contexte(v);
    ASSERT_TRUE(SectionImplantation(ctx)) << ctx.Echec.toStdString();
    // Copying the file onto itself must not truncate or lose its 3000 bytes.
    EXPECT_EQ(readBytes(p), contenu);
    // Large picture 1 gets the two-break link; 3000 bytes give 2 + 1 = 3 ko.
    EXPECT_EQ(page, TitreImp + Lien("deja.jpg", "Download the large picture 1: ", " (3 ko)", true));
}

// Both sections with every picture, in a page of their own: an independent checker finds no
// error, and every picture and link of the page names a file beside it.
TEST_F(SectionsImages, PageComplete)
{
    QTemporaryDir sources;
    auto source = [&](const QString& nom) {
        const QString p = sources.filePath(nom);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("image");
        return p;
    };
    Html_Data v = Aucun();
    Typon(v, true, true, true, true);
    Implantation(v, true, true, false);
    // Both comments on, with a placement comment that tries to close the list and open a script,
    // which escaping must neutralise.
    v.Chk4_Comm = v.Chk3_Comm = 1;
    v.Chk3_Apercu1 = v.Chk3_Im1 = 1;
    // Quotes, a space, an accent and angle brackets in the source names test how names are escaped
    // in both attributes and text.
    v.Txt3_Apercu1 = source(QStringLiteral("petit \"1\".png"));
    v.Txt3_Im1 = source(QStringLiteral("grand été <1>.jpg"));
    doc.InfosProjet.C_Imp = QStringLiteral("</UL><script>alert(1)</script>");
    ContexteDossier ctx = Contexte(v);
    QString html = DebutPage(doc.InfosProjet, v) + "\r\n";
    // Each write becomes a line of its own between the page's start and end.
    ctx.Ecrire = [&html](const QString& t) { html += t + "\r\n"; };
    ASSERT_TRUE(SectionTypon(ctx)) << ctx.Echec.toStdString();
    ASSERT_TRUE(SectionImplantation(ctx)) << ctx.Echec.toStdString();
    html += FinPage() + "\r\n";
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    const QString chemin = dossier + "/" + R + ".html";
    ASSERT_TRUE(platform::writeTextFile(chemin, html));

    // Every SRC and HREF of the page, but the summary's anchors, is a file of the folder.
    const QRegularExpression cible(QStringLiteral("(?:SRC|HREF)=\"([^\"#][^\"]*)\""));
    QStringList noms;
    for (auto m = cible.globalMatch(html); m.hasNext();)
        noms << QUrl::fromPercentEncoding(m.next().captured(1).toLatin1());
    // 4 copper pictures, 4 real-view placement pictures and the 2 added ones make 10.
    EXPECT_EQ(noms.size(), 10);
    for (const QString& n : noms)
        EXPECT_TRUE(QFileInfo(dossier + "/" + n).isFile()) << n.toStdString();

    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    // Without tidy, the page is still checked for links, and only the markup check is skipped.
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QProcess p;
    p.start(tidy, {"-q", "-e", chemin});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString rapport = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    // Tidy exits with 0 when the page is clean, 1 for warnings only and 2 for errors, so warnings
    // are tolerated here.
    EXPECT_LT(p.exitCode(), 2) << rapport.toStdString();
    EXPECT_FALSE(rapport.contains("Error:")) << rapport.toStdString();
}

// ---- The pictures read back ----

// The colour the GIF keeps of each pixel: the nearest of its colour cube.
QImage CommeGif(const QImage& i)
{
    // IndexerImage gives an index per pixel, row by row, and a palette of three bytes, red, green
    // and blue, per index.
    const ImageIndexee x = IndexerImage(i);
    QImage r(x.Largeur, x.Hauteur, QImage::Format_RGB32);
    for (int y = 0; y < x.Hauteur; ++y)
        for (int px = 0; px < x.Largeur; ++px) {
            const int k = x.Pixels[size_t(y) * x.Largeur + px];
            // Entry k's colour starts at byte 3k of the palette.
            r.setPixel(px, y, qRgb(x.Palette[3 * k], x.Palette[3 * k + 1], x.Palette[3 * k + 2]));
        }
    return r;
}

// On a size mismatch the ASSERT returns from this helper only; the caller goes on.
void MemesPixels(const QImage& lue, const QImage& attendue, const std::string& quoi)
{
    ASSERT_EQ(lue.size(), attendue.size()) << quoi;
    // Both are converted to one format, and the top byte is masked off below, so only red, green
    // and blue are compared.
    const QImage a = lue.convertToFormat(QImage::Format_RGB32), b = attendue.convertToFormat(QImage::Format_RGB32);
    int differents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differents += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differents, 0) << quoi;
}

// Reads a picture with Qt and, when it is there, with Pillow; both must see the expected pixels.
void VerifierFichier(const QString& chemin, const QImage& attendue)
{
    // The reader is kept so its error text can explain a failed read.
    QImageReader r(chemin);
    const QImage parQt = r.read();
    ASSERT_FALSE(parQt.isNull()) << chemin.toStdString() << ": " << r.errorString().toStdString();
    MemesPixels(parQt, attendue, "Qt " + chemin.toStdString());
    QImage parPillow;
    QString pourquoi;
    // When Pillow cannot read the file, only Qt's reading is checked.
    if (LirePillow(chemin, parPillow, pourquoi))
        MemesPixels(parPillow, attendue, "Pillow " + chemin.toStdString());
}

// Draws the expected picture at the given pixels per mil, rounded to the nearest pixel, on a white
// surface.
QImage Dessin(const Document& d, double echelle, const std::function<void(platform::Surface&)>& rendu)
{
    platform::Surface s;
    s.resize(int(d.TailleX * echelle + 0.5), int(d.TailleY * echelle + 0.5));
    s.BackColor = 0xFFFFFF;
    s.Cls();
    rendu(s);
    // The image is copied so it survives the surface it was drawn on.
    return s.image().copy();
}

// One copper pixel case: the settings changed on top of Typon(), the face, the renderer parameters
// the section should pass, and the expected size.
struct CasPixelsTypon {
    const char* nom;
    std::function<void(Html_Data&)> reglages;
    int face;
    ParametresImageTypon attendus; // Echelle in pixels per mil
    QSize taille;
    bool apercu = false; // the preview, else the full-size picture
};

std::vector<CasPixelsTypon> CasPixelsTypons()
{
    // Fills in every renderer parameter; the pad and track factors default to 1, and the SMD and
    // negative-text flags to false.
    auto p = [](int16_t cu, bool inverse, double echelle, int16_t mode, int16_t pm, int16_t angle, double pastille = 1,
                double piste = 1, bool cms = false, bool negatif = false) {
        ParametresImageTypon r;
        r.Cu = cu;
        r.Inverse = inverse;
        r.Echelle = echelle;
        r.ModeGravure = mode;
        r.EpaisseurPM = pm;
        r.Rotation = angle;
        r.CoefPastille = pastille;
        r.CoefPiste = piste;
        r.CmsMode = cms;
        r.TexteNegatif = negatif;
        return r;
    };
    return {
        {"Face1Normale", [](Html_Data&) {}, 1, p(1, false, Coef, 1, 40, 0), {804, 570}},
        {"Face2MiroirQuartDeTour",
         [](Html_Data& v) {
             // Angle entry 1 is a quarter turn, which swaps the size to 570 x 804; face 2 is drawn
             // inverted.
             v.Ld4_Angle = 1;
             // The cases pair a gap setting of 10 with 20, 100 with 200 and the default 20 with
             // 40, so the thickness passed is twice the setting.
             v.Sc4_EC = 10;
         },
         2, p(2, true, Coef, 1, 20, 90), {570, 804}},
        {"Face1InverseePlanDeMasse",
         [](Html_Data& v) {
             // Inverse printing on face 1 and a ground plane with mode 2; zoom entry 1 gives x2,
             // so 1608 x 1140.
             v.Opt4_Ii = true;
             v.Opt4_In = false;
             v.Opt4_Gn = false;
             v.Opt4_Gpm = true;
             v.Sc4_EC = 100;
             // Pad 200 and track 50 become factors 2 and 0.5.
             v.Sc4_Pastille = 200;
             v.Sc4_Piste = 50;
             v.Chk4_CMSnonP = 1;
             v.Ld4_ZTypon = 1;
         },
         1, p(1, true, 2 * Coef, 2, 200, 0, 2, 0.5, true), {1608, 1140}},
        {"Face2TroisiemeStyleTexteNegatif180",
         [](Html_Data& v) {
             // The third engraving style and negative copper text; angle entry 2 is 180, which
             // keeps 804 x 570.
             v.Opt4_Gn = false;
             v.Opt4_Gan = true;
             v.Opt4_TxtCUNormal = false;
             v.Opt4_TxtCUNegatif = true;
             v.Ld4_Angle = 2;
         },
         2, p(2, true, Coef, 3, 40, 180, 1, 1, false, true), {804, 570}},
        // Lists with no entry chosen fall back to their defaults: full size x4, no turn, gap 20.
        {"ListesSansChoixPrennentLeurDefaut",
         [](Html_Data& v) {
             // Out of range, -1 gives entry 3, which is x4 (0.48 pixel per mil, 3216 x 2280);
             // Sc4_Pastille 0 gives 100, which is factor 1.
             v.Ld4_ZTypon = -1;
             v.Ld4_Angle = -1;
             v.Sc4_EC = -1;
             v.Sc4_Pastille = 0;
         },
         1, p(1, false, 4 * Coef, 1, 40, 0), {3216, 2280}},
        // The preview takes its zoom from its own list, whatever the full-size list says.
        {"ApercuTroisQuartsFace2",
         [](Html_Data& v) {
             // Preview entry 2 is 3/4: about 0.09 pixel per mil, so 6700 gives 603 and 4750 just
             // under 427.5 gives 427.
             v.Ld4_ZApercu = 2;
             v.Ld4_ZTypon = 5;
         },
         2, p(2, true, 0.75 * Coef, 1, 40, 0), {603, 427}, true},
    };
}

class PixelsTypon : public SectionsImages, public ::testing::WithParamInterface<CasPixelsTypon> {};

// The same expected image serves for both GIF and BMP here, so both files must match the renderer
// exactly.
TEST_P(PixelsTypon, ImageDuRenduAvecLesMemesOptions)
{
    const CasPixelsTypon& c = GetParam();
    for (bool bmp : {false, true}) {
        Html_Data v = Aucun();
        Typon(v, c.face == 1, c.face == 2, c.apercu, !c.apercu);
        c.reglages(v);
        ContexteDossier ctx = Contexte(v, bmp);
        ASSERT_TRUE(SectionTypon(ctx)) << ctx.Echec.toStdString();
        // Built as root, then apcb or pcb, then the face number, then the extension:
        // "essaipcb1.gif" for face 1 at full size.
        const QString nom = R + (c.apercu ? "apcb" : "pcb") + QString::number(c.face) + (bmp ? ".bmp" : ".gif");
        const QImage attendue = Dessin(doc, c.attendus.Echelle, [&](platform::Surface& s) { ImageTypon(s, c.attendus, doc); });
        // Checks the case's own size before the file, so a wrong case table shows up as such.
        ASSERT_EQ(attendue.size(), c.taille);
        VerifierFichier(dossier + "/" + nom, attendue);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, PixelsTypon, ::testing::ValuesIn(CasPixelsTypons()),
                         [](const auto& i) { return std::string(i.param.nom); });

// One placement pixel case: settings on top of the shared ones, the GIF file to read, and the
// renderer parameters the section should pass.
struct CasPixelsImplantation {
    const char* nom;
    std::function<void(Html_Data&)> reglages;
    QString fichier; // the ".gif" name
    ParametresImplantation attendus;
    QSize taille;
};

std::vector<CasPixelsImplantation> CasPixelsImplantations()
{
    // The parameters that match reglagesBase: every layer and text on, transparent text, no turn,
    // at the 0.12 pixel per mil of zoom entry 0.
    ParametresImplantation base;
    base.SuivreVue = false;
    base.TexteTransparent = true;
    base.TailleTexte = 8;
    base.TxtRef = base.TxtValeur = true;
    base.LayerCU1 = base.LayerCU2 = base.LayerSOL = base.LayerTXT = true;
    base.Grille = false;
    base.EchelleImpl = 0.12f;
    base.SolFace1 = base.SolFace2 = true;
    base.Rotation = 0;
    base.Inverse = false;
    base.Palette = 0;
    base.FaceCuivreOmise = 0;
    // Text size entry 4 gives size 8, and entry 8 gives 12 in the first case.
    auto reglagesBase = [](Html_Data& v) {
        v.Chk3_TxtF = 0;
        v.Ld3_TxtTaille = 4;
        v.Chk3_TxtRef = v.Chk3_TxtValeur = 1;
        v.Chk3_CU1 = v.Chk3_CU2 = v.Chk3_SOL = v.Chk3_TXT = 1;
        v.Chk3_Grille = 0;
        v.Ld3_Angle = 0;
    };
    // Copies the base parameters and changes only what a case lists.
    auto avec = [base](const std::function<void(ParametresImplantation&)>& f) {
        ParametresImplantation p = base;
        f(p);
        return p;
    };
    return {
        {"CouchesChoisies",
         [=](Html_Data& v) {
             reglagesBase(v);
             v.Chk3_CU2 = 0;
             v.Chk3_Grille = 1;
             v.Chk3_TxtF = 1;
             // Unlike the other cases, the texts get an opaque background and size 12, and CU2 is
             // off while the grid is on.
             v.Ld3_TxtTaille = 8;
         },
         R + "imp.gif", avec([](auto& p) {
             p.LayerCU2 = false;
             p.Grille = true;
             p.TexteTransparent = false;
             p.TailleTexte = 12;
         }),
         {804, 570}},
        // A greyed box is not 0: the texts keep their opaque background.
        {"TexteSurFondCaseGrisee",
         [=](Html_Data& v) {
             reglagesBase(v);
             // Greyed value 2 on the background box still counts as ticked.
             v.Chk3_TxtF = 2;
         },
         R + "imp.gif", avec([](auto& p) { p.TexteTransparent = false; }), {804, 570}},
        {"VueReelleFace1SansCU1MalgreLaCase",
         [=](Html_Data& v) {
             reglagesBase(v);
             // In the real view, face 1's picture drops CU1 and shows CU2 whatever the boxes say,
             // leaving face 2's solder layer out and marking face 1 as the omitted copper side.
             v.Op3_Normal = false;
             v.Op3_Reel = true;
             v.Chk3_CU2 = 0;
         },
         R + "imp.gif", avec([](auto& p) {
             p.LayerCU1 = false;
             p.LayerCU2 = true;
             p.SolFace2 = false;
             p.FaceCuivreOmise = 1;
         }),
         {804, 570}},
        {"VueReelleFace2MiroirQuartDeTour",
         [=](Html_Data& v) {
             reglagesBase(v);
             v.Op3_Normal = false;
             v.Op3_Reel = true;
             // Face 2's real view is inverted, with face 1's solder and CU2 left out; angle entry
             // 3 is 270, which swaps the size to 570 x 804.
             v.Ld3_Angle = 3;
             v.Chk3_TxtRef = 0;
         },
         R + "imp2.gif", avec([](auto& p) {
             p.LayerCU2 = false;
             p.SolFace1 = false;
             p.Inverse = true;
             p.FaceCuivreOmise = 2;
             p.Rotation = 270;
             p.TxtRef = false;
         }),
         {570, 804}},
        {"ListesSansChoixPrennentLeurDefaut",
         [=](Html_Data& v) {
             reglagesBase(v);
             // Out of range, the full-size list falls back to entry 1, x2: 0.24 pixel per mil, so
             // 1608 x 1140.
             v.Ld3_ZImplantation = -1;
             v.Ld3_Angle = -1;
             v.Ld3_TxtTaille = -1;
         },
         R + "imp.gif", avec([](auto& p) { p.EchelleImpl = 0.24f; }), {1608, 1140}},
        // The second real view of the preview, at the preview list's 3/4.
        {"ApercuVueReelleFace2",
         [=](Html_Data& v) {
             reglagesBase(v);
             v.Chk3_ImApercu = 1;
             v.Chk3_ImImplantation = 0;
             v.Op3_Normal = false;
             v.Op3_Reel = true;
             // Preview entry 2, 3/4, sets the scale, and the full-size entry 9 is ignored.
             v.Ld3_ZApercu = 2;
             v.Ld3_ZImplantation = 9;
         },
         R + "aimp2.gif", avec([](auto& p) {
             p.LayerCU2 = false;
             p.SolFace1 = false;
             p.Inverse = true;
             p.FaceCuivreOmise = 2;
             // Computed the same way as the section, with the float 0.12 widened to double before
             // the 0.75, so the rounding matches to the pixel.
             p.EchelleImpl = float(0.75 * double(0.12f));
         }),
         {603, 427}},
    };
}

class PixelsImplantation : public SectionsImages, public ::testing::WithParamInterface<CasPixelsImplantation> {};

TEST_P(PixelsImplantation, ImageDuRenduAvecLesMemesOptions)
{
    const CasPixelsImplantation& c = GetParam();
    // A copper text on both faces: each real view leaves out one of its two drawings.
    auto t = std::make_shared<TexteCuivre>();
    t->Valeur = QStringLiteral("DEUX FACES");
    t->FSize = 40;
    t->X = 3000;
    t->Y = 2500;
    // The face value the comment above calls both faces; it gives each real view some copper text
    // to leave out.
    t->Face = 3;
    doc.ListeTextesCuivre.push_back(t);
    for (bool bmp : {false, true}) {
        Html_Data v = Aucun();
        Implantation(v, false, true, true);
        c.reglages(v);
        ContexteDossier ctx = Contexte(v, bmp);
        ASSERT_TRUE(SectionImplantation(ctx)) << ctx.Echec.toStdString();
        ParametresImplantation p = c.attendus;
        // The renderer is handed a copy, not the fixture's view itself.
        EtatVue copie = vue;
        const QImage attendue = Dessin(doc, p.EchelleImpl, [&](platform::Surface& s) {
            ImageImplantation(nullptr, s, p, doc, copie);
        });
        ASSERT_EQ(attendue.size(), c.taille);
        // A BMP keeps every colour; a GIF keeps the nearest of its colour cube.
        VerifierFichier(dossier + "/" + (bmp ? NomBmp(c.fichier) : c.fichier), bmp ? attendue : CommeGif(attendue));
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, PixelsImplantation, ::testing::ValuesIn(CasPixelsImplantations()),
                         [](const auto& i) { return std::string(i.param.nom); });

// Every preview entry gives its own zoom: 1/4, 1/2, 3/4, then 1 to 10; full size 1 to 10.
TEST(FacteursZoom, EntreesDesListes)
{
    // Entry i of the preview list maps to this factor; the full-size list maps entry i to i + 1.
    const double apercu[13] = {0.25, 0.5, 0.75, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int16_t i = 0; i < 13; ++i)
        EXPECT_EQ(FacteurApercu(i), apercu[i]) << i;
    for (int16_t i = 0; i < 10; ++i)
        EXPECT_EQ(FacteurPleineTaille(i), i + 1) << i;
}

TEST(ReglageOuDefaut, HorsDeSaPlageLeDefaut)
{
    Html_Data v;
    // The defaults after Reset; each row changes one field of a fresh copy, so the rows do not
    // affect each other.
    v.Reset();
    struct {
        int16_t Html_Data::*champ;
        int16_t valeur, attendu;
    } cas[] = {
        {&Html_Data::Ld4_ZApercu, -1, 3}, {&Html_Data::Ld4_ZApercu, 12, 12}, {&Html_Data::Ld4_ZApercu, 13, 3},
        {&Html_Data::Ld4_ZTypon, -1, 3},  {&Html_Data::Ld4_ZTypon, 9, 9},    {&Html_Data::Ld3_ZImplantation, 10, 1},
        {&Html_Data::Ld3_Angle, -1, 0},   {&Html_Data::Ld4_Angle, 3, 3},     {&Html_Data::Ld3_TxtTaille, -1, 4},
        {&Html_Data::Sc4_EC, 9, 20},      {&Html_Data::Sc4_EC, 100, 100},    {&Html_Data::Sc4_Pastille, 49, 100},
        {&Html_Data::Sc4_Piste, 201, 100}, {&Html_Data::Sc4_Piste, 50, 50},
    };
    for (const auto& c : cas) {
        Html_Data w = v;
        w.*(c.champ) = c.valeur;
        EXPECT_EQ(ReglageOuDefaut(w, c.champ), c.attendu) << c.valeur;
    }
}

// ---- Failures: reported with the file, nothing claimed in the page ----

struct CasEchecImages {
    const char* nom;
    // The settings, the document and the context of the case; the dossier folder is given.
    std::function<void(Html_Data&, Document&, ContexteDossier&, const QString& dossier)> preparer;
    bool typon; // else the placement section
    const char* dansLeMessage;
};

std::vector<CasEchecImages> CasEchecsImages()
{
    return {
        {"DossierDisparu",
         [](Html_Data& v, Document&, ContexteDossier& c, const QString&) {
             Typon(v, true, false, true, false);
             // A subfolder that was never made, so the first picture, the face 1 preview, cannot
             // be written; the message names it.
             c.Dossier += "disparu/";
         },
         true, "disparu/essaiapcb1.gif"},
        {"NomOccupeParUnDossier",
         [](Html_Data& v, Document&, ContexteDossier&, const QString& dossier) {
             Typon(v, false, true, false, true);
             // A folder named like the full-size face 2 picture; it is not a regular file, so
             // Fichiers() does not count it as left behind.
             QDir().mkpath(dossier + "/essaipcb2.gif");
         },
         true, "essaipcb2.gif"},
        {"BmpDansUnDossierDisparu",
         [](Html_Data& v, Document&, ContexteDossier& c, const QString&) {
             Implantation(v, true, false, false);
             c.Bmp = true;
             c.Dossier += "disparu/";
         },
         false, "disparu/essaiaimp.bmp"},
        {"PlusDe32767PixelsDeLarge",
         [](Html_Data& v, Document& d, ContexteDossier&, const QString&) {
             Typon(v, true, false, false, true);
             v.Ld4_ZTypon = 9; // 1.2 pixels per mil
             // Entry 9 is x10, 1.2 pixels per mil: 30000 x 1.2 = 36000 wide and 4750 x 1.2 = 5700
             // high.
             d.TailleX = 30000;
         },
         true, "36000 x 5700"},
        {"TropDePixels",
         [](Html_Data& v, Document& d, ContexteDossier&, const QString&) {
             Implantation(v, false, true, true);
             v.Ld3_ZImplantation = 4; // 0.6 pixel per mil
             d.TailleX = 30000;
             // Entry 4 is x5, 0.6 pixel per mil: 30000 x 0.6 = 18000 on each side, quoted in the
             // message.
             d.TailleY = 30000;
         },
         false, "18000 x 18000"},
        {"ImageAjouteeDisparue",
         [](Html_Data& v, Document&, ContexteDossier&, const QString&) {
             Implantation(v, false, false, true);
             v.Chk3_Apercu2 = 1;
             v.Txt3_Apercu2 = "/nulle/part/absente.png";
         },
         false, "/nulle/part/absente.png"},
    };
}

class EchecsImages : public SectionsImages, public ::testing::WithParamInterface<CasEchecImages> {};

TEST_P(EchecsImages, SignaleeAvecLeFichierRienDAnnonce)
{
    const CasEchecImages& c = GetParam();
    Html_Data v = Aucun();
    ContexteDossier ctx = Contexte(v);
    // The case may change the settings, the document or the context; the settings and names are
    // then copied back in, since Contexte took them before.
    c.preparer(v, doc, ctx, dossier);
    ctx.Reglages = v;
    ctx.Noms = NomsFichiersDossier(R, v);
    const bool ok = c.typon ? SectionTypon(ctx) : SectionImplantation(ctx);
    // The section must report failure, and its message must name the file or the size.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ctx.Echec.contains(QString::fromUtf8(c.dansLeMessage))) << ctx.Echec.toStdString();
    // The section's text never reaches the page, and nothing is left half made.
    EXPECT_EQ(ecritures, 0);
    EXPECT_TRUE(page.isEmpty());
    for (const QString& f : Fichiers())
        ADD_FAILURE() << "left behind: " << f.toStdString();
    // If the task bar moved at all, it has to end back at 0.
    if (!tache.empty()) {
        EXPECT_EQ(tache.back(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, EchecsImages, ::testing::ValuesIn(CasEchecsImages()),
                         [](const auto& i) { return std::string(i.param.nom); });

// The size of a file that cannot be read is a failure naming it, never a size.
TEST_F(SectionsImages, TailleDUnFichierIllisible)
{
    ContexteDossier ctx = Contexte(Aucun());
    QString taille, texte;
    // A missing file gives false, a message naming it and no size text.
    EXPECT_FALSE(TailleDansDossier(ctx, QStringLiteral("absent.gif"), taille));
    EXPECT_TRUE(ctx.Echec.contains(QStringLiteral("absent.gif")));
    EXPECT_TRUE(taille.isEmpty());
    // A folder with a picture's name cannot be measured either, so the measured link fails and
    // leaves its text empty.
    QDir().mkpath(dossier + "/un dossier.gif");
    ContexteDossier ctx2 = Contexte(Aucun());
    EXPECT_FALSE(LienMesure(ctx2, QStringLiteral("un dossier.gif"), "html16", false, texte));
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_FALSE(ctx2.Echec.isEmpty());
}

// Every text the sections ask for exists in both shipped languages.
TEST(TextesSectionsImages, DansLesDeuxLangues)
{
    const char* cles[] = {"TermTache4", "TermTache4-1", "TermTache4-2", "TermTache5", "TermTache5-1", "TermTache5-2",
                          "TermTache5-3", "TermTache5-4", "html11", "html12", "html12-1", "html12-2", "html13",
                          "html14", "html15", "html16", "html17", "html28", "html29", "ImgErrTaille"};
    for (const char* f : {"TavrinEN.LNG", "TavrinFR.LNG"}) {
        TablesLangue t;
        ASSERT_TRUE(LireFichierLangue(readBytes(shippedPath(QString::fromLatin1(f))), t));
        // The section texts live under "dossierhtml", with keys looked up in case-folded form.
        const auto s = t.LangueMessages.constFind(QStringLiteral("dossierhtml"));
        ASSERT_NE(s, t.LangueMessages.constEnd());
        for (const char* c : cles)
            EXPECT_FALSE(s->value(QString::fromLatin1(c).toCaseFolded()).trimmed().isEmpty()) << f << " " << c;
    }
}

} // namespace
