#pragma once
// Windows with the classic form semantics: a name, a caption, a Tag, geometry in twips,
// modal or modeless show, hide and unload with their events, the list of loaded windows in
// load order, and controls found by name (control arrays by name and index).
#include "platform/controls.h"
#include "platform/form_keys.h"
#include "platform/mouse.h"

#include <QHash>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QTimer;
class QWindow;

namespace platform {

class Form;
void RunModal(Form& form);

// A double click on the window, or on a label that passes the mouse on to it, is one press
// and a double click for it (see MouseControl), not two presses.
class Form : public MouseControl<QWidget> {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    QString Name() const { return objectName(); }

    // Loading: the first call adds the window to the loaded list and runs Form_Load. A window
    // unloaded and loaded again starts as a new one: normal state, its place and size of the
    // first load (centred anew where nothing had placed it) unless a Move since the unload
    // said otherwise; Form_Load then does what it does on a first load.
    void Load();
    bool IsLoaded() const { return loaded_; }
    // While the program still puts the window back where it wants it, after placing or showing
    // it: a move the desktop reports meanwhile is taken for the desktop's own, not the user's.
    bool SettlingFrame() const;
    // Within Form_Resize: the size was the desktop's doing (the user's, or a late answer to an
    // earlier request), not the program's.
    bool SizedByDesktop() const { return sizedByDesktop_; }
    // Shows the window (loading it first); modal shows return when the window is hidden
    // or unloaded, and go through the scripted answers in test mode.
    void Show(bool modal = false);
    void Hide();
    // Runs Form_QueryUnload and Form_Unload (either may cancel), hides the window and
    // removes it from the loaded list. Returns false when the unload was cancelled.
    bool Unload();
    bool IsShownModal() const { return modalDepth_ > 0; }
    // The window the user opened this one from (the one they last acted in at its showing).
    QWidget* openedFrom() const { return openedFrom_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& text) { setWindowTitle(text); }
    QString Tag;

    // Geometry in twips: the outer frame as the desktop draws it, title bar and borders
    // included; before the desktop has framed the window, the frame it will give it (asked of
    // it, or that of a framed window of the same kind), and the window is put right once
    // framed. Where nothing draws a frame, the window itself. A fixed-size window keeps its
    // inner size whatever size is given.
    int32_t Left() const;
    int32_t Top() const;
    int32_t Width() const;
    int32_t Height() const;
    void Move(int32_t left, int32_t top, int32_t width = -1, int32_t height = -1);
    // The inner size (as ScaleWidth and ScaleHeight give it), the frame's top-left kept: for a
    // window whose frame changes with its state (a manager draws a fixed window without the
    // sizing grip), where an outer size worked out from the frame it had would miss.
    void SizeInside(int32_t width, int32_t height);
    // The inside (client area) at the given place and size, in twips: for a design place given
    // as a client area.
    void MoveInside(int32_t left, int32_t top, int32_t width, int32_t height);
    // Runs `place`, which works out the window's place from frames (its own, its neighbours');
    // where this window's frame was only foreseen (a manager that never answers a request for
    // extents, a guess from another kind), runs it again once the drawn frame is known and
    // differs. A place given since by other code replaces it.
    void PlaceFromFrames(std::function<void()> place);
    // While it lives, as at the start of a run in which only the windows given have been
    // framed: the frames of every other window and kind are forgotten (tests of a first
    // showing). The frames of kinds known before are known again after it.
    class FreshFrames {
    public:
        explicit FreshFrames(const QList<Form*>& framed = {});
        ~FreshFrames();
        FreshFrames(const FreshFrames&) = delete;
        FreshFrames& operator=(const FreshFrames&) = delete;

    private:
        QHash<int, QMargins> known_;
    };
    // Whether the desktop's frame of the shown window is known (always, where nothing draws
    // frames): the frame it drew, not an estimate.
    bool FrameKnown() const;
    // Reads the drawn frame again (a manager may redraw it just after showing the window, and
    // draws a maximised window with other borders or none); true when it changed.
    bool RefreshFrame();
    // Inner (client) size in twips.
    int32_t ScaleWidth() const;
    int32_t ScaleHeight() const;
    // A window with a sizable border that fixes its size for a while (one page of it) keeps
    // the title bar of a sizable window: it can still be maximised once it is sizable again.
    void SetSizableBorder(bool sizable) { sizableBorder_ = sizable; }
    // Window state: 0 normal, 1 minimised, 2 maximised.
    int16_t WindowState() const;
    void SetWindowState(int16_t state);

    // Controls by name. A control is any child object (widget or menu action) whose
    // objectName is the name; elements of a control array carry their index in the dynamic
    // property "index" and are found only through ControlElement.
    QObject* Control(const QString& name) const;
    QObject* ControlElement(const QString& name, int index) const;
    QList<QObject*> ControlArray(const QString& name) const;
    template <class T> T* Ctl(const QString& name) const { return qobject_cast<T*>(Control(name)); }
    template <class T> T* Ctl(const QString& name, int index) const { return qobject_cast<T*>(ControlElement(name, index)); }

    // Keyboard: Enter presses the focused push button, elsewhere the default button (none:
    // nothing); Escape presses the cancel button wherever the focus is. PressEnter and
    // PressEscape press the default and the cancel button.
    void SetDefaultButton(QAbstractButton* b) { defaultButton_ = b; }
    QAbstractButton* DefaultButton() const { return defaultButton_; }
    void SetCancelButton(QAbstractButton* b) { cancelButton_ = b; }
    void PressEnter();
    void PressEscape();
    // Presses the named button (or triggers the named menu action) as a user would.
    void Click(const QString& name, int index = -1);
    // The close box of the title bar.
    void PressClose();

    // Menu bar of the window (created on first use) and menu creation helpers. Menu entries
    // are QActions named after their control; a sub-menu's action carries the menu's name.
    QMenuBar* MenuBar();
    QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* AddMenuItem(QMenu* parent, const QString& name, const QString& caption, int index = -1);
    // The enabled entry of the window's menus that the key sequence is a shortcut of, or
    // nullptr. While a control of the window has the focus, such a key goes to the menu,
    // even one a text box would take for itself (Ctrl+Z): menu shortcuts come first.
    QAction* MenuEntryForShortcut(const QKeySequence& keys) const;

signals:
    void modalFinished();
    // The desktop has framed the window since it was shown by the program: its frame is known
    // from now on. Once a showing.
    void framed();

protected:
    virtual void Form_Load() {}
    // UnloadMode 0: closed from the title bar; 1: by code.
    virtual void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int16_t& Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}

    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend void RunModal(Form&);
    // Shows the window centred on the program's main window (the first window loaded)
    // when nothing placed it.
    void placeIfUnplaced();
    // What a new window would be: normal state, no focus chosen, the design's size limits,
    // and the design place and size unless a Move since the unload said otherwise.
    void startAfresh();
    // Minimised by the desktop with no title bar to bring it back by: hidden as the program
    // hides it, so that no one waits on it (see changeEvent).
    void hiddenByDesktop();
    // The frame drawn around the window, in pixels (see Left).
    QMargins frameExtents() const;
    // Places the window by its frame (pixels); a fixed-size window keeps its inner size. With
    // sizeIsFrame false, `size` is the inner size, kept whatever the frame turns out to be.
    void setFrameGeometry(const QRect& frame) { setFrameGeometry(frame.topLeft(), frame.size(), true); }
    void setFrameGeometry(const QPoint& frameTopLeft, const QSize& size, bool sizeIsFrame);
    // Where the program wants the window's inner area, for the frame extents given.
    QRect wantedInner(const QMargins& m) const;
    // Some managers move a window on unmapping it, place a window mapped again anew, or place
    // a new one before the program's request: for a while after the program placed or showed
    // the window, its frame is put back where wanted each time the desktop moves it.
    void armSettle();
    void settleFrame();
    // Geometry set by the program's own code (not the desktop's) is what it wants.
    void noteGeometryByCode(bool moved, bool resized);
    void noteGeometryByDesktop(bool moved, bool resized);
    // What the user left: where a window hidden or minimised is to come back.
    void rememberFrame();
    // The title bar's buttons as the border gives them: a fixed dialog or tool window only
    // closes, another fixed window cannot be maximised.
    void fitTitleBar();
    bool loaded_ = false;
    bool sizedByDesktop_ = false;
    bool everLoaded_ = false;
    bool sizableBorder_ = false;
    // As at the first load: where the window stood, its size limits, and whether anything
    // had placed it.
    QRect designGeometry_;
    bool designSizeIsFrame_ = false;
    QSize designMinimum_;
    QSize designMaximum_;
    bool designPlaced_ = false;
    // Where the program wants the frame: its top-left corner, and its size (the frame's or
    // the inner one's).
    QPoint wantedTopLeft_;
    QSize wantedSize_;
    bool wantedSizeIsFrame_ = false;
    bool wanted_ = false;
    // The settling after a placement or a showing: until when, how many put-backs, and the
    // tick that looks where no event of the desktop says the frame came.
    qint64 settleUntil_ = 0;
    int settleTries_ = 0;
    QRect refusedPlace_;
    QTimer* settleTick_ = nullptr;
    bool settingGeometry_ = false;
    bool framedSinceShown_ = false;
    // The desktop has shown and framed the window since it was last shown by the program.
    bool frameSeen_ = false;
    QMargins drawnExtents_;
    mutable QMargins ownExtents_;
    QPointer<QWindow> watchedNative_;
    // The placing to run again once the drawn frame is known, and the extents it used.
    std::function<void()> placeAgain_;
    QMargins placeExtents_;
    // The inside's size when the place was worked out: a fixed window's place is worked out
    // again at that size, as code that resizes it after placing it (a dialog laid out for one
    // use) keeps its corner where that place put it.
    QSize placeSize_;
    std::optional<QSize> placingSize_;
    bool inPlaceFromFrames_ = false;
    // The window that was active when the program showed this one: active again when this one,
    // active, is hidden (some managers leave no window active then).
    QPointer<QWidget> openedFrom_;
    // Whether it had the keys, read as the program (or the desktop, by its close box) asked to
    // hide it: the toolkit and the desktop have moved them by the time it is hidden.
    std::optional<KeysBeforeHiding> keysBeforeHiding_;
    void noteKeysBeforeHiding(std::optional<uint32_t> moment = std::nullopt);
    bool inLoad_ = false;
    bool placed_ = false;
    int modalDepth_ = 0;
    QAbstractButton* defaultButton_ = nullptr;
    QAbstractButton* cancelButton_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

// Loaded windows, in load order.
const QList<Form*>& LoadedForms();
Form* FindLoadedForm(const QString& name);

// Creates a control of the window at a position given in twips, named (and indexed for a
// control array when index >= 0).
template <class W>
W* AddControl(QWidget* parent, const QString& name, int32_t left, int32_t top, int32_t width, int32_t height,
              int index = -1);
// The same for a control that shows a caption (label, check box, option button, button),
// one line high unless told.
template <class W>
W* AddCaptioned(QWidget* parent, const char* name, const char* caption, int32_t left, int32_t top, int32_t width,
                int32_t height = 255);
void PlaceControl(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height);
void NameControl(QObject* o, const QString& name, int index);

// Properties by name as the translation of windows needs them: "Caption" and
// "ToolTipText". Returns false when the control has no such property (a tool tip on a
// menu entry, a caption on a text box).
bool SetControlText(QObject* control, const QString& property, const QString& text);
QString ControlText(QObject* control, const QString& property, bool* ok = nullptr);

// Scripted answers to modal windows, for tests. While an object lives, each modal show
// takes the oldest queued answer, hands it the window, and returns as if the user had
// acted; a modal show with nothing queued reports a test failure and returns at once.
class ScriptedAnswers {
public:
    using Answer = std::function<void(Form&)>;
    ScriptedAnswers();
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;
    void push(Answer a);
    int pending() const { return int(queue_.size()); }
    // Names of the windows shown modally so far, in order.
    const QStringList& shown() const { return shown_; }

private:
    friend void RunModal(Form&);
    std::deque<Answer> queue_;
    QStringList shown_;
    ScriptedAnswers* previous_ = nullptr;
};

// The one path of every modal show.
void RunModal(Form& form);

// Tests: runs in each close the desktop or the code asks for, once the window's unload handlers
// are done and before it is hidden, as a slow machine's unload holds the program there.
void setClosingHook(std::function<void(Form&)> hook);

template <class W>
W* AddControl(QWidget* parent, const QString& name, int32_t left, int32_t top, int32_t width, int32_t height, int index)
{
    auto* w = new W(parent);
    NameControl(w, name, index);
    ControlConventions(w);
    PlaceControl(w, left, top, width, height);
    return w;
}

template <class W>
W* AddCaptioned(QWidget* parent, const char* name, const char* caption, int32_t left, int32_t top, int32_t width,
                int32_t height)
{
    auto* w = AddControl<W>(parent, QString::fromLatin1(name), left, top, width, height);
    w->setText(QString::fromUtf8(caption));
    return w;
}

} // namespace platform
