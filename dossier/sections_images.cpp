/*
 * Builds the copper-layer and placement sections of the dossier page. Each section reads the
 * settings in Ctx.Reglages and announces its steps through the context. Each requested picture
 * becomes a render callback, which is handed to ImageDossier with a scale: a zoom factor times the
 * pixels per mil at zoom 1. The whole section's HTML is gathered in one string that reaches
 * Ctx.Ecrire only at the end, so a failed picture leaves no half-written section on the page. The
 * static tables ImagesCuivre and ImagesAjoutees fix the order in which pictures are announced,
 * drawn and laid out.
 */
#include "dossier/sections_images.h"

#include "dossier/fichiers_dossier.h"
#include "dossier/image_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/regles_dossier.h"
#include "dossier/texte_html.h"
#include "language/lng_module.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/image_implantation.h"
#include "output/image_typon.h"

namespace {

// Reports a progress step. The callback may be unset, and then steps are skipped without any other
// effect.
void Etape(ContexteDossier& Ctx, const char* Cle)
{
    if (Ctx.Etape)
        Ctx.Etape(Cle);
}

// The setting counts quarter turns: a stored 1 gives 90 degrees and a stored 3 gives 270.
int16_t Angle(const Html_Data& v, int16_t Html_Data::*Liste) { return int16_t(90 * ReglageOuDefaut(v, Liste)); }

// Pixels per mil at zoom 1.
float CoefZoom1(const ContexteDossier& Ctx) { return Ctx.Vue ? Ctx.Vue->CoefZoom1 : EtatVue {}.CoefZoom1; }

// ---- Copper layers ----

struct ImageCuivre {
    int16_t Html_Data::*Face;
    int16_t Html_Data::*Genre; // Chk4_ImApercu or Chk4_ImTypon
    // The progress key announced before this picture is drawn. There is one per entry, which
    // matches the per-picture count in TotalTaches.
    const char* CleEtape;
    const char* CleFace;       // the label above a preview; none above a full-size picture
    // The copper face drawn, 1 or 2. It also picks the mirroring in OptionsImageTypon.
    int16_t Cu;
    // The member of Ctx.Noms that names the file this picture is written to.
    QString NomsDossier::*Nom;
    const char* CleLien;       // the download line of a full-size picture
};

// The order here is the order of steps and of pictures on the page: face 1 before face 2, and each
// preview before its full-size picture. A non-null CleFace marks a preview, and SectionTypon also
// uses it to choose the preview zoom instead of the full-size one.
const ImageCuivre ImagesCuivre[4] = {
    {&Html_Data::Chk4_Face1, &Html_Data::Chk4_ImApercu, "TermTache5-1", "html14", 1, &NomsDossier::TyponApercu1, nullptr},
    {&Html_Data::Chk4_Face1, &Html_Data::Chk4_ImTypon, "TermTache5-2", nullptr, 1, &NomsDossier::Typon1, "html16"},
    {&Html_Data::Chk4_Face2, &Html_Data::Chk4_ImApercu, "TermTache5-3", "html15", 2, &NomsDossier::TyponApercu2, nullptr},
    {&Html_Data::Chk4_Face2, &Html_Data::Chk4_ImTypon, "TermTache5-4", nullptr, 2, &NomsDossier::Typon2, "html17"},
};

ParametresImageTypon OptionsImageTypon(const Html_Data& v, int16_t Cu, double Echelle)
{
    ParametresImageTypon p;
    p.Cu = Cu;
    // Face 2 is seen through the board: it is mirrored exactly when face 1 is not.
    p.Inverse = Cu == 1 ? v.Opt4_Ii : !v.Opt4_Ii;
    p.CmsMode = Coche(v.Chk4_CMSnonP);
    p.Echelle = Echelle;
    // Percent settings become ratios: a setting of 150 gives a coefficient of 1.5.
    p.CoefPastille = ReglageOuDefaut(v, &Html_Data::Sc4_Pastille) / 100.0;
    p.CoefPiste = ReglageOuDefaut(v, &Html_Data::Sc4_Piste) / 100.0;
    // With none of the three engraving options chosen, the wizard's default one (normal).
    p.ModeGravure = v.Opt4_Gn ? 1 : v.Opt4_Gpm ? 2 : v.Opt4_Gan ? 3 : 1;
    // Twice the setting: a setting of 3 gives 6.
    p.EpaisseurPM = int16_t(2 * ReglageOuDefaut(v, &Html_Data::Sc4_EC));
    p.TexteNegatif = v.Opt4_TxtCUNegatif;
    p.Rotation = Angle(v, &Html_Data::Ld4_Angle);
    return p;
}

// ---- Placement ----

enum class Forme { Couches, ReelleFace1, ReelleFace2 };

ParametresImplantation OptionsImplantation(const Html_Data& v, Forme f, float Echelle)
{
    ParametresImplantation p;
    p.SuivreVue = false;
    // Text is transparent exactly when the box holds 0. Any other value, not only 1, turns
    // transparency off.
    p.TexteTransparent = v.Chk3_TxtF == 0;
    // Text size starts at 4: a setting of 2 gives 6.
    p.TailleTexte = float(4 + ReglageOuDefaut(v, &Html_Data::Ld3_TxtTaille));
    p.TxtRef = Coche(v.Chk3_TxtRef);
    p.TxtValeur = Coche(v.Chk3_TxtValeur);
    p.LayerSOL = Coche(v.Chk3_SOL);
    p.LayerTXT = Coche(v.Chk3_TXT);
    p.Grille = Coche(v.Chk3_Grille);
    p.EchelleImpl = Echelle;
    p.Rotation = Angle(v, &Html_Data::Ld3_Angle);
    p.Palette = 0;
    // The three forms differ only in which copper and component layers show, in the mirroring, and
    // in FaceCuivreOmise, which is 0 in the layered view.
    switch (f) {
    case Forme::Couches:
        p.LayerCU1 = Coche(v.Chk3_CU1);
        p.LayerCU2 = Coche(v.Chk3_CU2);
        // The layered view keeps both SolFace flags on and lets the user's CU1 and CU2 boxes
        // choose the copper.
        p.SolFace1 = p.SolFace2 = true;
        p.Inverse = false;
        p.FaceCuivreOmise = 0;
        break;
    case Forme::ReelleFace1:
        // Face 1 as it is seen: its components over the copper of the far face.
        p.LayerCU1 = false;
        p.LayerCU2 = true;
        p.SolFace1 = true;
        p.SolFace2 = false;
        p.Inverse = false;
        p.FaceCuivreOmise = 1;
        break;
    // This is the mirror of ReelleFace1: face 1's copper under face 2's own side, drawn inverted.
    case Forme::ReelleFace2:
        p.LayerCU1 = true;
        p.LayerCU2 = false;
        p.SolFace1 = false;
        p.SolFace2 = true;
        p.Inverse = true;
        p.FaceCuivreOmise = 2;
        break;
    }
    return p;
}

bool ImagePlacement(ContexteDossier& Ctx, Forme f, float Echelle, const QString& Nom, const SuiteImage& Suite,
                    QString& Texte)
{
    // The options are read for each picture, just before it is drawn.
    const ParametresImplantation options = OptionsImplantation(Ctx.Reglages, f, Echelle);
    return ImageDossier(
        Ctx, Echelle,
        [&Ctx, options](platform::Surface& s) {
            // Each call gets a fresh copy, because captured values are const inside this
            // non-mutable lambda and every drawing starts from the same options.
            ParametresImplantation p = options;
            // The renderer marks the canvas free of ghosts: a copy of the view takes it.
            EtatVue vue = Ctx.Vue ? *Ctx.Vue : EtatVue {};
            ImageImplantation(nullptr, s, p, *Ctx.Doc, vue);
        },
        Nom, Suite, Texte);
}

// One preview or full-size block: the layered view, or the real view of each face.
bool BlocPlacement(ContexteDossier& Ctx, float Echelle, const QString& Nom, const QString& Nom2, const SuiteImage& Suite,
                   const SuiteImage& Suite1, const SuiteImage& Suite2, QString& Texte)
{
    // Op3_Normal gives one layered picture under Nom with Suite. Otherwise there are two pictures:
    // face 1 under Nom with Suite1, and face 2 under Nom2 with Suite2.
    if (Ctx.Reglages.Op3_Normal)
        return ImagePlacement(Ctx, Forme::Couches, Echelle, Nom, Suite, Texte);
    // The && stops at the first failure, so face 2 is not drawn when face 1 could not be written.
    return ImagePlacement(Ctx, Forme::ReelleFace1, Echelle, Nom, Suite1, Texte)
        && ImagePlacement(Ctx, Forme::ReelleFace2, Echelle, Nom2, Suite2, Texte);
}

// The user's own pictures, copied as they are beside the page.
struct ImageAjoutee {
    // The box in the settings that asks for this picture.
    int16_t Html_Data::*Case;
    // The source path of the user's file, which is copied unchanged.
    QString Html_Data::*Chemin;
    QString NomsDossier::*Nom;
    const char* CleLien; // none: shown in the page
    // Passed to LienMesure with the link. It is set only for the first full-size picture.
    bool DeuxSauts;
};

// Previews are shown in the page and full-size pictures become download links. The table's order
// is the order on the page.
const ImageAjoutee ImagesAjoutees[4] = {
    {&Html_Data::Chk3_Apercu1, &Html_Data::Txt3_Apercu1, &NomsDossier::Apercu1, nullptr, false},
    {&Html_Data::Chk3_Im1, &Html_Data::Txt3_Im1, &NomsDossier::Im1, "html28", true},
    {&Html_Data::Chk3_Apercu2, &Html_Data::Txt3_Apercu2, &NomsDossier::Apercu2, nullptr, false},
    {&Html_Data::Chk3_Im2, &Html_Data::Txt3_Im2, &NomsDossier::Im2, "html29", false},
};

} // namespace

bool SectionTypon(ContexteDossier& Ctx)
{
    const Html_Data& v = Ctx.Reglages;
    // An unticked section writes nothing and counts as success.
    if (!Coche(v.Chk4_Typon))
        return true;
    Etape(Ctx, "TermTache5");
    QString texte = TitreSection(QStringLiteral("Typon"), MessageDossier("html13"), false);
    // The printing hint follows Opt4_Ii, the same option that decides whether face 1 is mirrored.
    texte += QStringLiteral("<UL>")
        + TexteHTML(LNG_GetMsg(QStringLiteral("TypImpr"),
                               v.Opt4_Ii ? QStringLiteral("TypInverseMsg") : QStringLiteral("TypNonInverseMsg")))
        + QStringLiteral("</UL>") + FinLigneHTML;

    for (const ImageCuivre& i : ImagesCuivre) {
        // A picture is drawn only when both its face and its kind are ticked. For example, both
        // faces with previews only gives two pictures.
        if (!Coche(v.*(i.Face)) || !Coche(v.*(i.Genre)))
            continue;
        Etape(Ctx, i.CleEtape);
        if (i.CleFace)
            texte += QStringLiteral("<UL>") + TexteHTML(MessageDossier(i.CleFace)) + QStringLiteral("</UL><BR>") + FinLigneHTML;
        // Previews and full-size pictures have separate zoom settings. For example, a factor of 2
        // with 3 pixels per mil at zoom 1 gives a scale of 6.
        const double facteur = i.CleFace ? FacteurApercu(ReglageOuDefaut(v, &Html_Data::Ld4_ZApercu))
                                         : FacteurPleineTaille(ReglageOuDefaut(v, &Html_Data::Ld4_ZTypon));
        const double echelle = facteur * double(CoefZoom1(Ctx));
        const ParametresImageTypon options = OptionsImageTypon(v, i.Cu, echelle);
        // The options are captured by value, so the callback depends on no local of this loop
        // iteration except through that copy.
        const RenduImage rendu = [&Ctx, options](platform::Surface& s) { ImageTypon(s, options, *Ctx.Doc); };
        // Only full-size pictures carry a download line (CleLien). On failure the section returns
        // before any of its text is written.
        if (!ImageDossier(Ctx, echelle, rendu, Ctx.Noms.*(i.Nom), SuiteImage {i.CleLien, false}, texte))
            return false;
    }

    if (Coche(v.Chk4_Comm))
        texte += QStringLiteral("<UL>") + TexteHTML(Ctx.Doc->InfosProjet.C_Typ) + QStringLiteral("</UL>") + FinLigneHTML;
    // With no writer set, the text is dropped, although the pictures are already on disk.
    if (Ctx.Ecrire)
        Ctx.Ecrire(texte);
    return true;
}

bool SectionImplantation(ContexteDossier& Ctx)
{
    const Html_Data& v = Ctx.Reglages;
    if (!Coche(v.Chk3_Implantation))
        return true;
    Etape(Ctx, "TermTache4");
    QString texte = TitreSection(QStringLiteral("Implantation"), MessageDossier("html11"), true);

    // The previews; one step and one scale for the block.
    if (Coche(v.Chk3_ImApercu)) {
        Etape(Ctx, "TermTache4-1");
        const float echelle = float(FacteurApercu(ReglageOuDefaut(v, &Html_Data::Ld3_ZApercu)) * CoefZoom1(Ctx));
        // Previews pass empty suites, so no download line follows them.
        if (!BlocPlacement(Ctx, echelle, Ctx.Noms.ImpApercu, Ctx.Noms.ImpApercu2, {}, {}, {}, texte))
            return false;
    }

    // The full-size pictures, each followed by its download line.
    if (Coche(v.Chk3_ImImplantation)) {
        Etape(Ctx, "TermTache4-2");
        const float echelle =
            float(FacteurPleineTaille(ReglageOuDefaut(v, &Html_Data::Ld3_ZImplantation)) * CoefZoom1(Ctx));
        // Each full-size picture gets its own download line: html12 for the layered view, and
        // html12-1 and html12-2 for the two faces.
        if (!BlocPlacement(Ctx, echelle, Ctx.Noms.Imp, Ctx.Noms.Imp2, {"html12", false}, {"html12-1", false},
                           {"html12-2", false}, texte))
            return false;
    }

    if (Coche(v.Chk3_Comm))
        texte += QStringLiteral("<UL>") + TexteHTML(Ctx.Doc->InfosProjet.C_Imp) + QStringLiteral("</UL><BR>") + FinLigneHTML;

    // The user's pictures come after the comment. Each one is copied before its link so the link
    // can measure the copy. A failed copy or link stops the section with nothing written.
    for (const ImageAjoutee& a : ImagesAjoutees) {
        if (!Coche(v.*(a.Case)))
            continue;
        const QString& nom = Ctx.Noms.*(a.Nom);
        if (!CopierDansDossier(Ctx, v.*(a.Chemin), nom))
            return false;
        // A null CleLien gives an inline image, and a non-null one gives a link showing the file's
        // size.
        if (!a.CleLien)
            texte += BaliseImage(nom);
        else if (!LienMesure(Ctx, nom, a.CleLien, a.DeuxSauts, texte))
            return false;
    }

    if (Ctx.Ecrire)
        Ctx.Ecrire(texte);
    return true;
}
