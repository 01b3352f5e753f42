// A window's frame as the desktop draws it: geometry in twips by the frame, the frame's extents
// (the window's own, a stand-in of its kind, or asked of the manager), and the settling that
// puts a window back where the program wants it while the desktop maps, frames and re-places it.
#include "platform/form.h"

#include "platform/app.h"
#include "platform/desktop_frames.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QHash>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// How long after the program placed or showed a window the desktop's own moves of it are
// undone, and how often at most: long enough for a manager that places a window once mapped,
// short enough that a user's drag is never fought for long.
constexpr int kSettleMs = 1500;
constexpr int kSettleTickMs = 40;
constexpr int kSettleTriesMax = 6;

// The frames the desktop drew around windows of each kind (window type, fixed size or not),
// the stand-in for a window of that kind it has not framed yet. Only frames of windows in
// their normal state: a manager draws a maximised window with other borders (or none).
QHash<int, QMargins>& framesSeen()
{
    static QHash<int, QMargins> seen;
    return seen;
}

int frameKind(const QWidget& w) { return int(w.windowType()) | (w.minimumSize() == w.maximumSize() ? 0x100000 : 0); }

constexpr Qt::WindowStates kShapes = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

bool inNormalState(const QWidget& w)
{
    return !(w.windowState() & kShapes) && !(w.windowHandle() && (w.windowHandle()->windowStates() & kShapes));
}

bool hasOwnFrame(const QWidget& w)
{
    return w.isWindow() && desktopDrawsFrames() && !(w.windowFlags() & Qt::FramelessWindowHint) &&
           w.windowType() != Qt::SplashScreen && w.windowType() != Qt::Popup && w.windowType() != Qt::ToolTip;
}

} // namespace

int32_t Form::Left() const { return pixelsToTwipsX(geometry().x() - frameExtents().left()); }
int32_t Form::Top() const { return pixelsToTwipsY(geometry().y() - frameExtents().top()); }
int32_t Form::Width() const
{
    const QMargins m = frameExtents();
    return pixelsToTwipsX(placingSize_.value_or(size()).width() + m.left() + m.right());
}
int32_t Form::Height() const
{
    const QMargins m = frameExtents();
    return pixelsToTwipsY(placingSize_.value_or(size()).height() + m.top() + m.bottom());
}

void Form::Move(int32_t left, int32_t top, int32_t w, int32_t h)
{
    placed_ = true;
    const QPoint at(twipsToPixelsX(left), twipsToPixelsY(top));
    if (w < 0 && h < 0) {
        // Only moved: the inside keeps its size, whatever frame the desktop draws.
        setFrameGeometry(at, size(), false);
        return;
    }
    const QMargins m = frameExtents();
    const int pw = w >= 0 ? twipsToPixelsX(w) : width() + m.left() + m.right();
    const int ph = h >= 0 ? twipsToPixelsY(h) : height() + m.top() + m.bottom();
    setFrameGeometry(at, QSize(pw, ph), true);
}

void Form::MoveInside(int32_t left, int32_t top, int32_t w, int32_t h)
{
    const QRect inside(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(w), twipsToPixelsY(h));
    PlaceFromFrames([this, inside] {
        placed_ = true;
        const QMargins m = frameExtents();
        setFrameGeometry(inside.topLeft() - QPoint(m.left(), m.top()), inside.size(), false);
    });
}

void Form::PlaceFromFrames(std::function<void()> place)
{
    {
        const QScopedValueRollback<bool> own(inPlaceFromFrames_, true);
        place();
    }
    placeAgain_ = nullptr;
    if (!FrameKnown()) {
        placeAgain_ = std::move(place);
        placeExtents_ = frameExtents();
        placeSize_ = size();
    }
}

Form::FreshFrames::FreshFrames(const QList<Form*>& framed) : known_(framesSeen())
{
    framesSeen().clear();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form*>(w); f && !framed.contains(f) && !f->isVisible())
            f->ownExtents_ = QMargins();
    // As the desktop drew them when the program first saw them framed, before a manager
    // (xfwm4) marked a window filling the work area maximised.
    for (Form* f : framed)
        if (f->frameSeen_ && f->isVisible())
            framesSeen().insert(frameKind(*f), f->drawnExtents_);
}

Form::FreshFrames::~FreshFrames()
{
    for (auto it = known_.constBegin(); it != known_.constEnd(); ++it)
        if (!framesSeen().contains(it.key()))
            framesSeen().insert(it.key(), it.value());
}

bool Form::FrameKnown() const { return !hasOwnFrame(*this) || (isVisible() && frameSeen_); }

QMargins Form::frameExtents() const
{
    if (!hasOwnFrame(*this))
        return {};
    const int kind = frameKind(*this);
    if (frameSeen_ && isVisible())
        return drawnExtents_;
    if (!ownExtents_.isNull())
        return ownExtents_;
    QHash<int, QMargins>& seen = framesSeen();
    if (auto it = seen.constFind(kind); it != seen.constEnd())
        return *it;
    // Asked of the desktop once per kind, when a window of it is being loaded to be shown: a
    // window only built is not made native for it. The title bar is settled first, since the
    // frame depends on it.
    if (loaded_ || inLoad_) {
        auto* self = const_cast<Form*>(this);
        self->fitTitleBar();
        // Asked about a stand-in of the same kind rather than the window itself, which the
        // manager then maps as it maps any new window (KWin could leave a window it had been
        // asked about minimised at its showing).
        QWidget probe(nullptr, windowFlags());
        probe.setAttribute(Qt::WA_DontShowOnScreen, false);
        probe.setMinimumSize(minimumSize());
        probe.setMaximumSize(maximumSize());
        probe.resize(size());
        if (std::optional<QMargins> m = askFrameExtents(probe); m && !m->isNull()) {
            seen.insert(kind, *m);
            return *m;
        }
    }
    // Any frame seen is a closer guess than none; the window is put right once framed.
    const QList<int> kinds = seen.keys();
    if (!kinds.isEmpty())
        return seen.value(*std::min_element(kinds.begin(), kinds.end()));
    return {};
}

QRect Form::wantedInner(const QMargins& m) const
{
    QSize inner = wantedSize_;
    if (wantedSizeIsFrame_)
        inner -= QSize(m.left() + m.right(), m.top() + m.bottom());
    if (minimumSize() == maximumSize())
        inner = minimumSize();
    return QRect(wantedTopLeft_ + QPoint(m.left(), m.top()), inner);
}

void Form::setFrameGeometry(const QPoint& frameTopLeft, const QSize& size, bool sizeIsFrame)
{
    // A place given by other code stands instead of one worked out from a foreseen frame.
    if (!inPlaceFromFrames_ && placeAgain_ && (!wanted_ || frameTopLeft != wantedTopLeft_))
        placeAgain_ = nullptr;
    wantedTopLeft_ = frameTopLeft;
    wantedSize_ = size;
    wantedSizeIsFrame_ = sizeIsFrame;
    wanted_ = true;
    {
        const QScopedValueRollback<bool> own(settingGeometry_, true);
        setGeometry(wantedInner(frameExtents()));
    }
    armSettle();
}

bool Form::SettlingFrame() const { return settleTick_ && settleTick_->isActive(); }

void Form::armSettle()
{
    if (!hasOwnFrame(*this))
        return;
    settleTries_ = 0;
    refusedPlace_ = QRect();
    // Counted from the showing for a window not shown yet (see showEvent).
    settleUntil_ = QDeadlineTimer(kSettleMs).deadline();
    if (!isVisible())
        return;
    if (!settleTick_) {
        settleTick_ = new QTimer(this);
        settleTick_->setInterval(kSettleTickMs);
        connect(settleTick_, &QTimer::timeout, this, [this] { settleFrame(); });
    }
    settleTick_->start();
}

void Form::settleFrame()
{
    const bool armed = settleTick_ && settleTick_->isActive();
    if (!armed && framedSinceShown_)
        return;
    auto stop = [this] {
        if (settleTick_)
            settleTick_->stop();
    };
    if (!isVisible() || !hasOwnFrame(*this)) {
        stop();
        return;
    }
    const std::optional<QMargins> m = managedFrame(*this);
    const bool late = QDeadlineTimer::current().deadline() >= settleUntil_;
    // A frame of nothing on a window in its normal state is a manager still taking the window in
    // (KWin, deciding the decoration): read again at the next tick, as the frame it draws then
    // places the window otherwise. Taken as the frame only once the watch is over and no
    // window of the kind was seen framed, and then never lent to other windows.
    const bool nothingYet = m && m->isNull() && inNormalState(*this);
    if (nothingYet && (!late || !framesSeen().value(frameKind(*this)).isNull())) {
        if (late)
            stop();
        return;
    }
    if (!m) {
        if (late)
            stop();
        return;
    }
    frameSeen_ = true;
    drawnExtents_ = *m;
    const bool normal = inNormalState(*this);
    if (normal && !m->isNull()) {
        ownExtents_ = *m;
        framesSeen().insert(frameKind(*this), *m);
    }
    // A place worked out from a foreseen frame that the drawn one belies: worked out again,
    // before the window is put back where the foreseen frame said.
    if (placeAgain_ && normal && !m->isNull() && *m != placeExtents_) {
        placeExtents_ = *m;
        const std::function<void()> again = placeAgain_;
        const QScopedValueRollback<bool> own(inPlaceFromFrames_, true);
        if (size() != placeSize_ && minimumSize() == maximumSize())
            placingSize_ = placeSize_;
        again();
        placingSize_.reset();
    }
    bool settled = true;
    if (armed && wanted_ && normal && !late && settleTries_ < kSettleTriesMax) {
        const QRect want = wantedInner(*m);
        const bool fixed = minimumSize() == maximumSize();
        // Where the X server has it: the toolkit's idea may be where it stood before the
        // desktop moved it unseen.
        const QRect now = clientOnScreen(*this).value_or(geometry());
        // And where the program last asked for it: the server's answer is stale while the
        // manager has not yet carried out a request (a window being mapped on a busy desktop),
        // and a request made from a foreseen frame is made again from the drawn one.
        const QRect asked = geometry();
        const auto differs = [&](const QRect& r) {
            return r.topLeft() != want.topLeft() || (!fixed && r.size() != want.size());
        };
        if (now == refusedPlace_ && differs(now)) {
            // Put back where it was already taken from (or not yet moved): asked once, the
            // window is not shaken for a manager that insists (one that keeps windows whole on
            // the screen); watched still, for a manager that answers late.
            settled = false;
        } else if (differs(now) || differs(asked)) {
            ++settleTries_;
            settled = false;
            refusedPlace_ = now;
            const QScopedValueRollback<bool> own(settingGeometry_, true);
            setGeometry(want);
            placeClient(*this, want);
        }
    } else if (armed && wanted_ && normal) {
        // The watch ends with the window elsewhere (the manager insisted, or the user moved or
        // sized it meanwhile): where it stands now is where it is to stay.
        const QRect now = clientOnScreen(*this).value_or(geometry());
        wantedTopLeft_ = now.topLeft() - QPoint(m->left(), m->top());
        wantedSize_ = now.size();
        wantedSizeIsFrame_ = false;
    }
    // Seen where wanted once shown by the desktop: from now on a move or a size is the user's.
    if (settled) {
        stop();
        placeAgain_ = nullptr;
    }
    if (!framedSinceShown_) {
        framedSinceShown_ = true;
        emit framed();
    }
}

bool Form::RefreshFrame()
{
    if (!frameSeen_ || !isVisible())
        return false;
    const QMargins before = drawnExtents_;
    // A frame of nothing on a window in its normal state is a manager redecorating it.
    const bool normal = inNormalState(*this);
    if (std::optional<QMargins> m = managedFrame(*this); m && !(m->isNull() && normal)) {
        drawnExtents_ = *m;
        if (normal)
            ownExtents_ = *m;
    }
    return drawnExtents_ != before;
}

void Form::noteGeometryByCode(bool moved, bool resized)
{
    if (settingGeometry_ || !isWindow())
        return;
    // Only a window shown: a change made while hidden comes as a pending event at the showing,
    // when the desktop may have moved the window meanwhile.
    if (!isVisible() || !inNormalState(*this))
        return;
    const QMargins m = frameExtents();
    if (!wanted_) {
        moved = resized = true;
        wanted_ = true;
    }
    if (moved)
        wantedTopLeft_ = geometry().topLeft() - QPoint(m.left(), m.top());
    if (resized) {
        wantedSize_ = size();
        wantedSizeIsFrame_ = false;
    }
    armSettle();
}

void Form::noteGeometryByDesktop(bool moved, bool resized)
{
    // Once settled, a move or a size the desktop reports is the user's: where the window is to
    // stay when the program resizes it, hides and shows it again, or lays out its neighbours.
    if ((settleTick_ && settleTick_->isActive()) || !wanted_ || !isWindow() || !isVisible() ||
        !inNormalState(*this))
        return;
    if (!frameSeen_) {
        // The watch gave up before a loaded desktop had framed the window, and no drawing has
        // come since: the frame is read now, or the user's move would be forgotten and the
        // window put back at its old place by the next resize the program makes.
        const std::optional<QMargins> drawn = managedFrame(*this);
        if (!drawn || drawn->isNull())
            return;
        frameSeen_ = true;
        drawnExtents_ = ownExtents_ = *drawn;
        framesSeen().insert(frameKind(*this), *drawn);
    }
    const QMargins m = frameExtents();
    if (moved)
        wantedTopLeft_ = geometry().topLeft() - QPoint(m.left(), m.top());
    if (resized) {
        wantedSize_ = size();
        wantedSizeIsFrame_ = false;
    }
}

void Form::rememberFrame()
{
    if (!isWindow() || !inNormalState(*this) || !frameSeen_)
        return;
    // Where the user left it: not a place the desktop has not yet been put right from.
    if (settleTick_ && settleTick_->isActive())
        settleTick_->stop();
    else {
        const QMargins m = frameExtents();
        wantedTopLeft_ = geometry().topLeft() - QPoint(m.left(), m.top());
        wantedSize_ = size();
        wantedSizeIsFrame_ = false;
        wanted_ = true;
    }
}

void Form::fitTitleBar()
{
    const Qt::WindowFlags f = windowFlags();
    const Qt::WindowType type = windowType();
    if (!isWindow() || (f & Qt::FramelessWindowHint) ||
        (type != Qt::Dialog && type != Qt::Window && type != Qt::Tool) || minimumSize() != maximumSize() ||
        sizableBorder_)
        return;
    Qt::WindowFlags want = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint;
    if (type == Qt::Window)
        want |= Qt::WindowMinimizeButtonHint;
    want |= f & (Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    if (want == f)
        return;
    overrideWindowFlags(want);
    if (QWindow* native = windowHandle())
        native->setFlags(want);
}

} // namespace platform
