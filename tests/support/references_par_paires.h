#pragma once
// The bill of materials' shared-reference check done pairwise: every later component that
// shares the reference is marked, then the first one too. The oracle of the counted check in
// the tests, and its baseline in the benchmarks.
#include "model/document.h"

namespace essai {

inline void VerifierReferencesParPaires(ListeComposantsT& l)
{
    for (auto& c : l)
        c->Marked = false;
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i]->Marked)
            continue;
        bool trouve = false;
        for (size_t j = i + 1; j < l.size(); ++j)
            if (!l[j]->Marked && l[j]->Ref == l[i]->Ref)
                l[j]->Marked = trouve = true;
        l[i]->Marked = trouve;
    }
}

} // namespace essai
