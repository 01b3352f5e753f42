#pragma once
// A drop-down box whose Click is a pick from its list. For an editable box Qt 6 also emits
// activated when the focus leaves the box, or Enter is pressed in it, while the typed text
// equals an entry; that is typing, not a pick, and must not run the handler.
#include <QComboBox>

#include <functional>

class QFocusEvent;
class QKeyEvent;

namespace platform {

class PickComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Runs f with the entry's index on each pick: from the drop-down list (mouse or keys),
    // or by the arrow keys or the wheel on the closed box. Never when the focus leaves the
    // box or Enter is pressed in it.
    void onPick(QObject* context, std::function<void(int)> f);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool typing_ = false;
};

} // namespace platform
