// Peak memory with the person list loaded: reads database.dat of generated
// persons (1,000,000 unless a count is given) into the list's entries as a
// start-up does, sorts them alphabetically and prints the peak resident set.

#include "generated.h"

#include "store/database.h"
#include "store/listorder.h"

#include <QCoreApplication>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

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
    const GeneratedDataFile file(count);
    const double before = peakMegabytes();

    PersonEntries entries;
    entries.reserve(size_t(count));
    Person buffer;
    forEachRecord(buffer, [&] { entries.append(buffer.record, false); });
    entries.sortAlphabetically();

    const double peak = peakMegabytes();
    std::printf("peak RSS with %lld persons in the list: %.0f MB (%.0f MB before loading, %.0f bytes a person)\n",
        static_cast<long long>(count), peak, before, (peak - before) * 1024 * 1024 / double(count));
    return entries.size() == size_t(count) ? 0 : 1;
}
