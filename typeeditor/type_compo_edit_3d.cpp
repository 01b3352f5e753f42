// The editor's current type in 3D: shown in the 3D view on a reference plate, or written
// as a binary STL file with its colours.
#include "typeeditor/type_compo_edit.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/select_file.h"
#include "typeeditor/scene_type.h"
#include "view3d/export3d.h"
#include "view3d/visu3d.h"
#include "view3d/vue3d_circuit.h"

#include <QComboBox>

namespace {

// The current type as the library shares it, or null.
std::shared_ptr<TypeCompo> TypePartage(const ListeTypesT& Bibliotheque, const QComboBox* Choix)
{
    const int i = Choix->currentIndex();
    if (i < 0 || size_t(i) >= Bibliotheque.size())
        return nullptr;
    return Bibliotheque[size_t(i)];
}

} // namespace

void TypeCompoEdit::M_AffichageTracer3D_Click()
{
    SelRapide_Liste_LostFocus();
    const auto t = TypePartage(Liste_TypeCompoEdit, Choix_ID);
    if (!t || Visu3D::Visible())
        return;
    Choix3D choix;
    if (!DemanderParams3D(choix))
        return;
    ConstruireSceneApercuType(Scene3D(), t, choix.PlaquetteSolide, choix.SurfacesPrecises);
    Visu3D::Instance().Montrer(QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("-40"), -180,
                               QStringLiteral("60"));
}

void TypeCompoEdit::M_AffichageExportSTL_Click()
{
    const auto t = TypePartage(Liste_TypeCompoEdit, Choix_ID);
    if (!t)
        return;
    // The name is used as chosen: the dialog has already asked before replacing a file.
    const QString chemin = Select_File::SFichier(2, QStringLiteral("*.STL"));
    if (chemin.isEmpty())
        return;
    ListeObjets3D& scene = Scene3D();
    ConstruireSceneSTLType(scene, t);
    QString erreur;
    // A file that cannot be written is said, as for the board's export; nothing is left.
    if (!EcrireFichier3D(chemin, STLBinaire(scene), &erreur))
        Mess::Montrer(LNG_GetMsg("ModuleVolume", "Export3DEchec") + QStringLiteral("\r\n\r\n") + chemin +
                          QStringLiteral("\r\n\r\n") + erreur,
                      0, LNG_GetMsg("ModuleVolume", "Export3DTitre"));
}
