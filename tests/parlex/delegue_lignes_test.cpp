// The entry list's rows sized from the font's advances: every row, and the list's scroll
// range, exactly where the usual measure of each line's text puts them.
#include "parlex/delegue_lignes.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

QStringList Lignes()
{
    return {
        QStringLiteral("   Fenetre1    Controle3      Caption    Texte numéro 3, [... ...]"),
        QStringLiteral("*  Form        Opt(10)        Caption    Oui"),
        QStringLiteral("abc   "),             // trailing blanks
        QStringLiteral("AK%   "),             // blanks after glyphs whose ink overhangs
        QStringLiteral("xyzAK%"),             // a line ending with such glyphs
        QStringLiteral("   abc"),             // leading blanks
        QStringLiteral("     "),              // blanks only
        QString(),                            // empty
        QStringLiteral("a\tb"),               // a control character
        QStringLiteral("é à ç ÿ × ¿ ß Æ"),    // Latin-1 letters and signs
        QStringLiteral("prix 12 € ‰ “x” – Œ"), // Windows-1252 characters beyond Latin-1
        QStringLiteral("漢字 kanji"),          // characters from a fallback font
        QStringLiteral("a\u00ADb"),           // soft hyphen
        QStringLiteral("a\u00A0b"),           // no-break space
        QStringLiteral("ﬁ fi ff"),            // a ligature character and its letters
        QString(300, QLatin1Char('W')) + QStringLiteral(" [...]"),
        QStringLiteral("!\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~"),
    };
}

// A list that lends its view options, to measure its rows with either delegate.
class ListeOuverte : public QListWidget {
public:
    QStyleOptionViewItem Options() const
    {
        QStyleOptionViewItem o;
        initViewItemOption(&o);
        return o;
    }
};

// Each row's size by DelegueLignes equals the usual measure of its text.
void MemesTailles(const ListeOuverte& l)
{
    const DelegueLignes rapide;
    const QStyledItemDelegate usuel;
    const QStyleOptionViewItem o = l.Options();
    for (int i = 0; i < l.count(); ++i) {
        const QModelIndex index = l.model()->index(i, 0);
        EXPECT_EQ(rapide.sizeHint(o, index), usuel.sizeHint(o, index))
            << "line " << i << ": " << l.item(i)->text().toStdString();
    }
}

// The same lines in two lists of the same font, one sized by DelegueLignes.
struct Listes {
    ListeOuverte usuelle, rapide;
    explicit Listes(const QFont& police)
    {
        rapide.setItemDelegate(new DelegueLignes(&rapide));
        for (QListWidget* l : { &usuelle, &rapide }) {
            l->setFont(police);
            l->resize(400, 300);
            l->addItems(Lignes());
            l->show();
            l->doItemsLayout();
        }
    }
};

QFont PoliceListe()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

class DelegueLignesPolices : public ::testing::TestWithParam<QFont> {};

TEST_P(DelegueLignesPolices, RowsAndScrollRangeAsTheUsualMeasureGives)
{
    Listes l(GetParam());
    ASSERT_EQ(l.usuelle.count(), l.rapide.count());
    for (int i = 0; i < l.usuelle.count(); ++i)
        EXPECT_EQ(l.rapide.visualItemRect(l.rapide.item(i)), l.usuelle.visualItemRect(l.usuelle.item(i)))
            << "line " << i << ": " << l.usuelle.item(i)->text().toStdString();
    EXPECT_EQ(l.rapide.horizontalScrollBar()->maximum(), l.usuelle.horizontalScrollBar()->maximum());
    EXPECT_EQ(l.rapide.verticalScrollBar()->maximum(), l.usuelle.verticalScrollBar()->maximum());
    MemesTailles(l.usuelle);
}

QFont Police(const char* famille, double points, bool gras = false)
{
    QFont f(QString::fromLatin1(famille));
    f.setPointSizeF(points);
    f.setBold(gras);
    if (QByteArray(famille).contains("Mono") || QByteArray(famille).contains("Courier"))
        f.setStyleHint(QFont::TypeWriter);
    return f;
}

INSTANTIATE_TEST_SUITE_P(Polices, DelegueLignesPolices,
                         ::testing::Values(PoliceListe(), Police("Courier New", 12, true), Police("monospace", 7),
                                           Police("DejaVu Sans", 9) /* proportional: measured the usual way */));

// Every character of the first 256, alone and inside a line: the table of advances
// agrees with the text's own layout for each of them.
TEST(DelegueLignes, EachOfTheFirst256CharactersAlone)
{
    ListeOuverte usuelle, rapide;
    rapide.setItemDelegate(new DelegueLignes(&rapide));
    QStringList lignes;
    for (int c = 0x20; c < 0x100; ++c)
        lignes << QString(QChar(c)) << QStringLiteral("a") + QChar(c) + QStringLiteral("b") + QString(3, QChar(c));
    for (QListWidget* l : { &usuelle, &rapide }) {
        l->setFont(PoliceListe());
        l->addItems(lignes);
        l->show();
        l->doItemsLayout();
    }
    for (int i = 0; i < usuelle.count(); ++i)
        EXPECT_EQ(rapide.visualItemRect(rapide.item(i)), usuelle.visualItemRect(usuelle.item(i)))
            << "line " << i << " U+" << std::hex << int(usuelle.item(i)->text().back().unicode());
    MemesTailles(usuelle);
}

// A row given its own font or size is measured the usual way.
TEST(DelegueLignes, AnItemWithItsOwnFontOrSize)
{
    Listes l(PoliceListe());
    QFont grande = PoliceListe();
    grande.setPointSizeF(20);
    for (QListWidget* w : { &l.usuelle, &l.rapide }) {
        w->item(0)->setFont(grande);
        w->item(1)->setSizeHint(QSize(50, 40));
        w->doItemsLayout();
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l.rapide.visualItemRect(l.rapide.item(i)), l.usuelle.visualItemRect(l.usuelle.item(i))) << i;
    MemesTailles(l.usuelle);
}

// The list's font changed after a first layout: the advances are taken again.
TEST(DelegueLignes, AFontChangeIsMeasuredAgain)
{
    Listes l(PoliceListe());
    const QFont autre = Police("Courier New", 14);
    for (QListWidget* w : { &l.usuelle, &l.rapide }) {
        w->setFont(autre);
        w->doItemsLayout();
    }
    for (int i = 0; i < l.usuelle.count(); ++i)
        EXPECT_EQ(l.rapide.visualItemRect(l.rapide.item(i)), l.usuelle.visualItemRect(l.usuelle.item(i))) << i;
    EXPECT_EQ(l.rapide.horizontalScrollBar()->maximum(), l.usuelle.horizontalScrollBar()->maximum());
    MemesTailles(l.usuelle);
}

} // namespace
