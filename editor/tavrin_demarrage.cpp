// Start-up of the program (the main window's load), its layout on resize, and the few
// program-wide members: modified flag, settings, quit.
#include "editor/tavrin.h"

#include "editor/controles.h"
#include "editor/fenetres_partagees.h"
#include "language/choix_langue.h"
#include "language/conversions.h"
#include "language/espace_ecran.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/zone_travail.h"
#include "model/bibliotheque_tvt.h"
#include "model/defauts_dip.h"
#include "model/document_tvd.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "view3d/liste_objets3d.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {



bool FiniEn(const QString& nom, const char* extension)
{
    return nom.right(4).toUpper() == QLatin1String(extension);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Start-up

void Tavrin::Form_Load()
{
    bilan_ = BilanDemarrage();

    // The settings, and the language they name, come first: every message of the start (the
    // screen-area file's among them) is then in the user's language.
    const LectureLND lecture = LireParametresLND(platform::settingsFileToRead(QStringLiteral("Tavrin.LND")));
    ChargerLangueDemarrage(lecture);

    // 1. The area windows are placed in.
    ChargerEspaceEcran();

    // 2. The command line.
    ligne_ = DecouperLigneCommande(arguments_, argumentsHorsJeu_);
    RendreCheminsAbsolus(ligne_);

    // 3. The splash window, shown without blocking.
    MontrerPresentation();
    platform::doEvents();

    // 4, 5. Settings and language, or the first start.
    bilan_.Parametres = lecture.Etat;
    bilan_.Corrections = lecture.Corrections;
    AppliquerParametres(lecture.Parametres);
    DemarrageLangue();

    // 6. View.
    ImagePCB->surface().BackColor = Vue.CouleursPref[20];
    LabelLayerADJCoul();
    LabelZoomADJ();
    LabelGrilleADJ();
    Vue.StyleTraitSolide = 2;

    // 7. Language and caption.
    Vue.LangueAnglaise = NomLangue() != QStringLiteral("Français");
    Menu_LangueFrancais->setChecked(!Vue.LangueAnglaise);
    Menu_LangueAnglais->setChecked(Vue.LangueAnglaise);
    TraduireForme(objectName());
    SetCaption(CaptionDemarrage());

    // 8. The built-in types must be there and whole; otherwise the program ends.
    if (!VerifierFichierDAT()) {
        bilan_.FichierDATRefuse = true;
        CacherPresentation();
        return;
    }

    // 9. Face lists.
    RemplirListesFaces();
    MC_Face->setCurrentIndex(0);
    MP_Face->clear();
    MP_Face->addItems({ QStringLiteral("CU1"), QStringLiteral("CU2") });
    MP_Face->setCurrentIndex(0);

    // 10. Labels.
    TraduireLabels();
    LabelGrilleADJ();
    LabelGrilleADJ2();
    AfficherEtat();

    // 11. Libraries.
    if (!ChargerBibliotheques(Catalogue, ligne_.SansBibliotheques())) {
        bilan_.FichierDATRefuse = true;
        CacherPresentation();
        return;
    }

    // 12. Mouse mode.
    ModeSouris = 0;
    ClicSpecial = false;
    Vue.FantomeEfface = true;
    FantomeInverse = false;
    ChoisirModeSouris();

    // 13. Window size on a screen wide enough.
    const QSize ecran = platform::screenSizePixels();
    if (ecran.width() >= 1024)
        Move(Left(), Top(), 15000, 10500);

    // 14. The empty document.
    Doc = Document();
    LireDefautDIP(Doc.InfosProjet);
    Vue.OrigineGrilleX = Doc.MargeX1;
    Vue.OrigineGrilleY = Doc.MargeY1;
    DefinirModifie(false);

    // 15. Showing.
    CacherPresentation();
    PlacerFenetre(*this, 0, 0, 0);
    {
        // The layout that showing brings is left to the one just below, once the window is
        // on the screen: the window appears sooner, and its first paint, which only comes
        // after that, still finds the board drawn.
        const QScopedValueRollback<bool> apres(miseEnPageApresAffichage_, true);
        show();
    }
    PrevAffiches = false;
    if (PrevFace->isVisible())
        for (platform::PictureBox* p : { PrevCache, PrevFace, PrevDessus, PrevGauche })
            p->hide();
    Form_Resize();

    // 16. Libraries and document named on the command line; a first argument that is neither
    // a word the program knows nor an existing file opens nothing, and the user is told.
    if (ligne_.OuvreFichiers())
        OuvrirFichiersLigneCommande();
    else
        Mess::Montrer(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("OuvrirMotInconnu")) + QStringLiteral("\r\n\r\n")
                          + ligne_.MotTape,
                      0, QStringLiteral("Tavrin"));

    // 17. The placing panel's categories.
    RemplirCategories();
}

void Tavrin::AppliquerParametres(const ParametresLND& p)
{
    Menu_AffichageGuide->setChecked(p.Guide);
    Menu_ToleranceVal_Click(p.IndexTolerance);
    Menu_AffichageZoomPrev->setChecked(p.ZoomPrev);
    for (size_t i = 0; i < 4; ++i)
        Menu_LayersNum[i]->setChecked(p.Layers[i]);
    Menu_TexteRefValeur->setChecked(p.TexteAffiche == 0);
    Menu_TexteRef->setChecked(p.TexteAffiche == 1);
    Menu_TexteValeur->setChecked(p.TexteAffiche == 2);
    for (int i = 4; i <= 12; ++i)
        Menu_TexteT[size_t(i)]->setChecked(i == p.IndexTailleTexte);
    Vue.TailleTexteCompo = int16_t(2 * p.IndexTailleTexte);
    Menu_LayersTexteF->setChecked(p.TexteFondBlanc);
    ImagePCB->surface().FontTransparent = !p.TexteFondBlanc;
    for (int i = 0; i < 4; ++i)
        Menu_ZoomPas[size_t(i)]->setChecked(i == p.IndexZoom);
    for (int i = 0; i < 8; ++i)
        Menu_GrillePas[size_t(i)]->setChecked(i == p.IndexGrille);
    Menu_GrilleVisible->setChecked(p.GrilleVisible);
    Vue.CoefZoom1 = p.CoefZoom1;
    Vue.CoefZoom = p.CoefZoom1;
    LabelZoomADJ();
    GuideV->setVisible(p.Guide);
    GuideH->setVisible(p.Guide);
    M_EditionInfosDateAuto->setChecked(p.DateAuto);
    Menu_LayersTexteNoSplit->setChecked(p.TexteNoSplit);
    Menu_LayersCompoTous->setChecked(p.FaceCompo == 0);
    Menu_LayersCompoFace1->setChecked(p.FaceCompo == 1);
    Menu_LayersCompoFace2->setChecked(p.FaceCompo == 2);
    Vue.CouleursPref = p.Couleurs;
    M_EditionNumAuto->setChecked(p.NumAuto);
    Vue.PasGrillePerso = p.PasGrillePerso;
    Vue.PasGrilleAff = p.PasGrilleAff;
    LabelGrilleADJ();
}

void Tavrin::ChargerLangueDemarrage(const LectureLND& lecture)
{
    // The settings name the interface language; a name that is not a language file of the
    // program folder or of the user's settings folder (or a file that does not load) sends
    // the user to the language choice, in English meanwhile.
    const QString chemin = CheminFichierLangue(lecture.Parametres.FichierLangue);
    if (lecture.Etat == EtatLectureLND::Lu && !chemin.isEmpty()
        && FichierLangueAcceptable(QFileInfo(chemin).fileName(), QFileInfo(chemin).path())) {
        if (ChargerLangue(chemin))
            return;
        bilan_.LangueRefusee = chemin;
        raisonLangueRefusee_ = DerniereErreurLangue();
    }
    bilan_.ChoixLangue = true;
    ChargerLangueDeSecours(QStringLiteral("TavrinEN.LNG"), QStringLiteral("*.LNG"), QStringLiteral("TAVRIN"));
}

void Tavrin::DemarrageLangue()
{
    if (!bilan_.ChoixLangue)
        return;
    // A language chosen before whose file a save cut short is not asked for again without a
    // word: the user learns which file, why, and where its former content is kept.
    if (!bilan_.LangueRefusee.isEmpty())
        MontrerLangueRefusee(LNG_GetMsg("LNG_Choix", "TxtFichierRefuseDemarrage"), bilan_.LangueRefusee,
                             raisonLangueRefusee_);
    ChoisirLangueDemarrage();
}

void Tavrin::RemplirListesFaces()
{
    const int choisi = std::max(0, MC_Face->currentIndex());
    MotFace = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("Face"));
    const QString cms = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("MotCMS"));
    MC_Face->clear();
    MC_Face->addItems({ MotFace + QStringLiteral(" 1 (CU1 & CU2)"), MotFace + QStringLiteral(" 2 (CU1 & CU2)"),
                        MotFace + QStringLiteral(" 1 ") + cms + QStringLiteral(" (CU2)"),
                        MotFace + QStringLiteral(" 2 ") + cms + QStringLiteral(" (CU1)") });
    MC_Face->setCurrentIndex(choisi);
}

void Tavrin::OuvrirFichiersLigneCommande()
{
    const QStringList& args = ligne_.Arguments;
    // Libraries named on the command line, in their order.
    bool typesAjoutes = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!FiniEn(a, ".TVT"))
            continue;
        if (platform::fileExists(a))
            typesAjoutes = OuvrirFichierTVT(Catalogue, a) > 0 || typesAjoutes;
        else if (ligne_.EstHorsJeu(i))
            bilan_.NomsHorsJeu << a;
    }

    // A document named alone brings the libraries of its folder.
    if (args.size() == 1 && FiniEn(args.first(), ".TVD")) {
        const QString dossier = platform::folderPart(args.first());
        // A folder whose libraries were read already (the program folder, the settings
        // folder) is not read twice.
        if (!EstDossierBibliotheques(dossier)) {
            QString rapport;
            for (const QString& nom : platform::listFiles(dossier, QStringLiteral("*.tvt"))) {
                const QString chemin = platform::joinPath(dossier, nom);
                rapport += LireFichierTVT(chemin, Catalogue, true, true);
                Catalogue.Liste_TVT.push_back(NomFichierTVT { chemin });
            }
            if (!rapport.isEmpty())
                Mess::Montrer(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("OuvrirTvtPb1")) + QStringLiteral("\r\n\r\n")
                                  + rapport,
                              0, QStringLiteral("Tavrin"));
        }
    }

    // The first document that exists is opened; one that cannot be read leaves the empty
    // board and says so. A name outside the system's character set reaches the program
    // changed and names no file: the user is told why rather than that it is missing.
    QStringList documentsHorsJeu;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!FiniEn(a, ".TVD"))
            continue;
        if (!platform::fileExists(a)) {
            (ligne_.EstHorsJeu(i) ? documentsHorsJeu : bilan_.DocumentsIntrouvables) << a;
            continue;
        }
        ResetUndo();
        bilan_.DocumentsIntrouvables.clear();
        documentsHorsJeu.clear();
        if (Lecture_TVD(a))
            SetCaption(CaptionDocument(a));
        break;
    }
    bilan_.NomsHorsJeu << documentsHorsJeu;
    QString pourquoi;
    if (!bilan_.NomsHorsJeu.isEmpty())
        pourquoi = LNG_GetMsg(QStringLiteral("Tavrin"), bilan_.NomsHorsJeu.size() == 1 ? QStringLiteral("OuvrirNomHorsJeu1")
                                                                                 : QStringLiteral("OuvrirNomHorsJeu"))
                   + QStringLiteral("\r\n\r\n")
                   + bilan_.NomsHorsJeu.join(QStringLiteral("\r\n"));
    if (!bilan_.DocumentsIntrouvables.isEmpty()) {
        if (!pourquoi.isEmpty())
            pourquoi += QStringLiteral("\r\n\r\n");
        pourquoi += LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("OuvrirTvdIntrouvable")) + QStringLiteral("\r\n\r\n")
                    + bilan_.DocumentsIntrouvables.join(QStringLiteral("\r\n"));
    }
    if (!pourquoi.isEmpty())
        Mess::Montrer(pourquoi, 0, QStringLiteral("Tavrin"));
}

void Tavrin::RemplirCategories()
{
    AUT_MC_ListeCateg_Click = false;
    AUT_MC_ListeID_Click = false;
    NbCategoriesDAT = 0;
    ListeCategoriesAlias.clear();
    ListeCategories.clear();
    MC_ListeCateg->clear();
    MC_ListeID->clear();
    QStringList listees;
    auto passe = [&](bool anglaise) {
        for (const auto& t : Catalogue.ListeTypesCompo) {
            const QString& categ = anglaise ? t->Categ_Alias : t->Categ;
            const QString& id = anglaise ? t->ID_Alias : t->ID;
            if (Vue.LangueAnglaise == anglaise && !listees.contains(categ)) {
                listees << categ;
                if (!id.startsWith(QLatin1Char('_')))
                    ++NbCategoriesDAT;
            }
            QStringList& liste = anglaise ? ListeCategoriesAlias : ListeCategories;
            if (!liste.contains(categ))
                liste << categ;
        }
    };
    passe(true);
    passe(false);
    MC_ListeCateg->addItems(listees);
    AUT_MC_ListeCateg_Click = true;
    if (MC_ListeCateg->count() > 0)
        MC_ListeCateg->setCurrentRow(0);
    if (MC_ListeID->count() > 0)
        MC_ListeID->setCurrentRow(0);
    AUT_MC_ListeID_Click = true;
}


// ---------------------------------------------------------------------------------------
// Layout

void Tavrin::Form_Resize()
{
    if (enMiseEnPage_ || miseEnPageApresAffichage_)
        return;
    enMiseEnPage_ = true;
    const int32_t W = ScaleWidth() + 130;
    const int32_t H = ScaleHeight() + 840;
    if (W >= 9495 && H >= 6885) {
        const int32_t dW = W - 9495;
        const int32_t dH = H - 6885;
        for (QFrame* p : OptionsMode)
            platform::PlaceControl(p, 0, 690, 2370, 5352 + dH);
        platform::PlaceControl(OptionsModeTxtCu, 0, 690, 2370, 5352 + dH);
        OptionsMode_Resize(2);
        platform::PlaceControl(Params, 2388, 0, 6975 + dW, 690);
        platform::PlaceControl(ImagePCB, 2388, 705, 6612 + dW, 4995 + dH);
        platform::PlaceControl(TavrinBarreY, 9000 + dW, 705, 255, 4995 + dH);
        platform::PlaceControl(TavrinBarreX, 2388, 5700 + dH, 6612 + dW, 255);
        ImagePCB_Resize();
    }
    // The canvas's size decides the scroll ranges and the board's extent on it.
    ImageADJ();

    // The previews take the canvas's four quarters.
    const QRect c = ImagePCB->geometry();
    const int w2 = c.width() / 2, h2 = c.height() / 2;
    PrevCache->setGeometry(c.left(), c.top(), w2, h2);
    PrevGauche->setGeometry(c.left(), c.top() + h2, w2, h2);
    PrevDessus->setGeometry(c.left() + w2, c.top(), w2, h2);
    PrevFace->setGeometry(c.left() + w2, c.top() + h2, w2, h2);
    DessinerTextePrevCache();
    if (PrevFace->isVisible())
        AfficherPrev();
    enMiseEnPage_ = false;
}

void Tavrin::DessinerTextePrevCache()
{
    // A hidden pane is drawn when it is next shown (MontrerPrev): until then its picture
    // would cost a pane-sized image and a bold font for nothing.
    textePrevCacheAFaire_ = PrevCache->isHidden();
    if (textePrevCacheAFaire_)
        return;
    platform::Surface& s = PrevCache->surface();
    s.Cls();
    const int milieu = s.ScaleHeight() / 2;
    auto centre = [&](const QString& texte, double haut, const QString& mesure) {
        s.CurrentX = (s.ScaleWidth() - s.TextWidth(mesure)) / 2.0;
        s.CurrentY = haut;
        s.Print(texte);
    };
    s.FontBold = true;
    const QString l1 = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("TextePrevLigne1"));
    const QString l2 = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("TextePrevLigne2"));
    centre(l1, milieu - s.TextHeight(l1), l1);
    centre(l2, milieu, l2);
    s.FontBold = false;
    const QString l3 = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("TextePrevLigne3"));
    const QString modele = QStringLiteral("Angle 0 - Face 1");
    centre(l3, milieu + s.TextHeight(modele), modele);
    PrevCache->Refresh();
}

void Tavrin::OptionsMode_Resize(int16_t)
{
    // The placing panel's two lists share its free height.
    const int32_t H = platform::pixelsToTwipsY(OptionsMode[2]->height());
    const int32_t demi = int32_t((H - 4962) * 0.5);
    platform::PlaceControl(MC_ListeCateg, 60, 1995, 2250, demi + 1425);
    platform::PlaceControl(MC_ListeID, 60, demi + 3420, 2250, demi + 1425);
}

bool Tavrin::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseMove) {
        if (o == MC_ListeCateg->viewport() || o == MC_ListeID->viewport())
            MontrerPrev();
        else if (o == MC_Ref || o == MC_Valeur || o == MC_Angle)
            MasquerPrev();
    } else if (e->type() == QEvent::FocusIn && (o == MC_Ref || o == MC_Valeur)) {
        // Typing replaces the whole field.
        MasquerPrev();
        auto* champ = static_cast<QLineEdit*>(o);
        QMetaObject::invokeMethod(champ, [champ] { champ->selectAll(); }, Qt::QueuedConnection);
    }
    return platform::Form::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------
// The program

QString Tavrin::ConstStr(int16_t n) const
{
    // 1 and 2, the program's description and its terms of use, follow the loaded language.
    switch (n) {
    case 1: return LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ConstStr1"));
    case 2: return LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ConstStr2"));
    case 3: return QStringLiteral("V4.29 (29/09/2018)");
    default: return QString();
    }
}

QString Tavrin::CaptionDemarrage() const
{
    return QStringLiteral("Tavrin - ") + ConstStr(3) + QStringLiteral(" - ") + ConstStr(1) + QStringLiteral(" - ")
           + ConstStr(2);
}

bool Tavrin::Modifie() const { return Menu_FichierEnregistrer->isEnabled(); }

void Tavrin::DefinirModifie(bool modifie)
{
    Menu_FichierEnregistrer->setEnabled(modifie);
    Doc.Modifie = modifie;
}

int16_t Tavrin::IndexCoche(const QAction* const* items, int debut, int fin) const
{
    for (int i = debut; i <= fin; ++i)
        if (items[i] && items[i]->isChecked())
            return int16_t(i);
    return -1;
}

ParametresLND Tavrin::ParametresCourants() const
{
    ParametresLND p;
    p.FichierLangue = NomFichierLangue();
    p.Guide = Menu_AffichageGuide->isChecked();
    switch (Vue.ToleranceSelection) {
    case 0: p.IndexTolerance = 0; break;
    case 10: p.IndexTolerance = 1; break;
    case 100: p.IndexTolerance = 3; break;
    default: p.IndexTolerance = 2; break;
    }
    p.ZoomPrev = Menu_AffichageZoomPrev->isChecked();
    for (size_t i = 0; i < 4; ++i)
        p.Layers[i] = Menu_LayersNum[i]->isChecked();
    p.TexteAffiche = Menu_TexteRef->isChecked() ? 1 : Menu_TexteValeur->isChecked() ? 2 : 0;
    // A group with nothing checked (never after validated settings) writes its default.
    const int16_t taille = IndexCoche(Menu_TexteT.data(), 4, 12);
    if (taille >= 0)
        p.IndexTailleTexte = taille;
    p.TexteFondBlanc = Menu_LayersTexteF->isChecked();
    const int16_t zoom = IndexCoche(Menu_ZoomPas.data(), 0, 3);
    if (zoom >= 0)
        p.IndexZoom = zoom;
    const int16_t grille = IndexCoche(Menu_GrillePas.data(), 0, 7);
    if (grille >= 0)
        p.IndexGrille = grille;
    p.GrilleVisible = Menu_GrilleVisible->isChecked();
    p.CoefZoom1 = Vue.CoefZoom1;
    p.DateAuto = M_EditionInfosDateAuto->isChecked();
    p.TexteNoSplit = Menu_LayersTexteNoSplit->isChecked();
    p.FaceCompo = Menu_LayersCompoFace1->isChecked() ? 1 : Menu_LayersCompoFace2->isChecked() ? 2 : 0;
    p.Couleurs = Vue.CouleursPref;
    p.NumAuto = M_EditionNumAuto->isChecked();
    p.PasGrillePerso = Vue.PasGrillePerso;
    p.PasGrilleAff = Vue.PasGrilleAff;
    return p;
}

void Tavrin::Quitter()
{
    // An object picked on the canvas, or a set being moved, is out of the document until it
    // is dropped: it goes back first, so the question about unsaved work sees it.
    if (Edition)
        Edition->ReposerEnCours();
    ProcedureQuitter(*this);
}

void Tavrin::LibererTout()
{
    hide();
    Doc.ListeTextesCuivre.clear();
    Doc.ListeComposants.clear();
    Doc.ListePistes.clear();
    Catalogue.ListeTypesCompo.clear();
    Catalogue.NbTypesDAT = 0;
    PressePapierComposants.clear();
    PressePapierPistes.clear();
    PressePapierTextes.clear();
    DeplacementComposants.clear();
    DeplacementPistes.clear();
    DeplacementTextes.clear();
    ResetUndo();
    CompoCourant = std::make_shared<Composant>();
    PisteCourante = std::make_shared<Piste>();
    TexteCuivreCourant = std::make_shared<TexteCuivre>();
    TypeCompoCourant.reset();
    LibererScene3D();
    platform::endProgram(0);
}

void Tavrin::Menu_FichierQuitter_Click() { Quitter(); }

void Tavrin::Form_Unload(int16_t& Cancel)
{
    // Closing the window is a request to quit, which may be refused: the window stays.
    Cancel = 1;
    Quitter();
}

void Tavrin::M_EditionNumAuto_Click() { M_EditionNumAuto->setChecked(!M_EditionNumAuto->isChecked()); }

void Tavrin::M_EditionInfosDateAuto_Click()
{
    M_EditionInfosDateAuto->setChecked(!M_EditionInfosDateAuto->isChecked());
}
