/*
 * Forwards each request to the provider, and answers null, false or nothing once detached.
 */
#include "platform/desktop/ad_provider_manager.h"

#include "platform/desktop/ad_provider.h"

namespace platform {

ad_provider_manager::ad_provider_manager(desktop_ad_provider& provider) : provider_(&provider) {}

ad_provider_manager::~ad_provider_manager() {
    // Takes this manager off the provider's list, which holds plain pointers; after detach there
    // is nothing to leave.
    if (provider_) provider_->forget(*this);
}

std::unique_ptr<ads::banner_view> ad_provider_manager::banner(ads::banner_size size) {
    return provider_ ? provider_->make_banner(size) : nullptr;
}

bool ad_provider_manager::is_ready(ads::ad_kind kind) const {
    return provider_ && provider_->is_ready(kind);
}

// Passes itself along so that the provider knows whom to report to.
void ad_provider_manager::show(ads::ad_kind kind) {
    if (provider_) provider_->show(kind, *this);
}

}  // namespace platform
