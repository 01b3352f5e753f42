// The main window's output commands: printing the copper layers, and what the output
// dialogs see of the window.
#include "editor/tavrin.h"

#include "editor/commandes_fenetres.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "output/hote_sorties.h"
#include "output/infos_impr.h"
#include "output/typ_impr.h"
#include "platform/printer.h"

#include <QAction>
#include <QObject>
#include <QPointer>

// What the output dialogs see of the main window, and the owner of those dialogs. A child of
// the window, so both go with it.
class PassageSorties : public QObject, public HoteSorties {
public:
    explicit PassageSorties(Tavrin& t) : QObject(&t), T(t) {}
    ~PassageSorties() override
    {
        delete typImpr_.data();
        delete infosImpr_.data();
    }

    Document& DocumentSorties() override { return T.Doc; }
    const EtatVue& VueSorties() const override { return T.Vue; }
    void BilanTypon(bool& PresenceCU1, bool& PresenceCU2, bool& PresenceCU1PM, bool& PresenceCU2PM) const override
    {
        T.BilanTypon(PresenceCU1, PresenceCU2, PresenceCU1PM, PresenceCU2PM);
    }
    const std::vector<NomFichierTVT>& BibliothequesOuvertes() const override { return T.Catalogue.Liste_TVT; }

    TypImpr& FenetreTypImpr()
    {
        if (!typImpr_)
            typImpr_ = new TypImpr(*this);
        return *typImpr_;
    }
    InfosImpr& FenetreInfosImpr()
    {
        if (!infosImpr_)
            infosImpr_ = new InfosImpr(*this);
        return *infosImpr_;
    }

private:
    Tavrin& T;
    QPointer<TypImpr> typImpr_;
    QPointer<InfosImpr> infosImpr_;
};

void Tavrin::ConnecterSorties()
{
    PassageSortie = new PassageSorties(*this);
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierImprimerTyp"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierImprimerTyp_Click(); });
    }
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierImprimerInfos"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierImprimerInfos_Click(); });
    }
}

bool Tavrin::ImpressionPermise(bool CircuitRequis)
{
    const QString cle = ErreurImpression(Doc, CircuitRequis, int(platform::Printer::printerNames().size()));
    if (cle.isEmpty())
        return true;
    Mess::Montrer(LNG_GetMsg(QStringLiteral("Tavrin"), cle), 0,
                  LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("ImprimerErreurTitre")));
    return false;
}

void Tavrin::Menu_FichierImprimerTyp_Click()
{
    if (ImpressionPermise(true))
        FenetreTypImpr().show1();
}

// The sheet prints an empty circuit too: only a printer is required.
void Tavrin::Menu_FichierImprimerInfos_Click()
{
    if (ImpressionPermise(false))
        PassageSortie->FenetreInfosImpr().show1();
}

TypImpr& Tavrin::FenetreTypImpr() { return PassageSortie->FenetreTypImpr(); }
