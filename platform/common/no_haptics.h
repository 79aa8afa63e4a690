// Vibrations where the machine has no motor for them (a computer): asked
// for, they simply do not happen.
#pragma once

#include "engine/platform.h"

namespace bt {

class NoHaptics : public Haptics {
public:
    void pulse(Haptic) override {}
};

}  // namespace bt
