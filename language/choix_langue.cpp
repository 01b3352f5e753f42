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

#include <algorithm>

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

// A character a settings file cannot hold as it stands: one with no Windows-1252 form, or one
// that would close the name's quoted field or its line.
bool HorsDesReglages(QChar c)
{
    return !platform::hasCp1252Form(c) || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

int ChiffreHexadecimal(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool NomDeFichierNu(const QString& nom)
{
    // Only "/" separates folders; "\\" and ":" may be part of a file's name.
    return !nom.isEmpty() && !nom.contains(QLatin1Char('/')) && !nom.startsWith(QLatin1Char('.'));
}

// True when the settings, given this file's name, find this file again: its form names no
// other file of the folders.
bool NomRetrouvable(const QString& fichier, const QStringList& dossiers)
{
    const QString forme = NomEnReglages(fichier);
    if (forme == fichier)
        return true;
    if (NomDepuisReglages(forme) != fichier)
        return false;
    for (const QString& dossier : dossiers)
        if (platform::fileExists(platform::joinPath(dossier, forme)))
            return false;
    return true;
}

} // namespace

QString NomEnReglages(const QString& nom)
{
    if (std::none_of(nom.begin(), nom.end(), HorsDesReglages))
        return nom;
    QString forme;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = nom[i];
        const bool paire = c.isHighSurrogate() && i + 1 < nom.size() && nom[i + 1].isLowSurrogate();
        if (!paire && !HorsDesReglages(c) && c != QLatin1Char('%')) {
            forme += c;
            continue;
        }
        for (const char octet : QString(nom.constData() + i, paire ? 2 : 1).toUtf8())
            forme += QLatin1Char('%') + QStringLiteral("%1").arg(uint(uchar(octet)), 2, 16, QLatin1Char('0')).toUpper();
        if (paire)
            ++i;
    }
    return forme;
}

QString NomDepuisReglages(const QString& forme)
{
    if (!forme.contains(QLatin1Char('%')))
        return {};
    QByteArray utf8;
    for (qsizetype i = 0; i < forme.size(); ++i) {
        if (forme[i] != QLatin1Char('%')) {
            utf8 += QString(forme[i]).toUtf8();
            continue;
        }
        const int fort = i + 2 < forme.size() ? ChiffreHexadecimal(forme[i + 1]) : -1;
        const int faible = fort >= 0 ? ChiffreHexadecimal(forme[i + 2]) : -1;
        if (faible < 0)
            return {};
        utf8 += char(fort * 16 + faible);
        i += 2;
    }
    // Only the one writing NomEnReglages gives stands for a name, so that two names never
    // share a form.
    const QString nom = QString::fromUtf8(utf8);
    return NomEnReglages(nom) == forme ? nom : QString();
}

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
            if (!NomRetrouvable(fichier, dossiers))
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
    // The name as written first (a settings file made on Windows, or by hand), then the name
    // its form stands for.
    const QStringList dossiers = DossiersLangues();
    for (const QString& candidat : {nom, NomDepuisReglages(nom)}) {
        if (!NomDeFichierNu(candidat))
            continue;
        for (const QString& dossier : dossiers) {
            const QString chemin = platform::joinPath(dossier, candidat);
            if (platform::fileExists(chemin))
                return chemin;
        }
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
        const QSize ecran = platform::screenSizeTwips();
        choix.Move(int32_t(DivEntiere(double(ecran.width() - choix.Width()), 2.0)),
                   int32_t(DivEntiere(double(ecran.height() - choix.Height()), 2.0)));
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
        Mess::Montrer(LNG_GetMsg("LNG_Choix", "TxtFichierRefuse") + QStringLiteral("\r\n\r\n") + chemin +
                          QStringLiteral("\r\n") + DerniereErreurLangue() + CopieAvantEnregistrement(chemin),
                      0, LNG_GetMsg("LNG_Choix", "TxtFichierRefuseTitre"));
        return;
    }
    TraduireFormes();
}
