/*
 * Reads and writes the project-information defaults file through the record reader and writer. One
 * writing routine, Ecrire, lays out the header and the twelve texts, so the file writer and the
 * in-memory byte builder give the same layout. The reader checks the header and reads the texts
 * aside before it touches the caller's InfosProjet.
 */
#include "model/defauts_dip.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

void Ecrire(EcrivainEnregistrements& f, const InfosProjet& Infos)
{
    // Writes the "DIP" header, then texts 0 to 11 in InfosProjet order, the order LireDefautDIP
    // reads them back in.
    EnteteFichier(f, QStringLiteral("DIP"));
    for (int i = 0; i < 12; ++i)
        f.EcrireTexteLong(Infos.Texte(i));
}

} // namespace

QString CheminDefautsDIPLecture() { return platform::settingsFileToRead(QLatin1String(NomFichierDIP)); }
QString CheminDefautsDIPEcriture() { return platform::settingsFileToWrite(QLatin1String(NomFichierDIP)); }

bool LireDefautDIP(InfosProjet& Infos) { return LireDefautDIP(Infos, CheminDefautsDIPLecture()); }

bool LireDefautDIP(InfosProjet& Infos, const QString& chemin)
{
    if (!platform::fileExists(chemin))
        return false;
    LecteurEnregistrements f(chemin);
    // -1 means the header was refused, so Infos has not been touched yet.
    if (VersionFichier(f, QStringLiteral("DIP"), true, true, true) == -1)
        return false;
    // Read aside: a file cut short leaves the texts as they were.
    InfosProjet lus;
    for (int i = 0; i < 12; ++i) {
        if (!f.LireTexteLong(lus.Texte(i))) {
            Mess::Montrer(LNG_GetMsg("InfoProjet", "LireDefautErreur") + QStringLiteral("\r\n\r\n") + f.Erreur() +
                              CopieAvantEnregistrement(chemin),
                          0, QStringLiteral("Tavrin"));
            return false;
        }
    }
    // Only reached when all twelve texts were read, so the caller gets either every text of the
    // file or none of them.
    Infos = lus;
    return true;
}

QByteArray OctetsDefautsDIP(const InfosProjet& Infos)
{
    EcrivainEnregistrements f;
    Ecrire(f, Infos);
    f.Terminer();
    return f.Octets();
}

bool EcrireDefautDIP(const InfosProjet& Infos)
{
    const FichierReglages fichier{QLatin1String(NomFichierDIP)};
    return EcrireDefautDIP(Infos, fichier.Chemin, fichier.DossierRefuse);
}

bool EcrireDefautDIP(const InfosProjet& Infos, const QString& chemin, const QString& dossierRefuse)
{
    EcrivainEnregistrements f(chemin);
    Ecrire(f, Infos);
    if (f.Terminer())
        return true;
    Mess::Montrer(LNG_GetMsg("InfoProjet", "SauverDefautErreur") + QStringLiteral("\r\n\r\n")
                      + ErreurEcritureReglages(chemin, f.Erreur(), dossierRefuse),
                  0, QStringLiteral("Tavrin"));
    return false;
}
