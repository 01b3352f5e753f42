/*
 * Holds the dossier wizard's 80 settings in one table that pairs each block name with a member
 * pointer, a kind and a default. Reset, SauverFichier and LireFichier each walk that one table in
 * order, so the order of the fields in the file and their defaults are fixed in a single place.
 * Writing puts each field on its own line, except long texts, whose writer ends them itself.
 * Reading mirrors that layout and stops at the first field that fails. After all fields are read,
 * stored file and folder names are passed through NomRetrouve, and the destination is resolved
 * before the root.
 */
#include "model/html_data.h"

#include "language/enregistrements.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

// Each builder sets only the member pointer of its own kind and leaves the other two null, so the
// switches below may dereference the pointer that matches the kind.
constexpr ChampHtml_Data Entier(const char* nom, int16_t Html_Data::*champ, int16_t defaut)
{
    return {nom, ChampHtml_Data::Entier, champ, nullptr, nullptr, defaut, false};
}
constexpr ChampHtml_Data Booleen(const char* nom, bool Html_Data::*champ, bool defaut)
{
    return {nom, ChampHtml_Data::Booleen, nullptr, champ, nullptr, 0, defaut};
}
constexpr ChampHtml_Data Texte(const char* nom, QString Html_Data::*champ)
{
    return {nom, ChampHtml_Data::Texte, nullptr, nullptr, champ, 0, false};
}
// A long text uses a different reader and writer, and it has no line end of its own after it in
// the block (see SauverFichier and LireFichier).
constexpr ChampHtml_Data TexteLong(const char* nom, QString Html_Data::*champ)
{
    return {nom, ChampHtml_Data::TexteLong, nullptr, nullptr, champ, 0, false};
}

// The order of the block. Op3_Normal and Op3_Reel come right after Ld3_Angle.
constexpr ChampHtml_Data Champs[NbChampsHtml_Data] = {
    Entier("Chk1_Projet", &Html_Data::Chk1_Projet, 1),
    Entier("Chk1_Carte", &Html_Data::Chk1_Carte, 1),
    Entier("Chk1_Date", &Html_Data::Chk1_Date, 1),
    Entier("Chk1_Version", &Html_Data::Chk1_Version, 1),
    Entier("Chk1_Auteur", &Html_Data::Chk1_Auteur, 1),
    Entier("Chk1_Organisation", &Html_Data::Chk1_Organisation, 1),
    Entier("Chk1_Coordonnees", &Html_Data::Chk1_Coordonnees, 1),
    Entier("Chk1_Mail", &Html_Data::Chk1_Mail, 1),
    Entier("Chk1_www", &Html_Data::Chk1_www, 1),
    Entier("Chk2_Schema", &Html_Data::Chk2_Schema, 0),
    Entier("Chk2_ImApercu", &Html_Data::Chk2_ImApercu, 1),
    Texte("Txt2_FApercu", &Html_Data::Txt2_FApercu),
    Entier("Chk2_ImSchema", &Html_Data::Chk2_ImSchema, 1),
    Texte("Txt2_FSchema", &Html_Data::Txt2_FSchema),
    Booleen("Opt2_CNon", &Html_Data::Opt2_CNon, false),
    Booleen("Opt2_CF", &Html_Data::Opt2_CF, false),
    Booleen("Opt2_CT", &Html_Data::Opt2_CT, true),
    Texte("Txt2_FComm", &Html_Data::Txt2_FComm),
    TexteLong("Txt2_Comm", &Html_Data::Txt2_Comm),
    Entier("Chk3_Implantation", &Html_Data::Chk3_Implantation, 1),
    Entier("Chk3_Comm", &Html_Data::Chk3_Comm, 1),
    Entier("Chk3_ImApercu", &Html_Data::Chk3_ImApercu, 1),
    Entier("Chk3_ImImplantation", &Html_Data::Chk3_ImImplantation, 1),
    Entier("Ld3_ZApercu", &Html_Data::Ld3_ZApercu, 3),
    Entier("Ld3_ZImplantation", &Html_Data::Ld3_ZImplantation, 1),
    Entier("Ld3_Angle", &Html_Data::Ld3_Angle, 0),
    Booleen("Op3_Normal", &Html_Data::Op3_Normal, true),
    Booleen("Op3_Reel", &Html_Data::Op3_Reel, false),
    Entier("Chk3_CU1", &Html_Data::Chk3_CU1, 1),
    Entier("Chk3_CU2", &Html_Data::Chk3_CU2, 1),
    Entier("Chk3_SOL", &Html_Data::Chk3_SOL, 1),
    Entier("Chk3_Grille", &Html_Data::Chk3_Grille, 0),
    Entier("Chk3_TXT", &Html_Data::Chk3_TXT, 1),
    Entier("Chk3_TxtRef", &Html_Data::Chk3_TxtRef, 1),
    Entier("Chk3_TxtValeur", &Html_Data::Chk3_TxtValeur, 0),
    Entier("Chk3_TxtF", &Html_Data::Chk3_TxtF, 1),
    Entier("Ld3_TxtTaille", &Html_Data::Ld3_TxtTaille, 4),
    Entier("Chk3_Apercu1", &Html_Data::Chk3_Apercu1, 0),
    Texte("Txt3_Apercu1", &Html_Data::Txt3_Apercu1),
    Entier("Chk3_Im1", &Html_Data::Chk3_Im1, 0),
    Texte("Txt3_Im1", &Html_Data::Txt3_Im1),
    Entier("Chk3_Apercu2", &Html_Data::Chk3_Apercu2, 0),
    Texte("Txt3_Apercu2", &Html_Data::Txt3_Apercu2),
    Entier("Chk3_Im2", &Html_Data::Chk3_Im2, 0),
    Texte("Txt3_Im2", &Html_Data::Txt3_Im2),
    Entier("Chk5_Nomenclature", &Html_Data::Chk5_Nomenclature, 1),
    Entier("Chk5_Liste", &Html_Data::Chk5_Liste, 1),
    Entier("Chk5_Comm", &Html_Data::Chk5_Comm, 1),
    Entier("Chk4_Typon", &Html_Data::Chk4_Typon, 1),
    Entier("Chk4_Comm", &Html_Data::Chk4_Comm, 1),
    Entier("Chk4_Face1", &Html_Data::Chk4_Face1, 1),
    Entier("Chk4_Face2", &Html_Data::Chk4_Face2, 1),
    Entier("Chk4_ImApercu", &Html_Data::Chk4_ImApercu, 1),
    Entier("Chk4_ImTypon", &Html_Data::Chk4_ImTypon, 1),
    Entier("Ld4_ZApercu", &Html_Data::Ld4_ZApercu, 3),
    Entier("Ld4_ZTypon", &Html_Data::Ld4_ZTypon, 3),
    Entier("Ld4_Angle", &Html_Data::Ld4_Angle, 0),
    Booleen("Opt4_In", &Html_Data::Opt4_In, true),
    Booleen("Opt4_Ii", &Html_Data::Opt4_Ii, false),
    Entier("Sc4_Pastille", &Html_Data::Sc4_Pastille, 100),
    Entier("Sc4_Piste", &Html_Data::Sc4_Piste, 100),
    Entier("Chk4_CMSnonP", &Html_Data::Chk4_CMSnonP, 0),
    Booleen("Opt4_Gn", &Html_Data::Opt4_Gn, true),
    Booleen("Opt4_Gpm", &Html_Data::Opt4_Gpm, false),
    Booleen("Opt4_Gan", &Html_Data::Opt4_Gan, false),
    Booleen("Opt4_TxtCUNormal", &Html_Data::Opt4_TxtCUNormal, true),
    Booleen("Opt4_TxtCUNegatif", &Html_Data::Opt4_TxtCUNegatif, false),
    Entier("Sc4_EC", &Html_Data::Sc4_EC, 20),
    Entier("Chk5_Telechargement", &Html_Data::Chk5_Telechargement, 1),
    Entier("Chk5_TVD", &Html_Data::Chk5_TVD, 1),
    Entier("Chk5_TVT", &Html_Data::Chk5_TVT, 1),
    Entier("Chk5_Plus", &Html_Data::Chk5_Plus, 0),
    Texte("Txt5_FPlus", &Html_Data::Txt5_FPlus),
    Entier("Chk5_Plus2", &Html_Data::Chk5_Plus2, 0),
    Texte("Txt5_FPlus2", &Html_Data::Txt5_FPlus2),
    Entier("Chk5_CPlus", &Html_Data::Chk5_CPlus, 0),
    TexteLong("Txt5_CommPlus", &Html_Data::Txt5_CommPlus),
    Texte("Txt6_Racine", &Html_Data::Txt6_Racine),
    Texte("Txt6_Emplacement", &Html_Data::Txt6_Emplacement),
    Entier("Chk6_SsDossier", &Html_Data::Chk6_SsDossier, 1),
};

} // namespace

// The table holds NbChampsHtml_Data entries and lives as long as the program; callers index it
// from 0 to 79.
const ChampHtml_Data* ChampsHtml_Data() { return Champs; }

void Html_Data::Reset()
{
    // Every field gets its table default, for example Sc4_Pastille becomes 100 and Opt2_CT becomes
    // true; texts of both kinds become empty.
    for (const ChampHtml_Data& c : Champs) {
        switch (c.genre) {
        case ChampHtml_Data::Entier: this->*c.entier = c.DefautEntier; break;
        case ChampHtml_Data::Booleen: this->*c.booleen = c.DefautBooleen; break;
        case ChampHtml_Data::Texte:
        case ChampHtml_Data::TexteLong: (this->*c.texte).clear(); break;
        }
    }
}

void Html_Data::SauverFichier(EcrivainEnregistrements& NumFichier) const
{
    for (const ChampHtml_Data& c : Champs) {
        switch (c.genre) {
        case ChampHtml_Data::Entier: NumFichier.EcrireEntier(this->*c.entier); break;
        case ChampHtml_Data::Booleen: NumFichier.EcrireBooleen(this->*c.booleen); break;
        // File names and folders, whole: a double quote, a line break or a letter with no
        // Windows-1252 form (a user's folder named in Cyrillic) is written in the form NomLu
        // reads back, so that neither shifts the fields that follow nor refuses the save.
        case ChampHtml_Data::Texte: NumFichier.EcrireNom(this->*c.texte); break;
        // The long-text writer handles its own ending, so the continue skips the FinLigne that
        // every other kind gets; LireFichier skips LireFinLigne for the same kind.
        case ChampHtml_Data::TexteLong: NumFichier.EcrireTexteLong(this->*c.texte); continue;
        }
        // Entier, Booleen and Texte fields each end their line here, which keeps one field per
        // line for the reader.
        NumFichier.FinLigne();
    }
}

bool Html_Data::LireFichier(LecteurEnregistrements& NumFichier)
{
    for (const ChampHtml_Data& c : Champs) {
        // The switch covers all four kinds, so ok always holds the reader's answer before it is
        // tested.
        bool ok = false;
        switch (c.genre) {
        case ChampHtml_Data::Entier: ok = NumFichier.LireEntier(this->*c.entier); break;
        case ChampHtml_Data::Booleen: ok = NumFichier.LireBooleen(this->*c.booleen); break;
        // As the file holds it; the name it stands for is settled below.
        case ChampHtml_Data::Texte: ok = NumFichier.LireTexte(this->*c.texte); break;
        case ChampHtml_Data::TexteLong: ok = NumFichier.LireTexteLong(this->*c.texte); break;
        }
        // Any field read before the failure keeps its new value; the header asks callers to read
        // into a copy.
        if (!ok)
            return false;
        // This line-end check mirrors the writer: skipped after a long text, required after every
        // other kind.
        if (c.genre != ChampHtml_Data::TexteLong && !NumFichier.LireFinLigne())
            return false;
    }
    // A board written before names took the form of NomEcrit holds them as they stand (a
    // destination ".../site%25"): the name that finds a file or a folder is the one taken.
    // The root is a name in the destination, of its sub-folder or of its page.
    const auto existe = [](const QString& chemin) { return platform::fileExists(chemin) || platform::folderExists(chemin); };
    // The destination is resolved first because the root's test below joins names onto the
    // resolved destination.
    Txt6_Emplacement = NomRetrouve(Txt6_Emplacement, existe);
    Txt6_Racine = NomRetrouve(Txt6_Racine, [this, &existe](const QString& racine) {
        // With no destination there is nowhere to look, so no root candidate is counted as found.
        if (Txt6_Emplacement.isEmpty())
            return false;
        const QString dans = platform::joinPath(Txt6_Emplacement, racine);
        // A root counts as found whether it names a sub-folder or a page; for example, root "site"
        // is checked both as "<destination>/site" and as "<destination>/site.html".
        return existe(dans) || existe(dans + QStringLiteral(".html"));
    });
    // The remaining Texte fields are tested on their own. The two names already resolved are
    // skipped so they are not tested again with the wrong test. Long texts are never passed
    // through NomRetrouve.
    for (const ChampHtml_Data& c : Champs)
        if (c.genre == ChampHtml_Data::Texte && c.texte != &Html_Data::Txt6_Emplacement && c.texte != &Html_Data::Txt6_Racine)
            this->*c.texte = NomRetrouve(this->*c.texte, existe);
    return true;
}
