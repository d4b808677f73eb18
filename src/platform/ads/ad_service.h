#pragma once
// Service Locator for the mediation service of the current engine run. The service is owned by the
// kept scene, so it lives exactly as long as the run (the process, in the game) and never outlives the
// objects it draws.
#include <memory>

#include "platform/ads/mediation_service.h"
#include "platform/engine/runtime.h"

namespace platform::ads {

struct service_slot : engine::scene_extension {
    std::unique_ptr<mediation_service> service;
    bool initialised = false;
};

inline service_slot* current_slot() {
    if (!engine::runtime::has_current()) return nullptr;
    return &engine::runtime::current().scenes().kept().extension<service_slot>();
}

// The run's service, or null when the build has none (ads are then simply never ready).
inline mediation_service* service() {
    service_slot* slot = current_slot();
    return slot ? slot->service.get() : nullptr;
}

// Replaces the run's service; the new one starts uninitialised.
inline mediation_service& install(std::unique_ptr<mediation_service> provider) {
    service_slot& slot = *current_slot();
    slot.service = std::move(provider);
    slot.initialised = false;
    return *slot.service;
}

// The mediation SDK is started once per run, however many ad components ask for it (the menu scene
// is built again after every mini-game).
inline void initialise_once() {
    service_slot* slot = current_slot();
    if (!slot || !slot->service || slot->initialised) return;
    slot->initialised = true;
    slot->service->initialise();
}

}  // namespace platform::ads
