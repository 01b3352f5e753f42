// The pointer mode on the canvas: a press picks a track, one of its nodes, a copper text,
// a component or an end of a stretchable component; the object leaves the document and
// follows the pointer, taking the pointer panel's values at every move; the next left
// press drops it where it stands, another button turns it, adds or removes a node, or
// swaps the ends.
//
// Undo sees the whole move as one change: the pick clears the record and notes a copy of
// the object as it was, the drop adds the object itself without clearing.
#include "editor/edition_canevas.h"

#include "editor/edition_outils.h"
#include "editor/selection_logique.h"
#include "editor/tavrin.h"
#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "platform/surface.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// An angle as the pointer panel shows a picked object's: a blank before a positive one.
QString TexteAngle(int16_t angle) { return angle < 0 ? QString::number(angle) : QLatin1Char(' ') + QString::number(angle); }

template <class T>
void RetirerALaPosition(std::vector<std::shared_ptr<T>>& liste, int index)
{
    liste.erase(liste.begin() + index);
}

} // namespace

void EditionCanevas::ClicPointeur(int16_t Button, int16_t Shift, const PointGrille& P)
{
    switch (T.EtatSouris) {
    case 0:
        if (Shift == 1) {
            // Shift alone edits the object's properties where it lies.
            T.ProprietesObjet(Button, P.GX, P.GY);
            return;
        }
        Prendre(Button, P);
        break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        if (Button == 1)
            Deposer();
        else
            ModifierObjetPris(Shift, P);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------
// Picking

void EditionCanevas::Prendre(int16_t Button, const PointGrille& P)
{
    const int16_t tol = T.Vue.ToleranceSelection;
    const Document& d = T.Doc;
    if (Button == 1) {
        const int i = PisteTouchee(d.ListePistes, T.Vue, tol, P.GX, P.GY);
        if (i >= 0) {
            PrendrePiste(i, P);
            return;
        }
    }
    // Tracks are picked by the left button only; the ends of stretchable components by
    // their box with the left button, by their exact point with another.
    const ExtremiteTouchee e = ExtremiteEtirable(d.ListeComposants, T.Vue, tol, P.GX, P.GY, Button == 1);
    if (e.Composant >= 0) {
        PrendreComposant(e.Composant, e.Etat);
        return;
    }
    const ObjetProche o = ComposantOuTexteLePlusProche(d.ListeComposants, d.ListeTextesCuivre, T.Vue, P.GX, P.GY);
    if (o.Composant >= 0)
        PrendreComposant(o.Composant, 16);
    else if (o.Texte >= 0)
        PrendreTexte(o.Texte);
    else
        T.AfficherEtat(); // nothing there: the state stays 0
}

void EditionCanevas::PrendrePiste(int Index, const PointGrille& P)
{
    T.MR_Face->clear();
    T.MR_Face->addItems({ QStringLiteral("CU1"), QStringLiteral("CU2") });
    T.MR_Face->setToolTip(T.MP_Face->toolTip());
    T.PisteCourante = T.Doc.ListePistes[size_t(Index)];
    T.ResetUndo();
    T.Undo.NoterRetrait(std::make_shared<Piste>(T.PisteCourante->CreerCopie()));
    RetirerALaPosition(T.Doc.ListePistes, Index);
    const Piste& p = *T.PisteCourante;
    const int16_t k = NoeudTouche(p, T.Vue.ToleranceSelection, P.GX, P.GY);
    if (k > 0) {
        T.EtatSouris = 13;
        T.NumNoeudDeplace = k;
    } else {
        T.EtatSouris = 14;
        T.RefFantomeX = P.GX;
        T.RefFantomeY = P.GY;
    }
    T.MR_Face->setCurrentIndex(p.Face - 1);
    T.MR_Largeur->setText(QString::number(p.Largeur));
    T.Dess();
    T.AfficherEtat();
}

void EditionCanevas::FacesComposant()
{
    const QString cms = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("MotCMS"));
    T.MR_Face->clear();
    T.MR_Face->addItems({ T.MotFace + QStringLiteral(" 1 (CU1 & CU2)"), T.MotFace + QStringLiteral(" 2 (CU1 & CU2)"),
                          T.MotFace + QStringLiteral(" 1 ") + cms + QStringLiteral(" (CU2)"),
                          T.MotFace + QStringLiteral(" 2 ") + cms + QStringLiteral(" (CU1)") });
    T.MR_Face->setToolTip(T.MC_Face->toolTip());
}

void EditionCanevas::PrendreComposant(int Index, int32_t Etat)
{
    FacesComposant();
    T.CompoCourant = T.Doc.ListeComposants[size_t(Index)];
    T.ResetUndo();
    T.Undo.NoterRetrait(std::make_shared<Composant>(T.CompoCourant->CreerCopie()));
    RetirerALaPosition(T.Doc.ListeComposants, Index);
    const Composant& c = *T.CompoCourant;
    T.MR_Face->setCurrentIndex(c.Face - 1);
    T.MR_Ref->setText(c.Ref);
    T.MR_Valeur->setText(c.Valeur);
    T.MR_CoefPastADJ(c.CoefPast);
    if (Etat == 16) {
        const bool etirable = c.typec && c.typec->Etirable;
        T.MR_Angle->setVisible(!etirable);
        T.MR_LabelEti->setVisible(etirable);
        if (!etirable)
            T.MR_Angle->setText(TexteAngle(c.angle));
    } else {
        T.FantomeInverse = false;
        T.FantomeInverseTrace = false;
    }
    T.EtatSouris = Etat;
    T.Dess();
    T.AfficherEtat();
}

void EditionCanevas::PrendreTexte(int Index)
{
    T.MR_Face->clear();
    T.MR_Face->addItems({ T.MotFace + QStringLiteral(" CU1"), T.MotFace + QStringLiteral(" CU2"),
                          T.MotFace + QStringLiteral(" CU1 & CU2") });
    T.MR_Face->setToolTip(T.MC_Face->toolTip());
    T.TexteCuivreCourant = T.Doc.ListeTextesCuivre[size_t(Index)];
    T.ResetUndo();
    T.Undo.NoterRetrait(std::make_shared<TexteCuivre>(T.TexteCuivreCourant->CreerCopie()));
    RetirerALaPosition(T.Doc.ListeTextesCuivre, Index);
    const TexteCuivre& t = *T.TexteCuivreCourant;
    T.MR_Face->setCurrentIndex(t.Face - 1);
    T.MR_Angle->setText(TexteAngle(t.angle));
    T.EtatSouris = 15;
    T.Dess();
    T.AfficherEtat();
}

// ---------------------------------------------------------------------------------------
// Dropping and changing what was picked

void EditionCanevas::Deposer()
{
    // The ghost goes first, so the object drawn for good leaves no trace of it.
    EffacerFantome();
    const int32_t e = T.EtatSouris;
    if (e == 13 || e == 14) {
        const std::shared_ptr<Piste> p = std::exchange(T.PisteCourante, std::make_shared<Piste>());
        T.DessPiste(ModeCopie, *p);
        DeposerObjet(T.Doc, T.Undo, p);
    } else if (e == 15) {
        const std::shared_ptr<TexteCuivre> t = std::exchange(T.TexteCuivreCourant, std::make_shared<TexteCuivre>());
        T.DessTexteCuivre(ModeCopie, *t);
        DeposerObjet(T.Doc, T.Undo, t);
    } else {
        const std::shared_ptr<Composant> c = std::exchange(T.CompoCourant, std::make_shared<Composant>());
        T.DessCompo(ModeCopie, *c);
        DeposerObjet(T.Doc, T.Undo, c);
    }
    T.ImagePCB->surface().DrawMode = ModeInverse;
    T.DefinirModifie(true);
    T.EtatSouris = 0;
    T.AfficherEtat();
}

void EditionCanevas::ModifierObjetPris(int16_t Shift, const PointGrille& P)
{
    const int16_t pas = PasRotation(Shift);
    const int32_t e = T.EtatSouris;
    if (e == 16 && !(T.CompoCourant->typec && T.CompoCourant->typec->Etirable)) {
        // Only the angle field changes; the move applies it to the ghost at once. The
        // field keeps any number typed, the move reads it modulo 360.
        double a = ArrondiPair(ValNombreAffiche(T.MR_Angle->text()) + pas);
        if (a > 360)
            a -= 360;
        if (a < 0)
            a += 360;
        T.MR_Angle->setText(QString::number(a, 'f', 0));
        ImagePCB_MouseMove(0, Shift, P.X, P.Y);
        return;
    }
    // Every other change is made between erasing the ghost and drawing it again.
    if (e == 17 || e == 18)
        T.FantomeInverseTrace = T.FantomeInverse;
    EffacerFantome();
    auto redessiner = [&](auto dessiner) {
        T.ImagePCB->surface().DrawMode = ModeInverse;
        dessiner();
        T.Vue.FantomeEfface = false;
    };
    switch (e) {
    case 13: {
        Piste& p = *T.PisteCourante;
        auto& noeuds = p.Liste_Noeud;
        const size_t k = size_t(std::max<int16_t>(T.NumNoeudDeplace, 1) - 1);
        if (Shift == 0) {
            // A new node at the press takes the moving node's place and follows the
            // pointer; the node that moved stays where it is.
            if (noeuds.size() < size_t(std::numeric_limits<int16_t>::max()))
                noeuds.insert(noeuds.begin() + std::ptrdiff_t(std::min(k, noeuds.size())), Noeud { P.GX, P.GY, false });
        } else if (k < noeuds.size()) {
            noeuds.erase(noeuds.begin() + std::ptrdiff_t(k));
            if (noeuds.size() <= 1) {
                // Nothing of a track is left: it stays out of the document (Undo brings
                // back the copy noted at the pick).
                T.PisteCourante = std::make_shared<Piste>();
                T.DefinirModifie(true);
                T.EtatSouris = 0;
                T.AfficherEtat();
                return;
            }
            if (T.NumNoeudDeplace > int16_t(noeuds.size()))
                T.NumNoeudDeplace = int16_t(noeuds.size());
        }
        redessiner([&] { T.DessPiste(ModeInverse, p); });
        break;
    }
    case 14:
        // A turn that would leave 16 bits is refused as a whole.
        T.PisteCourante->TournerAutour(T.RefFantomeX, T.RefFantomeY, pas);
        redessiner([&] { T.DessPiste(ModeInverse, *T.PisteCourante); });
        break;
    case 15: {
        TexteCuivre& t = *T.TexteCuivreCourant;
        t.X = P.GX;
        t.Y = P.GY;
        t.Face = FaceDeLaListe(T.MR_Face);
        const int16_t angle = int16_t(std::fmod(ArrondiPair(ValNombreAffiche(T.MR_Angle->text()) + pas), 360.0));
        t.SetAngle(angle);
        T.MR_Angle->setText(QString::number(angle));
        redessiner([&] { T.DessTexteCuivre(ModeInverse, t); });
        break;
    }
    case 16: {
        // A stretchable component turns both ends about their middle.
        Composant& c = *T.CompoCourant;
        const int32_t mx = (int32_t(c.X) + c.X2) / 2, my = (int32_t(c.Y) + c.Y2) / 2;
        T.RefFantomeX = int16_t(mx);
        T.RefFantomeY = int16_t(my);
        float cs = 1, sn = 0;
        CosSinPas(pas, cs, sn);
        int16_t x = c.X, y = c.Y, x2 = c.X2, y2 = c.Y2;
        if (TournerPoint(x, y, int16_t(mx), int16_t(my), cs, sn) && TournerPoint(x2, y2, int16_t(mx), int16_t(my), cs, sn)) {
            c.X = x;
            c.Y = y;
            c.X2 = x2;
            c.Y2 = y2;
        }
        c.CalcCentreAngle();
        redessiner([&] { T.DessCompo(ModeInverse, c); });
        break;
    }
    case 17:
    case 18: {
        // The ends trade places; the end that followed the pointer still does.
        Composant& c = *T.CompoCourant;
        T.FantomeInverse = !T.FantomeInverse;
        c.SetAngle(ValAngle(T.MR_Angle->text()));
        RemplirComposantPris(c);
        std::swap(c.X, c.X2);
        std::swap(c.Y, c.Y2);
        c.CalcCentreAngle();
        // The coordinates themselves were exchanged: the ghost now drawn already has the
        // new roles, so no later move may copy one end onto the other.
        T.FantomeInverseTrace = T.FantomeInverse;
        redessiner([&] { T.DessCompo(ModeInverse, c); });
        break;
    }
    default: break;
    }
}

void EditionCanevas::RemplirComposantPris(Composant& c) const
{
    c.SetFace_CoherencePM(FaceDeLaListe(T.MR_Face));
    c.Ref = T.MR_Ref->text();
    c.Valeur = T.MR_Valeur->text();
    c.CoefPast = CoefDuTag(T.MR_CoefPast);
}

// ---------------------------------------------------------------------------------------
// The picked object following the pointer

void EditionCanevas::FantomePointeur(const PointGrille& P)
{
    const int32_t e = T.EtatSouris;
    platform::Surface& S = T.ImagePCB->surface();
    if (e == 13 || e == 14) {
        Piste& p = *T.PisteCourante;
        if (!T.Vue.FantomeEfface)
            T.DessPiste(ModeInverse, p);
        T.Vue.FantomeEfface = false;
        p.Face = FaceDeLaListe(T.MR_Face);
        p.Largeur = ValLargeurPiste(T.MR_Largeur->text());
        if (e == 13) {
            const size_t k = size_t(std::max<int16_t>(T.NumNoeudDeplace, 1) - 1);
            if (k < p.Liste_Noeud.size()) {
                p.Liste_Noeud[k].X = P.GX;
                p.Liste_Noeud[k].Y = P.GY;
            }
        } else if (p.Deplacer(int32_t(P.GX) - T.RefFantomeX, int32_t(P.GY) - T.RefFantomeY)) {
            // A shift that would take a node out of 16 bits leaves the track and its
            // reference where they are.
            T.RefFantomeX = P.GX;
            T.RefFantomeY = P.GY;
        }
        T.DessPiste(ModeInverse, p);
        return;
    }
    if (e == 15) {
        TexteCuivre& t = *T.TexteCuivreCourant;
        if (!T.Vue.FantomeEfface)
            T.DessTexteCuivre(ModeInverse, t);
        T.Vue.FantomeEfface = false;
        t.X = P.GX;
        t.Y = P.GY;
        t.Face = FaceDeLaListe(T.MR_Face);
        t.SetAngle(ValAngle(T.MR_Angle->text()));
        T.DessTexteCuivre(ModeInverse, t);
        return;
    }
    Composant& c = *T.CompoCourant;
    const bool etirable = c.typec && c.typec->Etirable;
    if (e == 16) {
        if (!T.Vue.FantomeEfface)
            T.DessCompo(ModeInverse, c);
        T.Vue.FantomeEfface = false;
        RemplirComposantPris(c);
        if (etirable) {
            // The middle of the ends follows the pointer; length and direction stay.
            T.RefFantomeX = int16_t((int32_t(c.X) + c.X2) / 2);
            T.RefFantomeY = int16_t((int32_t(c.Y) + c.Y2) / 2);
            c.Deplacer(int32_t(P.GX) - T.RefFantomeX, int32_t(P.GY) - T.RefFantomeY);
        } else {
            c.SetAngle(ValAngle(T.MR_Angle->text()));
            c.X = P.GX;
            c.Y = P.GY;
        }
        c.CalcCentreAngle();
        T.DessCompo(ModeInverse, c);
        return;
    }
    // One end of a stretchable component.
    if (!T.Vue.FantomeEfface) {
        T.FantomeInverseTrace = T.FantomeInverse;
        T.DessCompo(ModeInverse, c);
    }
    c.SetAngle(ValAngle(T.MR_Angle->text()));
    RemplirComposantPris(c);
    const bool premierSuit = (e == 17) != T.FantomeInverse;
    int16_t& suitX = premierSuit ? c.X : c.X2;
    int16_t& suitY = premierSuit ? c.Y : c.Y2;
    int16_t& resteX = premierSuit ? c.X2 : c.X;
    int16_t& resteY = premierSuit ? c.Y2 : c.Y;
    if (T.FantomeInverse != T.FantomeInverseTrace) {
        resteX = suitX;
        resteY = suitY;
    }
    suitX = P.GX;
    suitY = P.GY;
    c.CalcCentreAngle();
    if (T.Vue.FantomeEfface) {
        T.FantomeInverseTrace = T.FantomeInverse;
        T.Vue.FantomeEfface = false;
    }
    S.DrawMode = ModeInverse;
    T.DessCompo(ModeInverse, c);
}

// ---------------------------------------------------------------------------------------
// Putting back what the canvas holds

Document EditionCanevas::ObjetsTenus() const
{
    // A pending one-click pick keeps the mode's own state aside until it ends.
    const int32_t e = T.ClicSpecial ? T.EtatSourisSauve : T.EtatSouris;
    Document d;
    if (T.ModeSouris == 1 && (e == 13 || e == 14))
        d.ListePistes.push_back(T.PisteCourante);
    else if (T.ModeSouris == 1 && e == 15)
        d.ListeTextesCuivre.push_back(T.TexteCuivreCourant);
    else if (T.ModeSouris == 1 && e >= 16 && e <= 18)
        d.ListeComposants.push_back(T.CompoCourant);
    else if (T.ModeSouris == 0 && e == 12) {
        d.ListeComposants = T.DeplacementComposants;
        d.ListePistes = T.DeplacementPistes;
        d.ListeTextesCuivre = T.DeplacementTextes;
    }
    return d;
}

bool EditionCanevas::TientDesObjets() const
{
    return !ObjetsTenus().EstVide();
}

void EditionCanevas::ReposerEnCours()
{
    if (T.ClicSpecial)
        AbandonnerClicSpecial();
    const int32_t e = T.EtatSouris;
    if (T.ModeSouris == 1 && e >= 13 && e <= 18) {
        Deposer();
        return;
    }
    if (T.ModeSouris == 0 && (e == 11 || e == 12)) {
        EffacerFantome();
        if (e == 12) {
            for (const auto& c : T.DeplacementComposants)
                DeposerObjet(T.Doc, T.Undo, c);
            for (const auto& t : T.DeplacementTextes)
                DeposerObjet(T.Doc, T.Undo, t);
            for (const auto& p : T.DeplacementPistes)
                DeposerObjet(T.Doc, T.Undo, p);
            T.DeplacementComposants.clear();
            T.DeplacementTextes.clear();
            T.DeplacementPistes.clear();
            T.DefinirModifie(true);
            T.Dess();
        }
        T.EstSelectionRect();
    }
}
