#pragma once
// What the dossier wizard sees of the main window: the open document (its dossier settings,
// its path), the view state whose colours the example pictures use, and the modified flag.
struct Document;
struct EtatVue;

class HoteDossier {
public:
    virtual ~HoteDossier() = default;
    virtual Document& DocumentOuvert() = 0;
    virtual const EtatVue& VueHote() const = 0;
    // The document counts as modified while the File menu's Save command is enabled.
    virtual void DefinirModifie(bool modifie) = 0;
};
