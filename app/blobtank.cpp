// blobtank: the desktop game, and `blobtank sim`, the headless driver.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/desktop.h"
#include "app/sim.h"
#include "game/game.h"

// The options are bound to fields of `desktop` and `sim`, which parsing fills in; the code after
// it picks one mode: headless run, save transfer or window.
int main(int argc, char** argv) {
    CLI::App app{"Blob Tank: keep blobs, mine rocks, tap away."};
    app.set_version_flag("--version", "blobtank " + std::string(bt::kGameVersion));

    // These belong to the program itself, not to `sim`: `blobtank --save-dir a sim` fills
    // desktop.save_dir and leaves sim.save_dir empty.
    bt::DesktopOptions desktop;
    app.add_option("--save-dir", desktop.save_dir, "Folder for the save files (default: the user's data folder)");
    app.add_flag("--windowed", desktop.windowed, "Open in a window instead of full screen");
    app.add_option("--assets", desktop.assets_dir, "Folder holding the game's sprites and sounds");
    app.add_option("--font", desktop.font, "Font file for every text (default: Quicksand Bold, found by fontconfig)");
    app.add_option("--ad-unit", desktop.ad_unit,
                   "Rewarded-video ad unit identifier for the advertising extension (default: the build's BT_AD_UNIT)");
    // The option is kept in `exp` so that the import below can exclude it: giving both is a parse
    // error, and no save is touched.
    auto* exp = app.add_option("--export-save", desktop.export_save,
                               "Write the game to FILE, one portable save file the browser version loads");
    app.add_option("--import-save", desktop.import_save,
                   "Replace the game with a portable save FILE (the game there is kept aside first)")
        ->excludes(exp);

    bt::sim::Options sim;
    CLI::App* simcmd = app.add_subcommand("sim", "Run the game headless from a script and print snapshots");
    simcmd->add_option("--save-dir", sim.save_dir,
                      "Folder for the save files (default: a new temporary folder, named on standard error)");
    simcmd->add_option("--seed", sim.seed, "Fix the random generator and every reseed");
    simcmd->add_option("--script", sim.script, "Script file, or - for standard input");
    // A negative count such as -1 is refused while parsing, so the driver never starts with it.
    simcmd->add_option("--frames", sim.frames, "Frames to run after the script")->check(CLI::NonNegativeNumber);
    simcmd->add_option("--dump", sim.dump, "Write a snapshot at the end to FILE, or - for standard output");
    simcmd->add_option("--log", sim.log, "Write every log line to FILE, or - for standard error");
    simcmd->add_option("--font", sim.font, "Font file for screenshots (default: found by fontconfig)");
    simcmd->add_option("--record", sim.record,
                       "Record the sound as a player hears it to FILE (WAV), the effects' starts to FILE.starts");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports --help and --version by throwing; exit() prints the text and gives 0
        // for those. Every real parse error becomes 2, whatever code CLI11 gave it.
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    // The subcommand tests true once it was named on the command line, and then the desktop
    // options are left unread.
    if (*simcmd) return bt::sim::run(sim);
    if (!desktop.export_save.empty() || !desktop.import_save.empty()) return bt::transfer_save(desktop);
    return bt::run_desktop(desktop);
}
