/*
 * Test helpers that change process-wide state and put it back. The scoped classes save the program
 * and settings folders, environment variables, locales, the file size limit or the shell opener
 * when built, and restore them when destroyed, so nested guards over the same state must end in
 * reverse order. The two isolation functions run before the QApplication exists: one points the
 * print client at a socket no server listens on, the other moves the user's cache, configuration,
 * runtime and working folders into a private temporary tree. The rest reads files, builds fixture
 * and output paths from build-time folders, and compares a picture with a fixture pixel by pixel.
 */
#include "tests/support/testenv.h"

#include "platform/folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <ftw.h>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

TempFolders::TempFolders()
{
    platform::setProgramFolder(prog_.path());
    platform::setSettingsFolder(settings_.path());
}

TempFolders::~TempFolders()
{
    // Clears both folders to empty strings instead of putting back what was set before.
    platform::setProgramFolder(QString());
    platform::setSettingsFolder(QString());
}

EnvironmentValue::EnvironmentValue(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name))
{
    // A null value unsets the variable, while an empty non-null one sets it to the empty string.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

EnvironmentValue::~EnvironmentValue()
{
    // Same rule on the way back: a null saved value means the variable was absent, so it is unset
    // again.
    if (before_.isNull())
        qunsetenv(name_);
    else
        qputenv(name_, before_);
}

namespace {
// The configuration base each blocker gives, under the test's folder.
QString BaseBloquee(DossierBloque bloque)
{
    // Any value outside the listed cases also falls to "boucle".
    switch (bloque) {
    case DossierBloque::BaseSousUnFichier:
        return QStringLiteral("fichier/config");
    case DossierBloque::BaseEstUnFichier:
        return QStringLiteral("fichier");
    case DossierBloque::FichierALaPlace:
        return QStringLiteral("config");
    case DossierBloque::BoucleDeLiens:
        break;
    }
    return QStringLiteral("boucle");
}

void FichierVide(const QString& chemin)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.close();
}
} // namespace

// The current program and settings folders are saved before the body changes them, and
// XDG_CONFIG_HOME is pointed at the blocked base.
ReglagesSansDossier::ReglagesSansDossier(DossierBloque bloque)
    : bloque_(bloque), programme_(platform::programFolder()), reglages_(platform::settingsFolder()),
      config_("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(BaseBloquee(bloque))))
{
    switch (bloque) {
    case DossierBloque::BaseSousUnFichier:
    case DossierBloque::BaseEstUnFichier:
        // An empty regular file named fichier: the base either is that file or lies under it, so
        // making the folder fails with ENOTDIR.
        FichierVide(dir_.filePath(QStringLiteral("fichier")));
        break;
    case DossierBloque::FichierALaPlace:
        // The config folder exists, but its Tavrin entry, dossier(), is made an empty file.
        QDir(dir_.path()).mkdir(QStringLiteral("config"));
        FichierVide(dossier());
        break;
    case DossierBloque::BoucleDeLiens:
        // A link named boucle that points at itself, so resolving the base fails with ELOOP.
        QFile::link(QStringLiteral("boucle"), dir_.filePath(QStringLiteral("boucle")));
        break;
    }
    // The program folder points at a path that is never created, and the settings folder is
    // cleared.
    platform::setProgramFolder(dir_.filePath(QStringLiteral("absent")));
    platform::setSettingsFolder(QString());
}

ReglagesSansDossier::~ReglagesSansDossier()
{
    platform::setProgramFolder(programme_);
    platform::setSettingsFolder(reglages_);
}

// For example, with BaseSousUnFichier this is <test folder>/fichier/config/Tavrin.
QString ReglagesSansDossier::dossier() const { return dir_.filePath(BaseBloquee(bloque_) + QStringLiteral("/Tavrin")); }

QString ReglagesSansDossier::raison() const
{
    // The system's text for the error each layout produces, so a test can match the message it
    // shows.
    return QString::fromLocal8Bit(
        std::generic_category().message(bloque_ == DossierBloque::BoucleDeLiens ? ELOOP : ENOTDIR));
}

void TempFolders::copyShipped(const QString& name) const
{
    QFile::copy(shippedPath(name), prog_.path() + QLatin1Char('/') + name);
}

QString TempFolders::writeProgramFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = prog_.path() + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QString CheminDuSocketDImpression(const QTemporaryDir& dossier) { return dossier.filePath(QStringLiteral("cups.sock")); }

std::unique_ptr<QTemporaryDir> DossierDuSocketDImpression()
{
    // A folder of this process only: no one else can put a server's socket there. The
    // socket's path must fit a socket address: under a long TMPDIR the folder goes to /tmp.
    std::unique_ptr<QTemporaryDir> dossier;
    // Each base is tried in turn. The first valid folder is kept even if its socket path is too
    // long, a later one replaces it if its path fits, and the loop stops at the first fit.
    for (const QString& base : {QDir::tempPath(), QStringLiteral("/tmp")}) {
        auto essai = std::make_unique<QTemporaryDir>(base + QStringLiteral("/cups-XXXXXX"));
        if (!essai->isValid())
            continue;
        // Strictly less, which leaves room for the terminating NUL in sun_path.
        const bool tient = size_t(QFile::encodeName(CheminDuSocketDImpression(*essai)).size()) < sizeof sockaddr_un::sun_path;
        if (!dossier || tient)
            dossier = std::move(essai);
        if (tient)
            break;
    }
    return dossier;
}

void IsolerDuSystemeDImpression()
{
    // Made once per process, so repeated calls reuse one socket path. If no folder could be made,
    // CUPS_SERVER stays as it was, but PRINTER and LPDEST are still removed.
    static const std::unique_ptr<QTemporaryDir> dossier = DossierDuSocketDImpression();
    if (dossier)
        qputenv("CUPS_SERVER", QFile::encodeName(CheminDuSocketDImpression(*dossier)));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void IsolerDesDossiersDeLUtilisateur()
{
    // Static, so the tree lasts until exit. If the folder could not be made, nothing else is
    // touched.
    static DossierTemporaire dossier(QDir::tempPath() + QStringLiteral("/poste-XXXXXX"));
    if (!dossier.isValid())
        return;
    for (const char* nom : {"travail", "cache", "config", "execution"})
        QDir(dossier.path()).mkdir(QString::fromLatin1(nom));
    // The test programs check that the working folder's parent is this poste- folder.
    QDir::setCurrent(dossier.filePath(QStringLiteral("travail")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dossier.filePath(QStringLiteral("cache"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier.filePath(QStringLiteral("config"))));
    // Without one, Qt makes its runtime folder under a fixed name of TMPDIR; it must be the
    // user's alone.
    const QString execution = dossier.filePath(QStringLiteral("execution"));
    // Owner-only permissions (0700) on the runtime folder.
    QFile::setPermissions(execution, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution));
}

namespace {
int RetirerEntreeDossierTemporaire(const char* chemin, const struct stat*, int type, FTW*)
{
    // With FTW_DEPTH, FTW_DP is a folder whose contents were visited first. Returning 0 keeps the
    // walk going even when a removal fails.
    if (type == FTW_DP)
        ::rmdir(chemin);
    else
        ::unlink(chemin);
    return 0;
}
} // namespace

DossierTemporaire::~DossierTemporaire()
{
    // By the names' bytes, deepest first; what QTemporaryDir then removes is already gone.
    if (isValid() && autoRemove())
        ::nftw(QFile::encodeName(path()).constData(), RetirerEntreeDossierTemporaire, 16, FTW_DEPTH | FTW_PHYS);
}

bool SystemeDImpressionInjoignable()
{
    const QByteArray chemin = qgetenv("CUPS_SERVER");
    sockaddr_un adresse {};
    // A relative path or a host name counts as reachable, and so does a path too long for
    // sun_path.
    if (!chemin.startsWith('/') || size_t(chemin.size()) >= sizeof adresse.sun_path)
        return false;
    adresse.sun_family = AF_UNIX;
    // The size check above leaves at least one zeroed byte at the end, and that byte terminates
    // the path.
    std::copy(chemin.begin(), chemin.end(), adresse.sun_path);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    const bool joint = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    // Unreachable only when the connect failed and neither printer variable is set.
    return !joint && !qEnvironmentVariableIsSet("PRINTER") && !qEnvironmentVariableIsSet("LPDEST");
}

StandInOpener::StandInOpener(const QString& body)
{
    const QString script = dir_.filePath(QStringLiteral("xdg-open"));
    QFile f(script);
    if (f.open(QIODevice::WriteOnly)) {
        // The script appends its first argument as a line to the addresses file, then runs body.
        const QString texte = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '") + dir_.filePath(QStringLiteral("addresses"))
                              + QStringLiteral("'\n") + body + QStringLiteral("\n");
        f.write(texte.toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The opener is set even when the script could not be written.
    platform::setShellOpener(script);
}

StandInOpener::~StandInOpener() { platform::setShellOpener(QString()); }

QStringList StandInOpener::addresses() const
{
    // A missing file gives an empty list. Blank lines are dropped, including the one after the
    // final newline.
    QStringList l = QString::fromUtf8(readBytes(dir_.filePath(QStringLiteral("addresses")))).split(QLatin1Char('\n'));
    l.removeAll(QString());
    return l;
}

bool WaitForOpeners()
{
    // A guard against a hang only: the openers of the tests end at once or when told.
    const QDeadlineTimer limite(60000);
    // Polls every 5 ms, handling events between sleeps, for at most 60 s.
    while (platform::runningShellOpeners() > 0 && !limite.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // One more event pass, then posted events, before the final count.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    return platform::runningShellOpeners() == 0;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file and an empty one both return an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Both folders are fixed at build time by the macros.
QString fixturePath(const QString& name) { return QStringLiteral(TAVRIN_FIXTURES_DIR "/") + name; }
QString shippedPath(const QString& name) { return QStringLiteral(TAVRIN_PROGRAM_DIR "/") + name; }

QString testOutputDir(const QString& kind)
{
    const QString dir = QStringLiteral(TAVRIN_TEST_OUTPUT_DIR) + QLatin1Char('/') + kind;
    // Creates every missing parent; the result is not checked.
    QDir().mkpath(dir);
    return dir;
}

std::string differenceWithFixturePicture(const QImage& picture, const QString& fixture, const QString& kind)
{
    const QImage got = picture.convertToFormat(QImage::Format_RGB32);
    // Saved under the fixture's file name before any comparison, so a failing test leaves its
    // picture to inspect.
    got.save(QDir(testOutputDir(kind)).filePath(QFileInfo(fixture).fileName()));
    QImage expected(fixturePath(fixture));
    if (expected.isNull())
        return "no fixture picture " + fixture.toStdString();
    expected = expected.convertToFormat(QImage::Format_RGB32);
    if (expected.size() != got.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(got.width()).arg(got.height()).arg(expected.width()).arg(expected.height()).toStdString();
    qint64 different = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < got.width(); ++x)
            if (a[x] != b[x] && different++ == 0) {
                firstX = x;
                firstY = y;
            }
    }
    if (different == 0)
        return std::string();
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(different).arg(firstX).arg(firstY).toStdString();
}

LocaleUtilisateur::LocaleUtilisateur(const std::string& nom)
{
    const char* avant = std::setlocale(LC_ALL, nullptr);
    // The name setlocale returns may be overwritten by the next call, so it is copied at once; a
    // null result is taken as "C".
    avantC_ = avant ? avant : "C";
    // False when the system lacks the locale; Qt's default is changed anyway.
    bibliothequeC_ = std::setlocale(LC_ALL, nom.c_str()) != nullptr;
    QLocale::setDefault(nom == "C" ? QLocale::c() : QLocale(QString::fromStdString(nom)));
}

LocaleUtilisateur::~LocaleUtilisateur()
{
    std::setlocale(LC_ALL, avantC_.c_str());
    QLocale::setDefault(avantQt_);
}

const std::vector<std::string>& LocalesEssai()
{
    static const std::vector<std::string> l{ "C", "en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8",
                                             "sv_SE.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8" };
    return l;
}

// "fr_FR.UTF-8" gives "fr_FR"; "C" has no dot, so find returns npos and the whole name is kept.
std::string NomLocaleEssai(const std::string& nom) { return nom.substr(0, nom.find('.')); }

LimiteTailleFichiers::LimiteTailleFichiers(long long octets)
{
    // Past the limit the system sends SIGXFSZ, which would end the process: a writer must see
    // the failed write instead.
    signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit, rlim_cur, is lowered, so the destructor can raise it back.
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    avant_ = r.rlim_cur;
    r.rlim_cur = rlim_t(octets);
    setrlimit(RLIMIT_FSIZE, &r);
}

LimiteTailleFichiers::~LimiteTailleFichiers()
{
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(avant_);
    setrlimit(RLIMIT_FSIZE, &r);
    // The handler is restored only after the limit, so a write past the lowered limit cannot raise
    // SIGXFSZ in between.
    std::signal(SIGXFSZ, signalAvant_);
}

// EFBIG is the error a write past the limit fails with, once SIGXFSZ is ignored.
QString LimiteTailleFichiers::Raison() { return QString::fromLocal8Bit(std::generic_category().message(EFBIG)); }
