#include "editor/inserer_fichier.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

bool LireLigne(LecteurEnregistrements& f, std::initializer_list<int16_t*> champs)
{
    for (int16_t* c : champs)
        if (!f.LireEntier(*c))
            return false;
    return f.LireFinLigne();
}

bool LireTexteSeul(LecteurEnregistrements& f, QString& v) { return f.LireTexte(v) && f.LireFinLigne(); }
bool LireBooleenSeul(LecteurEnregistrements& f, bool& v) { return f.LireBooleen(v) && f.LireFinLigne(); }

// A count is never negative: a negative one would read nothing and hide a damaged file.
bool LireCompte(LecteurEnregistrements& f, int16_t& n, QString& erreur)
{
    const int ligne = f.Ligne();
    if (!LireLigne(f, {&n}))
        return false;
    if (n < 0) {
        erreur = LNG_GetMsg("ModuleTavrin", "LE_Endommage")
                     .arg(f.NomFichier(), QString::number(ligne), LNG_GetMsg("ModuleTavrin", "TVT_CompteNegatif"));
        return false;
    }
    return true;
}

bool LireObjets(LecteurEnregistrements& f, int16_t v, const CatalogueTypes& Catalogue, ObjetsInseres& r,
                QString& erreur)
{
    // Project texts, board size and margins stay the open document's.
    QString texte;
    for (int i = 0; i < 12; ++i)
        if (!f.LireTexteLong(texte))
            return false;
    int16_t ignore[6];
    if (!LireLigne(f, {&ignore[0], &ignore[1]}) || !LireLigne(f, {&ignore[2], &ignore[3], &ignore[4], &ignore[5]}))
        return false;

    int16_t n = 0;
    if (!LireCompte(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        auto c = std::make_shared<Composant>();
        QString categ, id;
        int16_t angle = 0;
        if (!f.LireTexte(categ) || !f.LireTexte(id) || !f.LireFinLigne())
            return false;
        const std::shared_ptr<TypeCompo> type = Catalogue.TypeParNomsFrancais(categ, id);
        if (type)
            c->typec = type;
        if (!LireLigne(f, {&c->X, &c->Y}) || !LireLigne(f, {&c->X2, &c->Y2}) || !LireLigne(f, {&angle}))
            return false;
        c->SetAngle(angle);
        c->CalcCentreAngle();
        if (!LireLigne(f, {&c->Face}) || !LireTexteSeul(f, c->Ref) || !LireTexteSeul(f, c->Valeur) ||
            !LireLigne(f, {&c->CoefPast}))
            return false;
        if (v >= 3)
            for (auto* liste : {&c->ListeNumPastEstPlanMasseCU1, &c->ListeNumPastEstPlanMasseCU2}) {
                int16_t nb = 0;
                if (!LireCompte(f, nb, erreur))
                    return false;
                for (int k = 0; k < nb; ++k) {
                    int16_t num = 0;
                    if (!LireLigne(f, {&num}))
                        return false;
                    liste->push_back(num);
                }
            }
        if (type) {
            r.Composants.push_back(std::move(c));
        } else {
            r.TypeManquant = true;
            r.Rapport += LNG_GetMsg("Tavrin", "InsererFichierPb2") + QLatin1Char('"') + c->Ref + QLatin1Char('"') +
                         CrLf + LNG_GetMsg("Tavrin", "InsererFichierPb3") + QLatin1Char('"') + categ +
                         QStringLiteral("\" -> \"") + id + QLatin1Char('"') + CrLf + CrLf;
        }
    }

    if (!LireCompte(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Piste>();
        int16_t nb = 0;
        if (!LireLigne(f, {&p->Largeur}) || !LireLigne(f, {&p->Face}) || !LireCompte(f, nb, erreur))
            return false;
        for (int k = 0; k < nb; ++k) {
            Noeud nd;
            if (!LireLigne(f, {&nd.X, &nd.Y}))
                return false;
            p->Liste_Noeud.push_back(nd);
        }
        if (v >= 3 && !LireBooleenSeul(f, p->EstPlanMasse))
            return false;
        r.Pistes.push_back(std::move(p));
    }

    if (v < 2)
        return true;
    if (!LireCompte(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        auto t = std::make_shared<TexteCuivre>();
        int16_t angle = 0;
        // The size reads as a number, as the document reader reads it.
        if (!LireTexteSeul(f, t->FName) || !f.LireSimple(t->FSize) || !f.LireFinLigne())
            return false;
        for (bool* b : {&t->FBold, &t->FItalic, &t->FStrikethru, &t->FUnderline, &t->FTransparent})
            if (!LireBooleenSeul(f, *b))
                return false;
        t->Selected = false;
        if (!LireLigne(f, {&t->X}) || !LireLigne(f, {&t->Y}) || !LireLigne(f, {&angle}) ||
            !LireLigne(f, {&t->Face}) || !LireBooleenSeul(f, t->Split) || !f.LireTexteLong(t->Valeur) ||
            !LireLigne(f, {&t->Lien}))
            return false;
        t->SetAngle(angle);
        r.Textes.push_back(std::move(t));
    }
    // The dossier settings and the notes that follow stay unread.
    return true;
}

} // namespace

EtatInsertion LireObjetsDocument(const QString& Fichier, const CatalogueTypes& Catalogue, ObjetsInseres& r,
                                 QString& Erreur)
{
    r = ObjetsInseres();
    Erreur.clear();
    LecteurEnregistrements f(Fichier);
    const int16_t v = VersionFichier(f, QStringLiteral("TVD"), true, false, true);
    if (v == -1)
        return EtatInsertion::Refuse;
    if (v < 1 || v > 3)
        return EtatInsertion::Lu;
    if (!LireObjets(f, v, Catalogue, r, Erreur)) {
        if (Erreur.isEmpty())
            Erreur = f.Erreur();
        r = ObjetsInseres();
        return EtatInsertion::Endommage;
    }
    return EtatInsertion::Lu;
}
