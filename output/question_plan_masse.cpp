/*
 * Maps face, engraving mode and ground-plane presence to a question key, and asks only when there
 * is a key.
 */
#include "output/question_plan_masse.h"

#include "language/lng_module.h"
#include "language/mess.h"

const char* CleQuestionPlanMasse(int16_t Face, int16_t ModeGravure, bool PresencePM)
{
    // Mode 1 with objects, or mode 2 or 3 without; for example face 2, mode 3, no objects gives
    // NOTPM2.
    if (PresencePM && ModeGravure == 1)
        return Face == 1 ? "PM1" : "PM2";
    if (!PresencePM && (ModeGravure == 2 || ModeGravure == 3))
        return Face == 1 ? "NOTPM1" : "NOTPM2";
    return nullptr;
}

bool ConfirmerPlanMasse(int16_t Face, int16_t ModeGravure, bool PresencePM)
{
    const char* cle = CleQuestionPlanMasse(Face, ModeGravure, PresencePM);
    if (!cle)
        return true;
    // Any answer other than 7 goes on.
    return Mess::Montrer(LNG_GetMsg(QStringLiteral("Sauver_TyponGif"), QString::fromLatin1(cle)), 4,
                         QStringLiteral("Tavrin"))
        != 7;
}
