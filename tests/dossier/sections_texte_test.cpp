// The sections made of the user's files and the document's texts, on a context built by hand:
// their exact text for a table of settings, the progress steps they take, the files they put
// into the dossier folder, and the failures they report.
#include "dossier/contexte_dossier.h"
#include "dossier/fichiers_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/sections_texte.h"
#include "dossier/texte_html.h"
#include "language/lng_module.h"
#include "model/document.h"
#include "model/document_tvd.h"
#include "model/etat_vue.h"
#include "platform/files.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fetches a message of the "DossierHTML" group from the loaded language file, so expected texts
// built with it follow whatever language Essai loads rather than spelling the words out.
QString MSections(const char* cle) { return LNG_GetMsg(QStringLiteral("DossierHTML"), QLatin1String(cle)); }
const QString F = QStringLiteral("\r\n");

// A context on a document of its own, writing into a temporary dossier folder; the text each
// section appends and the progress keys it takes are recorded.
struct Essai {
    // Copies the shipped English language file into the program folder and loads it; the English
    // words written straight into the expected texts ("Category", "Full-size schematic", "Circuit
    // document") only match while this file is the one loaded.
    Essai()
    {
        dossiers.copyShipped(QStringLiteral("TavrinEN.LNG"));
        ChargerLangue(QDir(dossiers.program()).filePath(QStringLiteral("TavrinEN.LNG")));
        ctx.Doc = &doc;
        ctx.Vue = &vue;
        // Every case starts from the same defaults, and its regler then changes only the boxes it
        // cares about.
        ctx.Reglages.Reset();
        // Ends with a slash because paths into the dossier are formed by appending a bare name, as
        // Dest does.
        ctx.Dossier = dest.path() + QLatin1Char('/');
        // Root from which NomsFichiersDossier derives the generated names, so the copied document
        // becomes "carte.tvd" unless a case changes it.
        ctx.Racine = QStringLiteral("carte");
        // Each append a section makes is kept separately, so a section is expected to append its
        // whole text in one call.
        ctx.Ecrire = [this](const QString& t) { ecrits << t; };
        ctx.Etape = [this](const char* cle) { etapes << QLatin1String(cle); };
        // Task progress values are ignored; only the step keys are checked.
        ctx.Tache = [](int16_t) {};
    }
    // A file of the sources folder with the given bytes; its path.
    QString Source(const QString& nom, const QByteArray& octets) const
    {
        // Sources live in their own temporary folder, apart from dest, so every file found in dest
        // afterwards was put there by the section.
        const QString chemin = QDir(sources.path()).filePath(nom);
        platform::writeBinaryFile(chemin, octets);
        return chemin;
    }
    QByteArray Dest(const QString& nom) const { return readBytes(ctx.Dossier + nom); }
    // Files only, sorted by name, so subfolders are never listed and expected file lists are
    // alphabetical: "grand schéma.gif" comes before "petit.gif".
    QStringList FichiersDest() const { return QDir(dest.path()).entryList(QDir::Files, QDir::Name); }

    TempFolders dossiers;
    QTemporaryDir dest, sources;
    Document doc;
    EtatVue vue;
    // ctx holds the addresses of doc and vue and its callbacks capture this, which is why each
    // test builds its Essai in place and never copies it.
    ContexteDossier ctx;
    QStringList ecrits, etapes;
};

// One row of the section table: how to set up the context, which section to run, and what it must
// have written, reported and left behind.
struct CasSection {
    const char* nom;
    // Sets the settings and the document; the names are then built from them.
    std::function<void(Essai&)> regler;
    // Each section is called through this one signature, so sections taking extra arguments are
    // wrapped.
    std::function<bool(ContexteDossier&)> section;
    // The section's text, once the section has run (sizes come from the files written).
    std::function<QString(Essai&)> attendu;
    // Progress keys expected, in the order the section reports them.
    QStringList etapes;
    // The files of the dossier folder afterwards, with the bytes expected of some.
    QStringList fichiers;
    // Optional extra checks, mostly on the bytes of the copied files; null skips them.
    std::function<void(Essai&)> verifier = nullptr;
};
// Lets gtest show the case's name instead of dumping the struct's bytes.
void PrintTo(const CasSection& c, std::ostream* os) { *os << c.nom; }

class Sections : public ::testing::TestWithParam<CasSection> {};

// The order matters: regler first, then the names, since NomsFichiersDossier reads the file paths
// and Racine that regler may change, as the "r&d" case does.
TEST_P(Sections, TexteEtapesEtFichiers)
{
    const CasSection& c = GetParam();
    Essai e;
    c.regler(e);
    e.ctx.Noms = NomsFichiersDossier(e.ctx.Racine, e.ctx.Reglages);
    // Stops the case on failure and prints the section's own message.
    ASSERT_TRUE(c.section(e.ctx)) << e.ctx.Echec.toStdString();
    EXPECT_TRUE(e.ctx.Echec.isEmpty());
    // A null attendu means the section must append nothing at all; otherwise exactly one append is
    // expected.
    const QStringList attendu = c.attendu ? QStringList {c.attendu(e)} : QStringList {};
    EXPECT_EQ(e.ecrits, attendu);
    EXPECT_EQ(e.etapes, c.etapes);
    EXPECT_EQ(e.FichiersDest(), c.fichiers);
    if (c.verifier)
        c.verifier(e);
}

bool Schema(ContexteDossier& c) { return SectionSchema(c); }
bool Nomenclature(ContexteDossier& c) { return SectionNomenclature(c); }
// Passes a program folder that none of the table's cases takes files from; library copies are
// tested apart with a real folder.
bool Telechargements(ContexteDossier& c) { return SectionTelechargements(c, QStringLiteral("/nulle/part")); }

// Titles are built with the same helper and message keys as the sections themselves, so only the
// structure around them is spelled out in the expected texts.
QString TitreSchema() { return TitreSection(QStringLiteral("Schema"), MSections("html9"), true); }
QString TitreNomenclature() { return TitreSection(QStringLiteral("Nomenclature"), MSections("html18"), true); }
QString TitreTele() { return TitreSection(QStringLiteral("Telechargements"), MSections("html23"), false); }
// The parts list table: a fixed English header row, then the given rows, then the closing tags;
// with no rows it still has its header.
QString Tableau(const QString& lignes)
{
    return QStringLiteral("<CENTER><TABLE BORDER=1 CELLPADDING=5 CELLSPACING=0>\r\n<TR>"
                          "<TD BGCOLOR=#ffff99><B>Category</B></TD><TD BGCOLOR=#ffff99><B>Type</B></TD>"
                          "<TD BGCOLOR=#ffff99><B>Reference</B></TD><TD BGCOLOR=#ffff99><B>Value</B></TD>"
                          "<TD BGCOLOR=#ffff99><B>Face</B></TD></TR>\r\n")
        + lignes + QStringLiteral("</TABLE></CENTER><BR>\r\n");
}

// All components built by DeuxComposants share one type object through the shared pointer.
std::shared_ptr<Composant> Compo(const char* ref, const char* valeur, int16_t face, std::shared_ptr<TypeCompo> t)
{
    auto c = std::make_shared<Composant>();
    c->typec = std::move(t);
    c->Ref = QString::fromUtf8(ref);
    c->Valeur = QString::fromUtf8(valeur);
    c->Face = face;
    return c;
}
// Two components of one type: the first has an empty value, which becomes "&nbsp;", and the second
// has a reference and value full of characters that must be escaped; list ticked, comment not.
void DeuxComposants(Essai& e)
{
    auto t = std::make_shared<TypeCompo>();
    t->Categ = QStringLiteral("Résistances");
    t->ID = QStringLiteral("_Résistance 1/4W");
    t->Categ_Alias = QStringLiteral("Resistors");
    e.doc.ListeComposants = {Compo("R1", "", 3, t), Compo("<b>", "4k7 & co", 1, t)};
    e.ctx.Reglages.Chk5_Nomenclature = 1;
    e.ctx.Reglages.Chk5_Liste = 1;
    e.ctx.Reglages.Chk5_Comm = 0;
}

// 5000 bytes; the expected size text for it is "5 ko".
const QByteArray Octets5000(5000, 'S');

const CasSection CasSections[] = {
    {"SchemaTitreSeul",
     [](Essai& e) {
         // Schematic ticked with no images and no comment: only the title is written and only the
         // section's own step is reported.
         e.ctx.Reglages.Chk2_Schema = 1;
         e.ctx.Reglages.Chk2_ImApercu = e.ctx.Reglages.Chk2_ImSchema = 0;
         e.ctx.Reglages.Opt2_CNon = true;
         e.ctx.Reglages.Opt2_CT = e.ctx.Reglages.Opt2_CF = false;
     },
     Schema, [](Essai&) { return TitreSchema(); }, {"TermTache3"}, {}},
    {"SchemaImagesEtCommentaireSaisi",
     [](Essai& e) {
         // Both images are copied under their own file names; the full-size name with a space and
         // "é" is percent-encoded as UTF-8 in the HREF (%20, %C3%A9) but written as "&eacute;" in
         // the link text, and each image adds its own step.
         e.ctx.Reglages.Chk2_Schema = e.ctx.Reglages.Chk2_ImApercu = e.ctx.Reglages.Chk2_ImSchema = 1;
         e.ctx.Reglages.Txt2_FApercu = e.Source(QStringLiteral("petit.gif"), "GIF89a-petit");
         e.ctx.Reglages.Txt2_FSchema = e.Source(QStringLiteral("grand schéma.gif"), Octets5000);
         e.ctx.Reglages.Opt2_CT = true;
         e.ctx.Reglages.Txt2_Comm = QStringLiteral("x < y\r\nz");
     },
     Schema,
     [](Essai&) {
         return TitreSchema() + QStringLiteral("<CENTER><IMG SRC=\"petit.gif\" ALT=\"\"></CENTER><BR CLEAR=ALL>\r\n")
             + QStringLiteral("<CENTER><A HREF=\"grand%20sch%C3%A9ma.gif\">Full-size schematic: grand "
                              "sch&eacute;ma.gif (5 ko)</A></CENTER><BR>\r\n")
             + QStringLiteral("<UL>x &lt; y<BR>\r\nz</UL>\r\n");
     },
     {"TermTache3", "TermTache3-1", "TermTache3-2"},
     {"grand schéma.gif", "petit.gif"},
     [](Essai& e) {
         EXPECT_EQ(e.Dest("petit.gif"), QByteArray("GIF89a-petit"));
         EXPECT_EQ(e.Dest("grand schéma.gif"), Octets5000);
     }},
    {"SchemaMemeNomPourLesDeuxImages",
     [](Essai& e) {
         e.ctx.Reglages.Chk2_Schema = e.ctx.Reglages.Chk2_ImApercu = e.ctx.Reglages.Chk2_ImSchema = 1;
         // Two different files both named s.gif: only one s.gif ends up in the dossier, holding
         // the full-size bytes, and both the image tag and the link point at it; 18 bytes are
         // shown as "1 ko".
         QDir(e.sources.path()).mkdir(QStringLiteral("grand"));
         e.ctx.Reglages.Txt2_FApercu = e.Source(QStringLiteral("s.gif"), "apercu");
         e.ctx.Reglages.Txt2_FSchema = e.Source(QStringLiteral("grand/s.gif"), "le schema en grand");
         e.ctx.Reglages.Opt2_CNon = true;
         e.ctx.Reglages.Opt2_CT = false;
     },
     Schema,
     [](Essai&) {
         return TitreSchema() + BaliseImage(QStringLiteral("s.gif"))
             + LienFichier(QStringLiteral("s.gif"), MSections("html10"), QStringLiteral(" (1 ko)"), false);
     },
     {"TermTache3", "TermTache3-1", "TermTache3-2"},
     {"s.gif"},
     [](Essai& e) { EXPECT_EQ(e.Dest("s.gif"), QByteArray("le schema en grand")); }},
    {"SchemaCommentaireLuDansUnFichier",
     [](Essai& e) {
         e.ctx.Reglages.Chk2_Schema = 1;
         e.ctx.Reglages.Chk2_ImApercu = e.ctx.Reglages.Chk2_ImSchema = 0;
         e.ctx.Reglages.Opt2_CF = true;
         e.ctx.Reglages.Opt2_CT = false;
         // The lone byte 0xE9 is expected as "&eacute;", so the comment file is read as
         // single-byte text, not UTF-8; its final line break also becomes "<BR>" before "</UL>",
         // and reading it adds no step.
         e.ctx.Reglages.Txt2_FComm = e.Source(QStringLiteral("c.txt"), "un\r\ndeux \xe9\r\ntrois\r\n");
     },
     Schema,
     [](Essai&) { return TitreSchema() + QStringLiteral("<UL>un<BR>\r\ndeux &eacute;<BR>\r\ntrois<BR>\r\n</UL>\r\n"); },
     {"TermTache3"}, {}},
    // A comment file written with line feeds alone keeps its lines.
    {"SchemaCommentaireAuxFinsDeLigneLF",
     [](Essai& e) {
         e.ctx.Reglages.Chk2_Schema = 1;
         e.ctx.Reglages.Chk2_ImApercu = e.ctx.Reglages.Chk2_ImSchema = 0;
         e.ctx.Reglages.Opt2_CF = true;
         e.ctx.Reglages.Opt2_CT = false;
         // Bare LF here becomes "<BR>", whereas TexteHTML alone drops a lone line feed ("un\ndeux"
         // gives "undeux"), so the file's line ends are turned into line breaks before escaping.
         e.ctx.Reglages.Txt2_FComm = e.Source(QStringLiteral("c.txt"), "un\ndeux");
     },
     Schema, [](Essai&) { return TitreSchema() + QStringLiteral("<UL>un<BR>\r\ndeux</UL>\r\n"); }, {"TermTache3"}, {}},
    {"SchemaNonCoche", [](Essai& e) { e.ctx.Reglages.Chk2_Schema = 0; }, Schema, nullptr, {}, {}},

    {"NomenclatureSansComposant",
     [](Essai& e) {
         // With no component at all, the table is still written with its header row.
         e.ctx.Reglages.Chk5_Nomenclature = e.ctx.Reglages.Chk5_Liste = 1;
         e.ctx.Reglages.Chk5_Comm = 0;
     },
     Nomenclature, [](Essai&) { return TitreNomenclature() + Tableau(QString()); }, {"TermTache6"}, {}},
    {"NomenclatureNomsFrancais", DeuxComposants, Nomenclature,
     [](Essai&) {
         // French names are escaped cell by cell: "é" becomes "&eacute;", "<b>" becomes
         // "&lt;b&gt;", "&" becomes "&amp;", and the empty value becomes "&nbsp;"; the face number
         // is written as it is.
         return TitreNomenclature()
             + Tableau(QStringLiteral("<TR><TD>R&eacute;sistances</TD><TD>_R&eacute;sistance 1/4W</TD><TD>R1</TD>"
                                      "<TD>&nbsp;</TD><TD>3</TD></TR>\r\n"
                                      "<TR><TD>R&eacute;sistances</TD><TD>_R&eacute;sistance 1/4W</TD><TD>&lt;b&gt;</TD>"
                                      "<TD>4k7 &amp; co</TD><TD>1</TD></TR>\r\n"));
     },
     {"TermTache6"}, {}},
    {"NomenclatureNomsAnglais",
     [](Essai& e) {
         DeuxComposants(e);
         // With the English flag, the category comes from Categ_Alias and the type cell is empty,
         // since no English type name is set; pop_back leaves only R1.
         e.vue.LangueAnglaise = true;
         e.doc.ListeComposants.pop_back();
     },
     Nomenclature,
     [](Essai&) {
         return TitreNomenclature()
             + Tableau(QStringLiteral("<TR><TD>Resistors</TD><TD>&nbsp;</TD><TD>R1</TD><TD>&nbsp;</TD><TD>3</TD></TR>\r\n"));
     },
     {"TermTache6"}, {}},
    {"NomenclatureCommentaireSeulMemeVide",
     [](Essai& e) {
         DeuxComposants(e);
         // Comment without the list: no table is written, and the empty comment still gives an
         // empty "<UL></UL>".
         e.ctx.Reglages.Chk5_Liste = 0;
         e.ctx.Reglages.Chk5_Comm = 1;
     },
     Nomenclature, [](Essai&) { return TitreNomenclature() + QStringLiteral("<UL></UL>\r\n"); }, {"TermTache6"}, {}},

    {"TelechargementsRienDedans",
     [](Essai& e) {
         Html_Data& v = e.ctx.Reglages;
         v.Chk5_Telechargement = 1;
         // Downloads ticked with nothing inside still write the title and an empty list, with a
         // single step.
         v.Chk5_TVD = v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_CPlus = 0;
     },
     Telechargements, [](Essai&) { return TitreTele() + QStringLiteral("<UL>\r\n</UL>"); }, {"TermTache7"}, {}},
    {"TelechargementsDocumentEtPolices",
     [](Essai& e) {
         Html_Data& v = e.ctx.Reglages;
         v.Chk5_Telechargement = v.Chk5_TVD = 1;
         v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_CPlus = 0;
         // A root with "&" tests both encodings: "%26" in the HREF and "&amp;" in the text; the
         // font "<Evil>" must come out escaped.
         e.ctx.Racine = QStringLiteral("r&d");
         e.ctx.Polices = QStringList {QStringLiteral("Arial"), QStringLiteral("<Evil>")};
         e.doc.InfosProjet.Projet = QStringLiteral("Projet");
         // The open document's own path and modified flag are set so the checks below can show the
         // copy leaves them untouched.
         e.doc.NomFichierTVD = QStringLiteral("/ailleurs/ouvert.tvd");
         e.doc.Modifie = true;
     },
     Telechargements,
     [](Essai& e) {
         // The document's size comes from the file actually written, since the test does not fix
         // its byte count.
         const QString taille = TexteTaille(platform::fileLength(e.ctx.Dossier + QStringLiteral("r&d.tvd")));
         return TitreTele() + QStringLiteral("<UL>\r\n<A HREF=\"r%26d.tvd\">Circuit document: r&amp;d.tvd") + taille
             + QStringLiteral("</A><BR><BR>\r\n") + TexteHTML(MSections("TermTache7-1-2"))
             + QStringLiteral("r&amp;d.tvd :<BR><BR>\r\n<UL>Arial<BR>&lt;Evil&gt;<BR></UL><BR>\r\n</UL>");
     },
     {"TermTache7", "TermTache7-1"},
     {"r&d.tvd"},
     [](Essai& e) {
         // The document in the current format; the open document keeps its path and state.
         EXPECT_EQ(e.Dest("r&d.tvd"), OctetsDocumentTVD(e.doc, 3));
         EXPECT_EQ(e.doc.NomFichierTVD, QStringLiteral("/ailleurs/ouvert.tvd"));
         EXPECT_TRUE(e.doc.Modifie);
     }},
    {"TelechargementsDocumentSansPolice",
     [](Essai& e) {
         // No fonts are set, so the font paragraph is left out entirely.
         Html_Data& v = e.ctx.Reglages;
         v.Chk5_Telechargement = v.Chk5_TVD = 1;
         v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_CPlus = 0;
     },
     Telechargements,
     [](Essai& e) {
         const QString taille = TexteTaille(platform::fileLength(e.ctx.Dossier + QStringLiteral("carte.tvd")));
         return TitreTele() + QStringLiteral("<UL>\r\n<A HREF=\"carte.tvd\">Circuit document: carte.tvd") + taille
             + QStringLiteral("</A><BR><BR>\r\n</UL>");
     },
     {"TermTache7", "TermTache7-1"}, {"carte.tvd"}},
    {"TelechargementsBibliothequesListeVide",
     [](Essai& e) {
         Html_Data& v = e.ctx.Reglages;
         v.Chk5_Telechargement = v.Chk5_TVT = 1;
         // The libraries box is ticked but no library is set: nothing is listed, yet the step is
         // still reported.
         v.Chk5_TVD = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_CPlus = 0;
     },
     Telechargements, [](Essai&) { return TitreTele() + QStringLiteral("<UL>\r\n</UL>"); },
     {"TermTache7", "TermTache7-2"}, {}},
    {"TelechargementsSecondFichierSeulEtCommentaire",
     [](Essai& e) {
         Html_Data& v = e.ctx.Reglages;
         v.Chk5_Telechargement = v.Chk5_Plus2 = v.Chk5_CPlus = 1;
         v.Chk5_TVD = v.Chk5_TVT = v.Chk5_Plus = 0;
         // 2048 bytes are expected as "3 ko", 1024 as "2 ko" and 5000 as "5 ko": the expected
         // sizes fit bytes divided by 1024, rounded down, plus one.
         v.Txt5_FPlus2 = e.Source(QStringLiteral("notice.pdf"), QByteArray(2048, 'p'));
         // The comment's markup is escaped and its last line gets a "<BR>" as well; the additional
         // file adds no step of its own.
         v.Txt5_CommPlus = QStringLiteral("<script>\r\nfin");
     },
     Telechargements,
     [](Essai&) {
         return TitreTele() + QStringLiteral("<UL>\r\n<A HREF=\"notice.pdf\">Additional file: notice.pdf (3 ko)"
                                             "</A><BR><BR>\r\n&lt;script&gt;<BR>\r\nfin<BR>\r\n</UL>");
     },
     {"TermTache7"}, {"notice.pdf"}},
};
// Each case's name becomes the test name, so names must stay letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, Sections, ::testing::ValuesIn(CasSections),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(SectionTelechargements, BibliothequesDuDossierDuProgrammeEtChargeesAilleurs)
{
    Essai e;
    QTemporaryDir programme, ailleurs;
    const QString prog = programme.path();
    // A library given by bare name is looked up in the program folder passed to the section.
    platform::writeBinaryFile(prog + QStringLiteral("/maison.tvt"), "bibliotheque du programme");
    const QString perso = ailleurs.filePath(QStringLiteral("perso.tvt"));
    platform::writeBinaryFile(perso, QByteArray(1024, 'b'));
    Html_Data& v = e.ctx.Reglages;
    v.Chk5_Telechargement = v.Chk5_TVT = 1;
    v.Chk5_TVD = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_CPlus = 0;
    // Mixes a bare name with a full path from elsewhere; both are expected to be copied and linked
    // under their file names alone.
    e.ctx.Bibliotheques = QStringList {QStringLiteral("maison.tvt"), perso};
    ASSERT_TRUE(SectionTelechargements(e.ctx, prog));
    ASSERT_EQ(e.ecrits.size(), 1);
    EXPECT_EQ(e.ecrits[0], TitreTele() + QStringLiteral("<UL>\r\n") + MSections("html25")
                               + QStringLiteral("<BR><BR>\r\n<UL><A HREF=\"maison.tvt\">maison.tvt (1 ko)</A><BR>\r\n"
                                                "<A HREF=\"perso.tvt\">perso.tvt (2 ko)</A><BR>\r\n</UL><BR>\r\n</UL>"));
    EXPECT_EQ(e.Dest("maison.tvt"), QByteArray("bibliotheque du programme"));
    EXPECT_EQ(e.Dest("perso.tvt"), QByteArray(1024, 'b'));
    EXPECT_EQ(e.etapes, (QStringList {"TermTache7", "TermTache7-2"}));
}

// A file already in the dossier folder under its own name is offered as it is: copying it
// onto itself would have emptied it.
TEST(SectionTelechargements, FichierDejaDansLeDossierIntact)
{
    Essai e;
    // 3000 bytes, which the text below expects as "3 ko".
    const QString dedans = e.ctx.Dossier + QStringLiteral("plan.zip");
    platform::writeBinaryFile(dedans, QByteArray(3000, 'z'));
    Html_Data& v = e.ctx.Reglages;
    v.Chk5_Telechargement = v.Chk5_Plus = 1;
    v.Chk5_TVD = v.Chk5_TVT = v.Chk5_Plus2 = v.Chk5_CPlus = 0;
    // Reached through another spelling of the same folder.
    v.Txt5_FPlus = e.dest.path() + QStringLiteral("/./plan.zip");
    // Names are built after Txt5_FPlus is set, since the name of the additional file comes from
    // it.
    e.ctx.Noms = NomsFichiersDossier(e.ctx.Racine, v);
    ASSERT_TRUE(SectionTelechargements(e.ctx, QString()));
    // The file keeps all its bytes after the section runs.
    EXPECT_EQ(readBytes(dedans), QByteArray(3000, 'z'));
    ASSERT_EQ(e.ecrits.size(), 1);
    EXPECT_TRUE(e.ecrits[0].contains(QStringLiteral("plan.zip (3 ko)")));
}

// The document copied into the dossier goes through the document writer's check: a text it
// would turn into "?" stops the section with the character named, and no copy is left.
TEST(SectionTelechargements, DocumentAvecUnCaractereHorsDuJeuNonCopie)
{
    Essai e;
    // U+03A9 is the character the document writer cannot keep; the checks then expect the file
    // name and the code point in the message.
    e.doc.NotesCircuit = QStringLiteral("10 k\u03A9");
    Html_Data& v = e.ctx.Reglages;
    v.Chk5_Telechargement = v.Chk5_TVD = 1;
    v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_CPlus = 0;
    e.ctx.Noms = NomsFichiersDossier(e.ctx.Racine, v);
    EXPECT_FALSE(SectionTelechargements(e.ctx, QString()));
    EXPECT_TRUE(e.ctx.Echec.contains(e.ctx.Noms.Document)) << e.ctx.Echec.toStdString();
    EXPECT_TRUE(e.ctx.Echec.contains(QStringLiteral("\"\u03A9\" (U+03A9)"))) << e.ctx.Echec.toStdString();
    // Nothing is left in the dossier after the failure.
    EXPECT_TRUE(e.FichiersDest().isEmpty());
}

// A failing case: the setup names a source that was never created, and fichier is what the message
// must name.
struct CasEchecSections {
    const char* nom;
    std::function<void(Essai&)> regler;
    std::function<bool(ContexteDossier&)> section;
    QString fichier; // relative to the sources folder
};
void PrintTo(const CasEchecSections& c, std::ostream* os) { *os << c.nom; }
class EchecsSections : public ::testing::TestWithParam<CasEchecSections> {};

// A source gone since the wizard checked it stops the section before it appends anything,
// with a message naming the file; nothing claims it was copied.
TEST_P(EchecsSections, SourceDisparue)
{
    Essai e;
    GetParam().regler(e);
    e.ctx.Noms = NomsFichiersDossier(e.ctx.Racine, e.ctx.Reglages);
    EXPECT_FALSE(GetParam().section(e.ctx));
    EXPECT_TRUE(e.ecrits.isEmpty());
    // The message must hold the full path of the missing source, not only its name.
    EXPECT_TRUE(e.ctx.Echec.contains(QDir(e.sources.path()).filePath(GetParam().fichier))) << e.ctx.Echec.toStdString();
    EXPECT_TRUE(e.FichiersDest().isEmpty());
}
const CasEchecSections CasEchecsSections[] = {
    {"ApercuDuSchema",
     [](Essai& e) {
         e.ctx.Reglages.Chk2_Schema = e.ctx.Reglages.Chk2_ImApercu = 1;
         // Only the path is set; the file itself is never written.
         e.ctx.Reglages.Txt2_FApercu = QDir(e.sources.path()).filePath(QStringLiteral("parti.gif"));
     },
     Schema, QStringLiteral("parti.gif")},
    {"CommentaireDuSchema",
     [](Essai& e) {
         e.ctx.Reglages.Chk2_Schema = 1;
         e.ctx.Reglages.Chk2_ImApercu = e.ctx.Reglages.Chk2_ImSchema = 0;
         e.ctx.Reglages.Opt2_CF = true;
         e.ctx.Reglages.Opt2_CT = false;
         e.ctx.Reglages.Txt2_FComm = QDir(e.sources.path()).filePath(QStringLiteral("parti.txt"));
     },
     Schema, QStringLiteral("parti.txt")},
    {"FichierSupplementaire",
     [](Essai& e) {
         // The additional file is the only box ticked in this section, so its missing source is
         // the first thing reached.
         Html_Data& v = e.ctx.Reglages;
         v.Chk5_Telechargement = v.Chk5_Plus = 1;
         v.Chk5_TVD = v.Chk5_TVT = v.Chk5_Plus2 = 0;
         v.Txt5_FPlus = QDir(e.sources.path()).filePath(QStringLiteral("parti.zip"));
     },
     Telechargements, QStringLiteral("parti.zip")},
};
INSTANTIATE_TEST_SUITE_P(Table, EchecsSections, ::testing::ValuesIn(CasEchecsSections),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
