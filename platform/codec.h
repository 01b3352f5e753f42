#pragma once
// The one codec of the data files: Windows-1252, so that files stay byte-compatible with
// those made on Windows. Every byte 0-255 decodes to one character and encodes back to
// the same byte; the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) decode to the control characters of the same number.
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// The character a byte stands for.
QChar cp1252ToChar(unsigned char byte);
// The byte of a character, or '?' when the character has no Windows-1252 form.
char charToCp1252(QChar c);
// True when the character has a Windows-1252 form.
bool hasCp1252Form(QChar c);

QString fromCp1252(const QByteArray& bytes);
// A character with no Windows-1252 form becomes "?"; a character outside the basic
// plane (a surrogate pair) becomes a single "?".
QByteArray toCp1252(const QString& text);
// A character of a text that has no Windows-1252 form, and where it stands in the text.
struct Cp1252Loss {
    qsizetype position; // index of the character (of its first half for a surrogate pair)
    char32_t character; // the code point
};
// The characters toCp1252 would turn into "?", in text order; at most `limit` of them
// (all when limit is negative). Empty when the text encodes without loss.
QList<Cp1252Loss> cp1252Losses(const QString& text, qsizetype limit = -1);

// Length of the text once encoded: the count of characters in Windows-1252.
int cp1252Length(const QString& text);

} // namespace platform
