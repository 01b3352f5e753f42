// The four machining parameter files from generated settings: each reads back through the
// record reader, field by field in its layout, to the values it was given (any double, NaN
// and the infinities as the record layer's stand-ins, any colour, length and date), and
// nothing follows.
#include "fuzz/cibles.h"

#include "language/enregistrements.h"
#include "output/parametres_cnc.h"

#include <cmath>
#include <limits>

namespace {

constexpr double MmEnMil = 39.3700787401575;

// What a real reads back as: itself, or for NaN and the infinities the record layer's
// stand-ins (0 and the largest finite double of the sign).
double Relu(double v)
{
    if (std::isnan(v))
        return 0;
    if (std::isinf(v))
        return std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

// Reads one file against its expected fields: a text, an integer, a long, a real, a Boolean
// or a date, each a record of its own unless the layout puts several on one line.
class Relecture {
public:
    Relecture(const QByteArray& octets, const char* nom) : f_(octets, QString::fromLatin1(nom)), nom_(nom) {}
    void Texte(const char* attendu)
    {
        QString v;
        if (f_.LireTexte(v) && v != QLatin1String(attendu))
            Faute(QStringLiteral("\"%1\" where \"%2\" was written").arg(v, QLatin1String(attendu)));
    }
    void Entier(int64_t attendu)
    {
        int16_t v = 0;
        if (f_.LireEntier(v) && v != attendu)
            Faute(QStringLiteral("%1 where %2 was written").arg(v).arg(attendu));
    }
    void Long(int64_t attendu)
    {
        int32_t v = 0;
        if (f_.LireLong(v) && v != attendu)
            Faute(QStringLiteral("%1 where %2 was written").arg(v).arg(attendu));
    }
    void Reel(double attendu)
    {
        double v = 0;
        if (f_.LireReel(v) && v != Relu(attendu))
            Faute(QStringLiteral("%1 where %2 was written").arg(v, 0, 'g', 17).arg(attendu, 0, 'g', 17));
    }
    void Booleen(bool attendu)
    {
        bool v = false;
        if (f_.LireBooleen(v) && v != attendu)
            Faute(QStringLiteral("a Boolean read back the other way"));
    }
    void Date(const QDateTime& attendu)
    {
        QDateTime v;
        // The fields as written: the file knows no time zone.
        if (f_.LireDate(v) && (v.date() != attendu.date() || v.time() != attendu.time()))
            Faute(QStringLiteral("the date %1 where %2 was written").arg(v.toString(Qt::ISODate), attendu.toString(Qt::ISODate)));
    }
    void Fin()
    {
        f_.LireFinLigne();
        if (faute_.isEmpty() && !f_.EnErreur() && !f_.Fin())
            Faute(QStringLiteral("more follows the last field"));
    }
    QString Resultat() const
    {
        if (!faute_.isEmpty())
            return faute_;
        return f_.EnErreur() ? QStringLiteral("%1 does not read back: %2").arg(QLatin1String(nom_), f_.Erreur()) : QString();
    }

private:
    void Faute(const QString& quoi)
    {
        if (faute_.isEmpty())
            faute_ = QStringLiteral("%1, line %2: %3").arg(QLatin1String(nom_)).arg(f_.Ligne()).arg(quoi);
    }
    LecteurEnregistrements f_;
    const char* nom_;
    QString faute_;
};

void EnTete(Relecture& r, const char* sorte, const ParametresFichiersCNC& P, const QDateTime& date)
{
    r.Texte("BMP2CNC");
    r.Texte(sorte);
    r.Entier(1);
    r.Long(P.LongueurImage);
    r.Date(date);
}

void Couleur(Relecture& r, int code, int32_t c)
{
    r.Entier(code);
    r.Entier(c & 0xFF);
    r.Entier((c >> 8) & 0xFF);
    r.Entier((c >> 16) & 0xFF);
}

} // namespace

CIBLE_FUZZ(fichiers_cnc)
{
    fuzz::Tirage t(octets);
    ParametresFichiersCNC P;
    P.Percage = t.Booleen();
    P.Echelle = t.Reel();
    P.DMax = t.Reel();
    P.ProfGravure = t.Reel();
    P.ProfPercage = t.Reel();
    P.CouleurIntacte = int32_t(t.Entier(INT32_MIN, INT32_MAX));
    P.CouleurGravee = int32_t(t.Entier(INT32_MIN, INT32_MAX));
    P.CouleurPercee = int32_t(t.Entier(INT32_MIN, INT32_MAX));
    // A bitmap's length: the largest picture the export makes stays far below 2 GB.
    P.LongueurImage = t.Entier(0, INT32_MAX);
    int champs[6];
    const int bornes[6][2] = {{1900, 2200}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}};
    for (int i = 0; i < 6; ++i)
        champs[i] = int(t.Entier(bornes[i][0], bornes[i][1]));
    const QDate jour(champs[0], champs[1], champs[2]);
    const QTime heure(champs[3], champs[4], champs[5]);
    P.DateImage = QDateTime(jour, heure, Qt::UTC);
    // A date the bitmap cannot have (no such day) is written as the scale's first day.
    const QDateTime date = jour.isValid() ? QDateTime(jour, heure, Qt::UTC) : QDateTime(QDate(1899, 12, 30), QTime(0, 0));

    {
        Relecture r(OctetsBT1(P), "BT1");
        EnTete(r, "BT1", P, date);
        r.Entier(P.Percage ? 3 : 2);
        Couleur(r, 0, P.CouleurIntacte);
        Couleur(r, 5, P.CouleurGravee);
        if (P.Percage)
            Couleur(r, 10, P.CouleurPercee);
        r.Fin();
        if (!r.Resultat().isEmpty())
            return r.Resultat();
    }
    {
        Relecture r(OctetsBT2(P), "BT2");
        EnTete(r, "BT2", P, date);
        for (int v : {1, 5, 0, 0})
            r.Entier(v);
        r.Reel(0.5);
        r.Reel(0.2);
        r.Entier(125);
        r.Reel(0.6);
        r.Entier(10);
        r.Entier(3);
        r.Booleen(true);
        r.Booleen(false);
        r.Fin();
        if (!r.Resultat().isEmpty())
            return r.Resultat();
    }
    {
        Relecture r(OctetsBT4(P), "BT4");
        EnTete(r, "BT4", P, date);
        r.Entier(P.Percage ? 3 : 2);
        r.Reel(P.Echelle * MmEnMil);
        r.Entier(0);
        r.Reel(P.ProfGravure);
        if (P.Percage)
            r.Reel(P.ProfPercage);
        r.Fin();
        if (!r.Resultat().isEmpty())
            return r.Resultat();
    }
    {
        Relecture r(OctetsBT5(P), "BT5");
        EnTete(r, "BT5", P, date);
        r.Booleen(P.Percage);
        r.Reel(1.1);
        r.Reel(P.DMax);
        r.Booleen(false);
        r.Booleen(false);
        if (P.Percage)
            r.Booleen(true);
        r.Fin();
        return r.Resultat();
    }
}
