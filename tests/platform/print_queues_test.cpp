// The print system's answers about its queues, as its status command gives them in the C locale.
#include "platform/print_queues.h"

#include "platform/printer.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Five queues: a stopped one (it still takes jobs and holds them), two that refuse jobs, one
// with their reason, one good, and one whose name begins like another's.
const QString kAcceptance = QStringLiteral(
    "Stopped accepting requests since Sun Dec 13 11:09:58 2026\n"
    "Silent not accepting requests since Sun Dec 13 11:09:58 2026 -\n"
    "\tRejecting Jobs\n"
    "PDF accepting requests since Sun Dec 13 11:09:56 2026\n"
    "PDF-2 not accepting requests since Sun Dec 13 11:09:57 2026 -\n"
    "\tOut of paper, back at noon\n");

struct QueueCase {
    const char* queue;
    bool known, accepting;
    const char* message;
};
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.queue; }
class QueueStates : public ::testing::TestWithParam<QueueCase> {};

TEST_P(QueueStates, AsThePrintSystemSaysThem)
{
    const QueueState s = readQueueState(kAcceptance, QString::fromUtf8(GetParam().queue));
    EXPECT_EQ(s.known, GetParam().known);
    EXPECT_EQ(s.accepting, GetParam().accepting);
    EXPECT_EQ(s.message, QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Queues, QueueStates,
                         ::testing::Values(QueueCase {"Stopped", true, true, ""},
                                           QueueCase {"Silent", true, false, "Rejecting Jobs"},
                                           QueueCase {"PDF", true, true, ""},
                                           QueueCase {"PDF-2", true, false, "Out of paper, back at noon"},
                                           // Not listed (or only the start of a listed name): no answer.
                                           QueueCase {"PD", false, true, ""},
                                           QueueCase {"Missing", false, true, ""}));

TEST(QueueJobs, HighestNumberOfThatQueueOnly)
{
    const QString jobs = QStringLiteral("PDF-2                   root              1024   Sun Dec 13 11:10:02 2026\n"
                                        "PDF-12                  root              2048   Sun Dec 13 11:11:02 2026\n"
                                        "PDF-A-40                root              2048   Sun Dec 13 11:12:02 2026\n"
                                        "Stopped-31              root              1024   Sun Dec 13 11:10:02 2026\n");
    EXPECT_EQ(readLastJob(jobs, QStringLiteral("PDF")), 12);
    // A queue "PDF-A" has jobs "PDF-A-<n>", never counted as the queue "PDF"'s.
    EXPECT_EQ(readLastJob(jobs, QStringLiteral("PDF-A")), 40);
    EXPECT_EQ(readLastJob(jobs, QStringLiteral("Stopped")), 31);
    EXPECT_EQ(readLastJob(jobs, QStringLiteral("Bureau")), 0);
    EXPECT_EQ(readLastJob(QString(), QStringLiteral("PDF")), 0);
}

// A stand-in for the status command in folder: each run adds a line (its arguments) to the
// file "runs" beside it, then runs body.
QString writeStatusCommand(const QString& folder, const QString& name, const QString& body)
{
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1/runs'\n%2\n").arg(folder, body).toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

int statusRuns(const QString& folder)
{
    return int(readBytes(QDir(folder).filePath(QStringLiteral("runs"))).count('\n'));
}

// Tests never ask the machine's print system, even with its status command first on the path.
TEST(StatusCommand, TheMachinesOwnIsNeverRunByATest)
{
    QTemporaryDir dir;
    writeStatusCommand(dir.path(), QStringLiteral("lpstat"), QStringLiteral("echo 'Office accepting requests'"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);
    const QueueState s = askQueueState(QStringLiteral("Office"));
    const long long last = askLastJob(QStringLiteral("Office"));
    qputenv("PATH", path);
    EXPECT_FALSE(s.known);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(statusRuns(dir.path()), 0);
    // The same program stood in is run, and its answer read.
    setStatusCommandForTests(QDir(dir.path()).filePath(QStringLiteral("lpstat")));
    EXPECT_TRUE(askQueueState(QStringLiteral("Office")).known);
    setStatusCommandForTests(QString());
    EXPECT_EQ(statusRuns(dir.path()), 1);
}

struct StandInCase {
    const char* name;
    const char* body; // what the status command does
    int timeoutMs;
    bool starts, ends;
    int runs; // times the status command was run in the print run
};
void PrintTo(const StandInCase& c, std::ostream* os) { *os << c.name; }
class StatusCommandInARun : public ::testing::TestWithParam<StandInCase> {};

// A print run asks whether the queue takes jobs and its last job, then after the run whether a
// job was made; a print system that does not answer holds the run once, not once per question.
TEST_P(StatusCommandInARun, AsksOnlyWhatItMay)
{
    const StandInCase& c = GetParam();
    QTemporaryDir dir;
    setStatusCommandForTests(writeStatusCommand(dir.path(), QStringLiteral("status"), QString::fromUtf8(c.body)),
                             c.timeoutMs);
    TestPrinter office {QStringLiteral("Office")};
    office.asksStatusCommand = true;
    Printer::setTestQueues({office}, office.name, dir.path());
    {
        Printer p;
        EXPECT_EQ(p.StartDoc(), c.starts);
        p.ScaleMode = ScaleInches;
        p.Line(0.5, 0.5, 3, 3);
        EXPECT_EQ(p.EndDoc(), c.ends);
    }
    Printer::setTestPrinters(QStringList(), {}, {});
    setStatusCommandForTests(QString());
    EXPECT_EQ(statusRuns(dir.path()), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusCommandInARun,
    ::testing::Values(StandInCase {"DoesNotAnswer", "exec sleep 30", 300, true, true, 1},
                      StandInCase {"Refuses",
                                   "printf 'Office not accepting requests since Sun Dec 13 11:09:58 2026 -\\n\\tOut of paper\\n'",
                                   15000, false, false, 1},
                      // Each listing of jobs holds one more: the run's job was made.
                      StandInCase {"Answers",
                                   "case \"$1\" in -a*) echo 'Office accepting requests since Sun Dec 13 11:09:58 2026';;\n"
                                   "*) echo \"Office-$(wc -l < \"$(dirname \"$0\")/runs\") me 1024 Sun Dec 13 11:10:02 2026\";; esac",
                                   15000, true, true, 3}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
