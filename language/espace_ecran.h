#pragma once
// The screen-area file "Tavrin.WSP": the user's choice of the area windows are placed in
// (the whole screen, the system work area, or a custom rectangle), read once at start-up
// into EspaceEcran() (language/zone_travail.h), where it becomes the work area.
//
// The file, in the record layer, one value a line:
//   "TAVRIN","WSP",1
//   ModeEspaceEcran            (16-bit integer, 0 to 3)
//   ZonePerso Left, Top, Width, Height   (doubles, twips; one a line)
#include "language/zone_travail.h"

#include <QRect>
#include <QString>

// What the screen-area services need to know of the screen.
struct MesuresEcran {
    double TwipsParPixelX = 15;
    double TwipsParPixelY = 15;
    // The whole screen, in pixels.
    double LargeurPixels = 0;
    double HauteurPixels = 0;
    // The system work area (the screen less the desktop's panels), in pixels.
    QRect ZoneSystemePixels;

    // The whole screen and the system work area in twips.
    double LargeurTwips() const { return LargeurPixels * TwipsParPixelX; }
    double HauteurTwips() const { return HauteurPixels * TwipsParPixelY; }
    ZoneEcran ZoneSysteme() const;
};
// The primary screen as the platform sees it.
MesuresEcran MesurerEcran();

// The file's name in the settings folder.
inline constexpr const char* NomFichierEspaceEcran = "Tavrin.WSP";

// Reads the file (or, when there is none, writes it with mode 2 and the system work area as
// the custom area) and sets the mode, the custom area and the work area of the state.
// A file whose header is not a screen-area header, or whose values do not read or make no
// sense, is reported and then treated as missing; a file of another version is passed over
// silently and not rewritten (the state keeps its mode and custom area). cheminLecture is
// the file to read, cheminEcriture where a new one goes; a new file that cannot be written is
// reported with its path and reason (the next start tries again), dossierRefuse being why the
// settings folder could not be made, where it could not (ErreurEcritureReglages).
void ChargerEspaceEcran(EtatEspaceEcran& etat, const QString& cheminLecture, const QString& cheminEcriture,
                        const MesuresEcran& ecran, const QString& dossierRefuse = QString());
// Clamps a custom area to the screen: at least 800 x 600 pixels, at most the screen, and
// moved inside it.
void VerifierEspacePerso(ZoneEcran& zone, const MesuresEcran& ecran);
// Writes the file from the mode and the custom area, through a temporary file. False, with
// the reason in erreur, when it could not be written (the old file then stays whole).
bool SauverEspaceEcran(const EtatEspaceEcran& etat, const QString& chemin, QString* erreur = nullptr);

// The same on the program's state (EspaceEcran()), the settings folder and the screen.
// ChargerEspaceEcran is called once at start-up, before any window is placed and once the
// language is loaded, since it may have something to tell. Where the settings folder could
// not be made, erreur is the reason that stopped it (FichierReglages).
void ChargerEspaceEcran();
void VerifierEspacePerso();
bool SauverEspaceEcran(QString* erreur = nullptr);
