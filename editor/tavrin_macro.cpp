// The main window's Macro menu: the macro-track generator, whose confirmed tracks are
// pasted like any clipboard content.
#include "editor/tavrin.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "managers/macro_edit.h"

#include <QAction>
#include <QObject>
#include <QPointer>

// What the generator sees of the main window, and the owner of its dialog. A child of the
// window, so both go with it.
class PassageMacroEdit : public QObject, public FenetreMacro {
public:
    explicit PassageMacroEdit(Tavrin& t) : QObject(&t), T(t) {}
    ~PassageMacroEdit() override { delete dialogue_.data(); }

    ListeComposantsT& PressePapierComposantsMacro() override { return T.PressePapierComposants; }
    ListePistesT& PressePapierPistesMacro() override { return T.PressePapierPistes; }
    ListeTextesCuivreT& PressePapierTextesMacro() override { return T.PressePapierTextes; }
    void ResetUndo() override { T.ResetUndo(); }
    ListePistesT& ListePisteAncienMacro() override { return T.Undo.Liste_PisteAncien; }
    int16_t TailleXMacro() const override { return T.Doc.TailleX; }
    int16_t TailleYMacro() const override { return T.Doc.TailleY; }
    int32_t CouleurPrefMacro(int Slot) const override
    {
        return Slot >= 0 && Slot < NbCouleursPref ? T.Vue.CouleursPref[size_t(Slot)] : 0;
    }

    MacroEdit& Dialogue()
    {
        // Closed by its frame, the dialog was unloaded: the next use starts from a new one.
        if (dialogue_ && !dialogue_->IsLoaded())
            delete dialogue_.data();
        if (!dialogue_)
            dialogue_ = new MacroEdit(*this);
        dialogue_->Load();
        return *dialogue_;
    }

private:
    Tavrin& T;
    QPointer<MacroEdit> dialogue_;
};

void Tavrin::ConnecterMacro()
{
    PassageMacro = new PassageMacroEdit(*this);
    for (int i = 1; i <= 3; ++i) {
        auto* a = qobject_cast<QAction*>(ControlElement(QStringLiteral("M_MacroChoix"), i));
        if (!a)
            continue;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, i] { M_MacroChoix_Click(int16_t(i)); });
    }
}

MacroEdit& Tavrin::FenetreMacroEdit() { return PassageMacro->Dialogue(); }

void Tavrin::M_MacroChoix_Click(int16_t Index)
{
    // Confirming replaces the clipboard and the undo record and ends in the multiple
    // selection mode: while the mode cannot change (a set follows the pointer, the pointer
    // mode holds a picked object) that would leave the paste undone and the record lost,
    // so the generator waits, with the mode switch's own message.
    const int32_t etat = ClicSpecial ? EtatSourisSauve : EtatSouris;
    if (etat == 11 || etat == 12 || (ModeSouris == 1 && etat != 0)) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "ImModeSourisChangeMsg"), 0, LNG_GetMsg("Tavrin", "ImModeSourisChangeTitre"));
        return;
    }
    MacroEdit& f = FenetreMacroEdit();
    f.show1(Index);
    // Closed by its frame, the dialog may be gone: that is a cancel.
    if (!PassageMacro || f.Tag.isEmpty())
        return;
    ImModeSouris_MouseDown(0, 1, 0, 0, 0);
    MM_Coller_Click();
}
