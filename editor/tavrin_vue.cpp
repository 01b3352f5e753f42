// The view settings held by the main window's menus (zoom, layers, component texts,
// tolerance, grid), the mouse-mode buttons and panels, the type previews and the language.
#include "editor/tavrin.h"

#include "editor/canevas_logique.h"
#include "editor/controles.h"
#include "editor/fenetres_partagees.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/nombres.h"
#include "platform/mouse.h"
#include "platform/surface.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The section name is used by AfficherEtat; the other calls in this file spell the same literal.
const QString Section = QStringLiteral("Tavrin");

// A number with between minDec and maxDec decimals ("0.0#" is 1 to 2, "0.###" 0 to 3),
// with the decimal mark boxes show.
QString FormatDecimales(double v, int minDec, int maxDec)
{
    // The number is first written with maxDec decimals, then trailing zeros past minDec are cut;
    // e.g. 2.5 with (1, 2) gives "2.50", garder goes from 4 to 3, result "2.5"; 100 with (0, 3)
    // gives "100.000", cut to "100." and the point is chopped.
    QString s = QString::number(v, 'f', maxDec);
    // With maxDec 0 no decimal point is written, so the trimming is skipped.
    if (maxDec > 0) {
        int garder = s.size();
        const int point = s.indexOf(QLatin1Char('.'));
        while (garder > point + 1 + minDec && s.at(garder - 1) == QLatin1Char('0'))
            --garder;
        s.truncate(garder);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
        // The point is swapped for MarqueDecimale() only after the trimming, which looks for '.'.
        s.replace(QLatin1Char('.'), MarqueDecimale());
    }
    return s;
}

QString MilEtMm(double mil, int minMm, int maxMm)
{
    // One mil is 0.0254 mm; e.g. 100 mil with (1, 3) gives "100.0 mil (2.54 mm)", with the points
    // in MarqueDecimale's form.
    return FormatDecimales(mil, 1, 2) + QStringLiteral(" mil (") + FormatDecimales(mil * 0.0254, minMm, maxMm)
           + QStringLiteral(" mm)");
}

} // namespace

// ---------------------------------------------------------------------------------------
// Zoom

void Tavrin::LabelZoomADJ()
{
    // Index i of Menu_ZoomPas maps to facteurs[i] and legendes[i].
    static const float facteurs[4] = { 1, 2, 5, 10 };
    static const char* legendes[4] = { "Zoom X 1", "Zoom X 2", "Zoom X 5", "Zoom X 10" };
    // The first checked item wins; with none checked, CoefZoom and the label stay as they were.
    for (int i = 0; i < 4; ++i) {
        if (!Menu_ZoomPas[size_t(i)]->isChecked())
            continue;
        // Index 1 adds CoefZoom1 to itself, which is the same value as the factor 2 in the table.
        Vue.CoefZoom = i == 1 ? Vue.CoefZoom1 + Vue.CoefZoom1 : Vue.CoefZoom1 * facteurs[i];
        LabelZoom->setText(QString::fromLatin1(legendes[i]));
        return;
    }
}

void Tavrin::Menu_ZoomPas_Click(int16_t Index)
{
    // Only the item at Index stays checked; an Index outside 0..3 unchecks all four, and
    // LabelZoomADJ then changes nothing.
    for (int i = 0; i < 4; ++i)
        Menu_ZoomPas[size_t(i)]->setChecked(i == Index);
    LabelZoomADJ();
    ImageADJ();
}

void Tavrin::LabelZoom_Click() { platform::popupMenu(Menu_Zoom, QCursor::pos()); }

// Only the check flips; AfficherPrev reads it to choose between CoefZoom and CoefZoom1.
void Tavrin::Menu_AffichageZoomPrev_Click() { Menu_AffichageZoomPrev->setChecked(!Menu_AffichageZoomPrev->isChecked()); }

void Tavrin::Menu_AffichageGuide_Click()
{
    MC_Ref->setSelection(0, 0);
    MC_Valeur->setSelection(0, 0);
    Menu_AffichageGuide->setChecked(!Menu_AffichageGuide->isChecked());
    // Both guides follow the menu check just set.
    GuideV->setVisible(Menu_AffichageGuide->isChecked());
    GuideH->setVisible(Menu_AffichageGuide->isChecked());
}

void Tavrin::ImagePCB_Resize()
{
    // The guides span the whole canvas; the pointer moves them across it.
    GuideH->DefinirExtremites(GuideH->X1(), GuideH->Y1(), ImagePCB->width(), GuideH->Y1());
    // Each guide keeps its own position on its axis and gets the canvas's current width or height
    // as its far end.
    GuideV->DefinirExtremites(GuideV->X1(), GuideV->Y1(), GuideV->X1(), ImagePCB->height());
}

// ---------------------------------------------------------------------------------------
// Layers, component texts, tolerance

void Tavrin::LabelLayerADJCoul()
{
    // Colour 24 of CouleursPref is paired with each layer's own colour i; a checked layer gets the
    // pair in one order and an unchecked one in the other, so the label shows which layers are on.
    const auto& c = Vue.CouleursPref;
    for (size_t i = 0; i < 4; ++i) {
        if (Menu_LayersNum[i]->isChecked())
            LabelLayer[i]->DefinirCouleurs(c[24], c[i]);
        else
            LabelLayer[i]->DefinirCouleurs(c[i], c[24]);
    }
    // Label 3 names the component-text choice and label 2 the component-face choice; with no item
    // of a group checked, the label keeps its text.
    if (Menu_TexteRefValeur->isChecked())
        LabelLayer[3]->setText(QStringLiteral("TXT"));
    else if (Menu_TexteRef->isChecked())
        LabelLayer[3]->setText(QStringLiteral("Ref"));
    else if (Menu_TexteValeur->isChecked())
        LabelLayer[3]->setText(QStringLiteral("Val"));
    if (Menu_LayersCompoTous->isChecked())
        LabelLayer[2]->setText(QStringLiteral("SOL"));
    else if (Menu_LayersCompoFace1->isChecked())
        LabelLayer[2]->setText(QStringLiteral("S1!"));
    else if (Menu_LayersCompoFace2->isChecked())
        LabelLayer[2]->setText(QStringLiteral("S2!"));
    // 1 or 2 shows one face of components, 0 shows all.
    Vue.FaceCompoVisible = Menu_LayersCompoFace1->isChecked() ? 1 : Menu_LayersCompoFace2->isChecked() ? 2 : 0;
    for (size_t i = 0; i < 4; ++i)
        Vue.LayersVisibles[i] = Menu_LayersNum[i]->isChecked();
    // Both flags come from the three text items, so "TXT" sets both to true.
    Vue.AfficherRef = Menu_TexteRefValeur->isChecked() || Menu_TexteRef->isChecked();
    Vue.AfficherValeur = Menu_TexteRefValeur->isChecked() || Menu_TexteValeur->isChecked();
}

void Tavrin::LabelLayer_MouseDown(int16_t Index, int16_t Button, int16_t Shift, float, float)
{
    // A right click steps a three-item group to its next item, with Shift to the one before.
    using Commande = void (Tavrin::*)();
    // Worked example: with Menu_TexteRef (index 1) checked, a plain right click runs
    // clics[(1+1)%3], the value item, and with Shift clics[(1+2)%3], the ref-and-value item. With
    // no item checked nothing runs.
    auto tourner = [this, inverse = Shift != 0](const std::array<QAction*, 3>& menus,
                                                const std::array<Commande, 3>& clics) {
        for (size_t i = 0; i < 3; ++i) {
            if (menus[i]->isChecked()) {
                (this->*clics[(i + (inverse ? 2 : 1)) % 3])();
                return;
            }
        }
    };
    // A right click on labels 3 or 2 cycles its group; any other press on labels 0 to 3, right
    // clicks on 0 and 1 included, toggles that layer.
    if (Button == 2 && Index == 3) {
        tourner({ Menu_TexteRefValeur, Menu_TexteRef, Menu_TexteValeur },
                { &Tavrin::Menu_TexteRefValeur_Click, &Tavrin::Menu_TexteRef_Click, &Tavrin::Menu_TexteValeur_Click });
        return;
    }
    if (Button == 2 && Index == 2) {
        tourner({ Menu_LayersCompoTous, Menu_LayersCompoFace1, Menu_LayersCompoFace2 },
                { &Tavrin::Menu_LayersCompoTous_Click, &Tavrin::Menu_LayersCompoFace1_Click,
                  &Tavrin::Menu_LayersCompoFace2_Click });
        return;
    }
    if (Index >= 0 && Index < 4)
        Menu_LayersNum_Click(Index);
}

void Tavrin::Menu_LayersNum_Click(int16_t Index)
{
    // Indices outside 0..3 are ignored, since Menu_LayersNum has four entries.
    if (Index < 0 || Index > 3)
        return;
    Menu_LayersNum[size_t(Index)]->setChecked(!Menu_LayersNum[size_t(Index)]->isChecked());
    // LabelLayerADJCoul copies the checks into Vue before Dess redraws with them.
    LabelLayerADJCoul();
    Dess();
}

void Tavrin::Menu_LayersCompoTous_Click()
{
    Menu_LayersCompoFace1->setChecked(false);
    Menu_LayersCompoFace2->setChecked(false);
    // The three face items act as a radio group: two are cleared and this one checked, then Vue
    // and the labels follow.
    Menu_LayersCompoTous->setChecked(true);
    LabelLayerADJCoul();
    Dess();
}

void Tavrin::Menu_LayersCompoFace1_Click()
{
    Menu_LayersCompoTous->setChecked(false);
    Menu_LayersCompoFace2->setChecked(false);
    Menu_LayersCompoFace1->setChecked(true);
    LabelLayerADJCoul();
    Dess();
}

void Tavrin::Menu_LayersCompoFace2_Click()
{
    Menu_LayersCompoTous->setChecked(false);
    Menu_LayersCompoFace1->setChecked(false);
    Menu_LayersCompoFace2->setChecked(true);
    LabelLayerADJCoul();
    Dess();
}

void Tavrin::Menu_TexteRefValeur_Click()
{
    Menu_TexteRefValeur->setChecked(true);
    Menu_TexteRef->setChecked(false);
    Menu_TexteValeur->setChecked(false);
    LabelLayerADJCoul();
    // Component texts are drawn on layer 3, so the redraw is skipped while that layer is hidden.
    if (Menu_LayersNum[3]->isChecked())
        Dess();
}

void Tavrin::Menu_TexteRef_Click()
{
    Menu_TexteRefValeur->setChecked(false);
    Menu_TexteRef->setChecked(true);
    Menu_TexteValeur->setChecked(false);
    LabelLayerADJCoul();
    if (Menu_LayersNum[3]->isChecked())
        Dess();
}

void Tavrin::Menu_TexteValeur_Click()
{
    Menu_TexteRefValeur->setChecked(false);
    Menu_TexteRef->setChecked(false);
    Menu_TexteValeur->setChecked(true);
    LabelLayerADJCoul();
    if (Menu_LayersNum[3]->isChecked())
        Dess();
}

void Tavrin::Menu_TexteT_Click(int16_t Index)
{
    // Only indices 4 to 12 are accepted; the loop also checks exactly one of those items.
    if (Index < 4 || Index > 12)
        return;
    for (int i = 4; i <= 12; ++i)
        Menu_TexteT[size_t(i)]->setChecked(i == Index);
    // The text size is twice the index, e.g. item 7 gives 14.
    Vue.TailleTexteCompo = int16_t(Index + Index);
    if (Menu_LayersNum[3]->isChecked())
        Dess();
}

void Tavrin::Menu_LayersTexteF_Click()
{
    // FontTransparent takes the check before it is flipped on the next line, so it ends up true
    // exactly when the item ends up unchecked.
    ImagePCB->surface().FontTransparent = Menu_LayersTexteF->isChecked();
    Menu_LayersTexteF->setChecked(!Menu_LayersTexteF->isChecked());
    Dess();
}

void Tavrin::Menu_LayersTexteNoSplit_Click()
{
    Menu_LayersTexteNoSplit->setChecked(!Menu_LayersTexteNoSplit->isChecked());
    Dess();
}

void Tavrin::Menu_ToleranceVal_Click(int16_t Index)
{
    // Index i of Menu_ToleranceVal sets tolerances[i]; the value is read as the pick distance for
    // tracks, e.g. by the Shift-click properties.
    static const int16_t tolerances[4] = { 0, 10, 50, 100 };
    for (int i = 0; i < 4; ++i)
        Menu_ToleranceVal[size_t(i)]->setChecked(i == Index);
    // An Index outside 0..3 unchecks all items and leaves the tolerance as it was.
    if (Index >= 0 && Index < 4)
        Vue.ToleranceSelection = tolerances[Index];
}

// ---------------------------------------------------------------------------------------
// Grid

void Tavrin::LabelGrilleADJ()
{
    // Seven fixed pitches in mil, the last two being 1 mm and 0.1 mm, each matching the legend at
    // the same index.
    static const float pas[7] = { 100.0f, 50.0f, 10.0f, 5.0f, 1.0f, 39.370079f, 3.9370079f };
    static const char* legendes[7] = { " 100 mil (2,54 mm)", " 50 mil (1,27 mm)", " 10 mil (0,254 mm)", " 5 mil (0,127 mm)",
                                       " 1 mil (0,0254 mm)", " 1 mm (39,37 mil)", " 0,1 mm (3,937 mil)" };
    // Menu_GrillePas has eight items; the eighth (index 7) uses the custom pitch PasGrillePerso,
    // so its label is built from the value.
    for (int i = 0; i < 8; ++i) {
        if (!Menu_GrillePas[size_t(i)]->isChecked())
            continue;
        if (i < 7) {
            Vue.PasGrille = pas[i];
            LabelGrille->setText(MotGrille + QString::fromLatin1(legendes[i]));
        } else {
            Vue.PasGrille = Vue.PasGrillePerso;
            // The custom pitch shows 1 to 2 mil decimals and up to 3 mm decimals.
            LabelGrille->setText(MotGrille + QLatin1Char(' ') + MilEtMm(Vue.PasGrille, 0, 3));
        }
        return;
    }
}

void Tavrin::LabelGrilleADJ2()
{
    // Both menu texts carry their current values, so this runs again whenever the custom or
    // displayed pitch or the language changes.
    Menu_GrillePas[7]->setText(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("Menu_GrillePas(7)")) + QLatin1Char(' ')
                               + MilEtMm(Vue.PasGrillePerso, 1, 3));
    Menu_GrilleVisible->setText(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("MotMenuGrilleVisible")) + QLatin1Char(' ')
                                + MilEtMm(Vue.PasGrilleAff, 1, 3));
}

void Tavrin::Menu_GrillePas_Click(int16_t Index)
{
    // Radio behaviour over the eight pitch items, then the pitch and label follow and the grid is
    // redrawn.
    for (int i = 0; i < 8; ++i)
        Menu_GrillePas[size_t(i)]->setChecked(i == Index);
    LabelGrilleADJ();
    Dess();
}

void Tavrin::Menu_GrilleVisible_Click()
{
    Menu_GrilleVisible->setChecked(!Menu_GrilleVisible->isChecked());
    Dess();
}

void Tavrin::Menu_GrilleOrigine_Click()
{
    Mess::Montrer(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("GrilleOrigineMsg")), 0,
                  LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("GrilleOrigineTitre")));
    Edition->AbandonnerClicSpecial(); // a copper text waiting for its place gives way
    // The one-click pick saves the current state in EtatSourisSauve and sets state 1; while
    // ClicSpecial is set, other handlers read the saved state.
    ClicSpecial = true;
    EtatSourisSauve = EtatSouris;
    EtatSouris = 1;
}

void Tavrin::LabelGrille_Click() { platform::popupMenu(Menu_Grille, QCursor::pos()); }

// ---------------------------------------------------------------------------------------
// Mouse modes and their panels

void Tavrin::ImModeSouris_MouseDown(int16_t Index, int16_t, int16_t, float, float)
{
    if (Index < 0 || Index > 3)
        return;
    // While a one-click pick is pending, the mode's own state is the one kept aside.
    const int32_t etat = ClicSpecial ? EtatSourisSauve : EtatSouris;
    // A mode change is refused during a paste or move (11, 12) and in mode 1 while its state is
    // not 0.
    if (etat == 11 || etat == 12 || (ModeSouris == 1 && etat != 0)) {
        Mess::Montrer(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ImModeSourisChangeMsg")), 0,
                      LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ImModeSourisChangeTitre")));
        return;
    }
    // A pending pick is given up, and no ghost of the mode left (a rubber track, a
    // selection rectangle) stays on the canvas.
    Edition->AbandonnerClicSpecial();
    Edition->EffacerFantome();
    // In mode 2 the component ghost still on the canvas is drawn again with the NotXor pen, which
    // removes it.
    if (ModeSouris == 2) {
        if (!Vue.FantomeEfface)
            DessCompo(platform::DrawModeNotXorPen, *CompoCourant);
        Vue.FantomeEfface = true;
    } else if (ModeSouris == 1) {
        Vue.FantomeEfface = true;
        // Leaving mode 1 gives fresh empty current objects, so the next mode does not draw into
        // those of the last.
        CompoCourant = std::make_shared<Composant>();
        PisteCourante = std::make_shared<Piste>();
    }
    ModeSouris = Index;
    // The type previews belong to mode 2 only.
    if (Index != 2)
        MasquerPrev();
    ChoisirModeSouris();
}

void Tavrin::ChoisirModeSouris()
{
    for (int i = 0; i < 4; ++i) {
        const bool choisi = i == ModeSouris;
        // The chosen mode's button shows its ImMSS image and the others their ImMSU image.
        ImModeSouris[size_t(i)]->surface().setImage(choisi ? ImMSS[size_t(i)] : ImMSU[size_t(i)]);
        ImModeSouris[size_t(i)]->Refresh();
    }
    MontrerPanneau(OptionsMode[size_t(ModeSouris)]);
    switch (ModeSouris) {
    case 0:
        // Mode 0 starts in state 9 for rectangle selection or 8 for single picks; mode 2 takes its
        // state from MC_ListeID_Click (5 or 7), mode 3 gets 3.
        EtatSouris = MM_SelectStyleRect->isChecked() ? 9 : 8;
        ExplicationsSelection();
        break;
    case 1: EtatSouris = 0; break;
    case 2: MC_ListeID_Click(); break;
    default: EtatSouris = 3; break;
    }
    // Cut, copy and paste in the Edit menu are enabled only in mode 0.
    M_EditionCouper->setEnabled(ModeSouris == 0);
    M_EditionCOpier->setEnabled(ModeSouris == 0);
    M_EditionColler->setEnabled(ModeSouris == 0);
}

void Tavrin::AfficherEtat()
{
    // Which fields of the pointer panel the state shows (-1 leaves a field as it is).
    struct Ligne {
        // Each field is 1 to show, 0 to hide or -1 to leave that widget as it is, e.g. state 16
        // leaves the angle and label fields unchanged.
        int32_t etat;
        int face, largeur, ref, valeur, angle, eti, coef, label3;
        const char* cle;
    };
    static const Ligne table[] = {
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, "EP_Rien" },
        { 13, 1, 1, 0, 0, 0, 0, 0, 0, "EP_BougerNoeud" },
        { 14, 1, 1, 0, 0, 0, 0, 0, 0, "EP_DeplacerPiste" },
        { 15, 1, 0, 0, 0, 1, 0, 0, 0, "EP_DeplacerTexteCuivre" },
        { 16, 1, 0, 1, 1, -1, -1, 1, 1, "EP_DeplacerComposant" },
        { 17, 1, 0, 1, 1, 0, 1, 1, 1, "EP_BougerPastille" },
        { 18, 1, 0, 1, 1, 0, 1, 1, 1, "EP_BougerPastille" },
    };
    // A state not in the table leaves the panel and its text untouched.
    for (const Ligne& l : table) {
        if (l.etat != EtatSouris)
            continue;
        auto montrer = [](QWidget* w, int v) {
            if (v >= 0)
                w->setVisible(v == 1);
        };
        montrer(MR_Face, l.face);
        montrer(MR_Largeur, l.largeur);
        montrer(MR_Ref, l.ref);
        montrer(MR_Valeur, l.valeur);
        montrer(MR_Angle, l.angle);
        montrer(MR_LabelEti, l.eti);
        montrer(MR_CoefPast, l.coef);
        montrer(Label3, l.label3);
        MR_Explications->setText(LNG_GetMsg(Section, QString::fromLatin1(l.cle)));
        return;
    }
}

void Tavrin::MontrerPanneau(QFrame* Panneau)
{
    // Only the given panel is visible and enabled; OptionsModeTxtCu gets the same treatment after
    // the loop.
    for (QFrame* p : OptionsMode) {
        p->setEnabled(p == Panneau);
        p->setVisible(p == Panneau);
    }
    OptionsModeTxtCu->setEnabled(OptionsModeTxtCu == Panneau);
    OptionsModeTxtCu->setVisible(OptionsModeTxtCu == Panneau);
}

void Tavrin::EstSelectionRect()
{
    if (MM_SelectStyleRect->isChecked()) {
        EtatSouris = 9;
        // Entering rectangle selection marks the ghost as erased, so no old rectangle is erased
        // again.
        Vue.FantomeEfface = true;
    } else {
        EtatSouris = 8;
    }
    ExplicationsSelection();
}

void Tavrin::ExplicationsSelection()
{
    // A one-click pick keeps the mode's own state aside until it ends.
    const int32_t etat = ClicSpecial ? EtatSourisSauve : EtatSouris;
    // During a paste or move in mode 0 the paste instructions stay shown whatever the selection
    // style.
    const bool ensemble = ModeSouris == 0 && (etat == 11 || etat == 12);
    MM_Explications->setText(LNG_GetMsg(QStringLiteral("Tavrin"),
                                        ensemble                          ? QStringLiteral("CollerExplications")
                                        : MM_SelectStyleRect->isChecked() ? QStringLiteral("ModeSourisAdj1")
                                                                          : QStringLiteral("ModeSourisAdj2")));
}

// The style change itself goes through Edition.
void Tavrin::MM_SelectStyleUn_Click() { Edition->ChoisirStyleSelection(false); }
void Tavrin::MM_SelectStyleRect_Click() { Edition->ChoisirStyleSelection(true); }

void Tavrin::MC_ListeCateg_Click()
{
    // TraduireTout clears this flag while it rebuilds the lists, so a call during that time does
    // nothing.
    if (!AUT_MC_ListeCateg_Click)
        return;
    RemplirListeID();
}

void Tavrin::RemplirListeID()
{
    MC_ListeID->clear();
    const QListWidgetItem* choisie = MC_ListeCateg->currentItem();
    // The ID list shows, in catalogue order, the names of the types whose category in the current
    // language equals the chosen one; the first is then made current.
    const QString C = choisie ? choisie->text() : QString();
    QStringList noms;
    for (const auto& t : Catalogue.ListeTypesCompo)
        if (ChainesEgales(Vue.LangueAnglaise ? t->Categ_Alias : t->Categ, C))
            noms << (Vue.LangueAnglaise ? t->ID_Alias : t->ID);
    MC_ListeID->addItems(noms);
    if (MC_ListeID->count() > 0)
        MC_ListeID->setCurrentRow(0);
}

std::shared_ptr<TypeCompo> Tavrin::TypeDesListes() const
{
    const QListWidgetItem* n = MC_ListeID->currentItem();
    const QListWidgetItem* c = MC_ListeCateg->currentItem();
    // Without a current name and category there is no type; otherwise the first catalogue entry
    // matching both, in the current language, is returned, or null.
    if (!n || !c)
        return nullptr;
    for (const auto& t : Catalogue.ListeTypesCompo) {
        const QString& nom = Vue.LangueAnglaise ? t->ID_Alias : t->ID;
        const QString& categ = Vue.LangueAnglaise ? t->Categ_Alias : t->Categ;
        if (ChainesEgales(nom, n->text()) && ChainesEgales(categ, c->text()))
            return t;
    }
    return nullptr;
}

void Tavrin::MC_ListeID_Click()
{
    if (!AUT_MC_ListeID_Click)
        return;
    if (auto t = TypeDesListes()) {
        TypeCompoCourant = t;
        // Clearing PrevAffiches lets MontrerPrev pass its guard, so the shown previews are redrawn
        // for the new type.
        if (PrevAffiches) {
            PrevAffiches = false;
            MontrerPrev();
        }
    }
    if (!TypeCompoCourant) {
        // No type loaded to choose from: the placing state, in which presses wait for a type.
        EtatSouris = 7;
        return;
    }
    // A stretchable type hides the angle box, shows Label5 and uses state 5; any other type uses
    // state 7.
    const bool etirable = TypeCompoCourant->Etirable;
    MC_Angle->setVisible(!etirable);
    Label5->setVisible(etirable);
    EtatSouris = etirable ? 5 : 7;
}

void Tavrin::MC_CoefPastADJ(int16_t coef)
{
    // The coefficient is kept as text in the "Tag" property beside its displayed form from
    // TexteCoefPast.
    MC_CoefPast->setProperty("Tag", QString::number(coef));
    MC_CoefPast->setText(TexteCoefPast(coef));
}

void Tavrin::MR_CoefPastADJ(int16_t coef)
{
    MR_CoefPast->setProperty("Tag", QString::number(coef));
    MR_CoefPast->setText(TexteCoefPast(coef));
}

// ---------------------------------------------------------------------------------------
// Type previews

void Tavrin::AfficherPrev()
{
    if (!TypeCompoCourant)
        return;
    // With the zoom-preview item checked the previews follow the canvas zoom, otherwise the base
    // zoom.
    const float echelle = Menu_AffichageZoomPrev->isChecked() ? Vue.CoefZoom : Vue.CoefZoom1;
    TypeCompoCourant->Dess(PrevFace->surface(), PrevDessus->surface(), PrevGauche->surface(), true, true, true, echelle,
                           nullptr, nullptr, Vue);
    for (platform::PictureBox* p : { PrevFace, PrevDessus, PrevGauche })
        p->Refresh();
}

void Tavrin::MontrerPrev()
{
    // Already shown previews are left as they are.
    if (PrevAffiches)
        return;
    PrevAffiches = true;
    for (platform::PictureBox* p : { PrevCache, PrevFace, PrevDessus, PrevGauche }) {
        p->show();
        // raise puts each preview above its siblings so the canvas does not cover it.
        p->raise();
    }
    // Text left for PrevCache is drawn once it is visible.
    if (textePrevCacheAFaire_)
        DessinerTextePrevCache();
    AfficherPrev();
}

void Tavrin::MasquerPrev()
{
    PrevAffiches = false;
    // The hide is skipped when PrevFace is already hidden, while the flag is cleared in every
    // case.
    if (PrevFace->isVisible())
        for (platform::PictureBox* p : { PrevCache, PrevFace, PrevDessus, PrevGauche })
            p->hide();
}

// ---------------------------------------------------------------------------------------
// Language

void Tavrin::TraduireLabels()
{
    // MotFace and MotGrille are prefixes used when labels are built, so they must be read before
    // those labels are rebuilt.
    MotFace = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("Face"));
    MotGrille = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("Grille"));
}

void Tavrin::Menu_LangueFrancais_Click()
{
    Vue.LangueAnglaise = false;
    TraduireTout();
}

void Tavrin::Menu_LangueAnglais_Click()
{
    Vue.LangueAnglaise = true;
    TraduireTout();
}

void Tavrin::Menu_LangueChanger_Click()
{
    // The caption names the open document, which no language file knows: the retranslation
    // of the window must not put the file's bare caption in its place. The captions of the
    // start-up and of a new document hold texts of the language: they are made again in the
    // new one.
    const QString titre = Caption();
    const QString demarrage = CaptionDemarrage(), nouveau = CaptionNouveau(*this);
    ChoisirLangueDemarrage();
    SetCaption(titre == demarrage ? CaptionDemarrage() : titre == nouveau ? CaptionNouveau(*this) : titre);
    // Any language other than the one named "Français" switches the catalogue names to their
    // aliases.
    Vue.LangueAnglaise = NomLangue() != QStringLiteral("Français");
    TraduireTout();
}

void Tavrin::TraduireTout()
{
    // Both list flags are cleared so the click handlers ignore the rebuilding of the lists.
    AUT_MC_ListeCateg_Click = false;
    AUT_MC_ListeID_Click = false;
    // The rows are kept before the lists are cleared; no current row (-1) counts as row 0.
    const int posID = std::max(0, MC_ListeID->currentRow());
    const int posCateg = std::max(0, MC_ListeCateg->currentRow());
    Menu_LangueFrancais->setChecked(!Vue.LangueAnglaise);
    Menu_LangueAnglais->setChecked(Vue.LangueAnglaise);
    // Categories are rebuilt in the current language, each once, in order of first appearance in
    // the catalogue.
    MC_ListeCateg->clear();
    QStringList categories;
    for (const auto& t : Catalogue.ListeTypesCompo) {
        const QString& c = Vue.LangueAnglaise ? t->Categ_Alias : t->Categ;
        if (!categories.contains(c))
            categories << c;
    }
    MC_ListeCateg->addItems(categories);
    // The category flag comes back before its row is set and the ID flag only afterwards, so a
    // category click reached from that row change may refill the ID list, while the ID list's own
    // handler stays off until its row is set.
    AUT_MC_ListeCateg_Click = true;
    // A list that became shorter keeps its last entry selected.
    if (MC_ListeCateg->count() > 0)
        MC_ListeCateg->setCurrentRow(std::min(posCateg, MC_ListeCateg->count() - 1));
    if (MC_ListeID->count() > 0)
        MC_ListeID->setCurrentRow(std::min(posID, MC_ListeID->count() - 1));
    AUT_MC_ListeID_Click = true;
    TraduireLabels();
    Form_Resize();
    // The checked pitch item is clicked again so the grid label is rebuilt with the new MotGrille.
    for (int16_t i = 0; i < 8; ++i)
        if (Menu_GrillePas[size_t(i)]->isChecked()) {
            Menu_GrillePas_Click(i);
            break;
        }
    LabelGrilleADJ2();
    RemplirListesFaces();
    // When MP_Face holds four items they are replaced by the first four of MC_Face, just refilled,
    // keeping the same selected index.
    if (MP_Face->count() == 4) {
        const int choisi = MP_Face->currentIndex();
        MP_Face->clear();
        MP_Face->addItems({ MC_Face->itemText(0), MC_Face->itemText(1), MC_Face->itemText(2), MC_Face->itemText(3) });
        MP_Face->setCurrentIndex(choisi);
    }
    ExplicationsSelection();
    // In mode 1 the panel follows the current state; in other modes only the idle text is shown.
    if (ModeSouris == 1)
        AfficherEtat();
    else
        MR_Explications->setText(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("EP_Rien")));
    // The other windows are retranslated last, after this window's lists and labels.
    RetraduireAutresFenetres();
}
