#pragma once

#include <cstddef>
#include <memory>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

// Memory for arrays of many megabytes (a list of a million persons, the
// scratch of sorting it): mapped on its own and offered to the kernel's
// transparent huge pages, so that first touching it costs one page fault per
// 2 MB instead of one per 4 KB. On a virtual machine a fault costs tens of
// microseconds, which made filling such an array slower than the work done
// in it. Smaller arrays come from the ordinary heap.
//
// A few freed mappings are kept for the next array of about their size: a
// list sorted again and again would otherwise fault in and clear its
// scratch memory on every sort, where the heap reuses its pages.

// Memory of at least `bytes`: a kept mapping of the same size or a new one.
[[nodiscard]] void* mapLarge(std::size_t bytes);
// Keeps the mapping of mapLarge(bytes) for reuse, or unmaps it.
void unmapLarge(void* memory, std::size_t bytes) noexcept;
template <typename T>
class LargeAllocator
{
public:
    using value_type = T;

    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) noexcept
    {
    }

    [[nodiscard]] T* allocate(std::size_t count)
    {
#ifdef __linux__
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= mappedFrom)
            return static_cast<T*>(mapLarge(bytes));
#endif
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* memory, std::size_t count) noexcept
    {
#ifdef __linux__
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= mappedFrom) {
            unmapLarge(memory, bytes);
            return;
        }
#endif
        std::allocator<T>().deallocate(memory, count);
    }

    template <typename U>
    bool operator==(const LargeAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    // From a megabyte: the heap hands arrays of a few megabytes out as mappings
    // of their own too (the age order's two tables of 4 MB at a million
    // persons), freshly faulted in 4 KB pages each time.
    static constexpr std::size_t mappedFrom = std::size_t(1) << 20;
};
