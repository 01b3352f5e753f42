#include "model/document.h"

std::shared_ptr<TypeCompo> CatalogueTypes::TypeParNomsFrancais(const QString& Categ, const QString& ID) const
{
    // The whole list is walked: when two loaded types share the pair, the later one wins.
    // QString equality is the exact, case-sensitive comparison the program uses for names.
    std::shared_ptr<TypeCompo> trouve;
    for (const auto& t : ListeTypesCompo)
        if (t->ID == ID && t->Categ == Categ)
            trouve = t;
    return trouve;
}
