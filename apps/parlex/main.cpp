#include "parlex/createur.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Createur fenetre;
    fenetre.Show();
    return app.exec();
}
