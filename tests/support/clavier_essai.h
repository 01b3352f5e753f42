#pragma once
// The keyboard as a user drives it: a window shown and active, keys sent to whatever has the
// focus, and the controls Tab walks through, by name; the scroll bars of a window reached and
// moved by keys.
#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <functional>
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

// A key as the keyboard sends it: the press to the control that has the focus, the release to
// the one that has it once the press has done its work (a press can move the focus, or close
// the window: the release then reaches nothing).
inline void ToucheReelle(Qt::Key touche, Qt::KeyboardModifiers modifs = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyPress(w, touche, modifs);
    if (QWidget* apres = QApplication::focusWidget())
        QTest::keyRelease(apres, touche, modifs);
}

// A key held down on the control that has the focus, as the keyboard sends it: its press, then
// for each repeat an auto-repeated release and press, then its release once let go. Tenue runs
// while the key is still held, just before it is let go.
inline void ToucheTenue(Qt::Key touche, int repetitions, Qt::KeyboardModifiers modifs = Qt::NoModifier,
                        const std::function<void()>& tenue = nullptr)
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyPress(w, touche, modifs);
    const char ascii = QTest::keyToAscii(touche);
    const QString texte = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    for (int i = 0; i < repetitions; ++i)
        for (const QEvent::Type type : { QEvent::KeyRelease, QEvent::KeyPress }) {
            QKeyEvent e(type, touche, modifs, texte, true);
            QApplication::sendEvent(w, &e);
        }
    if (tenue)
        tenue();
    QTest::keyRelease(w, touche, modifs);
}

inline QWidget* ControleAuFocus(QWidget* fenetre)
{
    QWidget* f = fenetre->window()->focusWidget();
    return f ? f : fenetre->window();
}

// Keys sent as the keyboard sends them: to the control of the window that has the focus (the
// window itself when none has), which passes on what it leaves to its parents.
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
