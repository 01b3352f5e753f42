#include "parlex/createur.h"

#include "language/lng_module.h"
#include "platform/folders.h"

Createur::Createur() : platform::Form(QStringLiteral("Createur")) { resize(489, 414); }

void Createur::Form_Load()
{
    ChargerLangue(platform::joinPath(platform::programFolder(), QStringLiteral("Parlex_EN.LNT")));
    TraduireForme(objectName());
}
