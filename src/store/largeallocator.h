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
        if (bytes >= mappedFrom) {
            void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory == MAP_FAILED)
                throw std::bad_alloc();
            ::madvise(memory, bytes, MADV_HUGEPAGE);
            return static_cast<T*>(memory);
        }
#endif
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* memory, std::size_t count) noexcept
    {
#ifdef __linux__
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= mappedFrom) {
            ::munmap(memory, bytes);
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
    static constexpr std::size_t mappedFrom = std::size_t(4) << 20;
};
