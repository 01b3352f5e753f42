// The editor's commands on pads, pins and solids: the typed fields and their commits, the
// step, move and turn buttons (which write a field and commit it), new and delete, the
// pad-type and solid-type pickers, the solid's colour, and the moves, mirrors and
// turn-over of the whole type.
#include "typeeditor/type_compo_edit.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/couleur_choix.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "platform/app.h"
#include "platform/surface.h"
#include "typeeditor/entrees_type.h"
#include "typeeditor/regles_type.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <limits>

namespace {

// Background a typed field takes on any key that is not Enter, marking a value not yet committed;
// Enter puts it back to white.
constexpr int32_t RougeClair = CouleurRGB(255, 204, 204);
// Carriage-return code: the field handlers commit only on it, and EcrireEtValider and the step
// buttons pass it to commit a value they wrote themselves.
constexpr int16_t ToucheEntree = 13;


// A number written for a field's own reading, which takes "." as its decimal point.
QString TexteReel(double v) { return QString::number(v, 'g', 17); }

} // namespace

// ---- Connections ----

void TypeCompoEdit::ConnecterCommandes()
{
    // Each typed field is paired with its key handler; ToucheChamp finds the handler through the
    // field object stored in toucheChamps_.
    const std::initializer_list<std::pair<QLineEdit*, void (TypeCompoEdit::*)(int16_t)>> champs = {
        { Choix_PCal, &TypeCompoEdit::Choix_PCal_KeyPress },     { Choix_PCalT, &TypeCompoEdit::Choix_PCalT_KeyPress },
        { Choix_PX, &TypeCompoEdit::Choix_PX_KeyPress },         { Choix_PY, &TypeCompoEdit::Choix_PY_KeyPress },
        { Choix_PPX, &TypeCompoEdit::Choix_PPX_KeyPress },       { Choix_PPY, &TypeCompoEdit::Choix_PPY_KeyPress },
        { Choix_PPZ, &TypeCompoEdit::Choix_PPZ_KeyPress },       { Choix_SX, &TypeCompoEdit::Choix_SX_KeyPress },
        { Choix_SY, &TypeCompoEdit::Choix_SY_KeyPress },         { Choix_SZ, &TypeCompoEdit::Choix_SZ_KeyPress },
        { Choix_STX, &TypeCompoEdit::Choix_STX_KeyPress },       { Choix_STY, &TypeCompoEdit::Choix_STY_KeyPress },
        { Choix_STZ, &TypeCompoEdit::Choix_STZ_KeyPress },       { Choix_SAngle, &TypeCompoEdit::Choix_SAngle_KeyPress },
    };
    for (const auto& [champ, handler] : champs) {
        champ->installEventFilter(this);
        toucheChamps_.insert(champ, handler);
        // The field is copied into its own capture because a structured binding cannot be captured
        // by a C++17 lambda. An edit hands over the key held in toucheTapee_, which is 0 when none
        // is held. A 0 only marks the field as pending.
        connect(champ, &QLineEdit::textEdited, this, [this, c = champ] {
            ToucheChamp(c, toucheTapee_);
            // Cleared after use, so a later edit without a new key does not commit a second time.
            toucheTapee_ = 0;
        });
    }
    const std::initializer_list<std::pair<QPushButton*, void (TypeCompoEdit::*)()>> boutons = {
        { CD_Pastille_Bouger_TMoins, &TypeCompoEdit::CD_Pastille_Bouger_TMoins_Click },
        { CD_Pastille_Bouger_TPlus, &TypeCompoEdit::CD_Pastille_Bouger_TPlus_Click },
        { CD_Pastille_Bouger_ZMoins, &TypeCompoEdit::CD_Pastille_Bouger_ZMoins_Click },
        { CD_Pastille_Bouger_ZPlus, &TypeCompoEdit::CD_Pastille_Bouger_ZPlus_Click },
        { CD_Pastille_Bouger_XMoins, &TypeCompoEdit::CD_Pastille_Bouger_XMoins_Click },
        { CD_Pastille_Bouger_XPlus, &TypeCompoEdit::CD_Pastille_Bouger_XPlus_Click },
        { CD_Pastille_Bouger_YMoins, &TypeCompoEdit::CD_Pastille_Bouger_YMoins_Click },
        { CD_Pastille_Bouger_YPlus, &TypeCompoEdit::CD_Pastille_Bouger_YPlus_Click },
        { CD_Pastille_Nouveau, &TypeCompoEdit::CD_Pastille_Nouveau_Click },
        { CD_Pastille_Supprimer, &TypeCompoEdit::CD_Pastille_Supprimer_Click },
        { CD_Solide_Bouger_AngleMoins, &TypeCompoEdit::CD_Solide_Bouger_AngleMoins_Click },
        { CD_Solide_Bouger_AnglePLus, &TypeCompoEdit::CD_Solide_Bouger_AnglePLus_Click },
        { CD_Solide_Bouger_XMoins, &TypeCompoEdit::CD_Solide_Bouger_XMoins_Click },
        { CD_Solide_Bouger_XPlus, &TypeCompoEdit::CD_Solide_Bouger_XPlus_Click },
        { CD_Solide_Bouger_YMoins, &TypeCompoEdit::CD_Solide_Bouger_YMoins_Click },
        { CD_Solide_Bouger_YPlus, &TypeCompoEdit::CD_Solide_Bouger_YPlus_Click },
        { CD_Solide_Bouger_ZMoins, &TypeCompoEdit::CD_Solide_Bouger_ZMoins_Click },
        { CD_Solide_Bouger_ZPlus, &TypeCompoEdit::CD_Solide_Bouger_ZPlus_Click },
        { CD_Solide_Nouveau, &TypeCompoEdit::CD_Solide_Nouveau_Click },
        { CD_Solide_Supprimer, &TypeCompoEdit::CD_Solide_Supprimer_Click },
        { CD_TypeCompo_Nouveau, &TypeCompoEdit::CD_TypeCompo_Nouveau_Click },
        { CD_TypeCompo_Modifier, &TypeCompoEdit::CD_TypeCompo_Modifier_Click },
        { CD_TypeCompo_Supprimer, &TypeCompoEdit::CD_TypeCompo_Supprimer_Click },
        { CD_TypeCompo_Bouger_XMoins, &TypeCompoEdit::CD_TypeCompo_Bouger_XMoins_Click },
        { CD_TypeCompo_Bouger_XPlus, &TypeCompoEdit::CD_TypeCompo_Bouger_XPlus_Click },
        { CD_TypeCompo_Bouger_YMoins, &TypeCompoEdit::CD_TypeCompo_Bouger_YMoins_Click },
        { CD_TypeCompo_Bouger_YPlus, &TypeCompoEdit::CD_TypeCompo_Bouger_YPlus_Click },
        { CD_TypeCompo_Bouger_ZMoins, &TypeCompoEdit::CD_TypeCompo_Bouger_ZMoins_Click },
        { CD_TypeCompo_Bouger_ZPlus, &TypeCompoEdit::CD_TypeCompo_Bouger_ZPlus_Click },
        { Inverser, &TypeCompoEdit::Inverser_Click },
        { Inverser2, &TypeCompoEdit::Inverser2_Click },
        { Retourner, &TypeCompoEdit::Retourner_Click },
    };
    // The handler is copied into the capture for the same reason as the fields; each click calls
    // the bound member function with no argument.
    for (const auto& [bouton, handler] : boutons)
        connect(bouton, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    connect(Choix_PTyp, &platform::PictureBox::mousePressed, this, [this] { Choix_PTyp_Click(); });
    connect(Choix_STyp, &platform::PictureBox::mousePressed, this, [this] { Choix_STyp_Click(); });
    // The colour box gets no click signal here; its events go through this object's event filter
    // like the typed fields.
    Choix_SCouleur3D->installEventFilter(this);
}

// Returns false for an object that is not a registered field and does nothing then; otherwise it
// runs that field's handler and returns true.
bool TypeCompoEdit::ToucheChamp(QObject* o, int16_t KeyAscii)
{
    const auto h = toucheChamps_.constFind(o);
    if (h == toucheChamps_.constEnd())
        return false;
    (this->*h.value())(KeyAscii);
    return true;
}

// ---- Pad and pin fields ----

void TypeCompoEdit::ValiderChampPastille(QLineEdit* champ, int16_t KeyAscii)
{
    // Any key on a field first closes both quick-selection lists.
    SelRapide_Liste_LostFocus();
    DefinirCouleurFond(champ, RougeClair);
    if (KeyAscii != ToucheEntree)
        return;
    DefinirCouleurFond(champ, Blanc);
    // Without a current pad nothing is stored, and the field keeps the text and colour just set.
    Pastille* p = PastilleEnCours();
    if (!p)
        return;
    Patte* patte = PatteEnCours();
    const bool champPatte = champ == Choix_PPX || champ == Choix_PPY || champ == Choix_PPZ;
    // The three pin fields need a pin on the selected pad; the pad fields do not.
    if (champPatte && !patte)
        return;
    int16_t v = 0;
    if (champ == Choix_PCal) {
        // The two calibres go through their validators, and the field then shows the value
        // actually kept, which may differ from the text typed.
        ValiderCalibre(*p, ValEntierPositif(champ->text()));
        v = p->Calibre;
    } else if (champ == Choix_PCalT) {
        ValiderCalibreT(*p, ValEntierPositif(champ->text()));
        v = p->CalibreT;
    } else {
        // Other fields store the parsed integer as it is.
        v = ValEntier(champ->text());
        int16_t& cible = champ == Choix_PX    ? p->X
                         : champ == Choix_PY  ? p->Y
                         : champ == Choix_PPX ? patte->X
                         : champ == Choix_PPY ? patte->Y
                                              : patte->Z;
        cible = v;
    }
    // Rewriting the field puts the text in the stored form, for example after a step button wrote
    // a decimal.
    champ->setText(TexteEntier(v));
    MarquerModifie();
    // The position fields are enabled only for a type that is not stretchable, so the third
    // argument passes the type's stretchable flag.
    ActuListePastille(*p, Choix_Pastille->currentRow(), !Choix_PX->isEnabled());
    if (M_AffichageAuto->isChecked())
        TracerVues();
}

// Each field's key handler only names its field; the shared rules live in ValiderChampPastille.
void TypeCompoEdit::Choix_PCal_KeyPress(int16_t KeyAscii) { ValiderChampPastille(Choix_PCal, KeyAscii); }
void TypeCompoEdit::Choix_PCalT_KeyPress(int16_t KeyAscii) { ValiderChampPastille(Choix_PCalT, KeyAscii); }
void TypeCompoEdit::Choix_PX_KeyPress(int16_t KeyAscii) { ValiderChampPastille(Choix_PX, KeyAscii); }
void TypeCompoEdit::Choix_PY_KeyPress(int16_t KeyAscii) { ValiderChampPastille(Choix_PY, KeyAscii); }
void TypeCompoEdit::Choix_PPX_KeyPress(int16_t KeyAscii) { ValiderChampPastille(Choix_PPX, KeyAscii); }
void TypeCompoEdit::Choix_PPY_KeyPress(int16_t KeyAscii) { ValiderChampPastille(Choix_PPY, KeyAscii); }
void TypeCompoEdit::Choix_PPZ_KeyPress(int16_t KeyAscii) { ValiderChampPastille(Choix_PPZ, KeyAscii); }

// ---- Pad commands ----

void TypeCompoEdit::EcrireEtValider(QLineEdit* champ, const QString& texte, void (TypeCompoEdit::*Valider)(int16_t))
{
    // The text is written first because the commit reads the field, not an argument.
    champ->setText(texte);
    MarquerModifie();
    (this->*Valider)(ToucheEntree);
}

void TypeCompoEdit::CD_Pastille_Bouger_TMoins_Click()
{
    SelRapide_Liste_LostFocus();
    if (!PastilleEnCours())
        return;
    // TrouMoins may give no value, in which case the field is left untouched. The displayed number
    // is rounded to 16 bits before the step.
    if (const auto n = TrouMoins(ArrondiI16(ValNombreAffiche(Choix_PCalT->text()))))
        EcrireEtValider(Choix_PCalT, TexteEntier(*n), &TypeCompoEdit::Choix_PCalT_KeyPress);
}

void TypeCompoEdit::CD_Pastille_Bouger_TPlus_Click()
{
    SelRapide_Liste_LostFocus();
    if (!PastilleEnCours())
        return;
    // TrouPlus also receives the number shown in the pad's diameter field, and like TrouMoins may
    // give no value.
    if (const auto n = TrouPlus(ArrondiI16(ValNombreAffiche(Choix_PCalT->text())), ValNombreAffiche(Choix_PCal->text())))
        EcrireEtValider(Choix_PCalT, TexteEntier(*n), &TypeCompoEdit::Choix_PCalT_KeyPress);
}

void TypeCompoEdit::CD_Pastille_Bouger_ZMoins_Click()
{
    SelRapide_Liste_LostFocus();
    if (!PastilleEnCours())
        return;
    // DiametreMoins always gives a value, so the diameter field is always rewritten and committed.
    EcrireEtValider(Choix_PCal, TexteEntier(DiametreMoins(ArrondiI16(ValNombreAffiche(Choix_PCal->text())))),
                    &TypeCompoEdit::Choix_PCal_KeyPress);
}

void TypeCompoEdit::CD_Pastille_Bouger_ZPlus_Click()
{
    SelRapide_Liste_LostFocus();
    if (!PastilleEnCours())
        return;
    EcrireEtValider(Choix_PCal, TexteEntier(DiametrePlus(ArrondiI16(ValNombreAffiche(Choix_PCal->text())))),
                    &TypeCompoEdit::Choix_PCal_KeyPress);
}

// Adds d to the number shown and commits it as if typed. For example, "100" with d = 50 becomes
// "150", and Enter stores 150 in the pad.
void TypeCompoEdit::BougerPastille(QLineEdit* champ, double d, void (TypeCompoEdit::*Valider)(int16_t))
{
    SelRapide_Liste_LostFocus();
    if (!PastilleEnCours())
        return;
    // TexteReel writes with "." as the decimal point and 17 significant digits, so the field's own
    // parsing reads the sum back exactly.
    EcrireEtValider(champ, TexteReel(ValNombreAffiche(champ->text()) + d), Valider);
}

// Pad position steps are 50 units each way.
void TypeCompoEdit::CD_Pastille_Bouger_XMoins_Click() { BougerPastille(Choix_PX, -50, &TypeCompoEdit::Choix_PX_KeyPress); }
void TypeCompoEdit::CD_Pastille_Bouger_XPlus_Click() { BougerPastille(Choix_PX, 50, &TypeCompoEdit::Choix_PX_KeyPress); }
void TypeCompoEdit::CD_Pastille_Bouger_YMoins_Click() { BougerPastille(Choix_PY, -50, &TypeCompoEdit::Choix_PY_KeyPress); }
void TypeCompoEdit::CD_Pastille_Bouger_YPlus_Click() { BougerPastille(Choix_PY, 50, &TypeCompoEdit::Choix_PY_KeyPress); }

void TypeCompoEdit::CD_Pastille_Nouveau_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* t = TypeCompoEnCours();
    // Pins point to pads by a 16-bit number starting at 1, so the pad count stops at the 16-bit
    // maximum.
    if (!t || t->Liste_Pastille.size() >= size_t(std::numeric_limits<int16_t>::max()))
        return;
    t->AddPastille(0, 0, 1, 80, 26);
    MarquerModifie();
    // Rebuilding the lists selects their last row.
    Actu_TypeCompo();
}

void TypeCompoEdit::CD_Pastille_Supprimer_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* t = TypeCompoEnCours();
    const int i = Choix_Pastille->currentRow();
    if (!t || i < 0 || size_t(i) >= t->Liste_Pastille.size())
        return;
    // Pins number pads from 1, list rows from 0.
    const int n = i + 1;
    // Only the first pin tied to the deleted pad is removed.
    for (auto it = t->Liste_Patte.begin(); it != t->Liste_Patte.end(); ++it)
        if (it->NumPastille == n) {
            t->Liste_Patte.erase(it);
            break;
        }
    // The pins behind keep carrying the same pads once these have moved up one place.
    for (Patte& p : t->Liste_Patte)
        if (p.NumPastille > n)
            --p.NumPastille;
    // The pad is erased only after the pins are renumbered; the deleted pad's index is still i at
    // that point.
    t->Liste_Pastille.erase(t->Liste_Pastille.begin() + i);
    MarquerModifie();
    Actu_TypeCompo();
}

int16_t TypeCompoEdit::ChoisirImage(platform::PictureBox* Pres, void (*Dessiner)(int16_t, platform::Surface&),
                                    const char* PrefixeNom)
{
    // The picker opens near the picture that was clicked.
    return ChoixImg().Choisir(Left() + platform::pixelsToTwipsX(Pres->x()), Top() + platform::pixelsToTwipsY(Pres->y()),
                              [&](platform::PictureBox& p, int16_t n) {
                                  // The picker calls this for each choice n: it draws that
                                  // choice's icon and sets a localized tooltip whose key is
                                  // PrefixeNom followed by n.
                                  Dessiner(n, p.surface());
                                  p.setToolTip(LNG_GetMsg(QStringLiteral("TypeCompoEdit"),
                                                          QLatin1String(PrefixeNom) + QString::number(n)));
                              });
}

void TypeCompoEdit::Choix_PTyp_Click()
{
    SelRapide_Liste_LostFocus();
    // The picker is not opened without a current pad.
    if (!PastilleEnCours())
        return;
    const int16_t typ = ChoisirImage(Choix_PTyp, DessIconePastille, "ChoixPast");
    // The pad is fetched again after the picker closes, so the one written is the one selected
    // then; a negative result leaves it unchanged.
    Pastille* p = PastilleEnCours();
    if (typ < 0 || !p)
        return;
    p->Typ = typ;
    ActuListePastille(*p, Choix_Pastille->currentRow(), !Choix_PX->isEnabled());
    MarquerModifie();
    Actu_Pastille();
    // Like a typed field, a new pad type redraws the views only when automatic display is checked.
    if (M_AffichageAuto->isChecked())
        TracerVues();
}

// ---- Solid fields ----

void TypeCompoEdit::ValiderChampSolideFenetre(ChampSolide champ, int16_t KeyAscii)
{
    // Indexed by the enum value, so the order of ChampSolide must stay SX, SY, SZ, STX, STY, STZ,
    // SAngle.
    QLineEdit* const champs[] = { Choix_SX, Choix_SY, Choix_SZ, Choix_STX, Choix_STY, Choix_STZ, Choix_SAngle };
    QLineEdit* c = champs[int(champ)];
    SelRapide_Liste_LostFocus();
    DefinirCouleurFond(c, RougeClair);
    if (KeyAscii != ToucheEntree)
        return;
    DefinirCouleurFond(c, Blanc);
    Solide* s = SolideEnCours();
    if (!s)
        return;
    MarquerModifie();
    // ValiderChampSolide applies the text to the solid and reports which other fields to rewrite
    // and whether the bottom must be committed again.
    const EffetChampSolide e = ValiderChampSolide(*s, champ, c->text());
    // A non-negative angle is shown with a leading space: 15 gives " 15", -15 gives "-15".
    if (champ == ChampSolide::SAngle)
        c->setText((s->angle >= 0 ? QStringLiteral(" ") : QString()) + TexteEntier(s->angle));
    else
        c->setText(TexteEntier(e.Lu));
    if (e.MontrerSTX)
        Choix_STX->setText(TexteEntier(s->TX));
    if (e.MontrerSTY)
        Choix_STY->setText(TexteEntier(s->TY));
    if (e.MontrerSTZ)
        Choix_STZ->setText(TexteEntier(s->TZ));
    // This call runs this same method again for SZ, including its list refresh and redraw.
    if (e.RevaliderSZ)
        Choix_SZ_KeyPress(ToucheEntree);
    // The commit of the bottom just made wrote the entry and drew the views.
    s = SolideEnCours();
    if (!s)
        return;
    ActuListeSolide(*s, Choix_Solide->currentRow());
    if (M_AffichageAuto->isChecked())
        TracerVues();
}

void TypeCompoEdit::Choix_SX_KeyPress(int16_t KeyAscii) { ValiderChampSolideFenetre(ChampSolide::SX, KeyAscii); }
void TypeCompoEdit::Choix_SY_KeyPress(int16_t KeyAscii) { ValiderChampSolideFenetre(ChampSolide::SY, KeyAscii); }
void TypeCompoEdit::Choix_SZ_KeyPress(int16_t KeyAscii) { ValiderChampSolideFenetre(ChampSolide::SZ, KeyAscii); }
void TypeCompoEdit::Choix_STX_KeyPress(int16_t KeyAscii) { ValiderChampSolideFenetre(ChampSolide::STX, KeyAscii); }
void TypeCompoEdit::Choix_STY_KeyPress(int16_t KeyAscii) { ValiderChampSolideFenetre(ChampSolide::STY, KeyAscii); }
void TypeCompoEdit::Choix_STZ_KeyPress(int16_t KeyAscii) { ValiderChampSolideFenetre(ChampSolide::STZ, KeyAscii); }
void TypeCompoEdit::Choix_SAngle_KeyPress(int16_t KeyAscii) { ValiderChampSolideFenetre(ChampSolide::SAngle, KeyAscii); }

void TypeCompoEdit::Choix_SCouleur3D_Click()
{
    SelRapide_Liste_LostFocus();
    if (!SolideEnCours())
        return;
    // The dialog opens on the colour the box shows now; cancelling leaves the solid and the box as
    // they were.
    int32_t couleur = CouleurFond(Choix_SCouleur3D);
    if (!ChoixCouleur::ChoisirCouleur(couleur))
        return;
    Solide* s = SolideEnCours();
    if (!s)
        return;
    DefinirCouleurFond(Choix_SCouleur3D, couleur);
    Choix_SCouleur3D->setToolTip(LNG_GetMsg("TypeCompoEdit", "ChoixSCouleur3D.TTT") + QStringLiteral(" [") +
                                 NomCouleur(couleur) + QStringLiteral("]"));
    // Only the low 24 bits are kept in the solid; any higher byte from the dialog is dropped.
    s->Couleur3D = couleur & 0xFFFFFF;
    MarquerModifie();
}

// ---- Solid commands ----

void TypeCompoEdit::TournerSolide(int32_t d)
{
    SelRapide_Liste_LostFocus();
    if (!SolideEnCours())
        return;
    // Rounded, then reduced with C++'s %, which keeps the sign: 350 + 15 gives 5, and -350 - 15
    // gives -5. The field is then committed like a typed angle.
    const int64_t a = int64_t(ArrondiI32(ValNombreAffiche(Choix_SAngle->text()) + d)) % 360;
    Choix_SAngle->setText(TexteEntier(a));
    Choix_SAngle_KeyPress(ToucheEntree);
    MarquerModifie();
}

void TypeCompoEdit::CD_Solide_Bouger_AngleMoins_Click() { TournerSolide(-15); }
void TypeCompoEdit::CD_Solide_Bouger_AnglePLus_Click() { TournerSolide(15); }

void TypeCompoEdit::BougerSolide(int axe, double d)
{
    SelRapide_Liste_LostFocus();
    const Solide* s = SolideEnCours();
    if (!s)
        return;
    QLineEdit* const premiers[] = { Choix_SX, Choix_SY, Choix_SZ };
    QLineEdit* const seconds[] = { Choix_STX, Choix_STY, Choix_STZ };
    const ChampSolide champsPremiers[] = { ChampSolide::SX, ChampSolide::SY, ChampSolide::SZ };
    const ChampSolide champsSeconds[] = { ChampSolide::STX, ChampSolide::STY, ChampSolide::STZ };
    // For type 5 both end fields move by d, so the whole segment shifts. For example, X1 = 100 and
    // X2 = 300 with d = 50 become 150 and 350. Other types move only their first field.
    const bool segment = s->Typ == 5;
    // Both texts are written before either commit runs.
    premiers[axe]->setText(TexteReel(ValNombreAffiche(premiers[axe]->text()) + d));
    if (segment)
        seconds[axe]->setText(TexteReel(ValNombreAffiche(seconds[axe]->text()) + d));
    ValiderChampSolideFenetre(champsPremiers[axe], ToucheEntree);
    if (segment)
        ValiderChampSolideFenetre(champsSeconds[axe], ToucheEntree);
    MarquerModifie();
}

void TypeCompoEdit::CD_Solide_Bouger_XMoins_Click() { BougerSolide(0, -50); }
void TypeCompoEdit::CD_Solide_Bouger_XPlus_Click() { BougerSolide(0, 50); }
void TypeCompoEdit::CD_Solide_Bouger_YMoins_Click() { BougerSolide(1, -50); }
void TypeCompoEdit::CD_Solide_Bouger_YPlus_Click() { BougerSolide(1, 50); }
void TypeCompoEdit::CD_Solide_Bouger_ZMoins_Click() { BougerSolide(2, -50); }
void TypeCompoEdit::CD_Solide_Bouger_ZPlus_Click() { BougerSolide(2, 50); }

void TypeCompoEdit::CD_Solide_Nouveau_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* t = TypeCompoEnCours();
    // The solid count is capped at the 16-bit maximum, as for pads.
    if (!t || t->Liste_Solide.size() >= size_t(std::numeric_limits<int16_t>::max()))
        return;
    t->AddSolide(0, 0, 100, 200, 200, 200, 0, 0, 0);
    MarquerModifie();
    Actu_TypeCompo();
}

void TypeCompoEdit::CD_Solide_Supprimer_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* t = TypeCompoEnCours();
    const int i = Choix_Solide->currentRow();
    if (!t || i < 0 || size_t(i) >= t->Liste_Solide.size())
        return;
    // No other list is renumbered when a solid is removed, unlike pads.
    t->Liste_Solide.erase(t->Liste_Solide.begin() + i);
    MarquerModifie();
    Actu_TypeCompo();
}

void TypeCompoEdit::Choix_STyp_Click()
{
    SelRapide_Liste_LostFocus();
    if (!SolideEnCours())
        return;
    const int16_t typ = ChoisirImage(Choix_STyp, DessIconeSolide, "ChoixSol");
    Solide* s = SolideEnCours();
    if (typ < 0 || !s)
        return;
    // ChangerTypeSolide adapts the solid to its new type; Actu_Solide then shows or hides the
    // fields that type uses.
    ChangerTypeSolide(*s, typ);
    ActuListeSolide(*s, Choix_Solide->currentRow());
    Actu_Solide();
    MarquerModifie();
    if (M_AffichageAuto->isChecked())
        TracerVues();
}

// ---- Whole type ----

void TypeCompoEdit::CommandeType(const std::function<void(TypeCompo&)>& Changer)
{
    // Shared frame for commands on the whole type: the change runs only when a type is selected,
    // and it is always followed by marking the type modified and rebuilding every list and view.
    SelRapide_Liste_LostFocus();
    TypeCompo* t = TypeCompoEnCours();
    if (!t)
        return;
    Changer(*t);
    MarquerModifie();
    Actu_TypeCompo();
}

// The axis index is 0, 1 or 2 for X, Y or Z; each step is 50.
void TypeCompoEdit::CD_TypeCompo_Bouger_XMoins_Click() { CommandeType([](TypeCompo& t) { BougerType(t, 0, -50); }); }
void TypeCompoEdit::CD_TypeCompo_Bouger_XPlus_Click() { CommandeType([](TypeCompo& t) { BougerType(t, 0, 50); }); }
void TypeCompoEdit::CD_TypeCompo_Bouger_YMoins_Click() { CommandeType([](TypeCompo& t) { BougerType(t, 1, -50); }); }
void TypeCompoEdit::CD_TypeCompo_Bouger_YPlus_Click() { CommandeType([](TypeCompo& t) { BougerType(t, 1, 50); }); }
void TypeCompoEdit::CD_TypeCompo_Bouger_ZMoins_Click() { CommandeType([](TypeCompo& t) { BougerType(t, 2, -50); }); }
void TypeCompoEdit::CD_TypeCompo_Bouger_ZPlus_Click() { CommandeType([](TypeCompo& t) { BougerType(t, 2, 50); }); }
// The two mirror buttons differ only in the flag passed to InverserType.
void TypeCompoEdit::Inverser_Click() { CommandeType([](TypeCompo& t) { InverserType(t, true); }); }
void TypeCompoEdit::Inverser2_Click() { CommandeType([](TypeCompo& t) { InverserType(t, false); }); }
// RetournerType already takes a TypeCompo&, so it is passed without a lambda.
void TypeCompoEdit::Retourner_Click() { CommandeType(RetournerType); }
