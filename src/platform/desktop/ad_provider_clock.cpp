#include "platform/desktop/ad_provider_clock.h"

#include "platform/desktop/ad_provider.h"
#include "platform/engine/runtime.h"

namespace platform {

void ad_provider_clock::update() {
    if (provider) provider->tick(engine::runtime::current().time().unscaled_delta_time);
}

// The kept scene goes at the end of the run, possibly before the provider: it must not touch the
// objects afterwards.
void ad_provider_clock::on_destroyed() {
    if (provider) provider->lost_objects();
    provider = nullptr;
}

}  // namespace platform
