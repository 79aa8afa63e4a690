// A phone's short vibrations from a browser page (navigator.vibrate, where the
// browser has it; elsewhere nothing happens).
#pragma once

#include "engine/platform.h"

namespace bt::web {

class WebHaptics : public Haptics {
public:
    void pulse(Haptic what) override;
};

}  // namespace bt::web
