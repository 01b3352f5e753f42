#include "output/gif.h"

#include "platform/app.h"
#include "platform/files.h"


namespace {

constexpr uint16_t CodeEffacer = 256;
constexpr uint16_t CodeFin = 257;
constexpr uint16_t PremierCode = 258;
constexpr int EntreesMax = 253; // codes 258 to 510: a decoder stays at 9 bits
constexpr int BitsCode = 9;

constexpr std::array<uint8_t, 5> Niveaux { 0, 64, 128, 192, 255 };

// Level number (0..4) nearest to a channel value, an equal distance going to the lower.
constexpr std::array<uint8_t, 256> TableNiveaux()
{
    std::array<uint8_t, 256> t {};
    for (int v = 0; v < 256; ++v) {
        int meilleur = 0;
        for (int n = 1; n < 5; ++n) {
            const int d = v > Niveaux[n] ? v - Niveaux[n] : Niveaux[n] - v;
            const int dm = v > Niveaux[meilleur] ? v - Niveaux[meilleur] : Niveaux[meilleur] - v;
            if (d < dm)
                meilleur = n;
        }
        t[v] = uint8_t(meilleur);
    }
    return t;
}
constexpr std::array<uint8_t, 256> NiveauDe = TableNiveaux();

// The packed image data: codes appended least significant bit first.
class Bits {
public:
    explicit Bits(std::vector<uint8_t>& sortie) : sortie_(sortie) {}
    void Ecrire(uint32_t code)
    {
        acc_ |= uint64_t(code) << n_;
        n_ += BitsCode;
        while (n_ >= 8) {
            sortie_.push_back(uint8_t(acc_));
            acc_ >>= 8;
            n_ -= 8;
        }
    }
    // The last byte's remaining high bits are 0.
    void Terminer()
    {
        if (n_ > 0)
            sortie_.push_back(uint8_t(acc_));
        acc_ = 0;
        n_ = 0;
    }

private:
    std::vector<uint8_t>& sortie_;
    uint64_t acc_ = 0;
    int n_ = 0;
};

// The string table: a string is its longest known prefix's code followed by one pixel, so
// (code, pixel) -> code. Cleared by forgetting only the entries it handed out.
class Table {
public:
    Table() : suite_(size_t(512) * 256, 0) {}
    uint16_t Chercher(uint16_t code, uint8_t pixel) const { return suite_[size_t(code) * 256 + pixel]; }
    int Taille() const { return n_; }
    void Ajouter(uint16_t code, uint8_t pixel)
    {
        const uint32_t i = uint32_t(code) * 256 + pixel;
        suite_[i] = uint16_t(PremierCode + n_);
        places_[n_++] = i;
    }
    void Vider()
    {
        for (int i = 0; i < n_; ++i)
            suite_[places_[i]] = 0;
        n_ = 0;
    }

private:
    std::vector<uint16_t> suite_; // 0: not in the table (real codes start at 258)
    std::array<uint32_t, EntreesMax> places_ {};
    int n_ = 0;
};

void Ajouter16(QByteArray& o, int32_t v)
{
    const auto u = uint16_t(int16_t(v));
    o.append(char(u & 0xFF));
    o.append(char(u >> 8));
}

// row × 100 ÷ height, a half going to the even neighbour.
int16_t Pourcentage(int64_t ligne, int64_t hauteur)
{
    const int64_t n = ligne * 100;
    int64_t q = n / hauteur;
    const int64_t r2 = 2 * (n % hauteur);
    if (r2 > hauteur || (r2 == hauteur && (q & 1)))
        ++q;
    return int16_t(q);
}

} // namespace

uint8_t IndexCubeCouleur(int32_t Couleur)
{
    return uint8_t(NiveauDe[Couleur & 0xFF] + 5 * NiveauDe[(Couleur >> 8) & 0xFF] + 25 * NiveauDe[(Couleur >> 16) & 0xFF]);
}

std::array<uint8_t, 768> PaletteCube()
{
    std::array<uint8_t, 768> p {};
    for (int b = 0; b < 5; ++b)
        for (int g = 0; g < 5; ++g)
            for (int r = 0; r < 5; ++r) {
                const int i = 25 * b + 5 * g + r;
                p[3 * i] = Niveaux[r];
                p[3 * i + 1] = Niveaux[g];
                p[3 * i + 2] = Niveaux[b];
            }
    return p;
}

ImageIndexee IndexerImage(const QImage& pic)
{
    ImageIndexee r;
    r.Largeur = pic.width();
    r.Hauteur = pic.height();
    r.Pixels.resize(size_t(r.Largeur) * size_t(r.Hauteur));
    if (pic.isNull())
        return r;
    if (pic.format() == QImage::Format_Indexed8) {
        const QList<QRgb> table = pic.colorTable();
        for (int i = 0; i < 256 && i < table.size(); ++i) {
            r.Palette[3 * i] = uint8_t(qRed(table[i]));
            r.Palette[3 * i + 1] = uint8_t(qGreen(table[i]));
            r.Palette[3 * i + 2] = uint8_t(qBlue(table[i]));
        }
        for (int y = 0; y < r.Hauteur; ++y)
            std::copy_n(pic.constScanLine(y), r.Largeur, r.Pixels.begin() + ptrdiff_t(y) * r.Largeur);
        return r;
    }
    r.Palette = PaletteCube();
    // One look-up per channel: the index is the sum of the three channels' shares.
    std::array<uint8_t, 256> partR {}, partG {}, partB {};
    for (int v = 0; v < 256; ++v) {
        partR[v] = NiveauDe[v];
        partG[v] = uint8_t(5 * NiveauDe[v]);
        partB[v] = uint8_t(25 * NiveauDe[v]);
    }
    const QImage src = (pic.format() == QImage::Format_RGB32 || pic.format() == QImage::Format_ARGB32)
        ? pic
        : pic.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < r.Hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uint8_t* out = r.Pixels.data() + ptrdiff_t(y) * r.Largeur;
        for (int x = 0; x < r.Largeur; ++x) {
            const QRgb p = ligne[x];
            out[x] = uint8_t(partR[(p >> 16) & 0xFF] + partG[(p >> 8) & 0xFF] + partB[p & 0xFF]);
        }
    }
    return r;
}

uint8_t IndexTransparent(const std::array<uint8_t, 768>& Palette, int32_t TransColor)
{
    for (int i = 0; i < 256; ++i) {
        const int32_t c = Palette[3 * i] + 256 * Palette[3 * i + 1] + 65536 * Palette[3 * i + 2];
        if (c == TransColor)
            return uint8_t(i);
    }
    return 0;
}

QByteArray OctetsGIF(const ImageIndexee& Image, bool UseTrans, uint8_t IndexTrans,
                     const std::function<void(int16_t)>& Progress)
{
    const int32_t W = Image.Largeur;
    const int32_t H = Image.Hauteur;

    // The image data first, packed, then cut into sub-blocks.
    std::vector<uint8_t> donnees;
    donnees.reserve(size_t(W) * size_t(H) / 2 + 64);
    Bits bits(donnees);
    Table table;
    for (int32_t y = 0; y < H && W > 0; ++y) {
        const uint8_t* p = Image.Pixels.data() + ptrdiff_t(y) * W;
        table.Vider();
        bits.Ecrire(CodeEffacer);
        uint16_t courant = p[0];
        for (int32_t x = 1; x < W; ++x) {
            const uint8_t k = p[x];
            const uint16_t suite = table.Chercher(courant, k);
            if (suite) {
                courant = suite;
                continue;
            }
            bits.Ecrire(courant);
            if (table.Taille() < EntreesMax) {
                table.Ajouter(courant, k);
            } else {
                table.Vider();
                bits.Ecrire(CodeEffacer);
            }
            courant = k;
        }
        bits.Ecrire(courant);
        if ((y + 1) % 10 == 0 && Progress)
            Progress(Pourcentage(y + 1, H));
    }
    bits.Ecrire(CodeFin);
    bits.Terminer();

    const bool trans = UseTrans;
    QByteArray o;
    o.reserve(qsizetype(13 + 768 + 8 + 10 + 1 + donnees.size() + donnees.size() / 255 + 3));
    o.append(trans ? "GIF89a" : "GIF87a");
    Ajouter16(o, W);
    Ajouter16(o, H);
    o.append(char(0xF7));
    o.append(char(0));
    o.append(char(0));
    o.append(reinterpret_cast<const char*>(Image.Palette.data()), 768);
    if (trans) {
        const char gce[8] = { char(0x21), char(0xF9), 4, 0x09, 0, 0, char(IndexTrans), 0 };
        o.append(gce, 8);
    }
    o.append(char(0x2C));
    Ajouter16(o, 0);
    Ajouter16(o, 0);
    Ajouter16(o, W);
    Ajouter16(o, H);
    o.append(char(0x07));
    o.append(char(8));
    for (size_t i = 0; i < donnees.size(); i += 255) {
        const size_t n = std::min<size_t>(255, donnees.size() - i);
        o.append(char(n));
        o.append(reinterpret_cast<const char*>(donnees.data() + i), qsizetype(n));
    }
    o.append(char(0));
    o.append(char(0x3B));
    return o;
}

bool GIF::SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans, int32_t TransColor)
{
    if (Occupe_)
        return false;
    Occupe_ = true;
    Erreur_.clear();
    Echec_ = EchecGIF::Aucun;
    if (pic.width() > TailleMax || pic.height() > TailleMax) {
        Echec_ = EchecGIF::TropGrande;
        Occupe_ = false;
        return false;
    }
    const ImageIndexee image = IndexerImage(pic);
    const QByteArray octets = OctetsGIF(image, UseTrans, IndexTransparent(image.Palette, TransColor),
                                        [this](int16_t pct) {
                                            if (Progress)
                                                Progress(pct);
                                            platform::doEvents();
                                        });
    QString erreur;
    if (!platform::writeBinaryFile(sFileName, octets, &erreur)) {
        Echec_ = EchecGIF::Ecriture;
        Erreur_ = erreur;
        Occupe_ = false;
        return false;
    }
    Occupe_ = false;
    if (Finish)
        Finish();
    platform::doEvents();
    return true;
}
