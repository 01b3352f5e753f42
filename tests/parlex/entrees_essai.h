#pragma once
// Entries written in one line for the tests' tables.
#include "parlex/entree.h"

inline Entree entree(int16_t categ, const QString& f, const QString& c, int16_t index, const QString& p,
                     const QString& v = {})
{
    Entree e;
    e.Categ = categ;
    e.Feuille = f;
    e.Controle = c;
    e.Index = index;
    e.Propriete = p;
    e.Valeur = v;
    return e;
}
