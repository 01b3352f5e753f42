// Language files: the loader, and the language list, which must offer a file exactly when
// the loader accepts it, under the language name the loader reads.
#include "fuzz/cibles.h"

#include "language/choix_langue.h"
#include "language/lng_module.h"

#include <QDir>
#include <QFileInfo>

CIBLE_FUZZ(langue)
{
    TablesLangue tables;
    const bool lu = LireFichierLangue(octets, tables);
    const QString chemin = fuzz::EcrireFichier(QStringLiteral("langue/essai.LNG"), octets);
    QString mot, nom;
    const bool tavrin = LireEnteteLangue(chemin, mot, nom) && mot == QLatin1String("TAVRIN");
    const QList<LangueOfferte> offre =
        ListerLangues(QFileInfo(chemin).path(), QStringLiteral("*.LNG"), QStringLiteral("TAVRIN"));
    if (offre.size() != ((lu && tavrin) ? 1 : 0))
        return QStringLiteral("the language list offers %1 file(s) where the loader %2 the file")
            .arg(offre.size())
            .arg(lu ? QStringLiteral("accepts") : QStringLiteral("refuses"));
    if (!offre.isEmpty() && offre.first().NomLangue != tables.NomLangueCourante)
        return QStringLiteral("the list names the language %1, the loader %2")
            .arg(offre.first().NomLangue, tables.NomLangueCourante);
    return {};
}
