// The Edit menu's insert command: another document's objects go to the clipboard with
// copies in the undo record, and a paste starts in the multiple-selection mode.
#include "tests/support/reponses_fichier.h"
#include "editor/edition_canevas.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/select_file.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/editor/edition_essai.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

using platform::Form;
using platform::ScriptedAnswers;

QString Msg(const char* cle) { return LNG_GetMsg(QStringLiteral("Tavrin"), QString::fromLatin1(cle)); }
QString SansCR(QString s) { return s.remove(QLatin1Char('\r')); }

// Where the copy of a file's old content that a cut-short save left stands, if anywhere.
enum class CopieLaissee {
    Aucune,
    ACote,               // beside the file
    DansLeCache,         // in the cache folder
    DUnAutreDansLeCache, // only a file of the same name in another folder has one, in the cache
};

class Inserer : public EditionEssai {
protected:
    Inserer()
    {
        Select_File::DefinirVariante(VarianteSelectFile::Tavrin());
        resistance = Ajouter(QStringLiteral("Résistances"), QStringLiteral("_Résistance 1/4W"), false);
    }

    std::shared_ptr<TypeCompo> Ajouter(const QString& categ, const QString& id, bool etirable)
    {
        auto ty = std::make_shared<TypeCompo>();
        ty->Categ = ty->Categ_Alias = categ;
        ty->ID = ty->ID_Alias = id;
        ty->Etirable = etirable;
        ty->Liste_Pastille.resize(2);
        t->Catalogue.ListeTypesCompo.push_back(ty);
        return ty;
    }
    // A fixture document, or bytes written for the test, in the program folder.
    QString Copier(const char* fixture)
    {
        const QString nom = QFileInfo(QString::fromLatin1(fixture)).fileName();
        const QString chemin = QDir(dossiers.program()).filePath(nom);
        QFile::copy(fixturePath(QString::fromLatin1(fixture)), chemin);
        return nom;
    }
    QString Ecrire(const char* nom, const QByteArray& octets)
    {
        QFile f(QDir(dossiers.program()).filePath(QString::fromLatin1(nom)));
        f.open(QIODevice::WriteOnly);
        f.write(octets);
        return QString::fromLatin1(nom);
    }
    // Leaves the copy of a file of the program folder's old content where a cut-short save
    // would have: its path, or empty when the message must name none.
    QString LaisserCopie(CopieLaissee ou, const QString& nom, const QByteArray& octets)
    {
        const QString chemin = QDir(dossiers.program()).filePath(nom);
        QString copie;
        if (ou == CopieLaissee::ACote) {
            const QString base = nom.left(nom.lastIndexOf(QLatin1Char('.')));
            copie = QDir(dossiers.program()).filePath(base + QStringLiteral(" (before saving).tvd"));
        } else if (ou == CopieLaissee::DansLeCache) {
            copie = platform::oldContentCopyInCache(chemin);
        } else if (ou == CopieLaissee::DUnAutreDansLeCache) {
            const QString autre = ailleurs.filePath(nom);
            EXPECT_TRUE(platform::writeBinaryFile(autre, ""));
            EXPECT_TRUE(platform::writeBinaryFile(platform::oldContentCopyInCache(autre), octets));
        }
        if (!copie.isEmpty()) {
            EXPECT_TRUE(platform::writeBinaryFile(copie, octets));
        }
        return copie;
    }
    // Whether a message names that copy (or, for none, any copy).
    static void AttendreCopie(const QString& texte, const QString& copie)
    {
        const QString mention = LNG_GetMsg(QStringLiteral("ModuleTavrin"), QStringLiteral("VF_CopieAvant"));
        if (copie.isEmpty()) {
            EXPECT_FALSE(texte.contains(mention.left(mention.indexOf(QStringLiteral("%1"))))) << texte.toStdString();
        } else {
            EXPECT_TRUE(texte.endsWith(QStringLiteral("\n\n") + mention.arg(copie))) << texte.toStdString();
        }
    }
    // Answers the file dialog with the file of the program folder.
    void Choisir(ScriptedAnswers& r, const QString& nom)
    {
        const QString dossier = dossiers.program();
        r.push(RepondreFichier(dossier, nom));
    }
    static ScriptedAnswers::Answer Noter(QString& texte)
    {
        return [&texte](Form& f) {
            ASSERT_EQ(f.Name(), QStringLiteral("Mess"));
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            f.Click(QStringLiteral("OK"));
        };
    }
    // A track selected and moved as a set: out of the document while the move is pending.
    std::shared_ptr<Piste> PisteDeplacee()
    {
        auto p = std::make_shared<Piste>();
        p->AddNoeud(1000, 1000);
        p->AddNoeud(1500, 1000);
        p->Selected = true;
        t->Doc.ListePistes.push_back(p);
        Mode(0);
        t->MM_Deplacer_Click();
        return p;
    }
    void PressePapierPlein()
    {
        t->PressePapierPistes.push_back(std::make_shared<Piste>());
        t->PressePapierComposants.push_back(std::make_shared<Composant>());
    }

    std::shared_ptr<TypeCompo> resistance;
    // The cache folder of the copies, and another folder with a file of the same name.
    QTemporaryDir cache, ailleurs;
    struct CacheEssai {
        explicit CacheEssai(const QString& dossier) { platform::setCacheFolder(dossier); }
        ~CacheEssai() { platform::setCacheFolder(QString()); }
    } cacheEssai{cache.path()};
};

TEST_F(Inserer, LaCommandeEstOfferte)
{
    EXPECT_TRUE(t->Ctl<QAction>(QStringLiteral("M_EditionInserer"))->isEnabled());
}

TEST_F(Inserer, UnDocumentV3ArriveAvecSesPlansDeMasseEtSesTextes)
{
    const auto strap = Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    const Document avant = t->Doc;
    ScriptedAnswers r;
    Choisir(r, Copier("document/circuit_v3.tvd"));
    t->Click(QStringLiteral("M_EditionInserer"));

    ASSERT_EQ(t->PressePapierComposants.size(), 2u);
    const Composant& r1 = *t->PressePapierComposants[0];
    EXPECT_EQ(r1.typec, resistance);
    EXPECT_EQ(r1.Ref, QStringLiteral("R1"));
    EXPECT_EQ(r1.angle, 90);
    EXPECT_EQ(r1.ListeNumPastEstPlanMasseCU1, (std::vector<int16_t> { 1, 2 }));
    const Composant& st1 = *t->PressePapierComposants[1];
    EXPECT_EQ(st1.typec, strap);
    EXPECT_EQ(st1.CompCX, 2250); // the centre of a stretchable component is computed
    EXPECT_EQ(st1.ListeNumPastEstPlanMasseCU2, (std::vector<int16_t> { 2 }));
    ASSERT_EQ(t->PressePapierPistes.size(), 2u);
    EXPECT_FALSE(t->PressePapierPistes[0]->EstPlanMasse);
    EXPECT_TRUE(t->PressePapierPistes[1]->EstPlanMasse);
    EXPECT_EQ(t->PressePapierPistes[0]->Liste_Noeud.size(), 3u);
    ASSERT_EQ(t->PressePapierTextes.size(), 2u);
    EXPECT_EQ(t->PressePapierTextes[0]->FName, QStringLiteral("Arial"));
    EXPECT_FALSE(t->PressePapierTextes[0]->Selected);

    // Copies, not the clipboard objects, are in the removed half of the record.
    ASSERT_EQ(t->Undo.Liste_CompoAncien.size(), 2u);
    EXPECT_NE(t->Undo.Liste_CompoAncien[0], t->PressePapierComposants[0]);
    EXPECT_EQ(t->Undo.Liste_CompoAncien[0]->Ref, QStringLiteral("R1"));
    EXPECT_EQ(t->Undo.Liste_PisteAncien.size(), 2u);
    EXPECT_EQ(t->Undo.Liste_TexteAncien.size(), 2u);
    EXPECT_TRUE(t->Undo.Liste_CompoNouveau.empty());

    // A paste follows the pointer; the open document is untouched.
    EXPECT_EQ(t->ModeSouris, 0);
    EXPECT_EQ(t->EtatSouris, 11);
    EXPECT_TRUE(t->Doc.EstVide());
    EXPECT_EQ(t->Doc.TailleX, avant.TailleX);
    EXPECT_EQ(t->Doc.MargeY1, avant.MargeY1);
    EXPECT_EQ(t->Doc.InfosProjet.Texte(0), avant.InfosProjet.Texte(0));
    EXPECT_FALSE(t->Modifie());

    // The next press drops copies; the clipboard keeps the inserted objects.
    Presser(2000, 2000);
    EXPECT_EQ(t->Doc.ListeComposants.size(), 2u);
    EXPECT_EQ(t->Doc.ListePistes.size(), 2u);
    EXPECT_EQ(t->Doc.ListeTextesCuivre.size(), 2u);
    EXPECT_EQ(t->PressePapierComposants.size(), 2u);
}

TEST_F(Inserer, UnDocumentV1ArriveSansPlanDeMasseNiTexte)
{
    Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    ScriptedAnswers r;
    Choisir(r, Copier("document/circuit_v1.tvd"));
    t->Click(QStringLiteral("M_EditionInserer"));
    ASSERT_EQ(t->PressePapierComposants.size(), 2u);
    EXPECT_TRUE(t->PressePapierComposants[0]->ListeNumPastEstPlanMasseCU1.empty());
    ASSERT_EQ(t->PressePapierPistes.size(), 2u);
    EXPECT_FALSE(t->PressePapierPistes[1]->EstPlanMasse);
    EXPECT_TRUE(t->PressePapierTextes.empty());
    EXPECT_EQ(t->EtatSouris, 11);
}

TEST_F(Inserer, UnTypeManquantEstLaisseDeCoteEtSignale)
{
    QString texte;
    ScriptedAnswers r;
    Choisir(r, Copier("document/circuit_v3.tvd"));
    r.push(Noter(texte));
    t->Click(QStringLiteral("M_EditionInserer"));
    EXPECT_EQ(SansCR(texte), SansCR(Msg("InsererFichierPb1") + Msg("InsererFichierPb2") + "\"ST1\"\r\n" +
                                    Msg("InsererFichierPb3") + "\"Straps\" -> \"_Strap\"\r\n\r\n" +
                                    Msg("InsererFichierPb4")));
    ASSERT_EQ(t->PressePapierComposants.size(), 1u);
    EXPECT_EQ(t->PressePapierComposants[0]->Ref, QStringLiteral("R1"));
    EXPECT_EQ(t->Undo.Liste_CompoAncien.size(), 1u);
    EXPECT_EQ(t->EtatSouris, 11);
}

TEST_F(Inserer, DeDeuxTypesEgauxLeDernierChargeEstPris)
{
    Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    const auto second = Ajouter(resistance->Categ, resistance->ID, false);
    ScriptedAnswers r;
    Choisir(r, Copier("document/circuit_v3.tvd"));
    t->Click(QStringLiteral("M_EditionInserer"));
    ASSERT_FALSE(t->PressePapierComposants.empty());
    EXPECT_EQ(t->PressePapierComposants[0]->typec, second);
}

TEST_F(Inserer, UnDocumentVideMeneAuMessageDuCollage)
{
    QByteArray v3 = "\"TAVRIN\",\"TVD\",3\r\n";
    for (int i = 0; i < 12; ++i)
        v3 += "0\r\n\r\n";
    v3 += "6700,4750\r\n400,400,400,400\r\n0\r\n0\r\n0\r\n";
    QString texte;
    ScriptedAnswers r;
    Choisir(r, Ecrire("vide.tvd", v3));
    r.push(Noter(texte));
    t->Click(QStringLiteral("M_EditionInserer"));
    EXPECT_EQ(SansCR(texte), SansCR(Msg("ErreurCollerMsg")));
    EXPECT_NE(t->EtatSouris, 11);
    EXPECT_EQ(r.pending(), 0);
}

// A refused file (newer version, damaged) changes nothing: the clipboard, the undo record
// and a set being moved stay as they were.
class InsertionRefusee : public Inserer, public ::testing::WithParamInterface<int> {};

TEST_P(InsertionRefusee, NeChangeRien)
{
    PressePapierPlein();
    const ListeComposantsT pressePapier = t->PressePapierComposants;
    const auto p = PisteDeplacee();
    ASSERT_EQ(t->EtatSouris, 12);
    const ListePistesT undo = t->Undo.Liste_PisteAncien; // the move's copy of the track
    ASSERT_EQ(undo.size(), 1u);
    const bool modifie = t->Modifie();

    QByteArray octets = "\"TAVRIN\",\"TVD\",9\r\n0\r\n";
    if (GetParam() == 1) {
        QFile f(fixturePath(QStringLiteral("document/circuit_v3.tvd")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray tout = f.readAll();
        octets = tout.left(tout.indexOf("#FALSE#")); // cut inside the first track
    }
    QString texte;
    ScriptedAnswers r;
    Choisir(r, Ecrire("refuse.tvd", octets));
    r.push(Noter(texte));
    t->Click(QStringLiteral("M_EditionInserer"));
    EXPECT_FALSE(texte.isEmpty());
    EXPECT_EQ(t->PressePapierComposants, pressePapier);
    EXPECT_EQ(t->PressePapierPistes.size(), 1u);
    EXPECT_EQ(t->Undo.Liste_PisteAncien, undo);
    EXPECT_EQ(t->EtatSouris, 12);
    EXPECT_EQ(t->DeplacementPistes, ListePistesT { p });
    EXPECT_TRUE(t->Doc.ListePistes.empty());
    EXPECT_EQ(t->Modifie(), modifie);
}

INSTANTIATE_TEST_SUITE_P(Fichiers, InsertionRefusee, ::testing::Values(0, 1),
                         [](const auto& i) { return std::string(i.param == 0 ? "PlusRecent" : "Coupe"); });

// A header by its version: the fixture of versions 1 to 3 arrives; a version below 1 (never
// written: a damaged header) and the next version are refused with a message that names
// the file, and the clipboard, the undo record and the pointer's mode stay as they were.
struct CasVersionInseree {
    const char* nom;
    int16_t version;
    const char* refus; // the message's keys' stem, or nullptr when the file arrives
    CopieLaissee copie = CopieLaissee::Aucune;
};

void PrintTo(const CasVersionInseree& c, std::ostream* os) { *os << c.nom; }

class InsertionEntete : public Inserer, public ::testing::WithParamInterface<CasVersionInseree> {};

TEST_P(InsertionEntete, ArriveOuEstRefuseeAvecLeNomDuFichier)
{
    const CasVersionInseree& c = GetParam();
    Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    const bool connue = c.version >= 1 && c.version <= 3;
    QFile source(fixturePath(QStringLiteral("document/circuit_v%1.tvd").arg(connue ? c.version : 3)));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray octets = source.readAll();
    octets.replace(0, octets.indexOf('\r'), "\"TAVRIN\",\"TVD\"," + QByteArray::number(c.version));
    PressePapierPlein();
    const ListeComposantsT pressePapier = t->PressePapierComposants;
    const int16_t etat = t->EtatSouris;

    QString texte;
    ScriptedAnswers r;
    const QString nom = Ecrire("entete.tvd", octets);
    const QString copie = LaisserCopie(c.copie, nom, octets);
    Choisir(r, nom);
    if (c.refus)
        r.push(Noter(texte));
    t->Click(QStringLiteral("M_EditionInserer"));
    EXPECT_EQ(r.pending(), 0);
    if (c.refus) {
        const QString chemin = QDir(dossiers.program()).filePath(nom);
        const QString cle = QString::fromLatin1(c.refus);
        EXPECT_EQ(texte, SansCR(LNG_GetMsg(QStringLiteral("ModuleTavrin"), cle + QLatin1Char('1')) + QStringLiteral("TVD")
                                + LNG_GetMsg(QStringLiteral("ModuleTavrin"), cle + QLatin1Char('2'))
                                + FichierRefuse(chemin)));
        if (copie.isEmpty()) {
            EXPECT_TRUE(texte.endsWith(chemin));
        }
        AttendreCopie(texte, copie);
        EXPECT_EQ(t->PressePapierComposants, pressePapier);
        EXPECT_EQ(t->PressePapierPistes.size(), 1u);
        EXPECT_TRUE(t->Undo.EstVide());
        EXPECT_EQ(t->EtatSouris, etat);
    } else {
        EXPECT_EQ(t->PressePapierComposants.size(), 2u);
        EXPECT_EQ(t->PressePapierPistes.size(), 2u);
        EXPECT_EQ(t->EtatSouris, 11);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, InsertionEntete,
                         ::testing::Values(CasVersionInseree {"MoinsUn", -1, "VF_Corrompu"},
                                           CasVersionInseree {"Zero", 0, "VF_Corrompu"},
                                           CasVersionInseree {"MoinsDeux", -2, "VF_Corrompu"},
                                           CasVersionInseree {"Un", 1, nullptr},
                                           CasVersionInseree {"Deux", 2, nullptr},
                                           CasVersionInseree {"Trois", 3, nullptr},
                                           CasVersionInseree {"Quatre", 4, "VF_TropRecent"},
                                           CasVersionInseree {"ZeroCopieDansLeCache", 0, "VF_Corrompu",
                                                              CopieLaissee::DansLeCache},
                                           CasVersionInseree {"ZeroCopieDUnAutreDansLeCache", 0, "VF_Corrompu",
                                                              CopieLaissee::DUnAutreDansLeCache}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Inserer, UnFichierCoupeNInsereRienEtLeDit)
{
    QFile f(fixturePath(QStringLiteral("document/circuit_v3.tvd")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tout = f.readAll();
    QString texte;
    ScriptedAnswers r;
    Choisir(r, Ecrire("coupe.tvd", tout.left(tout.indexOf("#FALSE#")))); // inside the first track
    r.push(Noter(texte));
    Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    t->Click(QStringLiteral("M_EditionInserer"));
    EXPECT_TRUE(SansCR(texte).startsWith(SansCR(Msg("InsererFichierErreur"))));
    EXPECT_TRUE(t->PressePapierComposants.empty());
    EXPECT_TRUE(t->PressePapierPistes.empty());
    EXPECT_TRUE(t->Undo.EstVide());
    EXPECT_NE(t->EtatSouris, 11);
}

// A board a crash cut short in its body during its save: File > Open and Edit > Insert both
// refuse it naming the copy that holds its old content, beside it or in the cache folder, and
// never the copy in the cache of a board of the same name in another folder.
enum class CommandeLecture { Ouvrir, Inserer };
struct CasCopieAuRefus {
    const char* nom;
    CommandeLecture commande;
    CopieLaissee copie;
};
void PrintTo(const CasCopieAuRefus& c, std::ostream* os) { *os << c.nom; }

class CorpsCoupeAuRefus : public Inserer, public ::testing::WithParamInterface<CasCopieAuRefus> {};

TEST_P(CorpsCoupeAuRefus, NommeLaCopieDuFichierSeulement)
{
    const CasCopieAuRefus& c = GetParam();
    Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    const QByteArray tout = readBytes(fixturePath(QStringLiteral("document/circuit_v3.tvd")));
    const QString nom = Ecrire("carte.tvd", tout.left(tout.indexOf("#FALSE#"))); // inside the first track
    const QString copie = LaisserCopie(c.copie, nom, tout);
    QString texte;
    ScriptedAnswers r;
    Choisir(r, nom);
    r.push(Noter(texte));
    if (c.commande == CommandeLecture::Ouvrir)
        t->Click(QStringLiteral("Menu_FichierOuvrir"));
    else
        t->Click(QStringLiteral("M_EditionInserer"));
    EXPECT_EQ(r.pending(), 0);
    const char* debut = c.commande == CommandeLecture::Ouvrir ? "LectureTvdErreur" : "InsererFichierErreur";
    EXPECT_TRUE(SansCR(texte).startsWith(SansCR(Msg(debut)))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QDir(dossiers.program()).filePath(nom))) << texte.toStdString();
    AttendreCopie(texte, copie);
    EXPECT_TRUE(t->PressePapierComposants.empty());
    EXPECT_TRUE(t->Doc.NomFichierTVD.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CorpsCoupeAuRefus,
    ::testing::Values(
        CasCopieAuRefus{"OuvrirCopieDansLeCache", CommandeLecture::Ouvrir, CopieLaissee::DansLeCache},
        CasCopieAuRefus{"OuvrirCopieDUnAutreDansLeCache", CommandeLecture::Ouvrir, CopieLaissee::DUnAutreDansLeCache},
        CasCopieAuRefus{"InsererCopieACote", CommandeLecture::Inserer, CopieLaissee::ACote},
        CasCopieAuRefus{"InsererCopieDansLeCache", CommandeLecture::Inserer, CopieLaissee::DansLeCache},
        CasCopieAuRefus{"InsererCopieDUnAutreDansLeCache", CommandeLecture::Inserer,
                        CopieLaissee::DUnAutreDansLeCache}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Inserer, AnnulerLeDialogueNeChangeRien)
{
    PressePapierPlein();
    ScriptedAnswers r;
    r.push([](Form& f) { f.Click(QStringLiteral("Annuler")); });
    t->Click(QStringLiteral("M_EditionInserer"));
    EXPECT_EQ(t->PressePapierComposants.size(), 1u);
    EXPECT_EQ(t->PressePapierPistes.size(), 1u);
}

TEST_F(Inserer, UnDeplacementEnCoursRevientDansLeDocumentAvantLInsertion)
{
    Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    const auto p = PisteDeplacee();
    ASSERT_EQ(t->EtatSouris, 12);
    ASSERT_TRUE(t->Doc.ListePistes.empty());
    ScriptedAnswers r;
    Choisir(r, Copier("document/circuit_v3.tvd"));
    t->Click(QStringLiteral("M_EditionInserer"));
    ASSERT_EQ(t->Doc.ListePistes.size(), 1u);
    EXPECT_EQ(t->Doc.ListePistes[0], p);
    EXPECT_EQ(t->EtatSouris, 11);
}

} // namespace

namespace {

// Components the board holds already; distinct objects, as the undo record tells them apart.
void Remplir(Document& d, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        d.ListeComposants.push_back(std::make_shared<Composant>());
}

} // namespace

// The file's two components fit only while the board stays within what its file counts.
TEST_F(Inserer, AuDelaDuNombreDeComposantsQuUnFichierCompteRienNEstInsere)
{
    Ajouter(QStringLiteral("Straps"), QStringLiteral("_Strap"), true);
    for (const size_t deja : { size_t(32766), size_t(32765) }) {
        SCOPED_TRACE(deja);
        t->Doc = Document();
        Remplir(t->Doc, deja);
        PressePapierPlein();
        const ListeComposantsT pressePapier = t->PressePapierComposants;
        t->ResetUndo();
        QString texte;
        ScriptedAnswers r;
        Choisir(r, Copier("document/circuit_v3.tvd"));
        const bool refuse = deja + 2 > 32767;
        if (refuse)
            r.push(Noter(texte));
        t->Click(QStringLiteral("M_EditionInserer"));
        EXPECT_EQ(r.pending(), 0);
        if (refuse) {
            EXPECT_TRUE(texte.contains(QStringLiteral("32767"))) << texte.toStdString();
            EXPECT_EQ(t->PressePapierComposants, pressePapier);
            EXPECT_TRUE(t->Undo.EstVide());
            EXPECT_NE(t->EtatSouris, 11);
        } else {
            EXPECT_EQ(t->PressePapierComposants.size(), 2u);
            EXPECT_EQ(t->EtatSouris, 11);
            Presser(2000, 2000);
            EXPECT_EQ(t->Doc.ListeComposants.size(), 32767u);
        }
        t->PressePapierComposants.clear();
        t->PressePapierPistes.clear();
    }
}
