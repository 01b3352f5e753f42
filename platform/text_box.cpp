#include "platform/text_box.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>

namespace platform {
namespace {
constexpr const char* kStored = "platformStoredText";
} // namespace

QString plainTextOf(const QPlainTextEdit* box)
{
    // The document's raw text, with the separators toPlainText() would turn into "\n", and
    // nothing else changed.
    QString t = box->document()->toRawText();
    for (QChar& c : t) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // beginning and end of a frame
        case 0xFDD1:
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return t;
}

void setBoxText(QPlainTextEdit* box, const QString& stored)
{
    box->setProperty(kStored, stored);
    const QString shown = convertLineEnds(stored, LineEnds::Lf);
    if (plainTextOf(box) != shown)
        box->setPlainText(shown);
}

QString boxText(const QPlainTextEdit* box, LineEnds ends)
{
    const QString shown = plainTextOf(box);
    const QVariant stored = box->property(kStored);
    if (stored.isValid() && convertLineEnds(stored.toString(), LineEnds::Lf) == shown)
        return stored.toString();
    return convertLineEnds(shown, ends);
}

} // namespace platform
