#include "editor/fenetres_partagees.h"

#include "language/choix_langue.h"

void MontrerPresentation() {}
void CacherPresentation() {}
void ChoisirLangueDemarrage() { ChoisirLangue(QStringLiteral("TAVRIN")); }
