// Kills the program's writes at random moments and checks what the next
// start finds. Each operation runs over and over in a child process, which
// tells the parent through a pipe what it begins and what it has finished;
// the parent sends SIGKILL at a random instant, runs the start-up check and
// compares the files with what was reported done.
//
//   tst_crash [--kills N] [--persons N] [--seed N] [--only NAME]
//
// Exit status 0 when every kill left whole records, nothing reported done
// was lost, no leftover survived the next start, and the identity index
// gave every record one row of its own.

#include "crashscenarios.h"
#include "support/currentbook.h"

#include "store/datacheck.h"
#include "store/writelock.h"
#include "base/fileerror.h"
#include "store/journal.h"
#include "store/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options {
    int kills = 100;
    int persons = 2000;
    unsigned seed = std::random_device{}();
    QString only;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray name = argv[i];
        const QByteArray value = argv[i + 1];
        if (name == "--kills")
            options.kills = value.toInt();
        else if (name == "--persons")
            options.persons = value.toInt();
        else if (name == "--seed")
            options.seed = value.toUInt();
        else if (name == "--only")
            options.only = QString::fromUtf8(value);
        else
            throw std::invalid_argument("usage: tst_crash [--kills N] [--persons N] [--seed N] [--only NAME]");
    }
    return options;
}

// What one child did, read from its end of the pipe.
struct ChildRun {
    std::vector<Report> reports;
    bool diedByItself = false;
};

using Clock = std::chrono::steady_clock;

class Child
{
public:
    Child(Scenario& scenario, unsigned seed)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("pipe");
        // No database connection may cross a fork: the child opens its own.
        closeCurrentBook();
        m_pid = ::fork();
        if (m_pid < 0)
            throw std::runtime_error("fork");
        if (m_pid == 0) {
            ::close(fds[0]);
            Channel channel(fds[1]);
            std::mt19937 random(seed);
            try {
                scenario.runChild(channel, random);
            } catch (const FileError& error) {
                channel.send({Report::Error});
                std::fprintf(stderr, "%s: %s\n", scenario.name(), qPrintable(error.message()));
            }
            ::_exit(3);
        }
        ::close(fds[1]);
        m_read = fds[0];
    }
    ~Child()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_read);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits for the next report; false when the child is gone.
    bool next(Report& report)
    {
        size_t got = 0;
        auto* bytes = reinterpret_cast<char*>(&report);
        while (got < sizeof report) {
            const ssize_t n = ::read(m_read, bytes + got, sizeof report - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            got += size_t(n);
        }
        m_run.reports.push_back(report);
        return true;
    }

    ChildRun killNow()
    {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_run.diedByItself = !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        m_pid = -1;
        Report report;
        while (next(report)) {
        }
        return std::move(m_run);
    }

private:
    pid_t m_pid = -1;
    int m_read = -1;
    ChildRun m_run;
};

// How long one operation takes here, so that the kills spread over it.
std::chrono::microseconds operationTime(Scenario& scenario, unsigned seed)
{
    constexpr int operations = 5;
    Child child(scenario, seed);
    Report report;
    while (child.next(report) && report.kind != Report::Ready) {
    }
    const auto start = Clock::now();
    int done = 0;
    while (done < operations && child.next(report))
        done += report.kind == Report::Done ? 1 : 0;
    const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    (void)child.killNow();
    if (done < operations)
        throw std::runtime_error(std::string(scenario.name()) + ": the operation fails on its own");
    return spent / operations;
}

QStringList leftovers()
{
    static const QStringList kept = {dataFileName, backupFileName, lockFileName, settingsFileName};
    QStringList names;
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        if (!kept.contains(name) && !name.startsWith(indexFileName))
            names << name;
    return names;
}

// What is wrong with the identity index after a start: every record has
// exactly one row, and no UID is given twice.
QString indexProblem(AddressBook& book)
{
    const QString rebuilt = book.openIndex();
    if (!rebuilt.isEmpty())
        return rebuilt;
    const qint64 records = book.dataFileExists() ? qint64(book.readAllRecords().size()) : 0;
    std::set<QString> uids;
    std::int32_t expected = 0;
    for (const auto& [uid, id] : book.indexRows()) {
        if (id != ++expected)
            return QStringLiteral("row of id %1 where %2 was due").arg(id).arg(expected);
        if (!uids.insert(uid).second)
            return QStringLiteral("UID %1 twice").arg(uid);
    }
    if (expected != records)
        return QStringLiteral("%1 rows for %2 records").arg(expected).arg(records);
    return {};
}

QByteArray logBytes()
{
    QFile log(lockFileName);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

struct Tally {
    int kills = 0;
    int leftToFinish = 0;   // the next start found work: leftovers or changes in the log
    int torn = 0;           // records neither before nor after
    int lost = 0;           // reported done but not there
    int damaged = 0;        // the start-up check found the file damaged
    int litterAfterStart = 0;
    int indexOutOfStep = 0; // the index not one row per record after the start
    int failures = 0;       // the child failed by itself
};

Tally runScenario(Scenario& scenario, const Options& options, std::mt19937& random)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        throw std::runtime_error("cannot enter a temporary folder");

    scenario.prepare(options.persons);
    const auto perOperation = operationTime(scenario, random());
    scenario.prepare(options.persons);
    // Up to three operations long: the kill lands anywhere in the first ones.
    std::uniform_int_distribution<std::int64_t> delay(0, std::max<std::int64_t>(3 * perOperation.count(), 1000));

    Tally tally;
    for (int round = 0; round < options.kills; ++round) {
        if (scenario.wantsFreshStart())
            scenario.prepare(options.persons);
        Child child(scenario, random());
        Report report;
        while (child.next(report) && report.kind != Report::Ready) {
        }
        const auto until = Clock::now() + std::chrono::microseconds(delay(random));
        while (Clock::now() < until) {
            // Busy until the moment: a sleep would wake far later on a loaded machine.
        }
        const ChildRun run = child.killNow();
        ++tally.kills;
        if (run.diedByItself || std::any_of(run.reports.begin(), run.reports.end(),
                                            [](const Report& r) { return r.kind == Report::Error; })) {
            ++tally.failures;
            continue;
        }
        if (!leftovers().isEmpty() || !parseLog(logBytes()).changes.empty())
            ++tally.leftToFinish;

        // The next start.
        const DataFileCheck check = currentBook().checkDataFile();
        if (check.damaged) {
            ++tally.damaged;
            std::fprintf(stderr, "%s, kill %d: %s\n", scenario.name(), round + 1, qPrintable(check.problem));
        }
        if (!leftovers().isEmpty()) {
            ++tally.litterAfterStart;
            std::fprintf(stderr, "%s, kill %d: left %s\n", scenario.name(), round + 1,
                         qPrintable(leftovers().join(u' ')));
        }
        if (const QString problem = indexProblem(currentBook()); !problem.isEmpty()) {
            ++tally.indexOutOfStep;
            std::fprintf(stderr, "%s, kill %d: index: %s\n", scenario.name(), round + 1, qPrintable(problem));
        }
        const Verdict verdict = scenario.check(run.reports);
        tally.torn += verdict.torn;
        tally.lost += verdict.lost;
        if (!verdict.note.isEmpty())
            std::fprintf(stderr, "%s, kill %d: %s\n", scenario.name(), round + 1, qPrintable(verdict.note));
    }
    QDir::setCurrent(previous);
    return tally;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = parseOptions(argc, argv);
        std::mt19937 random(options.seed);
        std::printf("seed %u, %d persons, %d kills per operation\n\n", options.seed, options.persons, options.kills);
        std::printf("%-22s %6s %14s %5s %5s %8s %19s %6s %9s\n", "operation", "kills", "left to finish", "torn",
                    "lost", "damaged", "litter after start", "index", "failures");
        bool clean = true;
        for (const auto& scenario : allScenarios()) {
            if (!options.only.isEmpty() && options.only != QLatin1String(scenario->name()))
                continue;
            const Tally t = runScenario(*scenario, options, random);
            std::printf("%-22s %6d %14d %5d %5d %8d %19d %6d %9d\n", scenario->name(), t.kills, t.leftToFinish,
                        t.torn, t.lost, t.damaged, t.litterAfterStart, t.indexOutOfStep, t.failures);
            std::fflush(stdout);
            clean = clean && t.torn == 0 && t.lost == 0 && t.damaged == 0 && t.litterAfterStart == 0
                && t.indexOutOfStep == 0 && t.failures == 0;
        }
        if (options.only.isEmpty() || options.only == u"two copies") {
            const QString concurrent = checkTwoCopiesAppending(options.persons / 10);
            std::printf("\ntwo copies appending at once: %s\n", concurrent.isEmpty() ? "ids 1..N, none twice, none lost"
                                                                                       : qPrintable(concurrent));
            clean = clean && concurrent.isEmpty();
        }
        // Before the statics of Qt's database registry go.
        closeCurrentBook();
        return clean ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
