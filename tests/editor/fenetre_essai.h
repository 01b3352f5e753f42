#pragma once
// A main window started headless on temporary folders with the default settings, for the
// tests of its handlers and drawing.
#include "editor/tavrin.h"

#include "editor/controles.h"
#include "platform/surface.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <memory>

class FenetreEssai {
public:
    FenetreEssai()
    {
        for (const char* f : { "TavrinEN.LNG", "TavrinFR.LNG", "Tavrin.DAT" })
            dossiers.copyShipped(QString::fromLatin1(f));
        QFile::copy(fixturePath(QStringLiteral("editor/lnd_v4_defauts.LND")),
                    QDir(dossiers.settings()).filePath(QStringLiteral("Tavrin.LND")));
        t = std::make_unique<Tavrin>();
        t->Load();
    }

    // Gives the canvas a size in pixels and lays the view out for it.
    void Canevas(int largeur, int hauteur)
    {
        t->ImagePCB->setGeometry(t->ImagePCB->x(), t->ImagePCB->y(), largeur, hauteur);
        t->ImageADJ();
    }

    platform::Surface& S() { return t->ImagePCB->surface(); }
    int32_t Pixel(int x, int y) { return S().Point(x, y); }

    TempFolders dossiers;
    std::unique_ptr<Tavrin> t;
};
