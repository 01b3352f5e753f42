/*
 * Escapes text for the dossier page one UTF-16 unit at a time. TexteHTML handles line ends itself
 * and passes every other unit to Ajouter. Ajouter tries, in turn, the reserved characters and
 * three named ones, then the table of Latin-1 names, then the table of numeric references. A unit
 * that matches none of these is written unchanged.
 */
#include "dossier/texte_html.h"

namespace {

// HTML 4 names of U+00A1 to U+00FF, in order.
constexpr const char* NomsLatin1[95] = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",
    "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34",
    "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave",
    "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve",
    "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",
    "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",
    "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// The characters of Windows-1252's positions 0x82 to 0x9E that are written as a numeric
// reference to their position (older browsers read those as Windows-1252).
struct Position1252 {
    char16_t Caractere;
    int Octet;
};
// Searched linearly for each unit that falls outside the named cases.
constexpr Position1252 Numeriques[] = {
    {u'\u201A', 130}, {u'\u0192', 131}, {u'\u201E', 132}, {u'\u2026', 133}, {u'\u2020', 134},
    {u'\u2021', 135}, {u'\u02C6', 136}, {u'\u2030', 137}, {u'\u0160', 138}, {u'\u0152', 140},
    {u'\u017D', 142}, {u'\u2018', 145}, {u'\u2019', 146}, {u'\u201C', 147}, {u'\u201D', 148},
    {u'\u2022', 149}, {u'\u2013', 150}, {u'\u2014', 151}, {u'\u02DC', 152}, {u'\u2122', 153},
    {u'\u0161', 154}, {u'\u017E', 158},
};

void Ajouter(QString& r, char16_t c)
{
    // Three characters outside Latin-1 get named references here, before the numeric table is
    // searched.
    switch (c) {
    // A NUL (from a damaged document) is a blank, as in every file the program writes.
    case u'\0': r += QLatin1Char(' '); return;
    case u'"': r += QLatin1String("&quot;"); return;
    case u'&': r += QLatin1String("&amp;"); return;
    case u'<': r += QLatin1String("&lt;"); return;
    case u'>': r += QLatin1String("&gt;"); return;
    case u'\u20AC': r += QLatin1String("&euro;"); return;
    case u'\u0153': r += QLatin1String("&oelig;"); return;
    case u'\u0178': r += QLatin1String("&Yuml;"); return;
    default: break;
    }
    // The index is the offset from U+00A1, so U+00A1 is entry 0 and U+00FF is entry 94. U+00A0 is
    // outside this range and is written unchanged.
    if (c >= 0xA1 && c <= 0xFF) {
        r += QLatin1Char('&');
        r += QLatin1String(NomsLatin1[c - 0xA1]);
        r += QLatin1Char(';');
        return;
    }
    for (const Position1252& p : Numeriques)
        if (p.Caractere == c) {
            r += QStringLiteral("&#%1;").arg(p.Octet);
            return;
        }
    // Everything else is copied unchanged, including ASCII letters and surrogate halves. A
    // surrogate pair stays intact because its halves are appended in order.
    r += QChar(c);
}

} // namespace

QString TexteHTML(const QString& Texte)
{
    // Texts of any length are converted whole.
    QString r;
    // Leaves room for the text to grow by an eighth; a longer result reallocates.
    r.reserve(Texte.size() + Texte.size() / 8);
    for (const QChar ch : Texte) {
        const char16_t c = ch.unicode();
        // LF is dropped and CR becomes a break followed by CR LF. So a CR LF pair gives one break,
        // and a lone LF gives none.
        if (c == u'\n')
            continue;
        if (c == u'\r') {
            r += QLatin1String("<BR>\r\n");
            continue;
        }
        Ajouter(r, c);
    }
    return r;
}

QString TexteCelluleHTML(const QString& Texte)
{
    if (Texte.isEmpty())
        return QStringLiteral("&nbsp;");
    return TexteHTML(Texte);
}
