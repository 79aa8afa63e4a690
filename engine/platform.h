// Platform interfaces: everything the game needs from the machine it runs on.
// Backends (sdl, headless, web) implement these; the engine and the game only
// ever talk to the platform through them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace bt {

enum class Font { small, medium, main };
// The height of each font's text in logical pixels (what a canvas draws), so
// the game can size what it draws around a text.
inline constexpr double kFontSize[] = {36, 44, 96};
inline constexpr double font_size(Font f) { return kFontSize[static_cast<int>(f)]; }
enum class Colour { white, black, red, yellow };
enum class Align { left, centre };

// 0xRRGGBB multiplied into a sprite's colours; white leaves it unchanged.
using Tint = std::uint32_t;
inline constexpr Tint kNoTint = 0xFFFFFF;

// The logical screen every canvas draws on and every pointer position is given
// in: portrait, 1080 px wide and 2340 px tall (9:19.5, the shape of most phones
// today; 9:20 screens show thin bars, 9:16 ones letterbox at the sides). Its
// height gives the tank's water, the seabed with the rock band, and a dock
// under the rock band for the buttons, so no button lies over anything else a
// player taps.
inline constexpr double kScreenWidth = 1080;
inline constexpr double kScreenHeight = 2340;

// One sprite drawn at a screen position (logical kScreenWidth x kScreenHeight). The
// position is where the sprite's origin lands; scale and rotation (degrees,
// counterclockwise) turn the picture about the origin.
struct SpriteDraw {
    std::string_view sprite;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    double alpha = 1;
    Tint tint = kNoTint;
};

// Everything is given in screen coordinates of the logical screen.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void begin_frame() {}
    virtual void end_frame() {}
    virtual void sprite(const SpriteDraw& d) = 0;
    // The sprite's frame stretched to fill the box with top-left (x, y).
    virtual void sprite_stretched(std::string_view sprite, int frame, double x, double y, double w,
                                  double h, double alpha, Tint tint) = 0;
    virtual void text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
                      double alpha) = 0;
    // A bar from (x1, y1) to (x2, y2), filled from the left by percent (0..100),
    // red when empty through to green when full, in a dark well with a light
    // rim; a backend may round its ends.
    virtual void health_bar(double x1, double y1, double x2, double y2, double percent) = 0;
    // A burst of stars around (x, y) as it looks at `progress` of its course:
    // 0 as it starts, nearly 1 as it has faded away. The effect that asks for
    // it keeps its own age and asks in every frame it lasts.
    virtual void star_burst(double x, double y, double size, Colour colour, double progress) = 0;
};

// One state of a stored file, opaque to the game: equal versions mean the file
// has not changed since, whoever might have changed it. A backend fills the
// parts as it likes (a file's device, inode, size and times; a counter it keeps
// itself); the game only compares versions and asks whether the file exists.
class FileVersion {
public:
    FileVersion() = default;  // the file is missing
    static FileVersion of(std::initializer_list<std::uint64_t> parts) {
        FileVersion v;
        v.exists_ = true;
        std::size_t i = 0;
        for (std::uint64_t p : parts)
            if (i < v.parts_.size()) v.parts_[i++] = p;
        return v;
    }
    bool exists() const { return exists_; }
    bool operator==(const FileVersion&) const = default;

private:
    bool exists_ = false;
    std::array<std::uint64_t, 6> parts_{};
};

// The game's own storage area: whole files under plain names (never paths).
// The game reads a file when it starts and rarely after; it never writes here
// itself but through a SaveWriter (engine/save_writer.h), which may call
// replace, rename, remove, version and sync from a thread of its own while the
// main thread reads or tests other names.
class Storage {
public:
    virtual ~Storage() = default;
    virtual bool exists(std::string_view name) = 0;
    // Size in bytes, or nothing when the file is missing (to refuse a huge file unread).
    virtual std::optional<std::uint64_t> size(std::string_view name) = 0;
    // The whole file, or nothing when it is missing or cannot be read.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // Replaces the whole file so that at any instant, after a kill or a power
    // cut, either the old or the new contents are there in full. Returns false
    // if nothing was changed.
    virtual bool replace(std::string_view name, std::string_view bytes) = 0;
    // Moves a file to another name, replacing what was there.
    virtual bool rename(std::string_view from, std::string_view to) = 0;
    virtual bool remove(std::string_view name) = 0;
    virtual FileVersion version(std::string_view name) = 0;
    // Whether something that is not a readable file holds the name: a link
    // that leads nowhere, a folder. The game keeps it aside like a damaged file.
    virtual bool blocked(std::string_view /*name*/) { return false; }
    // Whether the name is a link to a file elsewhere; replace() writes through
    // it to that file and the link stays.
    virtual bool linked(std::string_view /*name*/) { return false; }
    // Makes the replaces and renames done so far survive a power cut (until
    // then a power cut may bring back the previous whole file). Cheap when
    // nothing is pending; called about once a second and when the game closes.
    virtual void sync() {}
    // Whether another program can change the files while the game runs (a
    // folder on a computer can be edited by hand); the game then looks for
    // such a change once a frame. A browser's storage belongs to the page.
    virtual bool shared() const { return true; }
};

enum class AudioPart { sound, music };

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play_music(std::string_view track, int priority, bool loop) = 0;
    virtual void play_sound(std::string_view sound) = 0;
    // The player's switch for sound effects or music. Muted music goes on
    // unheard, so it is where it would be when it is heard again.
    virtual void set_muted(AudioPart part, bool muted) = 0;
    // Holds what is playing where it stands (the program is hidden), or lets it go on.
    virtual void set_paused(bool paused) = 0;
    // A game frame is over: the sounds asked for in it start together.
    virtual void end_frame() {}
};

enum class AdEventType { initialised, loaded, load_failed, shown, show_failed, dismissed, reward, untyped, other };

struct AdEvent {
    AdEventType type = AdEventType::other;
    std::string detail;  // what the extension said with it, for the log
};

// The event types by the names the log, the headless driver's scripts and
// the browser page's advertising provider give them.
inline constexpr std::pair<std::string_view, AdEventType> kAdEventNames[] = {
    {"initialised", AdEventType::initialised}, {"loaded", AdEventType::loaded},
    {"load_failed", AdEventType::load_failed}, {"shown", AdEventType::shown},
    {"show_failed", AdEventType::show_failed}, {"dismissed", AdEventType::dismissed},
    {"reward", AdEventType::reward},           {"untyped", AdEventType::untyped},
    {"other", AdEventType::other},
};
inline std::string_view ad_event_name(AdEventType type) {
    for (const auto& [name, t] : kAdEventNames)
        if (t == type) return name;
    return "other";
}
// The type of that name, or nothing for a name that is none of them.
inline std::optional<AdEventType> ad_event_type(std::string_view name) {
    for (const auto& [n, t] : kAdEventNames)
        if (n == name) return t;
    return std::nullopt;
}

// The advertising extension. It is initialised once at start-up, before the
// game asks for anything, with the rewarded-video ad unit identifier the
// platform is configured with. Its answers are never calls into the game:
// the frame loop collects them from next_event() in its first phase.
class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialise(std::string_view ad_unit) = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    // The oldest answer not yet collected, if any.
    std::optional<AdEvent> next_event() {
        if (answers_.empty()) return std::nullopt;
        AdEvent e = std::move(answers_.front());
        answers_.pop_front();
        return e;
    }

protected:
    // An answer of the extension, kept for the frame loop in the order answers come.
    void queue(AdEvent e) { answers_.push_back(std::move(e)); }

private:
    std::deque<AdEvent> answers_;
};

// A short vibration for a moment of play, where the machine has a motor for
// it (a phone); elsewhere pulse() does nothing.
enum class Haptic { rock_mined, purchase, prize };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void pulse(Haptic what) = 0;
};

enum class LogLevel { info, warning };

class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};

// Shows a message without stopping the frame loop.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(std::string_view text) = 0;
};

// Carrying the whole game to another copy of it as one portable save file,
// from inside the game, where the platform has a place for that file (the
// desktop: a file in the player's home folder). Each is done after the frame
// that asks; the platform tells the player how it went.
class SaveTransfer {
public:
    virtual ~SaveTransfer() = default;
    // The file written and read, as the player should see it.
    virtual std::string place() const = 0;
    virtual void export_save() = 0;
    // Replaces this game with the one in the file (the game it replaces is kept aside).
    virtual void import_save() = 0;
};

// Where the random generator's unpredictable reseeds come from. The headless
// driver fixes it so every run can be repeated.
class SeedSource {
public:
    virtual ~SeedSource() = default;
    virtual std::uint64_t next_seed() = 0;
};

struct Platform {
    Canvas* canvas = nullptr;
    Storage* storage = nullptr;
    Audio* audio = nullptr;
    Ads* ads = nullptr;
    Haptics* haptics = nullptr;
    Log* log = nullptr;
    MessageBox* message_box = nullptr;
    SeedSource* seeds = nullptr;
    SaveTransfer* transfer = nullptr;  // none: the game offers no export or import
    // The rewarded-video ad unit identifier of this platform (a setting of
    // the build or of the front end), handed to the ads at start-up.
    std::string ad_unit;
};

}  // namespace bt
