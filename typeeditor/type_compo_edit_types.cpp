// The editor's commands on whole types: a new type, new names for the current one, its
// deletion; the copy and paste of a type's geometry, and the import of a loaded type.
// Only the editor's own library changes; the main window's types are only read.
#include "typeeditor/type_compo_edit.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "typeeditor/hote_type_compo_edit.h"
#include "typeeditor/noms_type.h"
#include "typeeditor/type_compo_edit_importer.h"
#include "typeeditor/type_compo_edit_nouv.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const QString Etoile = QStringLiteral("*");

void Refuser(const char* Texte, const char* Titre)
{
    Mess::Montrer(LNG_GetMsg("TypeCompoEdit", Texte), 0, LNG_GetMsg("TypeCompoEdit", Titre));
}

// Offers each text of the lists in the category box, once. The box keeps the text it
// held: the first entry added to an empty box would otherwise become its text, and a
// type confirmed with no category typed would land in that category.
void Offrir(QComboBox* Boite, std::initializer_list<const QStringList*> Listes)
{
    const QString texte = Boite->currentText();
    for (const QStringList* l : Listes)
        for (const QString& c : *l)
            if (Boite->findText(c, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                Boite->addItem(c);
    if (Boite->currentText() != texte) {
        Boite->setCurrentIndex(-1);
        Boite->setEditText(texte);
    }
}

} // namespace

TypeCompoEditNouv& TypeCompoEdit::DialogueNoms()
{
    if (!nouv_)
        nouv_ = std::make_unique<TypeCompoEditNouv>();
    return *nouv_;
}

TypeCompoEditImporter& TypeCompoEdit::DialogueImport()
{
    if (!importer_)
        importer_ = std::make_unique<TypeCompoEditImporter>();
    return *importer_;
}

bool TypeCompoEdit::DemanderNoms(bool Nouveau, TypeCompo* Courant, NomsType& Noms)
{
    const bool bi = M_Bilingue->isChecked();
    const bool anglais = Hote_.VueHote().LangueAnglaise;
    const ModeNoms mode = ModeDesNoms(bi, anglais);
    TypeCompoEditNouv& d = DialogueNoms();
    d.Load();
    d.Contexte(&Liste_TypeCompoEdit, &Hote_.TypesCharges(), anglais);
    const QStringList fr = Hote_.CategoriesChargees(false), en = Hote_.CategoriesChargees(true);
    if (mode != ModeNoms::Anglais)
        Offrir(d.ListeCateg, { &Liste_CatTavrinTVT, &fr });
    if (mode != ModeNoms::Francais)
        Offrir(d.ListeCateg_Alias, { &Liste_CatAliasTavrinTVT, &en });
    if (Courant) {
        // Filled by hand: the copying between the ID fields must not run over them.
        d.TexteID_Tag = d.TexteID_Alias_Tag = Etoile;
        if (mode != ModeNoms::Anglais) {
            d.TexteID->setText(Courant->ID);
            d.ListeCateg->setEditText(Courant->Categ);
        }
        if (mode != ModeNoms::Francais) {
            d.TexteID_Alias->setText(Courant->ID_Alias);
            d.ListeCateg_Alias->setEditText(Courant->Categ_Alias);
        }
    }
    d.show1(Nouveau, bi);
    if (d.Tag != QLatin1String("OK"))
        return false;

    // Confirmed names count as a change, accepted or not.
    MarquerModifie();
    Noms = NomsType { d.TexteID->text(), d.ListeCateg->currentText(), d.TexteID_Alias->text(),
                      d.ListeCateg_Alias->currentText() };
    const char* titre = Nouveau ? "TypeNouveauErreurTitre" : "TypeModifierErreurTitre";
    if (NomManquant(Noms, mode)) {
        Refuser(Nouveau ? "TypeNouveauErreur2Msg" : "TypeModifierErreur2Msg", titre);
        return false;
    }
    if (TypeDeMemesNoms(Liste_TypeCompoEdit, Noms, mode, Courant)) {
        Refuser(Nouveau ? "TypeNouveauErreur1Msg" : "TypeModifierErreur1Msg", titre);
        return false;
    }
    return true;
}

void TypeCompoEdit::AjouterType(std::shared_ptr<TypeCompo> t)
{
    Liste_TypeCompoEdit.push_back(t);
    {
        const QSignalBlocker b1(Choix_ID), b2(Choix_ID_Alias);
        Choix_ID->addItem(t->ID);
        Choix_ID_Alias->addItem(t->ID_Alias);
        Choix_ID->setCurrentIndex(Choix_ID->count() - 1);
    }
    Choix_ID_Change();
}

void TypeCompoEdit::CD_TypeCompo_Nouveau_Click()
{
    SelRapide_Liste_LostFocus();
    NomsType noms;
    if (!DemanderNoms(true, nullptr, noms))
        return;
    auto t = std::make_shared<TypeCompo>();
    DonnerNoms(*t, noms, ModeDesNoms(M_Bilingue->isChecked(), Hote_.VueHote().LangueAnglaise));
    t->Etirable = DialogueNoms().Option_Etirable->isChecked();
    if (t->Etirable) {
        // The left and right ends of a stretchable type.
        t->AddPastille(0, 0, 1, 80, 26);
        t->AddPastille(0, 0, 1, 80, 26);
    }
    AjouterType(t);
    AjouterSiAbsent(Liste_CatAliasTavrinTVT, t->Categ_Alias);
    AjouterSiAbsent(Liste_CatTavrinTVT, t->Categ);
}

void TypeCompoEdit::CD_TypeCompo_Modifier_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* t = TypeCompoEnCours();
    if (!t)
        return;
    NomsType noms;
    if (!DemanderNoms(false, t, noms))
        return;
    DonnerNoms(*t, noms, ModeDesNoms(M_Bilingue->isChecked(), Hote_.VueHote().LangueAnglaise));
    Choix_Categ->setText(t->Categ);
    Choix_Categ_Alias->setText(t->Categ_Alias);
    {
        const QSignalBlocker b1(Choix_ID), b2(Choix_ID_Alias);
        Choix_ID->setItemText(Choix_ID->currentIndex(), t->ID);
        Choix_ID_Alias->setItemText(Choix_ID_Alias->currentIndex(), t->ID_Alias);
    }
    AjouterSiAbsent(Liste_CatAliasTavrinTVT, t->Categ_Alias);
    AjouterSiAbsent(Liste_CatTavrinTVT, t->Categ);
}

void TypeCompoEdit::CD_TypeCompo_Supprimer_Click()
{
    SelRapide_Liste_LostFocus();
    const int i = Choix_ID->currentIndex();
    TypeCompo* t = TypeCompoEnCours();
    if (!t)
        return;
    // A category goes when no other type uses it any more.
    auto retirerCategorie = [&](QStringList& liste, QString TypeCompo::*nom) {
        for (const auto& autre : Liste_TypeCompoEdit)
            if (autre.get() != t && autre.get()->*nom == t->*nom)
                return;
        liste.removeOne(t->*nom);
    };
    retirerCategorie(Liste_CatAliasTavrinTVT, &TypeCompo::Categ_Alias);
    retirerCategorie(Liste_CatTavrinTVT, &TypeCompo::Categ);
    Liste_TypeCompoEdit.erase(Liste_TypeCompoEdit.begin() + i);
    {
        const QSignalBlocker b1(Choix_ID), b2(Choix_ID_Alias);
        Choix_ID->removeItem(i);
        Choix_ID_Alias->removeItem(i);
    }
    MarquerModifie();
    if (Choix_ID->count() == 0) {
        // No type is current: nothing of the deleted one stays on show.
        ViderAffichage();
        return;
    }
    {
        const QSignalBlocker b(Choix_ID);
        Choix_ID->setCurrentIndex(i < Choix_ID->count() ? i : i - 1);
    }
    Choix_ID_Change();
}

void TypeCompoEdit::M_EditionCopier_Click()
{
    const TypeCompo* t = TypeCompoEnCours();
    if (!t)
        return;
    auto copie = std::make_shared<TypeCompo>();
    CopierGeometrie(*t, *copie);
    PressePapierTypeCompo = std::move(copie);
}

void TypeCompoEdit::M_EditionColler_Click()
{
    TypeCompo* t = TypeCompoEnCours();
    if (!t)
        return;
    if (!PressePapierTypeCompo) {
        Refuser("CollerErreurMsg", "CollerErreurTitre");
        return;
    }
    if (Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "CollerMsg"), 4, LNG_GetMsg("TypeCompoEdit", "CollerTitre")) != 6)
        return;
    CopierGeometrie(*PressePapierTypeCompo, *t);
    Actu_TypeCompo();
    MarquerModifie();
}

void TypeCompoEdit::M_EditionImporter_Click()
{
    SelRapide_Liste_LostFocus();
    const bool anglais = Hote_.VueHote().LangueAnglaise;
    const TypeCompo* source = DialogueImport().Importer(Hote_.TypesCharges(), Hote_.CategoriesPlacement(), anglais);
    if (!source)
        return;
    auto t = std::make_shared<TypeCompo>();
    // The mark of a loaded library is not part of the name: stored, it would grow at each load.
    t->ID = SansMarqueBibliotheque(source->ID);
    t->ID_Alias = SansMarqueBibliotheque(source->ID_Alias);
    t->Categ = source->Categ;
    t->Categ_Alias = source->Categ_Alias;
    CopierGeometrie(*source, *t);
    AjouterType(t);
    const ModeNoms mode = ModeDesNoms(M_Bilingue->isChecked(), anglais);
    const NomsType noms { t->ID, t->Categ, t->ID_Alias, t->Categ_Alias };
    if (!TypeDeMemesNoms(Liste_TypeCompoEdit, noms, mode, t.get())) {
        AjouterSiAbsent(Liste_CatAliasTavrinTVT, t->Categ_Alias);
        AjouterSiAbsent(Liste_CatTavrinTVT, t->Categ);
    } else {
        Refuser("TypeImporterErreurMsg", "TypeImporterErreurTitre");
        CD_TypeCompo_Modifier_Click();
    }
    MarquerModifie();
}
