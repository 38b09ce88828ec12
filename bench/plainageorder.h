#pragma once

#include <vector>

// orderByAge() as plainly as it can be written: a comparison sort of the
// dates, and the swaps replayed with std::sort and std::merge, a jump per
// decision. The list's order stands beside it in bench_commands, so that
// the gain of its counting sort and of its replay without jumps is measured
// again in every run.
[[nodiscard]] std::vector<int> plainOrderByAge(const std::vector<double>& dates, bool oldestFirst);
