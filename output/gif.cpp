#include "output/gif.h"

#include "platform/app.h"
#include "platform/file_chunks.h"

#include <algorithm>
#include <memory>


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

// Making and zeroing a table (256 KB) costs more than coding a small picture, so a thread
// keeps the table of its last picture for the next one. A picture coded while another is
// (from the events a save lets run) gets a table of its own.
class TablePretee {
public:
    TablePretee() : table_(Libre() ? std::move(Libre()) : std::make_unique<Table>()) {}
    ~TablePretee()
    {
        table_->Vider();
        if (!Libre())
            Libre() = std::move(table_);
    }
    TablePretee(const TablePretee&) = delete;
    TablePretee& operator=(const TablePretee&) = delete;
    Table* operator->() const { return table_.get(); }

private:
    static std::unique_ptr<Table>& Libre()
    {
        thread_local std::unique_ptr<Table> libre;
        return libre;
    }
    std::unique_ptr<Table> table_;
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

namespace {

// Colour indices of a picture, one row at a time, read straight from the picture's rows: no
// indexed copy of the whole picture is made.
class SourceIndices {
public:
    explicit SourceIndices(const QImage& pic) : largeur_(pic.width()), hauteur_(pic.isNull() ? 0 : pic.height())
    {
        if (pic.isNull())
            return;
        if (pic.format() == QImage::Format_Indexed8) {
            indexee_ = true;
            src_ = pic;
            const QList<QRgb> table = pic.colorTable();
            for (int i = 0; i < 256 && i < table.size(); ++i) {
                Palette[3 * i] = uint8_t(qRed(table[i]));
                Palette[3 * i + 1] = uint8_t(qGreen(table[i]));
                Palette[3 * i + 2] = uint8_t(qBlue(table[i]));
            }
            return;
        }
        propres_ = std::make_unique<LignesQImage>(pic, true);
        Lire(*propres_);
    }
    explicit SourceIndices(LignesImage& lignes) { Lire(lignes); }

    int32_t Largeur() const { return largeur_; }
    int32_t Hauteur() const { return hauteur_; }
    // Row y's indices, valid until the next call; nullptr when the row cannot be had.
    const uint8_t* Ligne(int32_t y)
    {
        if (indexee_)
            return src_.constScanLine(y);
        const QRgb* ligne = lignes_->Ligne(y);
        if (!ligne)
            return nullptr;
        uint8_t* out = ligne_.data();
        for (int32_t x = 0; x < largeur_; ++x) {
            const QRgb p = ligne[x];
            out[x] = uint8_t(partR_[(p >> 16) & 0xFF] + partG_[(p >> 8) & 0xFF] + partB_[p & 0xFF]);
        }
        return out;
    }
    void Copier(int32_t y, uint8_t* vers)
    {
        if (const uint8_t* l = Ligne(y))
            std::copy_n(l, largeur_, vers);
    }

    std::array<uint8_t, 768> Palette {};

private:
    // Any picture but an indexed one is reduced to the cube.
    void Lire(LignesImage& lignes)
    {
        lignes_ = &lignes;
        largeur_ = lignes.Largeur();
        hauteur_ = lignes.Hauteur();
        Palette = PaletteCube();
        // One look-up per channel: the index is the sum of the three channels' shares.
        for (int v = 0; v < 256; ++v) {
            partR_[v] = NiveauDe[v];
            partG_[v] = uint8_t(5 * NiveauDe[v]);
            partB_[v] = uint8_t(25 * NiveauDe[v]);
        }
        ligne_.resize(size_t(std::max(largeur_, 0)));
    }

    int32_t largeur_ = 0, hauteur_ = 0;
    bool indexee_ = false;
    QImage src_;
    std::unique_ptr<LignesQImage> propres_;
    LignesImage* lignes_ = nullptr;
    std::array<uint8_t, 256> partR_ {}, partG_ {}, partB_ {};
    std::vector<uint8_t> ligne_;
};

// The file's bytes in order: the header, the coded rows cut into sub-blocks of 255 bytes as
// they fill, the end. Emettre receives them piece by piece.
class CodeurGIF {
public:
    using Emettre = std::function<void(const char*, size_t)>;
    explicit CodeurGIF(Emettre emettre) : emettre_(std::move(emettre)), bits_(donnees_) {}

    void Entete(int32_t W, int32_t H, const std::array<uint8_t, 768>& Palette, bool UseTrans, uint8_t IndexTrans)
    {
        QByteArray o;
        o.reserve(13 + 768 + 8 + 10 + 1);
        o.append(UseTrans ? "GIF89a" : "GIF87a");
        Ajouter16(o, W);
        Ajouter16(o, H);
        o.append(char(0xF7));
        o.append(char(0));
        o.append(char(0));
        o.append(reinterpret_cast<const char*>(Palette.data()), 768);
        if (UseTrans) {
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
        emettre_(o.constData(), size_t(o.size()));
    }

    void Ligne(const uint8_t* p, int32_t W)
    {
        table_->Vider();
        bits_.Ecrire(CodeEffacer);
        uint16_t courant = p[0];
        for (int32_t x = 1; x < W; ++x) {
            const uint8_t k = p[x];
            const uint16_t suite = table_->Chercher(courant, k);
            if (suite) {
                courant = suite;
                continue;
            }
            bits_.Ecrire(courant);
            if (table_->Taille() < EntreesMax) {
                table_->Ajouter(courant, k);
            } else {
                table_->Vider();
                bits_.Ecrire(CodeEffacer);
            }
            courant = k;
        }
        bits_.Ecrire(courant);
        if (donnees_.size() >= 255 * 256)
            Blocs(false);
    }

    void Terminer()
    {
        bits_.Ecrire(CodeFin);
        bits_.Terminer();
        Blocs(true);
        const char fin[2] = { 0, char(0x3B) };
        emettre_(fin, 2);
    }

private:
    // The coded bytes as sub-blocks: only full ones until the last.
    void Blocs(bool Tous)
    {
        size_t i = 0;
        const size_t n = donnees_.size();
        bloc_.clear();
        while (n - i >= 255 || (Tous && i < n)) {
            const size_t k = std::min<size_t>(255, n - i);
            bloc_.push_back(char(k));
            bloc_.insert(bloc_.end(), donnees_.begin() + ptrdiff_t(i), donnees_.begin() + ptrdiff_t(i + k));
            i += k;
        }
        donnees_.erase(donnees_.begin(), donnees_.begin() + ptrdiff_t(i));
        if (!bloc_.empty())
            emettre_(bloc_.data(), bloc_.size());
    }

    Emettre emettre_;
    std::vector<uint8_t> donnees_;
    std::vector<char> bloc_;
    Bits bits_;
    TablePretee table_;
};

// Codes every row of the source, raising Progress after every tenth; false, with the file
// left unfinished, at a row the source cannot give.
template <class Rangee>
bool CoderLignes(CodeurGIF& codeur, int32_t W, int32_t H, Rangee&& rangee, const std::function<void(int16_t)>& Progress)
{
    for (int32_t y = 0; y < H && W > 0; ++y) {
        const uint8_t* p = rangee(y);
        if (!p)
            return false;
        codeur.Ligne(p, W);
        if ((y + 1) % 10 == 0 && Progress)
            Progress(Pourcentage(y + 1, H));
    }
    codeur.Terminer();
    return true;
}

} // namespace

ImageIndexee IndexerImage(const QImage& pic)
{
    ImageIndexee r;
    r.Largeur = pic.width();
    r.Hauteur = pic.height();
    r.Pixels.resize(size_t(r.Largeur) * size_t(r.Hauteur));
    if (pic.isNull())
        return r;
    SourceIndices source(pic);
    r.Palette = source.Palette;
    for (int y = 0; y < r.Hauteur; ++y)
        source.Copier(y, r.Pixels.data() + ptrdiff_t(y) * r.Largeur);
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
    QByteArray o;
    o.reserve(qsizetype(13 + 768 + 8 + 10 + 1 + size_t(W) * size_t(H) / 2 + 3));
    CodeurGIF codeur([&o](const char* d, size_t n) { o.append(d, qsizetype(n)); });
    codeur.Entete(W, H, Image.Palette, UseTrans, IndexTrans);
    CoderLignes(
        codeur, W, H, [&](int32_t y) { return Image.Pixels.data() + ptrdiff_t(y) * W; }, Progress);
    return o;
}

bool GIF::SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans, int32_t TransColor)
{
    if (Occupe_)
        return false;
    SourceIndices source(pic);
    return Enregistrer(source.Largeur(), source.Hauteur(), source.Palette,
                       [&source](int32_t y) { return source.Ligne(y); }, sFileName, UseTrans, TransColor);
}

bool GIF::SaveGIF(LignesImage& pic, const QString& sFileName, bool UseTrans, int32_t TransColor)
{
    if (Occupe_)
        return false;
    SourceIndices source(pic);
    return Enregistrer(source.Largeur(), source.Hauteur(), source.Palette,
                       [&source](int32_t y) { return source.Ligne(y); }, sFileName, UseTrans, TransColor);
}

bool GIF::Enregistrer(int32_t W, int32_t H, const std::array<uint8_t, 768>& Palette,
                      const std::function<const uint8_t*(int32_t)>& source, const QString& sFileName, bool UseTrans,
                      int32_t TransColor)
{
    Occupe_ = true;
    Erreur_.clear();
    Echec_ = EchecGIF::Aucun;
    if (W > TailleMax || H > TailleMax) {
        Echec_ = EchecGIF::TropGrande;
        Occupe_ = false;
        return false;
    }
    // Rows are indexed, coded and written as they come: neither an indexed copy of the
    // picture nor the whole file stands in memory.
    const auto progres = [this](int16_t pct) {
        if (Progress)
            Progress(pct);
        platform::doEvents();
    };
    QString erreur;
    const bool ecrit = platform::writeBinaryFileInPieces(
        sFileName,
        [&](const platform::PieceWriter& ecrire) {
            // Pieces are gathered into writes of some hundred kilobytes; a small picture's
            // whole file (under 2 bytes a pixel) takes less.
            std::vector<char> paquet;
            paquet.reserve(std::min<size_t>(256 << 10, 1024 + 2 * (size_t(W) + 2) * size_t(H)));
            bool ok = true;
            const auto vider = [&] {
                ok = ok && ecrire(paquet.data(), qint64(paquet.size()));
                paquet.clear();
            };
            CodeurGIF codeur([&](const char* d, size_t n) {
                paquet.insert(paquet.end(), d, d + n);
                if (paquet.size() >= (256u << 10) - 256 * 256)
                    vider();
            });
            codeur.Entete(W, H, Palette, UseTrans, IndexTransparent(Palette, TransColor));
            // A refused write ends the coding: the rest of the picture would go nowhere.
            if (!CoderLignes(
                    codeur, W, H, [&](int32_t y) { return ok ? source(y) : nullptr; }, progres))
                return false;
            vider();
            return ok;
        },
        &erreur);
    if (!ecrit) {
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
