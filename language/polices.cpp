#include "language/polices.h"

#include <algorithm>
#include <array>

namespace {

// Names documents made elsewhere give their fonts, with the installed families that have
// the same metrics.
struct Substitut {
    const char* nom;
    std::array<const char*, 2> familles;
};
constexpr std::array<Substitut, 3> kSubstituts = { {
    { "Arial", { "Liberation Sans", "Arimo" } },
    { "Courier New", { "Liberation Mono", "Cousine" } },
    { "Times New Roman", { "Liberation Serif", "Tinos" } },
} };

} // namespace

QStringList PolicesProposees(const QStringList& Familles)
{
    QStringList polices = Familles;
    for (const Substitut& s : kSubstituts) {
        const QString nom = QString::fromLatin1(s.nom);
        // A name already listed in any letter case is not added twice.
        if (polices.contains(nom, Qt::CaseInsensitive))
            continue;
        const bool remplace = std::any_of(s.familles.begin(), s.familles.end(), [&](const char* f) {
            // Looks in the installed families, not in the list being extended.
            return Familles.contains(QString::fromLatin1(f), Qt::CaseInsensitive);
        });
        if (remplace)
            polices.append(nom);
    }
    std::stable_sort(polices.begin(), polices.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return polices;
}

int PoliceParDefaut(const QStringList& Polices)
{
    const int arial = int(Polices.indexOf(QStringLiteral("Arial")));
    if (arial >= 0)
        return arial;
    if (Polices.isEmpty())
        return -1;
    return Polices.size() > 1 ? 1 : 0;
}
