/*
 * Implements the one-level undo record and the model edits that fill it. Placing clears the record
 * before recording, while removing and dropping add to the current record, so that a move records
 * its pick and its drop as one operation. Undo runs Echanger once per kind. Echanger matches
 * document objects against the added list by pointer identity, takes them out, appends the removed
 * objects and swaps the halves, so a second Undo redoes.
 */
#include "editor/annulation.h"

#include <algorithm>
#include <unordered_map>

namespace {

// A document collection and both halves of the record share this type, holding the same shared
// objects.
template <class T>
using Liste = std::vector<std::shared_ptr<T>>;

// One kind of the swap: the document objects that stand in the added list leave the
// document (they will come back with the next Undo), the removed objects return. Each
// document object found takes out one entry of the added list, its first one; the
// counts make the swap linear in the sizes of the lists.
template <class T>
void Echanger(Liste<T>& document, Liste<T>& nouveau, Liste<T>& ancien)
{
    struct Entrees {
        size_t restantes = 0;  // entries of the added list not yet matched
        size_t prises = 0;     // entries matched by a document object
    };
    // Keyed by raw pointer, with counts so that duplicates work. For added [A, A, B] and document
    // [A, C, A]: A starts at restantes 2 and B at 1, both A leave, C stays, A ends at prises 2 and
    // B at 0.
    std::unordered_map<const T*, Entrees> entrees;
    entrees.reserve(nouveau.size());
    for (const auto& o : nouveau)
        ++entrees[o.get()].restantes;
    Liste<T> sortis;
    // Write index of an in-place compaction, so the objects that stay keep their document order.
    size_t garde = 0;
    for (size_t i = 0; i < document.size(); ++i) {
        const auto it = entrees.find(document[i].get());
        if (it != entrees.end() && it->second.restantes > 0) {
            --it->second.restantes;
            ++it->second.prises;
            sortis.push_back(std::move(document[i]));
            continue;
        }
        // Skips the move while no object has left yet and both indices are equal.
        if (garde != i)
            document[garde] = std::move(document[i]);
        ++garde;
    }
    // Drops the moved-from tail.
    document.resize(garde);
    if (!sortis.empty())
        std::erase_if(nouveau, [&entrees](const std::shared_ptr<T>& o) {
            // Every pointer of nouveau was counted above, so operator[] only finds and never
            // inserts here; an entry whose prises is zero (B in the example) stays.
            Entrees& e = entrees[o.get()];
            if (e.prises == 0)
                return false;
            --e.prises;
            return true;
        });
    document.reserve(document.size() + ancien.size());
    nouveau.reserve(nouveau.size() + ancien.size());
    // Each returning object goes into the added list too, so the next swap takes it out again.
    for (const auto& o : ancien) {
        document.push_back(o);
        nouveau.push_back(o);
    }
    // The objects just taken out become what the next swap puts back; the old removed objects now
    // live in the document and the added list.
    ancien = std::move(sortis);
}

template <class T>
bool Retirer(Liste<T>& document, Liste<T>& ancien, const std::shared_ptr<T>& o)
{
    const auto it = std::find(document.begin(), document.end(), o);
    if (it == document.end())
        return false;
    // A copy made with CreerCopie is recorded, not o itself, so Undo brings back that copy as a
    // new object.
    ancien.push_back(std::make_shared<T>(o->CreerCopie()));
    document.erase(it);
    return true;
}

} // namespace

void Annulation::ResetUndo()
{
    Liste_CompoNouveau.clear();
    Liste_CompoAncien.clear();
    Liste_PisteNouveau.clear();
    Liste_PisteAncien.clear();
    Liste_TexteNouveau.clear();
    Liste_TexteAncien.clear();
}

bool Annulation::EstVide() const
{
    // A record holding only removals still counts as something to undo.
    return Liste_CompoNouveau.empty() && Liste_CompoAncien.empty() && Liste_PisteNouveau.empty()
           && Liste_PisteAncien.empty() && Liste_TexteNouveau.empty() && Liste_TexteAncien.empty();
}

bool UndoRefuse(int16_t ModeSouris, int32_t EtatSouris)
{
    switch (ModeSouris) {
    case 0: return EtatSouris != 8 && EtatSouris != 9;
    case 1: return EtatSouris != 0;
    case 2: return EtatSouris == 6;
    case 3: return EtatSouris == 4;
    // Any other mode never holds Undo back.
    default: return false;
    }
}

bool AnnulerDerniereOperation(Document& doc, Annulation& a)
{
    // Nothing is swapped on an empty record, so the caller can use the result to decide whether to
    // redraw.
    if (a.EstVide())
        return false;
    Echanger(doc.ListeTextesCuivre, a.Liste_TexteNouveau, a.Liste_TexteAncien);
    Echanger(doc.ListeComposants, a.Liste_CompoNouveau, a.Liste_CompoAncien);
    Echanger(doc.ListePistes, a.Liste_PisteNouveau, a.Liste_PisteAncien);
    return true;
}

void PlacerObjet(Document& doc, Annulation& a, const std::shared_ptr<Composant>& c)
{
    // The record is cleared first, so the new object alone forms the operation.
    a.ResetUndo();
    DeposerObjet(doc, a, c);
}

void PlacerObjet(Document& doc, Annulation& a, const std::shared_ptr<Piste>& p)
{
    a.ResetUndo();
    DeposerObjet(doc, a, p);
}

void PlacerObjet(Document& doc, Annulation& a, const std::shared_ptr<TexteCuivre>& t)
{
    a.ResetUndo();
    DeposerObjet(doc, a, t);
}

bool RetirerObjet(Document& doc, Annulation& a, const std::shared_ptr<Composant>& c)
{
    return Retirer(doc.ListeComposants, a.Liste_CompoAncien, c);
}

bool RetirerObjet(Document& doc, Annulation& a, const std::shared_ptr<Piste>& p)
{
    return Retirer(doc.ListePistes, a.Liste_PisteAncien, p);
}

bool RetirerObjet(Document& doc, Annulation& a, const std::shared_ptr<TexteCuivre>& t)
{
    return Retirer(doc.ListeTextesCuivre, a.Liste_TexteAncien, t);
}

void DeposerObjet(Document& doc, Annulation& a, const std::shared_ptr<Composant>& c)
{
    doc.ListeComposants.push_back(c);
    // The very pointer pushed into the document is noted, which is what lets Echanger find it by
    // identity.
    a.NoterAjout(c);
}

void DeposerObjet(Document& doc, Annulation& a, const std::shared_ptr<Piste>& p)
{
    doc.ListePistes.push_back(p);
    a.NoterAjout(p);
}

void DeposerObjet(Document& doc, Annulation& a, const std::shared_ptr<TexteCuivre>& t)
{
    doc.ListeTextesCuivre.push_back(t);
    a.NoterAjout(t);
}
