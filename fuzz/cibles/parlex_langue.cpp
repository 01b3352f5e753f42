// Parlex's reading of language files: it takes every file the language loader takes, and
// the entries it read, written back, read again to the same entries.
#include "fuzz/cibles.h"

#include "language/lng_module.h"
#include "parlex/fichier_lng.h"

CIBLE_FUZZ(parlex_langue)
{
    FichierEntrees f;
    const bool lu = AnalyserEntrees(octets, f);
    TablesLangue tables;
    if (LireFichierLangue(octets, tables) && !lu)
        return QStringLiteral("the loader takes the file, Parlex refuses it");
    if (!lu)
        return {};
    const QString probleme = ProblemeEcriture(f);
    if (!probleme.isEmpty())
        return QStringLiteral("the entries read cannot be written: %1").arg(probleme);
    for (const bool majuscules : {false, true}) {
        const QByteArray ecrit = OctetsFichierEntrees(f, majuscules);
        FichierEntrees relu;
        QString erreur;
        if (!AnalyserEntrees(ecrit, relu, &erreur))
            return QStringLiteral("the file written back is refused: %1").arg(erreur);
        if (majuscules)
            continue; // the capitals change the texts on purpose; the layout must hold
        if (relu.Logiciel != f.Logiciel || relu.Langue != f.Langue || relu.Entrees.size() != f.Entrees.size())
            return QStringLiteral("the file written back has another header or another number of entries");
        for (qsizetype i = 0; i < f.Entrees.size(); ++i)
            if (!EntreesEgales(relu.Entrees[i], f.Entrees[i]))
                return fuzz::Difference(QStringLiteral("entry %1 written back").arg(i), OctetsFichierEntrees(f),
                                        OctetsFichierEntrees(relu));
    }
    return {};
}
