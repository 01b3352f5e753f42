// Writes the shipped language files from their readable UTF-8 sources.
//
//   genlng <source folder> <software word> <lang> <language name> <output> [<lang> <name> <output>]...
//
// Every "*.txt" of the source folder is read in name order. A source file holds sections:
//
//   [Mess]                          the window (or module) the following lines belong to
//   .Caption.en = Message           the window's own caption          (kind 1, empty control)
//   OK.Caption.en = OK              a control's property              (kind 1)
//   Opt(2).Caption.fr = Toutes      an element of a control array     (kind 2)
//   TxtOK.en = Saved.               a message of the section          (kind 3)
//   Menu_GrillePas(7).en = Custom   a message whose key holds "(7)"   (kind 3)
//   Sol0_ChoixSTX.TTT.en = Width    a message whose key holds a dot   (kind 3)
//   "any key".en = ...              a message whose key is written verbatim (kind 3)
//
// Only "Caption" and "ToolTipText" make a line a control's property (they are the ones the
// translation applies); any other key is a message key, taken as it stands, so that keys
// named with an index or a dot work unchanged.
//
// Texts are trimmed; "\n" stands for a line break (CR LF in the file), "\s" for a space,
// "\\" for a backslash. Lines beginning with "#" are comments. Every entry must be given in
// every language written, so that no language lacks a text the code asks for.
#include "platform/codec.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

struct Entree {
    int genre = 0;
    QString section, controle, propriete, cle;
    int index = 0;
    QString ou;
    QHash<QString, QString> textes; // by language
};

QString decoder(const QString& s, bool* ok)
{
    QString out;
    *ok = true;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('\\')) {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) {
            *ok = false;
            return out;
        }
        switch (s[i].unicode()) {
        case 'n': out += QStringLiteral("\r\n"); break;
        case 's': out += QLatin1Char(' '); break;
        case 't': out += QLatin1Char('\t'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: *ok = false; return out;
        }
    }
    return out;
}

int echec(const QString& quoi)
{
    std::fprintf(stderr, "genlng: %s\n", qPrintable(quoi));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6 || (args.size() - 3) % 3 != 0)
        return echec(QStringLiteral("usage: genlng <folder> <word> (<lang> <name> <output>)..."));
    const QString dossier = args[1];
    const QString mot = args[2];
    QStringList langues;
    for (int i = 3; i < args.size(); i += 3)
        langues << args[i];

    static const QRegularExpression reSection(QStringLiteral(R"(^\[([A-Za-z0-9_]+)\]$)"));
    static const QRegularExpression reLigne(
        QStringLiteral(R"(^("[^"]+"|[A-Za-z0-9_().]*)\.([a-z]{2})\s*=\s?(.*)$)"));
    static const QRegularExpression reControle(
        QStringLiteral(R"(^([A-Za-z0-9_]*)(?:\((\d+)\))?\.(Caption|ToolTipText)$)"));
    static const QRegularExpression reCle(QStringLiteral(R"(^[A-Za-z0-9_][A-Za-z0-9_().]*$)"));

    QList<Entree> entrees;
    QHash<QString, int> parCle;
    QDir dir(dossier);
    const QStringList fichiers = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& nomFichier : fichiers) {
        QFile f(dir.filePath(nomFichier));
        if (!f.open(QIODevice::ReadOnly))
            return echec(QStringLiteral("cannot read %1").arg(nomFichier));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        QString section;
        for (int n = 0; n < lignes.size(); ++n) {
            const QString ligne = lignes[n].trimmed();
            const QString ou = QStringLiteral("%1:%2").arg(nomFichier, QString::number(n + 1));
            if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
                continue;
            if (auto m = reSection.match(ligne); m.hasMatch()) {
                section = m.captured(1);
                continue;
            }
            auto m = reLigne.match(ligne);
            if (!m.hasMatch() || section.isEmpty())
                return echec(QStringLiteral("%1: cannot read this line").arg(ou));
            Entree e;
            e.section = section;
            e.ou = ou;
            const QString nom = m.captured(1), lang = m.captured(2);
            if (auto c = reControle.match(nom); c.hasMatch()) {
                e.genre = c.captured(2).isEmpty() ? 1 : 2;
                e.controle = c.captured(1);
                e.propriete = c.captured(3);
                e.index = c.captured(2).toInt();
            } else if (nom.startsWith(QLatin1Char('"'))) {
                e.genre = 3;
                e.cle = nom.mid(1, nom.size() - 2);
            } else if (reCle.match(nom).hasMatch()) {
                e.genre = 3;
                e.cle = nom;
            } else {
                return echec(QStringLiteral("%1: cannot read this key").arg(ou));
            }
            if (!langues.contains(lang))
                continue;
            bool ok = true;
            const QString texte = decoder(m.captured(3).trimmed(), &ok);
            if (!ok)
                return echec(QStringLiteral("%1: unknown escape").arg(ou));
            const QString k = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                  .arg(e.genre)
                                  .arg(section.toCaseFolded(), e.controle, QString::number(e.index), e.propriete,
                                       e.cle.toCaseFolded());
            auto it = parCle.find(k);
            if (it == parCle.end()) {
                it = parCle.insert(k, int(entrees.size()));
                entrees.append(e);
            }
            Entree& cible = entrees[*it];
            if (cible.textes.contains(lang))
                return echec(QStringLiteral("%1: given twice in language %2").arg(ou, lang));
            cible.textes.insert(lang, texte);
        }
    }

    for (int i = 3; i < args.size(); i += 3) {
        const QString lang = args[i], nomLangue = args[i + 1], sortie = args[i + 2];
        QString out = QStringLiteral("\"%1\",\"%2\"\r\n").arg(mot, nomLangue);
        for (const Entree& e : entrees) {
            if (!e.textes.contains(lang))
                return echec(QStringLiteral("%1: no text in language %2").arg(e.ou, lang));
            const QString& t = e.textes[lang];
            const int n = platform::cp1252Length(t);
            if (e.genre == 1)
                out += QStringLiteral("1,\"%1\",\"%2\",\"%3\",%4\r\n")
                           .arg(e.section, e.controle, e.propriete, QString::number(n));
            else if (e.genre == 2)
                out += QStringLiteral("2,\"%1\",\"%2\",%3,\"%4\",%5\r\n")
                           .arg(e.section, e.controle, QString::number(e.index), e.propriete, QString::number(n));
            else
                out += QStringLiteral("3,\"%1\",\"%2\",%3\r\n").arg(e.section, e.cle, QString::number(n));
            out += t + QStringLiteral("\r\n");
        }
        QString raison;
        if (!platform::writeBinaryFile(sortie, platform::toCp1252(out), &raison))
            return echec(QStringLiteral("cannot write %1: %2").arg(sortie, raison));
    }
    return 0;
}
