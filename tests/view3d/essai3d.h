#pragma once
// A placed component of its own new type, for the 3D tests.
#include "model/composant.h"

#include <memory>

inline std::shared_ptr<Composant> Compo(int16_t x, int16_t y, int16_t face, int16_t angle = 0)
{
    auto c = std::make_shared<Composant>();
    c->typec = std::make_shared<TypeCompo>();
    c->X = x;
    c->Y = y;
    c->Face = face;
    c->SetAngle(angle);
    c->CalcCentreAngle();
    return c;
}
