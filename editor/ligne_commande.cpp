#include "editor/ligne_commande.h"

#include "platform/folders.h"

bool LigneCommande::OuvreFichiers() const
{
    return MotCommande == QLatin1String("open") || MotCommande == QLatin1String("open_notvt");
}

bool LigneCommande::SansBibliotheques() const { return MotCommande == QLatin1String("open_notvt"); }

LigneCommande DecouperLigneCommande(const QStringList& args)
{
    LigneCommande l;
    int premier = 0;
    if (!args.isEmpty()) {
        const QString& a = args.first();
        if (a.startsWith(QLatin1Char('/')) && a.indexOf(QLatin1Char('/'), 1) < 0) {
            const QString mot = a.mid(1).toLower();
            if (!mot.isEmpty())
                l.MotCommande = mot;
            premier = 1;
        }
    }
    for (int i = premier; i < args.size() && l.Arguments.size() < NbArgumentsMax; ++i)
        l.Arguments.append(args.at(i));
    return l;
}

void RendreCheminsAbsolus(LigneCommande& l)
{
    for (QString& a : l.Arguments)
        a = platform::absolutePath(a);
}
