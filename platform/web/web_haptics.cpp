#include "platform/web/web_haptics.h"

extern "C" {
void bt_web_vibrate(const char* pattern);
}

namespace bt::web {

// Milliseconds on, off, on, ...: a tick for a rock and a purchase, a double
// beat for a prize.
void WebHaptics::pulse(Haptic what) {
    switch (what) {
        case Haptic::rock_mined: bt_web_vibrate("30"); break;
        case Haptic::purchase: bt_web_vibrate("20"); break;
        case Haptic::prize: bt_web_vibrate("40,70,40"); break;
    }
}

}  // namespace bt::web
