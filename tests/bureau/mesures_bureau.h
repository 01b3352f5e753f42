#pragma once
// What the tests under a window manager compare: a window's frame against where it should
// stand, the type editor's views laid out around it, and which window has the keys. Each
// says what it sees that differs, empty when all holds, so that Attendre can poll it.
#include "tests/bureau/bureau_x.h"
#include "tests/editor/fenetre_essai.h"
#include "platform/app.h"
#include "platform/form.h"

#include <QRect>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class QWidget;
class TypeCompoEdit;

unsigned long IdX(QWidget& w);
QString Hex(unsigned long id);
std::string Non(const char* quoi, const FenetreX& f);

// A window shown by the desktop, framed, its frame wholly on the screen, neither full screen
// nor minimised; what differs otherwise.
std::string EcartOuverteSurLEcran(const char* nom, const FenetreX& f, const RacineX& r);
std::string EcartCadre(const char* nom, const FenetreX& f, const QRect& attendu);

// Every difference seen at once, so that one fault does not hide the next.
struct Ecarts {
    std::string tout;
    void operator+=(const std::string& ecart)
    {
        if (!ecart.empty())
            tout += (tout.empty() ? "" : "; ") + ecart;
    }
};

// Waits until the desktop shows the window as open; what it saw otherwise.
std::string AttendreOuverte(const char* nom, QWidget& w);

// While it lives, no modal loop of the program runs past the bound, counted from its making or
// from the last Relancer: past it, each of the program's windows still shown modal is hidden, as
// the program's own code ends its loop (again each second, should another come), so that the
// command that entered the loop returns and the rest of the run goes on. A test acting inside
// the loop holds the bound meanwhile (Suspendre), its own waits being bounded.
class BorneModale {
public:
    explicit BorneModale(int delaiMs = 20000);
    BorneModale(const BorneModale&) = delete;
    BorneModale& operator=(const BorneModale&) = delete;
    void Suspendre() { minuterie_.stop(); }
    void Relancer() { minuterie_.start(delaiMs_); }
    // Empty while the bound was never reached; otherwise the windows it hid to end their loops.
    const std::string& Depassee() const { return depassee_; }

private:
    void Finir();

    int delaiMs_;
    QTimer minuterie_;
    std::string depassee_;
};

// Tavrin's main window started as the program starts it, on temporary folders, and shown by
// the desktop; where it stands is its own tests' business.
class TavrinSurLeBureau : public ::testing::Test {
protected:
    void SetUp() override;

    std::unique_ptr<FenetreEssai> e;
    Tavrin* t = nullptr;
    platform::ScriptedAnswers reponses;
};

// Within a pixel on each edge: the layout computes in twips from halves of the borders.
bool Proche(const QRect& a, const QRect& b);

// The window is active for the desktop and for Qt, and the keyboard focus is in it.
std::string EcartActive(QWidget& w, const RacineX& r);

// Where the views go, from the editor's frame and the work area: the face view fills what
// lies right of and below the editor, the view from below stands on it and the view from the
// right at its left, each with a square picture (its side from the face view's borders).
std::string EcartDisposition(TypeCompoEdit& ed);

// Runs `depuis`'s menu entry that shows `dialogue` in its own modal loop, as for a user; once the
// dialogue is shown modal and the desktop has given it the keys, `geste` runs, once. Within a
// bound, before the gesture and after it: past it the dialogue's loop is ended, so that the rest
// of the run goes on. What went wrong, with what was seen last; empty when `geste` ran and the
// command returned.
std::string DansSaBoucleModale(const char* nom, platform::Form& depuis, const char* commande,
                               platform::Form& dialogue, const std::function<void()>& geste);
