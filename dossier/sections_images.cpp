#include "dossier/sections_images.h"

// Not written yet: the sections add nothing to the page.
bool SectionTypon(ContexteDossier&) { return true; }
bool SectionImplantation(ContexteDossier&) { return true; }
