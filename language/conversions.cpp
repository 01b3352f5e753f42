#include "language/conversions.h"

#include "language/arrondi.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "platform/codec.h"

#include <QRandomGenerator>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

bool ChainesEgales(const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) == 0; }

double ValNombre(const QString& texte)
{
    // Gather the characters of the number, blanks left out, in the form from_chars reads.
    std::string mantisse;
    bool negatif = false;
    bool signeVu = false, pointVu = false;
    int chiffres = 0;
    int i = 0;
    const int n = int(texte.size());
    auto blanc = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    for (; i < n; ++i) {
        const QChar c = texte[i];
        if (blanc(c))
            continue;
        if (!signeVu && chiffres == 0 && !pointVu && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            negatif = c == QLatin1Char('-');
            signeVu = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            mantisse += char(c.unicode());
            ++chiffres;
        } else if (c == QLatin1Char('.') && !pointVu) {
            mantisse += '.';
            pointVu = true;
        } else {
            break;
        }
    }
    if (chiffres == 0)
        return 0;
    // An exponent counts only when digits follow it.
    int exposant = 0;
    if (i < n) {
        const QChar e = texte[i].toUpper();
        if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
            int j = i + 1;
            bool expNeg = false, expSigne = false;
            int expChiffres = 0;
            long long v = 0;
            for (; j < n; ++j) {
                const QChar c = texte[j];
                if (blanc(c))
                    continue;
                if (!expSigne && expChiffres == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
                    expNeg = c == QLatin1Char('-');
                    expSigne = true;
                } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                    if (v < 100000)
                        v = v * 10 + (c.unicode() - '0');
                    ++expChiffres;
                } else {
                    break;
                }
            }
            if (expChiffres > 0)
                exposant = int(expNeg ? -v : v);
        }
    }
    std::string forme = mantisse;
    if (exposant != 0)
        forme += 'e' + std::to_string(exposant);
    double v = 0;
    const auto r = std::from_chars(forme.data(), forme.data() + forme.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Tell an overflow from an underflow by the power of ten of the first digit.
        const size_t premier = mantisse.find_first_of("123456789");
        if (premier == std::string::npos) {
            v = 0;
        } else {
            const size_t point = mantisse.find('.');
            const long long pointPos = point == std::string::npos ? (long long)mantisse.size() : (long long)point;
            const long long puissance = (long long)premier < pointPos ? pointPos - (long long)premier - 1
                                                                      : pointPos - (long long)premier;
            v = puissance + exposant > 0 ? std::numeric_limits<double>::max() : 0.0;
        }
    } else if (r.ec != std::errc()) {
        v = 0;
    }
    return negatif ? -v : v;
}

int16_t ValAngle(const QString& texte)
{
    // Rounded and reduced in double precision: the remainder is exact and lies within
    // -359..359, whatever the size of the typed number.
    const double r = std::fmod(ArrondiPair(ValNombre(texte)), 360.0);
    return std::isfinite(r) ? int16_t(r) : int16_t(0);
}

int16_t ValLargeurPiste(const QString& texte)
{
    const double r = std::fmod(std::fabs(ArrondiPair(ValNombre(texte))), 1001.0);
    const int16_t l = std::isfinite(r) ? int16_t(r) : int16_t(0);
    return l < 9 ? int16_t(9) : l;
}

int16_t ValEntier(const QString& texte)
{
    const double v = ValNombre(texte);
    if (v > -30000.0 && v < 30000.0)
        return ArrondiI16(v);
    return 100;
}

int16_t ValEntierPositif(const QString& texte)
{
    const double v = ValNombre(texte);
    if (v > -30000.0 && v < 30000.0)
        return ArrondiI16(std::fabs(v));
    return 100;
}

double ValReel(const QString& texte)
{
    // Not the locale's own reading: that would take a thousands separator ("1.500" as 1500
    // in German) and, in some locales, want digits and signs outside ASCII.
    const double v = ValNombreAffiche(texte);
    return std::isfinite(v) ? v : 0.0;
}

void DecomposerCouleur(int32_t couleur, int16_t& rouge, int16_t& vert, int16_t& bleu)
{
    const uint32_t c = uint32_t(couleur);
    rouge = int16_t(c & 0xFF);
    vert = int16_t((c >> 8) & 0xFF);
    bleu = int16_t((c >> 16) & 0xFF);
}

QString CleNomCouleur(int32_t couleur)
{
    int16_t r16, g16, b16;
    DecomposerCouleur(couleur, r16, g16, b16);
    const int R = r16, G = g16, B = b16;
    const int M = (R + G + B) / 3;

    if (std::abs(R - M) < 7 && std::abs(G - M) < 7 && std::abs(B - M) < 7) {
        if (M > 235)
            return QStringLiteral("CouleurBlanc");
        if (M >= 161)
            return QStringLiteral("CouleurGrisClair");
        if (M >= 101)
            return QStringLiteral("CouleurGris");
        if (M >= 20)
            return QStringLiteral("CouleurGrisFonce");
        return QStringLiteral("CouleurNoir");
    }

    // Each family that applies replaces the key of the one before.
    QString cle;
    if (B >= R && B >= G) {
        if (B > 2.1 * M || (std::abs(R - G) < 5 && (R + G) / 2 < 20))
            cle = B >= 150 ? QStringLiteral("CouleurBleu") : QStringLiteral("CouleurBleuFonce");
        else if (std::abs(R - G) < 5)
            cle = B >= 150 ? QStringLiteral("CouleurBleuClair") : QStringLiteral("CouleurBleu");
        else if (R > G)
            cle = B >= 160   ? QStringLiteral("CouleurVioletBleuClair")
                  : B >= 100 ? QStringLiteral("CouleurVioletBleu")
                             : QStringLiteral("CouleurVioletBleuFonce");
        else
            cle = B >= 140  ? QStringLiteral("CouleurBleuCiel")
                  : B >= 90 ? QStringLiteral("CouleurBleu")
                            : QStringLiteral("CouleurBleuFonce");
    }
    if (R >= B && R >= G) {
        if (R > 2.3 * M || (std::abs(B - G) < 5 && (B + G) / 2 < 20))
            cle = R >= 150 ? QStringLiteral("CouleurRouge") : QStringLiteral("CouleurRougeFonce");
        else if (std::abs(B - G) < 5)
            cle = R >= 150 ? QStringLiteral("CouleurRose") : QStringLiteral("CouleurRouge");
        else if (B > G)
            cle = R >= 160   ? QStringLiteral("CouleurVioletClair")
                  : R >= 100 ? QStringLiteral("CouleurViolet")
                             : QStringLiteral("CouleurVioletFonce");
        else if (R > 1.5 * G)
            cle = G >= 120 ? QStringLiteral("CouleurOrange") : QStringLiteral("CouleurMarron");
        else
            cle = G >= 170   ? QStringLiteral("CouleurJaune")
                  : G >= 140 ? QStringLiteral("CouleurMarron")
                             : QStringLiteral("CouleurVertMilitaire");
    }
    if (G > R && G >= B) {
        if (G > 2.1 * M || (std::abs(R - B) < 5 && (R + B) / 2 < 20))
            cle = G >= 190   ? QStringLiteral("CouleurVertClair")
                  : G >= 120 ? QStringLiteral("CouleurVert")
                             : QStringLiteral("CouleurVertFonce");
        else if (std::abs(R - B) < 5)
            cle = G >= 150 ? QStringLiteral("CouleurVertClair") : QStringLiteral("CouleurVert");
        else if (R > B)
            cle = G >= 160   ? QStringLiteral("CouleurVertClair")
                  : G >= 100 ? QStringLiteral("CouleurVertMilitaire")
                             : QStringLiteral("CouleurVertMilitaireFonce");
        else
            cle = G >= 180   ? QStringLiteral("CouleurBleuVertClair")
                  : G >= 120 ? QStringLiteral("CouleurBleuVert")
                             : QStringLiteral("CouleurBleuVertFonce");
    }
    return cle;
}

QString NomCouleur(int32_t couleur) { return LNG_GetMsg(QStringLiteral("ModuleTavrin"), CleNomCouleur(couleur)); }

const QStringList& ClesNomsCouleurs()
{
    static const QStringList cles{
        QStringLiteral("CouleurBlanc"),           QStringLiteral("CouleurGrisClair"),
        QStringLiteral("CouleurGris"),            QStringLiteral("CouleurGrisFonce"),
        QStringLiteral("CouleurNoir"),            QStringLiteral("CouleurBleu"),
        QStringLiteral("CouleurBleuFonce"),       QStringLiteral("CouleurBleuClair"),
        QStringLiteral("CouleurVioletBleuClair"), QStringLiteral("CouleurVioletBleu"),
        QStringLiteral("CouleurVioletBleuFonce"), QStringLiteral("CouleurBleuCiel"),
        QStringLiteral("CouleurRouge"),           QStringLiteral("CouleurRougeFonce"),
        QStringLiteral("CouleurRose"),            QStringLiteral("CouleurVioletClair"),
        QStringLiteral("CouleurViolet"),          QStringLiteral("CouleurVioletFonce"),
        QStringLiteral("CouleurJaune"),           QStringLiteral("CouleurOrange"),
        QStringLiteral("CouleurMarron"),          QStringLiteral("CouleurVertMilitaire"),
        QStringLiteral("CouleurVertClair"),       QStringLiteral("CouleurVert"),
        QStringLiteral("CouleurVertFonce"),       QStringLiteral("CouleurVertMilitaireFonce"),
        QStringLiteral("CouleurBleuVertClair"),   QStringLiteral("CouleurBleuVert"),
        QStringLiteral("CouleurBleuVertFonce"),
    };
    return cles;
}

namespace {

// Compares two texts' Windows-1252 bytes (computed once by TriRapide so that the order is
// the one of the files' code page, "€" 0x80 before "é" 0xE9, not UTF-16's) as unsigned
// values, shorter first on a common start.
int Comparer(const QByteArray& a, const QByteArray& b)
{
    const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The quicksort itself: orders the positions Ordre[Debut..Fin] by their keys. Each pass
// splits the range in three around a random pivot (below, equal, above) so that equal keys,
// however many, are settled in one pass: a list of one repeated text sorts in linear time.
void TriRapideOctets(const QList<QByteArray>& Cles, std::vector<int32_t>& Ordre, int32_t Debut, int32_t Fin)
{
    // The smaller outer part is sorted by recursion and the larger one by the loop, so the
    // depth stays logarithmic.
    while (Debut < Fin) {
        const double r = QRandomGenerator::global()->generateDouble();
        int32_t p = int32_t(r * double(Fin - Debut + 1) + double(Debut));
        if (p > Fin)
            p = Fin;
        const QByteArray& pivot = Cles[Ordre[size_t(p)]];
        // Ordre[Debut..bas-1] < pivot, [bas..k-1] == pivot, [haut+1..Fin] > pivot.
        int32_t bas = Debut, k = Debut, haut = Fin;
        while (k <= haut) {
            const int c = Comparer(Cles[Ordre[size_t(k)]], pivot);
            if (c < 0)
                std::swap(Ordre[size_t(bas++)], Ordre[size_t(k++)]);
            else if (c > 0)
                std::swap(Ordre[size_t(k)], Ordre[size_t(haut--)]);
            else
                ++k;
        }
        if (bas - Debut < Fin - haut) {
            TriRapideOctets(Cles, Ordre, Debut, bas - 1);
            Debut = haut + 1;
        } else {
            TriRapideOctets(Cles, Ordre, haut + 1, Fin);
            Fin = bas - 1;
        }
    }
}

} // namespace

void TriRapide(QStringList& Liste, QList<int16_t>& Index, int32_t Debut, int32_t Fin)
{
    // Out-of-range bounds would be a caller's fault; refusing them keeps it from corrupting
    // memory.
    if (Debut < 0 || Fin >= Liste.size() || Fin >= Index.size() || Debut >= Fin)
        return;
    const qsizetype n = Fin - Debut + 1;
    // The list is made its own before the keys are: its copy then lies under the keys in the
    // heap, and freeing the keys gives back memory the next sort reuses.
    Liste.detach();
    Index.detach();
    QList<QByteArray> octets(n);
    std::vector<int32_t> ordre(static_cast<size_t>(n));
    for (qsizetype k = 0; k < n; ++k) {
        octets[k] = platform::toCp1252(std::as_const(Liste)[Debut + k]);
        ordre[size_t(k)] = int32_t(k);
    }
    TriRapideOctets(octets, ordre, 0, int32_t(n) - 1);
    // Only the positions moved; the texts and indices follow along the permutation's cycles.
    for (qsizetype k = 0; k < n; ++k) {
        if (ordre[size_t(k)] < 0 || ordre[size_t(k)] == k)
            continue;
        QString texte = std::move(Liste[Debut + k]);
        const int16_t index = Index[Debut + k];
        qsizetype j = k;
        for (;;) {
            const qsizetype de = ordre[size_t(j)];
            ordre[size_t(j)] = -1;
            if (de == k) {
                Liste[Debut + j] = std::move(texte);
                Index[Debut + j] = index;
                break;
            }
            Liste[Debut + j] = std::move(Liste[Debut + de]);
            Index[Debut + j] = Index[Debut + de];
            j = de;
        }
    }
}
