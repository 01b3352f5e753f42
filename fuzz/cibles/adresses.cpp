// The help addresses "Adresses.ini": nothing read reaches a page or the browser unless it
// has its expected form, and the donation page is built only from such values.
#include "fuzz/cibles.h"

#include "editor/aide.h"

CIBLE_FUZZ(adresses)
{
    const AdressesTavrin a = LireAdresses(fuzz::EcrireFichier(QStringLiteral("Adresses.ini"), octets));
    if (!a.ManuelEnLigne.isEmpty() && !AdresseWebValide(a.ManuelEnLigne))
        return QStringLiteral("the manual's address %1 was kept").arg(a.ManuelEnLigne);
    if (!a.SiteAuteur.isEmpty() && !AdresseWebValide(a.SiteAuteur))
        return QStringLiteral("the author's address %1 was kept").arg(a.SiteAuteur);
    if (a.HoteDon.isEmpty() != a.BoutonDon.isEmpty())
        return QStringLiteral("one of the donation host and button was kept without the other");
    if (a.DonPossible()) {
        if (!NomHoteValide(a.HoteDon) || !BoutonChiffreValide(a.BoutonDon))
            return QStringLiteral("a donation value without its form was kept");
        // Both go into attributes of the page between double quotes.
        for (const QString& valeur : {a.HoteDon, a.BoutonDon})
            for (const char c : {'"', '\'', '<', '>', '&'})
                if (valeur.contains(QLatin1Char(c)))
                    return QStringLiteral("the donation value %1 would break out of its attribute").arg(valeur);
        if (PageDon(QStringLiteral("English"), a.HoteDon, a.BoutonDon).isEmpty())
            return QStringLiteral("no donation page from values that passed their checks");
    }
    (void)AdresseManuel(QStringLiteral("English"), QStringLiteral("/nowhere"), a.ManuelEnLigne);
    return {};
}
