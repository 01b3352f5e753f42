/*
 * Counts the progress steps of a generation, turns a count into a percentage, and derives every
 * output file name from a root name and the settings. TotalTaches mirrors the steps the section
 * builders announce, so it must change whenever a section gains or loses a step.
 */
#include "dossier/taches_dossier.h"

#include "language/arrondi.h"
#include "language/enregistrements.h"

namespace {
// Only an exact 1 counts as ticked; any other value counts as 0.
int16_t Un(int16_t v) { return v == 1 ? 1 : 0; }
} // namespace

int16_t TotalTaches(const Html_Data& v)
{
    // The preparation and the page are always counted.
    int16_t n = 2;
    if (Un(v.Chk2_Schema))
        n += 1 + Un(v.Chk2_ImApercu) + Un(v.Chk2_ImSchema);
    if (Un(v.Chk3_Implantation))
        n += 1 + Un(v.Chk3_ImApercu) + Un(v.Chk3_ImImplantation);
    if (Un(v.Chk4_Typon)) {
        n += 1;
        const int16_t images = Un(v.Chk4_ImApercu) + Un(v.Chk4_ImTypon);
        // One picture per ticked face and kind: both faces with both kinds give 4.
        n += (Un(v.Chk4_Face1) + Un(v.Chk4_Face2)) * images;
    }
    if (Un(v.Chk5_Nomenclature))
        n += 1;
    if (Un(v.Chk5_Telechargement))
        n += 1 + Un(v.Chk5_TVD) + Un(v.Chk5_TVT) + Un(v.Chk5_Plus);
    return n;
}

int16_t PourcentTaches(int16_t Faites, int16_t Total)
{
    if (Total <= 0)
        return 0;
    // Computed in 32 bits. For example, 7 tasks of 18 gives 700 / 18 = 38.9, rounded to 39.
    const float q = float(int32_t(Faites) * 100) / float(Total);
    return ArrondiI16(q);
}

NomsDossier NomsFichiersDossier(const QString& R, const Html_Data& v)
{
    auto nom = [](const QString& chemin) { return ExtraireNomFichier(chemin, true); };
    NomsDossier n;
    // Generated files are the root plus a fixed suffix, while the user's files keep their own bare
    // names.
    n.Page = R + QStringLiteral(".html");
    n.SchemaApercu = nom(v.Txt2_FApercu);
    n.Schema = nom(v.Txt2_FSchema);
    n.TyponApercu1 = R + QStringLiteral("apcb1.gif");
    n.Typon1 = R + QStringLiteral("pcb1.gif");
    n.TyponApercu2 = R + QStringLiteral("apcb2.gif");
    n.Typon2 = R + QStringLiteral("pcb2.gif");
    n.ImpApercu = R + QStringLiteral("aimp.gif");
    n.ImpApercu2 = R + QStringLiteral("aimp2.gif");
    n.Imp = R + QStringLiteral("imp.gif");
    n.Imp2 = R + QStringLiteral("imp2.gif");
    n.Apercu1 = nom(v.Txt3_Apercu1);
    n.Im1 = nom(v.Txt3_Im1);
    n.Apercu2 = nom(v.Txt3_Apercu2);
    n.Im2 = nom(v.Txt3_Im2);
    n.Document = R + QStringLiteral(".tvd");
    n.Plus = nom(v.Txt5_FPlus);
    n.Plus2 = nom(v.Txt5_FPlus2);
    return n;
}

// This assumes a three-letter extension: Rimp.gif becomes Rimp.bmp.
QString NomBmp(const QString& NomGif) { return NomGif.left(NomGif.size() - 3) + QStringLiteral("bmp"); }
