#include "editor/edition_canevas.h"

#include "editor/choix_coef_past.h"
#include "editor/controles.h"
#include "editor/edition_outils.h"
#include "editor/tavrin.h"
#include "editor/texte_cuivre_dialogue.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "model/limites.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <limits>
#include <utility>

bool ComposantsAcceptes(const Document& Doc, size_t Ajout)
{
    if (Doc.ListeComposants.size() + Ajout <= size_t(ComposantsMax))
        return true;
    Mess::Montrer(LNG_GetMsg("Tavrin", "TropDeComposantsMsg").arg(ComposantsMax), 48,
                  LNG_GetMsg("Tavrin", "TropDeComposantsTitre"));
    return false;
}

namespace {

// Whether every object of a set stays within 16 bits when shifted by (dx, dy): a set is
// moved whole or not at all.
bool EnsembleDeplacable(const ListeTextesCuivreT& textes, const ListeComposantsT& compos, const ListePistesT& pistes,
                        int32_t dx, int32_t dy)
{
    auto point = [&](int16_t x, int16_t y) { return Dans16Bits(int64_t(x) + dx) && Dans16Bits(int64_t(y) + dy); };
    for (const auto& t : textes)
        if (!point(t->X, t->Y))
            return false;
    for (const auto& c : compos)
        if (!point(c->X, c->Y) || (c->typec && c->typec->Etirable && !point(c->X2, c->Y2)))
            return false;
    for (const auto& p : pistes)
        for (const Noeud& n : p->Liste_Noeud)
            if (!point(n.X, n.Y))
                return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The common head

bool EditionCanevas::Tete(float X, float Y, PointGrille& P)
{
    if (!CalculerPointGrille(X, Y, T.Vue, T.TavrinBarreX->value(), T.TavrinBarreY->value(), P))
        return false;
    T.GuideV->DefinirExtremites(P.PX, T.GuideV->Y1(), P.PX, T.GuideV->Y2());
    T.GuideH->DefinirExtremites(T.GuideH->X1(), P.PY, T.GuideH->X2(), P.PY);
    T.LabelPosition->setText(TextePosition(P.RX, P.RY));
    Dernier = P;
    return true;
}

// ---------------------------------------------------------------------------------------
// Presses

void EditionCanevas::ImagePCB_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    PointGrille P;
    if (!Tete(X, Y, P))
        return;
    if (T.ClicSpecial) {
        if (T.EtatSouris == 1)
            ClicOrigineGrille(P);
        else if (T.EtatSouris == 2)
            ClicTexteCuivre(Button, Shift, P);
        return;
    }
    switch (T.ModeSouris) {
    case 0: ClicSelectionMultiple(Button, Shift, P); break;
    case 1: ClicPointeur(Button, Shift, P); break;
    case 2: ClicPlacement(Button, Shift, P); break;
    case 3: ClicPiste(Button, P); break;
    default: break;
    }
}

void EditionCanevas::ClicPlacement(int16_t Button, int16_t Shift, const PointGrille& P)
{
    // Nothing to place until a type is chosen.
    if (!T.TypeCompoCourant)
        return;
    if (!T.CompoCourant)
        T.CompoCourant = std::make_shared<Composant>();
    // A press that no move of the pointer has prepared (the ghost is not of the chosen
    // type yet) first brings the ghost there, as the pointer's arrival would have.
    if (T.CompoCourant->typec != T.TypeCompoCourant && (T.EtatSouris == 5 || T.EtatSouris == 7))
        FantomePlacement(P);

    switch (T.EtatSouris) {
    case 7:
        if (Button == 1) {
            if (!ComposantsAcceptes(T.Doc, 1))
                break;
            // The ghost itself goes into the document, drawn for good where it stands.
            const std::shared_ptr<Composant> c = T.CompoCourant;
            if (!T.Vue.FantomeEfface)
                T.DessCompo(ModeInverse, *c);
            T.DessCompo(ModeCopie, *c);
            T.Vue.FantomeEfface = true;
            PlacerObjet(T.Doc, T.Undo, c);
            T.DefinirModifie(true);
            // The next one, at the press, drawn by the next move.
            T.CompoCourant = std::make_shared<Composant>();
            RemplirFantome(*T.CompoCourant);
            T.CompoCourant->X = P.GX;
            T.CompoCourant->Y = P.GY;
            T.CompoCourant->CalcCentreAngle();
            RefSuivante();
        } else {
            const int16_t angle = AngleTourneComposant(ValAngle(T.MC_Angle->text()), PasRotation(Shift));
            T.MC_Angle->setText(QString::number(angle));
            ImagePCB_MouseMove(0, Shift, P.X, P.Y);
        }
        break;
    case 5:
        // The first end stays where the pointer left it; the other follows from now on.
        if (Button == 1)
            T.EtatSouris = 6;
        break;
    case 6:
        if (Button == 1) {
            if (!ComposantsAcceptes(T.Doc, 1))
                break;
            const std::shared_ptr<Composant> c = T.CompoCourant;
            if (!T.Vue.FantomeEfface)
                T.DessCompo(ModeInverse, *c);
            T.DessCompo(ModeCopie, *c);
            PlacerObjet(T.Doc, T.Undo, c);
            T.DefinirModifie(true);
            // The next one starts collapsed on the press, shown at once.
            auto n = std::make_shared<Composant>();
            T.CompoCourant = n;
            T.FantomeInverseTrace = T.FantomeInverse;
            RemplirFantome(*n);
            n->X = n->X2 = P.GX;
            n->Y = n->Y2 = P.GY;
            T.EtatSouris = 5;
            n->CalcCentreAngle();
            T.DessCompo(ModeInverse, *n);
            T.Vue.FantomeEfface = false;
            RefSuivante();
        } else {
            // The two ends trade places; the end that followed the pointer still does.
            Composant& c = *T.CompoCourant;
            if (!T.Vue.FantomeEfface)
                T.DessCompo(ModeInverse, c);
            T.FantomeInverse = !T.FantomeInverse;
            RemplirFantome(c);
            std::swap(c.X, c.X2);
            std::swap(c.Y, c.Y2);
            c.CalcCentreAngle();
            // The coordinates themselves were exchanged: the ghost now drawn already has the
            // new roles, so no later move, after a repaint or not, may copy one end onto the
            // other.
            T.FantomeInverseTrace = T.FantomeInverse;
            T.DessCompo(ModeInverse, c);
            T.Vue.FantomeEfface = false;
        }
        break;
    default: break;
    }
}

void EditionCanevas::ClicPiste(int16_t Button, const PointGrille& P)
{
    if (!T.PisteCourante)
        T.PisteCourante = std::make_shared<Piste>();
    Piste& p = *T.PisteCourante;
    switch (T.EtatSouris) {
    case 3:
        // Any button starts a track: a fixed node and the free end, both on the press.
        p.AddNoeud(P.GX, P.GY);
        p.AddNoeud(P.GX, P.GY);
        RemplirPiste(p);
        T.EtatSouris = 4;
        T.Vue.FantomeEfface = true; // nothing of it is on the canvas yet
        break;
    case 4:
        if (Button == 1) {
            // The free end is fixed where it stands and a new free end starts there.
            if (!T.Vue.FantomeEfface)
                T.DessPiste(ModeInverse, p);
            RemplirPiste(p);
            p.AddNoeud(P.GX, P.GY);
            T.DessPiste(ModeInverse, p);
            T.Vue.FantomeEfface = false;
        } else {
            // Another button ends the track, free end included.
            const std::shared_ptr<Piste> piste = T.PisteCourante;
            if (!T.Vue.FantomeEfface)
                T.DessPiste(ModeInverse, *piste);
            T.DessPiste(ModeCopie, *piste);
            T.Vue.FantomeEfface = true;
            PlacerObjet(T.Doc, T.Undo, piste);
            T.DefinirModifie(true);
            T.PisteCourante = std::make_shared<Piste>();
            T.EtatSouris = 3;
        }
        break;
    default: break;
    }
}

void EditionCanevas::FinClicSpecial()
{
    T.EtatSouris = T.EtatSourisSauve;
    T.ClicSpecial = false;
}

void EditionCanevas::ClicOrigineGrille(const PointGrille& P)
{
    // A node of the grid in force becomes the origin of the new one.
    T.Vue.OrigineGrilleX = P.GX;
    T.Vue.OrigineGrilleY = P.GY;
    T.Dess();
    FinClicSpecial();
}

void EditionCanevas::ClicTexteCuivre(int16_t Button, int16_t Shift, const PointGrille& P)
{
    if (!T.TexteCuivreCourant)
        T.TexteCuivreCourant = std::make_shared<TexteCuivre>();
    const std::shared_ptr<TexteCuivre> t = T.TexteCuivreCourant;
    if (!T.Vue.FantomeEfface)
        T.DessTexteCuivre(ModeInverse, *t);
    t->X = P.GX;
    t->Y = P.GY;
    const int16_t angle = Button == 1 ? int16_t(ValAngle(T.MT_Angle->text()) % 360)
                                      : AngleTourneTexte(ValAngle(T.MT_Angle->text()), PasRotation(Shift));
    t->SetAngle(angle);
    T.MT_Angle->setText(QString::number(angle));
    t->Face = FaceDeLaListe(T.MT_Face);
    if (Button != 1) {
        // Turned: the ghost again, the pick still pending.
        T.DessTexteCuivre(ModeInverse, *t);
        T.Vue.FantomeEfface = false;
        return;
    }
    T.DessTexteCuivre(ModeCopie, *t);
    T.Vue.FantomeEfface = true;
    PlacerObjet(T.Doc, T.Undo, t);
    T.DefinirModifie(true);
    T.TexteCuivreCourant = std::make_shared<TexteCuivre>();
    FinClicSpecial();
    T.MontrerPanneau(T.OptionsMode[size_t(T.ModeSouris)]);
}

// ---------------------------------------------------------------------------------------
// Moves

void EditionCanevas::ImagePCB_MouseMove(int16_t, int16_t, float X, float Y)
{
    T.MasquerPrev();
    T.ImagePCB->surface().DrawMode = ModeInverse;
    PointGrille P;
    if (!Tete(X, Y, P))
        return;
    if (T.ClicSpecial) {
        // The grid-origin pick shows only the guides and the position.
        if (T.EtatSouris == 2)
            FantomeTexteCuivre(P);
        return;
    }
    switch (T.ModeSouris) {
    case 0:
        if (T.EtatSouris == 10)
            FantomeRectangle(P);
        else if (T.EtatSouris == 11)
            FantomeEnsemble(false, P);
        else if (T.EtatSouris == 12)
            FantomeEnsemble(true, P);
        break;
    case 1:
        if (T.EtatSouris >= 13 && T.EtatSouris <= 18)
            FantomePointeur(P);
        break;
    case 2:
        if (T.EtatSouris == 5 || T.EtatSouris == 6 || T.EtatSouris == 7)
            FantomePlacement(P);
        break;
    case 3:
        if (T.EtatSouris == 4)
            FantomePiste(P);
        break;
    default: break;
    }
}

void EditionCanevas::FantomeRectangle(const PointGrille& P)
{
    if (!T.Vue.FantomeEfface) {
        T.RectSelX2Prec = T.RectSelX2;
        T.RectSelY2Prec = T.RectSelY2;
        T.DessRectSelection(ModeInverse, T.RectSelX1, T.RectSelY1, T.RectSelX2Prec, T.RectSelY2Prec);
    }
    T.RectSelX2 = P.GX;
    T.RectSelY2 = P.GY;
    if (T.Vue.FantomeEfface) {
        T.RectSelX2Prec = P.GX;
        T.RectSelY2Prec = P.GY;
        T.Vue.FantomeEfface = false;
    }
    T.DessRectSelection(ModeInverse, T.RectSelX1, T.RectSelY1, T.RectSelX2, T.RectSelY2);
}

void EditionCanevas::FantomeEnsemble(bool Deplacement, const PointGrille& P)
{
    const ListeTextesCuivreT& textes = Deplacement ? T.DeplacementTextes : T.PressePapierTextes;
    const ListeComposantsT& compos = Deplacement ? T.DeplacementComposants : T.PressePapierComposants;
    const ListePistesT& pistes = Deplacement ? T.DeplacementPistes : T.PressePapierPistes;
    auto dessiner = [&] {
        T.ImagePCB->surface().DrawMode = ModeInverse;
        Deplacement ? T.DessElements102() : T.DessElements10PP();
    };
    if (!T.Vue.FantomeEfface)
        dessiner();
    else
        T.Vue.FantomeEfface = false;
    const int32_t dx = int32_t(P.GX) - T.RefFantomeX, dy = int32_t(P.GY) - T.RefFantomeY;
    // A set that would leave 16 bits stays where it is, with its reference point.
    if (EnsembleDeplacable(textes, compos, pistes, dx, dy)) {
        for (const auto& t : textes)
            t->Deplacer(dx, dy);
        for (const auto& c : compos)
            c->Deplacer(dx, dy);
        for (const auto& p : pistes)
            p->Deplacer(dx, dy);
        T.RefFantomeX = P.GX;
        T.RefFantomeY = P.GY;
    }
    dessiner();
}

void EditionCanevas::RemplirFantome(Composant& c) const
{
    c.typec = T.TypeCompoCourant;
    c.SetAngle(ValAngle(T.MC_Angle->text()));
    c.SetFace_CoherencePM(FaceDeLaListe(T.MC_Face));
    c.Ref = T.MC_Ref->text();
    c.Valeur = T.MC_Valeur->text();
    c.CoefPast = CoefDuTag(T.MC_CoefPast);
}

void EditionCanevas::RemplirPiste(Piste& p) const
{
    p.Largeur = ValLargeurPiste(T.MP_Largeur->text());
    p.Face = FaceDeLaListe(T.MP_Face);
}

void EditionCanevas::FantomePlacement(const PointGrille& P)
{
    if (!T.TypeCompoCourant)
        return; // no type chosen: no ghost
    if (!T.CompoCourant)
        T.CompoCourant = std::make_shared<Composant>();
    Composant& c = *T.CompoCourant;
    if (T.EtatSouris == 7) {
        if (!T.Vue.FantomeEfface)
            T.DessCompo(ModeInverse, c);
        RemplirFantome(c);
        c.X = P.GX;
        c.Y = P.GY;
        c.CalcCentreAngle();
        T.Vue.FantomeEfface = false;
        T.DessCompo(ModeInverse, c);
        return;
    }
    // A stretchable type: both ends before the first press, then the end chosen by
    // FantomeInverse (the second end unless the ends were swapped).
    if (!T.Vue.FantomeEfface) {
        T.FantomeInverseTrace = T.FantomeInverse;
        T.DessCompo(ModeInverse, c);
    }
    RemplirFantome(c);
    if (T.EtatSouris == 5) {
        c.X = c.X2 = P.GX;
        c.Y = c.Y2 = P.GY;
    } else {
        int16_t& suitX = T.FantomeInverse ? c.X : c.X2;
        int16_t& suitY = T.FantomeInverse ? c.Y : c.Y2;
        int16_t& resteX = T.FantomeInverse ? c.X2 : c.X;
        int16_t& resteY = T.FantomeInverse ? c.Y2 : c.Y;
        if (T.FantomeInverse != T.FantomeInverseTrace) {
            resteX = suitX;
            resteY = suitY;
        }
        suitX = P.GX;
        suitY = P.GY;
    }
    c.CalcCentreAngle();
    if (T.Vue.FantomeEfface) {
        T.FantomeInverseTrace = T.FantomeInverse;
        T.Vue.FantomeEfface = false;
    }
    T.DessCompo(ModeInverse, c);
}

void EditionCanevas::FantomePiste(const PointGrille& P)
{
    if (!T.PisteCourante || T.PisteCourante->Liste_Noeud.empty())
        return;
    Piste& p = *T.PisteCourante;
    if (!T.Vue.FantomeEfface)
        T.DessPiste(ModeInverse, p);
    T.Vue.FantomeEfface = false;
    RemplirPiste(p);
    p.ModDernierNoeud(P.GX, P.GY);
    T.DessPiste(ModeInverse, p);
}

void EditionCanevas::FantomeTexteCuivre(const PointGrille& P)
{
    if (!T.TexteCuivreCourant)
        T.TexteCuivreCourant = std::make_shared<TexteCuivre>();
    TexteCuivre& t = *T.TexteCuivreCourant;
    if (!T.Vue.FantomeEfface)
        T.DessTexteCuivre(ModeInverse, t);
    T.Vue.FantomeEfface = false;
    t.SetAngle(ValAngle(T.MT_Angle->text()));
    t.X = P.GX;
    t.Y = P.GY;
    t.Face = FaceDeLaListe(T.MT_Face);
    T.DessTexteCuivre(ModeInverse, t);
}

void EditionCanevas::EffacerFantome()
{
    if (T.Vue.FantomeEfface)
        return;
    T.ImagePCB->surface().DrawMode = ModeInverse;
    if (T.ClicSpecial) {
        if (T.EtatSouris == 2 && T.TexteCuivreCourant)
            T.DessTexteCuivre(ModeInverse, *T.TexteCuivreCourant);
    } else {
        const int32_t e = T.EtatSouris;
        switch (T.ModeSouris) {
        case 0:
            if (e == 10)
                T.DessRectSelection(ModeInverse, T.RectSelX1, T.RectSelY1, T.RectSelX2, T.RectSelY2);
            else if (e == 11)
                T.DessElements10PP();
            else if (e == 12)
                T.DessElements102();
            break;
        case 1:
            if ((e == 13 || e == 14) && T.PisteCourante)
                T.DessPiste(ModeInverse, *T.PisteCourante);
            else if (e == 15 && T.TexteCuivreCourant)
                T.DessTexteCuivre(ModeInverse, *T.TexteCuivreCourant);
            else if (e >= 16 && e <= 18 && T.CompoCourant)
                T.DessCompo(ModeInverse, *T.CompoCourant);
            break;
        case 2:
            if ((e == 5 || e == 6 || e == 7) && T.CompoCourant)
                T.DessCompo(ModeInverse, *T.CompoCourant);
            break;
        case 3:
            if (e == 4 && T.PisteCourante)
                T.DessPiste(ModeInverse, *T.PisteCourante);
            break;
        default: break;
        }
    }
    T.Vue.FantomeEfface = true;
}

void EditionCanevas::AbandonnerClicSpecial()
{
    if (!T.ClicSpecial)
        return;
    if (T.EtatSouris == 2) {
        EffacerFantome();
        T.TexteCuivreCourant = std::make_shared<TexteCuivre>();
        T.MontrerPanneau(T.OptionsMode[size_t(T.ModeSouris)]);
    }
    FinClicSpecial();
}

// ---------------------------------------------------------------------------------------
// Placing-panel helpers and the copper-text commands

void EditionCanevas::RefSuivante()
{
    if (!T.M_EditionNumAuto->isChecked() || T.MC_Ref->text().isEmpty())
        return;
    T.MC_Ref->setText(RefSuivanteTexte(T.MC_Ref->text()));
}

void EditionCanevas::M_EditionTexteCU_Click()
{
    if (!DialogueTexte)
        return;
    // An object picked in the pointer mode lives only in the window's current objects
    // until it is dropped, and a set being pasted or moved only in its own lists with its
    // copies in the undo record: placing the text clears that record, so whatever follows
    // the pointer must be dropped first, as for a change of mode.
    const int32_t etat = T.ClicSpecial ? T.EtatSourisSauve : T.EtatSouris;
    if ((T.ModeSouris == 1 && etat != 0) || (T.ModeSouris == 0 && (etat == 11 || etat == 12))) {
        Mess::Montrer(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ImModeSourisChangeMsg")), 0,
                      LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ImModeSourisChangeTitre")));
        return;
    }
    if (!DialogueTexte->Montrer())
        return;
    // A pick still pending gives way; the mode's ghost leaves the canvas.
    AbandonnerClicSpecial();
    EffacerFantome();
    if (T.ModeSouris == 1) {
        T.CompoCourant = std::make_shared<Composant>();
        T.PisteCourante = std::make_shared<Piste>();
    }
    auto t = std::make_shared<TexteCuivre>();
    DialogueTexte->Lire(*t);
    t->FTransparent = true;
    t->Selected = false;
    T.TexteCuivreCourant = t;
    T.EtatSourisSauve = T.EtatSouris;
    T.EtatSouris = 2;
    T.ClicSpecial = true;
    T.MontrerPanneau(T.OptionsModeTxtCu);
    T.MT_Face->setCurrentIndex(t->Face - 1);
}

bool EditionCanevas::EditeTexteCuivre(TexteCuivre& Texte)
{
    if (!DialogueTexte)
        return false;
    DialogueTexte->Preparer(Texte);
    if (!DialogueTexte->Montrer())
        return false;
    DialogueTexte->Lire(Texte);
    Texte.FTransparent = true;
    T.DefinirModifie(true);
    return true;
}

void EditionCanevas::MC_CoefPast_MouseUp(int16_t, int16_t, float X, float Y)
{
    const int16_t coef = CoefDuTag(T.MC_CoefPast);
    // The dialog is centred on the pointer, in screen twips.
    float cx = float(T.Left() + 100 + platform::pixelsToTwipsX(T.OptionsMode[2]->x())
                     + platform::pixelsToTwipsX(T.MC_CoefPast->x())) + X * platform::twipsPerPixelX();
    float cy = float(T.Top() + 720 + platform::pixelsToTwipsY(T.OptionsMode[2]->y())
                     + platform::pixelsToTwipsY(T.MC_CoefPast->y())) + Y * platform::twipsPerPixelY();
    T.MC_CoefPastADJ(ChoixCoefPast::Msg_CoefPast(coef, cx, cy));
}

void EditionCanevas::MR_CoefPast_MouseUp(int16_t, int16_t, float X, float Y)
{
    const int16_t coef = CoefDuTag(T.MR_CoefPast);
    float cx = float(T.Left() + 100 + platform::pixelsToTwipsX(T.OptionsMode[1]->x())
                     + platform::pixelsToTwipsX(T.MR_CoefPast->x())) + X * platform::twipsPerPixelX();
    float cy = float(T.Top() + 720 + platform::pixelsToTwipsY(T.OptionsMode[1]->y())
                     + platform::pixelsToTwipsY(T.MR_CoefPast->y())) + Y * platform::twipsPerPixelY();
    T.MR_CoefPastADJ(ChoixCoefPast::Msg_CoefPast(coef, cx, cy));
}
