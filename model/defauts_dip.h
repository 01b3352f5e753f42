#pragma once
// The project-information defaults "Tavrin.DIP": the twelve texts a new document starts
// with.
//
//   "TAVRIN","DIP",1
//   then the twelve texts in the order of InfosProjet, each a long text (length line, raw
//   text line)
#include "model/infos_projet.h"

#include <QByteArray>
#include <QString>

inline constexpr char NomFichierDIP[] = "Tavrin.DIP";

// The file the defaults are read from (the settings folder's, else the program folder's).
QString CheminDefautsDIPLecture();
// The file they are written to (in the settings folder).
QString CheminDefautsDIPEcriture();

// Reads the defaults into Infos. Nothing changes when the file is missing, its header is
// refused (after the header check's message) or it does not follow the layout (reported
// with the file and the line); the result is then false.
bool LireDefautDIP(InfosProjet& Infos);
// Reads the defaults from a given file, by the same rules.
bool LireDefautDIP(InfosProjet& Infos, const QString& chemin);

// Writes the twelve texts as the defaults file through a temporary file; a failure is
// reported in the message box, the old file stays whole and the result is false. Where the
// settings folder could not be made (dossierRefuse, its reason), that is what is reported.
bool EcrireDefautDIP(const InfosProjet& Infos);
bool EcrireDefautDIP(const InfosProjet& Infos, const QString& chemin, const QString& dossierRefuse = QString());
// The bytes of a defaults file holding these texts.
QByteArray OctetsDefautsDIP(const InfosProjet& Infos);
