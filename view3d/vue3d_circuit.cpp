/*
 * Runs the 3D view of the board: the options dialog must answer OK, then the scene is built from
 * its two choices and the 3D window is shown with fixed starting values.
 */
#include "view3d/vue3d_circuit.h"

#include "view3d/params3d.h"
#include "view3d/scene_circuit.h"
#include "view3d/visu3d.h"

#include <QCheckBox>

bool DemanderParams3D(Choix3D& choix)
{
    Params3D& p = Params3D::Instance();
    // A dialog closed by its close box leaves no answer: that counts as cancelled.
    p.Tag.clear();
    p.Show(true);
    // Only the exact "OK" tag accepts the dialog.
    if (p.Tag != QLatin1String("OK"))
        return false;
    choix.SurfacesPrecises = p.CheckS->isChecked();
    choix.PlaquetteSolide = p.CheckP->isChecked();
    return true;
}

bool AfficherCircuit3D(const Document& Doc)
{
    // An open view is left untouched, and no dialog is shown.
    if (Visu3D::Visible())
        return false;
    Choix3D choix;
    if (!DemanderParams3D(choix))
        return false;
    // The scene is filled before the window shows it.
    ConstruireSceneVue3D(Scene3D(), Doc, choix.PlaquetteSolide, choix.SurfacesPrecises);
    Visu3D::Instance().Montrer(QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("-40"), -180,
                               QStringLiteral("35"));
    return true;
}
