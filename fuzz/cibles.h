#pragma once
// Fuzz targets of the readers and writers. A reader's target takes any bytes, hands them to
// the reader and, where the reader has a writer, writes back what it accepted, reads it
// again and compares (a round trip). A writer's target draws what it writes from the bytes
// (see Tirage) and checks a property of the output. A target returns an empty text when
// all went well, else what went wrong; a crash or a sanitizer report is a fault as well.
//
// The same targets run under libFuzzer (fuzz/libfuzzer/entree.cpp) and in the ordinary
// test suite, which replays every input kept in tests/fixtures/fuzz/<target>/.
#include <QByteArray>
#include <QString>
#include <vector>

#include "model/document.h"
#include "parlex/entree.h"

struct EtatLectureTVT;

namespace fuzz {

using FonctionCible = QString (*)(const QByteArray& octets);

struct Cible {
    QString Nom;
    FonctionCible Executer;
};

// Every target, in name order.
std::vector<Cible> Cibles();
// The target of that name, or null.
const Cible* CibleNommee(const QString& nom);

// Adds a target to the list (see CIBLE_FUZZ).
struct Inscription {
    Inscription(const char* nom, FonctionCible executer);
};

// Once per process, before any target runs: an offscreen application when there is none,
// a temporary program folder and settings folder holding the shipped built-in types and
// English language file, that language loaded, modal windows and messages passed over
// unanswered (the readers tell the user about damaged files; nobody is there to answer)
// and a request to end the program turned into an abort.
void Preparer();

// Writes the bytes as the file nom of a temporary working folder and returns its path.
QString EcrireFichier(const QString& nom, const QByteArray& octets);
// Reads back a file the targets wrote (empty when missing).
QByteArray LireOctets(const QString& chemin);

// The shipped built-in types, loaded once, for the readers that bind components to types.
const CatalogueTypes& CatalogueDAT();

// The file name the library reader expects for these bytes: the built-in file's when the
// header names that kind, else a library's.
QString NomBibliotheque(const QByteArray& octets);
// Reads a library as the type editor does (types as stored); false when its header is
// refused.
bool LireBibliotheque(const QString& chemin, ListeTypesT& types, EtatLectureTVT& etat);

// Reads a circuit document as File Open does, into a new document with the built-in
// types; false when it is refused. version gets the version its header names (-1 when the
// header is not a document's).
bool LireDocument(const QString& chemin, Document& doc, int16_t& version);

// Shows the first bytes of two texts that differ, for the fault report.
QString Difference(const QString& quoi, const QByteArray& avant, const QByteArray& apres);

// Draws the values of a generated input (a document, settings, texts) from the fuzz bytes,
// in order; once they are used up every draw gives the lowest value, so any input makes a
// whole case.
class Tirage {
public:
    explicit Tirage(const QByteArray& octets) : octets_(octets) {}
    uint8_t Octet() { return pos_ < octets_.size() ? uint8_t(octets_[pos_++]) : 0; }
    bool Booleen() { return Octet() & 1; }
    // An integer from min to max, both included.
    int64_t Entier(int64_t min, int64_t max);
    // Any double from eight bytes, infinities and NaN included.
    double Reel();
    // A text of at most max characters: a byte gives its Windows-1252 character (line
    // breaks, NUL, quotes and markup included); 0xFF followed by two bytes gives any UTF-16
    // unit, so characters outside the code page and lone surrogates come too.
    QString Texte(int max);
    bool Fini() const { return pos_ >= octets_.size(); }

private:
    const QByteArray& octets_;
    qsizetype pos_ = 0;
};

} // namespace fuzz

// Two entries of a language file whose six fields are the same.
inline bool EntreesEgales(const Entree& a, const Entree& b)
{
    return a.Categ == b.Categ && a.Feuille == b.Feuille && a.Controle == b.Controle && a.Propriete == b.Propriete &&
        a.Valeur == b.Valeur && a.Index == b.Index;
}

// Defines the target nom: CIBLE_FUZZ(document) { ... return {}; } with the input in octets.
#define CIBLE_FUZZ(nom)                                                                        \
    static QString Cible_##nom(const QByteArray& octets);                                     \
    static const fuzz::Inscription inscription_##nom(#nom, &Cible_##nom);                     \
    static QString Cible_##nom(const QByteArray& octets)
