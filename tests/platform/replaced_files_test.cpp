// A file that a save replaces stays the user's file: its owner, group, mode, access list,
// attributes and other names are kept, a folder that takes no new file does not stop the save
// of a writable file, a name at the folder's length limit saves like any other, and every
// refusal gives its reason. A file written in place keeps its old content in a named copy
// until the new one is synced, and two saves of it at once end with one whole content.
// The cases of other users run as the administrator (as CI does): files are given to an
// unprivileged account, and a child process drops to it where the saver must be ordinary.
#include "platform/app.h"
#include "platform/file_chunks.h"
#include "platform/files.h"
#include "platform/folders.h"

#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include <QThread>
#include <atomic>
#include <thread>
#include <chrono>
#include <fcntl.h>
#include <csignal>
#include <grp.h>
#include <sys/xattr.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool runByAdministrator() { return ::geteuid() == 0; }

struct stat statOf(const QString& path)
{
    struct stat st{};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

void setOwner(const QString& path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), uid, gid), 0) << path.toStdString();
    ASSERT_EQ(::chmod(name.constData(), mode), 0) << path.toStdString();
}

QString strerrorText(int err) { return QString::fromLocal8Bit(std::generic_category().message(err)); }

// The unprivileged account and the shared group the administrator's runs use.
struct Accounts {
    uid_t nobody;
    gid_t nogroup;
    gid_t users;
};
std::optional<Accounts> accounts()
{
    const passwd* pw = ::getpwnam("nobody");
    const group* gr = ::getgrnam("users");
    if (!pw || !gr || pw->pw_gid == gr->gr_gid)
        return std::nullopt;
    return Accounts{pw->pw_uid, pw->pw_gid, gr->gr_gid};
}

// What a child run reported: its exit code (-1 when a signal ended it) and its text.
struct ChildReport {
    int code = -1;
    int signal = 0;
    QString text;
};

// Runs work in a child process, as another user when groups is not empty (the first group
// is the primary one). work returns the exit code and may fill the text handed back.
ChildReport runInChild(uid_t uid, const std::vector<gid_t>& groups, const std::function<int(QString&)>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        QString text;
        int code = 120;
        if (groups.empty()
            || (::setgroups(groups.size(), groups.data()) == 0 && ::setgid(groups[0]) == 0 && ::setuid(uid) == 0))
            code = work(text);
        const QByteArray bytes = text.toUtf8();
        [[maybe_unused]] const ssize_t n = ::write(fds[1], bytes.constData(), size_t(bytes.size()));
        ::_exit(code);
    }
    ::close(fds[1]);
    QByteArray out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ChildReport r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    r.text = QString::fromUtf8(out);
    return r;
}

// A save of a few new bytes, in a child, that the system ends once they are written: what
// is left is what a crash leaves (the text, the save's refusal before it began, if any).
void saveKilledAfterItsFirstBytes(const QString& path, QString& text)
{
    platform::writeBinaryFileInPieces(
        path,
        [&](const platform::PieceWriter& put) {
            put("new", 3);
            ::raise(SIGKILL);
            return true;
        },
        &text);
}

// A save as an ordinary user: in a child dropped to the unprivileged account (groups first
// primary) when the tests run as the administrator, in this process otherwise. The text is
// the save's error, empty when it succeeded.
std::optional<QString> saveAsOrdinaryUser(const std::vector<gid_t>& groups, const QString& path, const QByteArray& bytes)
{
    const auto save = [&](QString& error) {
        return platform::writeBinaryFile(path, bytes, &error) ? 0 : 1;
    };
    if (!runByAdministrator()) {
        QString error;
        return save(error) == 0 ? QString() : error;
    }
    const ChildReport r = runInChild(accounts()->nobody, groups, save);
    if (r.code != 0 && r.code != 1)
        return std::nullopt;
    return r.code == 0 ? QString() : r.text;
}

// Where the folders of the saves run as the account nobody are made: the temporary folder,
// unless it is closed to that account (a private one, as `mktemp -d` makes), then /tmp. Empty
// when the account reaches neither.
QString folderOpenToNobody()
{
    static const QString base = [] {
        if (!runByAdministrator() || !accounts())
            return QDir::tempPath();
        for (const QString& candidate : {QDir::tempPath(), QStringLiteral("/tmp")}) {
            const QByteArray name = QFile::encodeName(candidate);
            const ChildReport r = runInChild(accounts()->nobody, {accounts()->nogroup}, [&](QString&) {
                return ::access(name.constData(), X_OK) == 0 ? 0 : 1;
            });
            if (r.code == 0)
                return candidate;
        }
        return QString();
    }();
    return base;
}

QString folderTemplate()
{
    const QString base = folderOpenToNobody();
    return (base.isEmpty() ? QDir::tempPath() : base) + QLatin1Char('/') + QCoreApplication::applicationName()
        + QStringLiteral("-XXXXXX");
}

class ReplacedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (folderOpenToNobody().isEmpty())
            GTEST_SKIP() << "the account nobody reaches neither the temporary folder (" << QDir::tempPath().toStdString()
                         << ") nor /tmp: the saves run as that account have no folder to work in";
        // Open to every user, as a shared folder is (the unprivileged account works in it).
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(cache.path()).constData(), 0777), 0);
        platform::setCacheFolder(cache.path());
    }
    void TearDown() override
    {
        platform::setCacheFolder(QString());
        platform::setCreatedFileWatcher({});
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString make(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(bytes);
        return path(name);
    }
    QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QStringList entries() const { return entries(dir.path()); }
    // "board.tvd" with a second name, so that a save writes it in place; with closedFolder,
    // owned by the account nobody in a folder that takes no new file.
    QString linkedBoard(const QByteArray& old, bool closedFolder)
    {
        const QString board = make(QStringLiteral("board.tvd"), old);
        EXPECT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("b2.tvd"))).constData()), 0);
        if (closedFolder) {
            setOwner(board, accounts()->nobody, accounts()->nogroup, 0644);
            EXPECT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
        }
        return board;
    }
    QTemporaryDir dir{folderTemplate()};
    QTemporaryDir cache{folderTemplate()};
};

// ---- Owner, group and mode ----

enum class Saver {
    Administrator,  // this process, run as root
    OwnerInGroup,   // the file's owner, the file's group one of their other groups
    MemberOfGroup,  // another user than the owner, a member of the file's group
    OwnerOutOfGroup // the file's owner, no longer a member of its group
};

struct OwnershipCase {
    const char* name;
    Saver saver;
    bool ownedByNobody; // else by root
    bool groupUsers;    // else root's group
    mode_t mode;
};
void PrintTo(const OwnershipCase& c, std::ostream* os) { *os << c.name; }

class KeepingOwnership : public ReplacedFiles, public ::testing::WithParamInterface<OwnershipCase> {};

TEST_P(KeepingOwnership, TheSavedFileKeepsItsOwnerGroupAndMode)
{
    if (!runByAdministrator() || !accounts())
        GTEST_SKIP() << "giving a file to another user needs the administrator and the accounts nobody and users";
    const Accounts a = *accounts();
    const OwnershipCase& c = GetParam();
    const QString board = make(QStringLiteral("circuit_v3.tvd"), "old board");
    const uid_t uid = c.ownedByNobody ? a.nobody : 0;
    const gid_t gid = c.groupUsers ? a.users : 0;
    setOwner(board, uid, gid, c.mode);

    std::optional<QString> error;
    switch (c.saver) {
    case Saver::Administrator: {
        QString why;
        error = platform::writeBinaryFile(board, "new board", &why) ? QString() : why;
        break;
    }
    case Saver::OwnerInGroup:
    case Saver::MemberOfGroup:
        error = saveAsOrdinaryUser({a.nogroup, a.users}, board, "new board");
        break;
    case Saver::OwnerOutOfGroup:
        error = saveAsOrdinaryUser({a.nogroup}, board, "new board");
        break;
    }
    ASSERT_TRUE(error.has_value()) << "the child run failed";
    EXPECT_EQ(error->toStdString(), "");
    EXPECT_EQ(readBytes(board), QByteArray("new board"));
    const struct stat st = statOf(board);
    EXPECT_EQ(st.st_uid, uid);
    EXPECT_EQ(st.st_gid, gid);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("circuit_v3.tvd")}) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Savers, KeepingOwnership,
    ::testing::Values(OwnershipCase{"AUsersFileSavedByTheAdministrator", Saver::Administrator, true, true, 0640},
                      OwnershipCase{"TheAdministratorsOwnPrivateFile", Saver::Administrator, false, false, 0600},
                      OwnershipCase{"OwnFileInAnotherOfTheUsersGroups", Saver::OwnerInGroup, true, true, 0640},
                      OwnershipCase{"AnotherUsersFileSharedWithTheGroup", Saver::MemberOfGroup, false, true, 0664},
                      OwnershipCase{"OwnFileOfAGroupTheUserLeft", Saver::OwnerOutOfGroup, true, false, 0644}),
    [](const ::testing::TestParamInfo<OwnershipCase>& i) { return std::string(i.param.name); });

// ---- Other names ----

TEST_F(ReplacedFiles, EveryNameOfTheFileShowsTheSavedContent)
{
    const QString board = make(QStringLiteral("board.tvd"), "old board");
    const QString second = path(QStringLiteral("second name.tvd"));
    const QString link = path(QStringLiteral("link.tvd"));
    ASSERT_TRUE(QFile::link(second, link));
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(second).constData()), 0);
    const ino_t inode = statOf(board).st_ino;
    const QString names[] = {board, second, link};
    for (const QString& saved : names) {
        SCOPED_TRACE(saved.toStdString());
        const QByteArray content = "saved through " + QFile::encodeName(saved);
        QString error;
        ASSERT_TRUE(platform::writeBinaryFile(saved, content, &error)) << error.toStdString();
        for (const QString& name : names)
            EXPECT_EQ(readBytes(name), content) << name.toStdString();
        EXPECT_EQ(statOf(board).st_ino, inode);
        EXPECT_EQ(statOf(board).st_nlink, nlink_t(2));
        EXPECT_TRUE(S_ISLNK(statOf(link).st_mode));
    }
    EXPECT_EQ(entries().size(), 3) << "no temporary file left behind";
}

TEST_F(ReplacedFiles, AFileIsNotCopiedOntoAnotherOfItsNames)
{
    const QString board = make(QStringLiteral("board.tvd"), "the board");
    const QString second = path(QStringLiteral("second.tvd"));
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(second).constData()), 0);
    const QString link = path(QStringLiteral("link.tvd"));
    ASSERT_TRUE(QFile::link(board, link));
    QString error;
    EXPECT_FALSE(platform::copyFile(board, second, &error));
    EXPECT_EQ(error.toStdString(), "A file cannot be copied onto itself");
    EXPECT_FALSE(platform::copyFile(link, board, &error));
    EXPECT_EQ(readBytes(board), QByteArray("the board"));
}

// A file written in place that the system refuses half-way (a file-size limit, as a full
// disk) gets its old content back, whether its copy stood beside it or in the cache folder
// (the folder taking no new file), and the reason is told.
struct InPlaceFailure {
    int size;
    bool closedFolder;
};
void PrintTo(const InPlaceFailure& c, std::ostream* os)
{
    *os << c.size << (c.closedFolder ? " in a folder that takes no new file" : "");
}

class InPlacePastTheLimit : public ReplacedFiles, public ::testing::WithParamInterface<InPlaceFailure> {};

TEST_P(InPlacePastTheLimit, PutsTheOldContentBackAndTellsWhy)
{
    if (GetParam().closedFolder && (!runByAdministrator() || !accounts()))
        GTEST_SKIP() << "a folder closed to the saver needs the administrator and the account nobody";
    const QByteArray old = "old board, with two names";
    const QString board = make(QStringLiteral("board.tvd"), old);
    const QString second = path(QStringLiteral("second.tvd"));
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(second).constData()), 0);
    const QString source = make(QStringLiteral("source.bin"), QByteArray(GetParam().size, 's'));
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0644), 0);
    if (GetParam().closedFolder) {
        setOwner(board, accounts()->nobody, accounts()->nogroup, 0644);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    }
    const ChildReport r = runInChild(GetParam().closedFolder ? accounts()->nobody : 0,
                                     GetParam().closedFolder ? std::vector<gid_t>{accounts()->nogroup} : std::vector<gid_t>{},
                                     [&](QString& text) {
        QString error, copyError, piecesError;
        platform::WriteReport report;
        const LimiteTailleFichiers limit(4096);
        const bool saved = platform::writeBinaryFile(board, QByteArray(GetParam().size, 'x'), &error, &report);
        const bool copied = platform::copyFile(source, second, &copyError);
        const bool piecesSaved = platform::writeBinaryFileInPieces(
            second,
            [&](const platform::PieceWriter& put) {
                const QByteArray piece(1000, 'p');
                for (int done = 0; done < GetParam().size; done += piece.size())
                    if (!put(piece.constData(), std::min<qint64>(piece.size(), GetParam().size - done)))
                        return false;
                return true;
            },
            &piecesError);
        text = QStringList{error, copyError, piecesError}.join(QLatin1Char('\n'));
        return !saved && !copied && !piecesSaved && report.outcome == platform::WriteOutcome::Unchanged ? 0 : 1;
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    EXPECT_EQ(r.code, 0) << "every write failed, the file unchanged";
    const QString why = LimiteTailleFichiers::Raison();
    EXPECT_EQ(r.text.toStdString(), QStringList({why, why, why}).join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(readBytes(board), old);
    EXPECT_EQ(statOf(board).st_nlink, nlink_t(2));
    EXPECT_EQ(entries().size(), 3) << "no temporary file left behind";
    EXPECT_EQ(entries(cache.path()), QStringList()) << "nothing left in the cache folder";
}

INSTANTIATE_TEST_SUITE_P(Sizes, InPlacePastTheLimit,
                         ::testing::Values(InPlaceFailure{4097, false}, InPlaceFailure{300000, false},
                                           InPlaceFailure{4097, true}));

// Under a limit below the old file's length the old content could not be written back: the
// file is left whole and the limit told.
TEST_F(ReplacedFiles, AFileLongerThanTheLimitIsNotWrittenInPlace)
{
    const QByteArray old(10000, 'o');
    const QString board = make(QStringLiteral("board.tvd"), old);
    const QString second = path(QStringLiteral("second.tvd"));
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(second).constData()), 0);
    QString error;
    bool saved = true;
    {
        const LimiteTailleFichiers limit(4096);
        saved = platform::writeBinaryFile(board, "new", &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error.toStdString(), LimiteTailleFichiers::Raison().toStdString());
    EXPECT_EQ(readBytes(second), old);
}

// ---- The copy of the old content ----

TEST_F(ReplacedFiles, TheOldContentStandsInANamedCopyWhileTheNewIsWrittenInPlace)
{
    const QByteArray old(100000, 'o');
    const QString board = make(QStringLiteral("board.tvd"), old);
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("b2.tvd"))).constData()), 0);
    QStringList meanwhile;
    QByteArray copied;
    QString error;
    ASSERT_TRUE(platform::writeBinaryFileInPieces(
        board,
        [&](const platform::PieceWriter& put) {
            meanwhile = entries();
            copied = readBytes(path(QStringLiteral("board (before saving).tvd")));
            return put("new", 3);
        },
        &error))
        << error.toStdString();
    EXPECT_EQ(meanwhile, (QStringList{QStringLiteral("b2.tvd"), QStringLiteral("board (before saving).tvd"),
                                      QStringLiteral("board.tvd")}));
    EXPECT_EQ(copied, old);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("b2.tvd"), QStringLiteral("board.tvd")}));
    EXPECT_EQ(readBytes(path(QStringLiteral("b2.tvd"))), QByteArray("new"));
}

// A save killed after its first piece (a crash, a logout, a power cut) leaves the old content
// whole in the named copy: beside the file, or in the cache folder when its folder takes no
// new file; small, and larger than a content one would keep in memory.
struct KilledCase {
    qint64 size;
    bool closedFolder;
};
void PrintTo(const KilledCase& c, std::ostream* os)
{
    *os << c.size << " bytes" << (c.closedFolder ? " in a folder that takes no new file" : "");
}

class KilledWhileWritingInPlace : public ReplacedFiles, public ::testing::WithParamInterface<KilledCase> {};

TEST_P(KilledWhileWritingInPlace, LeavesTheOldContentWholeInTheNamedCopy)
{
    const KilledCase c = GetParam();
    if (c.closedFolder && (!runByAdministrator() || !accounts()))
        GTEST_SKIP() << "a folder closed to the saver needs the administrator and the account nobody";
    QByteArray old(c.size, '\0');
    for (qint64 i = 0; i < c.size; ++i)
        old[i] = char('a' + i % 23);
    const QString board = linkedBoard(old, c.closedFolder);
    const ChildReport r = runInChild(c.closedFolder ? accounts()->nobody : 0,
                                     c.closedFolder ? std::vector<gid_t>{accounts()->nogroup} : std::vector<gid_t>{},
                                     [&](QString&) {
        platform::writeBinaryFileInPieces(board, [&](const platform::PieceWriter& put) {
            const QByteArray piece(1 << 20, 'n');
            put(piece.constData(), piece.size());
            ::raise(SIGKILL);
            return true;
        });
        return 0;
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    ASSERT_EQ(r.signal, SIGKILL);
    const QString copy = c.closedFolder ? platform::oldContentCopyInCache(board)
                                        : dir.path() + QStringLiteral("/board (before saving).tvd");
    EXPECT_EQ(readBytes(copy), old) << "the old content, whole, in " << copy.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, KilledWhileWritingInPlace,
                         ::testing::Values(KilledCase{1800, false}, KilledCase{(qint64(33) << 20) + 5, false},
                                           KilledCase{1800, true}));

// A save killed while it copies the old content aside (the file not yet touched) leaves no
// copy under the copy's name, whole or not, and the file as it was: at the copy's creation,
// and part way through, beside the file or in the cache folder.
struct CopyKilledCase {
    const char* name;
    qint64 copiedBeforeKill;
    bool closedFolder;
};
void PrintTo(const CopyKilledCase& c, std::ostream* os) { *os << c.name; }

class KilledWhileCopyingTheOldContent : public ReplacedFiles, public ::testing::WithParamInterface<CopyKilledCase> {};

TEST_P(KilledWhileCopyingTheOldContent, LeavesNoCopyBehindAndTheFileWhole)
{
    const CopyKilledCase c = GetParam();
    if (c.closedFolder && (!runByAdministrator() || !accounts()))
        GTEST_SKIP() << "a folder closed to the saver needs the administrator and the account nobody";
    QByteArray old(5000, '\0');
    for (qsizetype i = 0; i < old.size(); ++i)
        old[i] = char('a' + i % 23);
    const QString board = linkedBoard(old, c.closedFolder);
    const ChildReport r = runInChild(c.closedFolder ? accounts()->nobody : 0,
                                     c.closedFolder ? std::vector<gid_t>{accounts()->nogroup} : std::vector<gid_t>{},
                                     [&](QString&) {
        platform::setCreatedFileWatcher([&](const QString&, int fd) {
            if (c.copiedBeforeKill > 0)
                [[maybe_unused]] const ssize_t n = ::pwrite(fd, old.constData(), size_t(c.copiedBeforeKill), 0);
            ::raise(SIGKILL);
        });
        platform::writeBinaryFile(board, "new");
        return 0;
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    ASSERT_EQ(r.signal, SIGKILL);
    EXPECT_EQ(readBytes(board), old);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("b2.tvd"), QStringLiteral("board.tvd")}));
    EXPECT_EQ(entries(cache.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledWhileCopyingTheOldContent,
    ::testing::Values(CopyKilledCase{"AtItsCreation", 0, false}, CopyKilledCase{"PartWayThrough", 2000, false},
                      CopyKilledCase{"PartWayThroughInTheCacheFolder", 2000, true}),
    [](const ::testing::TestParamInfo<CopyKilledCase>& i) { return std::string(i.param.name); });

// A program's folder in a cache base folder ("~/.cache/Tavrin"), this program's by default.
QString programCacheIn(const QString& base, const QString& program = QCoreApplication::applicationName())
{
    QString folder = base;
    for (const QString& name : {QCoreApplication::organizationName(), program})
        if (!name.isEmpty())
            folder += QLatin1Char('/') + name;
    return folder;
}

// Every file and folder under a folder, by its path from there.
QStringList treeOf(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

// The cache folder is the program's folder under XDG_CACHE_HOME (an absolute one) or under
// ~/.cache, made open to the user alone; where it cannot be made the system's reason for the
// folder that stopped it comes with its path; with no home folder there is none (never
// "/.cache"), and the reason says why. Looking for a copy there makes no folder.
struct CacheFolderCase {
    const char* name;
    const char* xdg;   // XDG_CACHE_HOME under the test's folder ("" unset, "rel:" relative as is)
    const char* home;  // HOME under the test's folder ("" unset, "rel:" relative as is)
    const char* file;  // an ordinary file made under the test's folder first, or ""
    const char* base;  // the expected base under the test's folder ("" for none)
    int err;           // the expected reason's error number (0 none)
    const char* noneWhy; // with no base, the reason told
};
void PrintTo(const CacheFolderCase& c, std::ostream* os) { *os << c.name; }

class CacheFolders : public ::testing::TestWithParam<CacheFolderCase> {};

TEST_P(CacheFolders, AreTheProgramsFolderOrTellWhyNot)
{
    const CacheFolderCase& c = GetParam();
    QTemporaryDir dir;
    const auto value = [&](const char* v) {
        const QByteArray text(v);
        if (text.isEmpty())
            return QByteArray();
        if (text.startsWith("rel:"))
            return text.mid(4);
        return QFile::encodeName(dir.filePath(QString::fromUtf8(text)));
    };
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
    if (*c.file) {
        ASSERT_TRUE(QFile(dir.filePath(QString::fromUtf8(c.file))).open(QIODevice::WriteOnly));
    }
    const QString board = dir.filePath(QStringLiteral("home/board.tvd"));
    ASSERT_TRUE(QFile(board).open(QIODevice::WriteOnly));
    platform::setCacheFolder(QString());
    QString why = QStringLiteral("not cleared");
    QString folder;
    {
        const EnvironmentValue xdg("XDG_CACHE_HOME", value(c.xdg));
        const EnvironmentValue home("HOME", value(c.home));
        // Looking for a copy makes none of the folders it looks in.
        const QStringList before = treeOf(dir.path());
        EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), std::string());
        EXPECT_EQ(treeOf(dir.path()), before);
        folder = platform::cacheFolder(&why);
    }
    if (!*c.base) {
        EXPECT_EQ(folder.toStdString(), "");
        EXPECT_EQ(why.toStdString(), c.noneWhy);
        return;
    }
    const QString expected = programCacheIn(dir.filePath(QString::fromUtf8(c.base)));
    EXPECT_EQ(folder.toStdString(), expected.toStdString());
    EXPECT_EQ(why.toStdString(), c.err == 0 ? std::string() : strerrorText(c.err).toStdString());
    if (c.err == 0) {
        EXPECT_EQ(statOf(expected).st_mode & 0777, mode_t(0700));
    } else {
        EXPECT_FALSE(QFileInfo(expected).isDir());
    }
    // A home folder that is not there is not made.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).contains(QStringLiteral("gone")),
              false);
}

INSTANTIATE_TEST_SUITE_P(
    Caches, CacheFolders,
    ::testing::Values(
        CacheFolderCase{"UnderXdgCacheHome", "xdg", "home", "", "xdg", 0, ""},
        CacheFolderCase{"UnderTheHomeFolder", "", "home", "", "home/.cache", 0, ""},
        CacheFolderCase{"RelativeXdgCacheHomeIgnored", "rel:xdg", "home", "", "home/.cache", 0, ""},
        CacheFolderCase{"DotCacheIsAFile", "", "home", "home/.cache", "home/.cache", ENOTDIR, ""},
        CacheFolderCase{"XdgCacheHomeUnderAFile", "blocker/cache", "home", "blocker", "blocker/cache", ENOTDIR, ""},
        CacheFolderCase{"HomeFolderNotThere", "", "gone", "", "gone/.cache", ENOENT, ""},
        CacheFolderCase{"NoHome", "", "", "", "", 0, "HOME is not set"},
        CacheFolderCase{"RelativeHome", "", "rel:home", "", "", 0, "HOME is not an absolute path"}),
    [](const ::testing::TestParamInfo<CacheFolderCase>& i) { return std::string(i.param.name); });

// Where neither the file's folder nor the cache folder takes the copy, the save is refused
// before the file is touched, naming both folders with the reason that stopped each (for a
// cache folder that cannot be made, the reason it could not be made); a cache folder that
// cannot be made is never replaced by the temporary folder, which a restart may empty, and
// with no home folder there is no cache folder to name.
enum class CacheState {
    Closed,          // it exists, closed to the saver
    UnderAFile,      // XDG_CACHE_HOME lies under an ordinary file
    InAClosedFolder, // XDG_CACHE_HOME is to be made in a folder closed to the saver
    NoHome,          // neither HOME nor XDG_CACHE_HOME is set
};
struct NoCopyCase {
    const char* name;
    CacheState cache;
};
void PrintTo(const NoCopyCase& c, std::ostream* os) { *os << c.name; }

class NowhereForTheCopy : public ReplacedFiles, public ::testing::WithParamInterface<NoCopyCase> {};

TEST_P(NowhereForTheCopy, RefusesTheSaveNamingBothFolders)
{
    const NoCopyCase c = GetParam();
    if (!runByAdministrator() || !accounts())
        GTEST_SKIP() << "folders closed to the saver need the administrator and the account nobody";
    const QString board = make(QStringLiteral("board.tvd"), "old board");
    setOwner(board, accounts()->nobody, accounts()->nogroup, 0644);
    QString cacheFolder;
    QByteArray xdg, home = qgetenv("HOME");
    int cacheErr = EACCES;
    switch (c.cache) {
    case CacheState::Closed:
        cacheFolder = cache.filePath(QStringLiteral("closed"));
        ASSERT_TRUE(QDir().mkdir(cacheFolder));
        platform::setCacheFolder(cacheFolder);
        break;
    case CacheState::UnderAFile: {
        // Under an ordinary file: no folder can be made there.
        const QString blocker = cache.filePath(QStringLiteral("blocker"));
        QFile(blocker).open(QIODevice::WriteOnly);
        xdg = QFile::encodeName(blocker + QStringLiteral("/cache"));
        cacheFolder = programCacheIn(blocker + QStringLiteral("/cache"));
        cacheErr = ENOTDIR;
        break;
    }
    case CacheState::InAClosedFolder: {
        const QString closed = cache.filePath(QStringLiteral("closed"));
        ASSERT_TRUE(QDir().mkdir(closed));
        ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0755), 0);
        xdg = QFile::encodeName(closed + QStringLiteral("/cache"));
        cacheFolder = programCacheIn(closed + QStringLiteral("/cache"));
        break;
    }
    case CacheState::NoHome:
        home = QByteArray();
        break;
    }
    if (c.cache != CacheState::Closed)
        platform::setCacheFolder(QString());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    // The saver's temporary folder is one of the test's, open to it as /tmp is: a copy put
    // there would be seen.
    const QString temporaire = cache.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(temporaire));
    ASSERT_EQ(::chmod(QFile::encodeName(temporaire).constData(), 0777), 0);
    ChildReport r;
    {
        const EnvironmentValue xdgValue("XDG_CACHE_HOME", xdg);
        const EnvironmentValue homeValue("HOME", home);
        const EnvironmentValue tmpValue("TMPDIR", QFile::encodeName(temporaire));
        r = runInChild(accounts()->nobody, {accounts()->nogroup}, [&](QString& text) {
            platform::WriteReport report;
            const bool saved = platform::writeBinaryFile(board, "new board", &text, &report);
            return saved ? 2 : report.outcome == platform::WriteOutcome::Unchanged ? 1 : 3;
        });
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    EXPECT_EQ(r.code, 1) << r.text.toStdString();
    const QString ownRefusal = QStringLiteral("The old content could not be copied aside in the folder \"%1\" (%2)")
                                   .arg(dir.path(), strerrorText(EACCES));
    const QString expected =
        c.cache == CacheState::NoHome
            ? ownRefusal + QStringLiteral(" and there is no cache folder (HOME is not set)")
            : ownRefusal + QStringLiteral(" nor in the folder \"%1\" (%2)").arg(cacheFolder, strerrorText(cacheErr));
    EXPECT_EQ(r.text.toStdString(), expected.toStdString());
    EXPECT_EQ(readBytes(board), QByteArray("old board"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("board.tvd")});
    EXPECT_EQ(entries(temporaire), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Caches, NowhereForTheCopy,
                         ::testing::Values(NoCopyCase{"CacheFolderClosed", CacheState::Closed},
                                           NoCopyCase{"CacheFolderCannotBeMade", CacheState::UnderAFile},
                                           NoCopyCase{"CacheFolderInAClosedFolder", CacheState::InAClosedFolder},
                                           NoCopyCase{"NoHomeFolder", CacheState::NoHome}),
                         [](const ::testing::TestParamInfo<NoCopyCase>& i) { return std::string(i.param.name); });

// The copy a crash left is found for the message that refuses the damaged file: beside it (its
// links followed) or in the cache folder under the name that tells it is this file's, the
// newest when there are several; never the copy of a file of the same name elsewhere, nor
// one in the cache under the file's name alone, which may be any folder's.
TEST_F(ReplacedFiles, TheCopyACrashLeftIsFoundForTheRefusal)
{
    const QString board = make(QStringLiteral("board.tvd"), "");
    EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), std::string());
    make(QStringLiteral("other (before saving).tvd"), "not this board's");
    EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), std::string());
    QFile(cache.filePath(QStringLiteral("board (before saving).tvd"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), std::string());
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("elsewhere"))));
    const QString twin = make(QStringLiteral("elsewhere/board.tvd"), "");
    const QString twinCopy = platform::oldContentCopyInCache(twin);
    QFile(twinCopy).open(QIODevice::WriteOnly);
    EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), std::string());
    EXPECT_EQ(platform::oldContentCopyOf(twin).toStdString(), twinCopy.toStdString());

    const QString inCache = platform::oldContentCopyInCache(board);
    EXPECT_TRUE(inCache.startsWith(cache.filePath(QStringLiteral("board (before saving, ")))) << inCache.toStdString();
    EXPECT_NE(inCache, twinCopy);
    QFile(inCache).open(QIODevice::WriteOnly);
    EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), inCache.toStdString());

    const QString beside = make(QStringLiteral("board (before saving 3).tvd"), "old board");
    const QDateTime later = QDateTime::currentDateTime().addSecs(60);
    QFile besideFile(beside);
    ASSERT_TRUE(besideFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(besideFile.setFileTime(later, QFileDevice::FileModificationTime));
    besideFile.close();
    EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), beside.toStdString());
    const QString link = path(QStringLiteral("link.tvd"));
    ASSERT_TRUE(QFile::link(board, link));
    EXPECT_EQ(platform::oldContentCopyOf(link).toStdString(), beside.toStdString());
}

// A save killed mid-write leaves the old content in a copy whose name fits the name-length
// limit, begins with the file's name and is this file's alone: that file finds it (by its
// name, a link to it, or through a linked folder); a file of the same name in another folder
// does not, nor a neighbour whose long name differs only at its end. Beside the file, a name
// that fits whole is the one earlier versions gave; one cut short carries the file's tag, as
// in the cache folder, where the copy goes when its folder takes no new file. Parlex's copy of
// a file (a language file of Tavrin's) is found from Tavrin, and looking makes no folder.
enum class CopyPlace {
    Beside,     // the file's folder takes the copy
    Cache,      // the file's folder takes no new file: the saver's cache folder
    ParlexCache // the same, saved by Parlex and looked for from Tavrin
};
struct CacheCopyCase {
    const char* name;
    int bytes;      // the file's name's length in bytes
    int extension;  // of which its extension, dot included
    char16_t letter; // the name's letter ('a', 'é', 'Ж', '中'), 'a' filling what is left
    CopyPlace place;
};
void PrintTo(const CacheCopyCase& c, std::ostream* os) { *os << c.name; }

// A name of that many bytes, its extension of that many.
QString nameOfLength(int bytes, int extension, char16_t letter)
{
    const qsizetype size = QString(QChar(letter)).toUtf8().size();
    const auto run = [&](int length) {
        QString text;
        for (; length >= size; length -= int(size))
            text += QChar(letter);
        return text + QString(length, QLatin1Char('a'));
    };
    return run(bytes - extension) + QLatin1Char('.') + run(extension - 1);
}

// A name of the same length that differs from it only in the last letter before its
// extension ("…_1.tvd" and "…_2.tvd").
QString neighbourOf(const QString& name)
{
    QString neighbour = name;
    const qsizetype last = name.lastIndexOf(QLatin1Char('.')) - 1;
    neighbour[last] = QChar(char16_t(name[last].unicode() + 1));
    return neighbour;
}

class KilledWithACopyAside : public ReplacedFiles, public ::testing::WithParamInterface<CacheCopyCase> {};

TEST_P(KilledWithACopyAside, LeavesACopyThatOnlyThisFileFinds)
{
    const CacheCopyCase& c = GetParam();
    const bool closed = c.place != CopyPlace::Beside;
    if (closed && runByAdministrator() && !accounts())
        GTEST_SKIP() << "a folder closed to the saver needs the account nobody";
    const QString name = nameOfLength(c.bytes, c.extension, c.letter);
    ASSERT_EQ(QFile::encodeName(name).size(), c.bytes);
    const QString neighbourName = neighbourOf(name);
    ASSERT_EQ(QFile::encodeName(neighbourName).size(), c.bytes);
    for (const char* folder : {"a", "b"})
        ASSERT_TRUE(QDir().mkdir(path(QString::fromLatin1(folder))));
    const QByteArray old = "the old board, whole";
    const QString board = make(QStringLiteral("a/") + name, old);
    const QString neighbour = make(QStringLiteral("a/") + neighbourName, "its neighbour");
    const QString twin = make(QStringLiteral("b/") + name, "another board of that name");
    // Written in place: a second name beside an open folder, or a folder that takes no new file.
    if (!closed) {
        ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("second"))).constData()), 0);
    }
    const bool asNobody = closed && runByAdministrator();
    if (asNobody)
        setOwner(board, accounts()->nobody, accounts()->nogroup, 0644);
    if (closed) {
        ASSERT_EQ(::chmod(QFile::encodeName(path(QStringLiteral("a"))).constData(), 0555), 0);
    }
    // Parlex's and Tavrin's cache folders under one base, as in the user's home.
    const QString base = cache.filePath(QStringLiteral("base"));
    if (c.place == CopyPlace::ParlexCache) {
        ASSERT_TRUE(QDir().mkdir(base));
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0777), 0);
        platform::setCacheFolder(QString());
    }
    const EnvironmentValue xdg("XDG_CACHE_HOME", c.place == CopyPlace::ParlexCache ? QFile::encodeName(base)
                                                                                   : qgetenv("XDG_CACHE_HOME"));
    const ChildReport r = runInChild(asNobody ? accounts()->nobody : 0,
                                     asNobody ? std::vector<gid_t>{accounts()->nogroup} : std::vector<gid_t>{},
                                     [&](QString& text) {
        const ProgramName saver(c.place == CopyPlace::ParlexCache ? QStringLiteral("Parlex")
                                                                  : QCoreApplication::applicationName());
        saveKilledAfterItsFirstBytes(board, text);
        return 0;
    });
    ::chmod(QFile::encodeName(path(QStringLiteral("a"))).constData(), 0777);
    ASSERT_EQ(r.signal, SIGKILL) << r.text.toStdString();
    const QString copyFolder = c.place == CopyPlace::Beside  ? path(QStringLiteral("a"))
                               : c.place == CopyPlace::Cache ? cache.path()
                                                             : programCacheIn(base, QStringLiteral("Parlex"));
    QStringList copies = entries(copyFolder);
    copies.removeAll(name);
    copies.removeAll(neighbourName);
    ASSERT_EQ(copies.size(), 1) << copies.join(QStringLiteral(", ")).toStdString();
    const QString copy = platform::joinPath(copyFolder, copies[0]);
    EXPECT_LE(QFile::encodeName(copies[0]).size(), 255);
    EXPECT_TRUE(copies[0].startsWith(name.left(std::min<qsizetype>(name.indexOf(QLatin1Char('.')), 20))))
        << copies[0].toStdString();
    EXPECT_EQ(readBytes(copy), old);
    // Looked for from Tavrin, whose cache folder is not there.
    const ProgramName looker(c.place == CopyPlace::ParlexCache ? QStringLiteral("Tavrin")
                                                               : QCoreApplication::applicationName());
    const QString inCache = platform::oldContentCopyInCache(board);
    // The tag and what follows it, as the cache folder's name for this file ends.
    const QString tagged = QFileInfo(inCache).fileName().mid(
        QFileInfo(inCache).fileName().lastIndexOf(QStringLiteral(" (before saving, ")));
    if (c.place == CopyPlace::Cache) {
        EXPECT_EQ(inCache.toStdString(), copy.toStdString());
    } else if (c.place == CopyPlace::Beside) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString whole = name.left(dot) + QStringLiteral(" (before saving)") + name.mid(dot);
        if (QFile::encodeName(whole).size() <= 255) {
            EXPECT_EQ(copies[0].toStdString(), whole.toStdString());
        } else {
            EXPECT_TRUE(copies[0].endsWith(tagged)) << copies[0].toStdString() << " / " << tagged.toStdString();
        }
    } else {
        EXPECT_EQ(copies[0].toStdString(), QFileInfo(inCache).fileName().toStdString());
    }
    EXPECT_EQ(platform::oldContentCopyOf(board).toStdString(), copy.toStdString());
    EXPECT_EQ(platform::oldContentCopyOf(neighbour).toStdString(), std::string());
    EXPECT_EQ(platform::oldContentCopyOf(twin).toStdString(), std::string());
    const QString link = path(QStringLiteral("link.tvd"));
    ASSERT_TRUE(QFile::link(board, link));
    EXPECT_EQ(platform::oldContentCopyOf(link).toStdString(), copy.toStdString());
    const QString linkedFolder = path(QStringLiteral("la"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("a")), linkedFolder));
    // Beside the file, named as it is reached through the linked folder.
    const QString throughFolder = platform::oldContentCopyOf(linkedFolder + QLatin1Char('/') + name);
    EXPECT_EQ(QFileInfo(throughFolder).canonicalFilePath().toStdString(), QFileInfo(copy).canonicalFilePath().toStdString());
    if (c.place == CopyPlace::ParlexCache) {
        EXPECT_EQ(treeOf(base), (QStringList{QFileInfo(copyFolder).fileName(),
                                             QFileInfo(copyFolder).fileName() + QLatin1Char('/') + copies[0]}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Caches, KilledWithACopyAside,
    ::testing::Values(
        CacheCopyCase{"ShortName", 9, 4, u'a', CopyPlace::Cache},
        CacheCopyCase{"NameAtTheLimit", 255, 4, u'a', CopyPlace::Cache},
        CacheCopyCase{"AccentedNameAtTheLimit", 255, 4, u'\u00E9', CopyPlace::Cache},
        CacheCopyCase{"ExtensionAlmostAtTheLimit", 255, 251, u'a', CopyPlace::Cache},
        CacheCopyCase{"AccentedExtensionAlmostAtTheLimit", 255, 251, u'\u00E9', CopyPlace::Cache},
        CacheCopyCase{"ChineseNeighboursInTheCache", 246, 4, u'\u4E2D', CopyPlace::Cache},
        CacheCopyCase{"ShortNameBeside", 9, 4, u'a', CopyPlace::Beside},
        CacheCopyCase{"NameThatJustFitsBeside", 239, 4, u'a', CopyPlace::Beside},
        CacheCopyCase{"NameOneByteTooLongBeside", 240, 4, u'a', CopyPlace::Beside},
        CacheCopyCase{"NameAtTheLimitBeside", 255, 4, u'a', CopyPlace::Beside},
        CacheCopyCase{"CyrillicNeighboursBeside", 246, 4, u'\u0416', CopyPlace::Beside},
        CacheCopyCase{"ChineseNeighboursBeside", 246, 4, u'\u4E2D', CopyPlace::Beside},
        CacheCopyCase{"ChineseExtensionAlmostAtTheLimitBeside", 255, 251, u'\u4E2D', CopyPlace::Beside},
        CacheCopyCase{"ShortNameInParlexsCache", 9, 4, u'a', CopyPlace::ParlexCache},
        CacheCopyCase{"CyrillicNeighboursInParlexsCache", 246, 4, u'\u0416', CopyPlace::ParlexCache}),
    [](const ::testing::TestParamInfo<CacheCopyCase>& i) { return std::string(i.param.name); });

// Each program keeps its copies in the cache folder of its own name, whatever name or link it
// was started by (Qt takes argv[0]'s until the program gives its own), so that the other
// program finds a copy that a save cut short left: saved by one started through a link, looked
// for by the other started through another.
struct StartedByLinkCase {
    const char* name;
    const char* saver;  // the program that saves, and the link it was started by
    const char* saverLink;
    const char* looker; // the one that looks for the copy, and its link
    const char* lookerLink;
};
void PrintTo(const StartedByLinkCase& c, std::ostream* os) { *os << c.name; }

class StartedByLink : public ReplacedFiles, public ::testing::WithParamInterface<StartedByLinkCase> {};

TEST_P(StartedByLink, CopiesGoWhereTheOtherProgramLooks)
{
    const StartedByLinkCase& c = GetParam();
    if (runByAdministrator() && !accounts())
        GTEST_SKIP() << "a folder closed to the saver needs the account nobody";
    const QByteArray old = "the old board, whole";
    const QString board = linkedBoard(old, runByAdministrator());
    if (!runByAdministrator()) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    }
    const QString base = cache.filePath(QStringLiteral("base"));
    ASSERT_TRUE(QDir().mkdir(base));
    ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0777), 0);
    platform::setCacheFolder(QString());
    const EnvironmentValue xdg("XDG_CACHE_HOME", QFile::encodeName(base));
    // As a program's main() starts: the name Qt took from the link, then the program's own.
    const auto startedBy = [](const char* link, const char* program) {
        QCoreApplication::setApplicationName(QString::fromUtf8(link));
        platform::prepareProcess(QString::fromUtf8(program), 0, nullptr);
    };
    const ChildReport saved = runInChild(runByAdministrator() ? accounts()->nobody : 0,
                                         runByAdministrator() ? std::vector<gid_t>{accounts()->nogroup} : std::vector<gid_t>{},
                                         [&](QString& text) {
        startedBy(c.saverLink, c.saver);
        saveKilledAfterItsFirstBytes(board, text);
        return 0;
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    ASSERT_EQ(saved.signal, SIGKILL) << saved.text.toStdString();
    // Only the saver's own folder was made, under its own name.
    EXPECT_EQ(entries(base).join(QStringLiteral(", ")).toStdString(), std::string(c.saver));
    const QString folder = programCacheIn(base, QString::fromUtf8(c.saver));
    const QStringList copies = entries(folder);
    ASSERT_EQ(copies.size(), 1) << copies.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(readBytes(platform::joinPath(folder, copies[0])), old);

    const ChildReport found = runInChild(0, {}, [&](QString& text) {
        startedBy(c.lookerLink, c.looker);
        text = platform::oldContentCopyOf(board);
        return 0;
    });
    EXPECT_EQ(found.code, 0);
    EXPECT_EQ(found.text.toStdString(), platform::joinPath(folder, copies[0]).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StartedByLink,
    ::testing::Values(StartedByLinkCase{"ParlexSavesTavrinFinds", "Parlex", "parlex", "Tavrin", "tavrin-dev"},
                      StartedByLinkCase{"TavrinSavesParlexFinds", "Tavrin", "tavrin-dev", "Parlex", "parlex"}),
    [](const ::testing::TestParamInfo<StartedByLinkCase>& i) { return std::string(i.param.name); });

// A copy a crash left is not overwritten: the next save's copy takes a name of its own, and
// only that one goes once the save is done.
TEST_F(ReplacedFiles, ACopyACrashLeftIsKept)
{
    const QString board = make(QStringLiteral("board.tvd"), "old");
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("b2.tvd"))).constData()), 0);
    make(QStringLiteral("board (before saving).tvd"), "older");
    QStringList meanwhile;
    ASSERT_TRUE(platform::writeBinaryFileInPieces(board, [&](const platform::PieceWriter& put) {
        meanwhile = entries();
        return put("new", 3);
    }));
    EXPECT_TRUE(meanwhile.contains(QStringLiteral("board (before saving 2).tvd"))) << meanwhile.join(", ").toStdString();
    EXPECT_EQ(readBytes(path(QStringLiteral("board (before saving).tvd"))), QByteArray("older"));
    EXPECT_EQ(entries().size(), 3);
}

// When the old content cannot be put back, the file is told damaged and the copy that holds
// the old content is left, named in the reason. (The copy is emptied from outside while the
// new content is written, so that putting it back fails.)
TEST_F(ReplacedFiles, AFileThatCouldNotBePutBackIsToldDamagedWithItsCopy)
{
    const QString board = make(QStringLiteral("board.tvd"), "old board");
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("b2.tvd"))).constData()), 0);
    int copyFd = -1;
    platform::setCreatedFileWatcher([&](const QString&, int fd) { copyFd = ::dup(fd); });
    QString error;
    platform::WriteReport report;
    EXPECT_FALSE(platform::writeBinaryFileInPieces(
        board,
        [&](const platform::PieceWriter& put) {
            put("ne", 2);
            EXPECT_EQ(::ftruncate(copyFd, 0), 0);
            return false;
        },
        &error, &report));
    ::close(copyFd);
    const QString copy = path(QStringLiteral("board (before saving).tvd"));
    EXPECT_EQ(report.outcome, platform::WriteOutcome::Damaged);
    EXPECT_EQ(report.oldContentKeptIn, copy);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(error, QStringLiteral("%1 (the old content is kept in \"%2\")").arg(report.reason, copy));
}

// ---- Access lists and extended attributes ----

// A folder whose files take user attributes (the temporary folder may not, on older tmpfs).
bool takesUserAttributes(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/probe"));
    QFile(QFile::decodeName(probe)).open(QIODevice::WriteOnly);
    const bool takes = ::setxattr(probe.constData(), "user.probe", "1", 1, 0) == 0;
    ::unlink(probe.constData());
    return takes;
}

// An access list as the system holds it: a version, then tag, permission and id per entry.
QByteArray accessList(std::initializer_list<std::tuple<quint16, quint16, quint32>> entries)
{
    QByteArray bytes;
    const auto add = [&](quint32 v, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char((v >> (8 * i)) & 0xff);
    };
    add(2, 4);
    for (const auto& [tag, perm, id] : entries) {
        add(tag, 2);
        add(perm, 2);
        add(id, 4);
    }
    return bytes;
}

QByteArray attribute(const QString& file, const char* name)
{
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(file).constData(), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray("(none)") : value.left(n);
}

class KeepingAttributes : public ReplacedFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(KeepingAttributes, AnAccessListEntryAndAUserAttributeAreKeptExactly)
{
    const bool twoNames = GetParam();
    if (!takesUserAttributes(dir.path()))
        GTEST_SKIP() << "the temporary folder's file system takes no user attributes";
    const QString board = make(QStringLiteral("board.tvd"), "old board");
    if (twoNames) {
        ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("b2.tvd"))).constData()), 0);
    }
    // Shared with a colleague: user::rw-, user:65534:rw-, group::r--, mask::rw-, other::r--.
    const quint32 none = 0xffffffffu;
    const QByteArray acl = accessList({{0x01, 6, none}, {0x02, 6, 65534}, {0x04, 4, none}, {0x10, 6, none}, {0x20, 4, none}});
    const QByteArray name = QFile::encodeName(board);
    if (::setxattr(name.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
        GTEST_SKIP() << "the temporary folder's file system takes no access lists";
    ASSERT_EQ(::setxattr(name.constData(), "user.project", "lamp", 4, 0), 0);
    const mode_t mode = statOf(board).st_mode & 07777;

    QString error;
    ASSERT_TRUE(platform::writeBinaryFile(board, "new board", &error)) << error.toStdString();
    EXPECT_EQ(readBytes(board), QByteArray("new board"));
    EXPECT_EQ(attribute(board, "system.posix_acl_access").toHex().toStdString(), acl.toHex().toStdString());
    EXPECT_EQ(attribute(board, "user.project"), QByteArray("lamp"));
    EXPECT_EQ(statOf(board).st_mode & 07777, mode);
}

INSTANTIATE_TEST_SUITE_P(Paths, KeepingAttributes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "InPlace" : "ByRename"; });

// A new file in a folder with a default access list gets what it would get if made
// directly: the folder's list, no attribute of the writer's own.
TEST_F(ReplacedFiles, ANewFileTakesTheFoldersDefaultAccessList)
{
    const QByteArray folder = QFile::encodeName(dir.path());
    const quint32 none = 0xffffffffu;
    const QByteArray acl = accessList({{0x01, 6, none}, {0x02, 6, 65534}, {0x04, 4, none}, {0x10, 4, none}, {0x20, 0, none}});
    if (::setxattr(folder.constData(), "system.posix_acl_default", acl.constData(), size_t(acl.size()), 0) != 0)
        GTEST_SKIP() << "the temporary folder's file system takes no access lists";
    const QString direct = make(QStringLiteral("made directly.tvd"), "x");
    QString error;
    ASSERT_TRUE(platform::writeBinaryFile(path(QStringLiteral("saved.tvd")), "x", &error)) << error.toStdString();
    EXPECT_EQ(statOf(path(QStringLiteral("saved.tvd"))).st_mode & 07777, statOf(direct).st_mode & 07777);
    EXPECT_EQ(attribute(path(QStringLiteral("saved.tvd")), "system.posix_acl_access").toHex().toStdString(),
              attribute(direct, "system.posix_acl_access").toHex().toStdString());
}

// A default access list of any length is read whole: past the entries a small buffer holds, a
// new file still gets what a file made there directly gets (other::--- kept, the named users'
// write kept through the mask), not the umask's mode.
class LongDefaultAccessList : public ReplacedFiles, public ::testing::WithParamInterface<int> {};

TEST_P(LongDefaultAccessList, ANewFileGetsWhatAFileMadeDirectlyGets)
{
    const int named = GetParam();
    const quint32 none = 0xffffffffu;
    // user::rw-, the named users rw-, group::r--, mask::rw-, other::---.
    QByteArray acl = accessList({{0x01, 6, none}});
    const QByteArray tail = accessList({{0x04, 4, none}, {0x10, 6, none}, {0x20, 0, none}});
    for (int i = 0; i < named; ++i)
        acl += accessList({{0x02, 6, quint32(20000 + i)}}).mid(4);
    acl += tail.mid(4);
    const QByteArray folder = QFile::encodeName(dir.path());
    if (::setxattr(folder.constData(), "system.posix_acl_default", acl.constData(), size_t(acl.size()), 0) != 0)
        GTEST_SKIP() << "the temporary folder's file system takes no access list of " << named << " entries";
    const mode_t umaskBefore = ::umask(022);
    const QString direct = make(QStringLiteral("made directly.tvd"), "x");
    QString error;
    const bool saved = platform::writeBinaryFile(path(QStringLiteral("saved.tvd")), "x", &error);
    ::umask(umaskBefore);
    ASSERT_TRUE(saved) << error.toStdString();
    EXPECT_EQ(statOf(direct).st_mode & 07777, mode_t(0660));
    EXPECT_EQ(statOf(path(QStringLiteral("saved.tvd"))).st_mode & 07777, mode_t(0660));
    EXPECT_EQ(attribute(path(QStringLiteral("saved.tvd")), "system.posix_acl_access").toHex().toStdString(),
              attribute(direct, "system.posix_acl_access").toHex().toStdString());
}

// Around the 123 named entries that fill 1,024 bytes, and well past them.
INSTANTIATE_TEST_SUITE_P(NamedEntries, LongDefaultAccessList, ::testing::Values(1, 123, 124, 130, 400));

// ---- Files the writer creates are private from their creation on ----

struct CreationCase {
    const char* name;
    bool exists;
    bool twoNames;
    mode_t mode; // of the existing file
};
void PrintTo(const CreationCase& c, std::ostream* os) { *os << c.name; }

class PrivateFromCreation : public ReplacedFiles, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(PrivateFromCreation, EveryFileTheWriterCreatesIsOpenToItsOwnerAlone)
{
    const CreationCase& c = GetParam();
    const QString board = path(QStringLiteral("board.tvd"));
    if (c.exists) {
        make(QStringLiteral("board.tvd"), "old private board");
        ASSERT_EQ(::chmod(QFile::encodeName(board).constData(), c.mode), 0);
        if (c.twoNames) {
            ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("b2.tvd"))).constData()), 0);
        }
    }
    QStringList created;
    platform::setCreatedFileWatcher([&](const QString& file, int fd) {
        struct stat st{};
        ::fstat(fd, &st);
        created << QStringLiteral("%1 %2").arg(platform::fileNamePart(file)).arg(st.st_mode & 0777, 3, 8, QLatin1Char('0'));
    });
    QString error;
    ASSERT_TRUE(platform::writeBinaryFile(board, "new private board", &error)) << error.toStdString();
    ASSERT_FALSE(created.isEmpty());
    for (const QString& file : created)
        EXPECT_TRUE(file.endsWith(QLatin1String(" 600"))) << file.toStdString();
    if (c.exists)
        EXPECT_EQ(statOf(board).st_mode & 07777, c.mode);
    else {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        EXPECT_EQ(statOf(board).st_mode & 07777, mode_t(0666 & ~mask));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PrivateFromCreation,
    ::testing::Values(CreationCase{"PrivateBoardReplacedByRename", true, false, 0600},
                      CreationCase{"PrivateBoardWrittenInPlace", true, true, 0600},
                      CreationCase{"SharedBoardReplacedByRename", true, false, 0664},
                      CreationCase{"NewBoard", false, false, 0}),
    [](const ::testing::TestParamInfo<CreationCase>& i) { return std::string(i.param.name); });

// A temporary is named after its file, so that one a crash left tells whose it was.
TEST_F(ReplacedFiles, ATemporaryIsNamedAfterItsFile)
{
    QStringList created;
    platform::setCreatedFileWatcher([&](const QString& file, int) { created << platform::fileNamePart(file); });
    ASSERT_TRUE(platform::writeBinaryFile(path(QStringLiteral("board.tvd")), "x"));
    ASSERT_EQ(created.size(), 1);
    EXPECT_TRUE(created[0].startsWith(QLatin1String(".board.tvd.tv"))) << created[0].toStdString();
    EXPECT_EQ(created[0].size(), 21);
}

// ---- Two saves at once ----

// Two programs saving one file with two names (written in place) at once: each round ends
// with one whole content, never a mixture.
TEST_F(ReplacedFiles, TwoSavesAtOnceOfAFileWithTwoNamesLeaveOneWholeContent)
{
    const QString board = make(QStringLiteral("board.tvd"), "old");
    const QString second = path(QStringLiteral("second.tvd"));
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(second).constData()), 0);
    const QByteArray a(200000, 'a'), b(150000, 'b');
    const auto save = [](const QString& name, const QByteArray& content, QString* error) {
        return platform::writeBinaryFileInPieces(
            name,
            [&](const platform::PieceWriter& put) {
                for (qsizetype at = 0; at < content.size(); at += 4096) {
                    if (!put(content.constData() + at, std::min<qsizetype>(4096, content.size() - at)))
                        return false;
                    QThread::yieldCurrentThread();
                }
                return true;
            },
            error);
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QString errorA, errorB;
        bool savedA = false, savedB = false;
        std::atomic<int> ready{0};
        // A standard thread, whose join ThreadSanitizer sees (a QThread's wait it does not).
        std::thread other([&] {
            ++ready;
            while (ready < 2) {
            }
            savedB = save(second, b, &errorB);
        });
        ++ready;
        while (ready < 2) {
        }
        savedA = save(board, a, &errorA);
        other.join();
        EXPECT_TRUE(savedA) << errorA.toStdString();
        EXPECT_TRUE(savedB) << errorB.toStdString();
        const QByteArray now = readBytes(board);
        EXPECT_TRUE(now == a || now == b) << "a mixture of " << now.size() << " bytes";
    }
    EXPECT_EQ(entries().size(), 2) << "no copy left behind";
}

// A save that has to wait for another program's save of the file shows the wait cursor until
// it is done; one that does not wait leaves the cursor alone.
TEST_F(ReplacedFiles, ASaveThatWaitsForAnotherShowsTheWaitCursor)
{
    const QString board = make(QStringLiteral("board.tvd"), "old");
    ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(path(QStringLiteral("b2.tvd"))).constData()), 0);
    QList<int> cursorWhileSaving;
    platform::setCreatedFileWatcher([&](const QString&, int) {
        const QCursor* c = QGuiApplication::overrideCursor();
        cursorWhileSaving << (c ? int(c->shape()) : -1);
    });
    for (const bool otherSaving : {false, true}) {
        SCOPED_TRACE(otherSaving ? "another program saving" : "alone");
        cursorWhileSaving.clear();
        // The other program's lock, let go of a moment after the save began waiting.
        const int other = ::open(QFile::encodeName(board).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(other, 0);
        struct flock lock{};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (otherSaving) {
            ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &lock), 0);
        }
        std::thread release([&] {
            if (otherSaving)
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::close(other);
        });
        QString error;
        const bool saved = platform::writeBinaryFile(board, "new", &error);
        release.join();
        EXPECT_TRUE(saved) << error.toStdString();
        EXPECT_EQ(cursorWhileSaving, QList<int>{otherSaving ? int(Qt::WaitCursor) : -1});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// ---- A folder that takes no new file ----

TEST_F(ReplacedFiles, AWritableFileInAFolderThatTakesNoNewFileIsSavedInPlace)
{
    if (runByAdministrator() && !accounts())
        GTEST_SKIP() << "needs the account nobody";
    const QString folder = path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString writable = folder + QStringLiteral("/circuit_v3.tvd");
    const QString readOnly = folder + QStringLiteral("/locked.tvd");
    const QString fresh = folder + QStringLiteral("/new.tvd");
    for (const QString& f : {writable, readOnly}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(writable).constData(), 0666), 0);
    // The saver's own file, as when run by an ordinary user: a file beside it is tried first.
    if (runByAdministrator()) {
        ASSERT_EQ(::chown(QFile::encodeName(writable).constData(), accounts()->nobody, accounts()->nogroup), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    const std::vector<gid_t> groups = runByAdministrator() ? std::vector<gid_t>{accounts()->nogroup} : std::vector<gid_t>{};
    const std::optional<QString> savedWritable = saveAsOrdinaryUser(groups, writable, "new");
    const std::optional<QString> savedReadOnly = saveAsOrdinaryUser(groups, readOnly, "new");
    const std::optional<QString> savedFresh = saveAsOrdinaryUser(groups, fresh, "new");
    ::chmod(QFile::encodeName(folder).constData(), 0755);

    ASSERT_TRUE(savedWritable && savedReadOnly && savedFresh) << "the child run failed";
    EXPECT_EQ(savedWritable->toStdString(), "");
    EXPECT_EQ(readBytes(writable), QByteArray("new"));
    EXPECT_EQ(statOf(writable).st_mode & 07777, mode_t(0666));
    // The file refuses: the caller names it.
    EXPECT_EQ(savedReadOnly->toStdString(), strerrorText(EACCES).toStdString());
    EXPECT_EQ(readBytes(readOnly), QByteArray("old"));
    // The folder refuses: the reason names it.
    EXPECT_EQ(savedFresh->toStdString(),
              QStringLiteral("The folder \"%1\" refused a new file: %2").arg(folder, strerrorText(EACCES)).toStdString());
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(entries(folder), (QStringList{QStringLiteral("circuit_v3.tvd"), QStringLiteral("locked.tvd")}));
}

// ---- Long names ----

struct LongNameCase {
    int bytes; // the name's length in bytes, extension included
    bool accented;
    bool exists;
    bool twoNames = false; // written in place, its old content copied beside it meanwhile
    int extension = 4;     // the extension's length in bytes, dot included (".tvd")
};
void PrintTo(const LongNameCase& c, std::ostream* os)
{
    *os << c.bytes << " bytes" << (c.extension != 4 ? " with a long extension" : "") << (c.accented ? ", accented" : "")
        << (c.twoNames ? ", written in place" : c.exists ? ", saved over" : ", new");
}

// A name of that many bytes: "é" (two bytes each) or "a", then ".tvd".
QString longName(const LongNameCase& c)
{
    if (c.extension != 4)
        return nameOfLength(c.bytes, c.extension, c.accented ? u'\u00E9' : u'a');
    QString name;
    int left = c.bytes - 4;
    if (c.accented)
        for (; left >= 2; left -= 2)
            name += QChar(0xE9);
    name += QString(left, QLatin1Char('a'));
    return name + QStringLiteral(".tvd");
}

class LongNames : public ReplacedFiles, public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(LongNames, SaveLikeAnyOther)
{
    const QString name = longName(GetParam());
    ASSERT_EQ(QFile::encodeName(name).size(), GetParam().bytes);
    const QString board = path(name);
    if (GetParam().exists)
        make(name, "old board");
    const QString second = path(QStringLiteral("second.tvd"));
    if (GetParam().twoNames) {
        ASSERT_EQ(::link(QFile::encodeName(board).constData(), QFile::encodeName(second).constData()), 0);
    }
    QString error;
    EXPECT_TRUE(platform::writeBinaryFile(board, "new board", &error)) << error.toStdString();
    EXPECT_EQ(readBytes(board), QByteArray("new board"));
    if (GetParam().twoNames) {
        EXPECT_EQ(readBytes(second), QByteArray("new board"));
        EXPECT_EQ(entries().size(), 2);
        EXPECT_TRUE(entries().contains(name));
    } else {
        EXPECT_EQ(entries(), QStringList{name});
    }
}

// Around the length at which a temporary name derived from the target's no longer fits.
std::vector<LongNameCase> longNameCases()
{
    std::vector<LongNameCase> cases;
    for (int bytes : {200, 248, 249, 250, 255})
        for (bool accented : {false, true})
            for (bool exists : {false, true})
                cases.push_back({bytes, accented, exists});
    // Written in place, with an extension that alone leaves no room for the copy's tag.
    for (bool accented : {false, true})
        cases.push_back({255, accented, true, true, 251});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongNames, ::testing::ValuesIn(longNameCases()));

TEST_F(ReplacedFiles, ANameLongerThanTheFolderAllowsIsRefusedWithItsReason)
{
    QString error;
    EXPECT_FALSE(platform::writeBinaryFile(path(QString(252, QLatin1Char('a')) + QStringLiteral(".tvd")), "x", &error));
    EXPECT_EQ(error.toStdString(), strerrorText(ENAMETOOLONG).toStdString());
    EXPECT_EQ(entries(), QStringList());
}

// ---- The file-size limit's signal ----

TEST_F(ReplacedFiles, PastTheFileSizeLimitAProgramIsToldWhyInsteadOfEnded)
{
    const QString board = path(QStringLiteral("board.tvd"));
    const ChildReport r = runInChild(0, {}, [&](QString& error) {
        std::signal(SIGXFSZ, SIG_DFL); // as a program starts
        platform::prepareProcess(QCoreApplication::applicationName(), 0, nullptr);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return platform::writeBinaryFile(board, QByteArray(10000, 'x'), &error) ? 0 : 1;
    });
    EXPECT_EQ(r.signal, 0) << "the program was ended by a signal";
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.text.toStdString(), LimiteTailleFichiers::Raison().toStdString());
}

} // namespace
