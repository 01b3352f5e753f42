// Parlex's reading of a project's sources: the window blocks of a form file and the message
// calls of a code file, from any lines.
#include "fuzz/cibles.h"

#include "parlex/sources.h"
#include "platform/codec.h"

CIBLE_FUZZ(parlex_sources)
{
    const QStringList lignes = LireLignesSource(fuzz::EcrireFichier(QStringLiteral("essai.frm"), octets));
    CollectionEntrees formes, messages;
    LignesSource f(lignes);
    for (;;) {
        const qsizetype avant = formes.size();
        const BlocFenetre lu = LireBlocFenetre(f, formes);
        // A block refused for its depth appends nothing.
        if (lu == BlocFenetre::TropProfond && formes.size() != avant)
            return QStringLiteral("a refused block appended entries");
        if (lu != BlocFenetre::Lu)
            break;
    }
    LignesSource code(lignes);
    TraitementVerifMessages(code, messages);
    for (const Entree& e : formes)
        if (e.Categ < 1 || e.Categ > 2)
            return QStringLiteral("a form entry of kind %1").arg(e.Categ);
    for (const Entree& e : messages)
        if (e.Categ != 3)
            return QStringLiteral("a message entry of kind %1").arg(e.Categ);
    (void)RapportAnalyse(formes, messages);
    return {};
}
