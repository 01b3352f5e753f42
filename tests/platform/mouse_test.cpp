// A double click reaches a form as one press, then a double click, each press followed by
// a release: picture boxes and every control made a MouseControl.
#include "platform/form.h"
#include "platform/mouse.h"
#include "platform/surface.h"
#include "tests/support/double_clic.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(PictureBoxMouse, DoubleClickIsOnePressThenADoubleClick)
{
    platform::PictureBox box;
    box.resize(50, 50);
    std::vector<std::string> seen;
    const auto note = [&seen](const char* what) {
        return [&seen, what](int b, int s, int x, int y) {
            seen.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                           std::to_string(x) + "," + std::to_string(y));
        };
    };
    QObject::connect(&box, &platform::PictureBox::mousePressed, note("down"));
    QObject::connect(&box, &platform::PictureBox::mouseReleased, note("up"));
    QObject::connect(&box, &platform::PictureBox::mouseDoubleClicked, note("dbl"));

    DoubleClic(&box, QPoint(12, 7), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(seen, (std::vector<std::string> { "down 2 1 12,7", "up 2 1 12,7", "dbl 2 1 12,7", "up 2 1 12,7" }));

    // The next press is a press again.
    seen.clear();
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    EXPECT_EQ(seen, (std::vector<std::string> { "down 1 0 3,4", "up 1 0 3,4" }));
}

// A label made a MouseControl, in a window that counts the presses reaching it.
class RecordingLabel : public platform::MouseControl<QLabel> {
public:
    using MouseControl<QLabel>::MouseControl;
    std::vector<std::string> seen;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        seen.push_back("down");
        QLabel::mousePressEvent(e); // not taken: goes on to the window, as a label's does
    }
    void mouseReleaseEvent(QMouseEvent*) override { seen.push_back(endsDoubleClick() ? "up after dbl" : "up"); }
    void mouseDblClickEvent(QMouseEvent*) override { seen.push_back("dbl"); }
};

class WindowCountingPresses : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(MouseControl, DoubleClickOnAControlIsNoSecondPressForItOrItsWindow)
{
    WindowCountingPresses window;
    window.resize(100, 100);
    auto* label = new RecordingLabel(&window);
    label->setGeometry(10, 10, 40, 20);

    DoubleClic(label, QPoint(5, 5));
    EXPECT_EQ(label->seen, (std::vector<std::string> { "down", "up", "dbl", "up after dbl" }));
    EXPECT_EQ(window.presses, 1) << "the first press only, passed on by the label";

    label->seen.clear();
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(label->seen, (std::vector<std::string> { "down", "up" }));
}

// A window whose clicks act (a quick selection closed by a click elsewhere): a double click
// on its empty area, or on a plain label that passes the mouse on, is one click for it.
class FormCountingPresses : public platform::Form {
public:
    FormCountingPresses() : platform::Form(QStringLiteral("FormCountingPresses")) {}
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        platform::Form::mousePressEvent(e);
        ++presses;
    }
};

TEST(FormMouse, DoubleClickOnTheFormOrAPlainLabelIsOnePress)
{
    FormCountingPresses form;
    form.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("Caption"), &form);
    label->setGeometry(10, 10, 80, 20);

    DoubleClic(&form, QPoint(150, 60));
    EXPECT_EQ(form.presses, 1) << "on the empty area";

    form.presses = 0;
    DoubleClic(label, QPoint(5, 5));
    EXPECT_EQ(form.presses, 1) << "through the label";

    form.presses = 0;
    QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
    EXPECT_EQ(form.presses, 1);
}

} // namespace
