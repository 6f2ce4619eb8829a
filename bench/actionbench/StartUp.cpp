/*
 * Times a start of the program against startfloor's bare start. Each is spawned with stdout and
 * stderr sent to /dev/null, and its threads' CPU time and states are polled from /proc every
 * pollMs. It is killed once idle, and its CPU time comes from wait4. Its wall time is when its CPU
 * time last moved. startUp keeps, for each of the four figures, the largest value over the runs. A
 * program run that is idle without holding melees.mde open throws.
 */
#include "StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace qv::bench {

namespace {

constexpr int pollMs = 2;
// A process is idle once its threads have all slept this long with next to no CPU time.
constexpr int quietMs = 150;
// Up to 0.5 ms of CPU time over the quiet span still counts as idle.
constexpr std::uint64_t quietNs = 500'000;
// A process not idle within 60 s is killed, and the figure fails.
constexpr qint64 startBoundMs = 60'000;

struct ThreadsNow {
    std::uint64_t cpuNs = 0;  // every thread's time on a CPU so far
    int threads = 0;
    bool sleeping = true;  // every thread waits for something to do
};

ThreadsNow threadsOf(pid_t pid)
{
    ThreadsNow now;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!schedstat.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;  // a thread that just ended
        // The first field of a thread's schedstat is its time on a CPU in nanoseconds.
        now.cpuNs += schedstat.readAll().split(' ').value(0).toULongLong();
        const QByteArray line = stat.readAll();
        // The state field follows ") " after the thread's name. lastIndexOf finds the last ')'
        // even if the name holds one. For "12 (quirvane) S ...", the index lands on 'S'.
        const qsizetype state = line.lastIndexOf(')') + 2;
        now.sleeping = now.sleeping && state < line.size() && line[state] == 'S';
        ++now.threads;
    }
    // With no thread read, the process does not count as sleeping.
    now.sleeping = now.sleeping && now.threads > 0;
    return now;
}

struct Run {
    double cpuMs = 0;
    double wallMs = 0;  // to the last moment it worked
};

// Whether the process has that file open.
bool holdsOpen(pid_t pid, const QString& file)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString wanted = QFileInfo(file).canonicalFilePath();
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (QFileInfo(descriptors.filePath(fd)).symLinkTarget() == wanted)
            return true;
    return false;
}

// Started with its output set aside, followed until idle, then ended; an idle process that does
// not hold `mustHold` open has not started as it should (a box says why).
Run runUntilIdle(const QString& program, const QStringList& args, const QString& mustHold = QString())
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> texts{path};
    for (const QString& arg : args)
        texts.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program.toStdString());

    Run run;
    std::uint64_t lastCpu = 0, quietFrom = 0;
    qint64 quietSince = 0;
    for (;;) {
        QThread::msleep(pollMs);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            throw std::runtime_error(program.toStdString() + " ended before it was idle");
        const ThreadsNow now = threadsOf(pid);
        const qint64 at = clock.elapsed();
        // Wall time moves only when CPU time moved, so the closing quiet span is not counted.
        if (now.cpuNs != lastCpu)
            run.wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        lastCpu = now.cpuNs;
        // Quiet restarts when a thread is not sleeping or CPU has grown over 0.5 ms since
        // quietFrom. For example, 0.3 ms spread over 150 ms of sleep still ends the loop.
        if (!now.sleeping || now.cpuNs - quietFrom > quietNs) {
            quietFrom = now.cpuNs;
            quietSince = at;
        } else if (at - quietSince >= quietMs) {
            break;
        }
        if (at > startBoundMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            throw std::runtime_error(program.toStdString() + " never became idle");
        }
    }
    // The open files are checked before the kill, while /proc/<pid>/fd still exists.
    const bool started = mustHold.isEmpty() || holdsOpen(pid, mustHold);
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and gives its user and system times; their sum is the CPU time.
    wait4(pid, &status, 0, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    if (!started)
        throw std::runtime_error(program.toStdString() + " is idle without its database open");
    return run;
}

}  // namespace

ActionFigures startUp(const QString& benchFolder, const QString& installedProgram, int runs)
{
    const QString program = QDir(benchFolder).filePath(QStringLiteral("quirvane"));
    // The program is copied into the bench folder only when no copy exists there; an existing one
    // is reused.
    if (!QFile::exists(program)
        && (!QFile::copy(installedProgram, program)
            || !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        throw std::runtime_error("cannot copy the program into the bench's folder");
    const QString floor = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("startfloor"));
    // All four start at zero, so each max keeps the slowest run's value.
    BestTimes slowest{0, 0, 0, 0};
    for (int i = 0; i < runs; ++i) {
        const Run started = runUntilIdle(program, {}, QDir(benchFolder).filePath(QStringLiteral("melees.mde")));
        const Run floorRun = runUntilIdle(floor, {benchFolder});
        slowest.ms = std::max(slowest.ms, started.wallMs);
        slowest.cpuMs = std::max(slowest.cpuMs, started.cpuMs);
        slowest.floorMs = std::max(slowest.floorMs, floorRun.wallMs);
        slowest.floorCpuMs = std::max(slowest.floorCpuMs, floorRun.cpuMs);
    }
    // No pages, and marked as the slowest run, which Report notes on the line.
    return {slowest, 0, true};
}

}  // namespace qv::bench
