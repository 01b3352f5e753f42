#include "platform/print_queues.h"

#include "platform/app.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace platform {
namespace {

struct StatusCommand {
    QString standIn; // tests: run in place of the status command
    int timeoutMs = 15000;
};

StatusCommand& statusCommand()
{
    static StatusCommand c;
    return c;
}

enum class Status { Answered, Failed, TimedOut };

// The status command's output.
Status runStatus(const QStringList& arguments, QString& out)
{
    const StatusCommand& c = statusCommand();
    const QString program = testMode() ? c.standIn : QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (program.isEmpty())
        return Status::Failed;
    QProcess p;
    // Its words are read, so they must not be translated.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANGUAGE"));
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.setArguments(arguments);
    p.start();
    // A print server that does not answer must not hold the run for long.
    if (!p.waitForFinished(c.timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return Status::TimedOut;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return Status::Failed;
    out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return Status::Answered;
}

bool allDigits(QStringView s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QueueState readQueueState(const QString& listing, const QString& queue)
{
    QueueState s;
    const QStringList lines = listing.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(queue + QLatin1Char(' ')))
            continue;
        const QStringView rest = QStringView(line).mid(queue.size() + 1);
        if (rest.startsWith(QLatin1String("accepting requests"))) {
            s.known = true;
            s.accepting = true;
        } else if (rest.startsWith(QLatin1String("not accepting requests"))) {
            s.known = true;
            s.accepting = false;
        } else {
            continue;
        }
        // The reason stands indented on the lines that follow.
        QStringList words;
        for (qsizetype j = i + 1; j < lines.size() && !lines[j].isEmpty() && lines[j][0].isSpace(); ++j)
            if (!lines[j].trimmed().isEmpty())
                words << lines[j].trimmed();
        s.message = words.join(QLatin1Char(' '));
        return s;
    }
    return s;
}

long long readLastJob(const QString& listing, const QString& queue)
{
    long long last = 0;
    const QString prefix = queue + QLatin1Char('-');
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        const QString id = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!id.startsWith(prefix))
            continue;
        // A queue "A-1" has jobs "A-1-<n>": only digits may follow this queue's prefix.
        const QStringView number = QStringView(id).mid(prefix.size());
        if (allDigits(number))
            last = std::max(last, number.toLongLong());
    }
    return last;
}

QueueState askQueueState(const QString& queue)
{
    QString out;
    switch (runStatus({QStringLiteral("-a") + queue}, out)) {
    case Status::Answered: return readQueueState(out, queue);
    case Status::TimedOut: {
        QueueState s;
        s.timedOut = true;
        return s;
    }
    default: return QueueState();
    }
}

long long askLastJob(const QString& queue)
{
    // Completed jobs too: a job printed at once has left the queue by the time it is asked.
    QString out;
    return runStatus({QStringLiteral("-Wall"), QStringLiteral("-o") + queue}, out) == Status::Answered
        ? readLastJob(out, queue)
        : -1;
}

void setStatusCommandForTests(const QString& program, int timeoutMs)
{
    statusCommand() = {program, timeoutMs};
}

} // namespace platform
