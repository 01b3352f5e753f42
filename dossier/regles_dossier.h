#pragma once
// The dossier wizard's rules, apart from its window: which controls each step enables for
// given values, which file fields stop Suivant, what a file field must name, and the stored
// settings brought within what the controls can show.
#include "model/html_data.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A box of the settings counts as ticked at 1 only.
inline bool Coche(int16_t Valeur) { return Valeur == 1; }

// The Enabled state a rule gives one control, by the control's name.
struct EtatActif {
    QString Nom;
    bool Actif;
    bool operator==(const EtatActif&) const = default;
};
using EtatsActifs = std::vector<EtatActif>;

// One rule set per step that has rules: schematic (2), bill of materials (3), copper layers
// (4), placement (5), downloads (6). When the step's governing box is not ticked (value 1)
// every control of the step is disabled; the governing box itself is never listed.
EtatsActifs ReglesSchema(const Html_Data& v);
EtatsActifs ReglesNomenclature(const Html_Data& v);
EtatsActifs ReglesTypons(const Html_Data& v);
EtatsActifs ReglesImplantation(const Html_Data& v);
EtatsActifs ReglesTelechargement(const Html_Data& v);

// True when the path names what the wizard can use: not empty, no "*" or "?"; with Dossier,
// an existing folder or file; otherwise an existing ordinary file (not a folder, not hidden).
bool FichierValide(const QString& Chemin, bool Dossier);

// The message keys (section "DossierHTML") of the ticked file fields of a step whose path
// FichierValide refuses, in the order Suivant reports them; empty when the step may be left.
QStringList ElementsEnEchec(int16_t Etape, const Html_Data& v,
                            const std::function<bool(const QString&, bool)>& Valide = FichierValide);

// The range of the value of an integer setting (check box 0 to 2, list position, scroll
// position); false for a name that is not an integer setting.
bool BornesReglage(const QString& Nom, int16_t& Minimum, int16_t& Maximum);
// The settings as the controls will show them: a value outside its range (a list with no
// chosen entry included) gives the setting's default, and an option group with no choice its
// default choice; of several chosen options the last one stays, as it would on the screen.
Html_Data ReglagesAffichables(const Html_Data& v);
