// Name patterns of the directory listings ("*.tvt", "Tavrin*.LNG;*.LNT"): the input is a
// name and a pattern separated by a line end. A name always matches itself when it holds
// no wildcard or separator, letter case never matters, and "*" matches every name.
#include "fuzz/cibles.h"

#include "managers/recherche_gestionnaires.h"
#include "platform/codec.h"
#include "platform/files.h"

CIBLE_FUZZ(motifs)
{
    const QString texte = platform::fromCp1252(octets);
    const qsizetype coupure = texte.indexOf(QLatin1Char('\n'));
    const QString nom = coupure < 0 ? texte : texte.left(coupure);
    const QString motif = coupure < 0 ? QString() : texte.mid(coupure + 1);
    const bool correspond = platform::matchesPattern(nom, motif);
    if (platform::matchesPattern(nom.toUpper(), motif.toLower()) != correspond &&
        nom.toUpper().toCaseFolded() == nom.toCaseFolded() && motif.toLower().toCaseFolded() == motif.toCaseFolded())
        return QStringLiteral("letter case changed the match of %1 against %2").arg(nom, motif);
    if (!nom.isEmpty() && !platform::matchesPattern(nom, QStringLiteral("*")))
        return QStringLiteral("* does not match %1").arg(nom);
    const bool simple = !nom.trimmed().isEmpty() && nom == nom.trimmed() &&
        !nom.contains(QLatin1Char('*')) && !nom.contains(QLatin1Char('?')) && !nom.contains(QLatin1Char(';')) &&
        !nom.contains(QLatin1Char('[')) && !nom.endsWith(QLatin1String(".*"));
    if (simple && !platform::matchesPattern(nom, nom))
        return QStringLiteral("%1 does not match itself").arg(nom);
    // The file managers' text criteria: a text always occurs in itself.
    if (!nom.isEmpty() && !(Correspond(nom, nom, true) && Correspond(nom, nom, false)))
        return QStringLiteral("%1 is not found in itself").arg(nom);
    (void)Correspond(nom, motif, false);
    (void)Correspond(nom, motif, true);
    return {};
}
