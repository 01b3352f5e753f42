#pragma once
// The dossier wizard's settings, remembered with the circuit: one object per open
// document, stored in the document as a block of 82 lines between the copper texts and
// the circuit notes.
#include <QString>
#include <cstdint>

class LecteurEnregistrements;
class EcrivainEnregistrements;

class Html_Data {
public:
    // A new object holds zeros, false and empty texts; Reset gives the wizard's defaults.
    int16_t Chk1_Projet = 0;
    int16_t Chk1_Carte = 0;
    int16_t Chk1_Date = 0;
    int16_t Chk1_Version = 0;
    int16_t Chk1_Auteur = 0;
    int16_t Chk1_Organisation = 0;
    int16_t Chk1_Coordonnees = 0;
    int16_t Chk1_Mail = 0;
    int16_t Chk1_www = 0;
    int16_t Chk2_Schema = 0;
    int16_t Chk2_ImApercu = 0;
    QString Txt2_FApercu;
    int16_t Chk2_ImSchema = 0;
    QString Txt2_FSchema;
    bool Opt2_CNon = false;
    bool Opt2_CF = false;
    bool Opt2_CT = false;
    QString Txt2_FComm;
    QString Txt2_Comm;
    int16_t Chk3_Implantation = 0;
    int16_t Chk3_Comm = 0;
    int16_t Chk3_ImApercu = 0;
    int16_t Chk3_ImImplantation = 0;
    int16_t Ld3_ZApercu = 0;
    int16_t Ld3_ZImplantation = 0;
    int16_t Ld3_Angle = 0;
    int16_t Chk3_CU1 = 0;
    int16_t Chk3_CU2 = 0;
    int16_t Chk3_SOL = 0;
    int16_t Chk3_Grille = 0;
    int16_t Chk3_TXT = 0;
    int16_t Chk3_TxtRef = 0;
    int16_t Chk3_TxtValeur = 0;
    int16_t Chk3_TxtF = 0;
    int16_t Ld3_TxtTaille = 0;
    int16_t Chk3_Apercu1 = 0;
    QString Txt3_Apercu1;
    int16_t Chk3_Im1 = 0;
    QString Txt3_Im1;
    int16_t Chk3_Apercu2 = 0;
    QString Txt3_Apercu2;
    int16_t Chk3_Im2 = 0;
    QString Txt3_Im2;
    bool Op3_Normal = false;
    bool Op3_Reel = false;
    int16_t Chk5_Nomenclature = 0;
    int16_t Chk5_Liste = 0;
    int16_t Chk5_Comm = 0;
    int16_t Chk4_Typon = 0;
    int16_t Chk4_Comm = 0;
    int16_t Chk4_Face1 = 0;
    int16_t Chk4_Face2 = 0;
    int16_t Chk4_ImApercu = 0;
    int16_t Chk4_ImTypon = 0;
    int16_t Ld4_ZApercu = 0;
    int16_t Ld4_ZTypon = 0;
    int16_t Ld4_Angle = 0;
    bool Opt4_In = false;
    bool Opt4_Ii = false;
    int16_t Sc4_Pastille = 0;
    int16_t Sc4_Piste = 0;
    int16_t Chk4_CMSnonP = 0;
    bool Opt4_Gn = false;
    bool Opt4_Gpm = false;
    bool Opt4_Gan = false;
    bool Opt4_TxtCUNormal = false;
    bool Opt4_TxtCUNegatif = false;
    int16_t Sc4_EC = 0;
    int16_t Chk5_Telechargement = 0;
    int16_t Chk5_TVD = 0;
    int16_t Chk5_TVT = 0;
    int16_t Chk5_Plus = 0;
    QString Txt5_FPlus;
    int16_t Chk5_Plus2 = 0;
    QString Txt5_FPlus2;
    int16_t Chk5_CPlus = 0;
    QString Txt5_CommPlus;
    QString Txt6_Racine;
    QString Txt6_Emplacement;
    int16_t Chk6_SsDossier = 0;

    // Sets the 80 fields to their defaults.
    void Reset();
    // Writes the block at the writer's position.
    void SauverFichier(EcrivainEnregistrements& NumFichier) const;
    // Reads the block from the reader's position; false (with the reader's error set)
    // when it does not follow the layout. The fields may then be partly read: callers
    // read into a copy they drop on failure. A file name or folder an older board holds as it
    // stands is taken so where only that name finds something (NomRetrouve).
    bool LireFichier(LecteurEnregistrements& NumFichier);

    bool operator==(const Html_Data&) const = default;
};

// The 80 fields in the order of the block, for writers, readers and the wizard.
struct ChampHtml_Data {
    enum Genre { Entier, Booleen, Texte, TexteLong };
    const char* Nom;
    Genre genre;
    int16_t Html_Data::*entier;
    bool Html_Data::*booleen;
    QString Html_Data::*texte;
    int16_t DefautEntier;
    bool DefautBooleen;
};
inline constexpr int NbChampsHtml_Data = 80;
const ChampHtml_Data* ChampsHtml_Data();
