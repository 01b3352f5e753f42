/*
 * Turns the wizard's settings into the states of its controls, checks its file fields, and brings
 * stored settings within their ranges. Each Regles function starts an Etats builder from its
 * step's governing box and adds names in a fixed order, yielding name/state pairs in that order.
 * ElementsEnEchec picks the file fields of steps 2, 5 and 6 and tests them with a checking
 * function it is given. BornesReglage holds the ranges that ReglagesAffichables applies.
 */
#include "dossier/regles_dossier.h"

#include <QFileInfo>
#include <initializer_list>

namespace {

// The states of a step: every control disabled when the step is off; otherwise each its own
// condition.
class Etats {
public:
    // etape_ gates every state that is added, whatever condition each one carries.
    explicit Etats(bool etape) : etape_(etape) {}
    Etats& Toujours(std::initializer_list<const char*> noms) { return Si(true, noms); }
    // Each name is appended as given; a name added twice would appear twice in the result.
    Etats& Si(bool condition, std::initializer_list<const char*> noms)
    {
        for (const char* n : noms)
            etats_.push_back({QLatin1String(n), etape_ && condition});
        return *this;
    }
    // Returns a copy, so the builder can be a temporary in one chained expression.
    EtatsActifs Resultat() const { return etats_; }

private:
    bool etape_;
    EtatsActifs etats_;
};

} // namespace

EtatsActifs ReglesSchema(const Html_Data& v)
{
    // Example: with Chk2_Schema at 1 and Chk2_ImApercu at 0, Txt2_FApercu and Bt2_PApercu are
    // disabled. With Chk2_Schema at 2, every listed control is disabled.
    return Etats(Coche(v.Chk2_Schema))
        .Toujours({"Chk2_ImApercu", "Chk2_ImSchema", "Opt2_CNon", "Opt2_CF", "Opt2_CT"})
        .Si(Coche(v.Chk2_ImApercu), {"Txt2_FApercu", "Bt2_PApercu"})
        .Si(Coche(v.Chk2_ImSchema), {"Txt2_FSchema", "Bt2_PSchema"})
        .Si(v.Opt2_CF, {"Txt2_FComm", "Bt2_PComm"})
        .Si(v.Opt2_CT, {"Txt2_Comm"})
        .Resultat();
}

EtatsActifs ReglesNomenclature(const Html_Data& v)
{
    return Etats(Coche(v.Chk5_Nomenclature)).Toujours({"Chk5_Liste", "Chk5_Comm"}).Resultat();
}

EtatsActifs ReglesTypons(const Html_Data& v)
{
    // The engraving width controls (Sc4_EC) are disabled only when Opt4_Gn is chosen.
    return Etats(Coche(v.Chk4_Typon))
        .Toujours({"Chk4_Face1", "Chk4_Face2", "Chk4_ImApercu", "Chk4_ImTypon", "Chk4_Comm", "Chk4_CMSnonP",
                   "Ld4_Angle", "Lb4_Rotation", "Opt4_Gn", "Opt4_Gpm", "Opt4_Gan", "Sc4_Pastille", "Lbl4_Pastille",
                   "Sc4_Piste", "Lbl4_Piste", "Opt4_Ii", "Opt4_In", "Lbl4_Insolation", "Lbl4_Imp", "Lbl4_CU1",
                   "Lbl4_CU2", "Cadre4_Gravure", "Cadre4_Insolation", "Cadre4_Exemple"})
        .Si(Coche(v.Chk4_ImApercu), {"Ld4_ZApercu"})
        .Si(Coche(v.Chk4_ImTypon), {"Ld4_ZTypon"})
        .Si(!v.Opt4_Gn, {"Sc4_EC", "Lbl4_EC"})
        .Resultat();
}

EtatsActifs ReglesImplantation(const Html_Data& v)
{
    // Chk3_CU1 and Chk3_CU2 follow Op3_Normal; choosing Op3_Reel disables them.
    return Etats(Coche(v.Chk3_Implantation))
        .Toujours({"Chk3_Comm", "Chk3_ImApercu", "Chk3_ImImplantation", "Chk3_SOL", "Chk3_TXT", "Chk3_Grille",
                   "Chk3_TxtF", "Chk3_Apercu1", "Chk3_Im1", "Chk3_Apercu2", "Chk3_Im2", "Op3_Normal", "Op3_Reel",
                   "Ld3_Angle", "Lb3_Rotation"})
        .Si(v.Op3_Normal, {"Chk3_CU1", "Chk3_CU2"})
        .Si(Coche(v.Chk3_ImApercu), {"Ld3_ZApercu"})
        .Si(Coche(v.Chk3_ImImplantation), {"Ld3_ZImplantation"})
        .Si(Coche(v.Chk3_TXT), {"Chk3_TxtRef", "Chk3_TxtValeur", "Ld3_TxtTaille", "Lbl3_TxtTaille"})
        .Si(Coche(v.Chk3_Apercu1), {"Txt3_Apercu1", "Bt3_Apercu1"})
        .Si(Coche(v.Chk3_Im1), {"Txt3_Im1", "Bt3_Im1"})
        .Si(Coche(v.Chk3_Apercu2), {"Txt3_Apercu2", "Bt3_Apercu2"})
        .Si(Coche(v.Chk3_Im2), {"Txt3_Im2", "Bt3_Im2"})
        .Resultat();
}

EtatsActifs ReglesTelechargement(const Html_Data& v)
{
    return Etats(Coche(v.Chk5_Telechargement))
        .Toujours({"Chk5_TVD", "Chk5_TVT", "Chk5_Plus", "Chk5_Plus2", "Chk5_CPlus"})
        .Si(Coche(v.Chk5_Plus), {"Txt5_FPlus", "Bt5_PPlus"})
        .Si(Coche(v.Chk5_Plus2), {"Txt5_FPlus2", "Bt5_PPlus2"})
        .Si(Coche(v.Chk5_CPlus), {"Txt5_CommPlus"})
        .Resultat();
}

bool FichierValide(const QString& Chemin, bool Dossier)
{
    // Wildcards are refused before the file system is asked about the path.
    if (Chemin.isEmpty() || Chemin.contains(u'*') || Chemin.contains(u'?'))
        return false;
    const QFileInfo f(Chemin);
    if (Dossier)
        return f.exists();
    // A path with a closing separator names a folder, never a file.
    if (Chemin.endsWith(u'/'))
        return false;
    // A name starting with "." is refused even when the file exists.
    return f.isFile() && !f.fileName().startsWith(u'.');
}

QStringList ElementsEnEchec(int16_t Etape, const Html_Data& v,
                            const std::function<bool(const QString&, bool)>& Valide)
{
    struct Element {
        bool coche;
        const QString* chemin;
        const char* cle;
    };
    std::vector<Element> elements;
    // Any other step number, or a step whose governing box is not exactly 1, leaves the list
    // empty.
    if (Etape == 2 && Coche(v.Chk2_Schema))
        elements = {{Coche(v.Chk2_ImApercu), &v.Txt2_FApercu, "ErrSuiv2"},
                    {Coche(v.Chk2_ImSchema), &v.Txt2_FSchema, "ErrSuiv3"},
                    {v.Opt2_CF, &v.Txt2_FComm, "ErrSuiv4"}};
    else if (Etape == 5 && Coche(v.Chk3_Implantation))
        elements = {{Coche(v.Chk3_Apercu1), &v.Txt3_Apercu1, "ErrSuiv6"},
                    {Coche(v.Chk3_Im1), &v.Txt3_Im1, "ErrSuiv7"},
                    {Coche(v.Chk3_Apercu2), &v.Txt3_Apercu2, "ErrSuiv8"},
                    {Coche(v.Chk3_Im2), &v.Txt3_Im2, "ErrSuiv9"}};
    else if (Etape == 6 && Coche(v.Chk5_Telechargement))
        elements = {{Coche(v.Chk5_Plus), &v.Txt5_FPlus, "ErrSuiv5"},
                    {Coche(v.Chk5_Plus2), &v.Txt5_FPlus2, "ErrSuiv5-2"}};
    QStringList cles;
    for (const Element& e : elements)
        if (e.coche && !Valide(*e.chemin, false))
            cles << QLatin1String(e.cle);
    return cles;
}

bool BornesReglage(const QString& Nom, int16_t& Minimum, int16_t& Maximum)
{
    static const struct {
        const char* nom;
        int16_t mini, maxi;
    } listes[] = {
        {"Ld3_ZApercu", 0, 12}, {"Ld4_ZApercu", 0, 12},  {"Ld3_ZImplantation", 0, 9}, {"Ld4_ZTypon", 0, 9},
        {"Ld3_Angle", 0, 3},    {"Ld4_Angle", 0, 3},     {"Ld3_TxtTaille", 0, 8},     {"Sc4_Pastille", 50, 200},
        {"Sc4_Piste", 50, 200}, {"Sc4_EC", 10, 100},
    };
    // The explicit table comes first. For example, "Sc4_Piste" gives 50 to 200, and "Ld3_Angle"
    // gives 0 to 3.
    for (const auto& l : listes)
        if (Nom == QLatin1String(l.nom)) {
            Minimum = l.mini;
            Maximum = l.maxi;
            return true;
        }
    // Only names missing from the table reach this loop, so any other integer setting is treated
    // as a check box, 0 to 2. A name that is not an integer setting returns false.
    const ChampHtml_Data* champs = ChampsHtml_Data();
    for (int i = 0; i < NbChampsHtml_Data; ++i)
        if (champs[i].genre == ChampHtml_Data::Entier && Nom == QLatin1String(champs[i].Nom)) {
            Minimum = 0;
            Maximum = 2;
            return true;
        }
    return false;
}

Html_Data ReglagesAffichables(const Html_Data& v)
{
    Html_Data r = v;
    const ChampHtml_Data* champs = ChampsHtml_Data();
    for (int i = 0; i < NbChampsHtml_Data; ++i) {
        const ChampHtml_Data& c = champs[i];
        int16_t mini = 0, maxi = 0;
        // Example: a stored Sc4_EC of 5 is below 10, so it becomes the field's default.
        if (c.genre == ChampHtml_Data::Entier && BornesReglage(QLatin1String(c.Nom), mini, maxi)) {
            int16_t& x = r.*(c.entier);
            if (x < mini || x > maxi)
                x = c.DefautEntier;
        }
    }
    using G = std::initializer_list<bool Html_Data::*>;
    Html_Data defauts;
    // A reset instance supplies the default choice of each option group.
    defauts.Reset();
    for (const G& groupe : {G{&Html_Data::Opt2_CNon, &Html_Data::Opt2_CF, &Html_Data::Opt2_CT},
                            G{&Html_Data::Op3_Normal, &Html_Data::Op3_Reel}, G{&Html_Data::Opt4_In, &Html_Data::Opt4_Ii},
                            G{&Html_Data::Opt4_Gn, &Html_Data::Opt4_Gpm, &Html_Data::Opt4_Gan},
                            G{&Html_Data::Opt4_TxtCUNormal, &Html_Data::Opt4_TxtCUNegatif}}) {
        bool Html_Data::*choisi = nullptr;
        // The last set option of the group wins. With Opt2_CF and Opt2_CT both set, only Opt2_CT
        // stays set.
        for (bool Html_Data::*o : groupe)
            if (r.*o)
                choisi = o;
        for (bool Html_Data::*o : groupe)
            r.*o = choisi ? o == choisi : defauts.*o;
    }
    return r;
}
