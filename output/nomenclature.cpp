/*
 * A window listing the document's components as fixed-width text lines under a header line, with
 * menus to sort them, check their references, save the list as text and close. show1 numbers the
 * components, resets the sort to the first entry and fills the list. Sorting and checking change
 * the component list itself and then refill the view. Releasing the mouse on a line opens a shared
 * PropsNom dialog on that component's reference and value, writes the edit back, widens the
 * columns when needed and marks the document modified.
 */
#include "output/nomenclature.h"

#include "language/caracteres_perdus.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "language/zone_travail.h"
#include "model/etat_vue.h"
#include "output/hote_sorties.h"
#include "output/props_nom.h"
#include "platform/app.h"
#include "platform/files.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

Nomenclature::Nomenclature(HoteSorties& hote, QWidget* parent)
    : platform::Form(QStringLiteral("Nomenclature"), parent), hote_(hote)
{
    setWindowFlag(Qt::Dialog);
    SetCaption(QStringLiteral("Nomenclature"));
    QMenu* f = AddMenu(nullptr, QStringLiteral("Menu_Fichier"), QStringLiteral("&Fichier"));
    connect(AddMenuItem(f, QStringLiteral("Menu_FichierEnregistrer"), QStringLiteral("Enregistrer (ascii)...")),
            &QAction::triggered, this, [this] { Menu_FichierEnregistrer_Click(); });
    connect(AddMenuItem(f, QStringLiteral("Menu_FichierVerifRef"), QStringLiteral("Vérifier les références...")),
            &QAction::triggered, this, [this] { Menu_FichierVerifRef_Click(); });
    f->addSeparator();
    connect(AddMenuItem(f, QStringLiteral("Menu_FichierFermer"), QStringLiteral("Fermer")), &QAction::triggered, this,
            [this] { Menu_FichierFermer_Click(); });
    QMenu* t = AddMenu(nullptr, QStringLiteral("Menu_Tri"), QStringLiteral("&Tri"));
    // The entry's index, 0 to 5, is what TrierNomenclature receives; only the first entry is
    // checked at start.
    const char* const tris[6] = {"Historique", "Catégorie", "Type", "Référence", "Valeur", "Face"};
    for (int16_t i = 0; i < 6; ++i) {
        QAction* a = AddMenuItem(t, QStringLiteral("Menu_TriChoix"), QString::fromUtf8(tris[i]), i);
        a->setCheckable(true);
        a->setChecked(i == 0);
        Menu_TriChoix[size_t(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] { Menu_TriChoix_Click(i); });
    }

    ListeNom = new QListWidget(this);
    ListeNom->setObjectName(QStringLiteral("ListeNom"));
    // A fixed-pitch font keeps the padded columns aligned.
    QFont police(QStringLiteral("Courier New"));
    police.setPointSizeF(8.25);
    police.setStyleHint(QFont::TypeWriter);
    ListeNom->setFont(police);
    // The filter watches the viewport, since mouse events reach it rather than the list.
    ListeNom->viewport()->installEventFilter(this);
    resize(platform::twipsToPixelsX(9000), platform::twipsToPixelsY(6000));
}

// Deletes the line dialog if DialogueLigne created it.
Nomenclature::~Nomenclature() { delete props_.data(); }

bool Nomenclature::Anglais() const { return hote_.VueSorties().LangueAnglaise; }

// Five column titles, looked up in the translation file on each call.
EntetesNomenclature Nomenclature::Entetes() const
{
    const QString s = QStringLiteral("Tavrin");
    return {LNG_GetMsg(s, QStringLiteral("NomenclatureCateg")), LNG_GetMsg(s, QStringLiteral("NomenclatureType")),
            LNG_GetMsg(s, QStringLiteral("NomenclatureRef")), LNG_GetMsg(s, QStringLiteral("NomenclatureValeur")),
            LNG_GetMsg(s, QStringLiteral("Face"))};
}

void Nomenclature::show1(bool Verif)
{
    if (!IsLoaded())
        Load();
    LibellesFace = LibellesFaces(LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("MotCMS")));
    ListeComposantsT& liste = hote_.DocumentSorties().ListeComposants;
    Largeurs = CalculerLargeurs(liste, Entetes(), Anglais());
    // Numbers are 1-based, in the list's current order; Marked is cleared for every component.
    for (size_t i = 0; i < liste.size(); ++i) {
        liste[i]->NumListe = int16_t(i + 1);
        liste[i]->Marked = false;
    }
    // The sort menu goes back to its first entry, matching the fresh numbering.
    for (int i = 0; i < 6; ++i)
        Menu_TriChoix[size_t(i)]->setChecked(i == 0);
    // The reference check refills the list itself, so one of the two calls is enough.
    if (Verif)
        Menu_FichierVerifRef_Click();
    else
        RemplirListe();
    Show(true);
}

void Nomenclature::Form_Load()
{
    TraduireForme(QStringLiteral("Nomenclature"));
    PlacerFenetre(*this, 0, 0, 0);
}

void Nomenclature::Form_Resize()
{
    // The list takes all the space under the menu bar, except in window state 1.
    if (WindowState() != 1)
        ListeNom->setGeometry(0, MenuBar()->height(), width(), std::max(0, height() - MenuBar()->height()));
}

void Nomenclature::RemplirListe()
{
    const ListeComposantsT& liste = hote_.DocumentSorties().ListeComposants;
    ListeNom->clear();
    ListeNom->addItem(LigneEntete(Largeurs, Entetes()));
    // Each line keeps its component's 1-based position in UserRole, so a click finds the component
    // whatever the line's row; row 0 is the header.
    const std::vector<int> lignes = PositionsParLigne(liste);
    for (int pos : lignes) {
        auto* item = new QListWidgetItem(FormaterLigne(pos, *liste[size_t(pos - 1)], Largeurs, Anglais(), LibellesFace));
        item->setData(Qt::UserRole, pos);
        ListeNom->addItem(item);
    }
    ListeNom->repaint();
}

void Nomenclature::Menu_TriChoix_Click(int16_t Index)
{
    for (int i = 0; i < 6; ++i)
        Menu_TriChoix[size_t(i)]->setChecked(i == Index);
    // The component list itself is reordered, so any output built from it afterwards follows this
    // order too.
    TrierNomenclature(hote_.DocumentSorties().ListeComposants, Index, Anglais());
    RemplirListe();
}

void Nomenclature::Menu_FichierVerifRef_Click()
{
    VerifierReferences(hote_.DocumentSorties().ListeComposants);
    RemplirListe();
}

void Nomenclature::Menu_FichierFermer_Click() { Hide(); }

PropsNom& Nomenclature::DialogueLigne()
{
    // An existing dialog that was unloaded is loaded again; the first call creates it.
    if (props_ && !props_->IsLoaded())
        props_->Load();
    if (!props_)
        props_ = new PropsNom();
    return *props_;
}

void Nomenclature::ListeNom_MouseUp()
{
    const int r = ListeNom->currentRow();
    // Row 0 is the header, and a list holding only the header has nothing to edit.
    if (ListeNom->count() <= 1 || r <= 0)
        return;
    QListWidgetItem* item = ListeNom->item(r);
    const int pos = item->data(Qt::UserRole).toInt();
    ListeComposantsT& liste = hote_.DocumentSorties().ListeComposants;
    // A position outside the component list is ignored.
    if (pos < 1 || pos > int(liste.size()))
        return;
    Composant& c = *liste[size_t(pos - 1)];
    PropsNom& d = DialogueLigne();
    d.Load();
    d.TxtRef->setText(c.Ref);
    d.TxtValeur->setText(c.Valeur);
    d.Show(true);
    // The dialog is shown modally; an empty Tag afterwards leaves the component unchanged.
    const QString tag = d.Tag;
    if (!tag.isEmpty()) {
        c.Ref = d.TxtRef->text();
        c.Valeur = d.TxtValeur->text();
        bool elargi = false;
        // Example: a 6-character reference in a column 5 wide widens it to 6; every line is then
        // rebuilt so the columns stay aligned, otherwise only this line is rewritten.
        if (c.Ref.size() > Largeurs.Ref) {
            Largeurs.Ref = int32_t(c.Ref.size());
            elargi = true;
        }
        if (c.Valeur.size() > Largeurs.Valeur) {
            Largeurs.Valeur = int32_t(c.Valeur.size());
            elargi = true;
        }
        if (elargi)
            RemplirListe();
        else
            item->setText(FormaterLigne(pos, c, Largeurs, Anglais(), LibellesFace));
        hote_.DefinirModifie(true);
    }
    // The tag OKVERIF also reruns the reference check after the edit.
    if (tag == QStringLiteral("OKVERIF"))
        Menu_FichierVerifRef_Click();
    ListeNom->repaint();
}

void Nomenclature::Menu_FichierEnregistrer_Click()
{
    const QString chemin = Select_File::SFichier(2, QStringLiteral("*.txt"));
    if (chemin.isEmpty())
        return;
    const QString texte = NomenclatureTXT(hote_.DocumentSorties().ListeComposants, Anglais(), LibellesFace);
    // A character the code page cannot hold is named, line by line, instead of written "?".
    CaracteresPerdus pertes;
    // The text is checked line by line, split at CR LF.
    for (const QString& ligne : texte.split(QStringLiteral("\r\n")))
        pertes.Verifier(ligne);
    QString erreur;
    // When any character would be lost the file is not written and the reason is shown instead; a
    // successful write returns with no message.
    if (!pertes.Vide())
        erreur = pertes.Raison();
    else if (platform::writeTextFile(chemin, texte, platform::LineEnds::Keep, &erreur))
        return;
    Mess::Montrer(LNG_GetMsg(QStringLiteral("Nomenclature"), QStringLiteral("EnregistrerErreurMsg")) +
                      QStringLiteral("\r\n") + chemin + QStringLiteral("\r\n") + erreur,
                  0, LNG_GetMsg(QStringLiteral("Nomenclature"), QStringLiteral("EnregistrerErreurTitre")));
}

bool Nomenclature::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListeNom->viewport() && e->type() == QEvent::MouseButtonRelease)
        ListeNom_MouseUp();
    // The event always goes on to the base filter, so the list still handles the release itself.
    return platform::Form::eventFilter(o, e);
}
