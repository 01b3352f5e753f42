#include "editor/tavrin.h"

#include "language/lng_module.h"
#include "platform/folders.h"

Tavrin::Tavrin() : platform::Form(QStringLiteral("Tavrin")) { resize(1000, 700); }

void Tavrin::Form_Load()
{
    ChargerLangue(platform::joinPath(platform::programFolder(), QStringLiteral("TavrinEN.LNG")));
    TraduireForme(objectName());
}
