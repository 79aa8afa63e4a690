#include "app/sim.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/frame_runner.h"
#include "app/inspect.h"
#include "app/screenshot.h"
#include "engine/number_text.h"
#include "game/game.h"
#include "platform/common/random_seeds.h"
#include "platform/headless/headless.h"

namespace bt::sim {

namespace {

struct ScriptError {
    std::string message;
};

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

bool parse_double(const std::string& s, double& out) {
    std::string_view v = s;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    return parse_number_text(v, out);
}

bool parse_int(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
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
    return std::nullopt;
}

// Which commands exist and how many arguments each takes (min, max).
struct Syntax {
    const char* name;
    int min_args, max_args;
};
constexpr Syntax kSyntax[] = {
    {"wait", 1, 1},      {"down", 2, 2},      {"move", 2, 2},   {"up", 0, 0},      {"tap", 2, 2},
    {"tap_kind", 1, 2},  {"hold_kind", 2, 3}, {"drag_kind", 4, 5}, {"set", 2, 2},  {"spawn", 3, 4},
    {"ad", 1, 1},        {"dump", 1, 1},      {"restart", 0, 0}, {"screenshot", 1, 1},
};

// Checks everything that can be checked before the run starts.
void check_syntax(const Command& c) {
    const Syntax* syn = nullptr;
    for (const auto& s : kSyntax)
        if (c.name == s.name) syn = &s;
    if (!syn) throw ScriptError{"unknown command '" + c.name + "'"};
    int n = static_cast<int>(c.args.size());
    if (n < syn->min_args || n > syn->max_args)
        throw ScriptError{"'" + c.name + "' takes " + std::to_string(syn->min_args) +
                          (syn->max_args != syn->min_args ? " to " + std::to_string(syn->max_args) : "") +
                          " arguments, got " + std::to_string(n)};
    auto need_double = [&](std::size_t i) {
        double d;
        if (!parse_double(c.args[i], d)) throw ScriptError{"bad number '" + c.args[i] + "'"};
    };
    auto need_count = [&](std::size_t i) {
        long long v;
        if (!parse_int(c.args[i], v) || v < 0) throw ScriptError{"bad count '" + c.args[i] + "'"};
    };
    const std::string& name = c.name;
    if (name == "wait") need_count(0);
    if (name == "down" || name == "move" || name == "tap") need_double(0), need_double(1);
    if (name == "tap_kind" && n == 2) need_count(1);
    if (name == "hold_kind") {
        need_count(1);
        if (n == 3) need_count(2);
    }
    if (name == "drag_kind") {
        need_double(1), need_double(2), need_count(3);
        if (n == 5) need_count(4);
    }
    if (name == "set") {
        if (!find_field(c.args[0])) throw ScriptError{"unknown game-state field '" + c.args[0] + "'"};
        double d;
        if (c.args[1] != "true" && c.args[1] != "false" && !parse_double(c.args[1], d))
            throw ScriptError{"bad value '" + c.args[1] + "'"};
    }
    if (name == "spawn") {
        need_double(1), need_double(2);
        if (n == 4) need_double(3);
    }
    if (name == "ad" && !ad_event(c.args[0])) throw ScriptError{"unknown advertising event '" + c.args[0] + "'"};
}

std::vector<Command> parse_script(std::istream& in) {
    std::vector<Command> out;
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        Command c;
        c.line = no;
        if (!(words >> c.name)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        out.push_back(std::move(c));
    }
    return out;
}

class Driver {
public:
    explicit Driver(const Options& o)
        : opts_(o),
          seeds_(o.seed ? std::unique_ptr<SeedSource>(new headless::FixedSeeds(*o.seed))
                        : std::unique_ptr<SeedSource>(new RandomSeeds())) {
        if (!o.log.empty()) {
            log_file_ = o.log == "-" ? stderr : std::fopen(o.log.c_str(), "w");
            if (!log_file_) throw ScriptError{"cannot write the log file " + o.log};
        }
        start();
    }
    ~Driver() {
        if (log_file_ && log_file_ != stderr) std::fclose(log_file_);
    }

    void start() {
        runner_.reset();
        plat_.reset();  // lets go of the save folder before taking it again
        plat_ = std::make_unique<headless::HeadlessPlatform>(opts_.save_dir);
        std::string busy;
        if (!plat_->storage.claim(busy)) throw ScriptError{busy};
        plat_->log.echo_warnings = stderr;
        plat_->log.echo_all = log_file_;
        Platform platform = plat_->platform();
        platform.seeds = seeds_.get();
        runner_ = std::make_unique<FrameRunner>(platform);
        game_ = &runner_->game();
    }

    void frame() { runner_->step(); }
    void frames(long long n) {
        for (long long i = 0; i < n; ++i) frame();
    }
    // Everything saved so far goes to the storage, the roster written once more.
    void finish() { runner_->finish(); }

    void run(const Command& c) {
        const auto& a = c.args;
        auto num = [&](std::size_t i) {
            double d = 0;
            parse_double(a[i], d);
            return d;
        };
        auto count = [&](std::size_t i, long long dflt) {
            long long v = dflt;
            if (i < a.size()) parse_int(a[i], v);
            return v;
        };
        World& w = game_->world();
        const std::string& n = c.name;
        if (n == "wait") {
            frames(count(0, 0));
        } else if (n == "down") {
            game_->pointer_down(num(0), num(1));
        } else if (n == "move") {
            game_->pointer_move(num(0), num(1));
        } else if (n == "up") {
            game_->pointer_up();
        } else if (n == "tap") {
            game_->pointer_down(num(0), num(1));
            frame();
            game_->pointer_up();
        } else if (n == "tap_kind" || n == "hold_kind" || n == "drag_kind") {
            long long index = count(n == "tap_kind" ? 1 : n == "hold_kind" ? 2 : 4, 0);
            auto [sx, sy] = entity_point(a[0], index);
            if (n == "tap_kind") {
                game_->pointer_down(sx, sy);
                frame();
                game_->pointer_up();
            } else if (n == "hold_kind") {
                game_->pointer_down(sx, sy);
                frames(count(1, 0));
                game_->pointer_up();
            } else {
                double tx = num(1), ty = num(2);
                long long steps = count(3, 0);
                game_->pointer_down(sx, sy);
                for (long long i = 1; i <= steps; ++i) {
                    double f = static_cast<double>(i) / static_cast<double>(steps);
                    game_->pointer_move(sx + (tx - sx) * f, sy + (ty - sy) * f);
                    frame();
                }
                game_->pointer_up();
            }
        } else if (n == "set") {
            set_field(*game_, *find_field(a[0]), a[1] == "true" ? 1 : a[1] == "false" ? 0 : num(1));
        } else if (n == "spawn") {
            const KindInfo* info = w.kind_info(a[0]);
            if (!info) throw ScriptError{"unknown kind '" + a[0] + "'"};
            if (!info->built()) throw ScriptError{"kind '" + a[0] + "' is not built yet"};
            w.create(a[0], num(1), num(2), a.size() > 3 ? num(3) : 0);
        } else if (n == "ad") {
            w.post_ad_event({*ad_event(a[0])});
        } else if (n == "dump") {
            write_snapshot(a[0]);
        } else if (n == "restart") {
            start();
        } else if (n == "screenshot") {
            std::string err;
            if (!save_screenshot(runner_->frame(), a[0], err)) throw ScriptError{"screenshot failed: " + err};
        }
    }

    std::pair<double, double> entity_point(const std::string& kind, long long index) {
        World& w = game_->world();
        if (!w.kind_info(kind)) throw ScriptError{"unknown kind '" + kind + "'"};
        auto all = w.list(kind);
        if (index < 0 || index >= static_cast<long long>(all.size()))
            throw ScriptError{"no entity " + std::to_string(index) + " of kind '" + kind + "' (there are " +
                              std::to_string(all.size()) + ")"};
        Entity* e = all[static_cast<std::size_t>(index)];
        Rect r;
        double px = e->x, py = e->y;
        if (e->area(r)) {
            px = (r.left + r.right) / 2;
            py = (r.top + r.bottom) / 2;
        }
        return {px - w.view_x(), py - w.view_y()};
    }

    void write_snapshot(const std::string& where) {
        std::string text = snapshot(*runner_).dump(1) + "\n";
        if (where == "-") {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fflush(stdout);
            return;
        }
        std::ofstream out(where, std::ios::binary);
        if (!out || !(out << text)) throw ScriptError{"cannot write " + where};
    }

private:
    Options opts_;
    std::unique_ptr<SeedSource> seeds_;
    std::FILE* log_file_ = nullptr;
    std::unique_ptr<headless::HeadlessPlatform> plat_;
    std::unique_ptr<FrameRunner> runner_;
    Game* game_ = nullptr;
};

}  // namespace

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
        for (const auto& c : script) {
            try {
                check_syntax(c);
            } catch (const ScriptError& e) {
                std::fprintf(stderr, "blobtank sim: line %d: %s\n", c.line, e.message.c_str());
                return 2;
            }
        }
    }
    try {
        Driver d(opts);
        for (const auto& c : script) {
            try {
                d.run(c);
            } catch (const ScriptError& e) {
                std::fprintf(stderr, "blobtank sim: line %d: %s\n", c.line, e.message.c_str());
                d.finish();
                return 2;
            }
        }
        d.frames(opts.frames);
        if (!opts.dump.empty()) d.write_snapshot(opts.dump);
        d.finish();
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "blobtank sim: %s\n", e.message.c_str());
        return 2;
    }
    return 0;
}

}  // namespace bt::sim
