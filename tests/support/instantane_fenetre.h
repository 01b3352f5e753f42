#pragma once
// A window as the user sees it, written down control by control, so that two openings of the
// same window can be compared: what each control shows (text, check, current row or index,
// value, picture), whether it is enabled and visible, its place and its background colours, and the
// window's own state and place. Controls are known by their name (and index in a control
// array); the menu entries of the window are written down too. Companion windows (a picture
// window beside its owner) add their visibility and window state.
//
// Also the gestures a user makes on a window before closing it: typing into a box without
// taking the text, picking a list row with the mouse, ticking a box.
#include "platform/form.h"
#include "platform/surface.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHashFunctions>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Entries "NAME.property" (NAME(index).property for a control array), and for the window
// "<etat>" (0 normal, 1 minimised, 2 maximised), "<place>", "<visible>" and "<focus>"; a companion
// window's entries are "COMPANION:<etat>" and "COMPANION:<visible>".
using Instantane = std::map<QString, QString>;

namespace instantane_detail {

// The window a control or menu entry belongs to: its nearest window ancestor (a menu's pop-up
// is a window of its own, but belongs to the window of its menu bar).
inline const platform::Form* FenetreDe(const QObject* o)
{
    for (const QObject* p = o->parent(); p; p = p->parent())
        if (auto* f = qobject_cast<const platform::Form*>(p))
            return f;
    return nullptr;
}

inline QString Cle(const QObject* o)
{
    const QVariant index = o->property("index");
    return index.isValid() ? o->objectName() + QLatin1Char('(') + QString::number(index.toInt()) + QLatin1Char(')')
                           : o->objectName();
}

inline QString Rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString Lignes(const QAbstractItemView* v)
{
    QStringList lignes;
    if (const QItemSelectionModel* s = v->selectionModel()) {
        std::vector<int> rangs;
        for (const QModelIndex& i : s->selectedIndexes())
            rangs.push_back(i.row());
        std::sort(rangs.begin(), rangs.end());
        rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
        for (int r : rangs)
            lignes << QString::number(r);
    }
    return lignes.join(QLatin1Char(' '));
}

// Writes the entries of one control under its key.
inline void Ecrire(Instantane& s, const QString& cle, const platform::Form& f, QWidget* w)
{
    auto mettre = [&](const char* propriete, const QString& valeur) {
        s[cle + QLatin1Char('.') + QLatin1String(propriete)] = valeur;
    };
    mettre("enabled", QString::number(w->isEnabled()));
    mettre("visible", QString::number(w->isVisibleTo(&f)));
    mettre("place", Rect(w->geometry()));
    mettre("fond", w->palette().color(QPalette::Window).name());
    mettre("base", w->palette().color(QPalette::Base).name());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        mettre("text", e->text());
        mettre("readOnly", QString::number(e->isReadOnly()));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        mettre("text", p->toPlainText());
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        mettre("text", t->toPlainText());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        mettre("text", b->text());
        if (b->isCheckable())
            mettre("checked", QString::number(b->isChecked()));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        mettre("text", l->text());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        mettre("text", g->title());
        if (g->isCheckable())
            mettre("checked", QString::number(g->isChecked()));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        mettre("index", QString::number(c->currentIndex()));
        mettre("text", c->currentText());
        mettre("count", QString::number(c->count()));
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            QStringList coches;
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->checkState() != Qt::Unchecked)
                    coches << QString::number(i);
            mettre("checks", coches.join(QLatin1Char(' ')));
        }
        mettre("row", QString::number(v->currentIndex().row()));
        mettre("selected", Lignes(v));
        mettre("count", QString::number(v->model() ? v->model()->rowCount() : 0));
    } else if (auto* a = qobject_cast<QAbstractSlider*>(w)) {
        mettre("value", QString::number(a->value()));
        mettre("range", QStringLiteral("%1..%2").arg(a->minimum()).arg(a->maximum()));
    } else if (auto* n = qobject_cast<QAbstractSpinBox*>(w)) {
        mettre("text", n->text());
    } else if (auto* i = qobject_cast<platform::PictureBox*>(w)) {
        // A picture of one colour is written as such, whatever its size: a blank picture
        // matches a blank picture of another size.
        const QImage& image = i->surface().image();
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        bool uni = !argb.isNull();
        for (int y = 0; uni && y < argb.height(); ++y) {
            const auto* ligne = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uni = std::all_of(ligne, ligne + argb.width(), [&](QRgb c) { return c == argb.pixel(0, 0); });
        }
        mettre("image", uni ? QStringLiteral("plain ") + QColor(argb.pixel(0, 0)).name()
                            : QString::number(qHashBits(image.constBits(), size_t(image.sizeInBytes())), 16));
    }
}

} // namespace instantane_detail

// The window as it stands: its state, place and visibility, every named control of its own
// (not those of a child window) and every named menu entry.
inline Instantane PrendreInstantane(const platform::Form& f)
{
    using namespace instantane_detail;
    QApplication::processEvents();
    Instantane s;
    s[QStringLiteral("<etat>")] = QString::number(f.WindowState());
    s[QStringLiteral("<place>")] = Rect(f.geometry());
    s[QStringLiteral("<visible>")] = QString::number(f.isVisible());
    // The control the focus is in, or goes back to when the window is active again (the
    // part of a control, the text box of a combo box, stands for the control).
    QString focus;
    for (const QWidget* w = f.focusWidget(); w && w != &f && focus.isEmpty(); w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            focus = Cle(w);
    s[QStringLiteral("<focus>")] = focus;
    std::map<QString, int> vus;
    auto cleUnique = [&](const QObject* o) {
        QString cle = Cle(o);
        const int n = ++vus[cle];
        if (n > 1)
            cle += QLatin1Char('#') + QString::number(n);
        return cle;
    };
    for (QWidget* w : f.findChildren<QWidget*>()) {
        const QString nom = w->objectName();
        if (nom.isEmpty() || nom.startsWith(QLatin1String("qt_")) || nom.endsWith(QLatin1String("__popup")) ||
            qobject_cast<const platform::Form*>(w) || FenetreDe(w) != &f)
            continue;
        Ecrire(s, cleUnique(w), f, w);
    }
    for (QAction* a : f.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->objectName().startsWith(QLatin1String("qt_")) || FenetreDe(a) != &f)
            continue;
        const QString cle = cleUnique(a);
        s[cle + QStringLiteral(".enabled")] = QString::number(a->isEnabled());
        s[cle + QStringLiteral(".visible")] = QString::number(a->isVisible());
        s[cle + QStringLiteral(".text")] = a->text();
        if (a->isCheckable())
            s[cle + QStringLiteral(".checked")] = QString::number(a->isChecked());
    }
    return s;
}

// Adds what the user sees of a companion window: whether it stands on the screen, and its
// window state.
inline void AjouterCompagne(Instantane& s, const QString& nom, const QWidget* compagne)
{
    const bool visible = compagne && compagne->isVisible();
    s[nom + QStringLiteral(":<visible>")] = QString::number(visible);
    s[nom + QStringLiteral(":<etat>")] =
        QString::number(!compagne                                           ? 0
                        : compagne->windowState() & Qt::WindowMinimized ? 1
                        : compagne->windowState() & Qt::WindowMaximized ? 2
                                                                            : 0);
}

// True when the entry is one of the kept ones: a kept name covers every entry of that control
// ("C_Nom"), or names one entry ("C_Nom.visible", "<etat>").
inline bool EntreeGardee(const QString& cle, const QStringList& gardes)
{
    for (const QString& g : gardes)
        if (cle == g || cle.startsWith(g + QLatin1Char('.')) || cle.startsWith(g + QLatin1Char('(')) ||
            cle.startsWith(g + QLatin1Char('#')))
            return true;
    return false;
}

// The entries that differ between two pictures of a window, one a line ("key: before -> after"),
// leaving out the kept ones. Empty when they match.
inline std::string DifferencesInstantanes(const Instantane& avant, const Instantane& apres,
                                          const QStringList& gardes = {})
{
    QStringList lignes;
    QStringList cles;
    for (const auto& [cle, valeur] : avant)
        cles << cle;
    for (const auto& [cle, valeur] : apres)
        if (!avant.count(cle))
            cles << cle;
    for (const QString& cle : cles) {
        if (EntreeGardee(cle, gardes))
            continue;
        const auto a = avant.find(cle), b = apres.find(cle);
        const QString va = a == avant.end() ? QStringLiteral("(none)") : a->second;
        const QString vb = b == apres.end() ? QStringLiteral("(none)") : b->second;
        if (va != vb)
            lignes << cle + QStringLiteral(": ") + va + QStringLiteral(" -> ") + vb;
    }
    return lignes.join(QLatin1Char('\n')).toStdString();
}

// The kept entries that differ between two pictures of a window, one a line: what a window
// keeps through its close box must come back as it was left.
inline std::string DifferencesGardees(const Instantane& avant, const Instantane& apres, const QStringList& gardes)
{
    QStringList lignes;
    for (const auto& [cle, valeur] : avant) {
        if (!EntreeGardee(cle, gardes))
            continue;
        const auto b = apres.find(cle);
        const QString vb = b == apres.end() ? QStringLiteral("(none)") : b->second;
        if (valeur != vb)
            lignes << cle + QStringLiteral(": ") + valeur + QStringLiteral(" -> ") + vb;
    }
    return lignes.join(QLatin1Char('\n')).toStdString();
}

// Typing as a user does: the box takes the focus and receives the keys; nothing takes the text
// (no Enter).
inline void TaperSansValider(QWidget* boite, const QString& texte)
{
    ASSERT_NE(boite, nullptr);
    boite->setFocus(Qt::MouseFocusReason);
    QWidget* cible = QApplication::focusWidget() && boite->isAncestorOf(QApplication::focusWidget())
                         ? QApplication::focusWidget()
                         : boite;
    QTest::keyClicks(cible, texte);
}

// Picks a row of a list with a click of the left button on it.
inline void CliquerLigne(QListWidget* liste, int rang)
{
    ASSERT_NE(liste, nullptr);
    ASSERT_LT(rang, liste->count()) << liste->objectName().toStdString();
    QListWidgetItem* item = liste->item(rang);
    liste->scrollToItem(item);
    const QPoint centre = liste->visualItemRect(item).center();
    QTest::mousePress(liste->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// What a user changes in a window before closing it, for every control of its own that is
// shown and enabled (except those named in sauf): types into each text box without taking
// the text, ticks each check box, picks another option of each group, another row of each list
// and another entry of each drop-down list, moves each scroll bar. Push buttons and menu
// entries are left alone.
inline void ChangerCommeUnUtilisateur(platform::Form& f, const QStringList& sauf = {})
{
    using namespace instantane_detail;
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QList<QPointer<QWidget>> controles;
    for (QWidget* w : f.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
            !qobject_cast<const platform::Form*>(w) && FenetreDe(w) == &f)
            controles << w;
    for (const QPointer<QWidget>& w : controles) {
        if (!w || !w->isVisibleTo(&f) || !w->isEnabled() || sauf.contains(w->objectName()) ||
            sauf.contains(Cle(w)))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w.data())) {
            if (!e->isReadOnly())
                TaperSansValider(e, QStringLiteral("7"));
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w.data())) {
            if (!p->isReadOnly())
                TaperSansValider(p, QStringLiteral("x"));
        } else if (qobject_cast<QRadioButton*>(w.data())) {
            continue; // the groups of option buttons, below
        } else if (auto* c = qobject_cast<QCheckBox*>(w.data())) {
            c->click();
        } else if (auto* l = qobject_cast<QListWidget*>(w.data())) {
            if (l->count() > 1)
                CliquerLigne(l, l->currentRow() == 1 ? 0 : 1);
        } else if (auto* c = qobject_cast<QComboBox*>(w.data())) {
            if (c->count() > 1)
                c->setCurrentIndex((c->currentIndex() + 1) % c->count());
        } else if (auto* b = qobject_cast<QScrollBar*>(w.data())) {
            b->triggerAction(b->value() < b->maximum() ? QAbstractSlider::SliderPageStepAdd
                                                       : QAbstractSlider::SliderPageStepSub);
        }
    }
    // Each group of option buttons (the shown, enabled buttons of one parent or one button
    // group) left on another button than the one found checked, the next one after it: a
    // design choice that is the last of its group changes too.
    std::map<QObject*, QList<QRadioButton*>> groupes;
    for (const QPointer<QWidget>& w : controles) {
        auto* o = qobject_cast<QRadioButton*>(w.data());
        if (o && o->isVisibleTo(&f) && o->isEnabled() && !sauf.contains(o->objectName()) && !sauf.contains(Cle(o)))
            groupes[o->group() ? static_cast<QObject*>(o->group()) : o->parentWidget()] << o;
    }
    for (const auto& [groupe, boutons] : groupes) {
        qsizetype coche = -1;
        for (qsizetype i = 0; i < boutons.size(); ++i)
            if (boutons[i]->isChecked())
                coche = i;
        if (boutons.size() > 1 || coche < 0)
            boutons[(coche + 1) % boutons.size()]->click();
    }
    QApplication::processEvents();
}
