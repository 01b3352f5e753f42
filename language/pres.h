#pragma once
// The splash window, shown while Tavrin starts and by the About box, and the name of the
// operating system the About box shows.
#include "platform/form.h"

#include <QImage>
#include <QString>

class QLabel;

class Pres : public platform::Form {
    Q_OBJECT
public:
    // The one splash window of the program, created on first use.
    static Pres& Instance();
    // Shows the splash window modally; a click anywhere on it, Escape or Enter ends the call.
    static void show1();

    // Handlers.
    void Form_Click();
    void Form_Load() override;

    QLabel* Image;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Pres();
};

// The program's picture: a piece of board with pads and tracks under the program's name,
// drawn without antialiasing.
QImage ImagePresentation(int largeur, int hauteur);

// The name and version of the running operating system ("Debian GNU/Linux 12 (bookworm)"),
// and in ServicePack its kernel and version ("Linux 6.1.0-18-amd64"), the nearest thing this
// system has to a service pack.
QString NomVersionWindows(QString& ServicePack);
