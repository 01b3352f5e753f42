#pragma once
// The bill of materials apart from its window: the shown names, the column widths, one line per
// component, the six sort orders, the shared-reference check and the saved text.
#include "model/document.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// The category and type a list shows: the French names, or the English ones.
QString CategAffichee(const Composant& c, bool LangueAnglaise);
QString TypeAffiche(const Composant& c, bool LangueAnglaise);

// The face label of a component by its Face (index 0 stays empty): "1", "2", "1 " + MotCMS,
// "2 " + MotCMS.
std::array<QString, 5> LibellesFaces(const QString& MotCMS);
QString LibelleFace(const std::array<QString, 5>& Libelles, int16_t Face);

// The header texts of the columns.
struct EntetesNomenclature {
    QString Categ, Type, Ref, Valeur, Face;
};

struct LargeursNomenclature {
    int32_t Num = 1, Categ = 0, Type = 0, Ref = 0, Valeur = 0;
};
// The widths at opening: the header texts, widened by every component's texts.
LargeursNomenclature CalculerLargeurs(const ListeComposantsT& Liste, const EntetesNomenclature& e, bool LangueAnglaise);

// The line of the component at 1-based position n; the header line.
QString FormaterLigne(int n, const Composant& c, const LargeursNomenclature& l, bool LangueAnglaise,
                      const std::array<QString, 5>& Libelles);
QString LigneEntete(const LargeursNomenclature& l, const EntetesNomenclature& e);

// Gives every component its row NumListe (1..N) in the order Index: 0 history, 1 category,
// 2 type, 3 reference, 4 value, 5 face. Equal keys come out in no specified order.
void TrierNomenclature(ListeComposantsT& Liste, int Index, bool LangueAnglaise);

// Marks every component whose reference another component shares (case counts; two empty
// references are equal); the others lose their mark.
void VerifierReferences(ListeComposantsT& Liste);

// The components' positions (1-based) in row order.
std::vector<int> PositionsParLigne(const ListeComposantsT& Liste);

// The saved text: one line per component in row order, fields separated by TAB, CR LF after
// each line.
QString NomenclatureTXT(const ListeComposantsT& Liste, bool LangueAnglaise, const std::array<QString, 5>& Libelles);
