// The File menu's image and machining exports and what they ask of the main window.
#include "editor/tavrin.h"

#include "editor/edition_canevas.h"

#include "output/hote_sorties.h"
#include "output/sauver_gif.h"
#include "output/sauver_typon_cnc.h"
#include "output/sauver_typon_gif.h"
#include "platform/surface.h"

#include <QAction>

void Tavrin::ConnecterImages()
{
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierEnregistrerGIF"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierEnregistrerGIF_Click(); });
    }
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierEnregistrerTyponGIF"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierEnregistrerTyponGIF_Click(); });
    }
    if (auto* a = Ctl<QAction>(QStringLiteral("Menu_FichierImageCNC"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this] { Menu_FichierImageCNC_Click(); });
    }
}

// Like every output, the images see the board as the user sees it: an object picked on the
// canvas or a set being moved goes back into the document first, as for a save.
void Tavrin::Menu_FichierImageCNC_Click()
{
    Edition->ReposerEnCours();
    if (!FenSauverTyponCNC)
        FenSauverTyponCNC = std::make_unique<Sauver_TyponCNC>(HoteDesSorties());
    FenSauverTyponCNC->SFichier();
}

void Tavrin::Menu_FichierEnregistrerTyponGIF_Click()
{
    Edition->ReposerEnCours();
    if (!FenSauverTyponGif)
        FenSauverTyponGif = std::make_unique<Sauver_TyponGif>(HoteDesSorties());
    FenSauverTyponGif->SFichier();
}

void Tavrin::Menu_FichierEnregistrerGIF_Click()
{
    Edition->ReposerEnCours();
    if (!FenSauverGif)
        FenSauverGif = std::make_unique<Sauver_Gif>(HoteDesSorties());
    FenSauverGif->SFichier();
}

VuePrincipale Tavrin::VueAffichee() const
{
    VuePrincipale v;
    for (int i = 4; i <= 12; ++i)
        if (Menu_TexteT[size_t(i)] && Menu_TexteT[size_t(i)]->isChecked()) {
            v.TexteT = int16_t(i);
            break;
        }
    v.TexteF = Menu_LayersTexteF->isChecked();
    v.CompoTous = Menu_LayersCompoTous->isChecked();
    v.CompoFace1 = Menu_LayersCompoFace1->isChecked();
    v.GrilleVisible = Menu_GrilleVisible->isChecked();
    return v;
}

const platform::Surface& Tavrin::Canevas() const { return ImagePCB->surface(); }
