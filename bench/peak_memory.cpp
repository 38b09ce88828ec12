// Peak memory with the person list loaded: reads database.dat of generated
// persons (1,000,000 unless a count is given) into the list's entries as a
// start-up does, sorts them alphabetically and prints the peak resident set.

#include "generated.h"
#include "support/currentbook.h"

#include "store/database.h"
#include "session/listorder.h"

#include <QCoreApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The resident set now, from /proc/self/statm (pages).
double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::int64_t count = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const GeneratedDataFile file(count, false);
    const double before = peakMegabytes();

    PersonEntries entries;
    entries.reserve(size_t(count));
    Person buffer;
    currentBook().forEachRecord(buffer, [&] { entries.append(buffer.record, false); });
    entries.sortAlphabetically();

    const double peak = peakMegabytes();
    std::printf("peak RSS with %lld persons in the list: %.0f MB (%.0f MB before loading, %.0f bytes a person); "
                "%.0f MB once sorted\n",
        static_cast<long long>(count), peak, before, (peak - before) * 1024 * 1024 / double(count), residentMegabytes());
    return entries.size() == size_t(count) ? 0 : 1;
}
