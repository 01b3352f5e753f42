// The main window's side of canvas editing: its handlers hand the events to EditionCanevas
// (editor/edition_canevas.h), which holds the logic.
#include "editor/tavrin.h"

#include "editor/edition_canevas.h"
#include "platform/surface.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>

namespace {

// Reports the release of a mouse button over one widget (a text box has no such signal).
class RelachementSouris : public QObject {
public:
    using Rappel = std::function<void(int16_t Button, int16_t Shift, float X, float Y)>;
    RelachementSouris(QWidget* cible, Rappel rappel) : QObject(cible), rappel_(std::move(rappel))
    {
        cible->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            rappel_(int16_t(platform::mouseButtonMask(m->button())), int16_t(platform::shiftState(m->modifiers())),
                    float(m->position().x()), float(m->position().y()));
        }
        return QObject::eventFilter(o, e);
    }

private:
    Rappel rappel_;
};

} // namespace

void Tavrin::ConnecterEdition()
{
    Edition = std::make_unique<EditionCanevas>(*this);
    // Moves are followed with no button held too: the ghosts follow the pointer.
    ImagePCB->setMouseTracking(true);
    connect(ImagePCB, &platform::PictureBox::mousePressed, this, [this](int button, int shift, int x, int y) {
        ImagePCB_MouseDown(int16_t(button), int16_t(shift), float(x), float(y));
    });
    connect(ImagePCB, &platform::PictureBox::mouseMoved, this, [this](int button, int shift, int x, int y) {
        ImagePCB_MouseMove(int16_t(button), int16_t(shift), float(x), float(y));
    });
    if (auto* texte = qobject_cast<QAction*>(Control(QStringLiteral("M_EditionTexteCU")))) {
        connect(texte, &QAction::triggered, this, [this] { M_EditionTexteCU_Click(); });
        texte->setEnabled(false); // until a copper-text dialog is given
    }
    new RelachementSouris(MC_CoefPast, [this](int16_t b, int16_t s, float x, float y) { MC_CoefPast_MouseUp(b, s, x, y); });
    new RelachementSouris(MR_CoefPast, [this](int16_t b, int16_t s, float x, float y) { MR_CoefPast_MouseUp(b, s, x, y); });
}

void Tavrin::DefinirDialogueTexte(DialogueTexteCuivre* dialogue)
{
    Edition->DialogueTexte = dialogue;
    if (auto* texte = qobject_cast<QAction*>(Control(QStringLiteral("M_EditionTexteCU"))))
        texte->setEnabled(dialogue != nullptr);
}

void Tavrin::ImagePCB_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->ImagePCB_MouseDown(Button, Shift, X, Y);
}

void Tavrin::ImagePCB_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->ImagePCB_MouseMove(Button, Shift, X, Y);
}

void Tavrin::RefSuivante() { Edition->RefSuivante(); }

void Tavrin::M_EditionTexteCU_Click() { Edition->M_EditionTexteCU_Click(); }

bool Tavrin::EditeTexteCuivre(TexteCuivre& Texte) { return Edition->EditeTexteCuivre(Texte); }

void Tavrin::MC_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->MC_CoefPast_MouseUp(Button, Shift, X, Y);
}

void Tavrin::MR_CoefPast_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    Edition->MR_CoefPast_MouseUp(Button, Shift, X, Y);
}
