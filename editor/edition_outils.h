#pragma once
// Small readers of the panels' fields shared by the canvas editing's source files.
#include <QComboBox>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <limits>

// A face list's choice as a face number (1 for a list with nothing chosen).
inline int16_t FaceDeLaListe(const QComboBox* liste) { return int16_t(std::max(0, liste->currentIndex()) + 1); }

// The coefficient a panel keeps in its field's Tag, in per mille (1000 when the Tag holds
// no 16-bit number).
inline int16_t CoefDuTag(const QWidget* champ)
{
    bool ok = false;
    const int v = champ->property("Tag").toString().trimmed().toInt(&ok);
    if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return 1000;
    return int16_t(v);
}

inline bool Dans16Bits(int64_t v)
{
    return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
}
