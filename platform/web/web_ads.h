// The advertising extension in a browser: the page's advertising provider
// (web/page/rewarded_video.js: a simulated video by default, or a web ad
// network's rewarded ads behind the same few calls) does the work, and this
// side hands it the game's requests and queues its answers for the frame loop.
//
// The provider answers with typed events ("initialised", "loaded",
// "load_failed", "shown", "show_failed", "dismissed", "reward"; an answer with
// no type is "untyped", an unknown one "other") and says when its video
// covers the page and when it has gone: the game holds meanwhile.
#pragma once

#include <string_view>

#include "engine/platform.h"

namespace bt::web {

class WebAds : public Ads {
public:
    void initialise(std::string_view ad_unit) override;
    void load() override;
    void show() override;

    // From the page: an answer of the provider, and whether its video covers the page.
    void answer(std::string_view type, std::string_view detail);
    void set_covered(bool covered) { covered_ = covered; }
    bool covered() const { return covered_; }

private:
    bool covered_ = false;
};

// The ad unit the page's settings give, or "" for none.
std::string page_ad_unit();

}  // namespace bt::web
