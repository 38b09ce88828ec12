// Peak memory of the vCard import and the iCalendar export as the user runs
// them: the rodokal executable started as a whole process on generated
// input, its peak resident set taken from the kernel when it ends. Beside
// each row its floor, the same executable's start-up (--version), and the
// target. Usage: bench_exchangememory [RODOKAL] [PERSONS] (the built
// executable and 1,000,000 persons unless given).

#include "generated.h"

#include "exchange/personexport.h"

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
#include <stdexcept>
#include <vector>

namespace {

struct Run {
    double peakMegabytes = 0;
    double seconds = 0;
    int exitCode = -1;
};

// Runs the program with its output thrown away; the child's own peak, not this process's.
Run runProcess(const QByteArray& program, const QList<QByteArray>& arguments)
{
    std::vector<char*> argv;
    QByteArray name = program;
    argv.push_back(name.data());
    QList<QByteArray> copies = arguments;
    for (QByteArray& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("cannot run the program");
    return { double(usage.ru_maxrss) / 1024.0, double(timer.nsecsElapsed()) / 1e9,
        WIFEXITED(status) ? WEXITSTATUS(status) : -1 };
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QByteArray program = argc > 1 ? QByteArray(argv[1]) : QByteArray(RODOKAL_EXECUTABLE);
    const std::int64_t persons = argc > 2 ? std::atoll(argv[2]) : 1'000'000;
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
    write(QString::fromLocal8Bit(path("fn.vcf")), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + line + "\r\nEND:VCARD\r\n");
    const QString lineTarget
        = QStringLiteral("≤ %1 MB (2× the input + 50 MB)").arg(2 * lineBytes / 1e6 + 50, 0, 'f', 0);
    row("import, one card with a 100 MB FN line", importInto("fn", path("fn.vcf")), floor, lineTarget);
    QFile::remove(QString::fromLocal8Bit(path("fn.vcf")));
    write(QString::fromLocal8Bit(path("photo.vcf")),
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Fotka\r\nPHOTO;ENCODING=b;TYPE=JPEG:" + line + "\r\nEND:VCARD\r\n");
    row("import, one card with a 100 MB PHOTO line", importInto("photo", path("photo.vcf")), floor, lineTarget);
    QFile::remove(QString::fromLocal8Bit(path("photo.vcf")));

    write(QString::fromLocal8Bit(path("cards.vcf")), cardsOf(200'000));
    std::printf("200,000 cards: %.0f MB\n", double(QFile(QString::fromLocal8Bit(path("cards.vcf"))).size()) / 1e6);
    row("import, 200,000 cards", importInto("cards", path("cards.vcf")), floor, QStringLiteral("≤ 150 MB"));

    const GeneratedDataFile data(persons, false);
    const QByteArray folder = QDir::currentPath().toLocal8Bit();
    const QList<QByteArray> exportIcs { "--folder", folder, "--date", date, "--export-ics", path("out.ics") };
    // The first export of generated records also makes their identity index.
    const QByteArray label = "export-ics, " + QByteArray::number(qlonglong(persons)) + " persons";
    row((label + ", index made").constData(), runProcess(program, exportIcs), floor, QString());
    const Run exported = runProcess(program, exportIcs);
    row((label + " again").constData(), exported, floor, QStringLiteral("≤ 200 MB for 1,000,000"));
    std::printf("  %.0f bytes a person above the floor; the calendar %.0f MB\n",
        (exported.peakMegabytes - floor) * 1024 * 1024 / double(persons),
        double(QFile(QString::fromLocal8Bit(path("out.ics"))).size()) / 1e6);
    return 0;
}
