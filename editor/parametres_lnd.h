#pragma once
// The settings file "Tavrin.LND": the interface language, the display options held by
// the main window's menus, the colour table, the screen scale and the grid pitches.
// Versions 1 to 4 are read (older ones are prefixes of version 4); version 4 is written.
#include "model/etat_vue.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct ParametresLND {
    // Name, without folder, of the language file.
    QString FichierLangue;
    bool Guide = true;                                  // Menu_AffichageGuide
    int16_t IndexTolerance = 2;                         // Menu_ToleranceVal: 0, 10, 50, 100 mil
    bool ZoomPrev = true;                               // Menu_AffichageZoomPrev
    std::array<bool, 4> Layers { true, true, true, true }; // Menu_LayersNum(0..3)
    int16_t TexteAffiche = 0;                           // 0 reference and value, 1 reference, 2 value
    int16_t IndexTailleTexte = 8;                       // Menu_TexteT(4..12)
    bool TexteFondBlanc = false;                        // Menu_LayersTexteF
    int16_t IndexZoom = 0;                              // Menu_ZoomPas(0..3)
    int16_t IndexGrille = 1;                            // Menu_GrillePas(0..7)
    bool GrilleVisible = true;                          // Menu_GrilleVisible
    float CoefZoom1 = 0.12f;
    bool DateAuto = true;                               // M_EditionInfosDateAuto
    bool TexteNoSplit = false;                          // Menu_LayersTexteNoSplit
    int16_t FaceCompo = 0;                              // 0 both faces, 1 face 1, 2 face 2
    std::array<int32_t, NbCouleursPref> Couleurs = CouleursParDefaut();
    bool NumAuto = true;                                // M_EditionNumAuto
    float PasGrillePerso = 100.0f;
    float PasGrilleAff = 100.0f;

    bool operator==(const ParametresLND&) const = default;
};

// Ranges of the values that come from outside (an edited or damaged settings file).
constexpr float CoefZoom1Min = 0.06f;
constexpr float CoefZoom1Max = 0.20f;
constexpr float PasGrilleMin = 10.0f;    // included
constexpr float PasGrilleMax = 10000.0f; // excluded

// Brings every value within its range: a value outside it takes its default. Returns the
// names of the fields that were corrected (empty when everything was in range).
QStringList ValiderParametres(ParametresLND& p);

enum class EtatLectureLND {
    Absent,  // no settings file
    Refuse,  // header refused (another kind, a newer version, damaged) or a field unreadable
    Lu,      // read; values outside their range were replaced by their defaults
};

struct LectureLND {
    EtatLectureLND Etat = EtatLectureLND::Absent;
    int16_t Version = -1;
    ParametresLND Parametres;   // the defaults unless Etat is Lu
    QStringList Corrections;    // fields whose value was out of range
    QString Erreur;             // why a file was refused
};

// Reads a settings file. Nothing is shown to the user: a refused file is treated as a
// missing one by the start-up. The language file's name is the one the folders of language
// files hold (an older file's name as it stands, NomRetrouve).
LectureLND LireParametresLND(const QString& chemin);

// Writes the settings in the current version through a temporary file; false (with the
// reason) when the file could not be written, the old one then stays whole.
bool EcrireParametresLND(const QString& chemin, const ParametresLND& p, QString* erreur = nullptr);

// True when the settings' language file may be loaded: a bare file name ending in ".LNG"
// (any letter case) of a file that exists in the program folder.
bool FichierLangueAcceptable(const QString& nom, const QString& dossierProgramme);

// Order in which the colour slots follow the scalar fields of the file (versions 2 to 4).
extern const std::array<int, 20> OrdreCouleursCalques;   // slots 0..19, column by column
extern const std::array<int, 12> OrdreCouleursPlanMasse; // slots 33..44, column by column
