/*
 * Turns a text script into pointer, state and entity actions on a headless game. A script is
 * parsed whole and checked against the command table before the game is built, so a wrong name or
 * argument stops the run before anything is played. Each checked command then goes through the
 * same table to the Driver method that carries it out, and those methods leave out the checks
 * already made. The Driver owns the platform and the frame runner and rebuilds both on a restart,
 * while the seed source, the log file and the sound recorder live through it. Failures travel as
 * ScriptError up to run(), which prints them and picks the exit status.
 */
#include "app/sim.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/frame_runner.h"
#include "app/inspect.h"
#include "app/record_sound.h"
#include "app/screenshot.h"
#include "engine/number_text.h"
#include "game/game.h"
#include "platform/common/random_seeds.h"
#include "platform/headless/headless.h"

namespace bt::sim {

namespace {

// Carries only the reason; run() adds the script line when it catches one around a command. It
// does not derive from std::exception, so a handler has to name this type.
struct ScriptError {
    std::string message;
};

// Arguments stay text here: check_command tests that they parse, and the Driver parses them again
// when the command runs.
struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

bool parse_double(const std::string& s, double& out) {
    std::string_view v = s;
    // A leading plus is dropped before parsing, so "+5" is read as "5".
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    return parse_number_text(v, out);
}

bool parse_int(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word has to be used up: "12" passes, "12x" and an empty word fail, and so does a
    // value too large for long long.
    return ec == std::errc() && p == s.data() + s.size();
}

std::optional<AdEventType> ad_event(const std::string& s) {
    static const std::pair<const char*, AdEventType> names[] = {
        {"initialised", AdEventType::initialised}, {"loaded", AdEventType::loaded},
        {"load_failed", AdEventType::load_failed}, {"shown", AdEventType::shown},
        {"show_failed", AdEventType::show_failed}, {"dismissed", AdEventType::dismissed},
        {"reward", AdEventType::reward},           {"untyped", AdEventType::untyped},
        {"other", AdEventType::other}};
    for (auto& [n, t] : names)
        if (s == n) return t;
    // An unknown name gives an empty result, which check_argument turns into an error; the match
    // is exact, capitals included.
    return std::nullopt;
}

std::vector<Command> parse_script(std::istream& in) {
    std::vector<Command> out;
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error message is the line's
        // place in the file, starting at 1.
        ++no;
        // The cut is made at the first '#', even inside a word, so no argument can contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        Command c;
        c.line = no;
        // Nothing is left on a blank or comment-only line, and it gives no command.
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        out.push_back(std::move(c));
    }
    return out;
}

class Driver {
public:
    // An error thrown here, or by start(), leaves through the constructor and ends the run with
    // status 2 before any command. The seed source is made once, so a restart goes on drawing from
    // the same one instead of beginning the seed again.
    explicit Driver(const Options& o)
        : opts_(o),
          seeds_(o.seed ? std::unique_ptr<SeedSource>(new headless::FixedSeeds(*o.seed))
                        : std::unique_ptr<SeedSource>(new RandomSeeds())) {
        if (!o.log.empty()) {
            log_file_ = o.log == "-" ? stderr : std::fopen(o.log.c_str(), "w");
            if (!log_file_) throw ScriptError{"cannot write the log file " + o.log};
        }
        if (!o.record.empty()) {
            std::string err;
            recorder_ = make_sound_recorder(o.record, &recorder_log_, err);
            if (!recorder_) throw ScriptError{"cannot record the sound: " + err};
            recorder_log_.echo_warnings = stderr;
        }
        start();
    }
    ~Driver() {
        if (log_file_ && log_file_ != stderr) std::fclose(log_file_);
    }

    void start() {
        // The runner was built on pointers into the platform, so it has to go first.
        runner_.reset();
        plat_.reset();  // lets go of the save folder before taking it again
        plat_ = std::make_unique<headless::HeadlessPlatform>(opts_.save_dir);
        std::string busy;
        // On failure the storage fills in the reason, which becomes the error message as it
        // stands.
        if (!plat_->storage.claim(busy)) throw ScriptError{busy};
        plat_->log.echo_warnings = stderr;
        plat_->log.echo_all = log_file_;
        Platform platform = plat_->platform();
        // The platform's own seed source is replaced before the runner is built from this struct;
        // a change made afterwards would not be in what the runner was given.
        platform.seeds = seeds_.get();
        if (recorder_) platform.audio = recorder_.get();  // one recording across restarts
        runner_ = std::make_unique<FrameRunner>(platform);
        // The previous game went with its runner, so this pointer has to be taken anew at every
        // start.
        game_ = &runner_->game();
        // Written as the desktop writes them, beside the frames: a frame never
        // waits for the disk, and what is put is on it a moment later.
        game_->saves().start_thread();
    }

    void frame() { runner_->step(); }
    // Only the last of the frames keeps its picture: a dump or a screenshot
    // can only come after it.
    void frames(long long n) {
        // For n = 3 the steps get false, false, true; for n = 0 nothing runs.
        for (long long i = 0; i < n; ++i) runner_->step(i + 1 == n);
    }
    // Everything saved so far goes to the storage, the roster written once
    // more; false, after saying so on standard error, if some could not be.
    bool finish() {
        if (runner_->finish()) return true;
        std::fprintf(stderr, "blobtank sim: %s\n", unsaved_changes_message(plat_->storage.folder(), false).c_str());
        return false;
    }

    // Carries out one command of the script (checked by check_command).
    void run(const Command& c);

    // --- the commands, one each; see kCommands ---
    void wait(const Command& c) { frames(count(c, 0, 0)); }
    void down(const Command& c) { game_->pointer_down(number(c, 0), number(c, 1)); }
    void move(const Command& c) { game_->pointer_move(number(c, 0), number(c, 1)); }
    void up(const Command&) { game_->pointer_up(); }
    void tap(const Command& c) { tap_at(number(c, 0), number(c, 1)); }
    void tap_kind(const Command& c) {
        // The index is optional and 0 by default, so "tap_kind x" taps the first entity in the
        // world's list of that kind.
        auto [sx, sy] = entity_point(c.args[0], count(c, 1, 0));
        tap_at(sx, sy);
    }
    // Arguments are the kind, the frames to hold and an optional index. The point is worked out
    // once, before the press, and the pointer stays there even if the entity moves.
    void hold_kind(const Command& c) {
        auto [sx, sy] = entity_point(c.args[0], count(c, 2, 0));
        game_->pointer_down(sx, sy);
        frames(count(c, 1, 0));
        game_->pointer_up();
    }
    void drag_kind(const Command& c) {
        auto [sx, sy] = entity_point(c.args[0], count(c, 4, 0));
        double tx = number(c, 1), ty = number(c, 2);
        long long steps = count(c, 3, 0);
        game_->pointer_down(sx, sy);
        // Each step moves the pointer, then runs a frame, so the game sees every position on the
        // way. From x = 100 to 300 in 4 steps the pointer goes to 150, 200, 250 and 300, the last
        // exactly on the target. With 0 steps the loop is skipped, so nothing is divided by zero
        // and the press is released where it was made.
        for (long long i = 1; i <= steps; ++i) {
            double f = static_cast<double>(i) / static_cast<double>(steps);
            game_->pointer_move(sx + (tx - sx) * f, sy + (ty - sy) * f);
            frame();
        }
        game_->pointer_up();
    }
    void set(const Command& c) {
        // The field can be dereferenced because check_command has already found it by this name;
        // true and false become 1 and 0, and anything else is read as a number.
        set_field(*game_, *find_field(c.args[0]), c.args[1] == "true" ? 1 : c.args[1] == "false" ? 0 : number(c, 1));
    }
    void spawn(const Command& c) {
        World& w = game_->world();
        // Which kinds exist is known only to a running world, so this is tested here and not in
        // check_command.
        const KindInfo* info = w.kind_info(c.args[0]);
        if (!info) throw ScriptError{"unknown kind '" + c.args[0] + "'"};
        w.create(c.args[0], number(c, 1), number(c, 2), c.args.size() > 3 ? number(c, 3) : 0);
    }
    void ad(const Command& c) { plat_->ads.answer({*ad_event(c.args[0])}); }
    void dump(const Command& c) { write_snapshot(c.args[0]); }
    void restart(const Command&) { start(); }
    void screenshot(const Command& c) {
        std::string err;
        if (!save_screenshot(runner_->frame(), c.args[0], err, opts_.font))
            throw ScriptError{"screenshot failed: " + err};
    }

    std::pair<double, double> entity_point(const std::string& kind, long long index) {
        World& w = game_->world();
        if (!w.kind_info(kind)) throw ScriptError{"unknown kind '" + kind + "'"};
        auto all = w.list(kind);
        // The number of entities depends on the moment in the game, so an index can only be judged
        // now; with 2 of a kind, 0 and 1 are accepted.
        if (index < 0 || index >= static_cast<long long>(all.size()))
            throw ScriptError{"no entity " + std::to_string(index) + " of kind '" + kind + "' (there are " +
                              std::to_string(all.size()) + ")"};
        return tap_point(w, *all[static_cast<std::size_t>(index)]);
    }

    void write_snapshot(const std::string& where) {
        std::string text = snapshot(*runner_).dump(1) + "\n";
        if (where == "-") {
            std::fwrite(text.data(), 1, text.size(), stdout);
            // Flushed at once, so a program reading the output gets the snapshot while the run
            // goes on.
            std::fflush(stdout);
            return;
        }
        // Opening empties the file, so a second dump to the same name replaces the first.
        std::ofstream out(where, std::ios::binary);
        if (!out || !(out << text)) throw ScriptError{"cannot write " + where};
    }

private:
    // The parse result is ignored because check_command has accepted this argument; the index must
    // be below the number of arguments given, which the command's required count ensures.
    static double number(const Command& c, std::size_t i) {
        double d = 0;
        parse_double(c.args[i], d);
        return d;
    }
    // Gives the default when an optional argument was left out.
    static long long count(const Command& c, std::size_t i, long long dflt) {
        long long v = dflt;
        if (i < c.args.size()) parse_int(c.args[i], v);
        return v;
    }
    // The frame between press and release lets the game step with the pointer down. None is run
    // after the release, so a script that wants to see what follows needs a wait.
    void tap_at(double x, double y) {
        game_->pointer_down(x, y);
        frame();
        game_->pointer_up();
    }

    Options opts_;
    std::unique_ptr<SeedSource> seeds_;
    std::FILE* log_file_ = nullptr;
    // Declared before the recorder that is handed its address, so it is destroyed after it.
    headless::MemoryLog recorder_log_;
    std::unique_ptr<Audio> recorder_;
    std::unique_ptr<headless::HeadlessPlatform> plat_;
    std::unique_ptr<FrameRunner> runner_;
    Game* game_ = nullptr;
};

// Every command of a script: its name, what its arguments must be, one letter
// each (n a count, 0 or more; d a number; s a word: a kind or a file name;
// f a game-state field; v true, false or a number; a an advertising event),
// how many of them must be given, and what carries it out.
struct CommandDef {
    std::string_view name;
    std::string_view args;
    std::size_t required;
    void (Driver::*run)(const Command&);
    bool needs_renderer = false;
};

// The length of args is also the largest number of arguments, and optional ones come last because
// letters and arguments are matched by position. A new command needs a row here and a Driver
// method.
constexpr CommandDef kCommands[] = {
    {.name = "wait", .args = "n", .required = 1, .run = &Driver::wait},
    {.name = "down", .args = "dd", .required = 2, .run = &Driver::down},
    {.name = "move", .args = "dd", .required = 2, .run = &Driver::move},
    {.name = "up", .args = "", .required = 0, .run = &Driver::up},
    {.name = "tap", .args = "dd", .required = 2, .run = &Driver::tap},
    {.name = "tap_kind", .args = "sn", .required = 1, .run = &Driver::tap_kind},
    {.name = "hold_kind", .args = "snn", .required = 2, .run = &Driver::hold_kind},
    {.name = "drag_kind", .args = "sddnn", .required = 4, .run = &Driver::drag_kind},
    {.name = "set", .args = "fv", .required = 2, .run = &Driver::set},
    {.name = "spawn", .args = "sddd", .required = 3, .run = &Driver::spawn},
    {.name = "ad", .args = "a", .required = 1, .run = &Driver::ad},
    {.name = "dump", .args = "s", .required = 1, .run = &Driver::dump},
    {.name = "restart", .args = "", .required = 0, .run = &Driver::restart},
    {.name = "screenshot", .args = "s", .required = 1, .run = &Driver::screenshot, .needs_renderer = true},
};

const CommandDef* find_command(std::string_view name) {
    for (const CommandDef& d : kCommands)
        if (d.name == name) return &d;
    return nullptr;
}

void check_argument(char kind, const std::string& arg) {
    double d;
    long long v;
    switch (kind) {
        case 'n':
            // Negative counts are refused here, so frame counts and indexes reach the Driver as 0
            // or more.
            if (!parse_int(arg, v) || v < 0) throw ScriptError{"bad count '" + arg + "'"};
            break;
        case 'd':
            if (!parse_double(arg, d)) throw ScriptError{"bad number '" + arg + "'"};
            break;
        case 'f':
            if (!find_field(arg)) throw ScriptError{"unknown game-state field '" + arg + "'"};
            break;
        case 'v':
            if (arg != "true" && arg != "false" && !parse_double(arg, d)) throw ScriptError{"bad value '" + arg + "'"};
            break;
        case 'a':
            if (!ad_event(arg)) throw ScriptError{"unknown advertising event '" + arg + "'"};
            break;
        default: break;  // a word: checked when it runs
    }
}

// Checks everything that can be checked before the run starts.
void check_command(const Command& c) {
    const CommandDef* def = find_command(c.name);
    if (!def) throw ScriptError{"unknown command '" + c.name + "'"};
    std::size_t n = c.args.size(), most = def->args.size();
    // For drag_kind, with five letters and four required, 4 or 5 arguments pass and the message
    // reads "takes 4 to 5 arguments". The upper bound also keeps the letter lookup below inside
    // args.
    if (n < def->required || n > most)
        throw ScriptError{"'" + c.name + "' takes " + std::to_string(def->required) +
                          (most != def->required ? " to " + std::to_string(most) : "") + " arguments, got " +
                          std::to_string(n)};
    for (std::size_t i = 0; i < n; ++i) check_argument(def->args[i], c.args[i]);
    // Only a script that uses such a command is refused; others run in a build without a renderer.
    if (def->needs_renderer && !screenshots_available())
        throw ScriptError{std::string(kNoScreenshots)};
}

// The lookup is not tested for null: only commands that passed check_command may come here.
void Driver::run(const Command& c) { (this->*find_command(c.name)->run)(c); }

// A run given no save folder plays in a new one of its own, so the folder it is
// started from is left as it was; the folder stays for a look afterwards.
std::string fresh_save_folder() {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    // The error-code overload does not throw; if the system names no temporary folder, /tmp is
    // used.
    if (ec) tmp = "/tmp";
    std::string pattern = (tmp / "blobtank-sim-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the six X's in place, so pattern
    // then holds the real path.
    if (!::mkdtemp(pattern.data())) throw ScriptError{"cannot make a save folder in " + tmp.string()};
    return pattern;
}

}  // namespace

// Returns 2 for a script, setup or command error, 1 when the run went through but something could
// not be saved, and 0 otherwise.
int run(const Options& opts) {
    std::vector<Command> script;
    if (!opts.script.empty()) {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (opts.script != "-") {
            file.open(opts.script);
            if (!file) {
                std::fprintf(stderr, "blobtank sim: cannot read script %s\n", opts.script.c_str());
                return 2;
            }
            in = &file;
        }
        script = parse_script(*in);
        // All lines are checked before a save folder is made, so a mistake on the last line does
        // not cost a long run.
        for (const auto& c : script) {
            try {
                check_command(c);
            } catch (const ScriptError& e) {
                std::fprintf(stderr, "blobtank sim: line %d: %s\n", c.line, e.message.c_str());
                return 2;
            }
        }
    }
    try {
        // A copy, because the chosen save folder is filled in and the caller's options are const.
        Options run_opts = opts;
        if (run_opts.save_dir.empty()) {
            run_opts.save_dir = fresh_save_folder();
            std::fprintf(stderr, "blobtank sim: saving in %s (--save-dir names another folder)\n",
                         run_opts.save_dir.c_str());
        }
        Driver d(run_opts);
        for (const auto& c : script) {
            try {
                d.run(c);
            } catch (const ScriptError& e) {
                // Progress up to the failed command is still saved; the result of that is dropped
                // because the status is 2 either way.
                std::fprintf(stderr, "blobtank sim: line %d: %s\n", c.line, e.message.c_str());
                (void)d.finish();
                return 2;
            }
        }
        // Runs after the script, or alone when there is none, and before the final snapshot, which
        // therefore shows the state after these frames.
        d.frames(opts.frames);
        if (!opts.dump.empty()) d.write_snapshot(opts.dump);
        if (!d.finish()) return 1;
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "blobtank sim: %s\n", e.message.c_str());
        return 2;
    }
    return 0;
}

}  // namespace bt::sim
