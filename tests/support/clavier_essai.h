#pragma once
// Keys sent as the keyboard sends them: to the control of the window that has the focus (the
// window itself when none has), which passes on what it leaves to its parents.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <gtest/gtest.h>

inline QWidget* ControleAuFocus(QWidget* fenetre)
{
    QWidget* f = fenetre->window()->focusWidget();
    return f ? f : fenetre->window();
}

inline void Touche(QWidget* fenetre, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(ControleAuFocus(fenetre), k, m);
}

// Presses Tab until the control has the focus; false when a whole round of the window's
// controls went by without.
inline bool TabJusqua(QWidget* controle)
{
    QWidget* fenetre = controle->window();
    const int tour = int(fenetre->findChildren<QWidget*>().size()) + 2;
    for (int i = 0; i < tour; ++i) {
        if (fenetre->focusWidget() == controle)
            return true;
        Touche(fenetre, Qt::Key_Tab);
    }
    return fenetre->focusWidget() == controle;
}

// The scroll bars a window shows as controls of their own (not those of a list or a text box).
inline QList<QScrollBar*> BarresDeDefilement(QWidget* fenetre)
{
    QList<QScrollBar*> barres;
    for (QScrollBar* b : fenetre->findChildren<QScrollBar*>()) {
        bool propre = true;
        for (QWidget* p = b->parentWidget(); p && p != fenetre; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p))
                propre = false;
        if (propre)
            barres << b;
    }
    return barres;
}

// Each enabled scroll bar is reached by Tab in its shown window and moved a step by the arrow
// of its direction (Right or Down), then back by the other. A bar on a page of its window that
// is not shown now is tried with that page shown.
inline void VerifierBarresAuClavier(const QList<QScrollBar*>& barres)
{
    for (QScrollBar* b : barres) {
        QWidget* fenetre = b->window();
        SCOPED_TRACE((fenetre->objectName() + u'.' + b->objectName()).toStdString());
        const bool montree = fenetre->isVisible();
        fenetre->show();
        QList<QWidget*> caches;
        for (QWidget* p = b; p && p != fenetre; p = p->parentWidget())
            if (p->isHidden())
                caches << p;
        for (QWidget* p : caches)
            p->show();
        if (b->isEnabledTo(fenetre) && b->maximum() > b->minimum()) {
            b->setValue(b->minimum());
            EXPECT_TRUE(TabJusqua(b));
            const bool horizontale = b->orientation() == Qt::Horizontal;
            Touche(fenetre, horizontale ? Qt::Key_Right : Qt::Key_Down);
            EXPECT_EQ(b->value(), std::min(b->maximum(), b->minimum() + b->singleStep()));
            Touche(fenetre, horizontale ? Qt::Key_Left : Qt::Key_Up);
            EXPECT_EQ(b->value(), b->minimum());
        }
        for (QWidget* p : caches)
            p->hide();
        if (!montree)
            fenetre->hide();
    }
}
