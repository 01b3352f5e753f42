#pragma once
// The files a dossier's sections put beside the page: copies of the user's files, the size
// shown in a link, and the messages that name a file the run could not read or write. A
// failure is recorded in the context (the run then stops and reports it).
#include "dossier/contexte_dossier.h"

#include <QString>

// True when both paths lead to the same existing file (links and "." or ".." resolved).
bool MemeFichier(const QString& A, const QString& B);

// Copies Source into the dossier folder under the bare name Nom, replacing a file of that
// name. A file that already is the destination is left as it is: a copy onto itself would
// empty it. False, with the failure recorded, when the copy cannot be made.
bool CopierDansDossier(ContexteDossier& Ctx, const QString& Source, const QString& Nom);

// The measured size text of a file of the dossier folder (" (n ko)"). False, with the
// failure recorded, when the file cannot be found.
bool TailleDansDossier(ContexteDossier& Ctx, const QString& Nom, QString& Taille);

// Messages of the failures, naming the files (language section "DossierHTML").
QString MessageCopie(const QString& Source, const QString& Destination, const QString& Raison);
QString MessageEcriture(const QString& Fichier, const QString& Raison);
QString MessageLecture(const QString& Fichier, const QString& Raison);
