// What the offers' files share: the rewarded video's payment and the ad
// panel's video.
#pragma once

#include <string_view>

#include "engine/platform.h"

namespace bt {

class World;

inline constexpr double kVideoReward = 250;
inline constexpr std::string_view kVideoRewardMessage = "You've received 250 coins!";

// The reward of a watched video: load, add 250 to `coins`, save, and the
// message in the box that does not stop the game.
void pay_video_reward(World& w);

// The ad panel's watch button asks for the video. The content director then
// settles its answer: the reward is paid once (by the offer's Yes button if
// one is showing, else here) and closes the panel; a dismissal or a failure
// to show asks for another video.
void watch_video_from_panel(World& w);

// Removes every part of the ad panel (background, watch and close buttons).
void close_ad_panel(World& w);

}  // namespace bt
