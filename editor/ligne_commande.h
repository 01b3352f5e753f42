#pragma once
// The command line of Tavrin: an optional command word, then the libraries and the
// document to open.
#include <QString>
#include <QStringList>

// Most arguments the start-up looks at; the rest are ignored.
constexpr int NbArgumentsMax = 100;

struct LigneCommande {
    // Lower-cased command word without its "/": "open" when none was given.
    QString MotCommande = QStringLiteral("open");
    // The paths, in the order given, at most NbArgumentsMax of them.
    QStringList Arguments;

    // Files named on the command line are opened only for these two words.
    bool OuvreFichiers() const;
    // "open_notvt": the libraries of the program folder are not read.
    bool SansBibliotheques() const;
};

// Splits the program's arguments (already split by the shell, program name excluded).
// The first argument is the command word when it begins with "/" and holds no further
// "/" (so "/open" is a word and "/home/a.tvd" a path); every other argument is a path.
LigneCommande DecouperLigneCommande(const QStringList& args);

// Makes every path absolute against the folder the program was started from, so that a
// document or library named by a bare or relative name behaves as one named in full (its
// folder's libraries are read; it enters the list of loaded libraries with its folder).
void RendreCheminsAbsolus(LigneCommande& l);
