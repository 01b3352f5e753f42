#pragma once
// Parlex's settings file "Parlex.LND": its header "Parlex", "LND", 1 and the file name of the
// interface language loaded last.
#include "language/enregistrements.h"

#include <QString>

// Parlex's data files: the header word "Parlex", and "LND" at version 1.
const FamilleFichiers& FamilleParlex();

// The interface language file named by the settings file at chemin, without any folder
// part before a "/", or an empty text when the file is missing, its header is not Parlex's
// or the name cannot be read.
QString LireParametresParlex(const QString& chemin);
// The name after the last "\\" or ":": a settings file written on Windows may name the
// file with its drive and folders; tried only when no file bears the whole name.
QString NomWindowsSansDossier(const QString& nom);
// The interface language file the settings' name stands for: the file of that name in the
// folders of language files (CheminFichierLangue), else the one NomWindowsSansDossier names;
// empty when there is none.
QString CheminLangueParlex(const QString& nom);

// Writes the settings file; false with the reason when it could not be written.
bool EcrireParametresParlex(const QString& chemin, const QString& fichierLangue, QString* erreur = nullptr);
