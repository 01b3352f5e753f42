#pragma once
// The keyboard as a user drives it: a window shown and active, keys sent to whatever has the
// focus, and the controls Tab walks through, by name.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Shows a window and makes it the active one, so that the focus and the keys go to it.
inline void ActiverFenetre(QWidget& fenetre)
{
    fenetre.show();
    fenetre.raise();
    fenetre.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre)) << fenetre.objectName().toStdString();
    // A window hidden while it was active and shown again is still the platform's focus
    // window, so no activation comes back for it: the application is told directly.
    if (QApplication::activeWindow() != &fenetre)
        QApplication::setActiveWindow(&fenetre);
    EXPECT_EQ(QApplication::activeWindow(), &fenetre) << fenetre.objectName().toStdString();
}

// The name of the control that has the focus: the part of a control (the text box of an
// editable combo box) stands for the control.
inline QString NomDuFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString();
}

// A key pressed and released on the control that has the focus.
inline void Touche(Qt::Key touche, Qt::KeyboardModifiers modifs = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyClick(w, touche, modifs);
}

// The controls the focus goes through with n presses of Tab (Shift+Tab when arriere).
inline QStringList ParcoursTab(int n, bool arriere = false)
{
    QStringList noms;
    for (int i = 0; i < n; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            break;
        QTest::keyClick(w, arriere ? Qt::Key_Backtab : Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
        noms << NomDuFocus();
    }
    return noms;
}
