// The layers hold: engine/ below game/, platform/ beside, app/ on top. Every
// target has the repository's root on its include path, so only this test
// stops a file from including a layer it must not know.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bt {
namespace {

// Scans source text for include lines and reports the ones that reach into a layer the including
// folder may not know. The rule table drives both tests: one feeds the scanner small planted
// snippets with known counts, the other walks the real folders and turns what the scanner returns
// into test failures. The scanner works on text alone, line by line, so it runs no preprocessor
// and needs nothing compiled.
struct LayerRule {
    std::string_view layer;                        // a top-level folder
    std::vector<std::string_view> may_not_include;  // folders, or "<SDL" and "<emscripten" for system headers
};

// There is no row for app/, which sits on top and may include the rest. A new layer needs a row
// here, or the walk below passes it by.
const std::vector<LayerRule> kRules = {
    {.layer = "engine", .may_not_include = {"platform/", "game/", "app/", "<SDL", "<emscripten"}},
    {.layer = "game", .may_not_include = {"platform/", "app/", "<SDL", "<emscripten"}},
    {.layer = "platform", .may_not_include = {"game/", "app/"}},
};

// The includes of `text` that `rule` forbids, as "file:line: include".
std::vector<std::string> violations(std::string_view file, std::string_view text, const LayerRule& rule) {
    std::vector<std::string> out;
    std::istringstream lines{std::string(text)};
    int no = 0;
    for (std::string line; std::getline(lines, line);) {
        ++no;
        std::size_t at = line.find_first_not_of(" \t");
        // A commented-out include begins with '/', so it is dropped here and not counted.
        if (at == std::string::npos || line[at] != '#') continue;
        // Blanks may stand on either side of the '#': for "  #  include" at is 2 and word is 5.
        std::size_t word = line.find_first_not_of(" \t", at + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
        std::size_t open = line.find_first_of("\"<", word + 7);
        if (open == std::string::npos) continue;
        // Keeps the opening quote or bracket, since that character decides which kind of prefix
        // can match. The view points into line, so it is copied into the message before the next
        // getline overwrites it.
        std::string_view target = std::string_view(line).substr(open);
        for (std::string_view bad : rule.may_not_include) {
            // System prefixes carry their own '<' and match from the start, so "<SDL" catches both
            // <SDL.h> and <SDL_mixer.h>. Folder prefixes match just after the quote.
            bool system = bad.front() == '<';
            bool hit = system ? target.starts_with(bad) : target.size() > 1 && target[0] == '"' &&
                                                              target.substr(1).starts_with(bad);
            if (hit) out.push_back(std::string(file) + ":" + std::to_string(no) + ": " + std::string(target));
        }
    }
    return out;
}

const LayerRule& rule_of(std::string_view layer) {
    for (const LayerRule& r : kRules)
        if (r.layer == layer) return r;
    // Asking for "app" would end here, as it has no row.
    throw std::logic_error("no rule for " + std::string(layer));
}

TEST(Layers, TheCheckFindsAPlantedIncludeAndPassesTheAllowedOnes) {
    struct Case {
        std::string_view layer, text;
        std::size_t found;
    };
    const Case cases[] = {
        {"engine", "#include \"engine/world.h\"\n#include <vector>\n", 0},
        {"engine", "#include \"game/game.h\"\n", 1},
        {"engine", "  #  include \"platform/headless/headless.h\"\n", 1},
        {"engine", "#include <SDL.h>\n", 1},
        {"game", "#include \"engine/world.h\"\n#include \"game/tank/camera.h\"\n", 0},
        {"game", "#include \"app/sim.h\"\n// #include \"platform/sdl/sdl_canvas.h\" in a comment\n", 1},
        {"game", "#include <emscripten.h>\n#include <SDL_mixer.h>\n", 2},
        {"platform", "#include <SDL.h>\n#include \"engine/platform.h\"\n", 0},
        {"platform", "#include \"game/game.h\"\n#include \"app/frame_runner.h\"\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(violations("planted.cpp", c.text, rule_of(c.layer)).size(), c.found);
    }
}

TEST(Layers, NoSourceFileIncludesALayerAboveOrBesideItsOwn) {
    namespace fs = std::filesystem;
    const fs::path root = BT_SOURCE_DIR;
    std::size_t files = 0;
    for (const LayerRule& rule : kRules) {
        const fs::path dir = root / rule.layer;
        // Stops before the iterator, which would throw on a missing folder.
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            ++files;
            for (const std::string& v : violations(fs::relative(entry.path(), root).string(), text.str(), rule))
                ADD_FAILURE() << v;
        }
    }
    // Without this floor, a walk that found no files would pass with nothing checked.
    EXPECT_GT(files, 100u);  // the walk reached the sources
}

}  // namespace
}  // namespace bt
