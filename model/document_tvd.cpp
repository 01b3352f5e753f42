/*
 * Saves and reads circuit documents in the line-based record format. EcrireDocument walks the
 * document in a fixed order, and LireObjetsTVD with LireCorps reads it back in exactly that order.
 * A field added on one side must be added on the other at the same place and behind the same
 * version test. Sauve and OctetsDocumentTVD share the writer, and Lecture_TVD reads into a
 * separate Document that it moves into the open one only after the whole file has been read.
 */
#include "model/document_tvd.h"

#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "model/etat_vue.h"

namespace {

// ---- Writing ----

void Ligne(EcrivainEnregistrements& f, std::initializer_list<int16_t> valeurs)
{
    // Each value is one field of a single line; the reader's LireLigne expects the same number of
    // fields on that line.
    for (int16_t v : valeurs)
        f.EcrireEntier(v);
    f.FinLigne();
}

void Compte(EcrivainEnregistrements& f, size_t n)
{
    f.EcrireCompte(n);
    f.FinLigne();
}

void EcrireDocument(EcrivainEnregistrements& f, const Document& doc, int16_t NumFormat)
{
    // Format 3 puts the number GetVersionFichier gives for "TVD" in the header, and formats 1 and
    // 2 put their own number; the reader gates the later blocks on this number.
    EnteteFichier(f, QStringLiteral("TVD"), NumFormat == 3 ? GetVersionFichier(QStringLiteral("TVD")) : NumFormat);
    for (int i = 0; i < 12; ++i)
        f.EcrireTexteLong(doc.InfosProjet.Texte(i));
    Ligne(f, {doc.TailleX, doc.TailleY});
    Ligne(f, {doc.MargeX1, doc.MargeY1, doc.MargeX2, doc.MargeY2});

    Compte(f, doc.ListeComposants.size());
    for (const auto& pc : doc.ListeComposants) {
        const Composant& c = *pc;
        // The type's French pair; cleaned like every short text so that no quote can shift
        // the fields that follow.
        f.EcrireTexte(NettoyerTexte(c.typec->Categ));
        f.EcrireTexte(NettoyerTexte(c.typec->ID));
        f.FinLigne();
        // Cosine, sine, centre and length are not stored; the reader rebuilds them from X, Y, X2,
        // Y2 and the angle.
        Ligne(f, {c.X, c.Y});
        Ligne(f, {c.X2, c.Y2});
        Ligne(f, {c.angle});
        Ligne(f, {c.Face});
        f.EcrireTexte(NettoyerTexte(c.Ref));
        f.FinLigne();
        f.EcrireTexte(NettoyerTexte(c.Valeur));
        f.FinLigne();
        Ligne(f, {c.CoefPast});
        // Version 3 adds the two ground-plane pad lists, copper 1 first. Each list is a count
        // followed by one pad number per line.
        if (NumFormat >= 3) {
            for (const auto* liste : {&c.ListeNumPastEstPlanMasseCU1, &c.ListeNumPastEstPlanMasseCU2}) {
                Compte(f, liste->size());
                for (int16_t num : *liste)
                    Ligne(f, {num});
            }
        }
    }

    Compte(f, doc.ListePistes.size());
    for (const auto& pp : doc.ListePistes) {
        const Piste& p = *pp;
        Ligne(f, {p.Largeur});
        Ligne(f, {p.Face});
        Compte(f, p.Liste_Noeud.size());
        for (const Noeud& n : p.Liste_Noeud)
            Ligne(f, {n.X, n.Y});
        if (NumFormat >= 3) {
            f.EcrireBooleen(p.EstPlanMasse);
            f.FinLigne();
        }
    }

    // A version 1 file ends after the tracks, so no copper texts, dossier settings or notes are
    // written.
    if (NumFormat < 2)
        return;
    Compte(f, doc.ListeTextesCuivre.size());
    for (const auto& pt : doc.ListeTextesCuivre) {
        const TexteCuivre& t = *pt;
        f.EcrireTexte(NettoyerTexte(t.FName));
        f.FinLigne();
        f.EcrireSimple(t.FSize);
        f.FinLigne();
        for (bool b : {t.FBold, t.FItalic, t.FStrikethru, t.FUnderline, t.FTransparent}) {
            f.EcrireBooleen(b);
            f.FinLigne();
        }
        // Unlike a component's X,Y, each of these four values gets its own line, and the reader
        // reads them one line at a time.
        for (int16_t v : {t.X, t.Y, t.angle, t.Face})
            Ligne(f, {v});
        f.EcrireBooleen(t.Split);
        f.FinLigne();
        // The text body is written as a long text and does not go through NettoyerTexte, unlike
        // the font name.
        f.EcrireTexteLong(t.Valeur);
        Ligne(f, {t.Lien});
    }
    doc.DonneesDossier.SauverFichier(f);
    f.EcrireTexteLong(doc.NotesCircuit);
}

// ---- Reading ----

// Reads the fields of one line; false when the line does not hold exactly them.
bool LireLigne(LecteurEnregistrements& f, std::initializer_list<int16_t*> champs)
{
    for (int16_t* c : champs)
        if (!f.LireEntier(*c))
            return false;
    return f.LireFinLigne();
}

bool LireTexteSeul(LecteurEnregistrements& f, QString& valeur) { return f.LireTexte(valeur) && f.LireFinLigne(); }
bool LireBooleenSeul(LecteurEnregistrements& f, bool& valeur) { return f.LireBooleen(valeur) && f.LireFinLigne(); }

// A count: never negative. Its fault is reported like the reader's own.
bool LireCompteLigne(LecteurEnregistrements& f, int16_t& n, QString& erreur)
{
    // The line number is taken before reading, because reading moves on and the message must name
    // the line that holds the count.
    const int ligne = f.Ligne();
    if (!LireLigne(f, {&n}))
        return false;
    // A negative count would make the loops below read nothing and leave the rest of the file
    // misread. It is refused with its own message, which Lecture_TVD shows in place of the
    // reader's error.
    if (n < 0) {
        erreur = LNG_GetMsg("ModuleTavrin", "LE_Endommage")
                     .arg(f.NomFichier(), QString::number(ligne), LNG_GetMsg("ModuleTavrin", "TVT_CompteNegatif"));
        return false;
    }
    return true;
}

// Reads the body of a document of version v (1 to 3) into nv. Missing types go to the
// report. False when the file does not follow the layout, with erreur set when the fault
// is one the reader does not know.
bool LireCorps(LecteurEnregistrements& f, int16_t v, Document& nv, const CatalogueTypes& Catalogue,
               QString& rapport, QString& erreur)
{
    if (!LireObjetsTVD(f, v, nv, Catalogue, rapport, erreur))
        return false;
    if (v < 2)
        return true;
    return nv.DonneesDossier.LireFichier(f) && f.LireTexteLong(nv.NotesCircuit);
}

} // namespace

bool LireObjetsTVD(LecteurEnregistrements& f, int16_t v, Document& nv, const CatalogueTypes& Catalogue,
                   QString& rapport, QString& erreur)
{
    // These values are read straight into nv's fields, with nothing kept aside. A caller that must
    // keep its document whole passes a separate Document, as Lecture_TVD does.
    for (int i = 0; i < 12; ++i)
        if (!f.LireTexteLong(nv.InfosProjet.Texte(i)))
            return false;
    if (!LireLigne(f, {&nv.TailleX, &nv.TailleY}) ||
        !LireLigne(f, {&nv.MargeX1, &nv.MargeY1, &nv.MargeX2, &nv.MargeY2}))
        return false;

    int16_t n = 0;
    if (!LireCompteLigne(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        // Each component starts with its own default type; the catalogue's shared type replaces it
        // only when the pair is found.
        auto c = std::make_shared<Composant>();
        QString categ, id;
        int16_t angle = 0;
        if (!f.LireTexte(categ) || !f.LireTexte(id) || !f.LireFinLigne())
            return false;
        const std::shared_ptr<TypeCompo> type = Catalogue.TypeParNomsFrancais(categ, id);
        if (type)
            c->typec = type;
        // Every field is read even when no type matched, so the reader stays on the layout and the
        // next component starts on the right line.
        if (!LireLigne(f, {&c->X, &c->Y}) || !LireLigne(f, {&c->X2, &c->Y2}) || !LireLigne(f, {&angle}))
            return false;
        c->SetAngle(angle);
        // This runs after the type is bound, because for a stretchable type it derives length and
        // direction from the two ends. With no type found, it works on the default type of a
        // component that is later dropped.
        c->CalcCentreAngle();
        if (!LireLigne(f, {&c->Face}) || !LireTexteSeul(f, c->Ref) || !LireTexteSeul(f, c->Valeur) ||
            !LireLigne(f, {&c->CoefPast}))
            return false;
        if (v >= 3) {
            for (auto* liste : {&c->ListeNumPastEstPlanMasseCU1, &c->ListeNumPastEstPlanMasseCU2}) {
                int16_t nb = 0;
                if (!LireCompteLigne(f, nb, erreur))
                    return false;
                for (int k = 0; k < nb; ++k) {
                    int16_t num = 0;
                    if (!LireLigne(f, {&num}))
                        return false;
                    liste->push_back(num);
                }
            }
        }
        // An unmatched component is dropped only here, after its whole record was read. Its quoted
        // reference and its missing pair go to rapport, separated by blank lines.
        if (type) {
            nv.ListeComposants.push_back(std::move(c));
        } else {
            rapport += LNG_GetMsg("Tavrin", "InsererFichierPb2") + QLatin1Char('"') + c->Ref + QLatin1Char('"') +
                       CrLf + LNG_GetMsg("Tavrin", "InsererFichierPb3") + QLatin1Char('"') + categ +
                       QStringLiteral("\" -> \"") + id + QLatin1Char('"') + CrLf + CrLf;
        }
    }

    if (!LireCompteLigne(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Piste>();
        int16_t nb = 0;
        if (!LireLigne(f, {&p->Largeur}) || !LireLigne(f, {&p->Face}) || !LireCompteLigne(f, nb, erreur))
            return false;
        for (int k = 0; k < nb; ++k) {
            Noeud nd;
            if (!LireLigne(f, {&nd.X, &nd.Y}))
                return false;
            p->Liste_Noeud.push_back(nd);
        }
        if (v >= 3 && !LireBooleenSeul(f, p->EstPlanMasse))
            return false;
        nv.ListePistes.push_back(std::move(p));
    }

    if (v < 2)
        return true;
    if (!LireCompteLigne(f, n, erreur))
        return false;
    for (int i = 0; i < n; ++i) {
        auto t = std::make_shared<TexteCuivre>();
        int16_t angle = 0;
        // The size is read as a number: a fractional size survives a save and a reading.
        if (!LireTexteSeul(f, t->FName) || !f.LireSimple(t->FSize) || !f.LireFinLigne())
            return false;
        for (bool* b : {&t->FBold, &t->FItalic, &t->FStrikethru, &t->FUnderline, &t->FTransparent})
            if (!LireBooleenSeul(f, *b))
                return false;
        // Each field sits on its own line in EcrireDocument's order, and the angle reaches the
        // text through SetAngle.
        if (!LireLigne(f, {&t->X}) || !LireLigne(f, {&t->Y}) || !LireLigne(f, {&angle}) ||
            !LireLigne(f, {&t->Face}) || !LireBooleenSeul(f, t->Split) || !f.LireTexteLong(t->Valeur) ||
            !LireLigne(f, {&t->Lien}))
            return false;
        t->SetAngle(angle);
        nv.ListeTextesCuivre.push_back(std::move(t));
    }
    return true;
}

QByteArray OctetsDocumentTVD(const Document& doc, int16_t NumFormat, QString* erreur)
{
    if (NumFormat < 1 || NumFormat > 3)
        return {};
    EcrivainEnregistrements f;
    EcrireDocument(f, doc, NumFormat);
    // The bytes are returned even when Terminer refuses them; only erreur, when it is given, tells
    // the caller that Sauve would refuse them.
    if (!f.Terminer() && erreur)
        *erreur = f.Raison();
    return f.Octets();
}

bool Sauve(const Document& doc, const QString& Fichier, int16_t NumFormat)
{
    if (NumFormat < 1 || NumFormat > 3)
        return false;
    // This is checked before the writer opens the file, so it tells whether a file stood at that
    // name before this save.
    const bool existait = platform::fileExists(Fichier);
    EcrivainEnregistrements f(Fichier);
    EcrireDocument(f, doc, NumFormat);
    if (!f.Terminer()) {
        const platform::WriteReport& e = f.Ecriture();
        // The headline names where the old content is: the detail gives the bare reason.
        const QString detail = e.outcome == platform::WriteOutcome::Damaged
            ? LNG_GetMsg("ModuleTavrin", "EE_Ecriture").arg(Fichier, e.reason)
            : f.Erreur();
        Mess::Montrer(TitreSauvegardeEchouee(e, existait) + CrLf + CrLf + detail, 0, QStringLiteral("Tavrin"));
        return false;
    }
    return true;
}

QString TitreSauvegardeEchouee(const platform::WriteReport& Ecriture, bool Existait)
{
    // A Written outcome while Terminer still failed leaves the switch, and the headline then comes
    // from Existait: SauveTvdErreur for an existing file, SauveTvdNonCree for a new name.
    switch (Ecriture.outcome) {
    case platform::WriteOutcome::Damaged: {
        const QString titre = LNG_GetMsg("Tavrin", "SauveTvdEndommage");
        // A language file whose text lost its place-holder still names the copy.
        return titre.contains(QLatin1String("%1")) ? titre.arg(Ecriture.oldContentKeptIn)
                                                   : titre + QLatin1Char(' ') + Ecriture.oldContentKeptIn;
    }
    case platform::WriteOutcome::NotCreated:
        return LNG_GetMsg("Tavrin", "SauveTvdNonCree");
    case platform::WriteOutcome::Unchanged:
        return LNG_GetMsg("Tavrin", "SauveTvdErreur");
    case platform::WriteOutcome::Written:
        break;
    }
    // Refused before anything was written.
    return LNG_GetMsg("Tavrin", Existait ? "SauveTvdErreur" : "SauveTvdNonCree");
}

bool Lecture_TVD(Document& doc, const CatalogueTypes& Catalogue, const QString& Fichier, EtatVue* Vue)
{
    // The reading starts from an emptied document: a version 1 file keeps the dossier
    // defaults and empty notes. A refused header leaves the open document as it was.
    Document nv;
    nv.InfosProjet = doc.InfosProjet;
    nv.TailleX = doc.TailleX;
    nv.TailleY = doc.TailleY;
    nv.MargeX1 = doc.MargeX1;
    nv.MargeY1 = doc.MargeY1;
    nv.MargeX2 = doc.MargeX2;
    nv.MargeY2 = doc.MargeY2;

    LecteurEnregistrements f(Fichier);
    const int16_t v = VersionFichier(f, QStringLiteral("TVD"), true, false, true);
    if (v == -1)
        return false;

    // The header check let through only the versions 1 to 3 this reader knows.
    QString rapport;
    QString erreur;
    if (!LireCorps(f, v, nv, Catalogue, rapport, erreur)) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "LectureTvdErreur") + CrLf + CrLf +
                           (erreur.isEmpty() ? f.Erreur() : erreur) + CopieAvantEnregistrement(Fichier),
                       0, QStringLiteral("Tavrin"));
        return false;
    }

    // Path and modified flag are set on nv before the move, and doc is assigned only here, so
    // every failing path above leaves doc as it was.
    nv.NomFichierTVD = Fichier;
    nv.Modifie = false;
    doc = std::move(nv);
    if (Vue) {
        Vue->OrigineGrilleX = doc.MargeX1;
        Vue->OrigineGrilleY = doc.MargeY1;
    }
    // Missing types do not fail the reading; the report is shown after the document has already
    // been replaced.
    if (!rapport.isEmpty())
        Mess::Montrer(LNG_GetMsg("Tavrin", "InsererFichierPb1") + rapport + LNG_GetMsg("Tavrin", "InsererFichierPb4"),
                       0, QStringLiteral("Tavrin"));
    return true;
}
