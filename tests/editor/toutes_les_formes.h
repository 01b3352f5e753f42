/*
 * Collects every window of the program into one list and loads each one, so a test can walk them
 * all. Windows that live only for a test are members here, shared ones come from their Instance()
 * accessor, and the main window's own windows come from accessors on t. All members are built
 * before the constructor body runs, so their addresses are valid when the list takes them. The
 * list only borrows its pointers: t and the shared windows must outlive this object.
 */
#pragma once
// Every window of Tavrin, loaded with its design texts, for the tests that walk them all.
#include "dossier/dossier_html.h"
#include "editor/choix_coef_past.h"
#include "editor/choix_taille.h"
#include "editor/props.h"
#include "editor/tavrin.h"
#include "editor/texte_cu_edit.h"
#include "language/choix_langue.h"
#include "language/couleur_choix.h"
#include "language/mess.h"
#include "language/pres.h"
#include "language/select_file.h"
#include "managers/espace_ecran_dialogue.h"
#include "managers/gestionnaire.h"
#include "managers/gestionnaire_tvt.h"
#include "managers/macro_edit.h"
#include "managers/pref_couleurs.h"
#include "model/info_projet_form.h"
#include "output/sauver_gif.h"
#include "output/sauver_typon_cnc.h"
#include "output/sauver_typon_gif.h"

#include <vector>

// Every window of the program, loaded with its design texts.
struct ToutesLesFormes {
    explicit ToutesLesFormes(Tavrin& t)
        : gestionnaire(t), gestionnaireTVT(t), sauverGif(t.HoteDesSorties()), sauverTyponGif(t.HoteDesSorties()), sauverTyponCNC(t.HoteDesSorties())
    {
        formes = { &t, &texteCu, &infoProjet, &gestionnaire, &gestionnaireTVT, &sauverGif, &sauverTyponGif,
                   &sauverTyponCNC, &ChoixTaille::Instance(), &Props::Instance(), &ChoixCoefPast::Instance(),
                   &t.FenetreMacroEdit(), &PrefCouleurs::Instance(), &FenetreEspaceEcran::Instance(),
                   &LNG_Choix::Instance(), &Select_File::Instance(), &Mess::Instance(), &Pres::Instance(),
                   &ChoixCouleur::Instance(), &t.FenetreDossierHTML() };
        // Load runs in list order, the main window first.
        for (platform::Form* f : formes)
            f->Load();
    }
    TexteCuEdit texteCu;
    InfoProjet infoProjet;
    Gestionnaire gestionnaire;
    GestionnaireTVT gestionnaireTVT;
    Sauver_Gif sauverGif;
    Sauver_TyponGif sauverTyponGif;
    Sauver_TyponCNC sauverTyponCNC;
    std::vector<platform::Form*> formes;
};
