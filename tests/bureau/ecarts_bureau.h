#pragma once
// What the rows under a window manager compare: a window's reading from X against what it
// should be, told as text (empty when it is as it should be).
#include "tests/bureau/bureau_x.h"

#include <QWidget>
#include <cstdlib>
#include <string>

inline unsigned long IdX(QWidget& w) { return static_cast<unsigned long>(w.winId()); }

inline QString Hex(unsigned long id) { return QStringLiteral("0x%1").arg(id, 0, 16); }

inline std::string Non(const char* quoi, const FenetreX& f) { return std::string(quoi) + ": " + f.decrire(); }

// A window shown by the desktop, framed, its frame wholly on the screen, neither full screen
// nor minimised; what differs otherwise.
inline std::string EcartOuverteSurLEcran(const char* nom, const FenetreX& f, const RacineX& r)
{
    if (!f.ouverte())
        return Non(nom, f) + " (not shown by the desktop)";
    if (f.etatsNet.contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")))
        return Non(nom, f) + " (full screen)";
    if (!r.ecran.contains(f.cadre()))
        return Non(nom, f) + " (beyond the screen " + Rect(r.ecran).toStdString() + ")";
    return {};
}

inline std::string EcartCadre(const char* nom, const FenetreX& f, const QRect& attendu)
{
    if (f.cadre() != attendu)
        return std::string(nom) + "'s frame is " + Rect(f.cadre()).toStdString() + " where it should be "
            + Rect(attendu).toStdString();
    return {};
}

// Every difference seen at once, so that one fault does not hide the next.
struct Ecarts {
    std::string tout;
    void operator+=(const std::string& ecart)
    {
        if (!ecart.empty())
            tout += (tout.empty() ? "" : "; ") + ecart;
    }
};

// Within a pixel on each edge: the layout computes in twips from halves of the borders.
inline bool Proche(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
        && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}
