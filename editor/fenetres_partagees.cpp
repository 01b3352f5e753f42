/*
 * Shows the splash window at a fixed size, hides it, and opens the language choice under the
 * program's name.
 */
#include "editor/fenetres_partagees.h"

#include "language/choix_langue.h"
#include "language/pres.h"
#include "language/zone_travail.h"
#include "platform/app.h"

void MontrerPresentation()
{
    Pres& p = Pres::Instance();
    p.Load();
    // The size is 573 by 452 pixels, turned into twips; left and top stay as they are.
    p.Move(p.Left(), p.Top(), 573 * platform::twipsPerPixelX(), 452 * platform::twipsPerPixelY());
    PlacerFenetre(p, 0, 0, 0);
    p.Show(false);
}

void CacherPresentation()
{
    Pres::Instance().Hide();
}

void ChoisirLangueDemarrage() { ChoisirLangue(QStringLiteral("TAVRIN")); }
