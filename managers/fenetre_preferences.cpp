/*
 * Holds the registered preferences window in a function-local static, null until
 * DefinirFenetrePreferences sets it.
 */
#include "managers/fenetre_preferences.h"

namespace {

FenetrePreferences*& fenetre()
{
    static FenetrePreferences* f = nullptr;
    return f;
}

} // namespace

void DefinirFenetrePreferences(FenetrePreferences* f) { fenetre() = f; }

FenetrePreferences* FenetrePreferencesCourante() { return fenetre(); }
