#include "platform/form.h"

#include "platform/app.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/desktop_frames.h"
#include "platform/desktop_news.h"
#include "platform/focus.h"
#include "platform/form_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

QList<Form*>& loadedList()
{
    static QList<Form*> list;
    return list;
}

ScriptedAnswers*& currentAnswers()
{
    static ScriptedAnswers* current = nullptr;
    return current;
}

int menuBarHeight(const QWidget* parent)
{
    if (auto* form = qobject_cast<const Form*>(parent)) {
        if (auto* bar = const_cast<Form*>(form)->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            return bar->isVisible() || !form->isVisible() ? bar->sizeHint().height() : 0;
    }
    return 0;
}

bool hasIndex(const QObject* o) { return o->property("index").isValid(); }

// A focused control may claim a key before the shortcuts see it (a text box claims Ctrl+Z
// for its own undo). When an enabled menu entry of its window has that key, the claim is
// refused, so the shortcut goes to the menu; keys no entry has stay with the control.
class MenuShortcutsFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType())
            return false;
        auto* form = qobject_cast<Form*>(static_cast<QWidget*>(o)->window());
        auto* k = static_cast<QKeyEvent*>(e);
        if (!form || !form->MenuEntryForShortcut(QKeySequence(k->keyCombination())))
            return false;
        k->ignore();
        return true;
    }
};

// The menu bar answers the Alt letters of every menu it holds, hidden ones included, and a
// letter two menus share goes to each in turn: a hidden menu with the letter of a shown one
// ("&Fichier" and a hidden "&Fenêtre") made every other press do nothing. Only the menus shown
// share the letter here; one alone opens at each press.
class HiddenMenusTakeNoLetter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* bar = qobject_cast<QMenuBar*>(o);
        if (!bar || e->type() != QEvent::Shortcut || !static_cast<QShortcutEvent*>(e)->isAmbiguous())
            return false;
        const QKeySequence letter = static_cast<QShortcutEvent*>(e)->key();
        QList<QAction*> shown;
        for (QAction* a : bar->actions())
            if (a->isVisible() && QKeySequence::mnemonic(a->text()) == letter)
                shown << a;
        if (shown.size() != 1)
            return false;
        if (!shown.front()->isEnabled())
            return true;
        bar->setActiveAction(shown.front());
        // Opened as by its own letter: on its first entry, so that Return runs it.
        if (QMenu* m = shown.front()->menu()) {
            for (QAction* a : m->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                    m->setActiveAction(a);
                    break;
                }
        }
        return true;
    }
};

QAction* entryIn(const QList<QAction*>& actions, const QKeySequence& keys)
{
    for (QAction* a : actions) {
        if (!a->isEnabled() || !a->isVisible())
            continue;
        if (QMenu* m = a->menu()) {
            if (QAction* found = entryIn(m->actions(), keys))
                return found;
        } else if (a->shortcuts().contains(keys)) {
            return a;
        }
    }
    return nullptr;
}

std::function<void(Form&)>& closingHook()
{
    static std::function<void(Form&)> hook;
    return hook;
}

} // namespace

Form::Form(const QString& name, QWidget* parent) : MouseControl<QWidget>(parent, parent ? Qt::Window : Qt::WindowFlags())
{
    static const bool fontChosen = (useFormFont(), true);
    (void)fontChosen;
    static const bool shortcutsFirst = [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(new MenuShortcutsFirst(app));
        return true;
    }();
    (void)shortcutsFirst;
    watchWhoHasTheKeys();
    guardTextBoxPastes();
    guardFocusConventions();
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() { loadedList().removeAll(this); }

void Form::Load()
{
    if (loaded_ || inLoad_)
        return;
    if (everLoaded_) {
        startAfresh();
    } else {
        everLoaded_ = true;
        // The frame code placed it at, or the size it had where nothing placed it.
        designSizeIsFrame_ = placed_ && wanted_ && wantedSizeIsFrame_;
        designGeometry_ = placed_ && wanted_ ? QRect(wantedTopLeft_, wantedSize_) : geometry();
        designMinimum_ = minimumSize();
        designMaximum_ = maximumSize();
        designPlaced_ = placed_;
    }
    inLoad_ = true;
    loaded_ = true;
    loadedList().append(this);
    Form_Load();
    inLoad_ = false;
}

void Form::Show(bool modal)
{
    Load();
    if (!loaded_)
        return;
    placeIfUnplaced();
    if (modal) {
        RunModal(*this);
        return;
    }
    show();
    raise();
}

void Form::startAfresh()
{
    // Still unloaded here, so a state-change handler that looks at IsLoaded() does nothing.
    constexpr Qt::WindowStates shapes = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    const QRect given = geometry();
    // The state is the widget's alone until the next showing: asking the desktop (or making
    // a native window to ask) would answer later with a size of its own, in the middle of
    // the load that places the window. A native window left over from the unload may still
    // be minimised or maximised whatever the widget says: it goes, and the showing makes a
    // new one from the widget.
    if (windowState() & shapes)
        overrideWindowState(windowState() & ~shapes);
    if (QWindow* native = windowHandle(); native && (native->windowStates() & shapes))
        destroy();
    // A new window has no control chosen for the focus: the showing puts it where a first
    // opening puts it, not in the box that had it at the close.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // The size limits of the design: a fixed size the window's code set since (a dialog
    // that fixes another height for one use) would hold back the design size asked below.
    setMinimumSize(designMinimum_);
    setMaximumSize(designMaximum_);
    // A place given by code since the unload stands; otherwise the design place and size (a
    // window its constructor did not place is centred again by the showing). Said again in
    // both cases: a window mapped again would take the size the desktop last gave it, the
    // maximised one included.
    if (placed_) {
        setGeometry(given);
    } else {
        placed_ = designPlaced_;
        if (placed_)
            setFrameGeometry(designGeometry_.topLeft(), designGeometry_.size(), designSizeIsFrame_);
        else
            resize(designGeometry_.size());
    }
}

void Form::placeIfUnplaced()
{
    if (placed_ || !isWindow() || isVisible())
        return;
    placed_ = true;
    PlaceFromFrames([this] {
        QRect area;
        const Form* main = loadedList().isEmpty() ? nullptr : loadedList().first();
        if (main && main != this && main->isVisible())
            area = main->geometry().marginsAdded(main->frameExtents());
        else if (QScreen* s = screen())
            area = s->availableGeometry();
        if (area.isEmpty())
            return;
        QRect g = geometry().marginsAdded(frameExtents());
        g.moveCenter(area.center());
        setFrameGeometry(g.topLeft(), size(), false);
    });
}

void setClosingHook(std::function<void(Form&)> hook) { closingHook() = std::move(hook); }

void Form::Hide()
{
    // Hidden by the program: at the input it is handling, if any.
    if (isVisible() && !isHidden())
        noteKeysBeforeHiding(latestInputAt());
    hide();
    keysBeforeHiding_.reset();
    if (modalDepth_ > 0)
        emit modalFinished();
}

bool Form::Unload()
{
    if (!loaded_)
        return true;
    int16_t cancel = 0;
    Form_QueryUnload(cancel, 1);
    if (cancel)
        return false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    loaded_ = false;
    placed_ = false;
    loadedList().removeAll(this);
    Hide();
    return true;
}

int32_t Form::ScaleWidth() const { return pixelsToTwipsX(width()); }
int32_t Form::ScaleHeight() const { return pixelsToTwipsY(height() - menuBarHeight(this)); }

void Form::SizeInside(int32_t w, int32_t h)
{
    placed_ = true;
    const QMargins m = frameExtents();
    const QSize inner(twipsToPixelsX(w), twipsToPixelsY(h) + menuBarHeight(this));
    setFrameGeometry(geometry().topLeft() - QPoint(m.left(), m.top()), inner, false);
}

int16_t Form::WindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return 1;
    if (s & Qt::WindowMaximized)
        return 2;
    return 0;
}

void Form::SetWindowState(int16_t state)
{
    setWindowState(state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

QObject* Form::Control(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    const QList<QObject*> all = findChildren<QObject*>(name);
    for (QObject* o : all)
        if (!hasIndex(o))
            return o;
    return nullptr;
}

QObject* Form::ControlElement(const QString& name, int index) const
{
    const QList<QObject*> all = findChildren<QObject*>(name);
    for (QObject* o : all) {
        const QVariant v = o->property("index");
        if (v.isValid() && v.toInt() == index)
            return o;
    }
    return nullptr;
}

QList<QObject*> Form::ControlArray(const QString& name) const
{
    QList<QObject*> out;
    for (QObject* o : findChildren<QObject*>(name))
        if (hasIndex(o))
            out.append(o);
    std::sort(out.begin(), out.end(),
              [](QObject* a, QObject* b) { return a->property("index").toInt() < b->property("index").toInt(); });
    return out;
}

void Form::PressEnter()
{
    if (defaultButton_ && defaultButton_->isEnabled())
        defaultButton_->click();
}

void Form::PressEscape()
{
    if (cancelButton_ && cancelButton_->isEnabled())
        cancelButton_->click();
}

void Form::Click(const QString& name, int index)
{
    QObject* o = index >= 0 ? ControlElement(name, index) : Control(name);
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->click();
    else if (auto* a = qobject_cast<QAction*>(o))
        a->trigger();
    else
        reportTestFailure(QStringLiteral("%1 has no button or menu entry named %2").arg(objectName(), name));
}

void Form::PressClose() { close(); }

QMenuBar* Form::MenuBar()
{
    if (!menuBar_) {
        // The menus always stand in the window. Saying so before the first menu bar exists
        // spares a question to the desktop's session bus (whether it shows the menus
        // elsewhere) before any window could show.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
        menuBar_->installEventFilter(new HiddenMenusTakeNoLetter(menuBar_));
    }
    return menuBar_;
}

QMenu* Form::AddMenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* m = parent ? parent->addMenu(caption) : MenuBar()->addMenu(caption);
    m->setObjectName(name + QStringLiteral("__popup"));
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* Form::AddMenuItem(QMenu* parent, const QString& name, const QString& caption, int index)
{
    auto* a = new QAction(caption, parent);
    NameControl(a, name, index);
    parent->addAction(a);
    return a;
}

QAction* Form::MenuEntryForShortcut(const QKeySequence& keys) const
{
    if (!menuBar_ || keys.isEmpty())
        return nullptr;
    return entryIn(menuBar_->actions(), keys);
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!e->spontaneous())
        noteGeometryByCode(false, true);
    else
        noteGeometryByDesktop(false, true);
    settleFrame();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    if (loaded_) {
        const QScopedValueRollback<bool> by(sizedByDesktop_, e->spontaneous());
        Form_Resize();
    }
}

void Form::closeEvent(QCloseEvent* e)
{
    // Asked by the desktop (its close box, dated by the press it acted on) or by code (at the
    // input it is handling): whether it had the keys is read now, before the handlers below hide
    // it or the desktop answers its going.
    if (isVisible())
        noteKeysBeforeHiding(e->spontaneous() ? closeRequestedAt(this) : latestInputAt());
    int16_t cancel = 0;
    Form_QueryUnload(cancel, 0);
    if (!cancel)
        Form_Unload(cancel);
    if (closingHook())
        closingHook()(*this);
    if (cancel) {
        keysBeforeHiding_.reset();
        e->ignore();
        return;
    }
    // The toolkit hides it once this returns: a question asked meanwhile was part of the close.
    if (isVisible())
        noteKeysBeforeHiding();
    loaded_ = false;
    placed_ = false;
    loadedList().removeAll(this);
    e->accept();
    if (modalDepth_ > 0)
        emit modalFinished();
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // The keys the focused control left: Escape is the cancel button's wherever the focus
    // is; Enter is the focused push button's (as Space is), elsewhere the default button's.
    if (e->key() == Qt::Key_Escape && cancelButton_) {
        PressEscape();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->window() == this && focused->isEnabled()) {
            focused->click();
            return;
        }
        if (defaultButton_) {
            PressEnter();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void Form::showEvent(QShowEvent* e)
{
    // Before the desktop maps the window: its title bar's buttons, and a watch for its
    // framing.
    fitTitleBar();
    if (QWindow* native = windowHandle(); native && native != watchedNative_) {
        watchedNative_ = native;
        native->installEventFilter(this);
    }
    if (!e->spontaneous()) {
        keysBeforeHiding_.reset();
        // Mapped where the program wants it, whatever the desktop did with it while hidden,
        // and kept there while the desktop settles it.
        framedSinceShown_ = false;
        constexpr Qt::WindowStates shapes = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (wanted_ && isWindow() && desktopDrawsFrames() && !(windowState() & shapes)) {
            const QRect inner = wantedInner(frameExtents());
            if (inner != geometry()) {
                const QScopedValueRollback<bool> own(settingGeometry_, true);
                setGeometry(inner);
            }
            // Said to the X server too: a manager that moved the window on unmapping it did
            // not tell the toolkit, which would map it where it now is.
            placeClient(*this, inner);
        }
        armSettle();
        if (QWidget* from = openerAtShowing(*this))
            openedFrom_ = from;
    }
    QWidget::showEvent(e);
    // Opened by the program (not brought back from an icon): the window's own Activate may
    // still choose another control.
    if (!e->spontaneous()) {
        focusOnOpening(this, defaultButton_);
        takeKeysBesideCompanion(*this);
    }
    Form_Activate();
}

void Form::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (!e->spontaneous())
        noteGeometryByCode(true, false);
    else
        noteGeometryByDesktop(true, false);
    settleFrame();
}

void Form::noteKeysBeforeHiding(std::optional<uint32_t> moment)
{
    // Kept from the first reading of a closing; a gesture made while the program handles it is
    // the user's, the answer to a question the closing asked excepted.
    if (keysBeforeHiding_)
        countAnswersAsBefore(*keysBeforeHiding_);
    else
        keysBeforeHiding_ = keysBeforeHiding(*this, moment);
}

void Form::hideEvent(QHideEvent* e)
{
    // Hidden otherwise than through Hide or a close (the toolkit's own hiding): read now.
    const KeysBeforeHiding before = keysBeforeHiding_    ? *keysBeforeHiding_
                                    : e->spontaneous() ? KeysBeforeHiding{}
                                                       : keysBeforeHiding(*this);
    keysBeforeHiding_.reset();
    // Gone: the keys it had are given back once, now.
    forgetActiveOnDesktop(this);
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        rememberFrame();
    QWidget::hideEvent(e);
    frameSeen_ = false;
    if (e->spontaneous())
        return;
    // Hidden while the manager was still taking the window in: looked at again once it has.
    for (int ms : { 300, 1000 })
        QTimer::singleShot(desktopDrawsFrames() ? ms : 0, this, [this] { withdrawIfShown(*this); });
    // Hidden by the program while it had the keys: the window it was opened from takes them.
    if (before.had)
        giveKeysOnHiding(*this, before);
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    RefreshFrame();
    const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    const Qt::WindowStates is = windowState();
    constexpr Qt::WindowStates shapes = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    // Minimised: where it stood is where it comes back. Restored: put back there should the
    // desktop map it elsewhere.
    if (!(was & shapes) && (is & Qt::WindowMinimized)) {
        rememberFrame();
        // No button of a window without a title bar minimises it, nor does the program: the
        // desktop hid it by a rule of its own (KWin hides a splash window at a click that never
        // reaches the program). Taken as hidden, so that no modal loop waits on it; after the
        // toolkit's event, which the end of the native window would cut short.
        if ((windowFlags() & Qt::FramelessWindowHint) || windowType() == Qt::SplashScreen)
            QMetaObject::invokeMethod(this, [this] { hiddenByDesktop(); }, Qt::QueuedConnection);
    } else if ((was & Qt::WindowMinimized) && !(is & shapes) && isVisible()) {
        armSettle();
        // Brought back, perhaps without being made active (mapped again by a window list):
        // the window the user brought back takes the keys. Not one that takes none (the type
        // editor's views, which KWin maps again by its own rule as the editor becomes active):
        // asked for it, the desktop makes its owner active, perhaps after the user chose another.
        if (!(windowFlags() & Qt::WindowDoesNotAcceptFocus))
            activateOnDesktop(*this);
    }
}

void Form::hiddenByDesktop()
{
    if (!isMinimisedForm(*this))
        return;
    // Perhaps hidden by the program meanwhile (the start-up picture at the end of loading),
    // which leaves only the icon state to clear.
    if (isVisible())
        Hide();
    // Shown normal next time: a native window still minimised would be mapped as an icon.
    overrideWindowState(windowState() & ~Qt::WindowMinimized);
    destroy();
}

bool Form::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == watchedNative_ && e->type() == QEvent::Expose)
        settleFrame();
    return QWidget::eventFilter(watched, e);
}

const QList<Form*>& LoadedForms() { return loadedList(); }

Form* FindLoadedForm(const QString& name)
{
    for (Form* f : loadedList())
        if (f->objectName() == name)
            return f;
    return nullptr;
}

void NameControl(QObject* o, const QString& name, int index)
{
    o->setObjectName(name);
    if (index >= 0)
        o->setProperty("index", index);
}

void PlaceControl(QWidget* w, int32_t left, int32_t top, int32_t width, int32_t height)
{
    const int offset = menuBarHeight(w->parentWidget());
    w->setGeometry(twipsToPixelsX(left), twipsToPixelsY(top) + offset, twipsToPixelsX(width), twipsToPixelsY(height));
}

bool SetControlText(QObject* control, const QString& property, const QString& text)
{
    if (!control)
        return false;
    const bool caption = property == QLatin1String("Caption");
    const bool tip = property == QLatin1String("ToolTipText");
    if (!caption && !tip)
        return false;
    if (auto* a = qobject_cast<QAction*>(control)) {
        if (!caption)
            return false;
        a->setText(text);
        return true;
    }
    if (auto* f = qobject_cast<Form*>(control)) {
        if (!caption)
            return false;
        f->SetCaption(text);
        return true;
    }
    auto* w = qobject_cast<QWidget*>(control);
    if (!w)
        return false;
    if (tip) {
        w->setToolTip(text);
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
        return true;
    }
    return false;
}

QString ControlText(QObject* control, const QString& property, bool* ok)
{
    if (ok)
        *ok = true;
    const bool caption = property == QLatin1String("Caption");
    if (auto* a = qobject_cast<QAction*>(control); a && caption)
        return a->text();
    if (auto* f = qobject_cast<Form*>(control); f && caption)
        return f->Caption();
    if (auto* w = qobject_cast<QWidget*>(control)) {
        if (property == QLatin1String("ToolTipText") && !qobject_cast<Form*>(w))
            return w->toolTip();
        if (caption) {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                return b->text();
            if (auto* l = qobject_cast<QLabel*>(w))
                return l->text();
            if (auto* g = qobject_cast<QGroupBox*>(w))
                return g->title();
        }
    }
    if (ok)
        *ok = false;
    return {};
}

ScriptedAnswers::ScriptedAnswers() : previous_(currentAnswers()) { currentAnswers() = this; }

ScriptedAnswers::~ScriptedAnswers()
{
    currentAnswers() = previous_;
    if (!queue_.empty())
        reportTestFailure(QStringLiteral("%1 scripted answer(s) were never used").arg(queue_.size()));
}

void ScriptedAnswers::push(Answer a) { queue_.push_back(std::move(a)); }

void RunModal(Form& form)
{
    form.Load();
    if (testMode()) {
        ScriptedAnswers* sa = currentAnswers();
        if (sa)
            sa->shown_.append(form.objectName());
        if (!sa || sa->queue_.empty()) {
            reportTestFailure(QStringLiteral("modal window %1 was shown with no scripted answer").arg(form.objectName()));
            form.hide();
            return;
        }
        ScriptedAnswers::Answer answer = std::move(sa->queue_.front());
        sa->queue_.pop_front();
        form.modalDepth_++;
        showActive(form);
        answer(form);
        form.modalDepth_--;
        if (form.isVisible()) {
            reportTestFailure(QStringLiteral("the scripted answer left modal window %1 open").arg(form.objectName()));
            form.hide();
        }
        return;
    }
    QEventLoop loop;
    QObject::connect(&form, &Form::modalFinished, &loop, &QEventLoop::quit);
    form.modalDepth_++;
    form.setWindowModality(Qt::ApplicationModal);
    showActive(form);
    if (form.isVisible())
        loop.exec();
    form.modalDepth_--;
    form.setWindowModality(Qt::NonModal);
}

} // namespace platform
