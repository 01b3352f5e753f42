#include "parlex/delegue_lignes.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStyle>
#include <algorithm>
#include <cmath>

void DelegueLignes::Preparer(const QStyleOptionViewItem& option) const
{
    m_ = Mesures();
    m_.police = option.font;
    m_.pret = true;
    m_.rapide = QFontInfo(option.font).fixedPitch();
    const QFontMetricsF fm(option.font);
    const QRawFont brute = QRawFont::fromFont(option.font);
    for (int c = 0; c < 256; ++c) {
        const QChar ch(c);
        // Control characters, the no-break space and the soft hyphen break or join lines
        // in their own ways; characters the font lacks come from another font.
        const bool simple = c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0xA0) && c != 0xAD;
        m_.avance[size_t(c)] = simple && brute.supportsCharacter(ch) ? int32_t(std::lround(fm.horizontalAdvance(ch) * 64)) : -1;
        // A glyph whose ink runs past its advance widens a line it ends.
        m_.debord[size_t(c)] = int32_t(std::lround(std::max(0.0, -fm.rightBearing(ch)) * 64));
    }
    // A probe line gives what the row adds to the text's width, and the row's height.
    const QString sonde = QStringLiteral("x");
    if (m_.avance[size_t('x')] < 0) {
        m_.rapide = false;
        return;
    }
    // The probe is a plain line of the list's font, whatever the row at hand carries.
    QStyleOptionViewItem opt = option;
    opt.features |= QStyleOptionViewItem::HasDisplay;
    opt.text = sonde;
    const QWidget* w = option.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const QSize taille = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
    m_.marge = taille.width() - int((m_.avance[size_t('x')] + m_.debord[size_t('x')] + 63) / 64);
    m_.hauteur = taille.height();
}

QSize DelegueLignes::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_.pret || !(option.font == m_.police))
        Preparer(option);
    const auto habituel = [&] { return QStyledItemDelegate::sizeHint(option, index); };
    if (!m_.rapide || (option.features & QStyleOptionViewItem::WrapText))
        return habituel();
    const QVariant texte = index.data(Qt::DisplayRole);
    if (texte.typeId() != QMetaType::QString)
        return habituel();
    for (const int role : { int(Qt::SizeHintRole), int(Qt::FontRole), int(Qt::DecorationRole), int(Qt::CheckStateRole) })
        if (index.data(role).isValid())
            return habituel();
    const QString& s = *static_cast<const QString*>(texte.constData());
    if (s.isEmpty())
        return habituel();
    int64_t largeur = 0;
    const QChar* p = s.constData();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = p[i].unicode();
        if (c > 0xFF || m_.avance[c] < 0)
            return habituel();
        largeur += m_.avance[c];
    }
    largeur += m_.debord[s.back().unicode()];
    return QSize(int((largeur + 63) / 64) + m_.marge, m_.hauteur);
}
