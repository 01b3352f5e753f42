/*
 * Helpers the dossier's sections call to place the user's files in the dossier folder and to word
 * what went wrong. A copy or a size that cannot be made records its message through Ctx.Echoue and
 * returns what Echoue returns. Each message is a language text filled with the file names, with
 * the system's reason on a second line when one is given.
 */
#include "dossier/fichiers_dossier.h"

#include "dossier/page_dossier.h"
#include "language/lng_module.h"
#include "platform/files.h"

#include <QFileInfo>

namespace {

QString AvecRaison(const QString& texte, const QString& raison)
{
    // An empty reason adds no line, so the text stays exactly as the language section gives it.
    return raison.isEmpty() ? texte : texte + QStringLiteral("\r\n") + raison;
}

} // namespace

bool MemeFichier(const QString& A, const QString& B)
{
    // A missing file has an empty canonical path, so two paths that both lead nowhere never count
    // as the same file.
    const QString a = QFileInfo(A).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(B).canonicalFilePath();
}

bool CopierDansDossier(ContexteDossier& Ctx, const QString& Source, const QString& Nom)
{
    const QString cible = Ctx.Dossier + Nom;
    if (MemeFichier(Source, cible))
        return true;
    QString raison;
    if (!platform::fileExists(Source))
        return Ctx.Echoue(MessageLecture(Source, QString()));
    if (!platform::copyFile(Source, cible, &raison))
        return Ctx.Echoue(MessageCopie(Source, cible, raison));
    return true;
}

bool TailleDansDossier(ContexteDossier& Ctx, const QString& Nom, QString& Taille)
{
    const qint64 octets = platform::fileLength(Ctx.Dossier + Nom);
    if (octets < 0)
        return Ctx.Echoue(MessageLecture(Ctx.Dossier + Nom, QString()));
    Taille = TexteTaille(octets);
    return true;
}

QString MessageCopie(const QString& Source, const QString& Destination, const QString& Raison)
{
    return AvecRaison(MessageDossier("TermErrCopie").arg(Source, Destination), Raison);
}

QString MessageEcriture(const QString& Fichier, const QString& Raison)
{
    return AvecRaison(MessageDossier("TermErrEcriture").arg(Fichier), Raison);
}

QString MessageLecture(const QString& Fichier, const QString& Raison)
{
    return AvecRaison(MessageDossier("TermErrLecture").arg(Fichier), Raison);
}
