#include "language/choix_langue.h"

#include "language/arrondi.h"
#include "language/enregistrements.h"
#include "language/lng_module.h"
#include "language/mess.h"
#include "language/zone_travail.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/system.h"

#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QHash>
#include <QSet>

LNG_Choix::LNG_Choix() : platform::Form(QStringLiteral("LNG_Choix"))
{
    Liste_LNG = platform::AddControl<QListWidget>(this, QStringLiteral("Liste_LNG"), 120, 120, 3645, 2415);
    Liste_LNG->setSelectionMode(QAbstractItemView::SingleSelection);
    Cmd_Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("Cmd_Annuler"), 120, 2700, 1695, 435);
    Cmd_OK = platform::AddControl<QPushButton>(this, QStringLiteral("Cmd_OK"), 2070, 2700, 1695, 435);
    Cmd_OK->setText(QStringLiteral("OK"));
    Cmd_Annuler->setText(QStringLiteral("Annuler"));
    SetCaption(QStringLiteral("Langue"));
    SetDefaultButton(Cmd_OK);
    SetCancelButton(Cmd_Annuler);
    FixerTaille(*this, 3885, 3255);
    setWindowFlag(Qt::Dialog);

    connect(Cmd_OK, &QPushButton::clicked, this, &LNG_Choix::Cmd_OK_Click);
    connect(Cmd_Annuler, &QPushButton::clicked, this, &LNG_Choix::Cmd_Annuler_Click);
    connect(Liste_LNG, &QListWidget::itemDoubleClicked, this, &LNG_Choix::Liste_LNG_DblClick);
}

LNG_Choix& LNG_Choix::Instance()
{
    // Never destroyed: the window lives as long as the program.
    static QPointer<LNG_Choix> instance;
    if (!instance)
        instance = new LNG_Choix();
    return *instance;
}

void LNG_Choix::Cmd_OK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void LNG_Choix::Liste_LNG_DblClick()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void LNG_Choix::Cmd_Annuler_Click()
{
    Tag.clear();
    Hide();
}

void LNG_Choix::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    Tag.clear();
}

void LNG_Choix::Form_Load()
{
    TraduireForme(QStringLiteral("LNG_Choix"));
    PlacerFenetre(*this, 0, 0, 0);
}

bool LireEnteteLangue(const QString& chemin, QString& logiciel, QString& nomLangue)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The first line is short; a file without a line end soon is no language file.
    const QByteArray debut = f.read(4096);
    const int fin = int(debut.indexOf('\n'));
    QString ligne = platform::fromCp1252(fin >= 0 ? debut.left(fin) : debut);
    if (ligne.endsWith(QLatin1Char('\r')))
        ligne.chop(1);
    // "word","name"
    const auto champ = [&ligne](int& pos, QString& out) {
        if (pos >= ligne.size() || ligne[pos] != QLatin1Char('"'))
            return false;
        const int fermeture = int(ligne.indexOf(QLatin1Char('"'), pos + 1));
        if (fermeture < 0)
            return false;
        out = ligne.mid(pos + 1, fermeture - pos - 1);
        pos = fermeture + 1;
        return true;
    };
    int pos = 0;
    QString mot, nom;
    if (!champ(pos, mot) || pos >= ligne.size() || ligne[pos] != QLatin1Char(',') || !champ(++pos, nom) ||
        pos != ligne.size())
        return false;
    logiciel = mot;
    nomLangue = nom;
    return true;
}

namespace {

bool NomDeFichierNu(const QString& nom)
{
    // Only "/" separates folders; "\\" and ":" may be part of a file's name.
    return !nom.isEmpty() && !nom.contains(QLatin1Char('/')) && !nom.startsWith(QLatin1Char('.'));
}

// True when a settings file can keep this file's name and give it back: every name the
// system lists can, but for a lone half of a surrogate pair.
bool NomRetrouvable(const QString& fichier)
{
    const QString forme = NomEcrit(fichier);
    return forme == fichier || NomLu(forme) == fichier;
}

} // namespace

QList<LangueOfferte> ListerLangues(const QString& dossier, const QString& motif, const QString& motLogiciel)
{
    return ListerLangues(QStringList{dossier}, motif, motLogiciel);
}

QList<LangueOfferte> ListerLangues(const QStringList& dossiers, const QString& motif, const QString& motLogiciel)
{
    QList<LangueOfferte> offre;
    QHash<QString, int> nombreParNom;
    QSet<QString> fichiersVus;
    for (const QString& dossier : dossiers) {
        QSet<QString> fichiersDuDossier;
        for (const QString& fichier : platform::listFiles(dossier, motif)) {
            if (fichiersVus.contains(fichier))
                continue;
            fichiersDuDossier.insert(fichier);
            if (!NomRetrouvable(fichier))
                continue;
            const QString chemin = platform::joinPath(dossier, fichier);
            QString mot, nom;
            if (!LireEnteteLangue(chemin, mot, nom) || mot != motLogiciel)
                continue;
            // Only a file the loader takes is offered (a file with bare LF line ends has a
            // readable first line but is refused whole), under the name the loader reads.
            QByteArray octets;
            TablesLangue tables;
            if (!platform::readBinaryFile(chemin, octets) || !LireFichierLangue(octets, tables))
                continue;
            nom = tables.NomLangueCourante;
            ++nombreParNom[nom.toCaseFolded()];
            offre.append({nom, fichier, nom, dossier});
        }
        fichiersVus.unite(fichiersDuDossier);
    }
    // Every file is offered: a copy saved under a new name must show up. Files naming the
    // same language (letter case aside) show their file names to tell them apart.
    for (LangueOfferte& l : offre)
        if (nombreParNom.value(l.NomLangue.toCaseFolded()) > 1)
            l.Libelle = l.NomLangue + QStringLiteral(" (") + l.Fichier + QLatin1Char(')');
    return offre;
}

QStringList DossiersLangues()
{
    QStringList dossiers{platform::programFolder()};
    const QString reglages = platform::settingsFolder();
    if (!reglages.isEmpty() && !platform::sameFolder(reglages, dossiers.first()))
        dossiers << reglages;
    return dossiers;
}

QString CheminFichierLangue(const QString& nom)
{
    if (!NomDeFichierNu(nom))
        return {};
    for (const QString& dossier : DossiersLangues()) {
        const QString chemin = platform::joinPath(dossier, nom);
        if (platform::fileExists(chemin))
            return chemin;
    }
    return {};
}

void ChoisirLangue(const QString& motLogiciel, const QString& motif, bool centrerSurEcran)
{
    LNG_Choix& choix = LNG_Choix::Instance();
    choix.Load();
    choix.Liste_LNG->clear();

    const QList<LangueOfferte> offre = ListerLangues(DossiersLangues(), motif, motLogiciel);
    for (const LangueOfferte& l : offre)
        choix.Liste_LNG->addItem(l.Libelle);
    choix.Liste_LNG->setCurrentRow(-1);

    if (centrerSurEcran) {
        choix.PlaceFromFrames([&choix] {
            const QSize ecran = platform::screenSizeTwips();
            choix.Move(int32_t(DivEntiere(double(ecran.width() - choix.Width()), 2.0)),
                       int32_t(DivEntiere(double(ecran.height() - choix.Height()), 2.0)));
        });
    }

    choix.Tag.clear();
    choix.Show(true);

    const QList<QListWidgetItem*> choisies = choix.Liste_LNG->selectedItems();
    if (choix.Tag != QLatin1String("OK") || choix.Liste_LNG->count() == 0 || choisies.isEmpty())
        return;
    // Lines and offer go together: a language name may stand on several lines.
    const int ligne = choix.Liste_LNG->row(choisies.first());
    if (ligne < 0 || ligne >= offre.size())
        return;
    const QString chemin = platform::joinPath(offre[ligne].Dossier, offre[ligne].Fichier);
    if (!ChargerLangue(chemin)) {
        MontrerLangueRefusee(LNG_GetMsg("LNG_Choix", "TxtFichierRefuse"), chemin, DerniereErreurLangue());
        return;
    }
    TraduireFormes();
}

void MontrerLangueRefusee(const QString& entete, const QString& chemin, const QString& raison)
{
    Mess::Montrer(entete + QStringLiteral("\r\n\r\n") + chemin + QStringLiteral("\r\n") + raison + CopieAvantEnregistrement(chemin),
                  0, LNG_GetMsg("LNG_Choix", "TxtFichierRefuseTitre"));
}

bool ChargerLangueDeSecours(const QString& fichierAnglais, const QString& motif, const QString& motLogiciel)
{
    if (ChargerLangue(platform::joinPath(platform::programFolder(), fichierAnglais)))
        return true;
    // The English file itself damaged (a save of it cut short): any language is better than
    // windows and messages without a text.
    for (const LangueOfferte& l : ListerLangues(DossiersLangues(), motif, motLogiciel))
        if (ChargerLangue(platform::joinPath(l.Dossier, l.Fichier)))
            return true;
    return false;
}
