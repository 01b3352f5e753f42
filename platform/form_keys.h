#pragma once
// Who has the keys after a show, a hide or a press: the window each one was opened from, the
// window of the user's last press, the keys given back when a window that had them is hidden,
// and a modal window brought back on top at a press in a window it blocks.
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {

class Form;

// Minimised, by the toolkit's state or the native window's.
bool isMinimisedForm(const QWidget& w);
// The watches of the user's presses and of a minimised modal window, installed once.
void watchWhoHasTheKeys();
// Shows the window raised and active, as a modal window is shown.
void showActive(Form& form);
// At a showing by the program: the window the user opened this one from (the window of their
// last press, else the active one); null where none but itself.
QWidget* openerAtShowing(Form& form);
// Whether the window has the keys, and the user's gestures anywhere on the desktop before the
// close, as the program is about to hide it: before the toolkit's hide, which gives up its active
// window, and whatever the desktop says once the window goes (a manager may name its next window
// before the program looks again). `moment` is the X server's time of the close: of the close
// box's request, or of the input the program closes it at; a gesture dated after it is the user's,
// however late the program reads it (a busy program handles a close late). Where it is not known,
// the gestures read so far count as before.
struct KeysBeforeHiding {
    bool had = false;
    int gestures = 0;
    std::optional<uint32_t> moment;
    // Windows shown so far: one shown since asked a question.
    int showings = 0;
};
KeysBeforeHiding keysBeforeHiding(const Form& form, std::optional<uint32_t> moment = std::nullopt);
// Once the program's handling of a close is done: where it asked a question meanwhile, the
// answer's input was part of the close, and the close's moment moves to it.
void countAnswersAsBefore(KeysBeforeHiding& before);
// Hidden by the program while it had the keys: a companion of its own still shown takes them,
// else the window it was opened from, until a gesture of the user's after `before`.
void giveKeysOnHiding(Form& form, const KeysBeforeHiding& before);
// Two windows shown and closed together (the 3D picture and its settings): while one stays
// shown, the other, closed with the keys, leaves them and the top to it; the window they were
// opened from takes them once the last of them closes.
void setCompanions(Form& a, Form& b);
// At the showing of the first of such a pair, the second already shown: the first takes the
// keys, even where the desktop gives them to the second (metacity, loaded, may focus the window
// it maps first last), and is watched until the desktop has given it them.
void takeKeysBesideCompanion(Form& form);

} // namespace platform
