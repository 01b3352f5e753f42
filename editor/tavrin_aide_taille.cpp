// The main window's board-size command, its Help menu and its donation page.
#include "editor/tavrin.h"

#include "editor/aide.h"
#include "editor/choix_taille.h"
#include "editor/quitter.h"
#include "editor/taille_circuit.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "output/page_web.h"
#include "language/pres.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/shell.h"
#include "view3d/export3d.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRadioButton>

void Tavrin::ConnecterAideTaille()
{
    const AdressesTavrin adresses = LireAdresses();
    // The web site and the donation page need their addresses (and the donation button);
    // without them the commands stay disabled rather than open nothing.
    const std::tuple<const char*, void (Tavrin::*)(), bool> commandes[] = {
        { "Menu_EditionTaille", &Tavrin::Menu_EditionTaille_Click, true },
        { "Menu_AideAide", &Tavrin::Menu_AideAide_Click, true },
        { "Menu_AideAPropos", &Tavrin::Menu_AideAPropos_Click, true },
        { "Menu_AideInternet", &Tavrin::Menu_AideInternet_Click, !adresses.SiteAuteur.isEmpty() },
        { "Menu_FichierDon", &Tavrin::Menu_FichierDon_Click, adresses.DonPossible() },
    };
    for (const auto& [nom, handler, offerte] : commandes) {
        auto* a = qobject_cast<QAction*>(Control(QString::fromLatin1(nom)));
        if (!a || !offerte)
            continue;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
    }
}

void Tavrin::Menu_EditionTaille_Click()
{
    const int16_t ancienX1 = Doc.MargeX1, ancienY1 = Doc.MargeY1;
    ChoixTaille& d = ChoixTaille::Instance();
    d.Load();
    d.Unite = 0;
    d.UniteIN->setChecked(true);
    d.EcrireValeurs(ValeursDocument(Doc));
    d.Unite = 1;
    // Anything but OK (Escape, the close box) counts as a cancel.
    d.Tag.clear();
    d.Show(true);

    if (d.Tag == QLatin1String("OK")) {
        DefinirModifie(true);
        ValeursTaille v;
        const bool nombres = d.LireValeurs(v);
        VerdictTaille verdict = nombres ? VerifierTaille(v, d.EnMM()) : VerdictTaille::TropPetite;
        if (verdict == VerdictTaille::Acceptee) {
            // Objects the canvas holds out of the document go back first, so they move too,
            // but only once the new size is accepted: a refusal leaves them held.
            verdict = AppliquerTaille(Doc, Vue, v, d.EnMM(), Edition ? Edition->ObjetsTenus() : Document(), [this] {
                if (Edition)
                    Edition->ReposerEnCours();
            });
            if (verdict == VerdictTaille::Acceptee && (Doc.MargeX1 != ancienX1 || Doc.MargeY1 != ancienY1))
                // Undo would put back copies at their old places on the new board.
                ResetUndo();
        }
        const QString titre = LNG_GetMsg("Tavrin", "ErreurTailleTitre");
        if (!nombres) {
            Mess::Montrer(LNG_GetMsg("Tavrin", "ErreurTailleNombreMsg"), 0, titre);
            return;
        }
        switch (verdict) {
        case VerdictTaille::Acceptee:
            break;
        case VerdictTaille::TropPetite:
            Mess::Montrer(LNG_GetMsg("Tavrin", "ErreurTaille2Msg"), 0, titre);
            return;
        case VerdictTaille::TropGrande:
            Mess::Montrer(LNG_GetMsg("Tavrin", "ErreurTailleMsg"), 0, titre);
            return;
        case VerdictTaille::HorsLimites:
            Mess::Montrer(LNG_GetMsg("Tavrin", "ErreurTailleHorsMsg"), 0, titre);
            return;
        }
    }
    ImageADJ();
}

void Tavrin::Menu_AideAide_Click()
{
    const QString page = AdresseManuel(NomLangue(), platform::programFolder(), LireAdresses().ManuelEnLigne);
    if (page.isEmpty()) {
        Mess::Montrer(LNG_GetMsg("Tavrin", "ManuelAbsentMsg").arg(PageManuel(NomLangue())), 0,
                      LNG_GetMsg("Tavrin", "PageNonOuverteTitre"));
        return;
    }
    OuvrirPage(page);
}

void Tavrin::OuvrirPage(const QString& Page) { OuvrirPageSignalee(Page); }

void Tavrin::Menu_AideAPropos_Click()
{
    Pres::show1();
    QString servicePack;
    const QString systeme = NomVersionWindows(servicePack);
    const QString texte = TexteAPropos(LNG_GetMsg("Tavrin", "AProposMsg0"), ConstStr(1), ConstStr(2),
                                       LNG_GetMsg("Tavrin", "AProposMsg1"), ConstStr(3),
                                       LNG_GetMsg("Tavrin", "AProposMsg2"), LNG_GetMsg("Tavrin", "AProposMsg3"),
                                       systeme, servicePack);
    Mess::Montrer(texte, 0, LNG_GetMsg("Tavrin", "AProposTitre"));
}

void Tavrin::Menu_AideInternet_Click()
{
    const QString site = LireAdresses().SiteAuteur;
    if (!site.isEmpty())
        OuvrirPage(site);
}

void Tavrin::Menu_FichierDon_Click()
{
    const AdressesTavrin a = LireAdresses();
    const QByteArray page = PageDon(NomLangue(), a.HoteDon, a.BoutonDon);
    // Nothing is opened unless this run wrote the page: an old copy or no page at all
    // would show the user something else than asked.
    if (page.isEmpty())
        return;
    QString erreur;
    const FichierReglages fichier{QLatin1String(NomPageDon)};
    if (!platform::writeBinaryFile(fichier.Chemin, page, &erreur)) {
        Mess::Montrer(fichier.Refus(LNG_GetMsg("ModuleTavrin", "EE_Ecriture").arg(QDir::toNativeSeparators(fichier.Chemin), erreur)), 0,
                      LNG_GetMsg("Tavrin", "PageNonOuverteTitre"));
        return;
    }
    OuvrirPage(fichier.Chemin);
}

QString Tavrin::FormatPoint(float Valeur)
{
    // The 3D exports' number format: the general format, always with a point.
    return FormatNombre3D(Valeur);
}
