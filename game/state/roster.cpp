#include "game/state/roster.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace bt {

namespace {

void note(RosterParse& p, std::string what) {
    if (p.problems++ == 0) p.first_problem = std::move(what);
}

void read_number(const nlohmann::json& rec, const RosterRange& range, RosterRecord& r, RosterParse& p,
                 std::size_t i) {
    auto it = rec.find(range.key);
    if (it == rec.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
        note(p, "record " + std::to_string(i) + ": '" + std::string(range.key) + "' missing or not a number");
        return;
    }
    double v = it->get<double>();
    r.*range.member = std::clamp(v, range.min, range.max);
    if (r.*range.member != v)
        note(p, "record " + std::to_string(i) + ": '" + std::string(range.key) + "' is outside its range");
}

}  // namespace

RosterParse parse_roster(std::string_view bytes, KindCheck is_blob_kind, const void* ctx) {
    RosterParse p;
    auto zero = bytes.find('\0');
    if (zero == std::string_view::npos) {
        note(p, "no zero byte at the end");
        p.text = std::string(bytes);
    } else {
        p.text = std::string(bytes.substr(0, zero));
        if (zero + 1 != bytes.size()) note(p, "bytes after the zero byte");
    }

    if (p.text.starts_with("\xEF\xBB\xBF")) p.text.erase(0, 3);  // a UTF-8 byte-order mark
    nlohmann::json doc = nlohmann::json::parse(p.text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        p.readable = false;
        note(p, "not valid JSON");
        return p;
    }
    if (!doc.is_array()) {
        p.readable = false;
        note(p, "not a JSON array");
        return p;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto& rec = doc[i];
        if (!rec.is_object()) {
            note(p, "record " + std::to_string(i) + " is not an object");
            continue;
        }
        auto obj = rec.find("obj");
        if (obj == rec.end() || !obj->is_string()) {
            note(p, "record " + std::to_string(i) + " names no kind");
            continue;
        }
        RosterRecord r;
        r.obj = obj->get<std::string>();
        if (!is_blob_kind(r.obj, ctx)) {
            note(p, "record " + std::to_string(i) + " names '" + r.obj + "', which is not a blob");
            continue;
        }
        for (const RosterRange& range : kRosterRanges) read_number(rec, range, r, p, i);
        auto sick = rec.find("sick");
        if (sick != rec.end() && sick->is_boolean())
            r.sick = sick->get<bool>();
        else
            note(p, "record " + std::to_string(i) + ": 'sick' missing or not true/false");
        p.records.push_back(std::move(r));
    }
    return p;
}

std::string roster_json(const std::vector<RosterRecord>& records) {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const auto& r : records) {
        nlohmann::ordered_json o;
        o["obj"] = r.obj;
        o["y"] = r.y;
        o["x"] = r.x;
        o["attack"] = r.attack;
        o["defence"] = r.defence;
        o["hp"] = r.hp;
        o["sick"] = r.sick;
        arr.push_back(std::move(o));
    }
    return arr.dump();
}

}  // namespace bt
