#include "editor/tavrin.h"
#include "language/zone_travail.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::prepareProcess();
    QApplication app(argc, argv);
    DefinirReglesPlacement(ReglesPlacement::Tavrin);
    // The main window does the whole start-up when it loads, and shows itself.
    Tavrin fenetre(app.arguments().mid(1));
    fenetre.Load();
    return app.exec();
}
