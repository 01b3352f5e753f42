#pragma once
// What the component-type editor needs of the main window. The main window implements it
// and hands it to the editor when it creates it; the editor never sees the main window.
#include "model/document.h"
#include "model/etat_vue.h"

#include <QStringList>

class HoteTypeCompoEdit {
public:
    virtual ~HoteTypeCompoEdit() = default;
    // The main window's view state: the screen scale at zoom 1 (CoefZoom1), the displayed
    // grid pitch and the colour table, which the editor's three views draw with.
    virtual const EtatVue& VueHote() const = 0;
    // The types the main window has loaded (built-in types first), only ever read: they
    // translate categories and are the source of imports.
    virtual const ListeTypesT& TypesCharges() const
    {
        static const ListeTypesT aucun;
        return aucun;
    }
    // The French (Alias false) or English categories of the loaded types.
    virtual QStringList CategoriesChargees(bool Alias) const
    {
        (void)Alias;
        return {};
    }
    // The user manual's page for the interface language: the local page's path, else its
    // on-line address; empty when there is neither.
    virtual QString AdresseManuel() const { return {}; }
    // The categories the main window's placing panel lists, in its language and order.
    virtual QStringList CategoriesPlacement() const { return {}; }
};
