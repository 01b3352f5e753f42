#include "language/lng_module.h"

#include "platform/codec.h"
#include "platform/form.h"

#include <QFile>

namespace {

struct EtatLangue {
    TablesLangue tables;
    bool chargee = false;
    QString erreur;
};

EtatLangue& etat()
{
    static EtatLangue e;
    return e;
}

QString cle(const QString& nom) { return nom.toCaseFolded(); }

// Reads the fields of header lines and the counted texts that follow them.
class LecteurLangue {
public:
    explicit LecteurLangue(const QString& t) : texte_(t) {}

    bool fin() const { return pos_ >= texte_.size(); }

    // True when nothing but blank lines is left: a file saved with a last line end (or a
    // few) in a text editor still loads. Blanks and tabs count as blank, since nobody sees
    // them there; a lone CR is no line end and is refused like any other text.
    bool resteBlanc() const
    {
        for (int i = pos_; i < texte_.size(); ++i) {
            const QChar c = texte_[i];
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
                continue;
            if (c == QLatin1Char('\r') && i + 1 < texte_.size() && texte_[i + 1] == QLatin1Char('\n'))
                continue;
            return false;
        }
        return true;
    }
    int ligne() const { return ligne_; }

    // A field between double quotes, followed by a comma or by CR LF.
    bool nom(QString& out, bool dernier)
    {
        if (pos_ >= texte_.size() || texte_[pos_] != QLatin1Char('"'))
            return false;
        const int fin = texte_.indexOf(QLatin1Char('"'), pos_ + 1);
        if (fin < 0)
            return false;
        const QString brut = texte_.mid(pos_ + 1, fin - pos_ - 1);
        if (brut.contains(QLatin1Char('\r')) || brut.contains(QLatin1Char('\n')))
            return false;
        out = brut;
        pos_ = fin + 1;
        return separateur(dernier);
    }

    // A bare decimal number without sign, followed by a comma or by CR LF.
    bool nombre(qint64& out, bool dernier)
    {
        const int debut = pos_;
        qint64 v = 0;
        while (pos_ < texte_.size() && texte_[pos_].isDigit() && texte_[pos_].unicode() < 128) {
            v = v * 10 + (texte_[pos_].unicode() - '0');
            if (v > 0x7FFFFFFF)
                return false;
            ++pos_;
        }
        if (pos_ == debut)
            return false;
        out = v;
        return separateur(dernier);
    }

    // Exactly n characters of raw text, then the CR LF that closes the record.
    bool texteCompte(qint64 n, QString& out)
    {
        if (n > texte_.size() - pos_)
            return false;
        out = texte_.mid(pos_, int(n));
        ligne_ += int(out.count(QLatin1Char('\n')));
        pos_ += int(n);
        // The two characters after the text close the record. The last record may also end
        // right at the end of the file.
        if (texte_.size() - pos_ >= 2) {
            pos_ += 2;
            ++ligne_;
        } else {
            pos_ = texte_.size();
        }
        return true;
    }

private:
    bool separateur(bool dernier)
    {
        if (dernier) {
            if (texte_.mid(pos_, 2) != QLatin1String("\r\n"))
                return false;
            pos_ += 2;
            ++ligne_;
            return true;
        }
        if (pos_ >= texte_.size() || texte_[pos_] != QLatin1Char(','))
            return false;
        ++pos_;
        return true;
    }

    const QString& texte_;
    int pos_ = 0;
    int ligne_ = 1;
};

QString raison(const QString& quoi, int ligne)
{
    return QStringLiteral("%1 (line %2)").arg(quoi).arg(ligne);
}

} // namespace

bool AnalyserFichierLangue(const QByteArray& octets, ContenuFichierLangue& contenu, QString* erreur)
{
    const QString texte = platform::fromCp1252(octets);
    LecteurLangue l(texte);
    ContenuFichierLangue lu;
    auto echec = [&](const QString& quoi) {
        if (erreur)
            *erreur = raison(quoi, l.ligne());
        return false;
    };

    if (!l.nom(lu.Logiciel, false) || !l.nom(lu.NomLangue, true))
        return echec(QStringLiteral("the first line does not hold the software word and the language name"));

    while (!l.fin() && !l.resteBlanc()) {
        qint64 genre = 0;
        EnregistrementLangue e;
        if (!l.nombre(genre, false) || genre < 1 || genre > 3)
            return echec(QStringLiteral("a record must begin with its kind 1, 2 or 3"));
        e.Categ = int16_t(genre);
        if (!l.nom(e.Feuille, false))
            return echec(QStringLiteral("a record lacks its window or section name"));
        qint64 n = 0;
        bool ok = true;
        if (genre == 1) {
            ok = l.nom(e.Controle, false) && l.nom(e.Propriete, false) && l.nombre(n, true);
        } else if (genre == 2) {
            qint64 index = 0;
            ok = l.nom(e.Controle, false) && l.nombre(index, false) && l.nom(e.Propriete, false) && l.nombre(n, true);
            if (ok && index > 32767)
                return echec(QStringLiteral("an index above 32767"));
            e.Index = int16_t(index);
        } else {
            ok = l.nom(e.Propriete, false) && l.nombre(n, true);
        }
        if (!ok)
            return echec(QStringLiteral("a header line does not follow the layout"));
        if (n > 32767)
            return echec(QStringLiteral("a text longer than 32767 characters"));
        if (!l.texteCompte(n, e.Texte))
            return echec(QStringLiteral("the file ends inside a text"));
        lu.Enregistrements.append(std::move(e));
    }
    contenu = std::move(lu);
    return true;
}

bool LireFichierLangue(const QByteArray& octets, TablesLangue& tables, QString* erreur)
{
    ContenuFichierLangue lu;
    if (!AnalyserFichierLangue(octets, lu, erreur))
        return false;
    TablesLangue nouvelles;
    nouvelles.NomLangueCourante = lu.NomLangue;
    for (const EnregistrementLangue& e : lu.Enregistrements) {
        const QString nom = cle(e.Feuille);
        if (e.Categ == 1) {
            nouvelles.LangueProprietes[nom].append({e.Controle, e.Propriete, e.Texte, 0});
        } else if (e.Categ == 2) {
            nouvelles.LanguePropIndex[nom].append({e.Controle, e.Propriete, e.Texte, e.Index});
        } else {
            QHash<QString, QString>& section = nouvelles.LangueMessages[nom];
            const QString k = cle(e.Propriete);
            if (section.contains(k)) {
                if (erreur)
                    *erreur = QStringLiteral("the message %1.%2 appears twice").arg(e.Feuille, e.Propriete);
                return false;
            }
            section.insert(k, e.Texte);
        }
    }
    tables = std::move(nouvelles);
    return true;
}

bool ChargerLangue(const QString& chemin)
{
    EtatLangue& e = etat();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        e.erreur = QStringLiteral("%1: the file cannot be read").arg(chemin);
        return false;
    }
    const QByteArray octets = f.readAll();
    TablesLangue t;
    QString err;
    if (!LireFichierLangue(octets, t, &err)) {
        e.erreur = QStringLiteral("%1: %2").arg(chemin, err);
        return false;
    }
    t.FichierLangue = chemin;
    e.tables = std::move(t);
    e.chargee = true;
    e.erreur.clear();
    return true;
}

QString DerniereErreurLangue() { return etat().erreur; }
bool LangueChargee() { return etat().chargee; }
const TablesLangue& TablesLangueCourantes() { return etat().tables; }
QString NomLangue() { return etat().tables.NomLangueCourante; }
QString FichierLangue() { return etat().tables.FichierLangue; }

QString NomFichierLangue()
{
    // "\\" and ":" are ordinary characters of a file name here: cutting at them would keep
    // a name that no folder holds.
    const QString& f = etat().tables.FichierLangue;
    return f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
}

QString LNG_GetMsg(const QString& section, const QString& cleMessage)
{
    const auto& messages = etat().tables.LangueMessages;
    auto s = messages.constFind(cle(section));
    if (s != messages.constEnd()) {
        auto m = s->constFind(cle(cleMessage));
        if (m != s->constEnd())
            return *m;
    }
    return QStringLiteral("[%1.%2]").arg(section, cleMessage);
}

namespace {

// Applies a Caption or ToolTipText; other property names are passed over. Returns false
// on a failure that ends the stage.
bool appliquer(QObject* cible, const ProprieteLangue& p)
{
    if (!cible)
        return false;
    if (p.Propriete != QLatin1String("Caption") && p.Propriete != QLatin1String("ToolTipText"))
        return true;
    return platform::SetControlText(cible, p.Propriete, p.Texte);
}

} // namespace

void TraduireFormeIndex(int i)
{
    const QList<platform::Form*>& formes = platform::LoadedForms();
    if (i < 0 || i >= formes.size())
        return;
    platform::Form* forme = formes[i];
    const TablesLangue& t = etat().tables;
    const QString nom = cle(forme->objectName());

    // Stage one: the window and its controls, up to the first failure.
    auto props = t.LangueProprietes.constFind(nom);
    if (props != t.LangueProprietes.constEnd()) {
        for (const ProprieteLangue& p : *props) {
            QObject* cible = p.Controle.isEmpty() ? static_cast<QObject*>(forme) : forme->Control(p.Controle);
            if (!appliquer(cible, p))
                break;
        }
    }
    // Stage two: elements of control arrays, up to the first failure.
    auto index = t.LanguePropIndex.constFind(nom);
    if (index != t.LanguePropIndex.constEnd()) {
        for (const ProprieteLangue& p : *index) {
            if (!appliquer(forme->ControlElement(p.Controle, p.Index), p))
                break;
        }
    }
}

void TraduireControles(platform::Form& forme, const QStringList& controles)
{
    const TablesLangue& t = etat().tables;
    auto props = t.LangueProprietes.constFind(cle(forme.objectName()));
    if (props == t.LangueProprietes.constEnd())
        return;
    for (const ProprieteLangue& p : *props)
        if (!p.Controle.isEmpty() && controles.contains(p.Controle))
            appliquer(forme.Control(p.Controle), p);
}

void TraduireForme(const QString& nom)
{
    const QList<platform::Form*>& formes = platform::LoadedForms();
    for (int i = 0; i < formes.size(); ++i) {
        if (formes[i]->objectName() == nom) {
            TraduireFormeIndex(i);
            return;
        }
    }
}

void TraduireFormes()
{
    for (int i = 0; i < platform::LoadedForms().size(); ++i)
        TraduireFormeIndex(i);
}
