/*
 * Sorts the indices of the dates by key, then replays the swaps that bring each one to the front
 * of what is left. `at` gives the date standing at a place and `place` the way back for displaced
 * dates, so each swap updates both. Equal keys form a group, taken whole before the next.
 */
#include "plainageorder.h"

#include "session/listorder.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace {

struct Standing {
    int place;
    int date;
};

} // namespace

std::vector<int> plainOrderByAge(const std::vector<double>& dates, bool oldestFirst)
{
    const size_t n = dates.size();
    std::vector<std::pair<double, int>> sorted(n);
    const AgeKey key(oldestFirst);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = { key(dates[i]), int(i) };
    std::sort(sorted.begin(), sorted.end());

    // As in the list: the dates of one key are taken in the order of the
    // places they stand at when the first of them is taken.
    std::vector<int> at(n);
    std::iota(at.begin(), at.end(), 0);
    std::vector<int> place(n);
    std::vector<Standing> moved;
    std::vector<Standing> unmoved;
    std::vector<Standing> taken;
    const auto byPlace = [](Standing a, Standing b) { return a.place < b.place; };
    size_t filled = 0;
    for (size_t first = 0; first < n;) {
        size_t end = first + 1;
        while (end < n && sorted[end].first == sorted[first].first)
            ++end;
        moved.clear();
        unmoved.clear();
        for (size_t k = first; k < end; ++k) {
            const int date = sorted[k].second;
            // A date below `filled` that is still untaken was pushed out when its own place was
            // filled, so `place` knows where it went.
            if (size_t(date) < filled)
                moved.push_back({ place[size_t(date)], date });
            else
                unmoved.push_back({ date, date });
        }
        // `unmoved` needs no sort: equal keys already come by index, which is their place.
        std::sort(moved.begin(), moved.end(), byPlace);
        taken.clear();
        std::merge(moved.begin(), moved.end(), unmoved.begin(), unmoved.end(), std::back_inserter(taken), byPlace);
        // Keys 3, 3, 1: date 2 is taken first and pushes date 0 to place 2, so date 1 comes before
        // date 0: 2, 1, 0.
        for (const Standing& standing : taken) {
            const int displaced = at[filled];
            at[size_t(standing.place)] = displaced;
            place[size_t(displaced)] = standing.place;
            at[filled] = standing.date;
            ++filled;
        }
        first = end;
    }
    return at;
}
