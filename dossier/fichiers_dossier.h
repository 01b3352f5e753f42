#pragma once
// The files a dossier puts beside its page: copies of the user's files, and the sizes that the
// download lines show. A failure is reported through the run's context with a message naming
// the file; the caller then stops.
#include "dossier/contexte_dossier.h"

#include <QString>

// The text of a message of the wizard's language section.
QString MessageDossier(const char* Cle);
// A failure's message with the system's reason, when there is one, below it.
QString AvecRaison(QString Texte, const QString& Raison);

// Copies Source into the dossier folder as Nom, replacing a file of that name. A source that
// already is that file (the same file reached by any path) is left as it is: copying it onto
// itself would gain nothing and could only damage it.
bool CopierDansDossier(ContexteDossier& Ctx, const QString& Source, const QString& Nom);

// The measured size text " (n ko)" of the file Nom of the dossier folder; false when the file
// is missing or cannot be read.
bool TailleDansDossier(ContexteDossier& Ctx, const QString& Nom, QString& Taille);

// A centred download line for a file of the dossier folder, labelled with the message of Cle,
// the file name and its measured size.
bool LienMesure(ContexteDossier& Ctx, const QString& Nom, const char* Cle, bool DeuxSauts, QString& Texte);
