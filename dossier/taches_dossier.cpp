#include "dossier/taches_dossier.h"

#include "language/arrondi.h"

namespace {
int16_t Un(int16_t v) { return v == 1 ? 1 : 0; }
} // namespace

int16_t TotalTaches(const Html_Data& v)
{
    int16_t n = 2;
    if (Un(v.Chk2_Schema))
        n += 1 + Un(v.Chk2_ImApercu) + Un(v.Chk2_ImSchema);
    if (Un(v.Chk3_Implantation))
        n += 1 + Un(v.Chk3_ImApercu) + Un(v.Chk3_ImImplantation);
    if (Un(v.Chk4_Typon)) {
        n += 1;
        const int16_t images = Un(v.Chk4_ImApercu) + Un(v.Chk4_ImTypon);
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
    const float q = float(int32_t(Faites) * 100) / float(Total);
    return ArrondiI16(q);
}
