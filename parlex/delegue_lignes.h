#pragma once
// The entry list's rows, sized without laying each line's text out. In a fixed-pitch font,
// a line made only of characters the font itself holds is as wide as the sum of their
// advances (plus the ink of its last glyph past its advance) and as high as any other such
// line, so a refill of many thousand lines costs a table look-up per character. Any other line (a character from a fallback font, a control
// character, an item with its own font or size) is measured the usual way.
#include <QFont>
#include <QStyledItemDelegate>
#include <array>
#include <cstdint>

class DelegueLignes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Measures of the list's font, taken again when the font changes.
    struct Mesures {
        QFont police;
        bool pret = false;
        bool rapide = false;                 // fixed pitch: the sum of advances holds
        std::array<int32_t, 256> avance {};  // in 1/64 pixel; -1: measured the usual way
        std::array<int32_t, 256> debord {};  // ink past the advance, in 1/64 pixel
        int marge = 0;                       // what the row adds to the text's width
        int hauteur = 0;
    };
    void Preparer(const QStyleOptionViewItem& option) const;
    mutable Mesures m_;
};
