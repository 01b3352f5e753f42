/*
 * Rereads the component libraries at run time while keeping every loaded TypeCompo object alive
 * for what points at it. RafraichirBibliotheques cuts the library types off the catalogue.
 * ActualiserTypes then moves each type that is still defined back in, updating it in place. For
 * each leftover, the code decides whether the document, a pending move, undo, the clipboard or the
 * current choice still needs it. Finally, every reachable component drops the ground-plane pad
 * numbers its type no longer has, and the collected text goes back in the bilan.
 */
#include "model/rafraichir_bibliotheques.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "model/bibliotheque_tvt.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QFileInfo>
#include <algorithm>
#include <initializer_list>

namespace {

bool UtiliseType(const ListeComposantsT& liste, const TypeCompo& t)
{
    // Null entries and components without a type never match.
    return std::any_of(liste.begin(), liste.end(), [&](const std::shared_ptr<Composant>& c) {
        return c && c->typec && TypesCorrespondent(*c->typec, t);
    });
}

// Removes, from the last entry to the first, the components whose type matches t.
void RetirerUtilisateurs(ListeComposantsT& liste, const TypeCompo& t)
{
    // Walking backwards keeps the indices not yet visited valid after each erase. The i-- > 0 test
    // also ends at once on an empty list.
    for (auto i = liste.size(); i-- > 0;)
        if (liste[i] && liste[i]->typec && TypesCorrespondent(*liste[i]->typec, t))
            liste.erase(liste.begin() + qsizetype(i));
}

void RetirerPastillesAuDela(std::vector<int16_t>& numeros, size_t nbPastilles)
{
    // With 3 pads, numbers 1 to 3 stay and 4 goes. Both sides are widened to int64_t, so the
    // size_t count and a negative int16_t compare as numbers, and a negative number stays.
    for (auto i = numeros.size(); i-- > 0;)
        if (int64_t(numeros[i]) > int64_t(nbPastilles))
            numeros.erase(numeros.begin() + qsizetype(i));
}

} // namespace

bool TypesCorrespondent(const TypeCompo& a, const TypeCompo& b)
{
    return (a.ID_Alias == b.ID_Alias && a.Categ_Alias == b.Categ_Alias) || (a.ID == b.ID && a.Categ == b.Categ);
}

QString ActualiserTypes(const QString& NomFichier, ListeTypesT& ListeNouvelle, ListeTypesT& ListeAncienne)
{
    ListeTypesT lus;
    const QString rapport = LireFichierTVT(NomFichier, lus, true, false);
    for (auto& n : lus) {
        // A matched old object is erased from ListeAncienne. A later library defining the same
        // type therefore finds no old match, and its reading is appended as a new object.
        const auto trouve = std::find_if(ListeAncienne.begin(), ListeAncienne.end(),
                                         [&](const auto& o) { return TypesCorrespondent(*o, *n); });
        if (trouve == ListeAncienne.end()) {
            ListeNouvelle.push_back(n);
            continue;
        }
        // The loaded object stays the one everything points at; it takes the new
        // definition. Its English names stay those it was matched or loaded with.
        std::shared_ptr<TypeCompo> o = *trouve;
        o->ID = n->ID;
        o->Categ = n->Categ;
        o->Etirable = n->Etirable;
        o->Liste_Pastille = n->Liste_Pastille;
        o->Liste_Patte = n->Liste_Patte;
        o->Liste_Solide = n->Liste_Solide;
        ListeNouvelle.push_back(o);
        ListeAncienne.erase(trouve);
    }
    return rapport;
}

BilanRafraichissement RafraichirBibliotheques(CatalogueTypes& Catalogue, UtilisateursTypes& Utilisateurs,
                                              bool LangueAnglaise)
{
    BilanRafraichissement bilan;
    ListeTypesT& types = Catalogue.ListeTypesCompo;
    // NbTypesDAT counts the built-in types at the front of the list. Clamping keeps the iterators
    // valid: a count of 120 with 100 types keeps all 100 and rereads none.
    const size_t nbDAT = size_t(std::clamp<int>(Catalogue.NbTypesDAT, 0, int(types.size())));

    // The library types leave the catalogue; each reading brings back what it still defines.
    ListeTypesT anciens(types.begin() + qsizetype(nbDAT), types.end());
    // From here the catalogue holds only the built-in types, and each reading appends after them.
    types.erase(types.begin() + qsizetype(nbDAT), types.end());

    QString message = LNG_GetMsg("Tavrin", "ActuTVT");
    QString rapports;
    // Each reading appends its report, one message line and its path to the bilan, in reading
    // order.
    auto lire = [&](const QString& chemin, const QString& affiche) {
        rapports += ActualiserTypes(chemin, types, anciens);
        message += affiche + CrLf;
        bilan.BibliothequesLues << chemin;
    };

    // The same folders, in the same order, as the start-up.
    const QString programme = platform::programFolder();
    for (const QString& nom : platform::listFiles(programme, QStringLiteral("*.tvt")))
        lire(platform::joinPath(programme, nom), nom);
    const QString reglages = platform::settingsFolder();
    // Comparing resolved paths keeps one folder from being read twice under two spellings. A
    // folder that does not exist resolves to an empty path, so the settings folder is skipped when
    // both folders are absent.
    if (!reglages.isEmpty() && QFileInfo(reglages).canonicalFilePath() != QFileInfo(programme).canonicalFilePath())
        for (const QString& nom : platform::listFiles(reglages, QStringLiteral("*.tvt")))
            lire(platform::joinPath(reglages, nom), platform::joinPath(reglages, nom));
    // A listed library whose file is gone is not read, so its types stay in anciens and face the
    // keep-or-drop test below.
    for (const NomFichierTVT& b : Catalogue.Liste_TVT)
        if (platform::fileExists(b.Path))
            lire(b.Path, b.Path);

    // What no library defines any longer.
    for (const auto& o : anciens) {
        // A type used by the document or by a pending move is kept without touching the undo or
        // clipboard lists.
        bool garde = UtiliseType(Utilisateurs.ListeComposants, *o)
                     || (Utilisateurs.DeplacementComposants && UtiliseType(*Utilisateurs.DeplacementComposants, *o));
        if (!garde) {
            // The undo and clipboard entries are removed before the current type and component are
            // checked. A type kept only by those has therefore already lost its entries there.
            RetirerUtilisateurs(Utilisateurs.Liste_CompoAncien, *o);
            RetirerUtilisateurs(Utilisateurs.PressePapierComposants, *o);
            garde = (Utilisateurs.TypeCompoCourant && TypesCorrespondent(*Utilisateurs.TypeCompoCourant, *o))
                    || (Utilisateurs.CompoCourant && Utilisateurs.CompoCourant->typec
                        && TypesCorrespondent(*Utilisateurs.CompoCourant->typec, *o));
        }
        if (!garde) {
            ++bilan.TypesAbandonnes;
            continue;
        }
        // Kept types go after every library type read above.
        types.push_back(o);
        bilan.TypesGardes.push_back(o);
        message += LNG_GetMsg("Tavrin", "ActuTVT_Err1") + (LangueAnglaise ? o->Categ_Alias : o->Categ)
                   + QLatin1Char(' ') + (LangueAnglaise ? o->ID_Alias : o->ID) + LNG_GetMsg("Tavrin", "ActuTVT_Err2")
                   + CrLf;
    }

    // A type that lost pads takes the ground-plane marks of those pads with it, wherever a
    // component of it may come back into the document from: a pending move's drop, the
    // picked component's, a paste or an undo.
    auto nettoyer = [](const std::shared_ptr<Composant>& c) {
        if (!c || !c->typec)
            return;
        // The count is that of the type as it now stands, because updated types were changed in
        // place above.
        const size_t nb = c->typec->Liste_Pastille.size();
        RetirerPastillesAuDela(c->ListeNumPastEstPlanMasseCU1, nb);
        RetirerPastillesAuDela(c->ListeNumPastEstPlanMasseCU2, nb);
    };
    // DeplacementComposants may be null, hence the pointer list and the null test. The cleaning
    // covers every component reachable here, whether or not its type changed.
    const std::initializer_list<const ListeComposantsT*> listes { &Utilisateurs.ListeComposants,
                                                                  Utilisateurs.DeplacementComposants,
                                                                  &Utilisateurs.Liste_CompoAncien,
                                                                  &Utilisateurs.PressePapierComposants };
    for (const ListeComposantsT* liste : listes)
        if (liste)
            for (const auto& c : *liste)
                nettoyer(c);
    nettoyer(Utilisateurs.CompoCourant);

    // Each message line already ends with CrLf, so the extra CrLf leaves a blank line before the
    // readers' reports.
    if (!rapports.isEmpty())
        message += CrLf + rapports;
    bilan.Message = message;
    return bilan;
}
