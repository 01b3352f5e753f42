/*
 * Keeps one process-wide list of window names paired with rebuild hooks, with at most one hook per
 * name. Registering a name again replaces that name's hook in place. RetraduireFenetres walks the
 * names and calls each hook on every loaded window that carries that name.
 */
#include "language/retraduction.h"

#include <utility>
#include <vector>

namespace {

// This is a function-local static, so the list is built on its first use, whichever file registers
// first.
std::vector<std::pair<QString, RetraductionFenetre>>& Hooks()
{
    static std::vector<std::pair<QString, RetraductionFenetre>> h;
    return h;
}

} // namespace

void EnregistrerRetraduction(const QString& NomFenetre, RetraductionFenetre Hook)
{
    for (auto& [nom, h] : Hooks())
        if (nom == NomFenetre) {
            h = std::move(Hook);
            return;
        }
    Hooks().emplace_back(NomFenetre, std::move(Hook));
}

void RetirerRetraduction(const QString& NomFenetre)
{
    auto& h = Hooks();
    std::erase_if(h, [&](const auto& e) { return e.first == NomFenetre; });
}

QStringList RetraduireFenetres(const QStringList& Ordre)
{
    QStringList noms = Ordre;
    for (const auto& e : Hooks())
        if (!noms.contains(e.first))
            noms << e.first;
    QStringList appeles;
    // A name repeated in Ordre is visited once per occurrence. Registered names with no loaded
    // window call nothing.
    for (const QString& nom : noms) {
        RetraductionFenetre hook;
        for (const auto& e : Hooks())
            if (e.first == nom)
                hook = e.second;
        if (!hook)
            continue;
        // A copy of the list: a hook may load or unload windows.
        const QList<platform::Form*> chargees = platform::LoadedForms();
        for (platform::Form* f : chargees)
            if (f->Name() == nom) {
                hook(*f);
                appeles << nom;
            }
    }
    return appeles;
}
