/*
 * Collects, text by text, the characters that Windows-1252 cannot hold, then turns them into one
 * refusal message. Verifier records a text only when platform::cp1252Losses reports losses. It
 * keeps the given place, or else a quote of the text's first 40 characters, and at most three
 * distinct characters. Raison names the first five texts, one CR LF line each, under the
 * EE_Caracteres heading, and then counts the rest.
 */
#include "language/caracteres_perdus.h"

#include "language/lng_module.h"
#include "platform/codec.h"

namespace {
// Enough to find the texts, short enough for one message box.
constexpr int kTextesNommes = 5;
constexpr int kCaracteresParTexte = 3;
constexpr int kLongueurCitee = 40;
} // namespace

QString DecrireCaractere(char32_t c)
{
    // The code point is uppercase hex padded to four digits, so U+3A9 gives "03A9"; longer code
    // points keep all their digits.
    return LNG_GetMsg("ModuleTavrin", "EE_Caractere")
        .arg(QString::fromUcs4(&c, 1), QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
}

void CaracteresPerdus::Verifier(const QString& texte, const QString& lieu)
{
    const QList<platform::Cp1252Loss> pertes = platform::cp1252Losses(texte);
    if (pertes.isEmpty())
        return;
    Texte t;
    if (!lieu.isEmpty()) {
        t.lieu = lieu;
    } else {
        QString cite = texte.left(kLongueurCitee);
        if (cite.size() < texte.size())
            cite += QChar(0x2026);
        t.lieu = LNG_GetMsg("ModuleTavrin", "EE_LeTexte").arg(cite);
    }
    // The contains check comes first, so a repeated character never uses up one of the three
    // places.
    for (const auto& p : pertes)
        if (!t.caracteres.contains(p.character) && t.caracteres.size() < kCaracteresParTexte)
            t.caracteres.append(p.character);
    textes_.append(t);
}

QString CaracteresPerdus::Raison() const
{
    QStringList lignes;
    for (int i = 0; i < textes_.size() && i < kTextesNommes; ++i) {
        QStringList cars;
        for (char32_t c : textes_[i].caracteres)
            cars << DecrireCaractere(c);
        lignes << LNG_GetMsg("ModuleTavrin", "EE_CaracteresDans").arg(cars.join(QStringLiteral(", ")), textes_[i].lieu);
    }
    QString r = LNG_GetMsg("ModuleTavrin", "EE_Caracteres") + QStringLiteral("\r\n") + lignes.join(QStringLiteral("\r\n"));
    // Texts beyond the fifth are counted, not named: seven texts add one line reporting 2 more.
    if (textes_.size() > kTextesNommes)
        r += QStringLiteral("\r\n") + LNG_GetMsg("ModuleTavrin", "EE_EtAutresTextes").arg(textes_.size() - kTextesNommes);
    return r;
}
