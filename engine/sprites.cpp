/*
 * Turns the manifest's JSON text into sprites keyed by name, plus a list of pointers to those same
 * entries in file order; the first bad row ends the whole parse with an exception.
 */
#include "engine/sprites.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bt {

SpriteManifest SpriteManifest::parse(std::string_view json_text) {
    SpriteManifest m;
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json_text);
    if (!doc.is_object()) throw std::runtime_error("sprite manifest: not an object");
    for (auto& [name, row] : doc.items()) {
        SpriteInfo s;
        s.name = name;
        // A missing key, a short array or a wrong type throws here, and is thrown again with the
        // sprite's name.
        try {
            s.width = row.at("size").at(0).get<int>();
            s.height = row.at("size").at(1).get<int>();
            s.origin_x = row.at("origin").at(0).get<double>();
            s.origin_y = row.at("origin").at(1).get<double>();
            const auto& k = row.at("mask");
            s.mask = {k.at(0).get<double>(), k.at(1).get<double>(), k.at(2).get<double>(), k.at(3).get<double>()};
            s.frames = row.at("frames").get<std::vector<std::string>>();
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error("sprite manifest: bad row '" + name + "': " + e.what());
        }
        if (s.frames.empty()) throw std::runtime_error("sprite manifest: '" + name + "' has no frames");
        m.sprites_.emplace(name, std::move(s));
    }
    // A second pass over the ordered document gives file order, which the unordered map lacks. Map
    // entries keep their addresses when the manifest is moved, so these pointers stay valid.
    for (auto& [name, row] : doc.items()) m.ordered_.push_back(&m.sprites_.at(name));
    return m;
}

const SpriteInfo* SpriteManifest::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace bt
