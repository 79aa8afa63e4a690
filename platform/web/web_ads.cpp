/*
 * Requests go straight out to the page's functions, and its answers come back through answer() as
 * queued events.
 */
#include "platform/web/web_ads.h"

#include <cstdlib>
#include <string>

extern "C" {
void bt_web_ads_initialise(const char* ad_unit);
void bt_web_ads_load();
void bt_web_ads_show();
char* bt_web_ad_unit();  // malloc'ed
}

namespace bt::web {

void WebAds::initialise(std::string_view ad_unit) { bt_web_ads_initialise(std::string(ad_unit).c_str()); }

void WebAds::load() { bt_web_ads_load(); }

void WebAds::show() { bt_web_ads_show(); }

void WebAds::answer(std::string_view type, std::string_view detail) {
    AdEventType t = type.empty() ? AdEventType::untyped : ad_event_type(type).value_or(AdEventType::other);
    std::string said(detail);
    // An unknown type is kept in the text: "paused" with detail "tab" is queued as other, "paused:
    // tab".
    if (t == AdEventType::other && !type.empty()) said = std::string(type) + (said.empty() ? "" : ": " + said);
    queue({t, std::move(said)});
}

std::string page_ad_unit() {
    // Null counts as no unit, and free() accepts it.
    char* unit = bt_web_ad_unit();
    std::string out = unit ? unit : "";
    std::free(unit);
    return out;
}

}  // namespace bt::web
