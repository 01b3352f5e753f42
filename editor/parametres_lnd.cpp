/*
 * Reads, checks and writes the LND settings file, one field per line in a fixed order.
 * LireParametresLND checks the header version, reads into a copy of the defaults, takes the later
 * groups only for versions 2 to 4, and refuses the whole file if any field fails;
 * ValiderParametres then resets each out-of-range field and names it. EcrireParametresLND writes
 * every group in the reader's order, so the two must change together.
 */
#include "editor/parametres_lnd.h"

#include "language/choix_langue.h"
#include "language/enregistrements.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <cmath>

// The order in which the file lists colour slots 0 to 19: 0, 5, 10, 15, then the same from 1, and
// so on.
const std::array<int, 20> OrdreCouleursCalques { 0, 5, 10, 15, 1, 6, 11, 16, 2, 7, 12, 17, 3, 8, 13, 18, 4, 9, 14, 19 };
// Slots 33 to 44 in the file's order, the same pattern in steps of three.
const std::array<int, 12> OrdreCouleursPlanMasse { 33, 36, 39, 42, 34, 37, 40, 43, 35, 38, 41, 44 };

namespace {

// A value outside min to max (both ends allowed) becomes defaut, and its name is added to
// corrections.
template <class T>
void Borner(T& valeur, T min, T max, T defaut, const char* nom, QStringList& corrections)
{
    if (valeur < min || valeur > max) {
        valeur = defaut;
        corrections << QString::fromLatin1(nom);
    }
}

// NaN and infinities fail; the upper bound itself is excluded.
bool PasAcceptable(float pas) { return std::isfinite(pas) && pas >= PasGrilleMin && pas < PasGrilleMax; }

} // namespace

QStringList ValiderParametres(ParametresLND& p)
{
    // A default-built set supplies each replacement value.
    const ParametresLND d;
    QStringList c;
    Borner<int16_t>(p.IndexTolerance, 0, 3, d.IndexTolerance, "IndexTolerance", c);
    Borner<int16_t>(p.TexteAffiche, 0, 2, d.TexteAffiche, "TexteAffiche", c);
    Borner<int16_t>(p.IndexTailleTexte, 4, 12, d.IndexTailleTexte, "IndexTailleTexte", c);
    Borner<int16_t>(p.IndexZoom, 0, 3, d.IndexZoom, "IndexZoom", c);
    Borner<int16_t>(p.IndexGrille, 0, 7, d.IndexGrille, "IndexGrille", c);
    Borner<int16_t>(p.FaceCompo, 0, 2, d.FaceCompo, "FaceCompo", c);
    // A Single written as ".06" or ".2" may read back a hair outside the range.
    if (!std::isfinite(p.CoefZoom1) || p.CoefZoom1 < CoefZoom1Min - 1e-5f || p.CoefZoom1 > CoefZoom1Max + 1e-5f) {
        p.CoefZoom1 = d.CoefZoom1;
        c << QStringLiteral("CoefZoom1");
    }
    if (!PasAcceptable(p.PasGrillePerso)) {
        p.PasGrillePerso = d.PasGrillePerso;
        c << QStringLiteral("PasGrillePerso");
    }
    if (!PasAcceptable(p.PasGrilleAff)) {
        p.PasGrilleAff = d.PasGrilleAff;
        c << QStringLiteral("PasGrilleAff");
    }
    // A colour must fit in 24 bits; each bad slot is named with its index, as "Couleurs(7)".
    for (int i = 0; i < NbCouleursPref; ++i) {
        if (p.Couleurs[size_t(i)] < 0 || p.Couleurs[size_t(i)] > 0xFFFFFF) {
            p.Couleurs[size_t(i)] = d.Couleurs[size_t(i)];
            c << QStringLiteral("Couleurs(%1)").arg(i);
        }
    }
    return c;
}

LectureLND LireParametresLND(const QString& chemin)
{
    LectureLND r;
    // No file: r goes back as constructed, with neither Refuse nor Lu set here.
    if (!platform::fileExists(chemin))
        return r;
    LecteurEnregistrements f(chemin);
    const int16_t version = VersionFichier(f, QStringLiteral("LND"), false, false, false);
    // A version below 1, including -1, or above the one GetVersionFichier gives is refused; the
    // reader's error text is passed on only when it has one.
    if (version < 1 || version > GetVersionFichier(QStringLiteral("LND"))) {
        r.Etat = EtatLectureLND::Refuse;
        r.Version = version;
        r.Erreur = f.EnErreur() ? f.Erreur() : QString();
        return r;
    }
    // Fields go into a copy of the defaults: what an older version lacks keeps them.
    ParametresLND p;
    // An older file names the language as it stands ("TavrinFR%25.LNG" may be the file's own
    // name): the name a folder of language files holds is the one taken.
    f.LireNom(p.FichierLangue, [](const QString& nom) { return !CheminFichierLangue(nom).isEmpty(); });
    f.LireBooleen(p.Guide);
    f.LireEntier(p.IndexTolerance);
    f.LireBooleen(p.ZoomPrev);
    for (bool& l : p.Layers)
        f.LireBooleen(l);
    f.LireEntier(p.TexteAffiche);
    f.LireEntier(p.IndexTailleTexte);
    f.LireBooleen(p.TexteFondBlanc);
    f.LireEntier(p.IndexZoom);
    f.LireEntier(p.IndexGrille);
    f.LireBooleen(p.GrilleVisible);
    // Fields present only from version 2 on; a version 1 file leaves them at their defaults.
    if (version >= 2) {
        f.LireSimple(p.CoefZoom1);
        f.LireBooleen(p.DateAuto);
        f.LireBooleen(p.TexteNoSplit);
        f.LireEntier(p.FaceCompo);
        for (int slot : OrdreCouleursCalques)
            f.LireLong(p.Couleurs[size_t(slot)]);
        for (int slot = 20; slot <= 25; ++slot)
            f.LireLong(p.Couleurs[size_t(slot)]);
        f.LireBooleen(p.NumAuto);
        f.LireSimple(p.PasGrillePerso);
        f.LireSimple(p.PasGrilleAff);
    }
    // Version 3 brings slots 26 to 32, version 4 slots 33 to 44.
    if (version >= 3)
        for (int slot = 26; slot <= 32; ++slot)
            f.LireLong(p.Couleurs[size_t(slot)]);
    if (version >= 4)
        for (int slot : OrdreCouleursPlanMasse)
            f.LireLong(p.Couleurs[size_t(slot)]);
    r.Version = version;
    if (f.EnErreur()) {
        // A field that does not read: nothing of the file is used.
        r.Etat = EtatLectureLND::Refuse;
        r.Erreur = f.Erreur();
        return r;
    }
    // Range checks run only on a file that read fully; the names of the reset fields go back with
    // Lu.
    r.Corrections = ValiderParametres(p);
    r.Parametres = p;
    r.Etat = EtatLectureLND::Lu;
    return r;
}

bool EcrireParametresLND(const QString& chemin, const ParametresLND& p, QString* erreur)
{
    EcrivainEnregistrements f(chemin);
    EnteteFichier(f, QStringLiteral("LND")); // a record of its own
    // Each value ends its own line, matching one read call per field.
    auto ligneBool = [&](bool v) { f.EcrireBooleen(v); f.FinLigne(); };
    auto ligneEntier = [&](int16_t v) { f.EcrireEntier(v); f.FinLigne(); };
    auto ligneLong = [&](int32_t v) { f.EcrireLong(v); f.FinLigne(); };
    auto ligneSimple = [&](float v) { f.EcrireSimple(v); f.FinLigne(); };
    // A name the file cannot hold as it stands is kept in a form the next start finds again.
    f.EcrireNom(p.FichierLangue);
    f.FinLigne();
    ligneBool(p.Guide);
    ligneEntier(p.IndexTolerance);
    ligneBool(p.ZoomPrev);
    for (bool l : p.Layers)
        ligneBool(l);
    ligneEntier(p.TexteAffiche);
    ligneEntier(p.IndexTailleTexte);
    ligneBool(p.TexteFondBlanc);
    ligneEntier(p.IndexZoom);
    ligneEntier(p.IndexGrille);
    ligneBool(p.GrilleVisible);
    ligneSimple(p.CoefZoom1);
    ligneBool(p.DateAuto);
    ligneBool(p.TexteNoSplit);
    ligneEntier(p.FaceCompo);
    // The colour groups follow the reader's order exactly: layer slots by OrdreCouleursCalques,
    // then 20 to 25, and after the grid steps 26 to 32 and the OrdreCouleursPlanMasse slots.
    for (int slot : OrdreCouleursCalques)
        ligneLong(p.Couleurs[size_t(slot)]);
    for (int slot = 20; slot <= 25; ++slot)
        ligneLong(p.Couleurs[size_t(slot)]);
    ligneBool(p.NumAuto);
    ligneSimple(p.PasGrillePerso);
    ligneSimple(p.PasGrilleAff);
    for (int slot = 26; slot <= 32; ++slot)
        ligneLong(p.Couleurs[size_t(slot)]);
    for (int slot : OrdreCouleursPlanMasse)
        ligneLong(p.Couleurs[size_t(slot)]);
    // Terminer's result decides success; erreur is filled only when it is given and Terminer
    // fails.
    const bool ok = f.Terminer();
    if (!ok && erreur)
        *erreur = f.Erreur();
    return ok;
}

bool FichierLangueAcceptable(const QString& nom, const QString& dossierProgramme)
{
    // Only "/" separates folders; "\\" and ":" may be part of a file's name.
    if (nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom.startsWith(QLatin1Char('.')))
        return false;
    // Example: "tavrin.lng" passes this test; "../a.LNG" and ".LNG" fail earlier; "a.txt" fails
    // here.
    if (!nom.endsWith(QLatin1String(".LNG"), Qt::CaseInsensitive))
        return false;
    // The name must exist in the program folder itself, not in a subfolder.
    return platform::fileExists(platform::joinPath(dossierProgramme, nom));
}
