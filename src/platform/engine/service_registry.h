#pragma once
// Service Locator for the platform services. The runtime owns one registry; src/app installs what the
// build has, a test installs what it needs, and the game asks by interface (`get<T>()`, null when the
// build has none). Scenes never construct a backend.
//
// Once a frame the game loop calls pump(): every service pumps in the order installed, then the
// completions posted to components are delivered. A completion is bound to a handle of its component
// and dropped when that component is gone or going (its object destroyed this frame), so a late answer
// from the outside world never reaches a freed or dying component. post() may be called from any
// thread; delivery is always on the main thread, inside pump().
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/platform_service.h"

namespace engine {

class service_registry {
  public:
    service_registry() = default;
    service_registry(const service_registry&) = delete;
    service_registry& operator=(const service_registry&) = delete;
    ~service_registry();

    // Installs `service` as the one `Interface` of the run, replacing (and freeing) an earlier one.
    template <typename Interface>
    Interface& install(std::unique_ptr<Interface> service) {
        static_assert(std::is_base_of_v<platform_service, Interface>,
                      "services derive from platform_service");
        Interface& installed = *service;
        put(typeid(Interface), std::move(service));
        return installed;
    }

    template <typename Interface>
    Interface* get() const {
        return static_cast<Interface*>(find(typeid(Interface)));
    }

    template <typename Interface>
    void remove() {
        take(typeid(Interface));
    }

    // Removes every service, the latest installed first (a later one may use an earlier one), and
    // drops the completions still waiting.
    void clear();

    // The game loop, once a frame: services pump, then the waiting completions are delivered.
    void pump(double real_seconds);

    // `completion` runs in a later pump with the component, if it still lives then.
    template <typename C>
    void post(handle<C> to, std::function<void(C&)> completion) {
        // The handle is only resolved in pump, on the main thread, like every handle.
        enqueue([to]() -> component* { return to.get(); },
                [run = std::move(completion)](component& c) { run(static_cast<C&>(c)); });
    }
    std::size_t waiting_completions() const;

  private:
    struct entry {
        std::type_index type;
        std::unique_ptr<platform_service> service;
    };
    struct completion {
        std::function<component*()> target;  // null once the component is freed
        std::function<void(component&)> run;
    };

    void put(std::type_index type, std::unique_ptr<platform_service> service);
    platform_service* find(std::type_index type) const;
    void take(std::type_index type);
    void enqueue(std::function<component*()> target, std::function<void(component&)> run);
    void deliver();

    std::vector<entry> services_;
    mutable std::mutex completions_mutex_;
    std::vector<completion> completions_;
};

}  // namespace engine
