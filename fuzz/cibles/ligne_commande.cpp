// The command line: arguments separated by NUL bytes. The split keeps at most the allowed
// number of paths, each one of the arguments given, in their order.
#include "fuzz/cibles.h"

#include "editor/ligne_commande.h"

CIBLE_FUZZ(ligne_commande)
{
    QStringList args;
    for (const QByteArray& a : octets.split('\0'))
        args.append(QString::fromUtf8(a));
    const LigneCommande l = DecouperLigneCommande(args);
    if (l.Arguments.size() > NbArgumentsMax)
        return QStringLiteral("%1 paths kept").arg(l.Arguments.size());
    if (l.MotCommande != l.MotCommande.toLower() || l.MotCommande.contains(QLatin1Char('/')))
        return QStringLiteral("command word %1").arg(l.MotCommande);
    qsizetype i = 0;
    for (const QString& chemin : l.Arguments) {
        while (i < args.size() && args[i] != chemin)
            ++i;
        if (i == args.size())
            return QStringLiteral("the path %1 is not one of the arguments, in order").arg(chemin);
        ++i;
    }
    (void)l.OuvreFichiers();
    (void)l.SansBibliotheques();
    return {};
}
