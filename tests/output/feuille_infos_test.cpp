// The information sheet on a recording printer: break characters, word wrap and line breaks,
// the label/value table, the libraries used, the component table's order, widths and page
// breaks, and the sections with their titles.
#include "output/feuille_infos.h"

#include "language/lng_module.h"
#include "model/bibliotheque_tvt.h"
#include "model/document.h"
#include "output/nomenclature_lignes.h"
#include "tests/output/imprimante_enregistreuse.h"
#include "tests/output/plaque_essai.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Msg(const char* cle) { return LNG_GetMsg(QStringLiteral("InfosImpr"), QString::fromLatin1(cle)); }

class FeuilleEssai : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG"))); }
};

// ---- Break characters ----

TEST(EstSeparateur, LesCodesDeCoupureDeLaPageDeCodeWindows)
{
    const int coupures[][2] = {{0, 47}, {58, 63}, {91, 96}, {123, 137}, {145, 153}, {163, 191}};
    for (int code = 0; code < 256; ++code) {
        bool attendu = false;
        for (const auto& p : coupures)
            attendu = attendu || (code >= p[0] && code <= p[1]);
        EXPECT_EQ(EstSeparateur(uint16_t(code)), attendu) << code;
    }
}

// ---- Word wrap: 20 characters of room (LargeurUtile 200, 10 pixels a character) ----

struct CasCoupure {
    const char* nom;
    QString texte;
    int indent;
    QStringList lignes;
};
class Coupures : public ::testing::TestWithParam<CasCoupure> {
protected:
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG"))); }
};

TEST_P(Coupures, LignesImprimees)
{
    const CasCoupure& c = GetParam();
    ImprimanteEnregistreuse imp(QRect(0, 0, 250, 1000));
    Document d;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    ASSERT_EQ(f.LargeurUtile, 200);
    f.ImprimerTexte(c.texte, c.indent, false);
    EXPECT_EQ(imp.Textes(), c.lignes);
    for (size_t i = 0; i < imp.traces.size(); ++i) {
        EXPECT_EQ(imp.traces[i].x, f.BordGauche + c.indent);
        EXPECT_EQ(imp.traces[i].y, f.BordHaut + int(i) * 21);
    }
    EXPECT_EQ(f.PosY, f.BordHaut + int(imp.traces.size()) * 21);
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphes, Coupures,
    ::testing::Values(
        CasCoupure {"Tient", "aaaa bbbb", 0, {"aaaa bbbb"}},
        CasCoupure {"Vide", "", 0, {""}},
        CasCoupure {"Tabulation", "a\tb", 0, {"a b"}},
        // A line short of 85 % of the width: the word is cut with "~" on both sides.
        CasCoupure {"MotCoupe", "0123456789 0123456789 abc", 0, {"0123456789 012345678~", "~9 abc"}},
        // A line already past 85 %: the word goes whole to the next line.
        CasCoupure {"MotReporte", "aaaaaaaaaaaaaaaaaa bbbb", 0, {"aaaaaaaaaaaaaaaaaa ", "bbbb"}},
        // A break character stays at the end of the line even when it overflows.
        CasCoupure {"SeparateurEnFin", "aaaaaaaaaaaaaaaaaaaa, b", 0, {"aaaaaaaaaaaaaaaaaaaa,", " b"}},
        CasCoupure {"Indent", "abcdefghijkl", 100, {"abcdefghij~", "~kl"}}),
    [](const auto& i) { return std::string(i.param.nom); });

// A word that the line past 85 % would carry whole but that is wider than the room: carried,
// it was cut on the next line past the right edge. "i" is 2 pixels wide, "W" 30, the others
// 10; 40 pixels of room.
class ImprimanteLarges : public ImprimanteEnregistreuse {
public:
    using ImprimanteEnregistreuse::ImprimanteEnregistreuse;
    double LargeurTexte(const QString& texte) const override
    {
        double l = 0;
        for (QChar c : texte)
            l += c == u'i' ? 2 : (c == u'W' ? 30 : 10);
        return l;
    }
};

TEST_F(FeuilleEssai, UnMotPlusLargeQueLaPlaceEstCoupeSansDepasserLaMarge)
{
    ImprimanteLarges imp(QRect(0, 0, 250, 1000));
    Document d;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    ASSERT_EQ(f.LargeurUtile, 200);
    f.ImprimerTexte(QStringLiteral("i iiiiiiWi"), 160, false);
    EXPECT_EQ(imp.Textes(), (QStringList {"i iiiiii~", "~W~", "~i"}));
    for (const QString& l : imp.Textes())
        EXPECT_LE(imp.LargeurTexte(l.chopped(1)), 40) << l.toStdString();
}

// ---- Line breaks: (text, line of each printed text, lines taken) ----

struct CasSauts {
    const char* nom;
    QString texte;
    std::vector<std::pair<QString, int>> lignes;
    int hauteur;
};
class Sauts : public ::testing::TestWithParam<CasSauts> {
protected:
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG"))); }
};

TEST_P(Sauts, ParagraphesEtLignesVides)
{
    const CasSauts& c = GetParam();
    ImprimanteEnregistreuse imp;
    Document d;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    f.ImprimerTexte(c.texte, 0, true);
    std::vector<std::pair<QString, int>> vu;
    for (const TraceFeuille& t : imp.traces)
        vu.emplace_back(t.texte, (t.y - f.BordHaut) / 21);
    EXPECT_EQ(vu, c.lignes);
    EXPECT_EQ(f.PosY, f.BordHaut + c.hauteur * 21);
}

INSTANTIATE_TEST_SUITE_P(
    Textes, Sauts,
    ::testing::Values(CasSauts {"Vide", "", {}, 1},
                      CasSauts {"CRLF", "a\r\nb", {{"a", 0}, {"b", 1}}, 2},
                      CasSauts {"LFCR", "a\n\rb", {{"a", 0}, {"b", 1}}, 2},
                      CasSauts {"FinParUnSaut", "a\r\n", {{"a", 0}}, 2},
                      CasSauts {"LigneVide", "a\r\n\r\nb", {{"a", 0}, {"", 1}, {"b", 2}}, 3},
                      CasSauts {"CRRepete", "a\r\rb", {{"a", 0}, {"b", 2}}, 3},
                      CasSauts {"LFSeul", "a\nb", {{"a", 0}, {"b", 1}}, 2}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(FeuilleEssai, UnePageNeuveQuandLaLigneCommenceAuBasDeLaZone)
{
    ImprimanteEnregistreuse imp(QRect(0, 0, 250, 250)); // a 25-pixel margin: room for 10 lines
    Document d;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    ASSERT_EQ(f.BordBas, 225);
    QString texte;
    for (int i = 0; i < 12; ++i)
        texte += QStringLiteral("l%1\r\n").arg(i);
    f.ImprimerTexte(texte, 0, true);
    ASSERT_EQ(imp.traces.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const TraceFeuille& t = imp.traces[size_t(i)];
        EXPECT_EQ(t.page, i < 10 ? 1 : 2) << i;
        EXPECT_EQ(t.y, f.BordHaut + (i % 10) * 21) << i;
    }
}

// ---- The label/value table ----

TEST_F(FeuilleEssai, LesValeursSAlignentApresLeLibelleLePlusLargeEnGras)
{
    ImprimanteEnregistreuse imp;
    Document d;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    f.ImprimerTableauInfos({QStringLiteral("Ab:"), QStringLiteral("Abcdef:"), QString()},
                           {QStringLiteral("v1"), QStringLiteral("x\r\ny"), QString()});
    const int indent = 12 * 9; // "Abcdef:##" in bold
    const std::vector<std::tuple<QString, int, int, bool>> attendu = {
        {"Ab:", 0, 0, true},     {"v1", indent, 0, false},    {"Abcdef:", 0, 1, true}, {"x", indent, 1, false},
        {"y", indent, 2, false}, {"", 0, 3, true}};
    ASSERT_EQ(imp.traces.size(), attendu.size());
    // An empty value prints nothing but still takes its line.
    EXPECT_EQ(f.PosY, f.BordHaut + 4 * 21);
    for (size_t i = 0; i < attendu.size(); ++i) {
        const auto& [texte, x, ligne, gras] = attendu[i];
        EXPECT_EQ(imp.traces[i].texte, texte) << i;
        EXPECT_EQ(imp.traces[i].x, f.BordGauche + x) << i;
        EXPECT_EQ(imp.traces[i].y, f.BordHaut + ligne * 21) << i;
        EXPECT_EQ(imp.traces[i].gras, gras) << i;
    }
}

TEST_F(FeuilleEssai, UnLibelleTresLargeNImprimeJamaisUneLigneVideParCaractere)
{
    // The label leaves no room at all for its value.
    ImprimanteEnregistreuse imp(QRect(0, 0, 250, 1000));
    Document d;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    f.ImprimerTableauInfos({QString(30, QLatin1Char('L'))}, {QStringLiteral("abc")});
    QStringList valeur;
    for (const TraceFeuille& t : imp.traces)
        if (!t.gras)
            valeur << t.texte;
    EXPECT_EQ(valeur, (QStringList {"a", "b", "c"}));
    EXPECT_EQ(f.PosY, f.BordHaut + 3 * 21);
}

// ---- Rows per chosen item ----

struct CasLignes {
    const char* nom;
    std::array<bool, 10> lignes;
    bool bibliotheques;
    QStringList libelles; // keys; "" for a library row after the first
    QStringList valeurs;
};
class LignesChoisies : public ::testing::TestWithParam<CasLignes> {
protected:
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG"))); }
};

TEST_P(LignesChoisies, UneLigneParCaseCochee)
{
    const CasLignes& c = GetParam();
    Document d;
    d.NomFichierTVD = QStringLiteral("/home/u/carte.tvd");
    InfosProjet& ip = d.InfosProjet;
    ip.Projet = "P";
    ip.Carte = "C";
    ip.Datee = "D";
    ip.Version = "V";
    ip.Auteur = "A";
    ip.Organisation = "O";
    ip.Adresse = "Ad";
    ip.Mail = "M";
    ip.Siteweb = "W";
    ImprimanteEnregistreuse imp;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    ChoixFeuille choix;
    choix.Lignes = c.lignes;
    choix.Bibliotheques = c.bibliotheques;
    choix.Nomenclature = choix.ComNomenclature = choix.ComTypons = choix.ComImplantation = false;
    f.Imprimer(choix, {QStringLiteral("lib1.tvt"), QStringLiteral("/x/lib2.tvt")});
    QStringList libelles, valeurs;
    for (const TraceFeuille& t : imp.traces)
        (t.gras ? libelles : valeurs) << t.texte;
    QStringList attendus;
    for (const QString& cle : c.libelles)
        attendus << (cle.isEmpty() ? QString() : Msg(cle.toLatin1().constData()));
    EXPECT_EQ(libelles, attendus);
    EXPECT_EQ(valeurs, c.valeurs);
    // One empty line follows a table; without one nothing is printed.
    EXPECT_EQ(f.PosY, f.BordHaut + (c.valeurs.isEmpty() ? 0 : int(c.valeurs.size()) + 1) * 21);
}

constexpr std::array<bool, 10> kToutes {true, true, true, true, true, true, true, true, true, true};
constexpr std::array<bool, 10> kAucune {};

INSTANTIATE_TEST_SUITE_P(
    Choix, LignesChoisies,
    ::testing::Values(
        CasLignes {"Toutes", kToutes, true,
                   {"ListeTVD", "ListeProjet", "ListeCarte", "ListeDate", "ListeVersion", "ListeAuteur",
                    "ListeOrganisation", "ListeCoordonnees", "ListeMail", "ListeSiteWeb", "TitreTVT", ""},
                   {"/home/u/carte.tvd", "P", "C", "D", "V", "A", "O", "Ad", "M", "W", "lib1.tvt", "/x/lib2.tvt"}},
        CasLignes {"Quelques", {false, true, false, false, true, false, false, false, true, false}, false,
                   {"ListeProjet", "ListeVersion", "ListeMail"}, {"P", "V", "M"}},
        CasLignes {"BibliothequesSeules", kAucune, true, {"TitreTVT", ""}, {"lib1.tvt", "/x/lib2.tvt"}},
        CasLignes {"Aucune", kAucune, false, {}, {}}),
    [](const auto& i) { return std::string(i.param.nom); });

// ---- The libraries used ----

TEST(BibliothequesUtilisees, CellesDontUnTypeSertDansLOrdreDuDossierPuisDesOuvertes)
{
    QTemporaryDir programme, ailleurs;
    const auto type = TypeUnePastille;
    const QString p = programme.path() + QLatin1Char('/');
    ASSERT_TRUE(EcrireFichierTVT(p + "b_utile.tvt", {type("R1", "Res")}));
    ASSERT_TRUE(EcrireFichierTVT(p + "a_inutile.tvt", {type("X9", "Res")}));
    // Same ID in another category: not a use.
    ASSERT_TRUE(EcrireFichierTVT(p + "c_autre.tvt", {type("C1", "Autre")}));
    const QString ouverte = ailleurs.filePath("ouverte.tvt");
    ASSERT_TRUE(EcrireFichierTVT(ouverte, {type("C1", "Cap")}));
    const QString inutile = ailleurs.filePath("inutile.tvt");
    ASSERT_TRUE(EcrireFichierTVT(inutile, {type("Q", "Cap")}));

    Document d;
    // Library types are read marked with "_", as the program loads them.
    d.ListeComposants.push_back(Composant1(0, 0, 1, "R1", "1k", type("_R1", "Res")));
    d.ListeComposants.push_back(Composant1(0, 0, 1, "C1", "1n", type("_C1", "Cap")));
    const std::vector<NomFichierTVT> ouvertes = {{inutile}, {ailleurs.filePath("absente.tvt")}, {ouverte}};
    EXPECT_EQ(BibliothequesUtilisees(d, {programme.path()}, ouvertes), (QStringList {"b_utile.tvt", ouverte}));
    // A circuit of built-in types only lists nothing.
    Document vide;
    vide.ListeComposants.push_back(Composant1(0, 0, 1, "R1", "1k", type("R1", "Res")));
    EXPECT_TRUE(BibliothequesUtilisees(vide, {programme.path()}, ouvertes).isEmpty());
}

// The folders start-up reads libraries from: the program folder's are listed by name, the
// settings folder's (a user's own libraries, the program installed read-only) by path; a
// file name of the two folders and a library also opened by the user are listed once. A
// file's name is whole: "\\" and ":" are characters of it.
struct CasDeuxDossiers {
    const char* nom;
    const char* programme;  // the type of the program folder's library, or "" for none
    const char* reglages;   // the type of the settings folder's library, or "" for none
    bool ouverte;           // the settings folder's library was opened by the user too
    std::vector<const char*> attendues; // "P" the bare name, "R" the settings folder's path
    const char* fichier = "lib.tvt";    // the libraries' file name in both folders
};

class DeuxDossiers : public ::testing::TestWithParam<CasDeuxDossiers> {};

TEST_P(DeuxDossiers, LesBibliothequesDesDeuxDossiersSontListeesUneFois)
{
    const CasDeuxDossiers& c = GetParam();
    TempFolders dossiers;
    auto type = [](const char* id) { return TypeUnePastille(id, "Res"); };
    const QString fichier = QString::fromUtf8(c.fichier);
    const QString prog = QDir(dossiers.program()).filePath(fichier);
    const QString perso = QDir(dossiers.settings()).filePath(fichier);
    if (*c.programme) {
        ASSERT_TRUE(EcrireFichierTVT(prog, {type(c.programme)}));
    }
    if (*c.reglages) {
        ASSERT_TRUE(EcrireFichierTVT(perso, {type(c.reglages)}));
    }
    std::vector<NomFichierTVT> ouvertes;
    if (c.ouverte)
        ouvertes.push_back({perso});
    Document d;
    d.ListeComposants.push_back(Composant1(0, 0, 1, "R1", "1k", type("_R1")));
    QStringList attendues;
    for (const char* a : c.attendues)
        attendues << (*a == 'P' ? fichier : perso);
    EXPECT_EQ(BibliothequesUtilisees(d, DossiersBibliotheques(), ouvertes), attendues);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeuxDossiers,
    ::testing::Values(CasDeuxDossiers {"ReglagesSeuls", "", "R1", false, {"R"}},
                      CasDeuxDossiers {"ReglagesEtOuverte", "", "R1", true, {"R"}},
                      CasDeuxDossiers {"MemeNomDansLesDeux", "R1", "R1", false, {"P"}},
                      CasDeuxDossiers {"MemeNomUtileDansLesReglagesSeuls", "X9", "R1", false, {"R"}},
                      CasDeuxDossiers {"ReglagesInutile", "R1", "X9", false, {"P"}},
                      CasDeuxDossiers {"DeuxPointsDansLeNom", "R1", "", false, {"P"}, "a:b.tvt"},
                      CasDeuxDossiers {"BarreDansLeNom", "R1", "", false, {"P"}, "x\\y.tvt"},
                      CasDeuxDossiers {"LecteurDansLeNom", "R1", "", false, {"P"}, "C:\\lib\\z.tvt"},
                      CasDeuxDossiers {"MemeNomEntierDansLesDeux", "R1", "R1", false, {"P"}, "a:b.tvt"},
                      CasDeuxDossiers {"ReglagesSeulsNomEntier", "", "R1", false, {"R"}, "a:b.tvt"}),
    [](const auto& i) { return std::string(i.param.nom); });

// ---- The component table ----

struct LigneAttendue {
    QString ref;
    int face;
};

Document Composants(std::initializer_list<std::tuple<const char*, int16_t, const char*>> liste)
{
    Document d;
    auto t = TypeDeuxPastilles();
    for (const auto& [ref, face, valeur] : liste)
        d.ListeComposants.push_back(Composant1(0, 0, face, QString::fromLatin1(ref), QString::fromLatin1(valeur), t));
    return d;
}

// The references of the rows in printed order (column 1, regular font).
QStringList References(const ImprimanteEnregistreuse& imp, int xRef)
{
    QStringList r;
    for (const TraceFeuille& t : imp.traces)
        if (!t.gras && t.x == xRef)
            r << t.texte;
    return r;
}

struct CasOrdre {
    const char* nom;
    Document doc;
    QStringList ordre;
};
class OrdreNomenclature : public ::testing::TestWithParam<CasOrdre> {
protected:
    void SetUp() override { ASSERT_TRUE(ChargerLangue(shippedPath("TavrinEN.LNG"))); }
};

TEST_P(OrdreNomenclature, ParReferencePuisParFace)
{
    ImprimanteEnregistreuse imp;
    FeuilleInfos f(imp, GetParam().doc, false);
    f.PreparerPage();
    f.ImprimerNomenclature();
    EXPECT_EQ(References(imp, f.BordGauche), GetParam().ordre);
}

INSTANTIATE_TEST_SUITE_P(
    Ordres, OrdreNomenclature,
    ::testing::Values(
        // Face 1 first; within face 2 the selection passes' swaps, not the reference order.
        CasOrdre {"Passes", Composants({{"R3", 2, ""}, {"R1", 2, ""}, {"R4", 1, ""}, {"R2", 1, ""}}),
                  {"R2", "R4", "R3", "R1"}},
        CasOrdre {"MemeReference", Composants({{"R1", 3, ""}, {"R1", 1, ""}}), {"R1", "R1"}},
        CasOrdre {"Ordinal", Composants({{"r1", 1, ""}, {"R10", 1, ""}, {"R2", 1, ""}}), {"R10", "R2", "r1"}},
        CasOrdre {"Vide", Document(), {}}),
    [](const auto& i) { return std::string(i.param.nom); });

// The sheet's table and the bill of materials sorted by reference list the references in
// one order, their Windows-1252 bytes: "€" 0x80 and "Œ" 0x8C before "é" 0xE9, capitals
// before small letters, a reference before the longer ones it begins.
TEST_F(FeuilleEssai, LaTableEtLaNomenclatureRangentLesReferencesPareil)
{
    Document d;
    auto t = TypeDeuxPastilles();
    for (const char* ref : {"é1", "R1a", "z", "Œ1", "9", "R10", "€1", "r1", "R2", "10", "R1"})
        d.ListeComposants.push_back(Composant1(0, 0, 1, QString::fromUtf8(ref), QString(), t));
    ImprimanteEnregistreuse imp;
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    f.ImprimerNomenclature();
    const QStringList feuille = References(imp, f.BordGauche);

    TrierNomenclature(d.ListeComposants, 3, false);
    QStringList nomenclature;
    for (int position : PositionsParLigne(d.ListeComposants))
        nomenclature << d.ListeComposants[size_t(position - 1)]->Ref;

    EXPECT_EQ(feuille, nomenclature);
    EXPECT_EQ(feuille, (QStringList {"10", "9", "R1", "R10", "R1a", "R2", "r1", "z", "€1", "Œ1", "é1"}));
}

TEST_F(FeuilleEssai, LesColonnesSElargissentAuTexteLePlusLargePlusUnEcart)
{
    ImprimanteEnregistreuse imp;
    Document d = Composants({{"R1", 4, "4k7"}, {"R2", 3, "tres-longue-valeur"}, {"R3", 1, "1"}, {"R4", 2, ""},
                             {"R5", 5, ""}});
    FeuilleInfos f(imp, d, true);
    f.PreparerPage();
    f.ImprimerNomenclature();
    // Bold headers: "Reference###" 12 characters, "Face###" 7, "Category###" 11; values in the
    // regular font: "tres-longue-valeur###" 21; "Resistors###" is narrower than its header.
    const int x0 = f.BordGauche, WRef = 12 * 12, WValeur = 21 * 10, WFace = 7 * 12, WCateg = 11 * 12;
    const int x[5] = {x0, x0 + WRef, x0 + WRef + WValeur, x0 + WRef + WValeur + WFace,
                      x0 + WRef + WValeur + WFace + WCateg};
    ASSERT_EQ(imp.traces.size(), 30u);
    const QStringList entetes = {Msg("NomReference"), Msg("NomValeur"), Msg("NomFace"), Msg("NomCategorie"),
                                 Msg("NomType")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(imp.traces[size_t(i)].texte, entetes[i]);
        EXPECT_TRUE(imp.traces[size_t(i)].gras);
        EXPECT_EQ(imp.traces[size_t(i)].x, x[i]);
        EXPECT_EQ(imp.traces[size_t(i)].y, f.BordHaut);
    }
    const QString cms = LNG_GetMsg("Tavrin", "MotCMS");
    const QStringList faces = {"1", "2", "1 " + cms, "2 " + cms, ""};
    const QStringList refs = {"R3", "R4", "R2", "R1", "R5"};
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 5; ++i) {
            const TraceFeuille& t = imp.traces[size_t(5 + 5 * r + i)];
            EXPECT_EQ(t.x, x[i]);
            EXPECT_EQ(t.y, f.BordHaut + (r + 1) * 21);
            EXPECT_FALSE(t.gras);
            const QString attendu[5] = {refs[r], t.texte, faces[r], QStringLiteral("Resistors"), QStringLiteral("R1/4W")};
            EXPECT_EQ(t.texte, attendu[i]) << r << " " << i;
        }
}

// The category and the type print in the sheet's language, from a type whose names differ in
// both: the French names in French, the English ones in English.
TEST_F(FeuilleEssai, CategorieEtTypeDansLaLangueDeLaFeuille)
{
    auto type = TypeDeuxPastilles();
    type->ID = QStringLiteral("R 1/4 W");
    type->ID_Alias = QStringLiteral("1/4 W resistor");
    const struct {
        bool anglais;
        QString categ, id;
    } cas[] = {{false, QStringLiteral("Résistances"), QStringLiteral("R 1/4 W")},
               {true, QStringLiteral("Resistors"), QStringLiteral("1/4 W resistor")}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.anglais ? "English" : "French");
        Document d;
        d.ListeComposants.push_back(Composant1(0, 0, 1, QStringLiteral("R1"), QStringLiteral("10k"), type));
        ImprimanteEnregistreuse imp;
        FeuilleInfos f(imp, d, c.anglais);
        f.PreparerPage();
        f.ImprimerNomenclature();
        // The header, then the row: its last two cells are the category and the type.
        ASSERT_EQ(imp.traces.size(), 10u);
        EXPECT_EQ(imp.traces[8].texte.toStdString(), c.categ.toStdString());
        EXPECT_EQ(imp.traces[8].x, imp.traces[3].x);
        EXPECT_EQ(imp.traces[9].texte.toStdString(), c.id.toStdString());
        EXPECT_EQ(imp.traces[9].x, imp.traces[4].x);
    }
}

TEST_F(FeuilleEssai, LEnTeteRevientEnHautDeChaquePage)
{
    ImprimanteEnregistreuse imp(QRect(0, 0, 250, 250)); // 10 lines a page
    Document d;
    auto t = TypeDeuxPastilles();
    for (int i = 0; i < 25; ++i)
        d.ListeComposants.push_back(Composant1(0, 0, 1, QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0')), "", t));
    FeuilleInfos f(imp, d, false);
    f.PreparerPage();
    f.PosY = f.BordBas; // already at the bottom: a new page comes before the first header
    f.ImprimerNomenclature();
    std::vector<std::pair<int, QString>> debuts; // page and first text of each page
    int page = 0;
    for (const TraceFeuille& tr : imp.traces) {
        if (tr.page != page) {
            page = tr.page;
            EXPECT_TRUE(tr.gras);
            EXPECT_EQ(tr.y, f.BordHaut);
            debuts.emplace_back(tr.page, tr.texte);
        }
        if (tr.gras) {
            EXPECT_EQ(tr.y, f.BordHaut) << "the header starts each page";
        }
    }
    // 25 rows: 9 under each header, 3 pages after the first.
    const QString h = Msg("NomReference");
    EXPECT_EQ(debuts, (std::vector<std::pair<int, QString>> {{2, h}, {3, h}, {4, h}}));
    EXPECT_EQ(References(imp, f.BordGauche).size(), 25);
    EXPECT_EQ(f.PosY, f.BordHaut + 8 * 21);
}

// ---- Sections and comments ----

TEST_F(FeuilleEssai, TitresSoulignesEtCommentaires)
{
    Document d = Composants({{"R1", 1, "1k"}});
    d.InfosProjet.C_Nom = QStringLiteral("nomenclature");
    d.InfosProjet.C_Typ = QStringLiteral("typon");
    d.InfosProjet.C_Imp = QStringLiteral("implantation\r\nsuite");
    for (bool avecTable : {true, false}) {
        ImprimanteEnregistreuse imp;
        FeuilleInfos f(imp, d, false);
        f.PreparerPage();
        ChoixFeuille c;
        c.Lignes = kAucune;
        c.Bibliotheques = false;
        c.Nomenclature = avecTable;
        f.Imprimer(c, {});
        QStringList soulignes, autres;
        for (const TraceFeuille& t : imp.traces)
            if (!t.gras)
                (t.souligne ? soulignes : autres) << t.texte;
        if (avecTable)
            EXPECT_EQ(soulignes, (QStringList {Msg("TitreNomenclature"), Msg("TitreTypons"), Msg("TitreImplantation")}));
        else
            EXPECT_EQ(soulignes,
                      (QStringList {Msg("TitreNomenclature2"), Msg("TitreTypons"), Msg("TitreImplantation")}));
        const QStringList commentaires = {"nomenclature", "typon", "implantation", "suite"};
        EXPECT_EQ(autres.mid(autres.size() - 4), commentaires);
        // Without rows, the first title is at the top of the text area.
        EXPECT_EQ(imp.traces.front().y, f.BordHaut);
        // Title, empty line, comment, empty line: the implantation title sits 2 lines above its
        // comment, which takes two lines and is followed by an empty one.
        const TraceFeuille& dernierTitre = imp.traces[imp.traces.size() - 3];
        EXPECT_EQ(dernierTitre.texte, Msg("TitreImplantation"));
        EXPECT_EQ(imp.traces[imp.traces.size() - 2].y, dernierTitre.y + 2 * 21);
        EXPECT_EQ(f.PosY, dernierTitre.y + 5 * 21);
    }
}

TEST_F(FeuilleEssai, UnePoliceInconnueDevientArialEtLeDocumentSeTermine)
{
    Document d;
    for (const auto& [demandee, obtenue] : {std::pair {"DejaVu Sans", "DejaVu Sans"}, std::pair {"Pas une police", "Arial"}}) {
        ImprimanteEnregistreuse imp;
        EXPECT_TRUE(ImprimerFeuille(imp, demandee, 14, ChoixFeuille(), d, {}, false));
        EXPECT_EQ(imp.police, QString::fromLatin1(obtenue));
        EXPECT_EQ(imp.taille, 14);
        EXPECT_EQ(imp.documentsTermines, 1);
    }
    ImprimanteEnregistreuse refus;
    refus.reussite = false;
    EXPECT_FALSE(ImprimerFeuille(refus, "Arial", 8, ChoixFeuille(), d, {}, false));
}

TEST(TaillePoliceFeuille, RameneeEntre2Et100)
{
    const std::vector<std::pair<QString, double>> cas = {
        {"8", 8}, {"", 2}, {"abc", 2}, {"1", 2}, {"150", 100}, {"8.5", 8.5}, {"12pt", 12}, {"100", 100}};
    for (const auto& [texte, taille] : cas)
        EXPECT_EQ(TaillePoliceFeuille(texte), taille) << texte.toStdString();
}

} // namespace
