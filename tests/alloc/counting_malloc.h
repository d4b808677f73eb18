#pragma once
// Every heap allocation of the process, counted: malloc, calloc and realloc are replaced by ones that
// count and hand the work to the C library's own, so operator new, the standard containers and Box2D
// are all seen. Main thread only, as the engine.
#include <cstddef>

namespace alloc_count {

// Allocations made since the process started.
std::size_t total();

// Counts the allocations made while it lives (and traces them, with ZELK_ALLOC_TRACE set).
class window {
  public:
    window();
    ~window();
    window(const window&) = delete;
    window& operator=(const window&) = delete;
    std::size_t count() const { return total() - start_; }

  private:
    std::size_t start_;
    bool traced_ = false;
};

}  // namespace alloc_count
