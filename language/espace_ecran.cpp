/*
 * Loads and saves the screen-area settings file through the record layer, and turns the chosen
 * mode into the work area. ChargerEspaceEcran reads the file with LireFichier, which checks the
 * header with VersionFichier and reads the body with LireCorps. When the file is missing or
 * damaged, it falls back to mode 2 with the system work area and writes a new file. It then
 * derives ZoneTravail from the mode: 1 is the whole screen, 3 is the clamped custom area, and any
 * other mode is the system work area. SauverEspaceEcran writes the header, the mode and four
 * doubles, one value a line. The overloads without parameters run these on EspaceEcran(), the
 * settings folder and MesurerEcran().
 */
#include "language/espace_ecran.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/system.h"

ZoneEcran MesuresEcran::ZoneSysteme() const
{
    // Each pixel value is scaled by its own axis factor. For example, a work area 1920 pixels wide
    // at 15 twips per pixel gives a Width of 28800.
    return ZoneEcran{double(ZoneSystemePixels.left()) * TwipsParPixelX, double(ZoneSystemePixels.top()) * TwipsParPixelY,
                     double(ZoneSystemePixels.width()) * TwipsParPixelX,
                     double(ZoneSystemePixels.height()) * TwipsParPixelY};
}

MesuresEcran MesurerEcran()
{
    MesuresEcran m;
    m.TwipsParPixelX = platform::twipsPerPixelX();
    m.TwipsParPixelY = platform::twipsPerPixelY();
    const QSize ecran = platform::screenSizePixels();
    m.LargeurPixels = ecran.width();
    m.HauteurPixels = ecran.height();
    m.ZoneSystemePixels = platform::workAreaPixels();
    return m;
}

namespace {

// Lu means the body was read into the state. AutreVersion means a header of the right kind with a
// version other than 1. Endommage means missing, or already reported, and to be replaced.
enum class Lecture { Lu, AutreVersion, Endommage };

// Reads the body of a version 1 file into mode and zone; a value that does not read or
// cannot be a screen-area choice makes the file damaged, with the reason in erreur.
bool LireCorps(LecteurEnregistrements& f, int16_t& mode, ZoneEcran& zone, QString& erreur)
{
    int16_t m = 0;
    ZoneEcran z;
    const int ligneMode = f.Ligne();
    // The range is checked only when the mode read and ended its line. A failed read falls through
    // to the EnErreur check below, since every later read then fails too. A mode of 4, for
    // example, is reported as out of range along with the value found.
    if (f.LireEntier(m) && f.LireFinLigne() && (m < 0 || m > 3)) {
        erreur = LNG_GetMsg("ModuleTavrin", "LE_Endommage")
                     .arg(f.NomFichier(), QString::number(ligneMode), LNG_GetMsg("ModuleTavrin", "LE_HorsLimites")) +
                 LNG_GetMsg("ModuleTavrin", "LE_Trouve").arg(m);
        return false;
    }
    // Each double must end its own line; after a failure, the remaining reads do nothing.
    for (double* v : {&z.Left, &z.Top, &z.Width, &z.Height})
        if (f.LireReel(*v))
            f.LireFinLigne();
    if (f.EnErreur()) {
        erreur = f.Erreur();
        return false;
    }
    // The outputs are assigned only once every field has read, so a damaged file leaves the
    // state's mode and custom area untouched.
    mode = m;
    zone = z;
    return true;
}

Lecture LireFichier(const QString& chemin, EtatEspaceEcran& etat)
{
    LecteurEnregistrements f(chemin);
    const QString titre = LNG_GetMsg("ModuleTavrin", "EspaceEcranTitre");
    if (f.EnErreur()) {
        Mess::Montrer(LNG_GetMsg("ModuleTavrin", "EspaceEcranEndommage").arg(f.Erreur()) + CopieAvantEnregistrement(chemin),
                      0, titre);
        return Lecture::Endommage;
    }
    // Only the damaged-header flag is set, so a newer or older version comes back without a
    // message and is treated as AutreVersion.
    const int16_t version = VersionFichier(f, QStringLiteral("WSP"), false, false, true);
    if (version == -1)
        return Lecture::Endommage; // VersionFichier has said so
    if (version != 1)
        return Lecture::AutreVersion;
    QString erreur;
    if (!LireCorps(f, etat.ModeEspaceEcran, etat.ZonePerso, erreur)) {
        Mess::Montrer(LNG_GetMsg("ModuleTavrin", "EspaceEcranEndommage").arg(erreur) + CopieAvantEnregistrement(chemin),
                      0, titre);
        return Lecture::Endommage;
    }
    return Lecture::Lu;
}

} // namespace

void ChargerEspaceEcran(EtatEspaceEcran& etat, const QString& cheminLecture, const QString& cheminEcriture,
                        const MesuresEcran& ecran, const QString& dossierRefuse)
{
    // A missing file is treated like a damaged one but without any message, since LireFichier is
    // never called.
    const Lecture lu = platform::fileExists(cheminLecture) ? LireFichier(cheminLecture, etat) : Lecture::Endommage;
    QString nonEcrit;
    if (lu == Lecture::Endommage) {
        // No usable file: the system work area, kept as the custom area, and a new file.
        etat.ModeEspaceEcran = 2;
        etat.ZonePerso = ecran.ZoneSysteme();
        QString erreur;
        // A failed write does not stop loading; its reason is kept and shown at the end.
        if (!SauverEspaceEcran(etat, cheminEcriture, &erreur))
            nonEcrit = ErreurEcritureReglages(cheminEcriture, erreur, dossierRefuse);
    }
    // With AutreVersion, the mode and custom area already in the state decide the work area.
    switch (etat.ModeEspaceEcran) {
    case 1:
        etat.ZoneTravail = ZoneEcran{0, 0, ecran.LargeurTwips(), ecran.HauteurTwips()};
        break;
    case 3:
        // The custom area is clamped in place in the state but not saved here.
        VerifierEspacePerso(etat.ZonePerso, ecran);
        etat.ZoneTravail = etat.ZonePerso;
        break;
    default:
        etat.ZoneTravail = ecran.ZoneSysteme();
        break;
    }
    // Told once the work area is set, which places the message.
    if (!nonEcrit.isEmpty())
        Mess::Montrer(LNG_GetMsg("ModuleTavrin", "EspaceEcranNonEcrit").arg(nonEcrit), 0,
                      LNG_GetMsg("ModuleTavrin", "EspaceEcranTitre"));
}

void VerifierEspacePerso(ZoneEcran& zone, const MesuresEcran& ecran)
{
    // Compared in double precision, the precision the values are kept and saved in: a value
    // a hair beyond a limit is brought to it now, so a saved area reads back unchanged at
    // the next start.
    const double largeurMin = 800.0 * ecran.TwipsParPixelX;
    const double hauteurMin = 600.0 * ecran.TwipsParPixelY;
    const double largeurEcran = ecran.LargeurTwips();
    const double hauteurEcran = ecran.HauteurTwips();
    // The minimum size is applied before the screen limit, so a screen under 800 x 600 pixels gets
    // an area of the screen's size. Position is fixed last. For example, on a screen of 15360
    // twips, Left 10000 with Width 12000 becomes Left 3360.
    if (zone.Width < largeurMin)
        zone.Width = largeurMin;
    if (zone.Height < hauteurMin)
        zone.Height = hauteurMin;
    if (zone.Width > largeurEcran)
        zone.Width = largeurEcran;
    if (zone.Height > hauteurEcran)
        zone.Height = hauteurEcran;
    if (zone.Left < 0)
        zone.Left = 0;
    if (zone.Top < 0)
        zone.Top = 0;
    if (zone.Left + zone.Width > largeurEcran)
        zone.Left = largeurEcran - zone.Width;
    if (zone.Top + zone.Height > hauteurEcran)
        zone.Top = hauteurEcran - zone.Height;
}

bool SauverEspaceEcran(const EtatEspaceEcran& etat, const QString& chemin, QString* erreur)
{
    EcrivainEnregistrements f(chemin);
    // Without a version argument, the header carries the current version of the WSP kind.
    EnteteFichier(f, QStringLiteral("WSP"));
    f.EcrireEntier(etat.ModeEspaceEcran);
    f.FinLigne();
    for (double v : {etat.ZonePerso.Left, etat.ZonePerso.Top, etat.ZonePerso.Width, etat.ZonePerso.Height}) {
        f.EcrireReel(v);
        f.FinLigne();
    }
    // Terminer writes through a temporary file, so on failure the previous file stays whole.
    const bool ok = f.Terminer();
    if (!ok && erreur)
        *erreur = f.Erreur();
    return ok;
}

void ChargerEspaceEcran()
{
    const QString nom = QString::fromLatin1(NomFichierEspaceEcran);
    // Reading may come from one path and writing go to another; FichierReglages also carries why
    // the settings folder could not be made.
    const FichierReglages ecriture{nom};
    ChargerEspaceEcran(EspaceEcran(), platform::settingsFileToRead(nom), ecriture.Chemin, MesurerEcran(),
                       ecriture.DossierRefuse);
}

void VerifierEspacePerso() { VerifierEspacePerso(EspaceEcran().ZonePerso, MesurerEcran()); }

bool SauverEspaceEcran(QString* erreur)
{
    const FichierReglages ecriture{QString::fromLatin1(NomFichierEspaceEcran)};
    QString pourquoi;
    if (SauverEspaceEcran(EspaceEcran(), ecriture.Chemin, &pourquoi))
        return true;
    if (erreur)
        *erreur = ecriture.Refus(pourquoi);
    return false;
}
