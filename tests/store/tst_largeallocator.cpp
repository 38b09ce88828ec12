/*
 * Keeps six large int arrays alive at once, frees and remakes half of them in each of four rounds,
 * and checks that memory handed out again starts as zeros and belongs to one array. Each array
 * carries its own tag pattern, written by fill and checked by holds, so a write into another
 * array's memory shows up as a wrong value.
 */
#include "store/largeallocator.h"

#include <QtTest>

#include <vector>

namespace {

using Large = std::vector<int, LargeAllocator<int>>;

// At one index two different tags always give different values: 5 ^ 101 is 96, 5 ^ 103 is 98.
void fill(Large& values, int tag)
{
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int(i) ^ tag;
}

bool holds(const Large& values, int tag)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] != (int(i) ^ tag))
            return false;
    return true;
}

} // namespace

class TestLargeAllocator : public QObject
{
    Q_OBJECT

private slots:
    // Freed mappings are handed out again: a new array still starts as
    // zeros, and no two live arrays ever share memory.
    void reusedMemoryIsNeverShared()
    {
        const std::vector<size_t> sizes = {size_t(1) << 20, size_t(1) << 20, (size_t(1) << 20) + 1, size_t(3) << 20,
                                           size_t(5) << 20, size_t(1) << 20};
        std::vector<Large> live;
        std::vector<int> tags;
        for (size_t i = 0; i < sizes.size(); ++i) {
            live.emplace_back(sizes[i]);
            tags.push_back(int(i));
            fill(live.back(), tags.back());
        }
        for (int round = 1; round <= 4; ++round) {
            // Every second array freed, then as many made again in other sizes.
            for (size_t i = size_t(round % 2); i < live.size(); i += 2)
                live[i] = Large();
            for (size_t i = size_t(round % 2); i < live.size(); i += 2) {
                // In round 1 array 1 grows from 1 << 20 to sizes[2], one int more, and array 3
                // from 3 << 20 to 5 << 20.
                live[i] = Large(sizes[(i + size_t(round)) % sizes.size()]);
                QVERIFY(std::all_of(live[i].begin(), live[i].end(), [](int v) { return v == 0; }));
                tags[i] = int(i) + 100 * round;
                fill(live[i], tags[i]);
            }
            for (size_t i = 0; i < live.size(); ++i)
                QVERIFY2(holds(live[i], tags[i]), qPrintable(QStringLiteral("round %1, array %2").arg(round).arg(i)));
        }
    }
};

QTEST_GUILESS_MAIN(TestLargeAllocator)
#include "tst_largeallocator.moc"
