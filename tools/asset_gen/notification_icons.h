#pragma once

#include "asset_sink.h"

namespace asset_gen {

// Notification/: the reminders' icons. icon_0 is the small one, a white gift on nothing, as status
// bars tint it; icon_1 the large one, the gift in colour on the menu's lilac.
void make_notification_icons(Asset_sink& sink);

}  // namespace asset_gen
