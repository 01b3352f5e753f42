/*
 * Provides the shared setup and helpers for the fuzz targets. A registry of named targets is
 * filled by static Inscription objects as the program starts. A one-time Preparer builds an
 * offscreen application and temporary program, settings and working folders, and loads the English
 * language file. File helpers write and read the inputs, wrappers read libraries and documents as
 * the program does, and Difference reports a byte difference. Tirage turns the fuzz bytes into
 * integers, doubles and texts. Preparer must run before CatalogueDAT or any reader, since both
 * need the folders it sets.
 */
#include "fuzz/cibles.h"

#include "language/lng_module.h"
#include "language/enregistrements.h"
#include "language/mess.h"
#include "model/bibliotheque_tvt.h"
#include "model/document_tvd.h"
#include "model/document.h"
#include "platform/app.h"
#include "platform/codec.h"
#include "platform/folders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

namespace {

std::vector<Cible>& Liste()
{
    // A function-local static exists before the first Inscription in any file adds to it, whatever
    // order static objects are initialised in.
    static std::vector<Cible> liste;
    return liste;
}

struct Dossiers {
    QTemporaryDir racine;
    QString programme, reglages, travail;
};

Dossiers& LesDossiers()
{
    // The temporary root stays for the whole process and is removed at exit.
    static Dossiers d;
    return d;
}

} // namespace

Inscription::Inscription(const char* nom, FonctionCible executer)
{
    Liste().push_back({QString::fromLatin1(nom), executer});
}

std::vector<Cible> Cibles()
{
    // Sorting a copy leaves the registry untouched, so CibleNommee's pointers into it stay valid.
    std::vector<Cible> l = Liste();
    std::sort(l.begin(), l.end(), [](const Cible& a, const Cible& b) { return a.Nom < b.Nom; });
    return l;
}

const Cible* CibleNommee(const QString& nom)
{
    for (const Cible& c : Liste())
        if (c.Nom == nom)
            return &c;
    return nullptr;
}

void Preparer()
{
    static bool fait = false;
    if (fait)
        return;
    // Set before the work, so later calls return at once.
    fait = true;
    if (!QCoreApplication::instance()) {
        // Set before the application exists, so no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, because QApplication keeps references to argc and argv for as long as it lives.
        static int argc = 1;
        static char nom[] = "fuzz";
        static char* argv[] = {nom, nullptr};
        static QApplication* application = new QApplication(argc, argv);
        (void)application;
    }
    // The C locale makes number text formed through a default QLocale the same on every machine.
    QLocale::setDefault(QLocale::c());
    platform::setTestMode(true);
    platform::setTestFailureHook([](const QString&) {});
    // The messages about damaged files get their second answer, as from a user who closes
    // the box, without the box: building its text for every input would cost more than
    // reading the input.
    Mess::DefinirRepondeur([](const QString&, int16_t, const QString&) { return int16_t(0); });
    // An abort makes a reader's request to end the program show up as a crash that the fuzzer
    // records.
    platform::setEndProgramHook([](int code) {
        std::fprintf(stderr, "a reader asked to end the program (code %d)\n", code);
        std::abort();
    });

    Dossiers& d = LesDossiers();
    const QDir racine(d.racine.path());
    for (const char* sous : {"programme", "reglages", "travail"})
        racine.mkdir(QString::fromLatin1(sous));
    d.programme = racine.filePath(QStringLiteral("programme"));
    d.reglages = racine.filePath(QStringLiteral("reglages"));
    d.travail = racine.filePath(QStringLiteral("travail"));
    platform::setProgramFolder(d.programme);
    platform::setSettingsFolder(d.reglages);
    for (const char* f : {"TavrinEN.LNG", "Tavrin.DAT"}) {
        const QString nom = QString::fromLatin1(f);
        QFile::copy(QStringLiteral(TAVRIN_PROGRAM_DIR "/") + nom, QDir(d.programme).filePath(nom));
    }
    // A language file that could not be copied or read stops everything here, before any target
    // runs.
    if (!ChargerLangue(QDir(d.programme).filePath(QStringLiteral("TavrinEN.LNG")))) {
        std::fprintf(stderr, "the fuzz targets need the built program folder %s\n", TAVRIN_PROGRAM_DIR);
        std::abort();
    }
}

QString EcrireFichier(const QString& nom, const QByteArray& octets)
{
    const QString chemin = QDir(LesDossiers().travail).filePath(nom);
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    // A short write aborts, since a target would otherwise test something other than its input.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        std::abort();
    }
    return chemin;
}

QByteArray LireOctets(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

const CatalogueTypes& CatalogueDAT()
{
    // Loaded once, on the first call, and shared by every later call.
    static const CatalogueTypes catalogue = [] {
        CatalogueTypes c;
        if (!ChargerBibliotheques(c, true)) {
            std::fprintf(stderr, "the shipped built-in types cannot be loaded\n");
            std::abort();
        }
        return c;
    }();
    return catalogue;
}

// The file name the reader expects for these bytes: the built-in file's when the header
// names that kind.
QString NomBibliotheque(const QByteArray& octets)
{
    // Only the first line is searched, and it is uppercased first; with no line break, left(−1)
    // gives the whole input.
    return octets.left(octets.indexOf('\n')).toUpper().contains("\"DAT\"") ? QStringLiteral("Tavrin.DAT")
                                                                           : QStringLiteral("essai.tvt");
}

// Reads a library as the type editor does (types as stored); false when its header is
// refused.
bool LireBibliotheque(const QString& chemin, ListeTypesT& types, EtatLectureTVT& etat)
{
    LireFichierTVT(chemin, types, false, false, 0, &etat);
    return !etat.EnteteRefusee;
}

bool LireDocument(const QString& chemin, Document& doc, int16_t& version)
{
    // The header is read separately only to report its version; Lecture_TVD reads the file on its
    // own.
    LecteurEnregistrements f(chemin);
    version = -1;
    if (!LireEnteteFichier(f, FamilleTavrin(), QStringLiteral("TVD"), version))
        version = -1;
    return Lecture_TVD(doc, CatalogueDAT(), chemin);
}

QString Difference(const QString& quoi, const QByteArray& avant, const QByteArray& apres)
{
    // i ends at the first differing byte, or at the shorter length when one text begins the other.
    qsizetype i = 0;
    while (i < avant.size() && i < apres.size() && avant[i] == apres[i])
        ++i;
    const auto extrait = [i](const QByteArray& o) {
        // Up to 60 bytes starting 20 before the difference (or from 0 when i < 20),
        // percent-encoded except for a few readable characters.
        return QString::fromLatin1(o.mid(std::max<qsizetype>(0, i - 20), 60).toPercentEncoding(" ,.\"#-"));
    };
    return QStringLiteral("%1 changed at byte %2: [%3] became [%4]").arg(quoi, QString::number(i), extrait(avant), extrait(apres));
}

int64_t Tirage::Entier(int64_t min, int64_t max)
{
    // Unsigned arithmetic keeps max − min from overflowing. One byte is drawn per 8 bits of range:
    // min −1 and max 1 give a range of 2, so one byte b is drawn and the result is −1 + b % 3.
    const uint64_t etendue = uint64_t(max) - uint64_t(min);
    uint64_t v = 0;
    for (uint64_t reste = etendue; reste > 0; reste >>= 8)
        v = (v << 8) | Octet();
    // Over the full 64-bit range, etendue + 1 would wrap to zero, so the eight bytes are used as
    // they are.
    return etendue == UINT64_MAX ? int64_t(v) : int64_t(uint64_t(min) + v % (etendue + 1));
}

double Tirage::Reel()
{
    uint64_t bits = 0;
    // The first byte drawn becomes the highest byte of the double's bit pattern.
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | Octet();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QString Tirage::Texte(int max)
{
    // The code page's characters, decoded once: a decoding per character would cost more
    // than many a writer's work on the text.
    static const std::array<QChar, 256> page = [] {
        std::array<QChar, 256> p;
        for (int b = 0; b < 256; ++b)
            p[size_t(b)] = platform::fromCp1252(QByteArray(1, char(b))).at(0);
        return p;
    }();
    // The length is drawn first; the loop stops early when the bytes run out, so the text can be
    // shorter than n.
    const int n = int(Entier(0, max));
    QString t;
    t.reserve(n);
    for (int i = 0; i < n && !Fini(); ++i) {
        const uint8_t b = Octet();
        // 0xFF is the escape, so it never yields its own code-page character.
        if (b == 0xFF) {
            // The high byte of the UTF-16 unit comes first.
            const uint16_t fort = Octet();
            t += QChar(char16_t(fort << 8 | Octet()));
        } else {
            t += page[b];
        }
    }
    return t;
}

} // namespace fuzz
