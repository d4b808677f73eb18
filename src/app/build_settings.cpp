#include "app/build_settings.h"

namespace app {

void define_build_settings(engine::settings& s) {
    s.define("privacy_policy_url", "https://zelk.example/privacy");
    s.define("store_page_url", "https://zelk.example/store");  // where "Rate" takes the player
    s.define("probe_url_primary", "http://example.com/");
    s.define("probe_url_fallback", "https://example.org/");
    s.define("mail_relay_host", "");
    s.define("mail_relay_port", "587");
    s.define("mail_account", "");
    s.define("mail_password", "", /*secret=*/true);
    s.define("mail_recipient", "");
    s.define("feedback_recipient",
             "");                  // the studio's feedback mailbox; the player's address is only Reply-To
    s.define("mail_ca_file", "");  // a CA bundle for the relay instead of the system's
    s.define("analytics_enabled", "1");  // "0" or empty: no analytics file is written
    s.define("ads_interstitial_fill", "1");
    s.define("ads_rewarded_fill", "1");
    s.define("ads_banner_fill", "1");
    s.define("ads_load_delay_seconds", "3");
}

}  // namespace app
