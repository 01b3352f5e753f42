#include "parlex/createur.h"
#include "platform/app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::prepareProcess(QStringLiteral("Parlex"), argc, argv);
    QApplication app(argc, argv);
    Createur fenetre;
    QObject::connect(&fenetre, &Createur::Fermee, &app, &QApplication::quit, Qt::QueuedConnection);
    // Loading the window shows it in the work area.
    fenetre.Load();
    return app.exec();
}
