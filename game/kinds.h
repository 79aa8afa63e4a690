// Each subsystem registers its kinds with the world.
#pragma once

namespace bt {
class World;
void register_state_kinds(World& w);   // state/
void register_world_kinds(World& w);   // world/: camera, scenery, HUD, notices
void register_blob_kinds(World& w);    // blobs/: the blob, its icons, breeding and selling
void register_care_kinds(World& w);    // blobs/: food, poop and the care facilities
void register_mining_kinds(World& w);  // mining/: rocks, pickaxe, pickups, coin counter
void register_chest_kinds(World& w);   // chest/: the chest button and its panel
void register_offers_kinds(World& w);  // offers/: the content director
}  // namespace bt
