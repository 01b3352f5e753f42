/*
 * Turns the program's raw arguments into decoded names with a flag for each name outside the
 * system's character set, splits arguments into an optional command word and at most
 * NbArgumentsMax paths, and makes those paths absolute.
 */
#include "editor/ligne_commande.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <QFile>

namespace {

bool MotConnu(const QString& Mot) { return Mot == QLatin1String("open") || Mot == QLatin1String("open_notvt"); }

} // namespace

bool LigneCommande::OuvreFichiers() const { return MotConnu(MotCommande); }

bool LigneCommande::SansBibliotheques() const { return MotCommande == QLatin1String("open_notvt"); }

LigneCommande DecouperLigneCommande(const QStringList& args, const QList<bool>& horsJeu, FichierPresent Present)
{
    // A null Present means the real file check is used.
    if (!Present)
        Present = platform::fileExists;
    LigneCommande l;
    int premier = 0;
    if (!args.isEmpty()) {
        const QString& a = args.first();
        if (a.startsWith(QLatin1Char('/')) && a.indexOf(QLatin1Char('/'), 1) < 0) {
            // "/" alone is an empty word: "open".
            const QString mot = a.mid(1).toLower();
            // Example: "/x" with no file called "/x" becomes the word "x", which OuvreFichiers
            // then refuses; an existing "/board.tvd" stays a path; "/OPEN" is the word "open" even
            // if such a file exists.
            if (mot.isEmpty() || MotConnu(mot) || !Present(a)) {
                if (!mot.isEmpty())
                    l.MotCommande = mot;
                l.MotTape = a;
                premier = 1;
            }
        }
    }
    for (int i = premier; i < args.size() && l.Arguments.size() < NbArgumentsMax; ++i) {
        l.Arguments.append(args.at(i));
        // horsJeu.value gives false for an index it lacks, so a shorter or empty list marks
        // nothing. Both lists skip the word together, so each flag stays beside its path.
        l.HorsJeu.append(horsJeu.value(i));
    }
    return l;
}

ArgumentsProgramme LireArgumentsProgramme(int argc, const char* const* argv)
{
    ArgumentsProgramme a;
    for (int i = 1; i < argc; ++i) {
        const QByteArray octets(argv[i]);
        a.Textes.append(QFile::decodeName(octets));
        a.HorsJeu.append(!platform::nameInSystemCharset(octets));
    }
    return a;
}

void RendreCheminsAbsolus(LigneCommande& l)
{
    for (QString& a : l.Arguments)
        a = platform::absolutePath(a);
}
