#pragma once
// A double click as Qt delivers it on X11: press, release, double click, release, all at
// one point (QTest::mouseDClick alone sends only the double-click event).
#include <QCursor>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void DoubleClic(QWidget* w, QPoint p, Qt::MouseButton bouton = Qt::LeftButton,
                       Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    QTest::mousePress(w, bouton, touches, p);
    QTest::mouseRelease(w, bouton, touches, p);
    QTest::mouseDClick(w, bouton, touches, p);
    QTest::mouseRelease(w, bouton, touches, p);
}

// The same clicks as the window system hands them to the program: press, release, press,
// release at one point within the double-click time, given to the window that holds w with
// the pointer moved there first. Qt makes of them press, release, double click, release and
// gives each to what takes the mouse at that moment: a pop-up menu opened by the first click
// gets the rest. The window must be shown.
inline void DoubleClicParLaFenetre(QWidget* w, QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
{
    QWindow* fenetre = w->window()->windowHandle();
    const QPoint global = w->mapToGlobal(p);
    QCursor::setPos(global);
    QTest::mouseDClick(fenetre, bouton, Qt::NoModifier, fenetre->mapFromGlobal(global));
}

// One click given the same way.
inline void ClicParLaFenetre(QWidget* w, QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
{
    QWindow* fenetre = w->window()->windowHandle();
    const QPoint global = w->mapToGlobal(p);
    QCursor::setPos(global);
    QTest::mouseClick(fenetre, bouton, Qt::NoModifier, fenetre->mapFromGlobal(global));
}
