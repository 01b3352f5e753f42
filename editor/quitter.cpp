#include "editor/quitter.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/form.h"

namespace {

std::function<bool(platform::Form&)>& FermerEditeur()
{
    static std::function<bool(platform::Form&)> fermer;
    return fermer;
}

} // namespace

void FenetreQuitter::LaisserPasserMessages() { platform::doEvents(); }

bool FenetreQuitter::EditeurTypesRefuse() { return ::EditeurTypesRefuse(); }

QString CheminPageDon() { return platform::settingsFileToWrite(QLatin1String(NomPageDon)); }

QString CheminParametresEcriture() { return platform::settingsFileToWrite(QLatin1String(NomParametresLND)); }

void DefinirFermerTypeCompoEdit(std::function<bool(platform::Form&)> fermer) { FermerEditeur() = std::move(fermer); }

bool EditeurTypesRefuse()
{
    for (platform::Form* f : platform::LoadedForms()) {
        if (f->Name() != QLatin1String("TypeCompoEdit") || !f->isVisible())
            continue;
        if (FermerEditeur() && FermerEditeur()(*f))
            return true;
    }
    return false;
}

bool QuestionAvantDeQuitter(const Document& doc, bool modifie) { return !doc.EstVide() && modifie; }

bool ProcedureQuitter(FenetreQuitter& f)
{
    f.LaisserPasserMessages();

    const QString don = CheminPageDon();
    if (platform::fileExists(don))
        platform::deleteFile(don);

    // Written before anything can refuse, so the next start finds today's settings even
    // when this quit is declined; a folder that cannot be written is not a reason to stay,
    // but the user is told why the next start will not have them.
    QString erreur;
    const FichierReglages parametres{QLatin1String(NomParametresLND)};
    if (!EcrireParametresLND(parametres.Chemin, f.ParametresCourants(), &erreur))
        Mess::Montrer(LNG_GetMsg("Tavrin", "ParametresErr") + QStringLiteral("\r\n\r\n") + parametres.Refus(erreur), 0,
                      LNG_GetMsg("Tavrin", "ParametresErrTitre"));

    if (f.EditeurTypesRefuse())
        return false;

    if (QuestionAvantDeQuitter(f.DocumentOuvert(), f.Modifie())
        && Mess::Montrer(LNG_GetMsg("Tavrin", "QuitterMsg"), 4, LNG_GetMsg("Tavrin", "QuitterTitre")) != 6)
        return false;

    f.LibererTout();
    return true;
}
