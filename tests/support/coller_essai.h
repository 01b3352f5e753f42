#pragma once
// Pastes typed into every box of the loaded windows that a user can write several lines in,
// through the same path as the keyboard's (shortcuts first, then the box).
#include "platform/form.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextEdit>
#include "tests/support/clavier_essai.h"
#include <QtTest/QTest>
#include <gtest/gtest.h>

struct ToucheColler {
    const char* nom;
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
};

// The keys a keyboard pastes with. The text boxes paste on those the desktop binds to
// "paste" (the Paste key is bound on none of the desktops known here: it does nothing).
inline const ToucheColler TouchesColler[] = {
    {"CtrlV", Qt::Key_V, Qt::ControlModifier},
    {"MajInser", Qt::Key_Insert, Qt::ShiftModifier},
    {"ToucheColler", Qt::Key_Paste, Qt::NoModifier},
};

inline bool ToucheCollerDuBureau(const ToucheColler& k)
{
    return QKeySequence::keyBindings(QKeySequence::Paste).contains(QKeySequence(k.modificateurs | k.touche));
}

// Presses and releases the key, shortcuts first, as the keyboard does (with no text: QTest
// knows no character for the Paste key).
inline void TaperColler(QWidget* w, const ToucheColler& k)
{
    QTest::sendKeyEvent(QTest::Click, w, k.touche, QString(), k.modificateurs);
}

inline std::string NomToucheColler(const ::testing::TestParamInfo<ToucheColler>& info) { return info.param.nom; }

// The editable multi-line boxes of the loaded windows, found by walking their children, so
// that a box added to any of them later is found without being named here.
inline QList<QWidget*> BoitesMultilignesEditables()
{
    QList<QWidget*> boites;
    for (platform::Form* f : platform::LoadedForms()) {
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (w->window() != f || boites.contains(w))
                continue;
            auto* p = qobject_cast<QPlainTextEdit*>(w);
            auto* t = qobject_cast<QTextEdit*>(w);
            if ((p && !p->isReadOnly()) || (t && !t->isReadOnly()))
                boites << w;
        }
    }
    return boites;
}

inline QString TexteBoiteMultiligne(const QWidget* w)
{
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    return qobject_cast<const QTextEdit*>(w)->toPlainText();
}

inline void DefinirTexteBoiteMultiligne(QWidget* w, const QString& texte)
{
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(texte);
        p->moveCursor(QTextCursor::End);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(texte);
        t->moveCursor(QTextCursor::End);
    }
}

inline QString NomBoite(const QWidget* w) { return w->window()->objectName() + u'.' + w->objectName(); }

// The clipboard as an empty desktop clipboard gives it: an object that holds no format.
inline void ViderPressePapiers() { QApplication::clipboard()->setMimeData(new QMimeData); }

// Each box keeps its text when pasted into from a clipboard that holds no format.
inline void VerifierCollerSansFormat(const QList<QWidget*>& boites, const ToucheColler& k)
{
    for (QWidget* b : boites) {
        SCOPED_TRACE(NomBoite(b).toStdString());
        DefinirTexteBoiteMultiligne(b, QStringLiteral("ab\ncd"));
        ViderPressePapiers();
        TaperColler(b, k);
        EXPECT_EQ(TexteBoiteMultiligne(b), QStringLiteral("ab\ncd"));
    }
}

// Each box takes a text on the clipboard at its cursor, with the keys the desktop binds to paste.
inline void VerifierCollerTexte(const QList<QWidget*>& boites, const ToucheColler& k)
{
    for (QWidget* b : boites) {
        SCOPED_TRACE(NomBoite(b).toStdString());
        DefinirTexteBoiteMultiligne(b, QStringLiteral("ab\ncd"));
        QApplication::clipboard()->setText(QStringLiteral("ef\ngh"));
        TaperColler(b, k);
        EXPECT_EQ(TexteBoiteMultiligne(b),
                  ToucheCollerDuBureau(k) ? QStringLiteral("ab\ncdef\ngh") : QStringLiteral("ab\ncd"));
    }
}

// Each box's own context menu, opened by a context-menu event on the box (where a right click
// lands) while text is on the clipboard; the clipboard is emptied while the menu is open when
// asked (the program that held it quit), then Paste is clicked. An emptied clipboard leaves
// the box as it was; text still pastes.
inline void VerifierCollerParLeMenu(const QList<QWidget*>& boites, bool viderPendantLeMenu)
{
    for (QWidget* b : boites) {
        SCOPED_TRACE(NomBoite(b).toStdString());
        DefinirTexteBoiteMultiligne(b, QStringLiteral("ab\ncd"));
        QApplication::clipboard()->setText(QStringLiteral("ef"));
        QWidget* vue = qobject_cast<QAbstractScrollArea*>(b)->viewport();
        const QPoint ici(4, 4);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, ici, vue->mapToGlobal(ici));
        QApplication::sendEvent(vue, &clic);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction* coller = nullptr;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste"))
                coller = a;
        ASSERT_TRUE(coller);
        ASSERT_TRUE(coller->isEnabled());
        if (viderPendantLeMenu)
            ViderPressePapiers();
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(coller).center());
        EXPECT_TRUE(!menu || !menu->isVisible());
        EXPECT_EQ(TexteBoiteMultiligne(b), viderPendantLeMenu ? QStringLiteral("ab\ncd") : QStringLiteral("ab\ncdef"));
        delete menu;
    }
}

// Tab in each box leaves it for the next control of its window and types nothing.
inline void VerifierTabQuitteChaqueBoite(const QList<QWidget*>& boites)
{
    for (QWidget* b : boites) {
        SCOPED_TRACE(NomBoite(b).toStdString());
        QWidget* fenetre = b->window();
        const bool montree = fenetre->isVisible();
        fenetre->show();
        // A box on a page of its window that is not shown now: that page, for the time of the test.
        QList<QWidget*> caches;
        for (QWidget* p = b->parentWidget(); p && p != fenetre; p = p->parentWidget())
            if (p->isHidden())
                caches << p;
        for (QWidget* p : caches)
            p->show();
        DefinirTexteBoiteMultiligne(b, QStringLiteral("ab\ncd"));
        b->setFocus();
        EXPECT_EQ(fenetre->focusWidget(), b);
        Touche(fenetre, Qt::Key_Tab);
        EXPECT_NE(fenetre->focusWidget(), b);
        EXPECT_EQ(TexteBoiteMultiligne(b), QStringLiteral("ab\ncd"));
        for (QWidget* p : caches)
            p->hide();
        if (!montree)
            fenetre->hide();
    }
}
