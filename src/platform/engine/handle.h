#pragma once
// Generation-checked handles. Anything that keeps an object or a component beyond one call (the
// pointer's pressed object, the script runner, pools, physics bodies, network and ad callbacks) keeps
// a handle instead of a pointer: when the target is freed its slot's generation moves on, and every
// handle to it answers null from then on, even if the memory is reused by a new object.
#include <cstdint>
#include <type_traits>

namespace engine {

class game_object;
class component;

struct handle_id {
    std::uint32_t slot = 0;        // 0 is "no target"
    std::uint32_t generation = 0;  // matches the slot's generation while the target lives
    bool operator==(const handle_id&) const = default;
};

// The slot table behind every handle. Main thread only, like the rest of the engine.
namespace handle_registry {
handle_id allocate(void* target);
void release(handle_id id);
void* resolve(handle_id id);
std::size_t live_count();
}  // namespace handle_registry

// Objects and components register themselves once, so a handle can be made from any live one.
class tracked {
  public:
    tracked() : id_(handle_registry::allocate(this)) {}
    tracked(const tracked&) = delete;
    tracked& operator=(const tracked&) = delete;
    ~tracked() { retire(); }
    handle_id id() const { return id_; }
    // Ends every handle to this target now; owners call it first thing in their destructor, so a hook
    // run while the target is being torn down cannot reach it through a handle.
    void retire() { handle_registry::release(id_); }

  private:
    handle_id id_;
};

template <typename T>
class handle {
    static_assert(std::is_base_of_v<game_object, T> || std::is_base_of_v<component, T>,
                  "handles point at game objects or components");
    using base = std::conditional_t<std::is_base_of_v<game_object, T>, game_object, component>;

  public:
    handle() = default;
    handle(T* target) : id_(target ? static_cast<const base*>(target)->id() : handle_id{}) {}  // NOLINT
    handle(T& target) : handle(&target) {}                                                    // NOLINT

    // The target while it lives, null once it is freed (or for an empty handle).
    T* get() const {
        void* p = handle_registry::resolve(id_);
        return p ? static_cast<T*>(static_cast<base*>(static_cast<tracked*>(p))) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { id_ = {}; }
    handle_id id() const { return id_; }
    bool operator==(const handle& other) const { return id_ == other.id_; }

  private:
    handle_id id_{};
};

}  // namespace engine
