#include "platform/focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QRadioButton>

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

} // namespace platform
