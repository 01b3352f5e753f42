// The record layer. The first byte gives the number of fields of a layout (1 to 8), the
// next bytes their kinds; the rest is the file, read field by field along the layout,
// repeated, until it ends or breaks. What was read is written back field for field and
// must read again to the same values.
#include "fuzz/cibles.h"

#include "language/enregistrements.h"

#include <QDateTime>
#include <cmath>
#include <vector>

namespace {

enum Genre { Texte, Entier, Long, Reel, Simple, Booleen, Date, TexteLong, FinLigne, NbGenres };

struct Champ {
    Genre genre = Texte;
    QString texte;
    int64_t entier = 0;
    double reel = 0;
    float simple = 0;
    bool booleen = false;
    QDateTime date;
};

// Reads one field of the kind asked for; false when the reader refused it.
bool Lire(LecteurEnregistrements& f, Champ& c)
{
    switch (c.genre) {
    case Texte:
        return f.LireTexte(c.texte);
    case Entier: {
        int16_t v = 0;
        const bool ok = f.LireEntier(v);
        c.entier = v;
        return ok;
    }
    case Long: {
        int32_t v = 0;
        const bool ok = f.LireLong(v);
        c.entier = v;
        return ok;
    }
    case Reel:
        return f.LireReel(c.reel);
    case Simple:
        return f.LireSimple(c.simple);
    case Booleen:
        return f.LireBooleen(c.booleen);
    case Date:
        return f.LireDate(c.date);
    case TexteLong:
        return f.LireTexteLong(c.texte);
    default:
        return f.LireFinLigne();
    }
}

void Ecrire(EcrivainEnregistrements& w, const Champ& c)
{
    switch (c.genre) {
    case Texte:
        return w.EcrireTexte(c.texte);
    case Entier:
        return w.EcrireEntier(int16_t(c.entier));
    case Long:
        return w.EcrireLong(int32_t(c.entier));
    case Reel:
        return w.EcrireReel(c.reel);
    case Simple:
        return w.EcrireSimple(c.simple);
    case Booleen:
        return w.EcrireBooleen(c.booleen);
    case Date:
        return w.EcrireDate(c.date);
    case TexteLong:
        return w.EcrireTexteLong(c.texte);
    default:
        return w.FinLigne();
    }
}

// Same value; reals compare as numbers (-0 is written 0, the same number).
bool Egaux(const Champ& a, const Champ& b)
{
    switch (a.genre) {
    case Texte:
    case TexteLong:
        return a.texte == b.texte;
    case Entier:
    case Long:
        return a.entier == b.entier;
    case Reel:
        return a.reel == b.reel;
    case Simple:
        return a.simple == b.simple;
    case Booleen:
        return a.booleen == b.booleen;
    case Date:
        return a.date == b.date;
    default:
        return true;
    }
}

} // namespace

CIBLE_FUZZ(enregistrements)
{
    if (octets.isEmpty())
        return {};
    const int nbGenres = 1 + uint8_t(octets[0]) % 8;
    if (octets.size() < 1 + nbGenres)
        return {};
    std::vector<Genre> disposition;
    for (int i = 0; i < nbGenres; ++i)
        disposition.push_back(Genre(uint8_t(octets[1 + i]) % NbGenres));

    LecteurEnregistrements f(octets.mid(1 + nbGenres), QStringLiteral("essai"));
    std::vector<Champ> lus;
    for (size_t i = 0; !f.EnErreur() && !f.Fin() && i < 20000; ++i) {
        Champ c;
        c.genre = disposition[i % disposition.size()];
        if (Lire(f, c))
            lus.push_back(c);
        else if (!f.EnErreur())
            return QStringLiteral("field %1 was refused without an error").arg(i);
    }
    if (f.EnErreur() && f.Erreur().isEmpty())
        return QStringLiteral("an error without a message");

    EcrivainEnregistrements w;
    for (const Champ& c : lus)
        Ecrire(w, c);
    if (w.EnErreur())
        return QStringLiteral("what was read cannot be written: %1").arg(w.Erreur());
    LecteurEnregistrements relu(w.Octets(), QStringLiteral("relu"));
    for (size_t i = 0; i < lus.size(); ++i) {
        Champ c;
        c.genre = lus[i].genre;
        if (!Lire(relu, c))
            return QStringLiteral("field %1 (kind %2) written back does not read: %3")
                .arg(i)
                .arg(int(c.genre))
                .arg(relu.Erreur());
        if (!Egaux(lus[i], c))
            return QStringLiteral("field %1 (kind %2) read back differently").arg(i).arg(int(c.genre));
    }
    return {};
}
