/*
 * Reads the publisher's addresses from an INI file, checking the form of each value before keeping
 * it. From those values it builds the texts of the Help menu and the donation page. LireAdresses
 * filters what it reads, and PageDon runs the host and button checks again on its own arguments,
 * so the page cannot be built from values that never went through the checks.
 */
#include "editor/aide.h"

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QUrl>

// The file to read is chosen by platform::settingsFileToRead, and the overload does the reading.
AdressesTavrin LireAdresses() { return LireAdresses(platform::settingsFileToRead(QStringLiteral("Adresses.ini"))); }

AdressesTavrin LireAdresses(const QString& fichier)
{
    AdressesTavrin a;
    // A missing file leaves every address empty, so DonPossible is false.
    if (!platform::fileExists(fichier))
        return a;
    QSettings s(fichier, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Adresses"));
    // Values are trimmed before they are checked, so surrounding blanks do not cause a rejection.
    auto lire = [&](const char* cle) { return s.value(QString::fromLatin1(cle)).toString().trimmed(); };
    const QString manuel = lire("ManuelEnLigne"), site = lire("SiteAuteur");
    const QString hote = lire("HoteDon"), bouton = lire("BoutonDon");
    if (AdresseWebValide(manuel))
        a.ManuelEnLigne = manuel;
    if (AdresseWebValide(site))
        a.SiteAuteur = site;
    // The donation page needs both; one without the other is of no use.
    if (NomHoteValide(hote) && BoutonChiffreValide(bouton)) {
        a.HoteDon = hote;
        a.BoutonDon = bouton;
    }
    return a;
}

bool AdresseWebValide(const QString& url)
{
    // Blanks, quotes, angle brackets and backslashes are refused outright, before any parsing.
    static const QRegularExpression interdits(QStringLiteral("[\\s\"'<>\\\\]"));
    if (url.isEmpty() || url.contains(interdits))
        return false;
    const QUrl u(url, QUrl::StrictMode);
    return u.isValid() && (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http"))
        && NomHoteValide(u.host());
}

bool NomHoteValide(const QString& hote)
{
    // Dot-separated labels of 1 to 63 characters, made of letters, digits and inner hyphens, with
    // no trailing dot. So a-b.c passes, while -a.c and a..c fail. Dotted digits match as well.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return hote.size() <= 253 && re.match(hote).hasMatch();
}

bool BoutonChiffreValide(const QString& bouton)
{
    static const QString debut = QStringLiteral("-----BEGIN PKCS7-----");
    static const QString fin = QStringLiteral("-----END PKCS7-----");
    // The two markers must surround a body of at least one character.
    if (!bouton.startsWith(debut) || !bouton.endsWith(fin) || bouton.size() <= debut.size() + fin.size())
        return false;
    const QString corps = bouton.mid(debut.size(), bouton.size() - debut.size() - fin.size());
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    // The body's length must be a multiple of 4, with at most two padding signs at the end, so a
    // 4-letter body passes and a 3-letter one fails. The alphabet has no blank or newline, so the
    // block must be on one line.
    return corps.size() % 4 == 0 && base64.match(corps).hasMatch();
}

QString PageManuel(const QString& NomLangue)
{
    return NomLangue == QLatin1String("English") ? QStringLiteral("manual-gb.html") : QStringLiteral("manual-fr.html");
}

QString AdresseManuel(const QString& NomLangue, const QString& DossierProgramme, const QString& ManuelEnLigne)
{
    const QString page = PageManuel(NomLangue);
    const QString local = platform::joinPath(DossierProgramme, page);
    // The local page wins even when an on-line address is set.
    if (platform::fileExists(local))
        return local;
    if (ManuelEnLigne.isEmpty())
        return QString();
    return ManuelEnLigne.endsWith(QLatin1Char('/')) ? ManuelEnLigne + page : ManuelEnLigne + QLatin1Char('/') + page;
}

QString TexteAPropos(const QString& Msg0, const QString& Texte1, const QString& Texte2, const QString& Msg1,
                     const QString& Version, const QString& Msg2, const QString& Msg3, const QString& NomSysteme,
                     const QString& ServicePack)
{
    const QString crlf = QStringLiteral("\r\n");
    // Blocks are separated by an empty line, and Version sits between Msg1 and Msg2 with single
    // spaces.
    return Msg0 + crlf + crlf + Texte1 + crlf + crlf + Texte2 + crlf + crlf + Msg1 + QLatin1Char(' ') + Version
        + QLatin1Char(' ') + Msg2 + crlf + crlf + Msg3 + QLatin1Char(' ') + NomSysteme + QLatin1Char(' ') + ServicePack;
}

QByteArray PageDon(const QString& NomLangue, const QString& Hote, const QString& Bouton)
{
    // The check is repeated here so the page does not rely on the caller's checks. The button's
    // alphabet has no quote, so it cannot close the value attribute it is written into.
    if (!NomHoteValide(Hote) || !BoutonChiffreValide(Bouton))
        return QByteArray();
    const bool anglais = NomLangue == QLatin1String("English");
    const QString base = QStringLiteral("https://") + Hote;
    const QStringList lignes = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        anglais ? QStringLiteral("<TITLE>Donate to suport Tavrin</TITLE>")
                : QStringLiteral("<TITLE>Faire un don pour soutenir Tavrin</TITLE>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        anglais ? QStringLiteral("To suport Tavrin, clic on the following button :<BR>")
                : QStringLiteral("Pour faire un don &agrave; Tavrin, cliquez sur le bouton qui va appara&icirc;tre "
                                 "ci-dessous :<BR>"),
        QStringLiteral("<form action=\"") + base + QStringLiteral("/cgi-bin/webscr\" method=\"post\">"),
        QStringLiteral("<input type=\"hidden\" name=\"cmd\" value=\"_s-xclick\">"),
        QStringLiteral("<input type=\"hidden\" name=\"encrypted\" value=\"") + Bouton + QStringLiteral("\">"),
        QStringLiteral("<input type=\"image\" src=\"") + base
            + QStringLiteral("/fr_FR/FR/i/btn/btn_donateCC_LG.gif\" border=\"0\" name=\"submit\" alt=\"PayPal - la "
                             "solution de paiement en ligne la plus simple et la plus sécurisée !\">"),
        QStringLiteral("<img alt=\"\" border=\"0\" src=\"") + base
            + QStringLiteral("/fr_FR/i/scr/pixel.gif\" width=\"1\" height=\"1\">"),
        QStringLiteral("</form>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    // The lines are joined with CR LF, a final CR LF is added, and the whole text is then
    // converted to Windows-1252.
    return platform::toCp1252(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
