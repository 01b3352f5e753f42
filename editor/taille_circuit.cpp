/*
 * Checks and applies the board-size values of the size dialog and reads the numbers typed in its
 * boxes. ValeursDocument gives the inner length and height (the size minus both margins) along
 * with the four margins. VerifierTaille bounds these values. AppliquerTaille converts millimetres
 * to mil and checks that shifting every object by the change of the first margins stays within 16
 * bits; only then does it call Reposer and write the size, margins, grid origin and object
 * positions. LireNombre accepts either a point or the decimal mark the boxes display.
 */
#include "editor/taille_circuit.h"

#include "language/arrondi.h"
#include "language/nombres.h"
#include "model/composant.h"
#include "model/piste.h"
#include "model/texte_cuivre.h"

#include <QLocale>
#include <cmath>

namespace {

bool Dans16(int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

// Whether every object of the document stays within 16-bit coordinates once shifted.
bool DecalagePossible(const Document& doc, int32_t dx, int32_t dy)
{
    for (const auto& c : doc.ListeComposants) {
        if (!Dans16(int64_t(c->X) + dx) || !Dans16(int64_t(c->Y) + dy))
            return false;
        // A stretchable component's second end moves as well, so it must also stay in range.
        if (c->typec && c->typec->Etirable && (!Dans16(int64_t(c->X2) + dx) || !Dans16(int64_t(c->Y2) + dy)))
            return false;
    }
    for (const auto& p : doc.ListePistes)
        for (const Noeud& n : p->Liste_Noeud)
            if (!Dans16(int64_t(n.X) + dx) || !Dans16(int64_t(n.Y) + dy))
                return false;
    for (const auto& t : doc.ListeTextesCuivre)
        if (!Dans16(int64_t(t->X) + dx) || !Dans16(int64_t(t->Y) + dy))
            return false;
    return true;
}

} // namespace

ValeursTaille ValeursDocument(const Document& doc)
{
    ValeursTaille v;
    v.Longueur = double(doc.TailleX) - doc.MargeX1 - doc.MargeX2;
    v.Hauteur = double(doc.TailleY) - doc.MargeY1 - doc.MargeY2;
    v.MargeX1 = doc.MargeX1;
    v.MargeY1 = doc.MargeY1;
    v.MargeX2 = doc.MargeX2;
    v.MargeY2 = doc.MargeY2;
    return v;
}

VerdictTaille VerifierTaille(const ValeursTaille& v, bool EnMM)
{
    // The inner length and height must be at least 2.5 mm or 100 mil, each margin must be
    // non-negative, and each total of a length plus its margins must be at most 762 mm or 30000
    // mil, which is the same length.
    const double minimum = EnMM ? 2.5 : 100.0;
    const double maximum = EnMM ? 762.0 : 30000.0;
    // Written so that NaN fails every test that lets a value through.
    if (!(v.Longueur >= minimum) || !(v.Hauteur >= minimum) || !(v.MargeX1 >= 0) || !(v.MargeY1 >= 0)
        || !(v.MargeX2 >= 0) || !(v.MargeY2 >= 0))
        return VerdictTaille::TropPetite;
    if (!(v.Longueur + v.MargeX1 + v.MargeX2 <= maximum) || !(v.Hauteur + v.MargeY1 + v.MargeY2 <= maximum))
        return VerdictTaille::TropGrande;
    return VerdictTaille::Acceptee;
}

VerdictTaille AppliquerTaille(Document& doc, EtatVue& vue, const ValeursTaille& v, bool EnMM, const Document& Tenus,
                              const std::function<void()>& Reposer)
{
    const VerdictTaille verdict = VerifierTaille(v, EnMM);
    if (verdict != VerdictTaille::Acceptee)
        return verdict;
    const double f = EnMM ? MilParMM : 1.0;
    // Within the limits every value and each total fits 16 bits once rounded.
    const int32_t longueur = ArrondiI32(v.Longueur * f), hauteur = ArrondiI32(v.Hauteur * f);
    const int32_t mx1 = ArrondiI32(v.MargeX1 * f), my1 = ArrondiI32(v.MargeY1 * f);
    const int32_t mx2 = ArrondiI32(v.MargeX2 * f), my2 = ArrondiI32(v.MargeY2 * f);
    // Objects shift by the change of the first margins, keeping their place relative to the inner
    // corner: MargeX1 going from 100 to 250 moves every X by 150.
    const int32_t dx = mx1 - doc.MargeX1, dy = my1 - doc.MargeY1;
    // Tenus is checked with the same shift, and a refusal comes before Reposer runs or any field
    // changes, so the document is left as it was.
    if (!DecalagePossible(doc, dx, dy) || !DecalagePossible(Tenus, dx, dy))
        return VerdictTaille::HorsLimites;
    if (Reposer)
        Reposer();

    doc.MargeX1 = int16_t(mx1);
    doc.MargeY1 = int16_t(my1);
    doc.MargeX2 = int16_t(mx2);
    doc.MargeY2 = int16_t(my2);
    doc.TailleX = int16_t(longueur + mx1 + mx2);
    doc.TailleY = int16_t(hauteur + my1 + my2);
    vue.OrigineGrilleX = doc.MargeX1;
    vue.OrigineGrilleY = doc.MargeY1;

    for (auto& c : doc.ListeComposants)
        c->Deplacer(dx, dy);
    // These casts cannot wrap, because DecalagePossible checked every node against this same
    // shift.
    for (auto& p : doc.ListePistes)
        for (Noeud& n : p->Liste_Noeud) {
            n.X = int16_t(n.X + dx);
            n.Y = int16_t(n.Y + dy);
        }
    for (auto& t : doc.ListeTextesCuivre) {
        t->X = int16_t(t->X + dx);
        t->Y = int16_t(t->Y + dy);
    }
    return VerdictTaille::Acceptee;
}

QString FormatNombreGeneral(double x)
{
    return NombreGeneralAffiche(x, 15);
}

bool LireNombre(const QString& texte, double& valeur)
{
    // The whole text is one number, with a point or the decimal mark the boxes show; no
    // thousands separator, so "1.500" never means 1500.
    QString t = texte.trimmed();
    const QChar marque = MarqueDecimale();
    // With a comma as the mark, "1,5" becomes "1.5" and reads as 1.5; a text such as "1.000,5"
    // turns into two points and fails.
    if (marque != QLatin1Char('.'))
        t.replace(marque, QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double x = c.toDouble(t, &ok);
    // Infinite and NaN results are refused, and on any failure valeur keeps its old value.
    if (!ok || !std::isfinite(x))
        return false;
    valeur = x;
    return true;
}
