// Advertising where there is none (the desktop, the browser): every request
// simply goes unanswered, so the game's offers never show.
#pragma once

#include "engine/platform.h"

namespace bt {

class NoAds : public Ads {
public:
    void initialise(std::string_view) override {}
    void load() override {}
    void show() override {}
};

}  // namespace bt
