#pragma once
// What the print system says about one of its queues: whether it takes jobs, and the jobs it
// holds. Qt sends a document without passing on the print system's refusal, so a print run
// asks before it starts and checks afterwards that a job was made.
//
// The print system's status command is run without a shell, the queue name attached to its
// option in one argument: no queue name can change what the command does.
#include <QString>

namespace platform {

struct QueueState {
    bool known = false;    // the print system answered for this queue
    bool accepting = true; // it takes jobs (a stopped queue still does: it holds them)
    QString message;       // what it says about the queue, such as why it refuses jobs
    bool timedOut = false; // the print system did not answer in time
};

// The queue's state; unknown when the print system cannot be asked.
QueueState askQueueState(const QString& queue);
// The highest number of the jobs the queue holds or has held; 0 when none, -1 when the print
// system cannot be asked.
long long askLastJob(const QString& queue);

// Tests: the program run in place of the status command, and how long it is waited for. In
// test mode the machine's own status command is never run: with no stand-in the print system
// cannot be asked, so no test depends on the print system of the machine it runs on.
void setStatusCommandForTests(const QString& program, int timeoutMs = 15000);

// The status command's answers read, in the C locale: its list of queues accepting jobs, and
// its list of jobs ("<queue>-<number> <user> ..." per line).
QueueState readQueueState(const QString& listing, const QString& queue);
long long readLastJob(const QString& listing, const QString& queue);

} // namespace platform
