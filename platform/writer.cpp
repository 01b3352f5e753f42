// The one path every file of both programs is written by.
//
// A new file, or an existing one that a file renamed over it keeps whole (one name, an owner,
// group, mode, access list and extended attributes this user can give again, a folder that
// takes a new file), is written beside it under a private temporary and renamed over it once
// synced. Any other existing file is written in place: locked against a second writer, its old
// content first copied whole and synced into a file that only then takes a visible name after
// it ("board (before saving).tvd"), beside it or in the cache folder (with a tag of the file
// it came from there, and beside it when the name is cut to fit), put back from there if the
// write fails and removed once the new content is synced.
#include "platform/file_chunks.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {
namespace {

std::function<void(const QString&, int)>& creationWatcher()
{
    static std::function<void(const QString&, int)> watcher;
    return watcher;
}

// The system's text for an error number. A failure always has one: with no number the
// writer still says what failed rather than "Unknown error" or "Success".
QString writerReason(int err)
{
    if (err == 0)
        return QStringLiteral("The file could not be written");
    return QString::fromLocal8Bit(std::generic_category().message(err));
}

// A descriptor closed when it goes out of scope, unless closed earlier by hand.
class WriterFd {
public:
    explicit WriterFd(int fd = -1) : fd_(fd) {}
    ~WriterFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    WriterFd(const WriterFd&) = delete;
    WriterFd& operator=(const WriterFd&) = delete;
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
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

// Runs a positioned read or write over the whole of a buffer in as many calls as the system
// needs, so that the system's reason (a full disk, a file-size limit) reaches the caller at
// the call that fails. A call that moves nothing is an error too (a file that shrank).
template<class Op>
bool wholeRange(Op op, qint64 size, int* err)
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

bool writeAt(int fd, const char* data, qint64 size, qint64 offset, int* err)
{
    return wholeRange([&](qint64 done, size_t n) { return ::pwrite(fd, data + done, n, off_t(offset + done)); }, size,
                      err);
}

bool readAt(int fd, char* data, qint64 size, qint64 offset, int* err)
{
    return wholeRange([&](qint64 done, size_t n) { return ::pread(fd, data + done, n, off_t(offset + done)); }, size,
                      err);
}

// Copies size bytes from the start of one file to the start of another.
bool copyContent(int from, int to, qint64 size, int* readErr, int* writeErr)
{
    std::vector<char> buffer(size_t(1) << 20);
    for (qint64 done = 0; done < size;) {
        const qint64 n = std::min<qint64>(qint64(buffer.size()), size - done);
        if (!readAt(from, buffer.data(), n, done, readErr) || !writeAt(to, buffer.data(), n, done, writeErr))
            return false;
        done += n;
    }
    return true;
}

// Syncs a folder, so that a name made or changed in it survives a power cut. Some file
// systems cannot sync a folder; their names are as safe as they can be made.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The longest start of a text whose encoded form, with extra bytes around it, fits a name.
QString cutToFit(const QString& text, qsizetype extraBytes)
{
    QString cut = text;
    while (!cut.isEmpty() && QFile::encodeName(cut).size() + extraBytes > 255) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.back().isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

// Creates a new private file (mode 0600 from its creation on: it may hold the content of a
// file others cannot read) under the first free name that nameFor gives for 1, 2, ...
int createPrivate(const QString& folder, const std::function<QString(int)>& nameFor, int attempts, QByteArray* made,
                  int* err)
{
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const QByteArray candidate = QFile::encodeName(joinPath(folder, nameFor(attempt)));
        const int fd = ::open(candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *made = candidate;
            if (creationWatcher())
                creationWatcher()(QFile::decodeName(candidate), fd);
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

// The temporary a new content is written to: hidden, so that no listing shows it, and named
// after its file (".board.tvd.tv1a2b3c4d"), cut to fit the folder's name-length limit.
int createTemporary(const QString& folder, const QString& fileName, QByteArray* made, int* err)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const QString base = QLatin1Char('.') + cutToFit(fileName, 1 + 11) + QStringLiteral(".tv");
    return createPrivate(
        folder,
        [&](int) {
            QString leaf = base;
            for (int i = 0; i < 8; ++i)
                leaf += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
            return leaf;
        },
        100, made, err);
}

// When a copy's name carries the tag of the file it came from.
enum class CopyTag {
    Always, // in the cache folder, which holds the copies of files of every folder
    WhenCut // beside the file: only a name cut short could be a neighbour's as well
};

// The name of the copy of a file's old content: "board (before saving).tvd" for 1, then
// "board (before saving 2).tvd" when a copy a crash left is still there. The tag of the file
// it came from follows in the cache folder, and beside the file when the name must be cut
// to fit ("board (before saving, 1a2b3c4d5e6f7a8b).tvd"): two long names that differ only
// past the cut then still have copies of their own, while a name that fits whole stays the
// one earlier versions gave. Cut to fit a name, the extension too when it alone leaves no
// room.
QString oldContentCopyName(const QString& fileName, int n, const QString& origin, CopyTag tagged)
{
    QString tag = n == 1 ? QStringLiteral(" (before saving") : QStringLiteral(" (before saving %1").arg(n);
    if (tagged == CopyTag::Always || QFile::encodeName(fileName + tag + QLatin1Char(')')).size() > 255)
        tag += QStringLiteral(", ") + origin;
    tag += QLatin1Char(')');
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString extension = dot > 0 ? fileName.mid(dot) : QString();
    QString base = dot > 0 ? fileName.left(dot) : fileName;
    if (QFile::encodeName(tag + extension).size() >= 255) {
        base = fileName;
        extension.clear();
    }
    return cutToFit(base, QFile::encodeName(tag + extension).size()) + tag + extension;
}
constexpr int oldContentCopyNames = 100;

// What tells a file's copies in the cache folder from those of files of the same name in
// other folders: its full path once every link is followed, hashed to sixteen hex digits,
// so that the copy's name keeps within the name-length limit however long the path.
QString originTag(const QByteArray& path)
{
    QByteArray full;
    if (char* real = ::realpath(path.constData(), nullptr)) {
        full = real;
        ::free(real);
    } else {
        full = QFile::encodeName(QDir::cleanPath(QFileInfo(QFile::decodeName(path)).absoluteFilePath()));
    }
    return QString::fromLatin1(QCryptographicHash::hash(full, QCryptographicHash::Sha256).toHex().left(16));
}

// An open file with no name yet in the folder, where the system makes them: a kill before it
// is named leaves nothing behind. Otherwise a hidden temporary named after its file. Private
// (0600) from its creation on, either way.
int createUnnamed(const QString& folder, const QString& fileName, QByteArray* temporary, int* err)
{
    temporary->clear();
    // Naming it later goes through /proc.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const QByteArray name = QFile::encodeName(folder);
        const int fd = ::open(name.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (creationWatcher())
                creationWatcher()(folder, fd);
            return fd;
        }
        // Only a file system without such files is worth the temporary; any other refusal
        // (a closed folder, a full disk) is the folder's answer.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            *err = errno;
            return -1;
        }
    }
    return createTemporary(folder, fileName, temporary, err);
}

// Gives a whole, synced copy its visible name: the first free one. False with the error
// number when no name could be given (the temporary is then still there for the caller).
bool nameOldContentCopy(int fd, const QByteArray& temporary, const QString& folder, const QString& fileName,
                        const QString& origin, CopyTag tagged, QByteArray* made, int* err)
{
    const QByteArray unnamed = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    for (int n = 1; n <= oldContentCopyNames; ++n) {
        const QByteArray candidate = QFile::encodeName(joinPath(folder, oldContentCopyName(fileName, n, origin, tagged)));
        int r;
        if (temporary.isEmpty()) {
            r = ::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW);
        } else {
            r = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, candidate.constData(), RENAME_NOREPLACE);
            // A file system that cannot rename without replacing: a second name, then the
            // temporary's removed.
            if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
                r = ::link(temporary.constData(), candidate.constData());
                if (r == 0)
                    ::unlink(temporary.constData());
            }
        }
        if (r == 0) {
            *made = candidate;
            return true;
        }
        if (errno != EEXIST) {
            *err = errno;
            return false;
        }
    }
    *err = EEXIST;
    return false;
}

// The mode open(0666) would have given a new file in the folder: the umask's, or with a
// default access list on the folder, that list's.
mode_t newFileMode(const QByteArray& folder)
{
    // Read whole, however many entries it has: the size first, again if it grew meanwhile.
    QByteArray acl;
    ssize_t n = -1;
    for (;;) {
        const ssize_t size = ::getxattr(folder.constData(), "system.posix_acl_default", nullptr, 0);
        if (size < 0)
            break;
        acl.resize(qsizetype(size));
        n = ::getxattr(folder.constData(), "system.posix_acl_default", acl.data(), size_t(acl.size()));
        if (n >= 0 || errno != ERANGE)
            break;
    }
    if (n >= 4) {
        // A version word, then entries of a tag, a permission and an id (2, 2 and 4 bytes).
        mode_t user = 0, group = 0, mask = 0, other = 0;
        bool hasMask = false;
        for (ssize_t at = 4; at + 8 <= n; at += 8) {
            const auto word = [&](ssize_t i) {
                return unsigned(uchar(acl.at(qsizetype(i)))) | unsigned(uchar(acl.at(qsizetype(i + 1)))) << 8;
            };
            const unsigned tag = word(at), perm = word(at + 2) & 7;
            if (tag == 0x01)
                user = perm;
            else if (tag == 0x04)
                group = perm;
            else if (tag == 0x10)
                mask = perm, hasMask = true;
            else if (tag == 0x20)
                other = perm;
        }
        return (user << 6 | (hasMask ? mask : group) << 3 | other) & 0666;
    }
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:"))
                mask = mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
    } else {
        mask = ::umask(022);
        ::umask(mask);
    }
    return 0666 & ~mask;
}

// The names of a file's extended attributes (its access list among them), or false.
bool attributeNames(int fd, std::vector<QByteArray>* names)
{
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        QByteArray list(size, '\0');
        const ssize_t n = ::flistxattr(fd, list.data(), size_t(list.size()));
        if (n < 0 && errno == ERANGE)
            continue;
        if (n < 0)
            return false;
        names->clear();
        for (const QByteArray& name : list.left(n).split('\0'))
            if (!name.isEmpty())
                names->push_back(name);
        return true;
    }
}

bool attributeValue(int fd, const QByteArray& name, QByteArray* value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        value->resize(size);
        const ssize_t n = ::fgetxattr(fd, name.constData(), value->data(), size_t(value->size()));
        if (n < 0 && errno == ERANGE)
            continue;
        if (n < 0)
            return false;
        value->resize(n);
        return true;
    }
}

// Gives the new file exactly the old one's extended attributes and access list. After the
// mode: setting the access list sets the group bits from its mask. False where the file
// system or the system's rules refuse one (the file is then written in place instead).
bool takeAttributes(int from, int to)
{
    std::vector<QByteArray> oldNames, newNames;
    if (!attributeNames(from, &oldNames) || !attributeNames(to, &newNames))
        return false;
    for (const QByteArray& name : oldNames) {
        QByteArray value;
        if (!attributeValue(from, name, &value)
            || ::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
    }
    // What the folder gave the new file and the old one had not (a default access list).
    for (const QByteArray& name : newNames)
        if (std::find(oldNames.begin(), oldNames.end(), name) == oldNames.end()
            && ::fremovexattr(to, name.constData()) != 0 && name.startsWith("system.posix_acl"))
            return false;
    return true;
}

// Gives the new file the old one's owner, group, mode, access list and extended attributes.
// False when the system refuses one of them (the group of a user who is not its member, the
// owner of another user, an attribute the file system does not take).
bool takeWhatTheOldFileHas(int oldFd, int fd, const struct stat& old)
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
    return ::fchmod(fd, old.st_mode & 07777) == 0 && takeAttributes(oldFd, fd);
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

// A failure: its outcome, the system's reason, and where the old content is when not in the
// file itself.
bool failed(QString* error, WriteReport* report, WriteOutcome outcome, const QString& why,
            const QString& keptIn = QString())
{
    if (report) {
        report->outcome = outcome;
        report->reason = why;
        report->oldContentKeptIn = keptIn;
    }
    if (error)
        *error = keptIn.isEmpty() ? why : QStringLiteral("%1 (the old content is kept in \"%2\")").arg(why, keptIn);
    return false;
}

// Writes the producer's pieces one after another from the file's start, then syncs the file.
// False when the producer stopped or a piece or the sync failed (err then holds the system's
// reason, if it gave one).
bool produceInto(int fd, const std::function<bool(const PieceWriter& put)>& produce, int* err)
{
    qint64 at = 0;
    const PieceWriter put = [&](const char* data, qint64 size) {
        if (*err != 0 || !writeAt(fd, data, size, at, err))
            return false;
        at += size;
        return true;
    };
    const bool produced = produce(put) && *err == 0;
    if (produced && ::fsync(fd) != 0)
        *err = errno;
    return produced;
}

// Writes the content into the temporary, syncs it and renames it over the target.
bool replaceByRename(WriterFd& fd, const QByteArray& temporary, const QByteArray& target, bool exists,
                     const std::function<bool(const PieceWriter& put)>& produce, QString* error, WriteReport* report)
{
    const WriteOutcome untouched = exists ? WriteOutcome::Unchanged : WriteOutcome::NotCreated;
    int err = 0;
    const bool produced = produceInto(fd.get(), produce, &err);
    const int closeErr = fd.close();
    if (produced && err == 0)
        err = closeErr;
    if (!produced || err != 0) {
        ::unlink(temporary.constData());
        return failed(error, report, untouched, writerReason(err));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        err = errno;
        ::unlink(temporary.constData());
        return failed(error, report, untouched, writerReason(err));
    }
    syncFolder(folderOf(target));
    return true;
}

// How long a save waits for another program's save of the same file.
constexpr int lockWaitMs = 10000;

// The wait cursor over the program's windows, from the moment a save has to wait for another
// one until the save ends, so that a window that does not answer meanwhile tells why. Only
// from the window thread, which owns the cursor.
class WaitCursor {
public:
    WaitCursor() = default;
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor()
    {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    void show()
    {
        if (shown_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())
            || QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        shown_ = true;
    }

private:
    bool shown_ = false;
};

// Takes a write lock on the whole file (an open file's own lock, so that two threads of one
// program exclude each other too). False with EAGAIN when another writer holds it that long.
bool lockWhole(int fd, WaitCursor& waiting, int* err)
{
    struct flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    for (int waited = 0;; waited += 20) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // A file system without locks: written as before, unlocked.
        if (errno == EINVAL || errno == ENOLCK)
            return true;
        if ((errno != EAGAIN && errno != EACCES) || waited >= lockWaitMs) {
            *err = errno == EACCES ? EAGAIN : errno;
            return false;
        }
        waiting.show();
        QThread::msleep(20);
    }
}

// The old content, copied whole and synced before the file is touched.
class OldContentCopy {
public:
    ~OldContentCopy()
    {
        if (!name_.isEmpty() && !keep_)
            ::unlink(name_.constData());
    }
    // Copies size bytes of fd beside the target, or in the cache folder where its folder
    // takes no copy (under a name that tells which file it came from). The copy bears its
    // visible name only once whole and synced. On failure, why says so and no copy is left.
    bool make(int source, qint64 size, const QByteArray& target, const struct stat& old, QString* why)
    {
        const QString fileName = QFile::decodeName(target.mid(target.lastIndexOf('/') + 1));
        const QString own = QFile::decodeName(folderOf(target));
        const QString origin = originTag(target);
        int err = 0, readErr = 0;
        const auto madeIn = [&](const QString& folder, CopyTag tagged) {
            err = readErr = 0;
            if (makeIn(folder, fileName, origin, tagged, source, size, old, &err, &readErr)) {
                size_ = size;
                return true;
            }
            // The file itself could not be read: no other folder would do better.
            if (readErr != 0)
                *why = writerReason(readErr);
            return false;
        };
        if (madeIn(own, CopyTag::WhenCut))
            return true;
        if (readErr != 0)
            return false;
        const QString ownRefusal = QStringLiteral("The old content could not be copied aside in the folder \"%1\" (%2)")
                                       .arg(own, writerReason(err));
        QString cacheWhyNot;
        const QString cache = cacheFolder(&cacheWhyNot);
        if (cache.isEmpty()) {
            *why = ownRefusal + QStringLiteral(" and there is no cache folder (") + cacheWhyNot + QLatin1Char(')');
            return false;
        }
        if (sameFolder(cache, own)) {
            *why = ownRefusal;
            return false;
        }
        // A cache folder that could not be made is refused for the reason that stopped it.
        if (cacheWhyNot.isEmpty() && madeIn(cache, CopyTag::Always))
            return true;
        if (readErr != 0)
            return false;
        *why = ownRefusal + QStringLiteral(" nor in the folder \"%1\" (%2)")
                                .arg(cache, cacheWhyNot.isEmpty() ? writerReason(err) : cacheWhyNot);
        return false;
    }
    // Writes the old content back over the file; 0 or the error number.
    int putBack(int fd) const
    {
        if (::ftruncate(fd, 0) != 0)
            return errno;
        int readErr = 0, err = 0;
        if (!copyContent(fd_.get(), fd, size_, &readErr, &err))
            return err != 0 ? err : readErr;
        return ::fsync(fd) == 0 ? 0 : errno;
    }
    // Left for the user, the file being damaged; its path.
    QString keep()
    {
        keep_ = true;
        return QFile::decodeName(name_);
    }

private:
    bool makeIn(const QString& folder, const QString& fileName, const QString& origin, CopyTag tagged, int source,
                qint64 size, const struct stat& old, int* err, int* readErr)
    {
        QByteArray temporary;
        fd_.reset(createUnnamed(folder, fileName, &temporary, err));
        if (fd_.get() < 0)
            return false;
        // Readable by those the old file lets read it, where the group can be given.
        const bool sameGroup = ::fchown(fd_.get(), uid_t(-1), old.st_gid) == 0;
        ::fchmod(fd_.get(), old.st_mode & (sameGroup ? 0767 : 0707));
        bool made = copyContent(source, fd_.get(), size, readErr, err);
        if (made && ::fsync(fd_.get()) != 0) {
            *err = errno;
            made = false;
        }
        if (made)
            made = nameOldContentCopy(fd_.get(), temporary, folder, fileName, origin, tagged, &name_, err);
        if (!made) {
            if (*err == 0 && *readErr == 0)
                *err = EIO;
            fd_.reset(-1);
            if (!temporary.isEmpty())
                ::unlink(temporary.constData());
            name_.clear();
            return false;
        }
        syncFolder(folderOf(name_));
        return true;
    }

    WriterFd fd_;
    QByteArray name_;
    qint64 size_ = 0;
    bool keep_ = false;
};

// Writes the new content into the file itself (every other name of it sees it; its owner,
// group, mode and attributes stay), locked against another writer, with the old content
// copied aside first and put back from there if the write fails.
bool replaceInPlace(const QByteArray& target, const std::function<bool(const PieceWriter& put)>& produce,
                    QString* error, WriteReport* report)
{
    const auto unchanged = [&](const QString& why) { return failed(error, report, WriteOutcome::Unchanged, why); };
    WriterFd fd(::open(target.constData(), O_RDWR | O_CLOEXEC)); // never creates
    if (fd.get() < 0)
        return unchanged(writerReason(errno));
    int err = 0;
    WaitCursor waiting;
    if (!lockWhole(fd.get(), waiting, &err))
        return unchanged(err == EAGAIN ? QStringLiteral("Another program is saving this file") : writerReason(err));
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0)
        return unchanged(writerReason(errno));
    // Under a file-size limit below the old content's length, the old content could not be
    // copied aside nor written back: refused before anything is changed.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(st.st_size) > limit.rlim_cur)
        return unchanged(writerReason(EFBIG));
    OldContentCopy copy;
    QString why;
    if (!copy.make(fd.get(), qint64(st.st_size), target, st, &why))
        return unchanged(why);
    if (::ftruncate(fd.get(), 0) != 0)
        return unchanged(writerReason(errno));
    const bool produced = produceInto(fd.get(), produce, &err);
    if (produced && err == 0) {
        const int closeErr = fd.close();
        if (closeErr == 0)
            return true;
        return failed(error, report, WriteOutcome::Damaged, writerReason(closeErr), copy.keep());
    }
    why = writerReason(err);
    if (copy.putBack(fd.get()) != 0)
        return failed(error, report, WriteOutcome::Damaged, why, copy.keep());
    return unchanged(why);
}

} // namespace

void setCreatedFileWatcher(const std::function<void(const QString& path, int fd)>& watcher)
{
    creationWatcher() = watcher;
}

QString oldContentCopyOf(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Where a save of this path made its copy, by either program: beside the file its links
    // lead to, or in a cache folder under a name that tells it came from this very file. (A
    // copy left in the cache, or cut short beside the file, under the file's name alone may
    // be another file's: it is not named.) Looking makes no folder.
    const QString target = linkedTarget(path);
    const QString fileName = QFileInfo(target).fileName();
    const QString own = QFileInfo(target).absolutePath();
    const QString origin = originTag(QFile::encodeName(target));
    std::vector<std::pair<QString, CopyTag>> places{{own, CopyTag::WhenCut}};
    for (const QString& cache : cacheFoldersOfBothPrograms())
        if (!sameFolder(cache, own))
            places.emplace_back(cache, CopyTag::Always);
    QString newest;
    QDateTime newestTime;
    for (const auto& [folder, tagged] : places) {
        for (int n = 1; n <= oldContentCopyNames; ++n) {
            const QFileInfo copy(joinPath(folder, oldContentCopyName(fileName, n, origin, tagged)));
            if (!copy.isFile())
                continue;
            const QDateTime time = copy.lastModified();
            if (newest.isEmpty() || time >= newestTime) {
                newest = copy.filePath();
                newestTime = time;
            }
        }
    }
    return newest;
}

QString oldContentCopyInCache(const QString& path)
{
    const QString cache = cacheFoldersOfBothPrograms().value(0);
    if (path.isEmpty() || cache.isEmpty())
        return {};
    const QString target = linkedTarget(path);
    return joinPath(cache, oldContentCopyName(QFileInfo(target).fileName(), 1, originTag(QFile::encodeName(target)),
                                              CopyTag::Always));
}

bool writeBinaryFile(const QString& path, const QByteArray& bytes, QString* error, WriteReport* report)
{
    return writeBinaryFileInPieces(
        path, [&](const PieceWriter& put) { return put(bytes.constData(), bytes.size()); }, error, report);
}

bool writeBinaryFileInPieces(const QString& path, const std::function<bool(const PieceWriter& put)>& produce,
                             QString* error, WriteReport* report)
{
    if (report)
        *report = WriteReport();
    const QString target = linkedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old{};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failed(error, report, WriteOutcome::Unchanged, writerReason(errno));
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return failed(error, report, WriteOutcome::Unchanged, QStringLiteral("A folder of that name exists"));
        if (!S_ISREG(old.st_mode))
            return failed(error, report, WriteOutcome::Unchanged, QStringLiteral("Not an ordinary file"));
        // A file this user may not write is not replaced, even where the folder would allow it.
        if (::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
            return failed(error, report, WriteOutcome::Unchanged, writerReason(errno));
    }
    const uid_t me = ::geteuid();
    if (!exists || (old.st_nlink == 1 && (old.st_uid == me || me == 0))) {
        const QString folder = QFileInfo(target).absolutePath();
        QByteArray temporary;
        int err = 0;
        WriterFd fd(createTemporary(folder, QFileInfo(target).fileName(), &temporary, &err));
        if (fd.get() < 0 && !exists)
            return failed(error, report, WriteOutcome::NotCreated,
                          QStringLiteral("The folder \"%1\" refused a new file: %2").arg(folder, writerReason(err)));
        if (fd.get() >= 0) {
            bool given = false;
            if (!exists) {
                given = ::fchmod(fd.get(), newFileMode(QFile::encodeName(folder))) == 0;
            } else {
                const WriterFd oldFd(::open(targetName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
                given = oldFd.get() >= 0 && takeWhatTheOldFileHas(oldFd.get(), fd.get(), old);
            }
            if (given)
                return replaceByRename(fd, temporary, targetName, exists, produce, error, report);
            err = errno;
            ::unlink(temporary.constData());
            if (!exists)
                return failed(error, report, WriteOutcome::NotCreated, writerReason(err));
        }
    }
    return replaceInPlace(targetName, produce, error, report);
}

} // namespace platform
