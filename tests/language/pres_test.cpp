#include "language/pres.h"
#include "language/zone_travail.h"
#include "platform/app.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSysInfo>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using platform::Form;
using platform::ScriptedAnswers;

TEST(Pres, AClickAnywhereEndsTheModalShow)
{
    EspaceEcran().ZoneTravail = {1500, 750, 15000, 9000};
    ScriptedAnswers answers;
    answers.push([](Form& f) {
        EXPECT_EQ(f.width(), 573);
        EXPECT_EQ(f.height(), 452);
        // Centred in the work area when it loaded (to the pixel).
        EXPECT_EQ(f.x(), platform::twipsToPixelsX(1500 + (15000 - f.Width()) / 2));
        EXPECT_EQ(f.y(), platform::twipsToPixelsY(750 + (9000 - f.Height()) / 2));
        // A press on the picture reaches the window.
        QLabel* image = f.Ctl<QLabel>("Image");
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(20, 30), image->mapToGlobal(QPointF(20, 30)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image, &appui);
    });
    Pres::show1();
    EXPECT_FALSE(Pres::Instance().isVisible());
}

// The picture has no button; the keys that answer a window close it as a click does.
class PresAuClavier : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(PresAuClavier, TheKeyEndsTheModalShow)
{
    const Qt::Key touche = GetParam();
    ScriptedAnswers answers;
    answers.push([touche](Form& f) {
        QWidget* cible = f.focusWidget() ? f.focusWidget() : &f;
        QTest::keyClick(cible, touche);
    });
    Pres::show1();
    EXPECT_FALSE(Pres::Instance().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Touches, PresAuClavier, ::testing::Values(Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter));

TEST(Pres, ThePictureIsABoardWithCopperPadsDrawnWithoutAntialiasing)
{
    const QImage image = ImagePresentation(573, 452);
    ASSERT_EQ(image.size(), QSize(573, 452));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 96, 48));
    const int pas = 573 / 12;
    // A pad's ring is copper, its hole black.
    EXPECT_EQ(image.pixelColor(pas + pas / 4 - 1, 452 * 5 / 8), QColor(214, 160, 64));
    EXPECT_EQ(image.pixelColor(pas, 452 * 5 / 8), QColor(Qt::black));
    // Only the colours that were drawn: no blended edges.
    QSet<QRgb> couleurs;
    const QImage basse = image.copy(0, 452 / 2, 573, 452 / 2);
    for (int y = 0; y < basse.height(); ++y)
        for (int x = 0; x < basse.width(); ++x)
            couleurs.insert(basse.pixel(x, y));
    EXPECT_EQ(couleurs.size(), 3);
}

TEST(NomVersionWindows, NamesTheOperatingSystemAndItsKernel)
{
    QString pack = QStringLiteral("old");
    EXPECT_EQ(NomVersionWindows(pack), QSysInfo::prettyProductName());
    EXPECT_TRUE(pack.contains(QSysInfo::kernelVersion()));
}
