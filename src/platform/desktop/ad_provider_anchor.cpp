/*
 * Passes its own destruction to the provider once, then forgets it.
 */
#include "platform/desktop/ad_provider_anchor.h"

#include "platform/desktop/ad_provider.h"

namespace platform {

void ad_provider_anchor::on_destroyed() {
    if (provider) provider->lost_objects();
    provider = nullptr;
}

}  // namespace platform
