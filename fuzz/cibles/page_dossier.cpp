// The dossier page from generated documents and settings: no text of the document becomes
// markup. The page is made twice, once with the document's texts and once with each text
// replaced by letters of the same kind (its line breaks, and its web scheme where it opens
// with one, kept): both must hold the same tags with the same attributes, so a document
// text adds no tag, no attribute and no link of its own. Every tag of the page must close,
// every "&" start a reference, and every link go to mailto:, http:, https:, an anchor of
// the page or a percent-encoded file name. No NUL byte reaches the page.
#include "fuzz/cibles.h"

#include "dossier/contexte_dossier.h"
#include "dossier/generation_dossier.h"
#include "dossier/page_dossier.h"
#include "dossier/sections_texte.h"
#include "model/composant.h"

#include <QDate>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using TransformeTexte = std::function<QString(const QString&)>;

// The document's texts and the settings drawn from the input; each text goes through
// `texte` as it is placed, so the same draw gives the page and its neutral twin.
struct Cas {
    InfosProjet infos;
    Html_Data reglages;
    Document doc;
};

Cas CasTire(const QByteArray& octets, const TransformeTexte& texte)
{
    fuzz::Tirage t(octets);
    Cas c;
    c.reglages.Reset();
    const ChampHtml_Data* champs = ChampsHtml_Data();
    for (int i = 0; i < NbChampsHtml_Data; ++i) {
        const ChampHtml_Data& ch = champs[i];
        switch (ch.genre) {
        case ChampHtml_Data::Entier: c.reglages.*(ch.entier) = int16_t(t.Entier(-1, 2)); break;
        case ChampHtml_Data::Booleen: c.reglages.*(ch.booleen) = t.Booleen(); break;
        default: c.reglages.*(ch.texte) = texte(t.Texte(12)); break;
        }
    }
    const char* schemas[4] = {"", "http://", "https://", " HTTP://"};
    for (int i = 0; i < 12; ++i) {
        const QString debut = QString::fromLatin1(schemas[t.Entier(0, 3)]);
        c.infos.Texte(i) = texte(debut + t.Texte(16));
    }
    c.doc.InfosProjet = c.infos;
    const int composants = int(t.Entier(0, 3));
    for (int i = 0; i < composants; ++i) {
        auto k = std::make_shared<Composant>();
        k->typec = std::make_shared<TypeCompo>();
        k->typec->Categ = texte(t.Texte(8));
        k->typec->ID = texte(t.Texte(8));
        k->typec->Categ_Alias = texte(t.Texte(8));
        k->typec->ID_Alias = texte(t.Texte(8));
        k->Ref = texte(t.Texte(8));
        k->Valeur = texte(t.Texte(8));
        k->Face = int16_t(t.Entier(-1, 5));
        c.doc.ListeComposants.push_back(k);
    }
    return c;
}

QByteArray Page(const Cas& c)
{
    QString page = DebutPage(c.infos, c.reglages);
    ContexteDossier ctx;
    ctx.Doc = &c.doc;
    ctx.Reglages = c.reglages;
    ctx.Ecrire = [&page](const QString& t) { page += t; };
    ctx.Etape = [](const char*) {};
    ctx.Tache = [](int16_t) {};
    SectionNomenclature(ctx);
    page += BaliseImage(c.reglages.Txt2_FApercu);
    page += LienFichier(c.reglages.Txt5_FPlus, c.reglages.Txt5_CommPlus, TexteTaille(c.reglages.Txt5_FPlus.size()), true);
    page += PiedDePage(QStringLiteral("Tavrin"), c.infos.Version, QDate(2024, 2, 29));
    page += FinPage();
    return OctetsPage(page);
}

// The same kind of character: line breaks stay (a carriage return is a visible break), and
// so does whatever decides whether the web-site cell is a link: a text opening with a web
// scheme keeps it, and a text with no such scheme keeps the shape of a scheme name before
// ":" (ASCII letters, digits, "+", "-" and ":" keep their kinds, any other character
// becomes one that no scheme name holds), since such a name is refused as a link.
QString Neutre(const QString& s)
{
    const QString debut = s.trimmed();
    qsizetype garde = 0;
    for (const char* schema : {"http://", "https://"})
        if (debut.startsWith(QLatin1String(schema), Qt::CaseInsensitive))
            garde = s.indexOf(debut.left(1)) + qsizetype(strlen(schema));
    QString r = s;
    for (qsizetype i = garde; i < r.size(); ++i) {
        const QChar c = r[i];
        if (c == u'\r' || c == u'\n' || c.isSpace() || c == u'+' || c == u'-' || c == u':')
            continue;
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            r[i] = u'a';
        else if (c >= u'0' && c <= u'9')
            r[i] = u'0';
        else
            r[i] = u'.';
    }
    return r;
}

struct Balise {
    QByteArray nom;
    QList<QPair<QByteArray, QByteArray>> attributs;
};

bool EstNom(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'; }

// The page's tags in order; an empty text when the markup is whole, else what is wrong.
QString Balises(const QByteArray& o, QList<Balise>& balises)
{
    qsizetype i = 0;
    while (i < o.size()) {
        const char c = o[i];
        if (c == '&') {
            qsizetype j = i + 1;
            if (j < o.size() && o[j] == '#')
                ++j;
            const qsizetype debut = j;
            while (j < o.size() && ((o[j] >= '0' && o[j] <= '9') || (o[j] >= 'a' && o[j] <= 'z') || (o[j] >= 'A' && o[j] <= 'Z')))
                ++j;
            if (j == debut || j >= o.size() || o[j] != ';')
                return QStringLiteral("a bare \"&\" at byte %1").arg(i);
            i = j + 1;
            continue;
        }
        if (c != '<') {
            if (c == '>')
                return QStringLiteral("a bare \">\" at byte %1").arg(i);
            ++i;
            continue;
        }
        Balise b;
        ++i;
        while (i < o.size() && EstNom(o[i]))
            b.nom += o[i++];
        if (b.nom.isEmpty())
            return QStringLiteral("a \"<\" that opens no tag at byte %1").arg(i - 1);
        for (;;) {
            while (i < o.size() && o[i] == ' ')
                ++i;
            if (i >= o.size())
                return QStringLiteral("the tag %1 does not close").arg(QString::fromLatin1(b.nom));
            if (o[i] == '>') {
                ++i;
                break;
            }
            QByteArray nom, valeur;
            while (i < o.size() && EstNom(o[i]))
                nom += o[i++];
            if (nom.isEmpty() || nom.contains('/'))
                return QStringLiteral("the tag %1 holds a stray character at byte %2").arg(QString::fromLatin1(b.nom)).arg(i);
            if (i < o.size() && o[i] == '=') {
                ++i;
                if (i < o.size() && o[i] == '"') {
                    const qsizetype fin = o.indexOf('"', i + 1);
                    if (fin < 0)
                        return QStringLiteral("an attribute of %1 does not close").arg(QString::fromLatin1(b.nom));
                    valeur = o.mid(i + 1, fin - i - 1);
                    i = fin + 1;
                } else {
                    while (i < o.size() && o[i] != ' ' && o[i] != '>' && o[i] != '"' && o[i] != '<')
                        valeur += o[i++];
                }
                if (valeur.contains('<'))
                    return QStringLiteral("an attribute of %1 holds \"<\"").arg(QString::fromLatin1(b.nom));
            }
            b.attributs.append({nom.toUpper(), valeur});
        }
        b.nom = b.nom.toUpper();
        balises.append(b);
    }
    return {};
}

bool NomFichierEncode(const QByteArray& v)
{
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char c = v[i];
        const bool simple = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~';
        if (c == '%' && i + 2 < v.size() && std::isxdigit(uchar(v[i + 1])) && std::isxdigit(uchar(v[i + 2])))
            i += 2;
        else if (!simple)
            return false;
    }
    return true;
}

QString Lien(const Balise& b)
{
    for (const auto& [nom, valeur] : b.attributs) {
        if (nom == "HREF") {
            const QByteArray v = valeur.toLower();
            if (!v.startsWith("mailto:") && !v.startsWith("http://") && !v.startsWith("https://") && !v.startsWith('#')
                && !NomFichierEncode(valeur))
                return QStringLiteral("a link goes to %1").arg(QString::fromLatin1(valeur));
        } else if (nom == "SRC" && !NomFichierEncode(valeur)) {
            return QStringLiteral("a picture comes from %1").arg(QString::fromLatin1(valeur));
        } else if (nom.startsWith("ON")) {
            return QStringLiteral("a tag %1 has the attribute %2").arg(QString::fromLatin1(b.nom), QString::fromLatin1(nom));
        }
    }
    return {};
}

} // namespace

CIBLE_FUZZ(page_dossier)
{
    const QByteArray page = Page(CasTire(octets, [](const QString& s) { return s; }));
    const QByteArray neutre = Page(CasTire(octets, Neutre));
    if (const qsizetype nul = page.indexOf('\0'); nul >= 0)
        return QStringLiteral("the page holds a NUL byte at %1").arg(nul);
    QList<Balise> balises, attendues;
    QString faute = Balises(page, balises);
    if (!faute.isEmpty())
        return QStringLiteral("the page: %1").arg(faute);
    faute = Balises(neutre, attendues);
    if (!faute.isEmpty())
        return QStringLiteral("the page of neutral texts: %1").arg(faute);
    if (balises.size() != attendues.size())
        return QStringLiteral("the document's texts make %1 tags where the page frame makes %2")
            .arg(balises.size()).arg(attendues.size());
    for (qsizetype i = 0; i < balises.size(); ++i) {
        const Balise& b = balises[i];
        const Balise& a = attendues[i];
        bool memes = b.nom == a.nom && b.attributs.size() == a.attributs.size();
        for (qsizetype k = 0; memes && k < b.attributs.size(); ++k)
            memes = b.attributs[k].first == a.attributs[k].first;
        if (!memes)
            return QStringLiteral("tag %1 is %2 where the page frame has %3")
                .arg(i).arg(QString::fromLatin1(b.nom), QString::fromLatin1(a.nom));
        faute = Lien(b);
        if (!faute.isEmpty())
            return faute;
    }
    return {};
}
