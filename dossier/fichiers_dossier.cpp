#include "dossier/fichiers_dossier.h"

#include "dossier/page_dossier.h"
#include "language/lng_module.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

QString MessageDossier(const char* Cle) { return LNG_GetMsg(QStringLiteral("DossierHTML"), QLatin1String(Cle)); }

QString AvecRaison(QString Texte, const QString& Raison)
{
    if (!Raison.isEmpty())
        Texte += QStringLiteral("\r\n\r\n") + Raison;
    return Texte;
}

bool CopierDansDossier(ContexteDossier& Ctx, const QString& Source, const QString& Nom)
{
    const QString cible = Ctx.Dossier + Nom;
    const QFileInfo s(Source), c(cible);
    if (s.exists() && c.exists() && s.canonicalFilePath() == c.canonicalFilePath())
        return true;
    QString raison;
    if (!platform::copyFile(Source, cible, &raison))
        return Ctx.Echoue(AvecRaison(LNG_GetMsg(QStringLiteral("DossierHTML"), QStringLiteral("ImgErrCopie"))
                                         .arg(QDir::toNativeSeparators(Source), QDir::toNativeSeparators(cible)),
                                     raison));
    return true;
}

bool TailleDansDossier(ContexteDossier& Ctx, const QString& Nom, QString& Taille)
{
    const QString chemin = Ctx.Dossier + Nom;
    const QFileInfo f(chemin);
    if (!f.isFile() || !f.isReadable())
        return Ctx.Echoue(LNG_GetMsg(QStringLiteral("DossierHTML"), QStringLiteral("ImgErrLecture"))
                              .arg(QDir::toNativeSeparators(chemin)));
    Taille = TexteTaille(f.size());
    return true;
}

bool LienMesure(ContexteDossier& Ctx, const QString& Nom, const char* Cle, bool DeuxSauts, QString& Texte)
{
    QString taille;
    if (!TailleDansDossier(Ctx, Nom, taille))
        return false;
    Texte += LienFichier(Nom, MessageDossier(Cle), taille, DeuxSauts);
    return true;
}
