#include "platform/files.h"

#include "platform/codec.h"
#include "platform/file_chunks.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

qsizetype lastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path[i]))
            return i;
    return -1;
}

// Name order: letter case ignored, then as written so that the order is total.
bool nameLess(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Wildcard match of case-folded texts: "*" any run, "?" one character.
bool wildMatch(QStringView name, QStringView pat)
{
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        // A star first: it stays a wildcard even before a name holding a star itself.
        if (p < pat.size() && pat[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pat.size() && (pat[p] == QLatin1Char('?') || pat[p] == name[n])) {
            ++n;
            ++p;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == QLatin1Char('*'))
        ++p;
    return p == pat.size();
}

bool matchOne(const QString& foldedName, QString pat)
{
    pat = pat.trimmed().toCaseFolded();
    if (pat.isEmpty())
        return false;
    if (pat == QLatin1String("*.*") || wildMatch(foldedName, pat))
        return true;
    // "name.*" also matches "name", as on Windows.
    if (pat.endsWith(QLatin1String(".*")))
        return wildMatch(foldedName, QStringView(pat).chopped(2));
    return false;
}

// The system's text for an error number. A failure always has one: with no number the
// writer still says what failed rather than "Unknown error" or "Success".
QString systemReason(int err)
{
    if (err == 0)
        return QStringLiteral("The file could not be written");
    return QString::fromLocal8Bit(std::generic_category().message(err));
}

// A descriptor closed when it goes out of scope, unless closed earlier by hand.
class OpenFd {
public:
    explicit OpenFd(int fd) : fd_(fd) {}
    ~OpenFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFd(const OpenFd&) = delete;
    OpenFd& operator=(const OpenFd&) = delete;
    int get() const { return fd_; }
    // Closes now; the error number of a failed close, or 0.
    int close()
    {
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Runs a read or a write over the whole of a buffer in as many calls as the system needs,
// so that the system's reason (a full disk, a file-size limit) reaches the caller at the call
// that fails. A call that moves nothing is an error too (a file that shrank meanwhile).
template<class Op>
bool wholeFd(Op op, qint64 size, int* err)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = op(done, size_t(std::min<qint64>(size - done, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *err = n < 0 ? errno : EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// Writes the whole of bytes to a descriptor, unbuffered.
bool writeAllFd(int fd, const char* data, qint64 size, int* err)
{
    return wholeFd([&](qint64 done, size_t n) { return ::write(fd, data + done, n); }, size, err);
}

// Reads exactly size bytes at offset.
bool readAllFd(int fd, char* data, qint64 size, qint64 offset, int* err)
{
    return wholeFd([&](qint64 done, size_t n) { return ::pread(fd, data + done, n, off_t(offset + done)); }, size, err);
}

// A new file of a short random hidden name in a folder. Short whatever the target's name,
// so that a name at the folder's length limit still has a temporary beside it; hidden, so
// that no listing shows it meanwhile.
int createInFolder(const QString& folder, mode_t mode, QByteArray* name, int* err)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString leaf = QStringLiteral(".tv");
        for (int i = 0; i < 8; ++i)
            leaf += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
        const QByteArray candidate = QFile::encodeName(joinPath(folder, leaf));
        const int fd = ::open(candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            *err = errno;
            return -1;
        }
    }
    *err = EEXIST;
    return -1;
}

// The file a path names once its symbolic links are followed (the path itself when they
// loop), so that a save replaces the file and keeps the link.
QString linkedTarget(const QString& path)
{
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// Gives the new file the old one's owner, group and mode. False when the system refuses
// one of them (the group of a user who is not its member, the owner of another user).
bool takeOwnerAndMode(int fd, const struct stat& old)
{
    struct stat now{};
    if (::fstat(fd, &now) != 0)
        return false;
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        if (::fchown(fd, now.st_uid != old.st_uid ? old.st_uid : uid_t(-1),
                     now.st_gid != old.st_gid ? old.st_gid : gid_t(-1)) != 0)
            return false;
    }
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

qint64& keptInMemoryLimit()
{
    static qint64 limit = qint64(32) << 20;
    return limit;
}

// The old content of a file written in place, kept until the new one is whole: in memory,
// or for a large file in a file of the user's cache folder.
class KeptContent {
public:
    KeptContent() = default;
    ~KeptContent()
    {
        if (fd_ >= 0) {
            ::close(fd_);
            if (!keepFile_)
                ::unlink(name_.constData());
        }
    }
    KeptContent(const KeptContent&) = delete;
    KeptContent& operator=(const KeptContent&) = delete;

    // Reads the whole old content of the file. On failure, why says so.
    bool take(int fd, qint64 size, QString* why)
    {
        size_ = size;
        int err = 0;
        if (size <= keptInMemoryLimit()) {
            bytes_.resize(qsizetype(size));
            if (readAllFd(fd, bytes_.data(), size, 0, &err))
                return true;
            *why = systemReason(err);
            return false;
        }
        const QString folder = cacheFolder();
        fd_ = createInFolder(folder, 0600, &name_, &err);
        if (fd_ < 0) {
            *why = QStringLiteral("The old content could not be kept in the folder \"%1\": %2").arg(folder, systemReason(err));
            return false;
        }
        std::vector<char> buffer(size_t(1) << 20);
        for (qint64 done = 0; done < size;) {
            const qint64 n = std::min<qint64>(qint64(buffer.size()), size - done);
            if (!readAllFd(fd, buffer.data(), n, done, &err)) {
                *why = systemReason(err);
                return false;
            }
            if (!writeAllFd(fd_, buffer.data(), n, &err)) {
                *why = QStringLiteral("The old content could not be kept in \"%1\": %2")
                           .arg(QFile::decodeName(name_), systemReason(err));
                return false;
            }
            done += n;
        }
        return true;
    }

    // Writes the old content back over whatever the file holds now; 0 or the error number.
    int putBack(int fd) const
    {
        if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
            return errno;
        int err = 0;
        if (fd_ < 0) {
            if (!writeAllFd(fd, bytes_.constData(), bytes_.size(), &err))
                return err;
        } else {
            std::vector<char> buffer(size_t(1) << 20);
            for (qint64 done = 0; done < size_;) {
                const qint64 n = std::min<qint64>(qint64(buffer.size()), size_ - done);
                if (!readAllFd(fd_, buffer.data(), n, done, &err) || !writeAllFd(fd, buffer.data(), n, &err))
                    return err;
                done += n;
            }
        }
        return ::fsync(fd) == 0 ? 0 : errno;
    }

    // Keeps the old content where the user can find it, once it could not be put back; the
    // path of that copy, or an empty text.
    QString keepForTheUser()
    {
        int err = 0;
        if (fd_ < 0) {
            fd_ = createInFolder(cacheFolder(), 0600, &name_, &err);
            if (fd_ < 0 || !writeAllFd(fd_, bytes_.constData(), bytes_.size(), &err))
                return QString();
        }
        keepFile_ = true;
        return QFile::decodeName(name_);
    }

private:
    qint64 size_ = 0;
    QByteArray bytes_;
    int fd_ = -1;
    QByteArray name_;
    bool keepFile_ = false;
};

// Writes a new file beside the target, gives it the old file's owner, group and mode, and
// renames it over the target once whole.
bool replaceByRename(OpenFd& fd, const QByteArray& temporary, const QByteArray& target,
                     const std::function<bool(const PieceWriter& put)>& produce, QString* error)
{
    int err = 0;
    const PieceWriter put = [&](const char* data, qint64 size) { return err == 0 && writeAllFd(fd.get(), data, size, &err); };
    const bool produced = produce(put) && err == 0;
    if (produced && ::fsync(fd.get()) != 0)
        err = errno;
    const int closeErr = fd.close();
    if (produced && err == 0)
        err = closeErr;
    if (!produced || err != 0) {
        ::unlink(temporary.constData());
        return fail(error, systemReason(err));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        err = errno;
        ::unlink(temporary.constData());
        return fail(error, systemReason(err));
    }
    return true;
}

// Writes the new content into the file itself (every other name of it sees it, its owner,
// group and mode stay), with the old content kept aside and put back if the write fails.
bool replaceInPlace(const QByteArray& target, const std::function<bool(const PieceWriter& put)>& produce,
                    QString* error)
{
    OpenFd fd(::open(target.constData(), O_RDWR | O_CLOEXEC)); // never creates
    if (fd.get() < 0)
        return fail(error, systemReason(errno));
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0)
        return fail(error, systemReason(errno));
    // Under a file-size limit below the old content's length, the old content could not be
    // written back after a failure: refused before anything is changed.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(st.st_size) > limit.rlim_cur)
        return fail(error, systemReason(EFBIG));
    KeptContent kept;
    QString why;
    if (!kept.take(fd.get(), qint64(st.st_size), &why))
        return fail(error, why);
    int err = 0;
    if (::ftruncate(fd.get(), 0) != 0 || ::lseek(fd.get(), 0, SEEK_SET) != 0)
        return fail(error, systemReason(errno)); // nothing was changed
    const PieceWriter put = [&](const char* data, qint64 size) { return err == 0 && writeAllFd(fd.get(), data, size, &err); };
    const bool produced = produce(put) && err == 0;
    if (produced && ::fsync(fd.get()) != 0)
        err = errno;
    if (produced && err == 0) {
        const int closeErr = fd.close();
        return closeErr == 0 || fail(error, systemReason(closeErr));
    }
    why = systemReason(err);
    if (kept.putBack(fd.get()) != 0) {
        const QString copy = kept.keepForTheUser();
        why += copy.isEmpty() ? QStringLiteral(" (the old content could not be put back)")
                              : QStringLiteral(" (the old content is kept in \"%1\")").arg(copy);
    }
    return fail(error, why);
}

} // namespace

// ---- Text and binary files ----

QString convertLineEnds(const QString& text, LineEnds ends)
{
    if (ends == LineEnds::Keep)
        return text;
    const QString end = ends == LineEnds::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += end;
        } else if (c == QLatin1Char('\n')) {
            out += end;
        } else {
            out += c;
        }
    }
    return out;
}

bool readTextFile(const QString& path, QString& text, QString* error)
{
    QByteArray bytes;
    if (!readBinaryFile(path, bytes, error))
        return false;
    text = fromCp1252(bytes);
    return true;
}

bool writeTextFile(const QString& path, const QString& text, LineEnds ends, QString* error)
{
    return writeBinaryFile(path, toCp1252(convertLineEnds(text, ends)), error);
}

bool writeTextLines(const QString& path, const QStringList& lines, LineEnds ends, QString* error)
{
    const QString end = ends == LineEnds::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QString text;
    for (const QString& line : lines) {
        text += ends == LineEnds::Keep ? line : convertLineEnds(line, ends);
        text += end;
    }
    return writeBinaryFile(path, toCp1252(text), error);
}

bool readBinaryFile(const QString& path, QByteArray& bytes, QString* error)
{
    if (QFileInfo(path).isDir())
        return fail(error, QStringLiteral("Is a folder"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(error, f.errorString());
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(error, f.errorString());
    return true;
}

bool writeBinaryFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeBinaryFileInPieces(
        path, [&](const PieceWriter& put) { return put(bytes.constData(), bytes.size()); }, error);
}

// The one path every file is written by. A new file, or one the rename keeps whole (a single
// name, an owner and group this user can give again, a folder that takes a new file), is
// written beside the target under a short temporary name and renamed over it once whole;
// any other existing file is written in place with its old content kept aside. Unbuffered,
// so that the system's reason reaches the caller at the write that fails.
bool writeBinaryFileInPieces(const QString& path, const std::function<bool(const PieceWriter& put)>& produce,
                             QString* error)
{
    if (QFileInfo(path).isDir())
        return fail(error, QStringLiteral("A folder of that name exists"));
    const QString target = linkedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old{};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(error, systemReason(errno));
    if (exists) {
        if (!S_ISREG(old.st_mode))
            return fail(error, QStringLiteral("Not an ordinary file"));
        // A file this user may not write is not replaced, even where the folder would allow it.
        if (::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
            return fail(error, systemReason(errno));
    }
    const uid_t me = ::geteuid();
    if (!exists || (old.st_nlink == 1 && (old.st_uid == me || me == 0))) {
        const QString folder = QFileInfo(target).absolutePath();
        QByteArray temporary;
        int err = 0;
        OpenFd fd(createInFolder(folder, 0666, &temporary, &err));
        if (fd.get() < 0 && !exists)
            return fail(error, QStringLiteral("The folder \"%1\" refused a new file: %2").arg(folder, systemReason(err)));
        if (fd.get() >= 0) {
            if (!exists || takeOwnerAndMode(fd.get(), old))
                return replaceByRename(fd, temporary, targetName, produce, error);
            ::unlink(temporary.constData());
        }
    }
    return replaceInPlace(targetName, produce, error);
}

void setKeptInMemoryLimit(qint64 bytes) { keptInMemoryLimit() = bytes < 0 ? qint64(32) << 20 : bytes; }

// ---- Facts about files and folders ----

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool isHiddenName(const QString& path) { return fileNamePart(path).startsWith(QLatin1Char('.')); }

bool ordinaryFileExists(const QString& path) { return fileExists(path) && !isHiddenName(path); }

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

qint64 fileLength(const QString& path) { return fileExists(path) ? QFileInfo(path).size() : -1; }

QDateTime fileModified(const QString& path)
{
    return fileExists(path) ? QFileInfo(path).lastModified() : QDateTime();
}

bool copyFile(const QString& from, const QString& to, QString* error)
{
    // The same file under another name (a link of either kind) too: written in place, it
    // would be emptied before it is read.
    struct stat source{}, existing{};
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath()
        || (::stat(QFile::encodeName(from).constData(), &source) == 0
            && ::stat(QFile::encodeName(to).constData(), &existing) == 0 && source.st_dev == existing.st_dev
            && source.st_ino == existing.st_ino))
        return fail(error, QStringLiteral("A file cannot be copied onto itself"));
    if (QFileInfo(to).isDir())
        return fail(error, QStringLiteral("A folder of that name exists"));
    if (QFileInfo(from).isDir())
        return fail(error, QStringLiteral("Is a folder"));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    QString readWhy;
    const bool copied = writeBinaryFileInPieces(
        to,
        [&](const PieceWriter& put) {
            char buffer[1 << 16];
            for (;;) {
                const qint64 n = in.read(buffer, sizeof buffer);
                if (n < 0) {
                    readWhy = in.errorString();
                    return false;
                }
                if (n == 0)
                    return true;
                if (!put(buffer, n))
                    return false;
            }
        },
        error);
    if (!copied && !readWhy.isEmpty())
        return fail(error, readWhy);
    return copied;
}

bool renameFile(const QString& from, const QString& to, QString* error)
{
    if (QFileInfo::exists(to))
        return fail(error, QStringLiteral("The target exists"));
    QFile f(from);
    if (!f.rename(to))
        return fail(error, f.errorString());
    return true;
}

bool deleteFile(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir())
        return fail(error, QStringLiteral("Is a folder"));
    QFile f(path);
    if (!f.remove())
        return fail(error, f.errorString());
    return true;
}

bool makeFolder(const QString& path, QString* error)
{
    if (folderExists(path))
        return true;
    if (path.isEmpty() || !QDir().mkpath(path))
        return fail(error, QStringLiteral("Cannot make the folder"));
    return true;
}

bool deleteFolder(const QString& path, QString* error)
{
    if (!folderExists(path))
        return fail(error, QStringLiteral("No such folder"));
    if (!QDir().rmdir(path))
        return fail(error, QStringLiteral("Cannot remove the folder (is it empty?)"));
    return true;
}

// ---- Directory listings ----

bool matchesPattern(const QString& name, const QString& pattern)
{
    const QString folded = name.toCaseFolded();
    const QStringList parts = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [&](const QString& p) { return matchOne(folded, p); });
}

QStringList listEntries(const QString& folder, const QString& pattern, unsigned what)
{
    QDir::Filters filters = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    if (what & ListFiles)
        filters |= QDir::Files;
    if (what & ListFolders)
        filters |= QDir::Dirs;
    QStringList names;
    if (folder.isEmpty())
        return names;
    const QFileInfoList entries = QDir(folder).entryInfoList(filters, QDir::Unsorted);
    for (const QFileInfo& e : entries) {
        const QString name = e.fileName();
        if (!(what & ListHidden) && isHiddenName(name))
            continue;
        // Broken links and sockets are neither files nor folders a user can open.
        if (e.isDir() ? !(what & ListFolders) : !((what & ListFiles) && e.isFile()))
            continue;
        if (matchesPattern(name, pattern))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

bool nameInSystemCharset(const QByteArray& raw) { return QFile::encodeName(QFile::decodeName(raw)) == raw; }

int countUnlistableEntries(const QString& folder, const QString& pattern, unsigned what)
{
    if (folder.isEmpty())
        return 0;
    // The names as the system holds them: the toolkit's listing gives them back decoded only.
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    if (!d)
        return 0;
    int count = 0;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray raw(e->d_name);
        if (raw == "." || raw == ".." || nameInSystemCharset(raw))
            continue;
        const QString name = QFile::decodeName(raw);
        if (!(what & ListHidden) && isHiddenName(name))
            continue;
        struct stat st;
        if (::fstatat(::dirfd(d), e->d_name, &st, 0) != 0)
            continue;
        if (S_ISDIR(st.st_mode) ? !(what & ListFolders) : !((what & ListFiles) && S_ISREG(st.st_mode)))
            continue;
        if (matchesPattern(name, pattern))
            ++count;
    }
    ::closedir(d);
    return count;
}

bool folderListable(const QString& folder)
{
    if (!folderExists(folder))
        return false;
    const QFileInfo info(folder);
    return info.isReadable() && info.isExecutable();
}

QList<Drive> listDrives()
{
    QList<Drive> drives;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid())
            continue;
        const QString root = s.rootPath();
        if (std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.rootPath == root; }))
            continue;
        QString label = s.displayName();
        if (label.isEmpty())
            label = root;
        drives.append({root, label});
    }
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
        if ((a.rootPath == QLatin1String("/")) != (b.rootPath == QLatin1String("/")))
            return a.rootPath == QLatin1String("/");
        return a.rootPath < b.rootPath;
    });
    if (drives.isEmpty())
        drives.append({QStringLiteral("/"), QStringLiteral("/")});
    return drives;
}

bool driveReady(const QString& rootPath) { return folderListable(rootPath); }

QString driveOfPath(const QString& path)
{
    const QStorageInfo s(path);
    return s.isValid() && !s.rootPath().isEmpty() ? s.rootPath() : QStringLiteral("/");
}

// ---- Paths ----

QString fileNamePart(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString folderPart(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    if (i < 0)
        return QString();
    if (i == 0)
        return path.left(1);
    return path.left(i);
}

QString extensionPart(const QString& path)
{
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString baseNamePart(const QString& path)
{
    const QString name = fileNamePart(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString withForwardSlashes(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    QString f = folder;
    while (f.size() > 1 && isSeparator(f.back()) && isSeparator(f[f.size() - 2]))
        f.chop(1);
    if (isSeparator(f.back()))
        return f;
    return f + QLatin1Char('/');
}

QString resolvePath(const QString& folder, const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return joinPath(folder, path);
}

} // namespace platform
