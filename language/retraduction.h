#pragma once
// Texts a window builds itself (list entries, labels made of several messages) are not
// reached by the translation of captions and tool tips. A window that has such texts
// registers, under its name, how it rebuilds them; after a language change the main window
// calls the hook of every such window that is loaded. A window that is not loaded is left
// alone (and not loaded).
#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <functional>

using RetraductionFenetre = std::function<void(platform::Form&)>;

// Registers (or replaces) the hook of the windows named NomFenetre. The hook receives the
// loaded window itself, so it holds no pointer that could outlive the window.
void EnregistrerRetraduction(const QString& NomFenetre, RetraductionFenetre Hook);
void RetirerRetraduction(const QString& NomFenetre);

// Calls the hooks of the loaded windows: first of the names of Ordre, in that order, then
// of the other registered names in the order of their registration. A window name loaded
// more than once has its hook called for each window, in load order. Returns the names of
// the windows whose hook ran, in call order.
QStringList RetraduireFenetres(const QStringList& Ordre);
