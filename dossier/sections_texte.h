#pragma once
// The dossier's sections made of the user's files and the document's texts: the schematic
// (pictures copied and shown, comment), the bill of materials (one row per component) and
// the downloads (the document saved in the current format, its fonts, the libraries it uses,
// two further files, a comment). Each does nothing when its box is not ticked, otherwise
// announces its tasks, writes its files into the dossier folder, then appends its whole text
// to the page; false (with the context's failure set) when a file could not be written.
#include "dossier/contexte_dossier.h"

bool SectionSchema(ContexteDossier& Ctx);
bool SectionNomenclature(ContexteDossier& Ctx);
// Libraries listed by bare name are taken from DossierProgramme.
bool SectionTelechargements(ContexteDossier& Ctx, const QString& DossierProgramme);
