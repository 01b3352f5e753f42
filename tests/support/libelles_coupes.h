#pragma once
// Where a window's captions do not fit their controls: the controls stand at their designed
// twips in the default font, so a caption wider than its control is cut on the screen.
#include "platform/form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

// The text a button or label shows: "&&" is an ampersand, a single "&" marks the access key.
inline QString TexteAffiche(const QString& t)
{
    QString s;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == u'&' && i + 1 < t.size())
            ++i;
        s += t[i];
    }
    return s;
}

inline int LargeurLignes(const QFontMetrics& fm, const QString& texte)
{
    int w = 0;
    for (const QString& ligne : texte.split(u'\n'))
        w = std::max(w, fm.horizontalAdvance(ligne));
    return w;
}

// Where the text of a control is cut, or an empty text when it fits.
inline QString Coupure(QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString t = l->textFormat() == Qt::RichText ? QString() : l->text();
        if (t.isEmpty())
            return {};
        const QRect r = l->contentsRect();
        const QString affiche = l->buddy() ? TexteAffiche(t) : t;
        if (l->wordWrap()) {
            const QRect besoin = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, affiche);
            if (besoin.height() > r.height() || besoin.width() > r.width())
                return QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(besoin.width()).arg(besoin.height())
                    .arg(r.width()).arg(r.height());
            return {};
        }
        const int largeur = LargeurLignes(fm, affiche);
        const int hauteur = fm.height() * int(affiche.count(u'\n') + 1);
        if (largeur > r.width() || hauteur > r.height() + 2)
            return QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(largeur).arg(hauteur).arg(r.width())
                .arg(r.height());
        return {};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = TexteAffiche(b->text());
        if (t.isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QStyle::SubElement zone = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(b))
            zone = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b))
            zone = QStyle::SE_RadioButtonContents;
        const QRect r = b->style()->subElementRect(zone, &opt, b);
        const int largeur = LargeurLignes(fm, t);
        if (largeur > r.width())
            return QStringLiteral("needs %1 px, has %2").arg(largeur).arg(r.width());
        return {};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString t = TexteAffiche(g->title());
        const int largeur = fm.horizontalAdvance(t);
        // The title sits on the frame, indented by about a character on either side.
        if (!t.isEmpty() && largeur + 2 * fm.averageCharWidth() > g->width())
            return QStringLiteral("needs %1 px, has %2").arg(largeur + 2 * fm.averageCharWidth()).arg(g->width());
    }
    return {};
}

inline QStringList LibellesCoupes(platform::Form& f)
{
    QStringList out;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        // A control that another window owns is checked with that window.
        if (w->window() != &f)
            continue;
        const QString c = Coupure(w);
        if (!c.isEmpty()) {
            const QVariant i = w->property("index");
            out << QStringLiteral("%1.%2%3 \"%4\": %5")
                       .arg(f.objectName(), w->objectName(), i.isValid() ? QStringLiteral("(%1)").arg(i.toInt()) : QString(),
                            qobject_cast<QLabel*>(w)             ? qobject_cast<QLabel*>(w)->text()
                                : qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                : qobject_cast<QGroupBox*>(w)       ? qobject_cast<QGroupBox*>(w)->title()
                                                                    : QString(),
                            c);
        }
    }
    return out;
}
