#pragma once
// A double click as Qt delivers it on X11: press, release, double click, release, all at
// one point (QTest::mouseDClick alone sends only the double-click event).
#include <QPoint>
#include <QTest>
#include <QWidget>

inline void DoubleClic(QWidget* w, QPoint p, Qt::MouseButton bouton = Qt::LeftButton,
                       Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    QTest::mousePress(w, bouton, touches, p);
    QTest::mouseRelease(w, bouton, touches, p);
    QTest::mouseDClick(w, bouton, touches, p);
    QTest::mouseRelease(w, bouton, touches, p);
}
