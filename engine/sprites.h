// The sprite manifest: one row per sprite with its size, origin, collision
// mask and frames. The engine takes collision areas from it, every backend
// draws from it, and tests check the art and the overlap rules against it.
//
// File form (assets/sprites.json), one object keyed by sprite name:
//   "blob_blue_n": {"size": [w, h], "origin": [ox, oy],
//                   "mask": [left, top, right, bottom], "frames": ["blob_blue_n.svg"]}
// All numbers are pixels of the picture at scale 1; the mask is in picture
// coordinates (top-left of the picture is 0, 0), right and bottom exclusive.
// "frames" name SVG files under assets/sprites/.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bt {

// Lets maps keyed by std::string be searched with a string_view, without
// building a string for every lookup.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct SpriteInfo {
    std::string name;
    int width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
    Rect mask;
    std::vector<std::string> frames;
};

class SpriteManifest {
public:
    SpriteManifest() = default;
    SpriteManifest(SpriteManifest&&) = default;
    SpriteManifest& operator=(SpriteManifest&&) = default;
    SpriteManifest(const SpriteManifest&) = delete;
    SpriteManifest& operator=(const SpriteManifest&) = delete;

    // Parses the manifest's JSON text; throws std::runtime_error on a malformed one
    // (the manifest ships with the program, so a bad one is a build fault).
    static SpriteManifest parse(std::string_view json_text);

    const SpriteInfo* find(std::string_view name) const;
    const std::vector<const SpriteInfo*>& all() const { return ordered_; }

private:
    StringMap<SpriteInfo> sprites_;
    std::vector<const SpriteInfo*> ordered_;
};

}  // namespace bt
