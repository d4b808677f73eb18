#pragma once
// The run's ad mediation service, as the runtime's service registry holds it. The app installs the
// platform's provider; a build or a test without one simply never has an ad ready.
#include <memory>

#include "platform/ads/mediation_service.h"
#include "platform/engine/runtime.h"

namespace platform::ads {

// The run's service, or null when the build has none.
inline mediation_service* service() {
    if (!engine::runtime::has_current()) return nullptr;
    return engine::runtime::current().services().get<mediation_service>();
}

// Replaces the run's service; the new one starts uninitialised.
inline mediation_service& install(std::unique_ptr<mediation_service> provider) {
    return engine::runtime::current().services().install(std::move(provider));
}

inline void initialise_once() {
    if (mediation_service* s = service()) s->initialise_once();
}

}  // namespace platform::ads
