// The current type, pad, pin and solid of the editor: the accessors, the refreshes of
// the lists and fields, the list handlers and the quick selection of a type.
#include "typeeditor/type_compo_edit.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "platform/surface.h"
#include "typeeditor/entrees_type.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <tuple>

namespace {

// Moves a list's selection back onto its last entry when it lies beyond the n items it
// stands for; false when there is no item to select.
bool Borner(QListWidget* l, size_t n)
{
    // No selection or an empty list gives false, and callers then treat the item as absent.
    if (l->currentRow() < 0 || n == 0)
        return false;
    // For example, with n = 3 and row 5 selected, the selection moves to row 2.
    if (size_t(l->currentRow()) >= n) {
        // The signal blocker keeps this correction from reaching the list's selection handlers.
        const QSignalBlocker b(l);
        l->setCurrentRow(int(n) - 1);
    }
    return true;
}

} // namespace

// ---- Accessors ----

TypeCompo* TypeCompoEdit::TypeCompoEnCours() const
{
    // Choix_ID must list the types in the same order as Liste_TypeCompoEdit. The pointer comes
    // from the library's shared_ptr.
    const int i = Choix_ID->currentIndex();
    if (i < 0 || size_t(i) >= Liste_TypeCompoEdit.size())
        return nullptr;
    return Liste_TypeCompoEdit[size_t(i)].get();
}

// Not const because Borner may move the selection. The pointer goes into Liste_Pastille and must
// be fetched again after that vector grows or shrinks.
Pastille* TypeCompoEdit::PastilleEnCours()
{
    TypeCompo* t = TypeCompoEnCours();
    if (!t || !Borner(Choix_Pastille, t->Liste_Pastille.size()))
        return nullptr;
    return &t->Liste_Pastille[size_t(Choix_Pastille->currentRow())];
}

Solide* TypeCompoEdit::SolideEnCours()
{
    TypeCompo* t = TypeCompoEnCours();
    if (!t || !Borner(Choix_Solide, t->Liste_Solide.size()))
        return nullptr;
    return &t->Liste_Solide[size_t(Choix_Solide->currentRow())];
}

// Unlike the pad and solid accessors, it does not clamp the selection. It returns the first pin
// whose 1-based pad number matches the selected row.
Patte* TypeCompoEdit::PatteEnCours() const
{
    TypeCompo* t = TypeCompoEnCours();
    const int i = Choix_Pastille->currentRow();
    if (!t || i < 0)
        return nullptr;
    for (Patte& p : t->Liste_Patte)
        if (p.NumPastille == i + 1)
            return &p;
    return nullptr;
}

// ---- Refreshes ----

void TypeCompoEdit::Actu_TypeCompo()
{
    TypeCompo* t = TypeCompoEnCours();
    if (!t)
        return;
    Choix_Categ->setText(t->Categ);
    Choix_Categ_Alias->setText(t->Categ_Alias);
    DefinirCouleurFond(Choix_Categ, Blanc);

    // Clearing and refilling the pad list drops the previous selection; the last row is selected
    // again further down.
    Choix_Pastille->clear();
    Label_Etirable->setText(t->Etirable ? LNG_GetMsg("TypeCompoEdit", "LabelEtirable_Etirable")
                                        : LNG_GetMsg("TypeCompoEdit", "LabelEtirable_NonEtirable"));
    const std::initializer_list<QWidget*> commandesPosition = {
        Choix_PX, Choix_PY, CD_Pastille_Nouveau, CD_Pastille_Supprimer, CD_Pastille_Bouger_XPlus,
        CD_Pastille_Bouger_XMoins, CD_Pastille_Bouger_YPlus, CD_Pastille_Bouger_YMoins
    };
    // Position commands are disabled for a stretchable type, and their visibility then follows the
    // enabled state.
    for (QWidget* w : commandesPosition)
        w->setEnabled(!t->Etirable);
    // Each pad's entry shows the first pin tied to it, found by a scan of every pin.
    for (size_t i = 0; i < t->Liste_Pastille.size(); ++i) {
        const Patte* patte = nullptr;
        for (const Patte& p : t->Liste_Patte)
            if (p.NumPastille == int(i) + 1) {
                patte = &p;
                break;
            }
        Choix_Pastille->addItem(EntreePastille(t->Liste_Pastille[i], int(i) + 1, t->Etirable, patte));
    }
    for (QWidget* w : commandesPosition)
        w->setVisible(w->isEnabled());
    Label_PX->setVisible(Choix_PX->isEnabled());
    Label_PY->setVisible(Choix_PY->isEnabled());
    // With no pads, the pad fields keep whatever they showed before.
    if (Choix_Pastille->count() > 0) {
        Choix_Pastille->setCurrentRow(Choix_Pastille->count() - 1);
        Actu_Pastille();
    }

    Choix_Solide->clear();
    for (const Solide& s : t->Liste_Solide)
        Choix_Solide->addItem(EntreeSolide(s, false));
    if (Choix_Solide->count() > 0) {
        Choix_Solide->setCurrentRow(Choix_Solide->count() - 1);
        Actu_Solide();
    }
    // Unlike the per-field commits, a full refresh redraws even when automatic display is off.
    TracerVues();
}

void TypeCompoEdit::Actu_Pastille()
{
    const Pastille* p = PastilleEnCours();
    if (!p)
        return;
    DessIconePastille(p->Typ, Choix_PTyp->surface());
    Choix_PTyp->Refresh();
    Choix_PX->setText(TexteEntier(p->X));
    Choix_PY->setText(TexteEntier(p->Y));
    Choix_PCal->setText(TexteEntier(p->Calibre));
    const Patte* patte = PatteEnCours();
    // The pin fields are enabled only when the selected pad has a pin; otherwise they keep their
    // old text but are hidden below.
    for (QLineEdit* c : { Choix_PPX, Choix_PPY, Choix_PPZ })
        c->setEnabled(patte != nullptr);
    if (patte) {
        Choix_PPX->setText(TexteEntier(patte->X));
        Choix_PPY->setText(TexteEntier(patte->Y));
        Choix_PPZ->setText(TexteEntier(patte->Z));
    }
    // Only brings the box in line with the pad: the box's handler then adds or removes
    // nothing.
    synchroPatte_ = true;
    Check_Patte->setChecked(patte != nullptr);
    synchroPatte_ = false;
    // The hole field is enabled and filled only for a drilled pad.
    Choix_PCalT->setEnabled(p->EstPercee());
    if (p->EstPercee())
        Choix_PCalT->setText(TexteEntier(p->CalibreT));
    for (QLineEdit* c : { Choix_PPX, Choix_PPY, Choix_PPZ, Choix_PCalT })
        c->setVisible(c->isEnabled());
    Label_PPX->setVisible(Choix_PPX->isEnabled());
    Label_PPY->setVisible(Choix_PPY->isEnabled());
    Label_PPZ->setVisible(Choix_PPZ->isEnabled());
    Label_PDiamT->setVisible(Choix_PCalT->isEnabled());
    for (QPushButton* b : { CD_Pastille_Bouger_TPlus, CD_Pastille_Bouger_TMoins }) {
        b->setEnabled(Choix_PCalT->isEnabled());
        b->setVisible(Choix_PCalT->isEnabled());
    }
}

void TypeCompoEdit::Actu_Solide()
{
    const Solide* s = SolideEnCours();
    if (!s)
        return;
    DessIconeSolide(s->Typ, Choix_STyp->surface());
    Choix_STyp->Refresh();
    // Types outside 0 to 7 leave the size fields and labels as they were. Otherwise the second and
    // third sizes and the angle are shown only for the types listed.
    if (s->Typ >= 0 && s->Typ <= 7) {
        const bool ty = s->Typ == 0 || s->Typ == 1 || s->Typ == 3 || s->Typ == 5;
        const bool tz = s->Typ == 0 || s->Typ == 2 || s->Typ == 4 || s->Typ == 5;
        const bool angle = s->Typ == 0 || s->Typ == 1 || s->Typ == 3 || s->Typ == 5 || s->Typ == 6;
        Choix_STY->setVisible(ty);
        Choix_STZ->setVisible(tz);
        Choix_SAngle->setVisible(angle);
        // Computed wide: a segment's end beyond the 16-bit range is shown as it is.
        const int32_t X = s->X, Y = s->Y, Z = s->Z;
        const int32_t dx = Demi(s->TX), dy = Demi(s->TY), dz = Demi(s->TZ);
        // A segment's six fields show its two ends, at X + Demi(TX) and X - Demi(TX) on each axis,
        // with fixed untranslated labels.
        if (s->Typ == 5) {
            const std::initializer_list<std::tuple<QLineEdit*, QLabel*, const char*, int32_t>> champs = {
                { Choix_SX, Label_SX, "X1", X + dx }, { Choix_SY, Label_SY, "Y1", Y + dy },
                { Choix_SZ, Label_SZ, "Z1", Z + dz }, { Choix_STX, Label_STX, "X2", X - dx },
                { Choix_STY, Label_STY, "Y2", Y - dy }, { Choix_STZ, Label_STZ, "Z2", Z - dz },
            };
            for (const auto& [champ, etiquette, nom, valeur] : champs) {
                champ->setToolTip(QString::fromLatin1(nom));
                etiquette->setText(QString::fromLatin1(nom) + QStringLiteral(" :"));
                champ->setText(TexteEntier(valeur));
            }
        } else {
            Choix_SX->setToolTip(LNG_GetMsg("TypeCompoEdit", "Sol_ChoixSX.TTT"));
            Choix_SY->setToolTip(LNG_GetMsg("TypeCompoEdit", "Sol_ChoixSY.TTT"));
            Choix_SZ->setToolTip(LNG_GetMsg("TypeCompoEdit", "Sol_ChoixSZ.TTT"));
            Label_SX->setText(QStringLiteral("X :"));
            Label_SY->setText(QStringLiteral("Y :"));
            Label_SZ->setText(QStringLiteral("Z :"));
            // Tooltip and label keys are built from the type. For example, type 2 with "TX" reads
            // "Sol2_ChoixSTX.TTT" and "Sol2_LabelSTX.Cap".
            const QString sol = QStringLiteral("Sol%1_").arg(s->Typ);
            auto taille = [&](QLineEdit* champ, QLabel* etiquette, const char* nom, bool montre) {
                if (!montre)
                    return;
                champ->setToolTip(LNG_GetMsg(QStringLiteral("TypeCompoEdit"), sol + QStringLiteral("ChoixS") +
                                                                                   QLatin1String(nom) + QStringLiteral(".TTT")));
                etiquette->setText(LNG_GetMsg(QStringLiteral("TypeCompoEdit"),
                                              sol + QStringLiteral("LabelS") + QLatin1String(nom) + QStringLiteral(".Cap")));
            };
            taille(Choix_STX, Label_STX, "TX", true);
            taille(Choix_STY, Label_STY, "TY", ty);
            taille(Choix_STZ, Label_STZ, "TZ", tz);
            Choix_SX->setText(TexteEntier(X));
            Choix_SY->setText(TexteEntier(Y));
            // SZ shows Z minus Demi(TZ) rather than Z itself.
            Choix_SZ->setText(TexteEntier(Z - dz));
            Choix_STX->setText(TexteEntier(s->TX));
            Choix_STY->setText(TexteEntier(s->TY));
            Choix_STZ->setText(TexteEntier(s->TZ));
        }
    }
    for (QLineEdit* c : { Choix_SX, Choix_SY, Choix_SZ, Choix_STX, Choix_STY, Choix_STZ, Choix_SAngle })
        DefinirCouleurFond(c, Blanc);
    // Shown here without the leading space a commit adds.
    Choix_SAngle->setText(TexteEntier(s->angle));
    DefinirCouleurFond(Choix_SCouleur3D, s->Couleur3D & 0xFFFFFF);
    Choix_SCouleur3D->setToolTip(LNG_GetMsg("TypeCompoEdit", "Choix_SCouleur3D.TTT") + QStringLiteral(" [") +
                                 NomCouleur(CouleurFond(Choix_SCouleur3D)) + QStringLiteral("]"));
    const std::initializer_list<std::pair<QLineEdit*, QLabel*>> suivis = {
        { Choix_STX, Label_STX }, { Choix_STY, Label_STY }, { Choix_STZ, Label_STZ }, { Choix_SAngle, Label_SAngle }
    };
    for (const auto& [champ, etiquette] : suivis) {
        // isHidden reads the visibility set on the field itself; isVisible would also turn false
        // whenever the window is hidden.
        const bool montre = !champ->isHidden();
        etiquette->setVisible(montre);
        champ->setEnabled(montre);
    }
    for (QPushButton* b : { CD_Solide_Bouger_AnglePLus, CD_Solide_Bouger_AngleMoins }) {
        b->setEnabled(!Choix_SAngle->isHidden());
        b->setVisible(!Choix_SAngle->isHidden());
    }
}

void TypeCompoEdit::ActuListePastille(const Pastille& p, int Index, bool Etirable)
{
    if (Index < 0 || Index >= Choix_Pastille->count())
        return;
    // The pin is looked up from the selected row, so Index must be the current row.
    Choix_Pastille->item(Index)->setText(EntreePastille(p, Index + 1, Etirable, PatteEnCours()));
}

void TypeCompoEdit::ActuListeSolide(const Solide& s, int Index)
{
    if (Index < 0 || Index >= Choix_Solide->count())
        return;
    Choix_Solide->item(Index)->setText(EntreeSolide(s, true));
    // For a type that is not a segment, the position fields are also rewritten. Z is shown as Z -
    // TZ*0.5, which may be a fraction: Z = 100 with TZ = 25 shows 87.5.
    if (s.Typ != 5) {
        Choix_SX->setText(TexteEntier(s.X));
        Choix_SY->setText(TexteEntier(s.Y));
        Choix_SZ->setText(NombreAffiche(s.Z - s.TZ * 0.5));
    }
}

// ---- List handlers ----

void TypeCompoEdit::Choix_ID_Change()
{
    // The flag keeps the alias list's handler from driving the main list back. The previous value
    // is restored rather than false, so an outer caller that set the flag keeps it.
    const bool garde = MajListesEnCours;
    MajListesEnCours = true;
    SelRapide_Liste_LostFocus();
    Actu_TypeCompo();
    if (Choix_ID->currentIndex() >= 0 && Choix_ID->currentIndex() < Choix_ID_Alias->count())
        Choix_ID_Alias->setCurrentIndex(Choix_ID->currentIndex());
    MajListesEnCours = garde;
}

void TypeCompoEdit::Choix_ID_Alias_Change()
{
    SelRapide_Liste_LostFocus();
    if (MajListesEnCours)
        return;
    // Both lists hold the types in the same order, so the same index names the same type.
    if (Choix_ID_Alias->currentIndex() >= 0 && Choix_ID_Alias->currentIndex() < Choix_ID->count())
        Choix_ID->setCurrentIndex(Choix_ID_Alias->currentIndex());
}

void TypeCompoEdit::Choix_Pastille_Click()
{
    SelRapide_Liste_LostFocus();
    Actu_Pastille();
    if (M_AffichageAuto->isChecked())
        TracerVues();
}

void TypeCompoEdit::Choix_Solide_Click()
{
    SelRapide_Liste_LostFocus();
    Actu_Solide();
    if (M_AffichageAuto->isChecked())
        TracerVues();
}

void TypeCompoEdit::Check_Patte_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* t = TypeCompoEnCours();
    Pastille* p = PastilleEnCours();
    const int i = Choix_Pastille->currentRow();
    // Nothing is added or removed while Actu_Pastille is only aligning the box with the pad.
    if (!synchroPatte_ && t && p) {
        if (Check_Patte->isChecked() && !PatteEnCours()) {
            // A new pin takes the pad's number and position, with Z = 0, and its fields are filled
            // and enabled at once.
            Patte n;
            n.NumPastille = int16_t(i + 1);
            n.X = p->X;
            n.Y = p->Y;
            n.Z = 0;
            Choix_PPX->setText(TexteEntier(n.X));
            Choix_PPY->setText(TexteEntier(n.Y));
            Choix_PPZ->setText(TexteEntier(n.Z));
            t->Liste_Patte.push_back(n);
            ActuListePastille(*p, i, !Choix_PX->isEnabled());
            for (QLineEdit* c : { Choix_PPX, Choix_PPY, Choix_PPZ })
                c->setEnabled(true);
            if (M_AffichageAuto->isChecked())
                TracerVues();
            MarquerModifie();
        } else if (!Check_Patte->isChecked() && PatteEnCours()) {
            // Only the first pin tied to this pad is removed.
            for (auto it = t->Liste_Patte.begin(); it != t->Liste_Patte.end(); ++it)
                if (it->NumPastille == i + 1) {
                    t->Liste_Patte.erase(it);
                    break;
                }
            ActuListePastille(*p, i, !Choix_PX->isEnabled());
            for (QLineEdit* c : { Choix_PPX, Choix_PPY, Choix_PPZ })
                c->setEnabled(false);
            if (M_AffichageAuto->isChecked())
                TracerVues();
            MarquerModifie();
        }
    }
    // The pin fields and their labels follow their enabled state even when nothing was changed.
    const std::initializer_list<std::pair<QLineEdit*, QLabel*>> champs = {
        { Choix_PPX, Label_PPX }, { Choix_PPY, Label_PPY }, { Choix_PPZ, Label_PPZ }
    };
    for (const auto& [champ, etiquette] : champs) {
        champ->setVisible(champ->isEnabled());
        etiquette->setVisible(champ->isEnabled());
    }
}

// ---- Quick selection ----

void TypeCompoEdit::Choix_Categ_Click() { OuvrirSelectionRapide(false); }

void TypeCompoEdit::Choix_Categ_Alias_Click() { OuvrirSelectionRapide(true); }

void TypeCompoEdit::OuvrirSelectionRapide(bool Alias)
{
    QLabel* label = Alias ? SelRapide_Label_Alias : SelRapide_Label;
    QListWidget* liste = Alias ? SelRapide_Liste_Alias : SelRapide_Liste;
    // Nothing opens when the library is empty or this panel is already open.
    if (Liste_TypeCompoEdit.empty() || !label->isHidden())
        return;
    label->setText(LNG_GetMsg("TypeCompoEdit", "SelRapideChoixCateg"));
    // Tag "1" marks the first stage, where the list shows categories; the next click then lists
    // that category's types.
    label->setProperty("Tag", QStringLiteral("1"));
    liste->clear();
    liste->addItems(Alias ? Liste_CatAliasTavrinTVT : Liste_CatTavrinTVT);
    label->show();
    liste->show();
    label->raise();
    liste->raise();
}

void TypeCompoEdit::SelectionRapide(bool Alias)
{
    QLabel* label = Alias ? SelRapide_Label_Alias : SelRapide_Label;
    QListWidget* liste = Alias ? SelRapide_Liste_Alias : SelRapide_Liste;
    QLabel* categ = Alias ? Choix_Categ_Alias : Choix_Categ;
    const QString marque = label->property("Tag").toString();
    QListWidgetItem* choisi = liste->currentItem();
    if (!choisi)
        return;
    const QString texte = choisi->text();
    // Second stage: the label holds the category picked before and the click names a type. The
    // loop does not stop at a match, so the last type matching both ID and category is the one
    // selected.
    if (marque != QLatin1String("1")) {
        label->hide();
        liste->hide();
        const QString categorie = label->text();
        for (size_t i = 0; i < Liste_TypeCompoEdit.size(); ++i) {
            const TypeCompo& t = *Liste_TypeCompoEdit[i];
            if (ChainesEgales(Alias ? t.ID_Alias : t.ID, texte) && ChainesEgales(Alias ? t.Categ_Alias : t.Categ, categorie)) {
                categ->setText(categorie);
                Choix_ID->setCurrentIndex(int(i));
                const bool garde = MajListesEnCours;
                MajListesEnCours = true;
                // The flag stops the alias handler from setting the main list again.
                Choix_ID_Alias->setCurrentIndex(int(i));
                MajListesEnCours = garde;
            }
        }
        return;
    }
    // First stage done: the tag is cleared, the label keeps the category, and the list is refilled
    // with the IDs of the types in it.
    label->setProperty("Tag", QString());
    label->setText(texte);
    liste->clear();
    for (const auto& t : Liste_TypeCompoEdit)
        if (ChainesEgales(Alias ? t->Categ_Alias : t->Categ, texte))
            liste->addItem(Alias ? t->ID_Alias : t->ID);
}

void TypeCompoEdit::SelRapide_Liste_MouseDown() { SelectionRapide(false); }

void TypeCompoEdit::SelRapide_Liste_Alias_MouseDown() { SelectionRapide(true); }

// Closes both panels. Nearly every command calls it first, so an open quick-selection list never
// stays over an edit.
void TypeCompoEdit::SelRapide_Liste_LostFocus()
{
    SelRapide_Liste_Alias_LostFocus();
    SelRapide_Liste->hide();
    SelRapide_Label->hide();
}

void TypeCompoEdit::SelRapide_Liste_Alias_LostFocus()
{
    SelRapide_Liste_Alias->hide();
    SelRapide_Label_Alias->hide();
}
