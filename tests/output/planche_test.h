#pragma once
// Small boards for the picture tests, built in code: every object lies where a pixel test
// can find it at 0.1 pixel per mil.
#include "model/document.h"
#include "tests/output/plaque_essai.h"
#include "platform/surface.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

// A type with two drilled round pads 200 mil apart (60 mil across, 30 mil holes), centred.
inline std::shared_ptr<TypeCompo> TypePastillesCentrees()
{
    auto t = std::make_shared<TypeCompo>();
    t->ID = QStringLiteral("R");
    t->Categ = QStringLiteral("Resistances");
    t->AddPastille(-100, 0, 1, 60, 30);
    t->AddPastille(100, 0, 1, 60, 30);
    t->AddSolide(0, 0, 40, 120, 50, 50, 0, 0, 0x4080C0);
    return t;
}

inline std::shared_ptr<Piste> NouvellePiste(int16_t face, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                            int16_t largeur = 30, bool planMasse = false)
{
    return Piste1({ { x1, y1 }, { x2, y2 } }, largeur, face, planMasse);
}

inline std::shared_ptr<Composant> NouveauComposant(int16_t face, int16_t x, int16_t y)
{
    return Composant1(x, y, face, QStringLiteral("R1"), QStringLiteral("10k"), TypePastillesCentrees());
}

// 400 x 300 mil (tracks 30 mil wide, an odd number of pixels, so that they mirror exactly),
// margins 50 (or the given top and bottom margins): a face-1 track near the
// top, a face-2 track near the bottom, a component in the middle and a ground-plane track.
inline Document PlancheTest(int16_t margeHaut = 50, int16_t margeBas = 50)
{
    Document d;
    d.TailleX = 400;
    d.TailleY = 300;
    d.MargeX1 = d.MargeX2 = 50;
    d.MargeY1 = margeHaut;
    d.MargeY2 = margeBas;
    d.ListePistes.push_back(NouvellePiste(1, 100, 100, 300, 100));
    d.ListePistes.push_back(NouvellePiste(2, 100, 230, 300, 230));
    d.ListePistes.push_back(NouvellePiste(1, 80, 200, 80, 240, 30, true));
    d.ListeComposants.push_back(NouveauComposant(1, 200, 160));
    return d;
}

// The colour of one pixel of a picture, as the surfaces give it (0x00BBGGRR).
inline int32_t Px(const QImage& i, int x, int y) { return platform::rgbValueFromQRgb(i.pixel(x, y)); }

// A blank white picture of the given size.
inline void Vierge(platform::Surface& s, int w, int h)
{
    s.resize(w, h);
    s.BackColor = 0xFFFFFF;
    s.Cls();
}

inline QImage Retournee(const QImage& i) { return i.mirrored(false, true); }

// Equal pictures, or the two drawn side by side in characters (one per colour) with the
// differing rows marked.
inline ::testing::AssertionResult MemeImage(const QImage& a, const QImage& b)
{
    if (a == b)
        return ::testing::AssertionSuccess();
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.width() << "x" << a.height() << " and " << b.width()
                                             << "x" << b.height();
    QList<QRgb> couleurs;
    auto car = [&](QRgb p) {
        int i = int(couleurs.indexOf(p));
        if (i < 0) {
            couleurs << p;
            i = int(couleurs.size()) - 1;
        }
        return char(i == 0 ? '.' : i < 10 ? '0' + i : 'a' + i - 10);
    };
    std::string s = "\n";
    for (int y = 0; y < a.height(); ++y) {
        std::string la, lb;
        for (int x = 0; x < a.width(); ++x) {
            la += car(a.pixel(x, y));
            lb += car(b.pixel(x, y));
        }
        s += la + "  " + lb + (la != lb ? "  <" : "") + "\n";
    }
    return ::testing::AssertionFailure() << s;
}
