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
#include <memory>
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
    const double r = std::fmod(ArrondiPair(ValNombreAffiche(texte)), 360.0);
    return std::isfinite(r) ? int16_t(r) : int16_t(0);
}

int16_t ValLargeurPiste(const QString& texte)
{
    const double r = std::fmod(std::fabs(ArrondiPair(ValNombreAffiche(texte))), 1001.0);
    const int16_t l = std::isfinite(r) ? int16_t(r) : int16_t(0);
    return l < 9 ? int16_t(9) : l;
}

int16_t ValEntier(const QString& texte)
{
    const double v = ValNombreAffiche(texte);
    if (v > -30000.0 && v < 30000.0)
        return ArrondiI16(v);
    return 100;
}

int16_t ValEntierPositif(const QString& texte)
{
    const double v = ValNombreAffiche(texte);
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

// The sort orders the texts' Windows-1252 bytes (the files' code page: "€" 0x80 before "é"
// 0xE9, not UTF-16's order) as unsigned values, a text before any longer one it begins.
// What it moves: a text's eight bytes from the depth its range is at, most significant
// first and zero-filled past its end, with how many of them are its own (8 when it goes
// further), and its place in the range. Most comparisons end on the first two fields
// without reaching the text.
struct Element {
    uint64_t mot;
    uint32_t reste; // 0 to 8, with AParte added for a text read from its bytes made apart
    int32_t position;
};
constexpr uint32_t AParte = 0x100;

// The texts are read where they stand, each character's byte computed as it is needed: the
// bytes of every text made beforehand cost more in fresh memory than the sort itself. Only a
// text holding a surrogate pair (two characters, one "?") is encoded apart, as its bytes no
// longer stand where its characters do.
struct Textes {
    const QString* liste;
    std::vector<std::pair<int32_t, QByteArray>> aParte; // by position

    // A text as its bytes: n of them, read from the characters or from the bytes made apart.
    struct Vue {
        const char16_t* c = nullptr;
        const unsigned char* b = nullptr;
        uint32_t n = 0;
        unsigned operator[](uint32_t i) const
        {
            if (b)
                return b[i];
            return c[i] < 0x80 ? c[i] : static_cast<unsigned char>(platform::charToCp1252(QChar(c[i])));
        }
    };

    Vue vue(int32_t position, bool apart) const
    {
        if (apart) {
            const auto it = std::lower_bound(aParte.begin(), aParte.end(), position,
                                             [](const auto& x, int32_t p) { return x.first < p; });
            return { nullptr, reinterpret_cast<const unsigned char*>(it->second.constData()), uint32_t(it->second.size()) };
        }
        const QString& s = liste[position];
        return { reinterpret_cast<const char16_t*>(s.constData()), nullptr, uint32_t(s.size()) };
    }
};

bool AUnePaire(const QString& s)
{
    const QChar* c = s.constData();
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (c[i].isHighSurrogate() && c[i + 1].isLowSurrogate())
            return true;
    return false;
}

Element Prendre(const Textes& t, int32_t position, uint32_t profondeur, bool apart)
{
    const Textes::Vue v = t.vue(position, apart);
    const uint32_t reste = v.n > profondeur ? std::min<uint32_t>(v.n - profondeur, 8) : 0;
    uint64_t mot = 0;
    for (uint32_t i = 0; i < 8; ++i)
        mot = mot << 8 | (i < reste ? v[profondeur + i] : 0u);
    return { mot, reste | (apart ? AParte : 0), position };
}

// Eight zero-filled bytes tie a text with the same one followed by zero bytes; the count of
// bytes that are the text's own puts the shorter first.
int ComparerMots(const Element& a, const Element& b)
{
    if (a.mot != b.mot)
        return a.mot < b.mot ? -1 : 1;
    const uint32_t ra = a.reste & 0xFF, rb = b.reste & 0xFF;
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

// The whole comparison of two texts equal up to the words' depth.
bool Avant(const Textes& t, const Element& a, const Element& b, uint32_t profondeur)
{
    const int c = ComparerMots(a, b);
    if (c != 0 || (a.reste & 0xFF) < 8)
        return c < 0;
    const Textes::Vue va = t.vue(a.position, a.reste & AParte), vb = t.vue(b.position, b.reste & AParte);
    const uint32_t fin = std::min(va.n, vb.n);
    for (uint32_t i = profondeur + 8; i < fin; ++i) {
        const unsigned x = va[i], y = vb[i];
        if (x != y)
            return x < y;
    }
    return va.n < vb.n;
}

// Sorts e[Debut..Fin], texts equal in their first `profondeur` bytes. Each pass splits the
// range in three around a random pivot's word (below, equal, above): equal texts, however
// many, are settled in one pass per eight bytes, so a list of one repeated text sorts in
// linear time, and the equal part goes on at the next eight bytes.
void TriMots(const Textes& o, Element* e, int32_t Debut, int32_t Fin, uint32_t profondeur)
{
    for (;;) {
        // Short ranges are faster to sort by insertion.
        if (Fin - Debut < 12) {
            for (int32_t i = Debut + 1; i <= Fin; ++i) {
                const Element x = e[i];
                int32_t j = i;
                for (; j > Debut && Avant(o, x, e[j - 1], profondeur); --j)
                    e[j] = e[j - 1];
                e[j] = x;
            }
            return;
        }
        const double r = QRandomGenerator::global()->generateDouble();
        int32_t p = int32_t(r * double(Fin - Debut + 1) + double(Debut));
        if (p > Fin)
            p = Fin;
        const Element pivot = e[p];
        // e[Debut..bas-1] < pivot, [bas..k-1] == pivot, [haut+1..Fin] > pivot.
        int32_t bas = Debut, k = Debut, haut = Fin;
        while (k <= haut) {
            const int c = ComparerMots(e[k], pivot);
            if (c < 0)
                std::swap(e[bas++], e[k++]);
            else if (c > 0)
                std::swap(e[k], e[haut--]);
            else
                ++k;
        }
        // The texts of the equal part go on past these eight bytes only when they all do.
        const bool plusLoin = (pivot.reste & 0xFF) == 8 && haut > bas;
        if (plusLoin)
            for (int32_t i = bas; i <= haut; ++i)
                e[i] = Prendre(o, e[i].position, profondeur + 8, e[i].reste & AParte);
        // The two smaller parts are sorted by recursion and the largest one by the loop: a
        // part that is not the largest holds at most half the range, so the depth stays
        // logarithmic.
        struct Partie {
            int32_t debut, fin;
            uint32_t profondeur;
            int32_t taille() const { return fin - debut + 1; }
        };
        Partie parties[3] = { { Debut, bas - 1, profondeur },
                              { bas, plusLoin ? haut : bas - 1, profondeur + 8 },
                              { haut + 1, Fin, profondeur } };
        int grande = 0;
        for (int i = 1; i < 3; ++i)
            if (parties[i].taille() > parties[grande].taille())
                grande = i;
        for (int i = 0; i < 3; ++i)
            if (i != grande && parties[i].taille() > 1)
                TriMots(o, e, parties[i].debut, parties[i].fin, parties[i].profondeur);
        Debut = parties[grande].debut;
        Fin = parties[grande].fin;
        profondeur = parties[grande].profondeur;
        if (Debut >= Fin)
            return;
    }
}

} // namespace

QByteArray CleDeTri(const QString& texte) { return platform::toCp1252(texte); }

void TriRapide(QStringList& Liste, QList<int16_t>& Index, int32_t Debut, int32_t Fin)
{
    // Out-of-range bounds would be a caller's fault; refusing them keeps it from corrupting
    // memory.
    if (Debut < 0 || Fin >= Liste.size() || Fin >= Index.size() || Debut >= Fin)
        return;
    const qsizetype n = Fin - Debut + 1;
    // The list is made its own before its texts are read in place.
    Liste.detach();
    Index.detach();
    Textes o { std::as_const(Liste).constData() + Debut, {} };
    const auto elements = std::make_unique_for_overwrite<Element[]>(size_t(n));
    Element* e = elements.get();
    for (qsizetype k = 0; k < n; ++k) {
        const bool apart = AUnePaire(o.liste[k]);
        if (apart)
            o.aParte.emplace_back(int32_t(k), platform::toCp1252(o.liste[k]));
        e[k] = Prendre(o, int32_t(k), 0, apart);
    }
    TriMots(o, e, 0, int32_t(n) - 1, 0);
    // Only the positions moved; the texts and indices follow along the permutation's cycles.
    for (qsizetype k = 0; k < n; ++k) {
        if (e[k].position < 0 || e[k].position == k)
            continue;
        QString texte = std::move(Liste[Debut + k]);
        const int16_t index = Index[Debut + k];
        qsizetype j = k;
        for (;;) {
            const qsizetype de = e[j].position;
            e[j].position = -1;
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
