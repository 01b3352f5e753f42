#include "language/pres.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/system.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace {
// The picture's size in pixels.
constexpr int kLargeurPx = 573;
constexpr int kHauteurPx = 452;
} // namespace

QImage ImagePresentation(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(QColor(0, 96, 48)); // the board
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    // Copper tracks between rows of pads.
    const QColor cuivre(214, 160, 64);
    QPen piste(cuivre, std::max(2, hauteur / 40));
    p.setPen(piste);
    const int pas = std::max(8, largeur / 12);
    const int haut = hauteur * 5 / 8;
    const int bas = hauteur * 7 / 8;
    for (int i = 1; i < 11; i += 2) {
        const int x = i * pas;
        p.drawLine(x, haut, x, (haut + bas) / 2);
        p.drawLine(x, (haut + bas) / 2, x + pas, (haut + bas) / 2);
        p.drawLine(x + pas, (haut + bas) / 2, x + pas, bas);
    }
    p.setPen(Qt::NoPen);
    const int r = std::max(3, pas / 4);
    for (int i = 1; i < 12; ++i) {
        for (int y : {haut, bas}) {
            p.setBrush(cuivre);
            p.drawEllipse(QPoint(i * pas, y), r, r);
            p.setBrush(Qt::black);
            p.drawEllipse(QPoint(i * pas, y), r / 3, r / 3);
        }
    }

    // The program's name.
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(std::max(10, hauteur / 6));
    police.setBold(true);
    p.setFont(police);
    p.setPen(QColor(250, 250, 240));
    p.drawText(QRect(0, hauteur / 8, largeur, hauteur / 3), Qt::AlignCenter, QStringLiteral("Tavrin"));
    return image;
}

Pres::Pres() : platform::Form(QStringLiteral("Pres"))
{
    const int32_t largeur = kLargeurPx * platform::twipsPerPixelX();
    const int32_t hauteur = kHauteurPx * platform::twipsPerPixelY();
    Image = platform::AddControl<QLabel>(this, QStringLiteral("Image"), 0, 0, largeur, hauteur);
    Image->setPixmap(QPixmap::fromImage(ImagePresentation(kLargeurPx, kHauteurPx)));
    SetCaption(QStringLiteral("Tavrin"));
    FixerTaille(*this, largeur, hauteur);
    // A dialog without a frame rather than a splash window, which some desktops hide at a
    // click of their own (the click never reaches the window, and its modal showing would
    // wait for ever); nor kept on top, so that a window shown over it at start-up stays seen.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

Pres& Pres::Instance()
{
    // Never destroyed: the window lives as long as the program.
    static QPointer<Pres> instance;
    if (!instance)
        instance = new Pres();
    return *instance;
}

void Pres::show1() { Instance().Show(true); }

void Pres::Form_Click() { Hide(); }

void Pres::Form_Load()
{
    TraduireForme(QStringLiteral("Pres"));
    PlacerFenetre(*this, 0, 0, 0);
}

void Pres::mousePressEvent(QMouseEvent* e)
{
    platform::Form::mousePressEvent(e);
    Form_Click();
}

void Pres::keyPressEvent(QKeyEvent* e)
{
    // The picture has no button: the keys that answer a window close it, as a click does.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: Form_Click(); return;
    default: platform::Form::keyPressEvent(e);
    }
}

QString NomVersionWindows(QString& ServicePack)
{
    ServicePack = platform::kernelVersion();
    return platform::operatingSystemName();
}
