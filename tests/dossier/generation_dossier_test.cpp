// Terminer driven through the wizard with scripted answers: the guard, the checks and their
// messages, the overwrite question, the sub-folder, the locking during the run, the failures
// reported; the progress through a recorder; and one whole dossier checked by independent
// HTML readers.
#include "tests/dossier/dossier_essai.h"

#include "dossier/generation_dossier.h"
#include "dossier/regles_dossier.h"
#include "dossier/taches_dossier.h"
#include "model/bibliotheque_tvt.h"
#include "model/document_tvd.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

namespace {

QString M(const char* cle) { return LNG_GetMsg(QStringLiteral("DossierHTML"), QLatin1String(cle)); }
// The message box shows line ends as line feeds.
QString Affiche(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

const char* const Verrouilles[9] = {"Chk_Bmp", "Bt6_P",   "BtAnnuler",  "BtPrec",        "BtSuiv",
                                    "BtTerm",  "Txt6_Emplacement", "Txt6_Racine", "Chk6_SsDossier"};

// Nothing to publish but the page: every section and information box unticked.
void Rien(Html_Data& v)
{
    for (int16_t Html_Data::*c : {&Html_Data::Chk1_Projet, &Html_Data::Chk1_Carte, &Html_Data::Chk1_Version,
                                  &Html_Data::Chk1_Date, &Html_Data::Chk1_Auteur, &Html_Data::Chk1_Mail,
                                  &Html_Data::Chk1_www, &Html_Data::Chk1_Organisation, &Html_Data::Chk1_Coordonnees,
                                  &Html_Data::Chk2_Schema, &Html_Data::Chk3_Implantation, &Html_Data::Chk4_Typon,
                                  &Html_Data::Chk5_Nomenclature, &Html_Data::Chk5_Telechargement, &Html_Data::Chk5_TVT,
                                  &Html_Data::Chk6_SsDossier})
        v.*c = 0;
}

// The wizard on the hand-made circuit, its types read from the example library, which also
// lies in the program folder.
class Generation : public ::testing::Test, public DossierEssai {
protected:
    Generation()
    {
        bibliotheque = fixturePath(QStringLiteral("bibliotheque/exemple.tvt"));
        LireFichierTVT(bibliotheque, cat, true, true);
        EXPECT_TRUE(Lecture_TVD(hote.Doc, cat, fixturePath(QStringLiteral("document/circuit_v3.tvd"))));
        platform::copyFile(bibliotheque, QDir(dossiers.program()).filePath(QStringLiteral("exemple.tvt")));
        Regler([&](Html_Data& v) {
            Rien(v);
            v.Txt6_Emplacement = dest.path();
            v.Txt6_Racine = QStringLiteral("carte");
        });
        hote.Marquages = 0;
    }
    void Regler(const std::function<void(Html_Data&)>& f)
    {
        Html_Data v = w->LireControles();
        f(v);
        w->EcrireControles(v);
    }
    void Terminer()
    {
        w->EtapeCourante = 7;
        w->AfficherEtape();
        w->BtTerm_Click();
    }
    QString Dest(const QString& nom) const { return QDir(dest.path()).filePath(nom); }
    QStringList Contenu() const { return QDir(dest.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name); }
    // Answers the message box, keeping what it showed.
    static ScriptedAnswers::Answer Repondre(QString& texte, QString& titre, const char* bouton)
    {
        return [&texte, &titre, bouton](Form& f) {
            EXPECT_EQ(f.Name(), QStringLiteral("Mess"));
            texte = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
            titre = f.Caption();
            f.Click(QLatin1String(bouton));
        };
    }
    void AttendreUtilisable()
    {
        for (const char* n : Verrouilles)
            EXPECT_EQ(C<QWidget>(n)->isEnabled(), std::string(n) != "BtSuiv") << n;
        EXPECT_EQ(w->EtapeCourante, 7);
        EXPECT_FALSE(w->EnCours);
    }

    // A copy of the example library in another folder, as a library the user loads.
    QString CopieAilleurs(const QString& nom)
    {
        const QString chemin = ailleurs.filePath(nom);
        platform::copyFile(bibliotheque, chemin);
        return chemin;
    }

    // The destination, a folder inside one of the test's own: whatever a faulty run writes
    // beside it stays there, where the test can see it.
    class Destination {
    public:
        Destination() { QDir(autour_.path()).mkdir(QStringLiteral("dest")); }
        QString path() const { return autour_.filePath(QStringLiteral("dest")); }
        // What lies beside the destination.
        QStringList Voisins() const
        {
            QStringList l = QDir(autour_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            l.removeOne(QStringLiteral("dest"));
            return l;
        }

    private:
        QTemporaryDir autour_;
    };

    QString bibliotheque;
    CatalogueTypes cat;
    Destination dest;
    QTemporaryDir ailleurs;
};

TEST_F(Generation, TerminerNeFaitRienHorsDeLaDerniereEtape)
{
    const QString legende = w->Lbl6_ATache->text();
    ScriptedAnswers r;
    for (int16_t e = 1; e <= 6; ++e) {
        w->EtapeCourante = e;
        w->BtTerm_Click();
        EXPECT_EQ(w->EtapeCourante, e);
    }
    EXPECT_TRUE(r.shown().isEmpty());
    EXPECT_EQ(w->Lbl6_ATache->text(), legende);
    EXPECT_TRUE(Contenu().isEmpty());
}

struct CasRefus {
    const char* nom;
    // Sets the destination, root and sub-folder box; may make files in the destination.
    std::function<void(Html_Data&, const QString& dest)> regler;
    std::function<QString(const QString& dest)> message;
};
void PrintTo(const CasRefus& c, std::ostream* os) { *os << c.nom; }
class Refus : public Generation, public ::testing::WithParamInterface<CasRefus> {};

// A refused check shows its message alone and stops: nothing is made, nothing stored, and the
// wizard stays usable on its last step.
TEST_P(Refus, MessageEtRienDEcrit)
{
    Regler([&](Html_Data& v) { GetParam().regler(v, dest.path()); });
    const QStringList avant = Contenu();
    const Html_Data stockes = hote.Doc.DonneesDossier;
    QString texte, titre;
    ScriptedAnswers r;
    r.push(Repondre(texte, titre, "OK"));
    Terminer();
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(titre, M("TermErrT"));
    EXPECT_EQ(texte, Affiche(GetParam().message(dest.path())));
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(dest.Voisins().join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_EQ(w->Lbl6_ATache->text(), M("TermTache1"));
    EXPECT_EQ(w->Pb6_GeneralTxt->text(), QStringLiteral("50 %"));
    EXPECT_EQ(hote.Doc.DonneesDossier, stockes);
    EXPECT_EQ(hote.Marquages, 0);
    AttendreUtilisable();
}
QString Introuvable(const QString& d) { return M("TermErr1") + d + M("TermErr2"); }
const CasRefus CasRefusTable[] = {
    {"DestinationVide", [](Html_Data& v, const QString&) { v.Txt6_Emplacement.clear(); },
     [](const QString&) { return Introuvable(QString()); }},
    {"DestinationAvecJoker", [](Html_Data& v, const QString& d) { v.Txt6_Emplacement = d + "/a*"; },
     [](const QString& d) { return Introuvable(d + "/a*"); }},
    {"DestinationAbsente", [](Html_Data& v, const QString& d) { v.Txt6_Emplacement = d + "/absent"; },
     [](const QString& d) { return Introuvable(d + "/absent"); }},
    {"DestinationEstUnFichier",
     [](Html_Data& v, const QString& d) {
         platform::writeBinaryFile(d + "/f.txt", "f");
         v.Txt6_Emplacement = d + "/f.txt";
     },
     [](const QString& d) { return M("TermErrFichier") + "\r\n\r\n" + d + "/f.txt"; }},
    {"RacineVide", [](Html_Data& v, const QString&) { v.Txt6_Racine.clear(); },
     [](const QString&) { return M("TermErr3"); }},
    {"RacineQuiRemonte", [](Html_Data& v, const QString&) { v.Txt6_Racine = "../dehors"; },
     [](const QString&) { return M("TermErrRacine"); }},
    {"RacineAvecSeparateur", [](Html_Data& v, const QString&) { v.Txt6_Racine = "a/b"; },
     [](const QString&) { return M("TermErrRacine"); }},
    {"RacineDossierParent",
     [](Html_Data& v, const QString&) {
         v.Txt6_Racine = "..";
         v.Chk6_SsDossier = 1;
     },
     [](const QString&) { return M("TermErrRacine"); }},
    {"RacinePoint", [](Html_Data& v, const QString&) { v.Txt6_Racine = "."; },
     [](const QString&) { return M("TermErrRacine"); }},
    {"SousDossierEstUnFichier",
     [](Html_Data& v, const QString& d) {
         platform::writeBinaryFile(d + "/carte", "f");
         v.Chk6_SsDossier = 1;
     },
     [](const QString& d) { return M("TermErrFichier") + "\r\n\r\n" + d + "/carte"; }},
};
INSTANTIATE_TEST_SUITE_P(Table, Refus, ::testing::ValuesIn(CasRefusTable),
                         [](const auto& i) { return std::string(i.param.nom); });

// Every file the run would replace is listed once, the page first, then in the order of the
// boxes, a library loaded from elsewhere by its full path; Non leaves everything as it was.
TEST_F(Generation, QuestionAvantDeRemplacerPuisNonNeChangeRien)
{
    const QString perso = CopieAilleurs(QStringLiteral("perso.tvt"));
    hote.Ouvertes = {NomFichierTVT {perso}};
    Regler([](Html_Data& v) {
        for (int16_t Html_Data::*c :
             {&Html_Data::Chk2_Schema, &Html_Data::Chk2_ImApercu, &Html_Data::Chk2_ImSchema, &Html_Data::Chk3_Implantation,
              &Html_Data::Chk3_ImApercu, &Html_Data::Chk3_ImImplantation, &Html_Data::Chk3_Apercu1, &Html_Data::Chk3_Im1,
              &Html_Data::Chk3_Apercu2, &Html_Data::Chk3_Im2, &Html_Data::Chk4_Typon, &Html_Data::Chk4_Face1,
              &Html_Data::Chk4_Face2, &Html_Data::Chk4_ImApercu, &Html_Data::Chk4_ImTypon, &Html_Data::Chk5_Telechargement,
              &Html_Data::Chk5_TVD, &Html_Data::Chk5_TVT, &Html_Data::Chk5_Plus, &Html_Data::Chk5_Plus2})
            v.*c = 1;
        v.Txt2_FApercu = "/src/ap.gif";
        v.Txt2_FSchema = "/src/sch.gif";
        v.Txt3_Apercu1 = "/src/a1.jpg";
        v.Txt3_Im1 = "/src/i1.jpg";
        v.Txt3_Apercu2 = "/src/a2.jpg";
        v.Txt3_Im2 = "/src/i2.jpg";
        v.Txt5_FPlus = "/src/p1.zip";
        v.Txt5_FPlus2 = "/src/p2.zip";
    });
    w->Chk_Bmp->setChecked(true);
    // In BMP mode the drawn pictures are written, so looked for, under their ".bmp" names;
    // their ".gif" namesakes stay untouched and unlisted.
    const QStringList presents = {"carte.html",     "ap.gif",         "sch.gif",        "carteaimp.bmp",
                                  "carteimp.bmp",   "a1.jpg",         "a2.jpg",         "i1.jpg",
                                  "i2.jpg",         "carteapcb1.bmp", "cartepcb1.bmp",  "carteapcb2.bmp",
                                  "cartepcb2.bmp",  "carte.tvd",      "p1.zip",         "p2.zip",
                                  "exemple.tvt",    "perso.tvt"};
    const QStringList autres = {"carteaimp2.gif", "carteimp2.gif", "carteaimp.gif",   "carteimp.gif",
                                "carteapcb1.gif", "cartepcb1.gif", "carteapcb2.gif", "cartepcb2.gif"};
    for (const QString& n : presents + autres)
        platform::writeBinaryFile(Dest(n), "ancien " + n.toUtf8());
    const QStringList avant = Contenu();

    QString texte, titre;
    ScriptedAnswers r;
    r.push(Repondre(texte, titre, "Annuler"));
    Terminer();
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(titre, M("TermErrT2"));
    QStringList attendus = presents;
    attendus.last() = perso;
    EXPECT_EQ(texte, Affiche(M("TermErr4") + "\r\n\r\n" + attendus.join("\r\n")));
    EXPECT_EQ(Contenu(), avant);
    for (const QString& n : avant)
        EXPECT_EQ(readBytes(Dest(n)), "ancien " + n.toUtf8()) << n.toStdString();
    EXPECT_EQ(hote.Marquages, 0);
    AttendreUtilisable();
}

// A sub-folder made by the run holds nothing to replace; made once, the next run asks.
TEST_F(Generation, SousDossierCreeSansQuestionPuisQuestionAuRetour)
{
    Regler([](Html_Data& v) {
        v.Chk6_SsDossier = 1;
        v.Chk1_Projet = 1;
    });
    {
        ScriptedAnswers r;
        Terminer();
        EXPECT_TRUE(r.shown().isEmpty());
    }
    const QString page = Dest(QStringLiteral("carte/carte.html"));
    ASSERT_TRUE(platform::fileExists(page));
    // The settings of a completed run are the document's now.
    EXPECT_EQ(hote.Doc.DonneesDossier, w->LireControles());
    EXPECT_GT(hote.Marquages, 0);

    platform::writeBinaryFile(page, "ancienne");
    QString texte, titre;
    ScriptedAnswers r;
    r.push(Repondre(texte, titre, "OK"));
    Terminer();
    EXPECT_EQ(texte, Affiche(M("TermErr4") + "\r\n\r\ncarte.html"));
    EXPECT_TRUE(readBytes(page).startsWith("<HTML>\r\n"));
}

// While the page is written nothing can change or restart the run, nor close the wizard.
TEST_F(Generation, PendantLaGenerationLAssistantEstVerrouille)
{
    bool vu = false;
    QTimer::singleShot(0, w.get(), [&] {
        vu = true;
        EXPECT_TRUE(w->EnCours);
        for (const char* n : Verrouilles)
            EXPECT_FALSE(C<QWidget>(n)->isEnabled()) << n;
        w->BtAnnuler_Click();
        w->BtPrec_Click();
        w->BtTerm_Click();
        EXPECT_EQ(w->EtapeCourante, 7);
        EXPECT_FALSE(w->Unload());
        w->PressClose();
        EXPECT_TRUE(w->IsLoaded());
    });
    ScriptedAnswers r;
    Terminer();
    EXPECT_TRUE(vu);
    EXPECT_TRUE(r.shown().isEmpty());
    EXPECT_TRUE(platform::fileExists(Dest(QStringLiteral("carte.html"))));
    AttendreUtilisable();
    // Closing works again once the run is over.
    EXPECT_TRUE(w->Unload());
}

// The library search lets events run: the wizard is locked before it, so the settings the
// files are written with are the ones it stores.
TEST_F(Generation, VerrouilleDesLaRechercheDesBibliotheques)
{
    Regler([](Html_Data& v) { v.Chk5_TVT = 1; });
    int vus = 0;
    QTimer::singleShot(0, w.get(), [&] {
        ++vus;
        EXPECT_EQ(w->Lbl6_ATache->text(), M("TermTache1"));
        for (const char* n : Verrouilles)
            EXPECT_FALSE(C<QWidget>(n)->isEnabled()) << n;
    });
    ScriptedAnswers r;
    Terminer();
    EXPECT_EQ(vus, 1);
    AttendreUtilisable();
}

// Two boxes naming the same file in the folder (further files of one name from two
// folders, a loaded library named like the program's own) list it once.
TEST_F(Generation, QuestionNommeChaqueFichierUneFois)
{
    QDir(dest.path()).mkdir(QStringLiteral("src1"));
    QDir(dest.path()).mkdir(QStringLiteral("src2"));
    platform::writeBinaryFile(Dest("src1/p.zip"), "1");
    platform::writeBinaryFile(Dest("src2/p.zip"), "2");
    hote.Ouvertes = {NomFichierTVT {CopieAilleurs(QStringLiteral("exemple.tvt"))}};
    Regler([&](Html_Data& v) {
        v.Chk5_Telechargement = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_TVT = 1;
        v.Chk5_TVD = 0;
        v.Txt5_FPlus = Dest("src1/p.zip");
        v.Txt5_FPlus2 = Dest("src2/p.zip");
    });
    for (const char* n : {"carte.html", "p.zip", "exemple.tvt"})
        platform::writeBinaryFile(Dest(n), "ancien");
    QString texte, titre;
    ScriptedAnswers r;
    r.push(Repondre(texte, titre, "Annuler"));
    Terminer();
    EXPECT_EQ(texte, Affiche(M("TermErr4") + "\r\n\r\ncarte.html\r\np.zip\r\nexemple.tvt"));
}

// Libraries looked for but not offered (the downloads box unticked) are not copied, so a
// library of that name already in the folder is neither asked about nor touched.
TEST_F(Generation, SansTelechargementAucuneBibliothequeNEstDemandee)
{
    Regler([](Html_Data& v) {
        v.Chk5_TVT = 1;
        v.Chk5_Telechargement = 0;
    });
    platform::writeBinaryFile(Dest("exemple.tvt"), "ancienne");
    {
        ScriptedAnswers r;
        Terminer();
        EXPECT_TRUE(r.shown().isEmpty()) << r.shown().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(readBytes(Dest("exemple.tvt")), QByteArray("ancienne"));
    EXPECT_TRUE(platform::fileExists(Dest(QStringLiteral("carte.html"))));
}

// A run that stopped leaves its bars; the next one starts them from 0.
TEST_F(Generation, BarresAZeroAChaqueDepart)
{
    Regler([](Html_Data& v) { v.Chk5_TVT = 1; });
    platform::writeBinaryFile(Dest("carte.html"), "ancien");
    QString texte, titre;
    {
        ScriptedAnswers r;
        r.push(Repondre(texte, titre, "Annuler"));
        Terminer();
    }
    ASSERT_EQ(w->Pb6_TacheTxt->text(), QStringLiteral("100 %"));
    Regler([](Html_Data& v) { v.Txt6_Racine.clear(); });
    ScriptedAnswers r;
    r.push(Repondre(texte, titre, "OK"));
    Terminer();
    EXPECT_EQ(texte, Affiche(M("TermErr3")));
    EXPECT_EQ(w->Pb6_TacheTxt->text(), QStringLiteral("0 %"));
    const platform::Surface& s = w->Pb6_Tache->surface();
    EXPECT_NE(s.Point(s.ScaleWidth() / 2, s.ScaleHeight() / 2), 0xFF0000);
}

struct CasEchecRun {
    const char* nom;
    std::function<void(Html_Data&, const QString& dest)> regler;
    // The questions answered before the failure's message.
    QStringList reponses;
    QString fichier; // relative to the destination, or absolute
    // The first words of the message.
    const char* cle = "TermErrEchec";
};
void PrintTo(const CasEchecRun& c, std::ostream* os) { *os << c.nom; }
class Echecs : public Generation, public ::testing::WithParamInterface<CasEchecRun> {};

// A file that cannot be copied or written is reported by name; no page claims success (an
// earlier page stays as it was), the settings are not stored, the wizard stays usable.
TEST_P(Echecs, SignaleSansPageNiReglages)
{
    Regler([&](Html_Data& v) { GetParam().regler(v, dest.path()); });
    const QByteArray ancienne = "ancienne page";
    if (!QFileInfo(Dest("carte.html")).isDir())
        platform::writeBinaryFile(Dest("carte.html"), ancienne);
    QString q, qt, texte, titre;
    ScriptedAnswers r;
    for (const QString& b : GetParam().reponses)
        r.push(Repondre(q, qt, b == "Oui" ? "OK" : "Annuler"));
    r.push(Repondre(texte, titre, "OK"));
    Terminer();
    EXPECT_EQ(r.pending(), 0);
    EXPECT_EQ(titre, M("TermErrT"));
    EXPECT_TRUE(texte.startsWith(Affiche(M(GetParam().cle)).section(u'%', 0, 0))) << texte.toStdString();
    const QString fichier = QDir(dest.path()).filePath(GetParam().fichier);
    EXPECT_TRUE(texte.contains(fichier)) << texte.toStdString();
    if (!QFileInfo(Dest("carte.html")).isDir()) {
        EXPECT_EQ(readBytes(Dest("carte.html")), ancienne);
    }
    EXPECT_EQ(hote.Marquages, 0);
    AttendreUtilisable();
}
const CasEchecRun CasEchecsRun[] = {
    {"SourceDuSchemaDisparue",
     [](Html_Data& v, const QString& d) {
         v.Chk2_Schema = v.Chk2_ImApercu = 1;
         v.Txt2_FApercu = d + "/../parti-entre-temps.gif";
     },
     {"Oui"}, "../parti-entre-temps.gif"},
    {"PageImpossibleAEcrire", [](Html_Data&, const QString& d) { QDir(d).mkdir("carte.html"); }, {}, "carte.html"},
    // A link to nothing stands where the sub-folder would be made.
    {"SousDossierImpossibleACreer",
     [](Html_Data& v, const QString& d) {
         QFile::link(d + "/nulle-part", d + "/carte");
         v.Chk6_SsDossier = 1;
     },
     {}, "carte", "TermErrDossier"},
};
INSTANTIATE_TEST_SUITE_P(Table, Echecs, ::testing::ValuesIn(CasEchecsRun),
                         [](const auto& i) { return std::string(i.param.nom); });

// ---- The run through a recorder ----

struct Enregistreur : SuiviGeneration {
    void Legende(const QString& t) override { legendes << t; }
    void AvancementGeneral(int16_t p) override { general.push_back(p); }
    void AvancementTache(int16_t p) override { tache.push_back(p); }
    void Verrouiller(bool v) override { verrous.push_back(v); }
    int16_t Message(const QString& t, int16_t boutons, const QString&) override
    {
        messages << t;
        return boutons == 4 ? 6 : 1;
    }
    void Patienter() override { ++pauses; }
    QStringList legendes, messages;
    std::vector<int16_t> general, tache;
    std::vector<bool> verrous;
    int pauses = 0;
};

struct CasTaches {
    const char* nom;
    std::function<void(Html_Data&)> regler;
    std::vector<const char*> cles;
    std::vector<int16_t> general;
};
void PrintTo(const CasTaches& c, std::ostream* os) { *os << c.nom; }
class Taches : public Generation, public ::testing::WithParamInterface<CasTaches> {};

// Each task shows its caption as the overall bar moves on; the count made before the run is
// the count of its steps, so the bar ends at 100.
TEST_P(Taches, LegendesEtBarreGenerale)
{
    const QString sources = QDir(dest.path()).filePath(QStringLiteral("sources"));
    QDir(dest.path()).mkdir(QStringLiteral("sources"));
    for (const char* n : {"ap.gif", "sch.gif", "p1.zip", "p2.zip"})
        platform::writeBinaryFile(sources + "/" + n, n);
    DemandeDossier d;
    d.Reglages = w->LireControles();
    d.Reglages.Txt2_FApercu = sources + "/ap.gif";
    d.Reglages.Txt2_FSchema = sources + "/sch.gif";
    d.Reglages.Txt5_FPlus = sources + "/p1.zip";
    d.Reglages.Txt5_FPlus2 = sources + "/p2.zip";
    GetParam().regler(d.Reglages);
    d.DossierProgramme = dossiers.program();
    Enregistreur e;
    EXPECT_EQ(GenererDossier(d, hote, e), IssueDossier::Terminee);
    QStringList attendues;
    for (const char* c : GetParam().cles)
        attendues << M(c);
    EXPECT_EQ(e.legendes, attendues);
    EXPECT_EQ(e.general, GetParam().general);
    EXPECT_EQ(int(GetParam().cles.size()), TotalTaches(d.Reglages));
    EXPECT_EQ(e.verrous, (std::vector<bool> {true, false}));
    for (int16_t p : e.tache)
        EXPECT_TRUE(p >= 0 && p <= 100) << p;
    EXPECT_TRUE(e.messages.isEmpty()) << e.messages.join("|").toStdString();
}
const CasTaches CasTachesTable[] = {
    {"PageSeule", [](Html_Data&) {}, {"TermTache1", "TermTache2"}, {50, 100}},
    // Eight tasks: 12.5 % after the first goes to the even neighbour.
    {"HuitTaches",
     [](Html_Data& v) {
         v.Chk2_Schema = v.Chk2_ImApercu = v.Chk2_ImSchema = 1;
         v.Opt2_CT = true;
         v.Chk5_Nomenclature = 1;
         v.Chk5_Telechargement = v.Chk5_TVD = 1;
         v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = 0;
     },
     {"TermTache1", "TermTache2", "TermTache3", "TermTache3-1", "TermTache3-2", "TermTache6", "TermTache7",
      "TermTache7-1"},
     {12, 25, 38, 50, 62, 75, 88, 100}},
    {"TousLesTelechargements",
     [](Html_Data& v) {
         v.Chk5_Telechargement = v.Chk5_TVD = v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = v.Chk5_CPlus = 1;
     },
     {"TermTache1", "TermTache2", "TermTache7", "TermTache7-1", "TermTache7-2", "TermTache7-3"},
     {17, 33, 50, 67, 83, 100}},
};
INSTANTIATE_TEST_SUITE_P(Table, Taches, ::testing::ValuesIn(CasTachesTable),
                         [](const auto& i) { return std::string(i.param.nom); });

// The libraries the circuit uses, read from real library files: the program folder's by
// name, the loaded ones by path; a type with the same name in another category is no use.
// They are looked for (the task bar moving from 0 to 100) even when not offered.
TEST_F(Generation, BibliothequesUtiliseesLuesDansLesFichiers)
{
    const QString perso = CopieAilleurs(QStringLiteral("perso.tvt"));
    ListeTypesT types;
    LireFichierTVT(bibliotheque, types, false, false);
    for (auto& t : types)
        t->Categ = QStringLiteral("Autre ") + t->Categ;
    ASSERT_TRUE(EcrireFichierTVT(QDir(dossiers.program()).filePath(QStringLiteral("autre.tvt")), types));
    const QString inutile = ailleurs.filePath(QStringLiteral("inutile.tvt"));
    ASSERT_TRUE(EcrireFichierTVT(inutile, types));
    hote.Ouvertes = {NomFichierTVT {inutile}, NomFichierTVT {perso}};

    DemandeDossier d;
    d.Reglages = w->LireControles();
    d.Reglages.Chk5_TVT = 1;
    d.DossierProgramme = dossiers.program();
    Enregistreur e;
    ASSERT_EQ(GenererDossier(d, hote, e), IssueDossier::Terminee);
    EXPECT_EQ(e.tache, (std::vector<int16_t> {0, 50, 100, 0, 100}));
    EXPECT_EQ(Contenu(), QStringList {"carte.html"});

    d.Reglages.Chk5_Telechargement = 1;
    d.Reglages.Chk5_TVD = d.Reglages.Chk5_Plus = d.Reglages.Chk5_Plus2 = 0;
    ASSERT_EQ(GenererDossier(d, hote, e), IssueDossier::Terminee);
    EXPECT_EQ(Contenu(), (QStringList {"carte.html", "exemple.tvt", "perso.tvt"}));
    EXPECT_EQ(readBytes(Dest("exemple.tvt")), readBytes(bibliotheque));
    const QString page = QString::fromLatin1(readBytes(Dest("carte.html")));
    EXPECT_TRUE(page.contains(QStringLiteral("<UL><A HREF=\"exemple.tvt\">exemple.tvt (1 ko)</A><BR>\r\n"
                                             "<A HREF=\"perso.tvt\">perso.tvt (1 ko)</A><BR>\r\n</UL>")));

    // A circuit without components uses no library.
    hote.Doc.ListeComposants.clear();
    ASSERT_TRUE(QFile::remove(Dest("carte.html")) && QFile::remove(Dest("exemple.tvt")) && QFile::remove(Dest("perso.tvt")));
    ASSERT_EQ(GenererDossier(d, hote, e), IssueDossier::Terminee);
    EXPECT_EQ(Contenu(), QStringList {"carte.html"});
}

// A library kept in the settings folder (the program installed read-only) is found as
// start-up finds it, offered for download and copied under its name.
TEST_F(Generation, UneBibliothequeDuDossierDesReglagesEstOfferte)
{
    ASSERT_TRUE(QFile::remove(QDir(dossiers.program()).filePath(QStringLiteral("exemple.tvt"))));
    ASSERT_TRUE(platform::copyFile(bibliotheque, QDir(dossiers.settings()).filePath(QStringLiteral("exemple.tvt"))));
    DemandeDossier d;
    d.Reglages = w->LireControles();
    d.Reglages.Chk5_TVT = d.Reglages.Chk5_Telechargement = 1;
    d.Reglages.Chk5_TVD = d.Reglages.Chk5_Plus = d.Reglages.Chk5_Plus2 = 0;
    d.DossierProgramme = dossiers.program();
    Enregistreur e;
    ASSERT_EQ(GenererDossier(d, hote, e), IssueDossier::Terminee);
    EXPECT_EQ(Contenu(), (QStringList {"carte.html", "exemple.tvt"}));
    EXPECT_EQ(readBytes(Dest("exemple.tvt")), readBytes(bibliotheque));
    const QString page = QString::fromLatin1(readBytes(Dest("carte.html")));
    EXPECT_TRUE(page.contains(QStringLiteral("<UL><A HREF=\"exemple.tvt\">exemple.tvt (1 ko)</A><BR>\r\n</UL>")));
}

// A library of the program folder whose name holds "\\" or ":" is listed, offered and copied
// under its whole name, and a second run asks before replacing that file.
class BibliothequeNommee : public Generation, public ::testing::WithParamInterface<const char*> {};

TEST_P(BibliothequeNommee, CopieeSousSonNomEntier)
{
    const QString nom = QString::fromUtf8(GetParam());
    ASSERT_TRUE(QFile::remove(QDir(dossiers.program()).filePath(QStringLiteral("exemple.tvt"))));
    ASSERT_TRUE(platform::copyFile(bibliotheque, QDir(dossiers.program()).filePath(nom)));
    Regler([](Html_Data& v) {
        v.Chk5_Telechargement = v.Chk5_TVT = 1;
        v.Chk5_TVD = v.Chk5_Plus = v.Chk5_Plus2 = 0;
    });
    {
        ScriptedAnswers r;
        Terminer();
        EXPECT_TRUE(r.shown().isEmpty()) << r.shown().join(QLatin1Char(' ')).toStdString();
    }
    QStringList contenu = Contenu();
    contenu.sort();
    QStringList attendu {"carte.html", nom};
    attendu.sort();
    EXPECT_EQ(contenu, attendu);
    EXPECT_EQ(readBytes(Dest(nom)), readBytes(bibliotheque));
    const QString page = QString::fromLatin1(readBytes(Dest("carte.html")));
    const QString lien = QStringLiteral("<A HREF=\"") + QString::fromLatin1(QUrl::toPercentEncoding(nom))
        + QStringLiteral("\">") + nom + QStringLiteral(" (1 ko)</A><BR>");
    EXPECT_TRUE(page.contains(lien)) << page.toStdString();

    QString texte, titre;
    ScriptedAnswers r;
    r.push(Repondre(texte, titre, "Annuler"));
    Terminer();
    EXPECT_EQ(texte, Affiche(M("TermErr4") + "\r\n\r\ncarte.html\r\n" + nom));
}

INSTANTIATE_TEST_SUITE_P(Table, BibliothequeNommee, ::testing::Values("a:b.tvt", "x\\y.tvt", "C:\\lib\\z.tvt"),
                         [](const auto& i) { return "Nom" + std::to_string(i.index); });

// A destination folder whose name ends in "\\" or ":" receives the dossier: those are the
// last characters of its name, not a separator.
class DestinationNommee : public Generation, public ::testing::WithParamInterface<const char*> {};

TEST_P(DestinationNommee, RecoitLeDossier)
{
    const QString nom = QString::fromUtf8(GetParam());
    ASSERT_TRUE(QDir(dest.path()).mkdir(nom));
    Regler([&](Html_Data& v) { v.Txt6_Emplacement = Dest(nom); });
    ScriptedAnswers r;
    Terminer();
    EXPECT_TRUE(r.shown().isEmpty());
    EXPECT_EQ(Contenu(), QStringList {nom});
    EXPECT_EQ(QDir(Dest(nom)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"carte.html"});
}

INSTANTIATE_TEST_SUITE_P(Table, DestinationNommee, ::testing::Values("d\\", "x:y\\", "e:"),
                         [](const auto& i) { return "Nom" + std::to_string(i.index); });

// With no root stored, the wizard offers the document's file name without its folder and
// extension, "\\" and ":" included, and the dossier is named after it whole.
struct CasRacineDuDocument {
    const char* nom;
    const char* document;
    const char* racine;
    bool sousDossier;
};
void PrintTo(const CasRacineDuDocument& c, std::ostream* os) { *os << c.nom; }
class RacineDuDocument : public Generation, public ::testing::WithParamInterface<CasRacineDuDocument> {};

TEST_P(RacineDuDocument, NommeLeDossier)
{
    const CasRacineDuDocument& c = GetParam();
    const QString racine = QString::fromUtf8(c.racine);
    hote.Doc.NomFichierTVD = QStringLiteral("/cartes/") + QString::fromUtf8(c.document);
    Html_Data v = w->LireControles();
    v.Txt6_Racine.clear();
    v.Chk6_SsDossier = c.sousDossier ? 1 : 0;
    hote.Doc.DonneesDossier = v;
    ScriptedAnswers r;
    r.push([&](Form&) {
        EXPECT_EQ(C<QLineEdit>("Txt6_Racine")->text(), racine);
        Terminer();
    });
    w->show1();
    EXPECT_EQ(r.shown(), QStringList {"DossierHTML"});
    EXPECT_EQ(Contenu(), QStringList {c.sousDossier ? racine : racine + ".html"});
    EXPECT_TRUE(platform::fileExists(Dest(c.sousDossier ? racine + "/" + racine + ".html" : racine + ".html")));
    EXPECT_EQ(hote.Doc.DonneesDossier.Txt6_Racine, racine);
}

INSTANTIATE_TEST_SUITE_P(Table, RacineDuDocument,
                         ::testing::Values(CasRacineDuDocument {"Simple", "ampli.v2.tvd", "ampli.v2", false},
                                           CasRacineDuDocument {"DeuxPointsEtBarre", "x:y\\z.tvd", "x:y\\z", false},
                                           CasRacineDuDocument {"SousDossier", "x:y\\z.tvd", "x:y\\z", true},
                                           CasRacineDuDocument {"Lecteur", "C:\\ampli.tvd", "C:\\ampli", true},
                                           CasRacineDuDocument {"DeuxPointsDedans", "ampli..v2.tvd", "ampli..v2", false},
                                           CasRacineDuDocument {"DeuxPointsDedansSousDossier", "ampli..v2.tvd", "ampli..v2", true},
                                           CasRacineDuDocument {"PointsALaFin", "a...tvd", "a..", true}),
                         [](const auto& i) { return std::string(i.param.nom); });

// A document whose name without its extension is "." or "..": nothing is offered that the
// run would refuse, and the box waits for a root typed by the user.
TEST_F(Generation, UneRacineQueLaGenerationRefuseraitNEstPasProposee)
{
    for (const char* document : {"..tvd", "...tvd"}) {
        SCOPED_TRACE(document);
        hote.Doc.NomFichierTVD = QStringLiteral("/cartes/") + QLatin1String(document);
        Html_Data v = w->LireControles();
        v.Txt6_Racine.clear();
        hote.Doc.DonneesDossier = v;
        ScriptedAnswers r;
        r.push([&](Form&) {
            EXPECT_EQ(C<QLineEdit>("Txt6_Racine")->text(), QString());
            w->BtAnnuler_Click();
        });
        w->show1();
        EXPECT_EQ(r.shown(), QStringList {"DossierHTML"});
    }
}

// The page is the same file under every user's locale: the one written under C.
TEST_F(Generation, LaPageEstLaMemeSousChaqueLocale)
{
    DemandeDossier d;
    d.Reglages = w->LireControles();
    for (int16_t Html_Data::*c : {&Html_Data::Chk1_Projet, &Html_Data::Chk1_Carte, &Html_Data::Chk1_Version,
                                  &Html_Data::Chk1_Date, &Html_Data::Chk1_Auteur, &Html_Data::Chk5_Nomenclature,
                                  &Html_Data::Chk5_Liste, &Html_Data::Chk5_Telechargement, &Html_Data::Chk5_TVD,
                                  &Html_Data::Chk5_TVT})
        d.Reglages.*c = 1;
    d.DossierProgramme = dossiers.program();
    hote.Doc.NomFichierTVD = fixturePath(QStringLiteral("document/circuit_v3.tvd"));
    auto page = [&](const std::string& locale) {
        const LocaleUtilisateur l(locale);
        QTemporaryDir ici;
        d.Reglages.Txt6_Emplacement = ici.path();
        Enregistreur e;
        EXPECT_EQ(GenererDossier(d, hote, e), IssueDossier::Terminee) << locale;
        return readBytes(QDir(ici.path()).filePath(QStringLiteral("carte.html")));
    };
    const QByteArray c = page("C");
    ASSERT_FALSE(c.isEmpty());
    for (const std::string& locale : LocalesEssai())
        EXPECT_EQ(page(locale), c) << locale;
}

// A document whose texts hold NUL (a damaged file read as it stands) gives a page without a
// NUL byte: every text the page takes from the document shows its NUL as a blank.
TEST_F(Generation, UnNulDesTextesDuDocumentEstUnBlancDansLaPage)
{
    const QChar nul(u'\0');
    QStringList attendus; // each text as the page must show it
    const auto avecNul = [&](const QString& avant, const QString& apres) {
        attendus << avant + QLatin1Char(' ') + apres;
        return avant + nul + apres;
    };
    Document& doc = hote.Doc;
    // The web site's text is also its link.
    for (int i = 0; i < 12; ++i)
        doc.InfosProjet.Texte(i) = avecNul(i == 3 ? QStringLiteral("http://site") : QStringLiteral("info%1").arg(i),
                                           QStringLiteral("suite%1").arg(i));
    ASSERT_TRUE(doc.InfosProjet.Siteweb.startsWith(QLatin1String("http://site")));
    ASSERT_FALSE(doc.ListeComposants.empty());
    const auto& c = doc.ListeComposants.front();
    c->Ref = avecNul(QStringLiteral("R"), QStringLiteral("1"));
    c->Valeur = avecNul(QStringLiteral("4"), QStringLiteral("k7"));
    auto type = std::make_shared<TypeCompo>(*c->typec);
    type->Categ = avecNul(QStringLiteral("Cat"), QStringLiteral("egorie"));
    type->ID = avecNul(QStringLiteral("Ty"), QStringLiteral("pe"));
    c->typec = type;
    ASSERT_FALSE(doc.ListeTextesCuivre.empty());
    doc.ListeTextesCuivre[0]->FName = avecNul(QStringLiteral("Ari"), QStringLiteral("al"));

    DemandeDossier d;
    d.Reglages = w->LireControles();
    for (int16_t Html_Data::*coche :
         {&Html_Data::Chk1_Projet, &Html_Data::Chk1_Carte, &Html_Data::Chk1_Date, &Html_Data::Chk1_Version,
          &Html_Data::Chk1_Auteur, &Html_Data::Chk1_Organisation, &Html_Data::Chk1_Coordonnees, &Html_Data::Chk1_Mail,
          &Html_Data::Chk1_www, &Html_Data::Chk2_Schema, &Html_Data::Chk3_Implantation, &Html_Data::Chk3_Comm,
          &Html_Data::Chk4_Typon, &Html_Data::Chk4_Comm, &Html_Data::Chk5_Nomenclature, &Html_Data::Chk5_Liste,
          &Html_Data::Chk5_Comm, &Html_Data::Chk5_Telechargement, &Html_Data::Chk5_TVD, &Html_Data::Chk5_CPlus})
        d.Reglages.*coche = 1;
    // No picture and no file to copy: only texts.
    for (int16_t Html_Data::*coche :
         {&Html_Data::Chk2_ImApercu, &Html_Data::Chk2_ImSchema, &Html_Data::Chk3_ImApercu, &Html_Data::Chk3_ImImplantation,
          &Html_Data::Chk3_Apercu1, &Html_Data::Chk3_Im1, &Html_Data::Chk3_Apercu2, &Html_Data::Chk3_Im2,
          &Html_Data::Chk4_ImApercu, &Html_Data::Chk4_ImTypon, &Html_Data::Chk5_TVT, &Html_Data::Chk5_Plus,
          &Html_Data::Chk5_Plus2})
        d.Reglages.*coche = 0;
    d.Reglages.Opt2_CNon = d.Reglages.Opt2_CF = false;
    d.Reglages.Opt2_CT = true;
    d.Reglages.Txt2_Comm = avecNul(QStringLiteral("schema"), QStringLiteral("commente"));
    d.Reglages.Txt5_CommPlus = avecNul(QStringLiteral("plus"), QStringLiteral("commente"));
    d.DossierProgramme = dossiers.program();
    Enregistreur e;
    ASSERT_EQ(GenererDossier(d, hote, e), IssueDossier::Terminee) << e.messages.join(" | ").toStdString();

    const QByteArray page = readBytes(Dest(QStringLiteral("carte.html")));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_EQ(page.count('\0'), 0);
    for (const QString& texte : attendus)
        EXPECT_TRUE(page.contains(texte.toLatin1())) << texte.toStdString();
}

TEST(PolicesDuDocument, DistinctesDansLOrdreLaCasseCompte)
{
    const std::pair<std::vector<const char*>, QStringList> cas[] = {
        {{}, {}},
        {{"Arial", "arial", "Arial"}, {"Arial", "arial"}},
        {{"Courier New", "Arial", "Courier New", "Éte"}, {"Courier New", "Arial", "Éte"}},
    };
    for (const auto& [noms, attendu] : cas) {
        Document d;
        for (const char* n : noms) {
            auto t = std::make_shared<TexteCuivre>();
            t->FName = QString::fromUtf8(n);
            d.ListeTextesCuivre.push_back(t);
        }
        EXPECT_EQ(PolicesDuDocument(d), attendu);
    }
}

TEST(OctetsPage, Windows1252EtReferencesPourLeReste)
{
    EXPECT_EQ(OctetsPage(QStringLiteral("a<é€\r\n")), QByteArray("a<\xe9\x80\r\n"));
    EXPECT_EQ(OctetsPage(QStringLiteral("中😀")), QByteArray("&#20013;&#128512;"));
}

// ---- One whole dossier ----

// The page read by tidy (exit 0 clean, 1 warnings, 2 errors) and by xmllint's HTML parser
// (silent when it finds nothing): true when neither finds an error. A checker that is not
// installed is left out.
bool SansErreurHTML(const QString& chemin, QString& rapport)
{
    bool bon = true;
    for (const auto& [outil, args] : {std::pair {QStringLiteral("tidy"), QStringList {"-errors", "-q", chemin}},
                                      std::pair {QStringLiteral("xmllint"), QStringList {"--html", "--noout", chemin}}}) {
        if (QStandardPaths::findExecutable(outil).isEmpty())
            continue;
        QProcess p;
        p.start(outil, args);
        p.waitForFinished(60000);
        const QString sortie = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
        rapport += outil + QStringLiteral(":\n") + sortie;
        if (outil == QLatin1String("tidy") ? p.exitCode() >= 2 || sortie.contains(QLatin1String("Error:"))
                                           : p.exitCode() != 0 || !sortie.trimmed().isEmpty())
            bon = false;
    }
    return bon;
}

QString Image(const QString& chemin, int largeur, QRgb couleur)
{
    QImage i(largeur, largeur / 2, QImage::Format_RGB32);
    i.fill(couleur);
    i.save(chemin, "PNG");
    return chemin;
}

TEST_F(Generation, DossierCompletLuParDesLecteursIndependants)
{
    if (QStandardPaths::findExecutable("tidy").isEmpty() && QStandardPaths::findExecutable("xmllint").isEmpty())
        GTEST_SKIP() << "no HTML checker (tidy, xmllint)";
    // Hostile texts everywhere the document reaches the page.
    InfosProjet& i = hote.Doc.InfosProjet;
    i.Projet = QStringLiteral("\"><script>alert(1)</script>");
    i.Carte = QStringLiteral("Carte <b>\"principale\"</b> & co");
    i.Mail = QStringLiteral("x@y.z\" onmouseover=\"alert(1)");
    i.Siteweb = QStringLiteral("javascript:alert(1)");
    i.Adresse = QStringLiteral("1 rue <Haute>\r\n75000 Paris");
    i.C_Nom = QStringLiteral("</UL><script>");
    i.C_Typ = i.C_Imp = QStringLiteral("<!-- -->");
    ASSERT_FALSE(hote.Doc.ListeTextesCuivre.empty());
    hote.Doc.ListeTextesCuivre[0]->FName = QStringLiteral("Ari<al>\"");
    const QString perso = CopieAilleurs(QStringLiteral("perso.tvt"));
    hote.Ouvertes = {NomFichierTVT {perso}};

    const QString s = ailleurs.path() + QStringLiteral("/");
    const QString sortie = testOutputDir(QStringLiteral("dossier"));
    QDir(sortie + QStringLiteral("/exemple")).removeRecursively();
    platform::writeBinaryFile(s + "p1.zip", QByteArray(3000, 'z'));
    platform::writeBinaryFile(s + "notes 2.txt", "des notes\r\n");
    const std::pair<QString Html_Data::*, QString> fichiers[] = {
        {&Html_Data::Txt2_FApercu, Image(s + "schema-apercu.png", 200, 0xff3060a0)},
        {&Html_Data::Txt2_FSchema, Image(s + "schema.png", 800, 0xff3060a0)},
        {&Html_Data::Txt3_Apercu1, Image(s + "photo1-apercu.png", 160, 0xff208020)},
        {&Html_Data::Txt3_Im1, Image(s + "photo1.png", 640, 0xff208020)},
        {&Html_Data::Txt3_Apercu2, Image(s + "photo2-apercu.png", 160, 0xffa02020)},
        {&Html_Data::Txt3_Im2, Image(s + "photo2.png", 640, 0xffa02020)},
        {&Html_Data::Txt5_FPlus, s + "p1.zip"},
        {&Html_Data::Txt5_FPlus2, s + "notes 2.txt"},
    };
    Regler([&](Html_Data& v) {
        const ChampHtml_Data* champs = ChampsHtml_Data();
        for (int n = 0; n < NbChampsHtml_Data; ++n)
            if (champs[n].genre == ChampHtml_Data::Entier && QLatin1String(champs[n].Nom).startsWith(QLatin1String("Chk")))
                v.*(champs[n].entier) = 1;
        for (const auto& [champ, chemin] : fichiers)
            v.*champ = chemin;
        v.Opt2_CT = true;
        v.Opt2_CNon = v.Opt2_CF = false;
        v.Txt2_Comm = QStringLiteral("<a href=\"javascript:alert(1)\">x</a>");
        v.Txt5_CommPlus = QStringLiteral("\"'<>&");
        v.Txt6_Emplacement = sortie;
        v.Txt6_Racine = QStringLiteral("exemple");
    });
    const Document avant = hote.Doc;
    ScriptedAnswers r;
    Terminer();
    EXPECT_TRUE(r.shown().isEmpty()) << r.shown().join(",").toStdString();
    const QString dossier = sortie + QStringLiteral("/exemple/");
    const QString chemin = dossier + QStringLiteral("exemple.html");
    ASSERT_TRUE(platform::fileExists(chemin));
    // The tasks counted before the run are the ones it took.
    EXPECT_EQ(w->Pb6_GeneralTxt->text(), QStringLiteral("100 %"));
    EXPECT_EQ(hote.Doc.DonneesDossier, w->LireControles());

    QString rapport;
    EXPECT_TRUE(SansErreurHTML(chemin, rapport)) << rapport.toStdString();

    const QString page = QString::fromLatin1(readBytes(chemin));
    EXPECT_FALSE(page.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>"), Qt::CaseInsensitive) && page.contains(QStringLiteral("<b>\"principale")));
    EXPECT_FALSE(page.contains(QStringLiteral("Ari<al>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Ari&lt;al&gt;&quot;")));
    // Every link leads to a file beside the page, to an anchor, or to a mail address.
    const QRegularExpression lien(QStringLiteral("(SRC|HREF)=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    QStringList cibles;
    for (auto m = lien.globalMatch(page); m.hasNext();) {
        const auto trouve = m.next();
        const QString cible = trouve.captured(2);
        EXPECT_FALSE(cible.contains(QStringLiteral("javascript"), Qt::CaseInsensitive)) << cible.toStdString();
        if (cible.startsWith(u'#') || cible.startsWith(QLatin1String("mailto:")))
            continue;
        const QString nom = QUrl::fromPercentEncoding(cible.toLatin1());
        EXPECT_FALSE(nom.contains(u'/')) << nom.toStdString();
        EXPECT_TRUE(platform::fileExists(dossier + nom)) << nom.toStdString();
        // Every picture shown decodes.
        if (trouve.captured(1).compare(QLatin1String("SRC"), Qt::CaseInsensitive) == 0) {
            EXPECT_FALSE(QImage(dossier + nom).isNull()) << nom.toStdString();
        }
        cibles << nom;
    }
    // The downloads and the user's pictures are the sources' bytes.
    const std::pair<QString, QString> copies[] = {
        {"exemple.tvt", bibliotheque}, {"perso.tvt", perso},       {"p1.zip", s + "p1.zip"},
        {"notes 2.txt", s + "notes 2.txt"}, {"schema.png", s + "schema.png"}, {"schema-apercu.png", s + "schema-apercu.png"},
    };
    for (const auto& [nom, source] : copies) {
        EXPECT_TRUE(cibles.contains(nom)) << nom.toStdString();
        EXPECT_EQ(readBytes(dossier + nom), readBytes(source)) << nom.toStdString();
    }
    EXPECT_EQ(readBytes(dossier + "exemple.tvd"), OctetsDocumentTVD(avant, 3));
    EXPECT_TRUE(cibles.contains(QStringLiteral("exemple.tvd")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</BODY></HTML>\r\n")));
    EXPECT_TRUE(page.contains(QStringLiteral("Tavrin V4.29 - ")));
}

// In BMP mode the page shows and offers the BMP files the run wrote, never a ".gif" it did not.
TEST_F(Generation, DossierBmpNommeLesFichiersEcrits)
{
    Regler([](Html_Data& v) {
        v.Chk3_Implantation = v.Chk3_ImApercu = v.Chk3_ImImplantation = 1;
        v.Chk3_Apercu1 = v.Chk3_Apercu2 = v.Chk3_Im1 = v.Chk3_Im2 = 0;
        v.Chk4_Typon = v.Chk4_Face1 = v.Chk4_Face2 = v.Chk4_ImApercu = v.Chk4_ImTypon = 1;
    });
    w->Chk_Bmp->setChecked(true);
    ScriptedAnswers r;
    Terminer();
    EXPECT_TRUE(r.shown().isEmpty()) << r.shown().join(",").toStdString();
    const QString page = QString::fromLatin1(readBytes(Dest("carte.html")));
    const QRegularExpression lien(QStringLiteral("(SRC|HREF)=\"([^\"#]+)\""), QRegularExpression::CaseInsensitiveOption);
    QStringList images;
    for (auto it = lien.globalMatch(page); it.hasNext();) {
        const QString nom = QUrl::fromPercentEncoding(it.next().captured(2).toLatin1());
        EXPECT_TRUE(platform::fileExists(Dest(nom))) << nom.toStdString();
        EXPECT_FALSE(QImage(Dest(nom)).isNull()) << nom.toStdString();
        images << nom;
    }
    EXPECT_EQ(images.size(), 6);
    for (const QString& n : images)
        EXPECT_TRUE(n.endsWith(QLatin1String(".bmp"))) << n.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("xxx ko")));
    EXPECT_TRUE(Contenu().filter(QStringLiteral(".gif")).isEmpty());
}

// A root name that is a plain file name but full of markup still gives a safe page.
TEST_F(Generation, RacineBalisageDonneUnePageSure)
{
    const QString racine = QStringLiteral("x\"><img src=y onerror=alert(1)>");
    Regler([&](Html_Data& v) {
        v.Txt6_Racine = racine;
        v.Chk5_Telechargement = v.Chk5_TVD = 1;
        v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = 0;
    });
    ScriptedAnswers r;
    Terminer();
    const QString page = QString::fromLatin1(readBytes(Dest(racine + ".html")));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_FALSE(page.contains(QStringLiteral("<img")));
    EXPECT_TRUE(page.contains(QStringLiteral("HREF=\"x%22%3E%3Cimg%20src%3Dy%20onerror%3Dalert%281%29%3E.tvd\"")));
    EXPECT_TRUE(platform::fileExists(Dest(racine + ".tvd")));
    QString rapport;
    EXPECT_TRUE(SansErreurHTML(Dest(racine + ".html"), rapport)) << rapport.toStdString();
}

} // namespace
