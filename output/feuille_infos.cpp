/*
 * Lays out and prints the information sheet in printer pixels through the ImprimanteFeuille
 * interface, whose platform implementation forwards each call to the program's printer.
 * ImprimerFeuille sets the font, starts the document, lets a FeuilleInfos set its margins and
 * print the chosen parts, then ends the document. FeuilleInfos keeps the page state in PosY and
 * the borders. Each printed line goes through ImprimerLigne, which starts a new page once PosY
 * reaches BordBas. ImprimerParagraphe wraps paragraphs word by word, ImprimerTexte splits
 * multi-line texts on CR and LF, and the component table sorts its rows and sizes its columns from
 * the widest texts.
 */
#include "output/feuille_infos.h"

#include "language/conversions.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "model/document.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Msg looks its keys up in this section with LNG_GetMsg.
const QString kSection = QStringLiteral("InfosImpr");
// The gaps measured after the widest text of a column.
const QString kEcartColonne = QStringLiteral("###");
const QString kEcartLibelle = QStringLiteral("##");

QString Msg(const char* cle) { return LNG_GetMsg(kSection, QString::fromLatin1(cle)); }

// Nearest integer, halves to even.
int32_t Arrondi(double v) { return int32_t(std::lrint(v)); }

} // namespace

// The default failure carries only the not-printed kind; its other fields are empty.
platform::PrintFailure ImprimanteFeuille::Echec() const { return {platform::PrintFailure::NotPrinted, {}, {}, {}}; }

// ---- The platform's printer ----

ImprimanteFeuillePlateforme::ImprimanteFeuillePlateforme(platform::Printer& p) : p_(p)
{
    // The pixel scale makes every coordinate, width and height the sheet uses a printer pixel
    // count.
    p_.ScaleMode = platform::ScalePixels;
}

bool ImprimanteFeuillePlateforme::ChoisirPolice(const QString& nom)
{
    // An empty or unknown name returns false before FontName is touched, so the printer keeps its
    // current font.
    if (nom.isEmpty() || !platform::Printer::fontExists(nom))
        return false;
    p_.FontName = nom;
    return true;
}

void ImprimanteFeuillePlateforme::TaillePolice(double points) { p_.FontSize = float(points); }
void ImprimanteFeuillePlateforme::Gras(bool oui) { p_.FontBold = oui; }
void ImprimanteFeuillePlateforme::Souligne(bool oui) { p_.FontUnderline = oui; }

QRect ImprimanteFeuillePlateforme::ZoneImprimable() const
{
    // Left and top are truncated by int(); width and height are rounded by Arrondi.
    return QRect(int(p_.ScaleLeft()), int(p_.ScaleTop()), Arrondi(p_.ScaleWidth()), Arrondi(p_.ScaleHeight()));
}

double ImprimanteFeuillePlateforme::LargeurTexte(const QString& texte) const { return p_.TextWidth(texte); }
double ImprimanteFeuillePlateforme::HauteurTexte(const QString& texte) const { return p_.TextHeight(texte); }

void ImprimanteFeuillePlateforme::Ecrire(int32_t x, int32_t y, const QString& texte)
{
    p_.CurrentX = x;
    p_.CurrentY = y;
    p_.Print(texte);
}

void ImprimanteFeuillePlateforme::NouvellePage() { p_.NewPage(); }
bool ImprimanteFeuillePlateforme::Commencer() { return p_.StartDoc(); }
bool ImprimanteFeuillePlateforme::Terminer() { return p_.EndDoc(); }
platform::PrintFailure ImprimanteFeuillePlateforme::Echec() const { return p_.failure(); }

// ---- Break characters ----

bool EstSeparateur(uint16_t code)
{
    // A code inside one of the listed ranges allows a break after it, for example 32 (within 0 to
    // 47); a code outside every range, such as 65, keeps its word together.
    return code <= 47 || (code >= 58 && code <= 63) || (code >= 91 && code <= 96) || (code >= 123 && code <= 137)
        || (code >= 145 && code <= 153) || (code >= 163 && code <= 191);
}

namespace {
// The Windows-1252 byte goes through uint8_t first, so a byte above 127 held in a signed char
// becomes 128 to 255 rather than a huge uint16_t.
bool Separateur(QChar c) { return EstSeparateur(uint16_t(uint8_t(platform::charToCp1252(c)))); }
} // namespace

double TaillePoliceFeuille(const QString& texte)
{
    const double n = ValNombreAffiche(texte);
    // For example "1" gives 2, "150" gives 100, and "12" stays 12.
    return n < 2 ? 2.0 : (n > 100 ? 100.0 : n);
}

// ---- The run ----

FeuilleInfos::FeuilleInfos(ImprimanteFeuille& imprimante, const Document& doc, bool LangueAnglaise)
    : imp_(imprimante), doc_(doc), anglais_(LangueAnglaise)
{
}

void FeuilleInfos::PreparerPage()
{
    const QRect z = imp_.ZoneImprimable();
    // The vertical margins also come from the width: a 4800 by 6600 area at (0, 0) gives marge
    // 480, LargeurUtile 3840, HauteurUtile 5640 and BordBas 6120.
    const int32_t marge = Arrondi(z.width() * 0.1);
    LargeurUtile = z.width() - 2 * marge;
    HauteurUtile = z.height() - 2 * marge;
    BordGauche = z.left() + marge;
    BordHaut = z.top() + marge;
    BordBas = BordHaut + HauteurUtile;
    PosY = BordHaut;
}

// The height of "A" plus 5 %, rounded: 100 pixels give 105.
int32_t FeuilleInfos::HauteurLigne() const { return Arrondi(imp_.HauteurTexte(QStringLiteral("A")) * 1.05); }

void FeuilleInfos::ImprimerLigne(const QString& ligne, int32_t indent, int32_t h)
{
    // The break is checked before writing, so a line starting above BordBas prints there even if
    // it reaches below it, and only the next line goes to the new page.
    if (PosY >= BordBas) {
        imp_.NouvellePage();
        PosY = BordHaut;
    }
    imp_.Ecrire(BordGauche + indent, PosY, ligne);
    PosY += h;
}

void FeuilleInfos::ImprimerParagraphe(const QString& texte, int32_t indent, int32_t h)
{
    // The room is the usable width less the indent. Each character, with a tab counted as a space,
    // joins the word mot, and a separator moves the word into ligne while ligne + mot still fits.
    const double place = LargeurUtile - indent;
    QString ligne, mot;
    bool imprime = false;
    for (QChar c : texte) {
        if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        mot += c;
        const bool sep = Separateur(c);
        if (imp_.LargeurTexte(ligne + mot) <= place) {
            if (sep) {
                ligne += mot;
                mot.clear();
            }
            continue;
        }
        if (sep) {
            ligne += mot;
            mot.clear();
        } else if (!ligne.isEmpty() && imp_.LargeurTexte(ligne) + indent >= 0.85 * LargeurUtile
                   && imp_.LargeurTexte(mot) <= place) {
            // The word goes whole to the next line, when it fits there: a word carried wider
            // than the room would be cut there past the right edge.
        } else if (ligne.isEmpty() && mot.size() == 1) {
            // A character wider than the room prints alone rather than as a lone "~".
            ligne = mot;
            mot.clear();
        } else {
            // The word is cut, with "~" at the end of one line and the start of the next. An
            // empty line always takes part of the word: carrying it over would print nothing.
            const QChar dernier = mot.back();
            // The cut keeps the last character for the next line: with mot "abcd", this line gets
            // "abc~" and the next starts with "~d".
            ligne += mot.chopped(1) + QLatin1Char('~');
            mot = QString(QLatin1Char('~')) + dernier;
        }
        // Every case prints the line; mot, which may be a carried word or the "~" remainder,
        // starts the next line.
        ImprimerLigne(ligne, indent, h);
        ligne.clear();
        imprime = true;
    }
    // An empty paragraph takes one empty line; a paragraph whose last line was just printed
    // adds none.
    if (!imprime || !(ligne + mot).isEmpty())
        ImprimerLigne(ligne + mot, indent, h);
}

void FeuilleInfos::ImprimerTexte(const QString& texte, int32_t indent, bool multiLignes)
{
    // The line height is measured once for the whole text.
    const int32_t h = HauteurLigne();
    if (!multiLignes) {
        ImprimerParagraphe(texte, indent, h);
        return;
    }
    // apresCR and apresLF record the last break character, so a CR LF or LF CR pair counts as one
    // break while a repeated one, such as CR CR, adds an empty line.
    bool apresCR = false, apresLF = false;
    QString paragraphe;
    // For "a\r\nb": the CR prints "a" and sets apresCR, the LF finds apresCR set and clears both
    // flags, and "b" is printed at the end.
    auto fin = [&](bool& celleCi, bool& lAutre) {
        if (lAutre) {
            apresCR = apresLF = false;
        } else if (celleCi) {
            // A repeated break only moves PosY down one line, without the page check of
            // ImprimerLigne; the next printed line makes that check.
            PosY += h;
        } else {
            // The paragraph may be empty here, as after the pair in "a\r\n\r\nb"; it still prints
            // one empty line through ImprimerParagraphe.
            ImprimerParagraphe(paragraphe, indent, h);
            paragraphe.clear();
            celleCi = true;
        }
    };
    for (QChar c : texte) {
        if (c == QLatin1Char('\r')) {
            fin(apresCR, apresLF);
        } else if (c == QLatin1Char('\n')) {
            fin(apresLF, apresCR);
        } else {
            paragraphe += c;
            apresCR = apresLF = false;
        }
    }
    // A text that ends in a break, or an empty text, ends with one more empty line: the "\r\n"
    // Titre adds leaves a blank line under the title, and the empty texts Imprimer passes act as
    // spacers.
    if (!paragraphe.isEmpty())
        ImprimerParagraphe(paragraphe, indent, h);
    else
        PosY += h;
}

void FeuilleInfos::ImprimerTableauInfos(const QStringList& libelles, const QStringList& valeurs)
{
    // Labels are measured in bold, as they are printed; indent is the widest label plus the "##"
    // gap, so all values start in one column.
    imp_.Gras(true);
    int32_t indent = 0;
    for (const QString& l : libelles)
        indent = std::max(indent, Arrondi(imp_.LargeurTexte(l + kEcartLibelle)));
    for (int i = 0; i < libelles.size(); ++i) {
        imp_.Gras(true);
        // The label is written at PosY without moving it; the value printed beside it moves PosY,
        // and a missing value takes one empty line.
        imp_.Ecrire(BordGauche, PosY, libelles[i]);
        imp_.Gras(false);
        ImprimerTexte(i < valeurs.size() ? valeurs[i] : QString(), indent, true);
    }
}

void FeuilleInfos::ImprimerNomenclature()
{
    struct Ligne {
        QString categ, type, ref, valeur;
        QByteArray cleRef; // the reference in the bill of materials' order
        int16_t face = 0;
    };
    const int32_t h = HauteurLigne();
    std::vector<Ligne> t;
    t.reserve(doc_.ListeComposants.size());
    // Null entries are skipped; a component without typec gets an empty category and type, and
    // anglais_ picks the alias fields.
    for (const auto& c : doc_.ListeComposants) {
        if (!c)
            continue;
        Ligne l;
        if (c->typec) {
            l.categ = anglais_ ? c->typec->Categ_Alias : c->typec->Categ;
            l.type = anglais_ ? c->typec->ID_Alias : c->typec->ID;
        }
        l.ref = c->Ref;
        l.cleRef = CleDeTri(c->Ref);
        l.valeur = c->Valeur;
        l.face = c->Face;
        t.push_back(std::move(l));
    }
    // Two plain selection passes, by reference then by face; neither keeps the order of equal
    // keys, and the printed order is exactly theirs. References compare as the bill of
    // materials sorts them, so both printouts list them alike.
    auto selection = [&t](auto plusPetit) {
        for (size_t i = 0; i < t.size(); ++i) {
            size_t m = i;
            for (size_t j = i + 1; j < t.size(); ++j)
                if (plusPetit(t[j], t[m]))
                    m = j;
            if (m != i)
                std::swap(t[i], t[m]);
        }
    };
    selection([](const Ligne& a, const Ligne& b) { return a.cleRef < b.cleRef; });
    selection([](const Ligne& a, const Ligne& b) { return a.face < b.face; });

    // cms is read from the "Tavrin" section and ends the labels of faces 3 and 4.
    const QString cms = LNG_GetMsg(QStringLiteral("Tavrin"), QStringLiteral("MotCMS"));
    const QString entetes[5] = {Msg("NomReference"), Msg("NomValeur"), Msg("NomFace"), Msg("NomCategorie"),
                                Msg("NomType")};
    auto largeur = [this](const QString& s) { return Arrondi(imp_.LargeurTexte(s + kEcartColonne)); };
    // Headers are measured in bold, as they are printed. Each column is its widest text plus the
    // "###" gap; the type column, last, gets no width.
    imp_.Gras(true);
    int32_t WRef = largeur(entetes[0]), WValeur = largeur(entetes[1]), WFace = largeur(entetes[2]),
            WCateg = largeur(entetes[3]);
    imp_.Gras(false);
    const QString face4 = QStringLiteral("2 ") + cms;
    // The face column is widened for "2 " + cms; that text's width, measured without the gap, is
    // compared with WFace, which includes one.
    if (imp_.LargeurTexte(face4) > WFace)
        WFace = largeur(face4);
    for (const Ligne& l : t) {
        WCateg = std::max(WCateg, largeur(l.categ));
        WRef = std::max(WRef, largeur(l.ref));
        WValeur = std::max(WValeur, largeur(l.valeur));
    }
    // Each column's left edge is the previous edge plus the previous column's width.
    const int32_t x[5] = {BordGauche, BordGauche + WRef, BordGauche + WRef + WValeur,
                          BordGauche + WRef + WValeur + WFace, BordGauche + WRef + WValeur + WFace + WCateg};

    auto nouvellePageSiBesoin = [this] {
        if (PosY >= BordBas) {
            imp_.NouvellePage();
            PosY = BordHaut;
            return true;
        }
        return false;
    };
    auto entete = [&] {
        imp_.Gras(true);
        for (int i = 0; i < 5; ++i)
            imp_.Ecrire(x[i], PosY, entetes[i]);
        imp_.Gras(false);
        PosY += h;
    };
    // The first check keeps the header from starting past BordBas; its result is not needed, since
    // the header is printed either way.
    nouvellePageSiBesoin();
    entete();
    for (const Ligne& l : t) {
        // A row starting past BordBas opens a new page, and the header is printed again above it.
        if (nouvellePageSiBesoin())
            entete();
        QString face;
        // Faces 1 and 2 print as their number, 3 and 4 as "1 " or "2 " followed by cms, and any
        // other value as an empty cell.
        switch (l.face) {
        case 1: face = QStringLiteral("1"); break;
        case 2: face = QStringLiteral("2"); break;
        case 3: face = QStringLiteral("1 ") + cms; break;
        case 4: face = face4; break;
        default: break;
        }
        const QString cellules[5] = {l.ref, l.valeur, face, l.categ, l.type};
        for (int i = 0; i < 5; ++i)
            imp_.Ecrire(x[i], PosY, cellules[i]);
        PosY += h;
    }
}

void FeuilleInfos::Titre(const QString& cle)
{
    imp_.Souligne(true);
    // The title's added "\r\n" leaves a blank line under it; the underline is turned off again
    // once the title is printed.
    ImprimerTexte(LNG_GetMsg(kSection, cle) + QStringLiteral("\r\n"), 0, true);
    imp_.Souligne(false);
}

void FeuilleInfos::Imprimer(const ChoixFeuille& choix, const QStringList& bibliotheques)
{
    // cles and valeurs are parallel arrays in the order of ChoixFeuille::Lignes; only the rows
    // chosen there go into the table.
    static const char* const cles[10] = {"ListeTVD",  "ListeProjet", "ListeCarte",        "ListeDate", "ListeVersion",
                                         "ListeAuteur", "ListeOrganisation", "ListeCoordonnees", "ListeMail",
                                         "ListeSiteWeb"};
    const InfosProjet& ip = doc_.InfosProjet;
    const QString valeurs[10] = {doc_.NomFichierTVD, ip.Projet,       ip.Carte,   ip.Datee, ip.Version,
                                 ip.Auteur,          ip.Organisation, ip.Adresse, ip.Mail,  ip.Siteweb};
    QStringList libelles, textes;
    for (int i = 0; i < 10; ++i)
        if (choix.Lignes[size_t(i)]) {
            libelles << Msg(cles[i]);
            textes << valeurs[i];
        }
    if (choix.Bibliotheques)
        for (int i = 0; i < bibliotheques.size(); ++i) {
            libelles << (i == 0 ? Msg("TitreTVT") : QString());
            textes << bibliotheques[i];
        }
    if (!libelles.isEmpty()) {
        ImprimerTableauInfos(libelles, textes);
        // An empty multi-line text only moves PosY down one line, leaving a blank line after the
        // table.
        ImprimerTexte(QString(), 0, true);
    }
    const QString crlf = QStringLiteral("\r\n");
    if (choix.Nomenclature) {
        Titre(QStringLiteral("TitreNomenclature"));
        ImprimerNomenclature();
        imp_.Gras(false);
        ImprimerTexte(QString(), 0, true);
    }
    if (choix.ComNomenclature) {
        // Without the component table its title was not printed, so the comment gets a title of
        // its own; with the table, the comment follows under the table's title.
        if (!choix.Nomenclature)
            Titre(QStringLiteral("TitreNomenclature2"));
        // Each comment gets "\r\n" appended, so a blank line follows it.
        ImprimerTexte(ip.C_Nom + crlf, 0, true);
    }
    if (choix.ComTypons) {
        Titre(QStringLiteral("TitreTypons"));
        ImprimerTexte(ip.C_Typ + crlf, 0, true);
    }
    if (choix.ComImplantation) {
        Titre(QStringLiteral("TitreImplantation"));
        ImprimerTexte(ip.C_Imp + crlf, 0, true);
    }
}

bool ImprimerFeuille(ImprimanteFeuille& imprimante, const QString& police, double taille, const ChoixFeuille& choix,
                     const Document& doc, const QStringList& bibliotheques, bool LangueAnglaise)
{
    // The fallback's result is not checked: if "Arial" is unknown too, the printer keeps the font
    // it had.
    if (!imprimante.ChoisirPolice(police))
        imprimante.ChoisirPolice(QStringLiteral("Arial"));
    imprimante.TaillePolice(taille);
    // The page is prepared and drawn only after Commencer succeeds; Terminer is called either way,
    // and its result is the run's.
    if (imprimante.Commencer()) {
        FeuilleInfos f(imprimante, doc, LangueAnglaise);
        f.PreparerPage();
        f.Imprimer(choix, bibliotheques);
    }
    return imprimante.Terminer();
}
