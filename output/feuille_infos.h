#pragma once
// The information sheet: a label/value table of the project information and of the libraries
// the circuit uses, the component table, then the three comments, in one font and size, with
// word wrap and page breaks. Drawn through ImprimanteFeuille so that tests can record it.
#include "output/bibliotheques_utilisees.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

struct Document;
namespace platform {
class Printer;
struct PrintFailure;
}

// What the sheet asks of a printer; coordinates and sizes in printer pixels from the top-left
// corner of the printable area.
class ImprimanteFeuille {
public:
    virtual ~ImprimanteFeuille() = default;
    // False when the printer does not know the font (nothing changes then).
    virtual bool ChoisirPolice(const QString& nom) = 0;
    virtual void TaillePolice(double points) = 0;
    virtual void Gras(bool oui) = 0;
    virtual void Souligne(bool oui) = 0;
    // Left, top, width and height of the printable area.
    virtual QRect ZoneImprimable() const = 0;
    virtual double LargeurTexte(const QString& texte) const = 0;
    virtual double HauteurTexte(const QString& texte) const = 0;
    virtual void Ecrire(int32_t x, int32_t y, const QString& texte) = 0;
    virtual void NouvellePage() = 0;
    // Starts the document; false when the printer cannot (then nothing is to be drawn).
    virtual bool Commencer() { return true; }
    // Ends the document; false when the printer refused it.
    virtual bool Terminer() = 0;
    // Why the last document failed (by default, a printer that did not print it).
    virtual platform::PrintFailure Echec() const;
};

// The platform's printer behind the sheet (its scale becomes printer pixels).
class ImprimanteFeuillePlateforme : public ImprimanteFeuille {
public:
    explicit ImprimanteFeuillePlateforme(platform::Printer& p);
    bool ChoisirPolice(const QString& nom) override;
    void TaillePolice(double points) override;
    void Gras(bool oui) override;
    void Souligne(bool oui) override;
    QRect ZoneImprimable() const override;
    double LargeurTexte(const QString& texte) const override;
    double HauteurTexte(const QString& texte) const override;
    void Ecrire(int32_t x, int32_t y, const QString& texte) override;
    void NouvellePage() override;
    bool Commencer() override;
    bool Terminer() override;
    platform::PrintFailure Echec() const override;

private:
    platform::Printer& p_;
};

// True when a line may break after the character (its Windows-1252 code).
bool EstSeparateur(uint16_t code);

// The rows and sections chosen in the dialog.
struct ChoixFeuille {
    // The document's path, project, board, date, version, author, organisation, address,
    // e-mail and web site, in printing order.
    std::array<bool, 10> Lignes {true, true, true, true, true, true, true, true, true, true};
    bool Bibliotheques = true;
    bool Nomenclature = true;
    bool ComNomenclature = true;
    bool ComTypons = true;
    bool ComImplantation = true;
};

// One print run of the sheet and its page state, in printer pixels.
class FeuilleInfos {
public:
    FeuilleInfos(ImprimanteFeuille& imprimante, const Document& doc, bool LangueAnglaise);

    // Sets the margins (a tenth of the printable width on every side) and PosY at the top.
    void PreparerPage();
    // The whole sheet; the document is not ended.
    void Imprimer(const ChoixFeuille& choix, const QStringList& bibliotheques);

    // Prints a text from PosY at BordGauche + indent; with multiLignes its line breaks
    // start new paragraphs, otherwise it is one paragraph wrapped to the room left.
    void ImprimerTexte(const QString& texte, int32_t indent, bool multiLignes);
    // Bold labels at the left edge, values wrapped beside them.
    void ImprimerTableauInfos(const QStringList& libelles, const QStringList& valeurs);
    // The component table, ordered by reference then gathered by face, its bold header
    // repeated at the top of every page.
    void ImprimerNomenclature();

    int32_t PosY = 0, BordGauche = 0, BordHaut = 0, BordBas = 0, LargeurUtile = 0, HauteurUtile = 0;

private:
    int32_t HauteurLigne() const;
    void ImprimerLigne(const QString& ligne, int32_t indent, int32_t h);
    void ImprimerParagraphe(const QString& texte, int32_t indent, int32_t h);
    void Titre(const QString& cle);

    ImprimanteFeuille& imp_;
    const Document& doc_;
    bool anglais_;
};

// A whole run: the font (or "Arial" when the printer does not know it) and its size, the
// margins, the sheet, then the end of the document. False when the printer refused it.
bool ImprimerFeuille(ImprimanteFeuille& imprimante, const QString& police, double taille, const ChoixFeuille& choix,
                     const Document& doc, const QStringList& bibliotheques, bool LangueAnglaise);

// Brings a font size to the range the sheet accepts: the leading number of the text (the
// decimal mark boxes show read as a point), 2 when below 2 (or no number), 100 when above 100.
double TaillePoliceFeuille(const QString& texte);
