// Pasting into a window's multi-line boxes: a clipboard with nothing usable leaves the box as
// it was (Qt 6.4's text control ended the program on a clipboard that held no format), text
// pastes as before, and a box that takes only plain text stays plain.
#include "platform/form.h"
#include "tests/support/coller_essai.h"

#include <QTextCharFormat>
#include <QTextCursor>

namespace {

class FenetreBoites : public platform::Form {
public:
    FenetreBoites() : platform::Form(QStringLiteral("FenetreBoites"))
    {
        plain = platform::AddControl<QPlainTextEdit>(this, QStringLiteral("Plain"), 0, 0, 3000, 1500);
        rich = platform::AddControl<QTextEdit>(this, QStringLiteral("Rich"), 0, 1500, 3000, 1500);
    }
    QPlainTextEdit* plain;
    QTextEdit* rich;
};

// Both boxes hold "abcd" with "bc" selected.
void selectMiddle(FenetreBoites& f)
{
    f.plain->setPlainText(QStringLiteral("abcd"));
    QTextCursor c(f.plain->document());
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor);
    f.plain->setTextCursor(c);
    f.rich->setPlainText(QStringLiteral("abcd"));
    QTextCursor r(f.rich->document());
    r.setPosition(1);
    r.setPosition(3, QTextCursor::KeepAnchor);
    f.rich->setTextCursor(r);
}

// The clipboard of a desktop where nothing was copied holds no format.
TEST(PasteGuard, EveryPasteKeyOnAClipboardWithoutFormatLeavesBothKindsOfBoxAsTheyWere)
{
    FenetreBoites f;
    for (const ToucheColler& k : TouchesColler) {
        SCOPED_TRACE(k.nom);
        for (QWidget* box : {static_cast<QWidget*>(f.plain), static_cast<QWidget*>(f.rich)}) {
            SCOPED_TRACE(box->objectName().toStdString());
            selectMiddle(f);
            ViderPressePapiers();
            TaperColler(box, k);
            EXPECT_EQ(TexteBoiteMultiligne(box), QStringLiteral("abcd"));
        }
    }
    EXPECT_EQ(f.plain->textCursor().selectedText(), QStringLiteral("bc"));
    QApplication::clipboard()->clear();
}

// Text replaces the selection with every key the desktop reads as "paste"; markup reaches
// only the box that takes it.
TEST(PasteGuardText, TextPastesAndMarkupStaysOutOfAPlainBox)
{
    FenetreBoites f;
    for (const ToucheColler& k : TouchesColler) {
        SCOPED_TRACE(k.nom);
        selectMiddle(f);
        auto* d = new QMimeData;
        d->setText(QStringLiteral("XY"));
        d->setHtml(QStringLiteral("<b>XY</b>"));
        QApplication::clipboard()->setMimeData(d);
        TaperColler(f.plain, k);
        TaperColler(f.rich, k);
        const QString attendu = ToucheCollerDuBureau(k) ? QStringLiteral("aXYd") : QStringLiteral("abcd");
        EXPECT_EQ(f.plain->toPlainText(), attendu);
        EXPECT_EQ(f.rich->toPlainText(), attendu);
        if (!ToucheCollerDuBureau(k))
            continue;
        QTextCursor p(f.plain->document());
        p.setPosition(2);
        EXPECT_NE(p.charFormat().fontWeight(), QFont::Bold);
        QTextCursor r(f.rich->document());
        r.setPosition(2);
        EXPECT_EQ(r.charFormat().fontWeight(), QFont::Bold);
    }
    QApplication::clipboard()->clear();
}

// Markup alone is something to paste for a box that takes it, and nothing for a plain one.
TEST(PasteGuardText, MarkupAlonePastesOnlyIntoARichBox)
{
    FenetreBoites f;
    selectMiddle(f);
    auto* d = new QMimeData;
    d->setHtml(QStringLiteral("<i>XY</i>"));
    QApplication::clipboard()->setMimeData(d);
    QTest::keyClick(f.plain, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.rich, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.plain->toPlainText(), QStringLiteral("abcd"));
    EXPECT_EQ(f.rich->toPlainText(), QStringLiteral("aXYd"));
    QApplication::clipboard()->clear();
}

} // namespace
