#include "editor/tavrin.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Tavrin fenetre;
    fenetre.Show();
    return app.exec();
}
