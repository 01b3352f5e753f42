#include "editor/ligne_commande.h"
#include "editor/tavrin.h"
#include "language/zone_travail.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::prepareProcess(QStringLiteral("Tavrin"), argc, argv);
    QApplication app(argc, argv);
    DefinirReglesPlacement(ReglesPlacement::Tavrin);
    // The main window does the whole start-up when it loads, and shows itself.
    // The arguments from argv's own bytes (the toolkit took its options out of it): a name
    // that is not in the system's character set is known for what it is.
    const ArgumentsProgramme arguments = LireArgumentsProgramme(argc, argv);
    Tavrin fenetre(arguments.Textes, arguments.HorsJeu);
    fenetre.Load();
    return app.exec();
}
