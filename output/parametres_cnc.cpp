/*
 * Builds the four parameter files of a face as byte arrays with the record writer, and writes them
 * after the face's bitmap. Each file goes through Fichier: the two header records, the file's own
 * lines, then one closing end of line. EcrireFichiersCNC has to write the bitmap first, because
 * its byte length and change time go into every header. It then writes BT1, BT2, BT4 and BT5 in
 * that order and stops at the first file that fails.
 */
#include "output/parametres_cnc.h"

#include "language/conversions.h"
#include "language/enregistrements.h"
#include "output/bmp.h"
#include "platform/files.h"

namespace {

// Mils per millimetre (1 mm is about 39.37 mil); OctetsBT4 multiplies the pixels-per-mil scale by
// it to give pixels per millimetre.
constexpr double MmEnMil = 39.3700787401575;

// The two records every parameter file starts with.
void EnTete(EcrivainEnregistrements& e, const char* sorte, const ParametresFichiersCNC& P)
{
    e.EcrireTexte(QStringLiteral("BMP2CNC"));
    e.EcrireTexte(QString::fromLatin1(sorte));
    e.EcrireEntier(1);
    e.FinLigne();
    // The second record ties the file to the bitmap it was written with; EcrireFichiersCNC fills
    // both values from the file on disk.
    e.EcrireLong(int32_t(P.LongueurImage));
    e.EcrireDate(P.DateImage);
    e.FinLigne();
}

void Couleur(EcrivainEnregistrements& e, int16_t code, int32_t couleur)
{
    int16_t r = 0, g = 0, b = 0;
    // DecomposerCouleur splits the packed colour into its three components; each record is the
    // slot code followed by red, green and blue.
    DecomposerCouleur(couleur, r, g, b);
    e.EcrireEntier(code);
    e.EcrireEntier(r);
    e.EcrireEntier(g);
    e.EcrireEntier(b);
    e.FinLigne();
}

template <class F>
QByteArray Fichier(const char* sorte, const ParametresFichiersCNC& P, F lignes)
{
    EcrivainEnregistrements e;
    EnTete(e, sorte, P);
    lignes(e);
    e.FinLigne();
    return e.Octets();
}

} // namespace

NomsFichiersCNC NommerFichiersCNC(const QString& Racine, int16_t Face)
{
    NomsFichiersCNC n;
    n.Image = Racine + QLatin1Char('_') + QString::number(Face) + QStringLiteral(".BMP");
    n.BT1 = n.Image + QStringLiteral(".BT1");
    n.BT2 = n.Image + QStringLiteral(".BT2");
    n.BT4 = n.Image + QStringLiteral(".BT4");
    n.BT5 = n.Image + QStringLiteral(".BT5");
    return n;
}

QByteArray OctetsBT1(const ParametresFichiersCNC& P)
{
    return Fichier("BT1", P, [&](EcrivainEnregistrements& e) {
        // The colour count is 3 with drilling and 2 without, the same as the number of Couleur
        // records that follow.
        e.EcrireEntier(P.Percage ? 3 : 2);
        e.FinLigne();
        Couleur(e, 0, P.CouleurIntacte);
        Couleur(e, 5, P.CouleurGravee);
        if (P.Percage)
            Couleur(e, 10, P.CouleurPercee);
    });
}

QByteArray OctetsBT2(const ParametresFichiersCNC& P)
{
    return Fichier("BT2", P, [](EcrivainEnregistrements& e) {
        // Every value in this file is fixed; only the header depends on P.
        for (int16_t v : { 1, 5, 0, 0 }) {
            e.EcrireEntier(v);
            e.FinLigne();
        }
        e.EcrireReel(0.5);
        e.FinLigne();
        e.EcrireReel(0.2);
        e.FinLigne();
        e.EcrireEntier(125);
        e.FinLigne();
        e.EcrireReel(0.6);
        e.FinLigne();
        e.EcrireEntier(10);
        e.FinLigne();
        e.EcrireEntier(3);
        e.FinLigne();
        e.EcrireBooleen(true);
        e.FinLigne();
        e.EcrireBooleen(false);
    });
}

QByteArray OctetsBT4(const ParametresFichiersCNC& P)
{
    return Fichier("BT4", P, [&](EcrivainEnregistrements& e) {
        e.EcrireEntier(P.Percage ? 3 : 2);
        e.FinLigne();
        // Pixels per mil become pixels per millimetre: a scale of 0.5 px/mil writes 19.685.
        e.EcrireReel(P.Echelle * MmEnMil);
        e.FinLigne();
        e.EcrireEntier(0);
        e.FinLigne();
        e.EcrireReel(P.ProfGravure);
        e.FinLigne();
        // Like the third colour of BT1, the drilling depth line exists only with drilling.
        if (P.Percage)
            e.EcrireReel(P.ProfPercage);
    });
}

QByteArray OctetsBT5(const ParametresFichiersCNC& P)
{
    return Fichier("BT5", P, [&](EcrivainEnregistrements& e) {
        // The first and last flags both follow Percage, so a file without drilling has one line
        // fewer.
        e.EcrireBooleen(P.Percage);
        e.FinLigne();
        e.EcrireReel(1.1);
        e.FinLigne();
        e.EcrireReel(P.DMax);
        e.FinLigne();
        e.EcrireBooleen(false);
        e.FinLigne();
        e.EcrireBooleen(false);
        e.FinLigne();
        if (P.Percage)
            e.EcrireBooleen(true);
    });
}

bool EcrireFichiersCNC(const QString& Racine, int16_t Face, const QImage& Image, ParametresFichiersCNC P,
                       QString& Erreur, QStringList* Ecrits)
{
    const NomsFichiersCNC n = NommerFichiersCNC(Racine, Face);
    auto echec = [&](const QString& chemin, const QString& raison) {
        // This gives, for example, the .BT2 path, a blank line, then the system's reason; it is
        // the path alone when no reason was given.
        Erreur = chemin + (raison.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + raison);
        return false;
    };
    auto ecrit = [&](const QString& chemin) {
        if (Ecrits)
            Ecrits->append(chemin);
        return true;
    };
    auto ecrire = [&](const QString& chemin, const QByteArray& octets) {
        QString raison;
        // ecrit always yields true, so a success yields true and a failure falls through to echec,
        // which stores the error and yields false.
        return (platform::writeBinaryFile(chemin, octets, &raison) && ecrit(chemin)) || echec(chemin, raison);
    };
    QString raison;
    if (!EcrireBMP(n.Image, Image, &raison))
        return echec(n.Image, raison);
    ecrit(n.Image);
    // These are measured only once the bitmap is on disk, which is why P is taken by value and the
    // parameter files are built afterwards.
    P.LongueurImage = platform::fileLength(n.Image);
    P.DateImage = platform::fileModified(n.Image);
    // && stops at the first false, so no later file is built or written after a failure.
    return ecrire(n.BT1, OctetsBT1(P)) && ecrire(n.BT2, OctetsBT2(P)) && ecrire(n.BT4, OctetsBT4(P))
        && ecrire(n.BT5, OctetsBT5(P));
}
