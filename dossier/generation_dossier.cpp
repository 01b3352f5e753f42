/*
 * Runs one generation of the dossier. It checks the destination and root name, gathers the
 * libraries and prepares the folder. It asks before replacing existing files, then lets each
 * section append its HTML to one page held in memory, and writes that page as cp1252 bytes.
 * Progress reaches the SuiviGeneration through the context's Etape and Tache callbacks. A
 * section's failure is recorded in Ctx.Echec and ends the chain of sections, and the returned
 * IssueDossier tells whether the run was refused, abandoned, failed or completed.
 */
#include "dossier/generation_dossier.h"

#include "dossier/contexte_dossier.h"
#include "dossier/fichiers_dossier.h"
#include "dossier/hote_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/regles_dossier.h"
#include "dossier/sections_images.h"
#include "dossier/sections_texte.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "model/bibliotheque_tvt.h"
#include "model/document.h"
#include "output/bibliotheques_utilisees.h"
#include "platform/codec.h"
#include "platform/files.h"

namespace {

// The checks of the destination and the root name, in the order they are reported; an empty
// text when the run may go on.
QString Refus(const QString& Destination, const QString& Racine)
{
    // The first failing check wins: an invalid destination together with an empty root reports
    // only TermErr1.
    if (!FichierValide(Destination, true))
        return MessageDossier("TermErr1") + Destination + MessageDossier("TermErr2");
    if (!platform::folderExists(Destination))
        return MessageDossier("TermErrFichier") + CrLf + CrLf + Destination;
    if (Racine.isEmpty())
        return MessageDossier("TermErr3");
    if (!RacineValide(Racine))
        return MessageDossier("TermErrRacine");
    return QString();
}

} // namespace

QStringList PolicesDuDocument(const Document& Doc)
{
    QStringList polices;
    // Null entries are skipped and names are compared case-sensitively, so each font appears once,
    // in the order of its first copper text.
    for (const auto& t : Doc.ListeTextesCuivre)
        if (t && !polices.contains(t->FName, Qt::CaseSensitive))
            polices << t->FName;
    return polices;
}

QStringList FichiersARemplacer(const Html_Data& v, const NomsDossier& noms, const QStringList& Bibliotheques,
                               const QString& Dossier, bool Bmp)
{
    NomsDossier n = noms;
    // With Bmp the drawn pictures get the names NomBmp gives, so the existence test looks for the
    // files this run would actually write.
    if (Bmp)
        for (QString* dessinee : {&n.ImpApercu, &n.Imp, &n.TyponApercu1, &n.Typon1, &n.TyponApercu2, &n.Typon2})
            *dessinee = NomBmp(*dessinee);
    const bool schema = Coche(v.Chk2_Schema), imp = Coche(v.Chk3_Implantation), typon = Coche(v.Chk4_Typon);
    const bool face1 = typon && Coche(v.Chk4_Face1), face2 = typon && Coche(v.Chk4_Face2);
    const bool tele = Coche(v.Chk5_Telechargement);
    // The page row always counts; a picture row counts only when its section and its own box are
    // both checked. For example, Typon2 counts only when Chk4_Typon, Chk4_Face2 and Chk4_ImTypon
    // are all checked.
    const std::pair<bool, const QString&> lignes[] = {
        {true, n.Page},
        {schema && Coche(v.Chk2_ImApercu), n.SchemaApercu},
        {schema && Coche(v.Chk2_ImSchema), n.Schema},
        {imp && Coche(v.Chk3_ImApercu), n.ImpApercu},
        {imp && Coche(v.Chk3_ImImplantation), n.Imp},
        {imp && Coche(v.Chk3_Apercu1), n.Apercu1},
        {imp && Coche(v.Chk3_Apercu2), n.Apercu2},
        {imp && Coche(v.Chk3_Im1), n.Im1},
        {imp && Coche(v.Chk3_Im2), n.Im2},
        {face1 && Coche(v.Chk4_ImApercu), n.TyponApercu1},
        {face1 && Coche(v.Chk4_ImTypon), n.Typon1},
        {face2 && Coche(v.Chk4_ImApercu), n.TyponApercu2},
        {face2 && Coche(v.Chk4_ImTypon), n.Typon2},
        {tele && Coche(v.Chk5_TVD), n.Document},
        {tele && Coche(v.Chk5_Plus), n.Plus},
        {tele && Coche(v.Chk5_Plus2), n.Plus2},
    };
    // Two rows naming the same file (a further file named like a picture, two libraries of
    // one name) ask about it once.
    QStringList liste, vus;
    // vus holds bare file names for the duplicate test, while liste holds what the question shows:
    // for a library, the whole entry rather than its bare name.
    auto ajouter = [&](const QString& fichier, const QString& montre) {
        if (!vus.contains(fichier) && platform::fileExists(Dossier + fichier)) {
            vus << fichier;
            liste << montre;
        }
    };
    for (const auto& [test, nom] : lignes)
        if (test && !nom.isEmpty())
            ajouter(nom, nom);
    if (tele && Coche(v.Chk5_TVT))
        for (const QString& entree : Bibliotheques)
            ajouter(ExtraireNomFichier(entree, true), entree);
    return liste;
}

QByteArray OctetsPage(const QString& Page)
{
    QByteArray octets;
    octets.reserve(Page.size());
    // Each code point that has a cp1252 form becomes one byte; any other, including those beyond
    // U+FFFF, becomes a numeric reference. For example, U+2192 is written "&#8594;" and U+1F600
    // "&#128512;".
    for (const char32_t c : Page.toUcs4()) {
        if (c < 0x10000 && platform::hasCp1252Form(QChar(char16_t(c))))
            octets += platform::charToCp1252(QChar(char16_t(c)));
        else
            octets += "&#" + QByteArray::number(uint(c)) + ';';
    }
    return octets;
}

IssueDossier GenererDossier(const DemandeDossier& D, HoteDossier& Hote, SuiviGeneration& Suivi)
{
    const Html_Data& v = D.Reglages;
    const Document& doc = Hote.DocumentSorties();

    // Locked before the first pause lets events run, so the settings the files are written
    // with stay those the wizard shows and stores; unlocked however the run ends.
    Suivi.Verrouiller(true);
    struct Deverrouillage {
        SuiviGeneration& s;
        ~Deverrouillage() { s.Verrouiller(false); }
    } deverrouillage {Suivi};

    // The first task, the preparation, and the count of them all.
    Suivi.Legende(MessageDossier("TermTache1"));
    const int16_t total = TotalTaches(v);
    // The preparation counts as done from the start; each Ctx.Etape adds one before the general
    // percent is recomputed.
    int16_t faites = 1;
    Suivi.AvancementGeneral(PourcentTaches(faites, total));

    const QString destination = v.Txt6_Emplacement;
    const QString racine = v.Txt6_Racine;
    // A refused run has written nothing, and the lock is still released by deverrouillage's
    // destructor.
    if (const QString refus = Refus(destination, racine); !refus.isEmpty()) {
        Suivi.Message(refus, 0, MessageDossier("TermErrT"));
        return IssueDossier::Refusee;
    }

    ContexteDossier Ctx;
    Ctx.Doc = &doc;
    Ctx.Vue = &Hote.VueSorties();
    Ctx.Reglages = v;
    Ctx.Bmp = D.Bmp;
    Ctx.Racine = racine;
    Ctx.Polices = PolicesDuDocument(doc);
    Ctx.Noms = NomsFichiersDossier(racine, v);

    // The libraries are looked for whether or not they are offered for download.
    if (Coche(v.Chk5_TVT)) {
        Suivi.AvancementTache(0);
        Ctx.Bibliotheques = BibliothequesUtilisees(doc, DossiersBibliotheques(D.DossierProgramme), Hote.BibliothequesOuvertes(),
                                                   [&](int Pourcent) {
                                                       // A negative percent leaves the bar where it is and
                                                       // only lets events run.
                                                       if (Pourcent >= 0)
                                                           Suivi.AvancementTache(int16_t(Pourcent));
                                                       Suivi.Patienter();
                                                   });
    }

    // The folder; a sub-folder just made holds nothing to replace.
    Ctx.Dossier = platform::withTrailingSlash(destination);
    bool demander = true;
    if (Coche(v.Chk6_SsDossier)) {
        const QString sous = Ctx.Dossier + racine;
        // A plain file with the sub-folder's name refuses the run. An existing folder is reused,
        // so its files may be replaced and demander stays true.
        if (platform::fileExists(sous)) {
            Suivi.Message(MessageDossier("TermErrFichier") + CrLf + CrLf + sous, 0, MessageDossier("TermErrT"));
            return IssueDossier::Refusee;
        }
        if (!platform::folderExists(sous)) {
            QString raison;
            if (!platform::makeFolder(sous, &raison)) {
                Suivi.Message(MessageDossier("TermErrDossier").arg(sous) + CrLf + raison, 0, MessageDossier("TermErrT"));
                return IssueDossier::Echouee;
            }
            demander = false;
        }
        Ctx.Dossier = sous + QLatin1Char('/');
    }

    if (demander) {
        const QStringList remplaces = FichiersARemplacer(v, Ctx.Noms, Ctx.Bibliotheques, Ctx.Dossier, Ctx.Bmp);
        if (!remplaces.isEmpty()) {
            const QString texte = MessageDossier("TermErr4") + CrLf + CrLf + remplaces.join(CrLf);
            // Any answer other than 6 abandons the run before a single file is written.
            if (Suivi.Message(texte, 4, MessageDossier("TermErrT2")) != 6)
                return IssueDossier::Abandonnee;
        }
    }

    // The page is built in memory and written last, in one piece.
    QString page;
    // Each piece ends with FinLigneHTML, so the sections pass lines without their own line ends.
    Ctx.Ecrire = [&](const QString& Morceau) { page += Morceau + FinLigneHTML; };
    Ctx.Etape = [&](const char* Cle) {
        ++faites;
        Suivi.AvancementGeneral(PourcentTaches(faites, total));
        Suivi.Legende(MessageDossier(Cle));
        Suivi.Patienter();
    };
    Ctx.Tache = [&](int16_t Pourcent) { Suivi.AvancementTache(Pourcent); };

    // The page head is step 2 and makes up one whole task, shown going from 0 to 100.
    Ctx.Etape("TermTache2");
    Suivi.AvancementTache(0);
    Ctx.Ecrire(DebutPage(doc.InfosProjet, v));
    Suivi.AvancementTache(100);
    // The && chain stops at the first section that returns false. A section that returns true
    // after recording a failure still makes ecrit false.
    const bool ecrit = SectionSchema(Ctx) && SectionNomenclature(Ctx) && SectionTypon(Ctx)
        && SectionImplantation(Ctx) && SectionTelechargements(Ctx, D.DossierProgramme) && Ctx.Echec.isEmpty();
    // A section that returned false without a message gets the generic one, so the report below
    // never shows an empty reason.
    if (!ecrit && Ctx.Echec.isEmpty())
        Ctx.Echoue(MessageDossier("TermErrEchec"));
    // The page is written only when every section succeeded, so a failed run never leaves a
    // truncated page behind.
    if (ecrit) {
        Ctx.Ecrire(PiedDePage(D.Programme, D.Version, D.Jour));
        Ctx.Ecrire(FinPage());
        const QString chemin = Ctx.Dossier + Ctx.Noms.Page;
        QString raison;
        if (!platform::writeBinaryFile(chemin, OctetsPage(page), &raison))
            Ctx.Echoue(MessageEcriture(chemin, raison));
    }

    // Echec also holds a failed page write, so this one report covers both section failures and
    // the final write.
    if (!Ctx.Echec.isEmpty()) {
        Suivi.Message(MessageDossier("TermErrEchec") + CrLf + CrLf + Ctx.Echec, 0, MessageDossier("TermErrT"));
        return IssueDossier::Echouee;
    }
    return IssueDossier::Terminee;
}
