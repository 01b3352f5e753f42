#pragma once
// The command line of Tavrin: an optional command word, then the libraries and the
// document to open.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Most arguments the start-up looks at; the rest are ignored.
constexpr int NbArgumentsMax = 100;

struct LigneCommande {
    // Lower-cased command word without its "/": "open" when none was given.
    QString MotCommande = QStringLiteral("open");
    // The first argument as given when it was taken for a command word ("/OPEN", "/x").
    QString MotTape;
    // The paths, in the order given, at most NbArgumentsMax of them.
    QStringList Arguments;
    // Beside each path: true when its name is not in the system's character set. Such a name
    // reaches the program with replacement characters and names no file it can open.
    QList<bool> HorsJeu;

    bool EstHorsJeu(qsizetype i) const { return HorsJeu.value(i); }

    // Files named on the command line are opened only for these two words (or none); any
    // other word is one the program does not know, and is told.
    bool OuvreFichiers() const;
    // "open_notvt": the libraries of the program folder are not read.
    bool SansBibliotheques() const;
};

// Whether a file (not a folder) is there; platform::fileExists unless a test stands in.
using FichierPresent = bool (*)(const QString& Chemin);

// Splits the program's arguments (already split by the shell, program name excluded).
// The first argument is the command word when it begins with "/" and holds no further
// "/" (so "/open" is a word and "/home/a.tvd" a path), unless it names an existing file
// and is no word the program knows: "/board.tvd" of the root folder is a path. Every other
// argument is a path. horsJeu, when given, marks each argument whose bytes were not in the
// system's character set.
LigneCommande DecouperLigneCommande(const QStringList& args, const QList<bool>& horsJeu = {},
                                    FichierPresent Present = nullptr);

// The program's arguments after its name, decoded as file names, and which of them are not
// in the system's character set (argv as main receives it, before anything decoded it).
struct ArgumentsProgramme {
    QStringList Textes;
    QList<bool> HorsJeu;
};
ArgumentsProgramme LireArgumentsProgramme(int argc, const char* const* argv);

// Makes every path absolute against the folder the program was started from, so that a
// document or library named by a bare or relative name behaves as one named in full (its
// folder's libraries are read; it enters the list of loaded libraries with its folder).
void RendreCheminsAbsolus(LigneCommande& l);
