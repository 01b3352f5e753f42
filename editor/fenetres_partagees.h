#pragma once
// The shared windows the start-up and the Language menu show: the splash window and the
// language choice.
#include <QString>

// Shows the splash window without blocking, centred in the work area.
void MontrerPresentation();
void CacherPresentation();
// Lets the user choose among the program folder's language files; when the choice is
// confirmed, the file is loaded and every loaded window translated.
void ChoisirLangueDemarrage();
