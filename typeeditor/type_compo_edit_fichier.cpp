// The editor's File menu: a new library, a library read from a file, the library written
// to its file or to another, and the close. Only the editor's own library is touched.
#include "typeeditor/type_compo_edit.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "model/bibliotheque_tvt.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "typeeditor/entrees_type.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

const QString FiltreTVT = QStringLiteral("*.tvt");

// True when two paths name the same file (the second existing or not).
bool MemeFichier(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

void TypeCompoEdit::TitreBibliotheque()
{
    SetCaption(NomFichierBibliotheque_.isEmpty() ? LNG_GetMsg("TypeCompoEdit", "MeCaption2")
                                                 : LNG_GetMsg("TypeCompoEdit", "MeCaption") + NomFichierBibliotheque_);
}

void TypeCompoEdit::ViderAffichage()
{
    {
        const QSignalBlocker b1(Choix_ID), b2(Choix_ID_Alias), b3(Choix_Pastille), b4(Choix_Solide);
        Choix_ID_Alias->clear();
        Choix_ID->clear();
        Choix_Solide->clear();
        Choix_Pastille->clear();
    }
    // Nothing of the former type stays on show.
    Choix_Categ->clear();
    Choix_Categ_Alias->clear();
    Label_Etirable->clear();
    // A value typed and not taken goes with the fields: none of them is light red any more.
    for (QLineEdit* c : { Choix_PX, Choix_PY, Choix_PCal, Choix_PCalT, Choix_PPX, Choix_PPY, Choix_PPZ, Choix_SX,
                          Choix_SY, Choix_SZ, Choix_STX, Choix_STY, Choix_STZ, Choix_SAngle }) {
        c->clear();
        DefinirCouleurFond(c, Blanc);
    }
    {
        const QSignalBlocker b(Check_Patte);
        Check_Patte->setChecked(false);
    }
    for (const EtatConception& e : bandesConception_) {
        e.w->setVisible(e.montre);
        e.w->setEnabled(e.actif);
    }
    QStringList textes;
    for (const TexteConception& t : textesSolide_) {
        if (auto* l = qobject_cast<QLabel*>(t.w))
            l->setText(t.texte);
        t.w->setToolTip(t.bulle);
        textes << t.w->objectName();
    }
    TraduireControles(*this, textes);
    DefinirCouleurFond(Choix_SCouleur3D, Blanc);
    // The pictures as the window first shows them, not in the background of the last icon.
    for (platform::PictureBox* p : { Choix_PTyp, Choix_STyp }) {
        p->surface().BackColor = Blanc;
        p->surface().Cls();
        p->Refresh();
    }
    for (auto* v : vues_) {
        v->ImageVue->surface().Cls();
        v->ImageVue->Refresh();
    }
}

void TypeCompoEdit::RemplirListesTypes()
{
    MajListesEnCours = true;
    {
        const QSignalBlocker b1(Choix_ID), b2(Choix_ID_Alias);
        Choix_ID->clear();
        Choix_ID_Alias->clear();
        for (const auto& t : Liste_TypeCompoEdit) {
            Choix_ID->addItem(t->ID);
            Choix_ID_Alias->addItem(t->ID_Alias);
        }
        if (Choix_ID->count() > 0) {
            Choix_ID->setCurrentIndex(Choix_ID->count() - 1);
            Choix_ID_Alias->setCurrentIndex(Choix_ID_Alias->count() - 1);
        }
    }
    MajListesEnCours = false;
}

void TypeCompoEdit::M_FichierNouveau_Click()
{
    if (!Liste_TypeCompoEdit.empty() && Modifie() &&
        Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "FichierNouveauMsg"), 4,
                      LNG_GetMsg("TypeCompoEdit", "FichierNouveauMsg")) != 6)
        return;
    Liste_CatTavrinTVT.clear();
    Liste_CatAliasTavrinTVT.clear();
    Liste_TypeCompoEdit.clear();
    ViderAffichage();
    NomFichierBibliotheque_.clear();
    MarquerModifie();
    TitreBibliotheque();
}

void TypeCompoEdit::M_FichierOuvrir_Click()
{
    if (!Liste_TypeCompoEdit.empty() && Modifie() &&
        Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "FichierOuvrirMsg"), 4,
                      LNG_GetMsg("TypeCompoEdit", "FichierOuvrirTitre")) != 6)
        return;
    const QString chemin = Select_File::SFichier(1, FiltreTVT);
    if (chemin.isEmpty())
        return;
    // Read apart, so that a refused or damaged file leaves the library, its path and its
    // state as they were. The editor's reading never ends the program and never counts
    // built-in types, whatever the file's name.
    ListeTypesT lu;
    EtatLectureTVT etat;
    const QString rapport = LireFichierTVT(chemin, lu, false, false, 0, &etat);
    if (etat.EnteteRefusee)
        return; // the header check has shown its message
    if (etat.Endommage) {
        Mess::Montrer(rapport, 0, LNG_GetMsg("TypeCompoEdit", "OuvrirPbTitre"));
        return;
    }
    Liste_TypeCompoEdit = std::move(lu);
    ViderAffichage();
    RemplirListesTypes();
    Actu_TypeCompo();
    Liste_CatAliasTavrinTVT = CategoriesDistinctes(Liste_TypeCompoEdit, true);
    Liste_CatTavrinTVT = CategoriesDistinctes(Liste_TypeCompoEdit, false);
    NomFichierBibliotheque_ = chemin;
    M_FichierEnregistrer->setEnabled(false);
    TitreBibliotheque();
}

void TypeCompoEdit::M_FichierEnregistrer_Click()
{
    if (NomFichierBibliotheque_.isEmpty()) {
        M_FichierEnregistrerSous_Click();
        return;
    }
    if (!platform::fileExists(NomFichierBibliotheque_)) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "FichierEnregistrer"), 0, LNG_GetMsg("Tavrin", "FichierEnregistrerTitre"));
        M_FichierEnregistrerSous_Click();
        return;
    }
    EcrireFichierTVT(NomFichierBibliotheque_);
}

void TypeCompoEdit::M_FichierEnregistrerSous_Click()
{
    const QString chemin = ChoisirFichierAEcrire(FiltreTVT, QStringLiteral(".tvt"));
    if (chemin.isEmpty())
        return;
    EcrireFichierTVT(chemin);
}

void TypeCompoEdit::M_FichierFermer_Click() { FermerTypeCompoEdit(); }

bool TypeCompoEdit::EcrireFichierTVT(const QString& Chemin)
{
    // The program's own built-in types are not the editor's to replace.
    if (MemeFichier(Chemin, CheminFichierDAT())) {
        Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "FichierDATRefuse"), 0, LNG_GetMsg("TypeCompoEdit", "EnregistrerPbTitre"));
        return false;
    }
    QString erreur;
    if (!::EcrireFichierTVT(Chemin, Liste_TypeCompoEdit, &erreur)) {
        Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "EnregistrerPb") + QStringLiteral("\r\n\r\n") + erreur, 0,
                      LNG_GetMsg("TypeCompoEdit", "EnregistrerPbTitre"));
        return false;
    }
    NomFichierBibliotheque_ = Chemin;
    M_FichierEnregistrer->setEnabled(false);
    TitreBibliotheque();
    return true;
}
