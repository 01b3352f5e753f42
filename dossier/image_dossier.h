#pragma once
// One rendered picture of the dossier: recorded on a work surface of its own, the size of the
// board at the picture's scale, drawn in bands of rows as it is saved into the dossier folder as GIF (or, in BMP mode, as BMP
// under the same name with "bmp" in place of "gif"), the surface freed, and the picture's tag
// or download line, naming the file written, added to the section's text.
#include "dossier/contexte_dossier.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace platform { class Surface; }

// Draws one picture into a blank white surface sized for the unrotated board.
using RenduImage = std::function<void(platform::Surface&)>;

// What follows a picture in the page: its tag, or a download line labelled with the message
// of CleLien, with the measured size of the file.
struct SuiteImage {
    const char* CleLien = nullptr;
    bool DeuxSauts = false;
};

// Draws, saves and frees one picture, then appends its fragment to Texte. NomFichier ends in
// ".gif"; in BMP mode the file written and named is its ".bmp" form. False, with the context's failure set, when
// the picture is too large to be drawn (a side over 32767 pixels, or more memory than a picture
// may take) or its file could not be written.
bool ImageDossier(ContexteDossier& Ctx, double Echelle, const RenduImage& Rendu, const QString& NomFichier,
                  const SuiteImage& Suite, QString& Texte);

// Rows of a picture drawn at a time (0: about 4 MB of pixels a band; below 0: each picture
// drawn whole). Tests change it to compare the files written in bands of other heights.
int32_t& HauteurBandeDossier();

// A centred download line for a file of the dossier folder, labelled with the message of Cle,
// the file name and its measured size; false when the file cannot be measured.
bool LienMesure(ContexteDossier& Ctx, const QString& Nom, const char* Cle, bool DeuxSauts, QString& Texte);

// Zoom factors of the picture lists: a preview list gives 1/4, 1/2, 3/4, then 1 to 10; a
// full-size list 1 to 10.
double FacteurApercu(int16_t Entree);
double FacteurPleineTaille(int16_t Entree);

// The value of an integer setting (a list entry, a scroll position), or the setting's default
// when the value lies outside what its control can show (a list with no entry chosen).
int16_t ReglageOuDefaut(const Html_Data& v, int16_t Html_Data::*Champ);
