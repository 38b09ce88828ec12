// Peak memory of the vCard import and the iCalendar export as the user runs
// them: the rodokal executable started as a whole process on generated
// input, its peak resident set taken from the kernel when it ends. Beside
// each row its floor, the same executable's start-up (--version), and the
// target. Usage: bench_exchangememory [RODOKAL] [PERSONS] [ROWS] (the built
// executable, 1,000,000 persons and every row unless given; ROWS names some
// of "line", "cards", "small", "ics", separated by commas).

#include "generated.h"

#include "exchange/personexport.h"
#include "exchange/vcardreader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

struct Run {
    double peakMegabytes = 0;
    double seconds = 0;
    int exitCode = -1;
};

// A child's peak counts the memory of the process it was forked from until
// it runs the program: forked from this bench, whose inputs are large, the
// peaks would be this bench's. So a spawner forked at the start, small,
// starts every program and reports its peak through a pipe.
class Spawner {
public:
    Spawner()
    {
        int toSpawner[2];
        int fromSpawner[2];
        if (pipe(toSpawner) != 0 || pipe(fromSpawner) != 0)
            throw std::runtime_error("no pipe");
        std::fflush(stdout);
        const pid_t spawner = fork();
        if (spawner < 0)
            throw std::runtime_error("cannot fork");
        if (spawner == 0) {
            close(toSpawner[1]);
            close(fromSpawner[0]);
            serve(toSpawner[0], fromSpawner[1]);
            _exit(0);
        }
        close(toSpawner[0]);
        close(fromSpawner[1]);
        m_requests = toSpawner[1];
        m_answers = fromSpawner[0];
    }

    Run run(const QByteArray& program, const QList<QByteArray>& arguments)
    {
        QByteArray request = program;
        for (const QByteArray& argument : arguments)
            request += '\0' + argument;
        const qint64 size = request.size();
        Run answer;
        if (!writeAll(m_requests, &size, sizeof size) || !writeAll(m_requests, request.constData(), size)
            || !readAll(m_answers, &answer, sizeof answer))
            throw std::runtime_error("the spawner is gone");
        return answer;
    }

private:
    static bool writeAll(int descriptor, const void* data, qint64 size)
    {
        return write(descriptor, data, size_t(size)) == size;
    }
    static bool readAll(int descriptor, void* data, qint64 size)
    {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t got = read(descriptor, bytes, size_t(size));
            if (got <= 0)
                return false;
            bytes += got;
            size -= got;
        }
        return true;
    }

    // Runs each program asked for with its output thrown away; the child's own peak.
    static void serve(int requests, int answers)
    {
        qint64 size = 0;
        while (readAll(requests, &size, sizeof size)) {
            std::vector<char> request(size_t(size) + 1, '\0');
            if (!readAll(requests, request.data(), size))
                return;
            std::vector<char*> argv;
            for (qint64 start = 0; start <= size; start += qint64(std::strlen(&request[size_t(start)])) + 1)
                argv.push_back(&request[size_t(start)]);
            argv.push_back(nullptr);
            timespec begun {};
            clock_gettime(CLOCK_MONOTONIC, &begun);
            const pid_t child = fork();
            if (child == 0) {
                std::freopen("/dev/null", "w", stdout);
                execv(argv[0], argv.data());
                _exit(127);
            }
            int status = 0;
            rusage usage {};
            Run answer;
            if (child > 0 && wait4(child, &status, 0, &usage) == child) {
                timespec ended {};
                clock_gettime(CLOCK_MONOTONIC, &ended);
                answer = { double(usage.ru_maxrss) / 1024.0,
                    double(ended.tv_sec - begun.tv_sec) + double(ended.tv_nsec - begun.tv_nsec) / 1e9,
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1 };
            }
            if (!writeAll(answers, &answer, sizeof answer))
                return;
        }
    }

    int m_requests = -1;
    int m_answers = -1;
};

Spawner* spawner = nullptr;

Run runProcess(const QByteArray& program, const QList<QByteArray>& arguments)
{
    return spawner->run(program, arguments);
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the input");
}

QByteArray cardsOf(std::int32_t count)
{
    std::vector<Record> records;
    records.reserve(size_t(count));
    for (std::int32_t id = 1; id <= count; ++id)
        records.push_back(generatedPerson(id));
    return vCardsFromRecords(records, {});
}

void row(const char* command, const Run& run, double floor, const QString& target)
{
    std::printf("%-44s %8.0f MB %7.2f s   floor %4.0f MB   target %s%s\n", command, run.peakMegabytes, run.seconds,
        floor, qPrintable(target),
        run.exitCode == 0 ? "" : qPrintable(QStringLiteral("   (exit %1)").arg(run.exitCode)));
    std::fflush(stdout);
}

// The import's floor of time: the same file read card by card in this
// process, as the import reads it, and nothing done with the cards.
double streamedReadSeconds(const QString& path, qsizetype& cards)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the input");
    QElapsedTimer timer;
    timer.start();
    VCardReader reader;
    cards = 0;
    reader.readEach(file, [&](VCard&&) { ++cards; });
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    Spawner programs;
    spawner = &programs;
    QCoreApplication application(argc, argv);
    const QByteArray program = argc > 1 ? QByteArray(argv[1]) : QByteArray(RODOKAL_EXECUTABLE);
    const std::int64_t persons = argc > 2 ? std::atoll(argv[2]) : 1'000'000;
    const QList<QByteArray> rows = argc > 3 ? QByteArray(argv[3]).split(',') : QList<QByteArray>{"line", "cards", "small", "ics"};
    const QTemporaryDir scratch;
    const auto path = [&](const char* name) { return scratch.filePath(QString::fromLatin1(name)).toLocal8Bit(); };
    const QByteArray date = "14.12.2026";

    const double floor = runProcess(program, { "--version" }).peakMegabytes;
    std::printf("%s\nstart-up (--version): %.0f MB\n", program.constData(), floor);

    constexpr qsizetype lineBytes = 100 * 1000 * 1000;
    const QByteArray line(lineBytes, 'x');
    const auto importInto = [&](const char* folder, const QByteArray& file) {
        const QString into = QString::fromLocal8Bit(path(folder));
        QDir().mkpath(into);
        // An executable built alone has no copy of the name days beside it.
        QFile::copy(QStringLiteral(RODOKAL_DATA_DIR "/svatky.txt"), into + QStringLiteral("/svatky.txt"));
        return runProcess(program, { "--folder", path(folder), "--date", date, "--import-vcard", file });
    };
    if (rows.contains("line")) {
        write(QString::fromLocal8Bit(path("fn.vcf")), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + line + "\r\nEND:VCARD\r\n");
        const QString lineTarget
            = QStringLiteral("≤ %1 MB (2× the input + 50 MB)").arg(2 * lineBytes / 1e6 + 50, 0, 'f', 0);
        row("import, one card with a 100 MB FN line", importInto("fn", path("fn.vcf")), floor, lineTarget);
        QFile::remove(QString::fromLocal8Bit(path("fn.vcf")));
        write(QString::fromLocal8Bit(path("photo.vcf")),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Fotka\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + line + "\r\nEND:VCARD\r\n");
        row("import, one card with a 100 MB PHOTO line", importInto("photo", path("photo.vcf")), floor, lineTarget);
        QFile::remove(QString::fromLocal8Bit(path("photo.vcf")));
    }

    if (rows.contains("cards")) {
        // RODOKAL_BENCH_CARDS keeps the cards there, for a profile of their import.
        const QString kept = qEnvironmentVariable("RODOKAL_BENCH_CARDS");
        const QString cards = kept.isEmpty() ? QString::fromLocal8Bit(path("cards.vcf")) : kept;
        write(cards, cardsOf(200'000));
        qsizetype read = 0;
        const double readSeconds = streamedReadSeconds(cards, read);
        std::printf("200,000 cards: %.0f MB; read card by card in %.2f s (%.0f cards/s, %lld cards)\n",
            double(QFile(cards).size()) / 1e6, readSeconds, double(read) / readSeconds, qlonglong(read));
        row("floor: cat of the 200,000 cards", runProcess("/bin/cat", { cards.toLocal8Bit() }), floor, QString());
        const Run imported = importInto("cards", cards.toLocal8Bit());
        row("import, 200,000 cards", imported, floor, QStringLiteral("≤ 150 MB, ≥ 58,000 cards/s"));
        std::printf("  %.0f cards/s\n", 200'000 / imported.seconds);
        if (kept.isEmpty())
            QFile::remove(cards);
    }
    if (!rows.contains("small") && !rows.contains("ics"))
        return 0;

    const GeneratedDataFile data(persons, false);
    const QByteArray folder = QDir::currentPath().toLocal8Bit();
    const QList<QByteArray> exportIcs { "--folder", folder, "--date", date, "--export-ics", path("out.ics") };
    // The first export of generated records also makes their identity index.
    const QByteArray label = "export-ics, " + QByteArray::number(qlonglong(persons)) + " persons";
    row((label + ", index made").constData(), runProcess(program, exportIcs), floor, QString());
    if (rows.contains("ics")) {
        const Run exported = runProcess(program, exportIcs);
        row((label + " again").constData(), exported, floor, QStringLiteral("≤ 200 MB for 1,000,000"));
        std::printf("  %.0f bytes a person above the floor; the calendar %.0f MB\n",
            (exported.peakMegabytes - floor) * 1024 * 1024 / double(persons),
            double(QFile(QString::fromLocal8Bit(path("out.ics"))).size()) / 1e6);
    }
    QFile::remove(QString::fromLocal8Bit(path("out.ics")));
    if (rows.contains("small")) {
        // Five new cards into the large book: the stored persons pass once
        // into the new file. Beside it a read of the whole file.
        std::vector<Record> few;
        for (std::int32_t id = 1; id <= 5; ++id)
            few.push_back(generatedPerson(std::int32_t(persons) + id));
        write(QString::fromLocal8Bit(path("few.vcf")), vCardsFromRecords(few, {}));
        row(("floor: cat of database.dat, " + QByteArray::number(qlonglong(persons))).constData(),
            runProcess("/bin/cat", { folder + "/database.dat" }), floor, QString());
        const QList<QByteArray> importFew { "--folder", folder, "--date", date, "--import-vcard", path("few.vcf") };
        row(("import, 5 cards into " + QByteArray::number(qlonglong(persons))).constData(),
            runProcess(program, importFew), floor, QStringLiteral("not slower"));
    }
    return 0;
}
