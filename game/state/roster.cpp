/*
 * Turns the roster's bytes into checked records and records back into JSON text. parse_roster cuts
 * the text at the first zero byte and lets the JSON library drive RosterReader, which follows the
 * nesting depth, gathers the members of one record and judges it when its object closes. Damage
 * met on the way is counted in the shared RosterParse, and reading goes on past a bad record. A
 * text that fails as a whole loses its records again, because they are built before its end has
 * been seen.
 */
#include "game/state/roster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace bt {

namespace {

// Counts every problem but keeps the words of the first alone; later texts are dropped.
void note(RosterParse& p, std::string what) {
    if (p.problems++ == 0) p.first_problem = std::move(what);
}

// One member of a record as it was read: only what the record needs is kept.
struct Member {
    // `missing` comes first as the default, so a value-initialised Member reads as a member that
    // was never given.
    enum class Type { missing, number, boolean, string, other } type = Type::missing;
    double number = 0;
    bool boolean = false;
    std::string string;  // only for "obj"
};

// Reads the roster's JSON event by event, building the records and nothing
// else: memory grows with the records kept (at most kMaxRosterBlobs), never
// with what else the text holds, and nesting deeper than kMaxJsonDepth stops it.
class RosterReader {
public:
    using json = nlohmann::json;

    explicit RosterReader(RosterParse& p, KindCheck is_blob_kind, const void* ctx)
        : p_(p), is_blob_kind_(is_blob_kind), ctx_(ctx) {}

    bool too_deep = false;
    bool not_array = false;

    bool null() { return value(Member{.type = Member::Type::other}); }
    bool boolean(bool v) { return value(Member{.type = Member::Type::boolean, .boolean = v}); }
    bool number_integer(json::number_integer_t v) { return number(static_cast<double>(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return number(static_cast<double>(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) { return number(v); }
    bool string(json::string_t& v) {
        Member m{.type = Member::Type::string};
        // Other strings are dropped here and leave only their type behind, so a long text under
        // another key takes no room in the record.
        if (depth_ == 2 && key_ == kObj) m.string = std::move(v);
        return value(std::move(m));
    }
    bool binary(json::binary_t&) { return value(Member{.type = Member::Type::other}); }
    bool key(json::string_t& k) {
        // Keys further down belong to containers nested in a member and must not pass for the
        // record's own.
        if (depth_ == 2) key_ = k;
        return true;
    }
    bool start_object(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return close(); }
    // Returning false ends the parse with neither flag set, which parse_roster reports as invalid
    // JSON.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    static constexpr std::string_view kObj = "obj";
    static constexpr std::string_view kSick = "sick";

    bool number(double v) { return value(Member{.type = Member::Type::number, .number = v}); }

    // A value at depth 1 is an element of the roster; at depth 2 a member of a record.
    bool value(Member m) {
        if (depth_ == 0) {
            not_array = true;
            return false;
        }
        if (depth_ == 1) {
            element_starts();
            note(p_, "record " + std::to_string(index_) + " is not an object");
        } else if (depth_ == 2 && in_record_) {
            // Depth 2 alone is not enough: in [[1]] the 1 is also at depth 2, but inside an array
            // element, where in_record_ is false.
            set_member(std::move(m));
        }
        return true;
    }

    // Runs before the depth goes up, so depth_ still tells where the container itself stands: 0 is
    // the root, 1 an element, 2 a member's value.
    bool open(bool object) {
        if (depth_ == 0 && object) {
            not_array = true;
            return false;
        }
        if (depth_ == 1) {
            element_starts();
            if (object) {
                in_record_ = true;
                // Clears what the record before left, or a member missing here would take its
                // neighbour's value.
                members_ = {};
            } else {
                note(p_, "record " + std::to_string(index_) + " is not an object");
            }
        } else if (depth_ == 2 && in_record_) {
            set_member(Member{.type = Member::Type::other});  // a member that holds a container
        }
        // The root array makes depth 1 and a record 2; the 33rd open container is the first one
        // refused.
        if (++depth_ > kMaxJsonDepth) {
            too_deep = true;
            return false;
        }
        return true;
    }

    bool close() {
        --depth_;
        // Containers nested in a record close to depth 2 or more, so depth 1 means that the
        // record's own brace has closed.
        if (depth_ == 1 && in_record_) {
            in_record_ = false;
            finish_record();
        }
        return true;
    }

    void element_starts() { ++index_; }

    // Slot 0 holds "obj", slot 1 "sick", and the numbers follow in the order of kRosterRanges:
    // "attack" is row 2, so slot 4. Other keys are ignored without a note.
    void set_member(Member m) {
        // The last of two members of one name counts, as a JSON object keeps it.
        if (key_ == kObj)
            members_[0] = std::move(m);
        else if (key_ == kSick)
            members_[1] = std::move(m);
        else
            for (std::size_t r = 0; r < std::size(kRosterRanges); ++r)
                if (key_ == kRosterRanges[r].key) members_[2 + r] = std::move(m);
    }

    // Kind and limit are checked before the numbers, so a skipped record adds one problem at most,
    // however bad its other members are.
    void finish_record() {
        std::size_t i = index_;
        const Member& obj = members_[0];
        if (obj.type != Member::Type::string) {
            note(p_, "record " + std::to_string(i) + " names no kind");
            return;
        }
        if (!is_blob_kind_(obj.string, ctx_)) {
            note(p_, "record " + std::to_string(i) + " names '" + obj.string.substr(0, 40) + "', which is not a blob");
            return;
        }
        // Only accepted records count towards the limit. The note is given once: 5200 good blobs
        // add one problem, not 200.
        if (p_.records.size() >= kMaxRosterBlobs) {
            if (!over_) note(p_, "more than " + std::to_string(kMaxRosterBlobs) + " blobs; only the first " +
                                std::to_string(kMaxRosterBlobs) + " are restored");
            over_ = true;
            return;
        }
        RosterRecord r;
        r.obj = obj.string;
        for (std::size_t k = 0; k < std::size(kRosterRanges); ++k) {
            const RosterRange& range = kRosterRanges[k];
            const Member& m = members_[2 + k];
            // The finite check matters because std::clamp hands a NaN back unchanged. `continue`
            // leaves the default of RosterRecord, such as 100 for hp.
            if (m.type != Member::Type::number || !std::isfinite(m.number)) {
                note(p_, "record " + std::to_string(i) + ": '" + std::string(range.key) + "' missing or not a number");
                continue;
            }
            // An x of 4200 becomes 4000 and is noted, since the result differs from what was read;
            // 4000 itself passes silently.
            r.*range.member = std::clamp(m.number, range.min, range.max);
            if (r.*range.member != m.number)
                note(p_, "record " + std::to_string(i) + ": '" + std::string(range.key) + "' is outside its range");
        }
        if (members_[1].type == Member::Type::boolean)
            r.sick = members_[1].boolean;
        else
            note(p_, "record " + std::to_string(i) + ": 'sick' missing or not true/false");
        p_.records.push_back(std::move(r));
    }

    RosterParse& p_;
    KindCheck is_blob_kind_;
    const void* ctx_;
    int depth_ = 0;
    // Starts at the largest value so that the first ++ wraps to 0; skipped elements are counted
    // too, so messages give the position in the array.
    std::size_t index_ = static_cast<std::size_t>(-1);  // the element being read
    bool in_record_ = false;
    bool over_ = false;
    std::string key_;
    std::array<Member, 2 + std::size(kRosterRanges)> members_{};
};

}  // namespace

RosterParse parse_roster(std::string_view bytes, KindCheck is_blob_kind, const void* ctx) {
    RosterParse p;
    // Without a zero byte the whole input is still tried, so a file that lost only its end mark
    // gives back its records.
    auto zero = bytes.find('\0');
    if (zero == std::string_view::npos) {
        note(p, "no zero byte at the end");
        p.text = std::string(bytes);
    } else {
        p.text = std::string(bytes.substr(0, zero));
        if (zero + 1 != bytes.size()) note(p, "bytes after the zero byte");
    }

    if (p.text.starts_with("\xEF\xBB\xBF")) p.text.erase(0, 3);  // a UTF-8 byte-order mark
    // What the records would have said counts only if the text reads whole.
    const int problems_before = p.problems;
    // Notes about the zero byte stay true even if the JSON fails. A cut-off file without one ends
    // with two problems, the missing zero byte first.
    const std::string first_before = p.first_problem;
    RosterReader reader(p, is_blob_kind, ctx);
    // Text after the closing bracket also makes this false, even though every record was already
    // built.
    bool whole = nlohmann::json::sax_parse(p.text, &reader);
    if (!whole) {
        p.readable = false;
        p.records.clear();
        p.problems = problems_before;
        p.first_problem = first_before;
        note(p, reader.not_array ? "not a JSON array"
                : reader.too_deep ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"
                                  : "not valid JSON");
    }
    return p;
}

// Keys are written in the order they are set here. A number that is not finite comes out as null,
// which parse_roster would replace by the default.
std::string roster_json(const std::vector<RosterRecord>& records) {
    // Made an array explicitly so that an empty roster gives "[]"; a default value would give
    // "null", which the reader refuses.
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
