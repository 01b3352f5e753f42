// Every file the two programs write, each once, through the command the user gives, under a
// file-size limit that cuts the write short (as a full disk does): the failure is told with
// the file and the system's reason, the old file stays byte for byte (or no file is left
// where there was none), and a document the program goes on with stays modified. A row names
// the file, how the user runs its writer, and the old file it finds; the message boxes are
// recorded by the workshop, so a row only reads them.
#include "dossier/dossier_html.h"
#include "editor/quitter.h"
#include "editor/parametres_lnd.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/espace_ecran.h"
#include "language/select_file.h"
#include "managers/espace_ecran_dialogue.h"
#include "model/defauts_dip.h"
#include "model/info_projet_form.h"
#include "output/export_image.h"
#include "output/imp_impr.h"
#include "output/infos_impr.h"
#include "output/nomenclature.h"
#include "output/parametres_cnc.h"
#include "output/typ_impr.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "tests/editor/fenetre_essai.h"
#include "tests/parlex/createur_essai.h"
#include "tests/support/reponses_fichier.h"
#include "tests/support/testenv.h"
#include "typeeditor/type_compo_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <tuple>

using platform::Form;

namespace {

// The two programs on temporary folders, their message boxes answered without a window and
// recorded: Oui (or OK) unless the text is one the row answers Non.
class Atelier {
public:
    Atelier()
    {
        Mess::DefinirRepondeur([this](const QString& texte, int16_t, const QString&) {
            messages << texte;
            return int16_t(non.contains(texte) ? 0 : 1);
        });
    }
    ~Atelier() { Mess::DefinirRepondeur({}); }
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;

    // Tavrin's main window on a board holding one track, modified.
    Tavrin& T()
    {
        if (!tavrin) {
            // The file dialog as Tavrin has it (Parlex, started by an earlier row, has its own).
            Select_File::DefinirVariante(VarianteSelectFile::Tavrin());
            tavrin = std::make_unique<FenetreEssai>();
            auto p = std::make_shared<Piste>();
            p->AddNoeud(500, 500);
            p->AddNoeud(1500, 500);
            tavrin->t->Doc.ListePistes.push_back(p);
            tavrin->t->DefinirModifie(true);
        }
        return *tavrin->t;
    }
    // Parlex's main window.
    Createur& P()
    {
        if (!parlex) {
            parlex = std::make_unique<CreateurEssai>();
            parlex->Demarrer();
        }
        return *parlex->c;
    }
    const TempFolders& Dossiers() const { return tavrin ? tavrin->dossiers : parlex->dossiers; }
    QString Programme(const char* nom) const { return QDir(Dossiers().program()).filePath(QLatin1String(nom)); }
    QString Reglages(const char* nom) const { return QDir(Dossiers().settings()).filePath(QLatin1String(nom)); }
    // A folder of the user's files, for what a file dialog chooses.
    QString Travail(const char* nom) const { return QDir(travail.path()).filePath(QLatin1String(nom)); }

    platform::ScriptedAnswers fenetres;
    QStringList messages;
    QStringList non;
    std::unique_ptr<FenetreEssai> tavrin;
    std::unique_ptr<CreateurEssai> parlex;
    QTemporaryDir travail;
};

// What the program said of the run, besides its messages.
struct Bilan {
    std::optional<bool> reussi;  // the call's own answer, where it gives one
    QString erreur;              // the reason it handed back, where it shows no message
    std::optional<bool> modifie; // the document afterwards, where the program goes on with one
};

enum class Programme { Tavrin, Parlex };

struct Ecrivain {
    const char* nom;
    Programme programme;
    // The file written, once the program is started.
    std::function<QString(Atelier&)> chemin;
    // Runs the writer as the user would, under the limit.
    std::function<Bilan(Atelier&)> ecrire;
    // Puts the file there before the run; none stands there without it.
    std::function<void(Atelier&, const QString& chemin)> ancien = {};
    // The program tells the failure in a message box.
    bool message = true;
    long long limite = 8;
    // Files the run rightly leaves beside the one that failed (written whole before it).
    QStringList autres = {};
};
void PrintTo(const Ecrivain& e, std::ostream* os) { *os << e.nom; }

// Plain bytes as the old file, for writers that do not read it first.
void Ancien(Atelier&, const QString& chemin) { ASSERT_TRUE(platform::writeBinaryFile(chemin, "old file, kept")); }
// The file as it stands (written by the program's start).
void TelQuel(Atelier&, const QString& chemin) { ASSERT_TRUE(platform::fileExists(chemin)) << chemin.toStdString(); }
std::function<void(Atelier&, const QString&)> Copie(const QString& source)
{
    return [source](Atelier&, const QString& chemin) { ASSERT_TRUE(platform::copyFile(source, chemin)); };
}

Bilan DocumentTavrin(Atelier& a) { return {{}, {}, a.T().Modifie()}; }

// The addresses file that lets the donation page be made.
void AdressesDon(const QString& chemin)
{
    const QByteArray bouton = "-----BEGIN PKCS7-----" + QByteArray(2488, 'x') + "9/+=-----END PKCS7-----";
    ASSERT_TRUE(platform::writeBinaryFile(chemin, "[Adresses]\nHoteDon=pay.example.com\nBoutonDon=" + bouton + "\n"));
}

// A command of the main window that asks for its file in the file dialog.
std::function<Bilan(Atelier&)> CommandeFichier(void (Tavrin::*commande)(), const char* nom)
{
    return [=](Atelier& a) {
        a.fenetres.push(RepondreFichier(a.Travail(nom)));
        (a.T().*commande)();
        return DocumentTavrin(a);
    };
}

// One of the picture exports: the folder and name typed in its window, then OK; a window a
// failure leaves open is closed.
std::function<Bilan(Atelier&)> ExportImageTavrin(void (Tavrin::*commande)(), const char* nom)
{
    return [=](Atelier& a) {
        a.fenetres.push([&a, nom](Form& f) {
            auto& w = dynamic_cast<ExportImage&>(f);
            ASSERT_TRUE(w.Dossier->SetPath(a.travail.path()));
            w.Nom->setText(QLatin1String(nom));
            w.OK_Click();
            if (w.isVisible())
                w.Annuler_Click();
        });
        (a.T().*commande)();
        return DocumentTavrin(a);
    };
}

// The dossier wizard run to its end with the settings given; a wizard a failure leaves open
// is closed.
std::function<Bilan(Atelier&)> Dossier(std::function<void(Html_Data&, DossierHTML&)> regler)
{
    return [=](Atelier& a) {
        a.fenetres.push([&a, regler](Form& f) {
            auto& w = dynamic_cast<DossierHTML&>(f);
            Html_Data v = w.LireControles();
            for (int16_t Html_Data::*c :
                 {&Html_Data::Chk2_Schema, &Html_Data::Chk3_Implantation, &Html_Data::Chk4_Typon,
                  &Html_Data::Chk5_Nomenclature, &Html_Data::Chk5_Telechargement, &Html_Data::Chk6_SsDossier})
                v.*c = 0;
            v.Txt6_Emplacement = a.travail.path();
            v.Txt6_Racine = QStringLiteral("carte");
            regler(v, w);
            w.EcrireControles(v);
            w.EtapeCourante = 7;
            w.AfficherEtape();
            w.BtTerm_Click();
            if (w.isVisible())
                w.BtAnnuler_Click();
        });
        a.T().Menu_FichierEnregistrerHTML_Click();
        return DocumentTavrin(a);
    };
}

// A print dialog a command of the main window opens: the PDF entry chosen, OK pressed on each
// of its pages, the file named; a dialog a failure leaves open is closed.
template <class Dialogue>
std::function<Bilan(Atelier&)> ImpressionPdf(void (Tavrin::*commande)(), int pages, const char* nom)
{
    return [=](Atelier& a) {
        a.fenetres.push([pages](Form& f) {
            auto& d = dynamic_cast<Dialogue&>(f);
            d.ChoixImpr->setCurrentIndex(d.ChoixImpr->findText(platform::Printer::pdfPrinterName()));
            for (int i = 0; i < pages; ++i)
                d.ButOK_Click();
            for (int i = 0; i < pages && d.isVisible(); ++i)
                d.ButAnnuler_Click();
        });
        a.fenetres.push(RepondreFichier(a.Travail(nom)));
        (a.T().*commande)();
        return DocumentTavrin(a);
    };
}

// The type editor, as the main window's Edit menu opens it.
TypeCompoEdit& EditeurTypes(Atelier& a)
{
    a.T().M_EditionEditeurTypeCompo_Click();
    return a.T().FenetreTypeCompoEdit();
}

const Ecrivain Ecrivains[] = {
    // ---- Documents, in each version the File menu offers ----
    {"DocumentVersion3", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte.tvd"); },
     [](Atelier& a) {
         a.T().Doc.NomFichierTVD = a.Travail("carte.tvd");
         a.T().Menu_FichierEnregistrer_Click();
         return DocumentTavrin(a);
     },
     Ancien},
    {"DocumentVersion2", Programme::Tavrin, [](Atelier& a) { return a.Travail("v2.tvd"); },
     CommandeFichier(&Tavrin::Menu_FichierEnregistrerAncien2_Click, "v2.tvd"),
     Ancien},
    {"DocumentVersion1", Programme::Tavrin, [](Atelier& a) { return a.Travail("v1.tvd"); },
     CommandeFichier(&Tavrin::Menu_FichierEnregistrerAncien_Click, "v1.tvd")},

    // ---- Libraries, from the type editor the main window opens ----
    {"BibliothequeEnregistrer", Programme::Tavrin, [](Atelier& a) { return a.Travail("types.tvt"); },
     [](Atelier& a) {
         TypeCompoEdit& e = EditeurTypes(a);
         a.fenetres.push(RepondreFichier(a.Travail("types.tvt")));
         e.M_FichierOuvrir_Click();
         e.MarquerModifie();
         e.M_FichierEnregistrer_Click();
         return Bilan{{}, {}, e.Modifie()};
     },
     Copie(fixturePath(QStringLiteral("bibliotheque/exemple.tvt")))},
    {"BibliothequeEnregistrerSous", Programme::Tavrin, [](Atelier& a) { return a.Travail("nouvelle.tvt"); },
     [](Atelier& a) {
         TypeCompoEdit& e = EditeurTypes(a);
         e.Liste_TypeCompoEdit.push_back(std::make_shared<TypeCompo>());
         e.MarquerModifie();
         a.fenetres.push(RepondreFichier(a.Travail("nouvelle.tvt")));
         e.M_FichierEnregistrerSous_Click();
         return Bilan{{}, {}, e.Modifie()};
     }},

    // ---- Settings files ----
    // Quitting writes the settings before it asks about the modified board, and tells why
    // they could not be written; Non keeps the program.
    {"ParametresLND", Programme::Tavrin, [](Atelier&) { return CheminParametresEcriture(); },
     [](Atelier& a) {
         a.non << LNG_GetMsg("Tavrin", "QuitterMsg");
         a.T().Quitter();
         EXPECT_TRUE(a.T().isVisible());
         EXPECT_EQ(a.messages.size(), 2);
         EXPECT_TRUE(a.messages.value(0).startsWith(LNG_GetMsg("Tavrin", "ParametresErr")));
         EXPECT_EQ(a.messages.value(1), LNG_GetMsg("Tavrin", "QuitterMsg"));
         return Bilan{{}, {}, a.T().Modifie()};
     },
     TelQuel},
    {"EspaceEcranWSP", Programme::Tavrin,
     [](Atelier&) { return platform::settingsFileToWrite(QStringLiteral("Tavrin.WSP")); },
     [](Atelier& a) {
         a.fenetres.push([](Form& f) { dynamic_cast<FenetreEspaceEcran&>(f).BtOK_Click(); });
         a.T().Menu_AffichageEcran_Click();
         return DocumentTavrin(a);
     },
     Ancien},
    {"DefautsDIP", Programme::Tavrin, [](Atelier&) { return CheminDefautsDIPEcriture(); },
     [](Atelier& a) {
         a.fenetres.push([](Form& f) {
             auto& d = dynamic_cast<InfoProjet&>(f);
             d.CD_Defaut_Click();
             d.CD_Annuler_Click();
         });
         a.T().M_EditionInfos_Click();
         return DocumentTavrin(a);
     },
     Ancien},
    {"ParametresParlex", Programme::Parlex,
     [](Atelier&) { return platform::settingsFileToWrite(QStringLiteral("Parlex.LND")); },
     [](Atelier& a) {
         a.P().M_Quitter_Click();
         return Bilan{};
     },
     Ancien},

    // ---- Language files and the check's report, in Parlex ----
    {"FichierLangue", Programme::Parlex, [](Atelier& a) { return a.Programme("fr.LNG"); },
     [](Atelier& a) {
         a.parlex->Ouvrir(QStringLiteral("fr.LNG"));
         a.P().TexteLangue->setText(QStringLiteral("Anglais"));
         a.P().DefinirModifie(true);
         a.P().M_Sauver_Click();
         return Bilan{{}, {}, a.P().Modifie()};
     },
     Copie(fixturePath(QStringLiteral("parlex/trois_genres.LNG")))},
    {"RapportAnalyse", Programme::Parlex, [](Atelier& a) { return a.Reglages("Analyse.txt"); },
     [](Atelier& a) {
         a.fenetres.push([](Form& f) {
             auto& s = dynamic_cast<Select_File&>(f);
             ASSERT_TRUE(s.Dossier->SetPath(fixturePath(QStringLiteral("parlex/sources"))));
             s.OK_Click();
         });
         a.P().M_Verifier_Click();
         return Bilan{};
     },
     Ancien},

    // ---- Outputs of the board ----
    {"Nomenclature", Programme::Tavrin, [](Atelier& a) { return a.Travail("liste.txt"); },
     [](Atelier& a) {
         auto c = std::make_shared<Composant>();
         c->typec = a.T().Catalogue.ListeTypesCompo.front();
         c->Ref = QStringLiteral("R1");
         c->Valeur = QStringLiteral("10k");
         a.T().Doc.ListeComposants.push_back(c);
         a.fenetres.push([](Form& f) {
             auto& n = dynamic_cast<Nomenclature&>(f);
             n.Menu_FichierEnregistrer_Click();
             n.Menu_FichierFermer_Click();
         });
         a.fenetres.push(RepondreFichier(a.Travail("liste.txt")));
         a.T().Menu_AffichageNomenclature_Click();
         return DocumentTavrin(a);
     },
     Ancien},
    {"ImageCNC", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte_1.BMP"); },
     ExportImageTavrin(&Tavrin::Menu_FichierImageCNC_Click, "carte"), Ancien},
    // The bitmap goes first and whole, its parameter files after it: a picture smaller than
    // they are lets the limit fall on them.
    {"ParametresCNC", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte_1.BMP.BT1"); },
     [](Atelier& a) {
         QImage point(1, 1, QImage::Format_RGB32);
         point.fill(Qt::white);
         Bilan i;
         i.reussi = EcrireFichiersCNC(a.Travail("carte"), 1, point, ParametresFichiersCNC{}, i.erreur);
         return i;
     },
     Ancien, false, 60, {"carte_1.BMP"}},
    {"ImageGIF", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte.gif"); },
     ExportImageTavrin(&Tavrin::Menu_FichierEnregistrerGIF_Click, "carte.gif"), Ancien},
    {"ImageBMP", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte.bmp"); },
     ExportImageTavrin(&Tavrin::Menu_FichierEnregistrerGIF_Click, "carte.bmp"), Ancien},
    {"TyponGIF", Programme::Tavrin, [](Atelier& a) { return a.Travail("cu1.gif"); },
     ExportImageTavrin(&Tavrin::Menu_FichierEnregistrerTyponGIF_Click, "cu1.gif"), Ancien},
    {"TyponBMP", Programme::Tavrin, [](Atelier& a) { return a.Travail("cu1.bmp"); },
     ExportImageTavrin(&Tavrin::Menu_FichierEnregistrerTyponGIF_Click, "cu1.bmp")},
    {"STL", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte.stl"); },
     CommandeFichier(&Tavrin::Menu_FichierEnregistrer3D2_Click, "carte.stl"),
     Ancien},
    {"Texte3DG", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte.3dg"); },
     CommandeFichier(&Tavrin::Menu_FichierEnregistrer3D_Click, "carte.3dg")},
    {"STLEditeurTypes", Programme::Tavrin, [](Atelier& a) { return a.Travail("type.stl"); },
     [](Atelier& a) {
         TypeCompoEdit& e = EditeurTypes(a);
         a.fenetres.push(RepondreFichier(fixturePath(QStringLiteral("bibliotheque/exemple.tvt"))));
         e.M_FichierOuvrir_Click();
         a.fenetres.push(RepondreFichier(a.Travail("type.stl")));
         e.M_AffichageExportSTL_Click();
         return Bilan{};
     },
     Ancien},
    {"PageDon", Programme::Tavrin, [](Atelier&) { return CheminPageDon(); },
     [](Atelier& a) {
         const DesktopRefuses bureau;
         a.T().Menu_FichierDon_Click();
         return DocumentTavrin(a);
     },
     [](Atelier& a, const QString& chemin) {
         AdressesDon(a.Reglages("Adresses.ini"));
         Ancien(a, chemin);
     }},

    // ---- Prints to the PDF entry ----
    {"ImpressionTyponsPDF", Programme::Tavrin, [](Atelier& a) { return a.Travail("cu.pdf"); },
     ImpressionPdf<TypImpr>(&Tavrin::Menu_FichierImprimerTyp_Click, 2, "cu.pdf"), Ancien},
    {"ImpressionImplantationPDF", Programme::Tavrin, [](Atelier& a) { return a.Travail("implantation.pdf"); },
     ImpressionPdf<ImpImpr>(&Tavrin::Menu_FichierImprimerImp_Click, 1, "implantation.pdf"), Ancien},
    {"ImpressionFicheInfosPDF", Programme::Tavrin, [](Atelier& a) { return a.Travail("fiche.pdf"); },
     ImpressionPdf<InfosImpr>(&Tavrin::Menu_FichierImprimerInfos_Click, 1, "fiche.pdf")},

    // ---- The HTML dossier: its page, its pictures, the files it writes or copies ----
    {"DossierPage", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte.html"); },
     Dossier([](Html_Data&, DossierHTML&) {}), Ancien},
    {"DossierImageGIF", Programme::Tavrin, [](Atelier& a) { return a.Travail("carteaimp.gif"); },
     Dossier([](Html_Data& v, DossierHTML&) {
         v.Chk3_Implantation = v.Chk3_ImApercu = 1;
         v.Chk3_ImImplantation = v.Chk3_Apercu1 = v.Chk3_Apercu2 = v.Chk3_Im1 = v.Chk3_Im2 = 0;
     }),
     Ancien},
    {"DossierImageBMP", Programme::Tavrin, [](Atelier& a) { return a.Travail("carteaimp.bmp"); },
     Dossier([](Html_Data& v, DossierHTML& w) {
         v.Chk3_Implantation = v.Chk3_ImApercu = 1;
         v.Chk3_ImImplantation = v.Chk3_Apercu1 = v.Chk3_Apercu2 = v.Chk3_Im1 = v.Chk3_Im2 = 0;
         w.Chk_Bmp->setChecked(true);
     })},
    {"DossierDocument", Programme::Tavrin, [](Atelier& a) { return a.Travail("carte.tvd"); },
     Dossier([](Html_Data& v, DossierHTML&) {
         v.Chk5_Telechargement = v.Chk5_TVD = 1;
         v.Chk5_TVT = v.Chk5_Plus = v.Chk5_Plus2 = 0;
     }),
     Ancien},
    {"DossierFichierCopie", Programme::Tavrin, [](Atelier& a) { return a.Travail("TavrinEN.LNG"); },
     Dossier([](Html_Data& v, DossierHTML&) {
         v.Chk5_Telechargement = v.Chk5_Plus = 1;
         v.Chk5_TVD = v.Chk5_TVT = v.Chk5_Plus2 = 0;
         v.Txt5_FPlus = QDir(platform::programFolder()).filePath(QStringLiteral("TavrinEN.LNG"));
     }),
     Ancien},
};

// The names in a folder, hidden ones too (a temporary file left behind would show there).
QStringList Noms(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class EcrituresRefusees : public ::testing::TestWithParam<Ecrivain> {};

TEST_P(EcrituresRefusees, LeRefusEstDitEtRienNEstPerdu)
{
    const Ecrivain& e = GetParam();
    Atelier a;
    ASSERT_TRUE(a.travail.isValid());
    e.programme == Programme::Tavrin ? (void)a.T() : (void)a.P();
    const QString chemin = e.chemin(a);
    if (e.ancien)
        e.ancien(a, chemin);
    else
        QFile::remove(chemin);
    const QByteArray avant = readBytes(chemin);
    const bool existait = platform::fileExists(chemin);
    const QString dossier = platform::folderPart(chemin);
    const QStringList nomsAvant = Noms(dossier);
    a.messages.clear();

    Bilan bilan;
    {
        const LimiteTailleFichiers limite(e.limite);
        bilan = e.ecrire(a);
    }

    EXPECT_EQ(a.fenetres.pending(), 0) << "a window the run should have shown was not";
    if (bilan.reussi) {
        EXPECT_FALSE(*bilan.reussi) << "a file cut short must not be reported as written";
    }
    const QString raison = LimiteTailleFichiers::Raison();
    const QString nomAffiche = QDir::toNativeSeparators(chemin);
    if (e.message) {
        bool dit = false;
        for (const QString& m : a.messages)
            dit = dit || (m.contains(nomAffiche) && m.contains(raison));
        EXPECT_TRUE(dit) << "no message names " << nomAffiche.toStdString() << " with \"" << raison.toStdString()
                         << "\"; messages:\n" << a.messages.join(QStringLiteral("\n--\n")).toStdString();
    } else {
        EXPECT_TRUE(a.messages.isEmpty()) << a.messages.join(QStringLiteral("\n--\n")).toStdString();
        EXPECT_TRUE(bilan.erreur.contains(nomAffiche)) << bilan.erreur.toStdString();
        EXPECT_TRUE(bilan.erreur.contains(raison)) << bilan.erreur.toStdString();
    }
    if (existait) {
        EXPECT_EQ(readBytes(chemin), avant) << "the old file was changed";
    } else {
        EXPECT_FALSE(QFileInfo::exists(chemin)) << "a file was left where there was none";
    }
    QStringList attendus = nomsAvant;
    for (const QString& n : e.autres)
        if (!attendus.contains(n))
            attendus << n;
    attendus.sort();
    EXPECT_EQ(Noms(dossier), attendus) << "a temporary or partial file was left beside the target";
    if (bilan.modifie) {
        EXPECT_TRUE(*bilan.modifie) << "the document no longer shows it is not saved";
    }
}

INSTANTIATE_TEST_SUITE_P(Ecrivains, EcrituresRefusees, ::testing::ValuesIn(Ecrivains),
                         [](const auto& i) { return std::string(i.param.nom); });

// ---- Writes into the settings folder where that folder cannot be made ----

// Every file the programs write into the settings folder, installed for everyone with a
// configuration folder that cannot be made (for one reason or another, at one level or
// another): the failure names that folder and the reason that stopped it, not the file, which
// only had no folder to go in.
struct EcritureReglages {
    const char* nom;
    Programme programme;
    std::function<void(Atelier&)> ecrire;
};
void PrintTo(const EcritureReglages& e, std::ostream* os) { *os << e.nom; }

// Runs a writer of the table above as the user would.
std::function<void(Atelier&)> CommeLEcrivain(const char* nom)
{
    return [nom](Atelier& a) {
        const auto e = std::find_if(std::begin(Ecrivains), std::end(Ecrivains),
                                    [nom](const Ecrivain& x) { return qstrcmp(x.nom, nom) == 0; });
        ASSERT_NE(e, std::end(Ecrivains)) << nom;
        e->ecrire(a);
    };
}

const EcritureReglages EcrituresReglages[] = {
    {"ParametresLND", Programme::Tavrin, CommeLEcrivain("ParametresLND")},
    // The start writes the screen-area file when there is none.
    {"EspaceEcranAuDemarrage", Programme::Tavrin,
     [](Atelier&) {
         const EtatEspaceEcran avant = EspaceEcran();
         ChargerEspaceEcran();
         EspaceEcran() = avant;
     }},
    {"EspaceEcranWSP", Programme::Tavrin, CommeLEcrivain("EspaceEcranWSP")},
    {"DefautsDIP", Programme::Tavrin, CommeLEcrivain("DefautsDIP")},
    // The addresses read from the folder Parlex kept its settings in before, the only one left.
    {"PageDon", Programme::Tavrin,
     [](Atelier& a) {
         AdressesDon(a.Travail("Adresses.ini"));
         platform::setFormerSettingsFolder(a.travail.path());
         const auto retour = qScopeGuard([] { platform::setFormerSettingsFolder(QString(), false); });
         CommeLEcrivain("PageDon")(a);
     }},
    {"ParametresParlex", Programme::Parlex, CommeLEcrivain("ParametresParlex")},
    {"RapportAnalyse", Programme::Parlex, CommeLEcrivain("RapportAnalyse")},
};

class EcrituresSansDossierDeReglages
    : public ::testing::TestWithParam<std::tuple<EcritureReglages, DossierBloque>> {};

TEST_P(EcrituresSansDossierDeReglages, DisentLeDossierEtSaRaison)
{
    const EcritureReglages& e = std::get<0>(GetParam());
    Atelier a;
    ASSERT_TRUE(a.travail.isValid());
    e.programme == Programme::Tavrin ? (void)a.T() : (void)a.P();
    const ReglagesSansDossier sansDossier(std::get<1>(GetParam()));
    a.messages.clear();
    e.ecrire(a);

    EXPECT_EQ(a.fenetres.pending(), 0) << "a window the run should have shown was not";
    const QString attendu = LNG_GetMsg("ModuleTavrin", "EE_Dossier").arg(sansDossier.dossier(), sansDossier.raison());
    const bool dit =
        std::any_of(a.messages.begin(), a.messages.end(), [&](const QString& m) { return m.contains(attendu); });
    EXPECT_TRUE(dit) << "no message says \"" << attendu.toStdString() << "\"; messages:\n"
                     << a.messages.join(QStringLiteral("\n--\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ecritures, EcrituresSansDossierDeReglages,
    ::testing::Combine(::testing::ValuesIn(EcrituresReglages),
                       ::testing::Values(DossierBloque::BaseEstUnFichier, DossierBloque::FichierALaPlace,
                                         DossierBloque::BoucleDeLiens)),
    [](const auto& i) {
        const DossierBloque b = std::get<1>(i.param);
        return std::string(std::get<0>(i.param).nom)
               + (b == DossierBloque::BaseEstUnFichier  ? "_BaseEstUnFichier"
                  : b == DossierBloque::FichierALaPlace ? "_FichierALaPlace"
                                                        : "_BoucleDeLiens");
    });

} // namespace
