// The settings room: its layout follows the switches' table, the save file's
// buttons are there only where the platform can carry the game, Import takes
// two taps; and the desktop's export and import from inside the game.
#include <gtest/gtest.h>

#include "app/desktop_transfer.h"
#include "engine/window_style.h"
#include "game/tank/settings_room.h"
#include "test_support.h"

namespace bt {
namespace {

void enter_room3(test::GameHarness& h) {
    h.enter_tank();
    test::tap_entity(h, *h.world().first("info_message"));
    h.frames(1);
    ASSERT_EQ(h.world().room(), kRoom3);
}

class FakeTransfer : public SaveTransfer {
public:
    std::string place() const override { return "~/somewhere.blobtank.json"; }
    void export_save() override { ++exports; }
    void import_save() override { ++imports; }
    int exports = 0, imports = 0;
};

// Every switch of the table has its row, in the table's order, one under the
// other inside the switches' window, and the room's other things below it.
TEST(SettingsRoom, EverySwitchOfTheTableGetsItsOwnRowInTheWindow) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    enter_room3(h);
    std::vector<std::string_view> kinds = switch_kinds();
    ASSERT_GE(kinds.size(), 2u);
    double window_bottom = settings_bottom(static_cast<int>(kinds.size()));
    double last_bottom = kSettingsTop + kWindowContentTop;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i]);
        Entity* e = h.world().first(kinds[i]);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->y, switch_row_y(static_cast<int>(i)));
        Rect r;
        ASSERT_TRUE(e->area(r));
        EXPECT_GE(r.top, last_bottom);  // below the one before, not over it
        EXPECT_LE(r.bottom, window_bottom);
        EXPECT_GE(r.left, 540 - kSettingsWidth / 2);
        EXPECT_LE(r.right, 540 + kSettingsWidth / 2);
        last_bottom = r.bottom;
    }
    for (const char* k : {"init_advice", "message_room_back"}) {
        Rect r;
        ASSERT_TRUE(h.world().first(k)->area(r)) << k;
        EXPECT_GT(r.top, window_bottom) << k;
        EXPECT_LE(r.bottom, kScreenHeight) << k;
    }
    EXPECT_FALSE(test::drawn_texts(h, "Blob Tank").empty());
    EXPECT_FALSE(test::drawn_texts(h, "Version " + std::string(kGameVersion)).empty());
}

TEST(SettingsRoom, TheSaveFileButtonsAreThereOnlyWhereThePlatformCarriesTheGame) {
    for (bool carries : {false, true}) {
        SCOPED_TRACE(carries);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        FakeTransfer transfer;
        if (carries) {
            // the platform is known when the game starts
            h.platform.transfer = &transfer;
            h.game = std::make_unique<Game>(h.platform);
        }
        enter_room3(h);
        EXPECT_EQ(h.world().exists("btn_export_save"), carries);
        EXPECT_EQ(h.world().exists("btn_import_save"), carries);
        EXPECT_EQ(!test::drawn_texts(h, "SAVE FILE").empty(), carries);
        EXPECT_EQ(!test::drawn_texts(h, transfer.place()).empty(), carries);
        if (!carries) continue;
        Rect advice;
        ASSERT_TRUE(h.world().first("init_advice")->area(advice));
        EXPECT_GT(advice.top, transfer_top(static_cast<int>(switch_kinds().size())) + kTransferHeight);

        test::tap_kind(h, "btn_export_save");
        EXPECT_EQ(transfer.exports, 1);
        // Import replaces the game: the first tap only asks for a second one
        Entity* import = h.world().first("btn_import_save");
        test::tap_entity(h, *import);
        EXPECT_EQ(transfer.imports, 0);
        EXPECT_EQ(test::field(*import, "armed"), 1);
        h.frames(1);
        EXPECT_FALSE(test::drawn_texts(h, "Tap Import again to replace this game").empty());
        h.frames(180);  // ... for three seconds
        EXPECT_EQ(test::field(*import, "armed"), 0);
        test::tap_entity(h, *import);
        h.frames(30);
        test::tap_entity(h, *import);
        EXPECT_EQ(transfer.imports, 1);
        EXPECT_EQ(transfer.exports, 1);
    }
}

// The running game written out whole, a later game replaced by it, and the
// loop told to start afresh; what cannot be done is told in the message box.
TEST(DesktopTransfer, ExportThenImportBringsTheExportedGameBack) {
    test::TempDir saves, home;
    headless::HeadlessPlatform plat(saves.str());
    std::string file = home.file("save.blobtank.json");
    DesktopTransfer transfer(file, "~/save.blobtank.json");
    Platform services = plat.platform();
    services.transfer = &transfer;

    auto runner = std::make_unique<FrameRunner>(services);
    while (runner->game().world().room() != kRoomTank) runner->step();
    change_progress(runner->game(), [](GameState& s) { s.coins = 123; });

    EXPECT_FALSE(transfer.carry_out(plat.storage, *runner, plat.message_box));  // nothing asked
    EXPECT_TRUE(plat.message_box.shown.empty());
    transfer.import_save();
    EXPECT_FALSE(transfer.carry_out(plat.storage, *runner, plat.message_box));
    EXPECT_EQ(plat.message_box.shown.back(), "Cannot import: there is no save file at " + file);

    transfer.export_save();
    EXPECT_FALSE(transfer.carry_out(plat.storage, *runner, plat.message_box));
    EXPECT_EQ(plat.message_box.shown.back(), "Saved in ~/save.blobtank.json");
    EXPECT_TRUE(home.has("save.blobtank.json"));

    change_progress(runner->game(), [](GameState& s) { s.coins = 5; });
    transfer.import_save();
    EXPECT_TRUE(transfer.carry_out(plat.storage, *runner, plat.message_box));
    EXPECT_EQ(plat.message_box.shown.back(), "The game from ~/save.blobtank.json is loaded");
    runner.reset();
    runner = std::make_unique<FrameRunner>(services);
    while (runner->game().world().room() != kRoomTank) runner->step();
    runner->step();
    EXPECT_EQ(runner->game().state().coins, 123);

    home.write("save.blobtank.json", "not a save");
    transfer.import_save();
    EXPECT_FALSE(transfer.carry_out(plat.storage, *runner, plat.message_box));
    EXPECT_EQ(runner->game().state().coins, 123);
}

}  // namespace
}  // namespace bt
