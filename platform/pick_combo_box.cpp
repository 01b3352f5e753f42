#include "platform/pick_combo_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace platform {

void PickComboBox::onPick(QObject* context, std::function<void(int)> f)
{
    connect(this, &QComboBox::activated, context, [this, f = std::move(f)](int index) {
        if (!typing_)
            f(index);
    });
}

void PickComboBox::focusOutEvent(QFocusEvent* e)
{
    // The box hands the event to its line edit, whose end of editing activates a matching entry.
    const QScopedValueRollback<bool> typing(typing_, true);
    QComboBox::focusOutEvent(e);
}

void PickComboBox::keyPressEvent(QKeyEvent* e)
{
    // Enter reaches the line edit the same way; every other key (arrows, F4, Alt+Down) is
    // the box's own and picks as it always does.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QScopedValueRollback<bool> typing(typing_, enter || typing_);
    QComboBox::keyPressEvent(e);
}

} // namespace platform
