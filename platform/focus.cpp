#include "platform/focus.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace platform {
namespace {

// The option buttons that exclude each other with this one (itself included); empty when it
// stands alone.
QList<QAbstractButton*> optionGroupOf(QAbstractButton* b)
{
    if (QButtonGroup* g = b->group())
        return g->exclusive() ? g->buttons() : QList<QAbstractButton*>();
    QList<QAbstractButton*> group;
    if (!b->autoExclusive() || !b->parentWidget())
        return group;
    for (QRadioButton* s : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (s->autoExclusive() && !s->group())
            group << s;
    return group;
}

// The checked button becomes the group's one tab stop (Qt gives the stop to the button that
// last had the focus, and at first to every button).
void makeCheckedTheTabStop(QAbstractButton* checked)
{
    const QList<QAbstractButton*> group = optionGroupOf(checked);
    if (group.size() < 2)
        return;
    for (QAbstractButton* m : group) {
        const Qt::FocusPolicy p = m->focusPolicy();
        m->setFocusPolicy(m == checked ? Qt::FocusPolicy(p | Qt::TabFocus) : Qt::FocusPolicy(p & ~Qt::TabFocus));
    }
}

class FocusConventions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
            if (auto* view = qobject_cast<QAbstractItemView*>(o))
                keepNoCurrentLine(view);
            break;
        case QEvent::Polish:
            if (auto* option = qobject_cast<QRadioButton*>(o))
                followCheckedOption(option);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Runs before the view's own focus-in, which makes the first line current unless a
    // current index was set on the view: setting "none" keeps it at none, and changes
    // nothing else (no line becomes current, no signal is sent).
    static void keepNoCurrentLine(QAbstractItemView* view)
    {
        if (view->window()->windowType() == Qt::Popup)
            return; // the drop-down of a combo box keeps its own current line
        const QItemSelectionModel* s = view->selectionModel();
        if (!s || s->currentIndex().isValid() || s->hasSelection())
            return;
        view->setCurrentIndex(QModelIndex());
    }

    static void followCheckedOption(QRadioButton* option)
    {
        if (option->property("platformTabStopFollowsCheck").toBool())
            return;
        option->setProperty("platformTabStopFollowsCheck", true);
        QObject::connect(option, &QAbstractButton::toggled, option, [option](bool on) {
            if (on)
                makeCheckedTheTabStop(option);
        });
        for (QAbstractButton* m : optionGroupOf(option))
            if (m->isChecked())
                makeCheckedTheTabStop(m);
    }
};

// The controls that hold a value the user types or moves: the focus may open on them.
bool holdsAValue(const QWidget* w)
{
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

bool takesTabFocus(const QWidget* w, const QWidget* window)
{
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window);
}

} // namespace

void guardFocusConventions()
{
    static bool installed = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed || !app)
        return;
    installed = true;
    app->installEventFilter(new FocusConventions(app));
}

void focusOnOpening(QWidget* window, QAbstractButton* defaultButton)
{
    if (!defaultButton)
        return;
    // Where the focus falls as the window opens: the control chosen before, or the first tab stop.
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (takesTabFocus(w, window)) {
            first = w;
            break;
        }
    QWidget* chosen = window->focusWidget();
    QWidget* falls = chosen && chosen->isEnabled() && chosen->isVisibleTo(window) ? chosen : first;
    if (!qobject_cast<QPushButton*>(falls) || falls == defaultButton)
        return;
    QWidget* target = defaultButton;
    for (QWidget* w = first; w && w != window; w = w->nextInFocusChain())
        if (takesTabFocus(w, window) && holdsAValue(w)) {
            target = w;
            break;
        }
    target->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace platform
