// The Edit menu's component-type editor and what it sees of the main window.
#include "editor/tavrin.h"

#include "editor/aide.h"
#include "editor/quitter.h"
#include "language/lng_module.h"
#include "platform/folders.h"
#include "typeeditor/hote_type_compo_edit.h"
#include "typeeditor/type_compo_edit.h"

#include <QAction>
#include <QListWidget>
#include <QObject>

// The editor's host and the owner of its window. A child of the main window, so both go
// with it.
class PassageTypeCompoEdit : public QObject, public HoteTypeCompoEdit {
public:
    explicit PassageTypeCompoEdit(Tavrin& t) : QObject(&t), T(t) {}

    const EtatVue& VueHote() const override { return T.Vue; }
    const ListeTypesT& TypesCharges() const override { return T.Catalogue.ListeTypesCompo; }
    QStringList CategoriesChargees(bool Alias) const override
    {
        return Alias ? T.ListeCategoriesAlias : T.ListeCategories;
    }
    QString AdresseManuel() const override
    {
        return ::AdresseManuel(NomLangue(), platform::programFolder(), LireAdresses().ManuelEnLigne);
    }
    QStringList CategoriesPlacement() const override
    {
        QStringList l;
        for (int i = 0; i < T.MC_ListeCateg->count(); ++i)
            l << T.MC_ListeCateg->item(i)->text();
        return l;
    }

    TypeCompoEdit& Editeur()
    {
        if (!editeur_)
            editeur_ = std::make_unique<TypeCompoEdit>(*this);
        return *editeur_;
    }

private:
    Tavrin& T;
    std::unique_ptr<TypeCompoEdit> editeur_;
};

void Tavrin::ConnecterEditeurTypes()
{
    PassageTypes = new PassageTypeCompoEdit(*this);
    if (auto* a = Ctl<QAction>(QStringLiteral("M_EditionEditeurTypeCompo"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { M_EditionEditeurTypeCompo_Click(); });
    }
    DefinirFermerTypeCompoEdit([](platform::Form& f) {
        auto* e = qobject_cast<TypeCompoEdit*>(&f);
        return e && e->FermerTypeCompoEdit();
    });
}

TypeCompoEdit& Tavrin::FenetreTypeCompoEdit() { return PassageTypes->Editeur(); }

void Tavrin::M_EditionEditeurTypeCompo_Click()
{
    TypeCompoEdit& e = FenetreTypeCompoEdit();
    // The first use loads the window, and loading shows it.
    e.Load();
    if (!e.isVisible())
        e.Show(false);
}
