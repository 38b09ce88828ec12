#include "store/largeallocator.h"

#ifdef __linux__

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace {

// Mappings are made in whole huge pages, so that one serves every array of
// its size in huge pages.
constexpr std::size_t hugePage = std::size_t(2) << 20;
// What is kept at most: the scratch of sorting a million persons twice over.
constexpr std::size_t keptAtMost = std::size_t(96) << 20;

struct Kept {
    void* memory = nullptr;
    std::size_t bytes = 0;
};

std::mutex keptMutex;
// The most recently freed first; sorting a million persons by age frees five.
std::array<Kept, 8> kept;
std::size_t keptBytes = 0;

std::size_t mappedSize(std::size_t bytes)
{
    return (bytes + hugePage - 1) / hugePage * hugePage;
}

} // namespace

void* mapLarge(std::size_t bytes)
{
    const std::size_t size = mappedSize(bytes);
    {
        const std::lock_guard lock(keptMutex);
        for (Kept& mapping : kept) {
            if (mapping.memory && mapping.bytes == size) {
                keptBytes -= size;
                return std::exchange(mapping, {}).memory;
            }
        }
    }
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    ::madvise(memory, size, MADV_HUGEPAGE);
    return memory;
}

void unmapLarge(void* memory, std::size_t bytes) noexcept
{
    const std::size_t size = mappedSize(bytes);
    if (size > keptAtMost) {
        ::munmap(memory, size);
        return;
    }
    const std::lock_guard lock(keptMutex);
    const auto drop = [](Kept& mapping) {
        if (mapping.memory) {
            ::munmap(mapping.memory, mapping.bytes);
            keptBytes -= mapping.bytes;
            mapping = {};
        }
    };
    // The oldest goes, and more of the oldest until the new one fits.
    drop(kept.back());
    for (auto mapping = kept.rbegin(); mapping != kept.rend() && keptBytes + size > keptAtMost; ++mapping)
        drop(*mapping);
    std::move_backward(kept.begin(), kept.end() - 1, kept.end());
    kept.front() = {memory, size};
    keptBytes += size;
}

#endif
