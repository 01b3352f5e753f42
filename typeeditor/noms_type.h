#pragma once
// The names of the component-type editor's types, apart from the window: which of the
// four names a command takes (both languages, or one language copied into the other), the
// test of two types with the same names, the category collections, the copy of a type's
// geometry and the library mark that imported names lose.
#include "model/document.h"
#include "model/type_compo.h"

#include <QString>
#include <QStringList>

// Both languages shown; else the interface language only, English or French.
enum class ModeNoms { Bilingue, Anglais, Francais };
ModeNoms ModeDesNoms(bool Bilingue, bool LangueAnglaise);

struct NomsType {
    QString ID, Categ, ID_Alias, Categ_Alias;
};

// True when one of the names the mode reads is empty (blanks are a name).
bool NomManquant(const NomsType& n, ModeNoms m);
// The type has the names of n: in both languages the French pair or the English pair, else
// the pair of the language shown. Texts compared exactly, letter case included.
bool MemesNoms(const TypeCompo& t, const NomsType& n, ModeNoms m);
// The first type of the library with the names of n, Excepte left aside; or null.
const TypeCompo* TypeDeMemesNoms(const ListeTypesT& Bibliotheque, const NomsType& n, ModeNoms m,
                                 const TypeCompo* Excepte);
// Gives the type the names of n; one language is copied into the other's names.
void DonnerNoms(TypeCompo& t, const NomsType& n, ModeNoms m);
// Appends Texte unless an equal text is there.
void AjouterSiAbsent(QStringList& l, const QString& Texte);
// Replaces the cible's stretchable flag, pads, pins and solids by copies of the source's.
void CopierGeometrie(const TypeCompo& Source, TypeCompo& Cible);
// A name without the "_" that marks the types of a loaded library.
QString SansMarqueBibliotheque(const QString& Nom);
