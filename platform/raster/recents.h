#pragma once
// A table of the values used most recently, bounded by their weight (the bytes they hold):
// the text masks and stamps are kept in such tables. May use the standard library only.
//
// When a new value needs room, the values used least recently go, one at a time, never the
// whole table at once. When the values asked for in turn outnumber what the table can hold
// (more labels than it has room for, asked for at every repaint), dropping the oldest would
// only make room for values that are themselves dropped before their next use, and every
// value would be made again at every turn: so a value used within the last two turns of the
// table is not dropped, and the newcomer is not kept instead. Then only the values beyond
// the table's room are made again, not all of them.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace platform {

template <class Cle, class Valeur, class Hache = std::hash<Cle>>
class TableRecente {
public:
    explicit TableRecente(size_t poidsMax) : poidsMax_(poidsMax) {}
    TableRecente(const TableRecente&) = delete;
    TableRecente& operator=(const TableRecente&) = delete;

    // The value kept under cle, now the most recently used; null when there is none.
    Valeur* trouver(const Cle& cle)
    {
        ++horloge_;
        auto it = table_.find(cle);
        if (it == table_.end())
            return nullptr;
        Noeud& n = it->second;
        n.vu = horloge_;
        if (&n != recent_) {
            detacher(&n);
            attacher(&n);
        }
        return &n.valeur;
    }

    // Keeps valeur under cle (which the table does not hold), weighing poids, and returns it;
    // null, keeping nothing and leaving valeur as it is, when the room could come only from
    // values still in use.
    Valeur* garder(const Cle& cle, Valeur&& valeur, size_t poids)
    {
        if (poids > poidsMax_)
            return nullptr;
        while (ancien_ && poids_ + poids > poidsMax_) {
            if (horloge_ - ancien_->vu < 2 * uint64_t(table_.size()))
                return nullptr;
            oublier(ancien_);
        }
        auto [it, fait] = table_.try_emplace(cle);
        Noeud& n = it->second;
        n.cle = &it->first;
        n.valeur = std::move(valeur);
        n.poids = poids;
        n.vu = horloge_;
        poids_ += poids;
        attacher(&n);
        return &n.valeur;
    }

    // The value under cle, kept, grew by poids (a part made later): the room is made at the
    // next value kept.
    void alourdir(const Cle& cle, size_t poids)
    {
        auto it = table_.find(cle);
        if (it == table_.end())
            return;
        it->second.poids += poids;
        poids_ += poids;
    }

    size_t size() const { return table_.size(); }
    size_t poids() const { return poids_; }
    size_t poidsMax() const { return poidsMax_; }

private:
    struct Noeud {
        Valeur valeur {};
        const Cle* cle = nullptr;
        size_t poids = 0;
        uint64_t vu = 0;
        Noeud* plusRecent = nullptr;
        Noeud* moinsRecent = nullptr;
    };

    // Puts n first, as the most recent.
    void attacher(Noeud* n)
    {
        n->plusRecent = nullptr;
        n->moinsRecent = recent_;
        if (recent_)
            recent_->plusRecent = n;
        recent_ = n;
        if (!ancien_)
            ancien_ = n;
    }

    void detacher(Noeud* n)
    {
        (n->plusRecent ? n->plusRecent->moinsRecent : recent_) = n->moinsRecent;
        (n->moinsRecent ? n->moinsRecent->plusRecent : ancien_) = n->plusRecent;
    }

    void oublier(Noeud* n)
    {
        detacher(n);
        poids_ -= n->poids;
        table_.erase(*n->cle);
    }

    // Elements of an unordered_map keep their address while others come and go.
    std::unordered_map<Cle, Noeud, Hache> table_;
    Noeud* recent_ = nullptr;
    Noeud* ancien_ = nullptr;
    size_t poids_ = 0, poidsMax_;
    uint64_t horloge_ = 0;
};

} // namespace platform
