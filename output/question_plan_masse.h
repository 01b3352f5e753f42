#pragma once
// The copper-layer dialogs' check of the engraving mode against the face's ground-plane
// objects: a face with such objects engraved normally, or a face without any engraved with
// a ground plane, is asked about (Oui goes on, Non stops).
#include <cstdint>

// The key of the question for a face (1 or 2), an engraving mode (1, 2 or 3) and whether the
// face holds ground-plane objects: "PM1", "PM2", "NOTPM1", "NOTPM2", or null when nothing is
// to be asked.
const char* CleQuestionPlanMasse(int16_t Face, int16_t ModeGravure, bool PresencePM);
// Asks the question when there is one (section "Sauver_TyponGif", title "Tavrin"); true when
// the export goes on.
bool ConfirmerPlanMasse(int16_t Face, int16_t ModeGravure, bool PresencePM);
