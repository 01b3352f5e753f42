#pragma once
// The dossier's picture sections: the copper layers, then the placement with its downloads
// and the additional pictures. Each appends its whole text to the page through the context
// and writes its pictures into the dossier folder; false (with the context's failure set)
// when a picture could not be written.
#include "dossier/contexte_dossier.h"

bool SectionTypon(ContexteDossier& Ctx);
bool SectionImplantation(ContexteDossier& Ctx);
