#include "dossier/image_dossier.h"

#include "dossier/fichiers_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/regles_dossier.h"
#include "language/lng_module.h"
#include "model/document.h"
#include "model/etat_vue.h"
#include "output/bmp.h"
#include "output/export_image.h"
#include "output/gif.h"
#include "output/image_implantation.h"
#include "output/lignes_image.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <QDir>
#include <memory>

namespace {

void Tache(ContexteDossier& Ctx, int16_t Pourcent)
{
    if (Ctx.Tache)
        Ctx.Tache(Pourcent);
}

} // namespace

bool LienMesure(ContexteDossier& Ctx, const QString& Nom, const char* Cle, bool DeuxSauts, QString& Texte)
{
    QString taille;
    if (!TailleDansDossier(Ctx, Nom, taille))
        return false;
    Texte += LienFichier(Nom, MessageDossier(Cle), taille, DeuxSauts);
    return true;
}

int32_t& HauteurBandeDossier()
{
    static int32_t hauteur = 0;
    return hauteur;
}

double FacteurApercu(int16_t Entree) { return FacteurZoom(Entree); }

double FacteurPleineTaille(int16_t Entree) { return std::clamp<int16_t>(Entree, 0, 9) + 1; }

int16_t ReglageOuDefaut(const Html_Data& v, int16_t Html_Data::*Champ)
{
    const ChampHtml_Data* champs = ChampsHtml_Data();
    for (int i = 0; i < NbChampsHtml_Data; ++i) {
        if (champs[i].genre != ChampHtml_Data::Entier || champs[i].entier != Champ)
            continue;
        int16_t mini = 0, maxi = 0;
        const int16_t valeur = v.*Champ;
        if (BornesReglage(QLatin1String(champs[i].Nom), mini, maxi) && (valeur < mini || valeur > maxi))
            return champs[i].DefautEntier;
        return valeur;
    }
    return v.*Champ;
}

bool ImageDossier(ContexteDossier& Ctx, double Echelle, const RenduImage& Rendu, const QString& NomFichier,
                  const SuiteImage& Suite, QString& Texte)
{
    const Document& doc = *Ctx.Doc;
    // In BMP mode the picture is written, and named by the page, with "bmp" in place of "gif".
    const QString nom = Ctx.Bmp ? NomBmp(NomFichier) : NomFichier;
    const QString chemin = Ctx.Dossier + nom;

    // The surface is the board at the scale, unrotated; the renderer turns it when asked.
    // A picture the drawing members' 16-bit coordinates cannot reach, or one the memory
    // cannot hold, is refused before anything is drawn.
    const double largeur = doc.TailleX * Echelle, hauteur = doc.TailleY * Echelle;
    int32_t W = 0, H = 0;
    platform::Surface surface;
    std::unique_ptr<LignesImage> lignes;
    bool possible = TailleImageAcceptable(largeur, hauteur, W, H);
    if (possible) {
        // White from the start, so that the picture is not cleared a second time. It is
        // recorded, then drawn a band at a time as its file is written: a picture of a large
        // board at full size never stands whole in memory.
        surface.BackColor = 0xFFFFFF;
        const int32_t reglage = HauteurBandeDossier();
        if (reglage >= 0) {
            surface.beginRecording(W, H);
            Rendu(surface);
            auto bandes = std::make_unique<LignesEnBandes>(
                surface, reglage > 0 ? reglage : HauteurBandeImage(surface.ScaleWidth()));
            if (bandes->Pret())
                lignes = std::move(bandes);
            else if (surface.recordingSpoiled())
                surface.endRecording();
            else
                possible = false; // no memory for a band
        }
        if (possible && !lignes) {
            // Drawn whole: when asked, or when the drawing needed the pixels themselves.
            surface.resize(W, H);
            possible = surface.ScaleWidth() == W && surface.ScaleHeight() == H;
            if (possible) {
                Rendu(surface);
                lignes = std::make_unique<LignesQImage>(surface.image());
            }
        }
    }
    if (!possible)
        return Ctx.Echoue(LNG_GetMsg(QStringLiteral("DossierHTML"), QStringLiteral("ImgErrTaille"))
                              .arg(QDir::toNativeSeparators(chemin), QString::number(qRound64(largeur)),
                                   QString::number(qRound64(hauteur))));
    platform::doEvents();

    bool ecrit = false;
    QString raison;
    if (Ctx.Bmp) {
        ecrit = EcrireBMP(chemin, *lignes, &raison);
    } else {
        // A fresh encoder for each picture; its progress moves the task bar, which returns
        // to 0 once the file is written.
        GIF cGif;
        cGif.Progress = [&Ctx](int16_t p) { Tache(Ctx, p); };
        cGif.Finish = [&Ctx] { Tache(Ctx, 0); };
        ecrit = cGif.SaveGIF(*lignes, chemin, false, Ctx.Vue ? Ctx.Vue->CouleursPref[24] : 0);
        if (!ecrit) {
            raison = cGif.Erreur();
            Tache(Ctx, 0);
        }
    }
    // Nothing of this picture stays while the next one is drawn.
    lignes.reset();
    surface.endRecording();
    surface.resize(0, 0);
    platform::doEvents();
    if (!ecrit)
        return Ctx.Echoue(MessageEcriture(QDir::toNativeSeparators(chemin), raison));

    if (!Suite.CleLien) {
        Texte += BaliseImage(nom);
        return true;
    }
    return LienMesure(Ctx, nom, Suite.CleLien, Suite.DeuxSauts, Texte);
}
