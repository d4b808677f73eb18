// The replacement allocator behind alloc_count. glibc lets a program define malloc, free, calloc and
// realloc itself; ours forward to the library's __libc_ entry points, so the memory is the same heap
// and the aligned allocations (left to glibc) can be freed by ours. With ZELK_ALLOC_TRACE set, each
// allocation inside a window is reported with its call stack on standard error, to find one that
// should not be there.
#include "counting_malloc.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace {
std::atomic<std::size_t> allocations{0};
int windows_open = 0;
bool in_trace = false;  // backtrace() may allocate the first time

void note() {
    ++allocations;
    if (windows_open == 0 || in_trace) return;
    in_trace = true;
    void* frames[24];
    const int n = backtrace(frames, 24);
    const char line[] = "--- allocation\n";
    (void)!write(2, line, sizeof line - 1);
    backtrace_symbols_fd(frames, n, 2);
    in_trace = false;
}
}  // namespace

namespace alloc_count {
std::size_t total() {
    return allocations.load();
}

window::window() : start_(total()) {
    static const bool trace = std::getenv("ZELK_ALLOC_TRACE") != nullptr;
    if (trace) ++windows_open;
    traced_ = trace;
}

window::~window() {
    if (traced_) --windows_open;
}
}  // namespace alloc_count

extern "C" {
void* malloc(std::size_t n) noexcept {
    note();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) noexcept {
    note();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) noexcept {
    note();
    return __libc_realloc(p, n);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}
