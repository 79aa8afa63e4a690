/*
 * Turns the font setting into a file path in two stages: a setting that is an existing regular
 * file wins outright, otherwise fontconfig is asked for the bold face of one family and its
 * nearest match is taken. choose() gathers the path and the warnings without logging;
 * find_game_font() logs the joined warning and returns the path. A substitute face still returns
 * its file, with a warning.
 */
#include "platform/fonts/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

namespace bt {

namespace {

constexpr const char* kFamily = "Quicksand";

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string pattern_string(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    // The string belongs to the pattern, so it is copied out before the pattern can be freed.
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

struct FontChoice {
    std::string file;
    std::string warning;
};

FontChoice choose(const std::string& setting) {
    FontChoice choice;
    if (!setting.empty()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(setting, ec)) return {setting, {}};
        choice.warning = "no font file " + setting + "; looking for " + kFamily + " instead";
    }
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        choice.warning = "fontconfig could not start, so there is no font";
        return choice;
    }
    Pattern want(FcPatternCreate());
    if (want) {
        FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
        FcPatternAddInteger(want.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        // Both substitutions must run before FcFontMatch(), which expects a pattern already
        // completed by the configuration and the defaults.
        FcConfigSubstitute(config, want.get(), FcMatchPattern);
        FcDefaultSubstitute(want.get());
        FcResult result = FcResultNoMatch;
        Pattern match(FcFontMatch(config, want.get(), &result));
        if (match) {
            choice.file = pattern_string(match.get(), FC_FILE);
            std::string family = pattern_string(match.get(), FC_FAMILY);
            // FcFontMatch() returns the nearest face it has, so the family must be compared to
            // notice a substitute.
            if (!choice.file.empty() && family != kFamily) {
                if (!choice.warning.empty()) choice.warning += "; ";
                choice.warning += std::string(kFamily) + " is not installed (Debian: fonts-quicksand); text uses " +
                                  (family.empty() ? choice.file : family);
            }
        }
    }
    if (choice.file.empty()) choice.warning += (choice.warning.empty() ? "" : "; ") + std::string("fontconfig found no font");
    FcConfigDestroy(config);
    return choice;
}

}  // namespace

std::string find_game_font(const std::string& setting, Log* log) {
    FontChoice choice = choose(setting);
    if (log && !choice.warning.empty()) log->write(LogLevel::warning, choice.warning);
    return choice.file;
}

}  // namespace bt
