// The main window's output commands: printing the copper layers and the placement, the bill
// of materials and the reference check, and what the output dialogs see of the window.
#include "editor/tavrin.h"

#include "editor/commandes_fenetres.h"
#include "editor/edition_canevas.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "editor/hote_sorties_tavrin.h"
#include "output/imp_impr.h"
#include "output/infos_impr.h"
#include "output/nomenclature.h"
#include "output/typ_impr.h"
#include "platform/printer.h"

#include <QAction>
#include <QObject>
#include <QPointer>

// What the output dialogs see of the main window, and the owner of those dialogs. A child of
// the window, so both go with it.
class PassageSorties : public QObject, public SortiesTavrin {
public:
    explicit PassageSorties(Tavrin& t) : QObject(&t), SortiesTavrin(t) {}
    ~PassageSorties() override
    {
        delete typImpr_.data();
        delete impImpr_.data();
        delete nomenclature_.data();
        delete infosImpr_.data();
    }

    template <class F>
    F& Fenetre(QPointer<F>& f)
    {
        if (!f)
            f = new F(*this);
        return *f;
    }
    QPointer<TypImpr> typImpr_;
    QPointer<ImpImpr> impImpr_;
    QPointer<Nomenclature> nomenclature_;
    QPointer<InfosImpr> infosImpr_;
};

HoteSorties& Tavrin::HoteDesSorties() { return *PassageSortie; }

void Tavrin::ConnecterSorties()
{
    PassageSortie = new PassageSorties(*this);
    const std::pair<const char*, void (Tavrin::*)()> commandes[] = {
        {"Menu_FichierImprimerTyp", &Tavrin::Menu_FichierImprimerTyp_Click},
        {"Menu_FichierImprimerImp", &Tavrin::Menu_FichierImprimerImp_Click},
        {"Menu_AffichageNomenclature", &Tavrin::Menu_AffichageNomenclature_Click},
        {"Menu_AffichageVerifRef", &Tavrin::Menu_AffichageVerifRef_Click},
        {"Menu_FichierImprimerInfos", &Tavrin::Menu_FichierImprimerInfos_Click},
    };
    for (const auto& [nom, handler] : commandes) {
        if (auto* a = Ctl<QAction>(QString::fromLatin1(nom))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
        }
    }
}

// An object picked on the canvas, or a set being moved, is out of the document until it
// is dropped. Every output works on the board the user sees, as a save does: what the
// canvas holds goes back first, once the output is sure to go ahead.
bool Tavrin::ImpressionPermise(bool CircuitRequis)
{
    // The held objects count: a board whose only object is being moved is not empty.
    const Document tenus = Edition->ObjetsTenus();
    const QString cle = ErreurImpression(CircuitVide(Doc) ? tenus : Doc, CircuitRequis,
                                         int(platform::Printer::printerNames().size()));
    if (cle.isEmpty()) {
        Edition->ReposerEnCours();
        return true;
    }
    Mess::Montrer(LNG_GetMsg(QStringLiteral("Tavrin"), cle), 0,
                  LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ImprimerErreurTitre")));
    return false;
}

void Tavrin::Menu_FichierImprimerTyp_Click()
{
    if (ImpressionPermise(true))
        FenetreTypImpr().show1();
}

void Tavrin::Menu_FichierImprimerImp_Click()
{
    if (ImpressionPermise(true))
        FenetreImpImpr().show1();
}

void Tavrin::Menu_AffichageNomenclature_Click()
{
    Edition->ReposerEnCours();
    FenetreNomenclature().show1(false);
    Dess();
}

void Tavrin::Menu_AffichageVerifRef_Click()
{
    Edition->ReposerEnCours();
    FenetreNomenclature().show1(true);
    Dess();
}

// The sheet prints an empty circuit too: only a printer is required.
void Tavrin::Menu_FichierImprimerInfos_Click()
{
    if (ImpressionPermise(false))
        PassageSortie->Fenetre(PassageSortie->infosImpr_).show1();
}

TypImpr& Tavrin::FenetreTypImpr() { return PassageSortie->Fenetre(PassageSortie->typImpr_); }
ImpImpr& Tavrin::FenetreImpImpr() { return PassageSortie->Fenetre(PassageSortie->impImpr_); }
Nomenclature& Tavrin::FenetreNomenclature() { return PassageSortie->Fenetre(PassageSortie->nomenclature_); }
