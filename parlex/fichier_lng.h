#pragma once
// Parlex's reading and writing of language files (".LNG" and ".LNT"): the entries in file
// order, duplicates included, in exactly the layout the language loader reads.
#include "parlex/entree.h"

#include <QString>

struct FichierEntrees {
    QString Logiciel;  // first field of line 1
    QString Langue;    // second field of line 1
    CollectionEntrees Entrees;
};

// Reads a language file. False, with the reason in erreur, when the file cannot be read or
// does not follow the layout; f is then left untouched.
bool LireFichierEntrees(const QString& chemin, FichierEntrees& f, QString* erreur = nullptr);
bool AnalyserEntrees(const QByteArray& octets, FichierEntrees& f, QString* erreur = nullptr);

// Why the entries could not be written so that the loader reads them back: a name holding a
// double quote or a line break, a text longer than 32767 characters, a negative index.
// Empty when they can. Entries of a kind other than 1, 2 and 3 are left out of the file and
// are not checked.
QString ProblemeEcriture(const FichierEntrees& f);

// The bytes of the file. Majuscules writes the upper-case copy: the language name and every
// text in capitals, one character for one, so every length stays right.
QByteArray OctetsFichierEntrees(const FichierEntrees& f, bool Majuscules = false);

// Writes the file through a temporary file renamed over the target once complete. False,
// with the reason in erreur, when the entries cannot be written (ProblemeEcriture) or the
// file cannot; the old file then stays as it was.
bool EcrireFichierEntrees(const QString& chemin, const FichierEntrees& f, bool Majuscules = false,
                          QString* erreur = nullptr);

// The capital of each character where it has one in the files' character set, so that the
// length never changes.
QString MajusculesTexte(const QString& texte);
