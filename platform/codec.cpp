/*
 * Maps bytes and characters by arithmetic: bytes below 0x80 and from 0xA0 up stand for the
 * character of the same number, and only the 32 bytes between go through the table. Encoding
 * searches that table, so decoding then encoding gives back every byte.
 */
#include "platform/codec.h"

namespace platform {
namespace {
// Bytes 0x80-0x9F; the undefined ones map to the control character of the same value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The byte of a character, or -1 when it has none.
int encode(char16_t u)
{
    // Characters 0x80-0x9F fall through to the table search: the five that stand for undefined
    // bytes are found there, and the other 27 get -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}
} // namespace

QChar cp1252ToChar(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

char charToCp1252(QChar c)
{
    const int b = encode(c.unicode());
    return b < 0 ? '?' : char(b);
}

bool hasCp1252Form(QChar c) { return encode(c.unicode()) >= 0; }

QString fromCp1252(const QByteArray& bytes)
{
    // One character per byte, so the length equals the byte count and the loop writes every slot.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = cp1252ToChar(static_cast<unsigned char>(bytes[i]));
    return out;
}

QByteArray toCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A pair is one character outside the basic plane and becomes a single "?"; a lone
        // surrogate goes through charToCp1252 and becomes "?" too.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(charToCp1252(c));
    }
    return out;
}

QList<Cp1252Loss> cp1252Losses(const QString& text, qsizetype limit)
{
    QList<Cp1252Loss> out;
    // The limit is checked before each character, so a limit of 0 gives an empty list.
    for (qsizetype i = 0; i < text.size() && (limit < 0 || out.size() < limit); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // Records the full code point at the index of its first half; the loop then skips the
            // second half.
            out.append({i, QChar::surrogateToUcs4(c, text[i + 1])});
            ++i;
        } else if (encode(c.unicode()) < 0) {
            out.append({i, c.unicode()});
        }
    }
    return out;
}

int cp1252Length(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Counts a surrogate pair once, as toCp1252 writes one "?" for it, so the result is that
        // output's byte count: "a" followed by one pair is 3 QString characters and 2 here.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

} // namespace platform
