// The writer between the game and its storage: each file at most once a
// frame, newest bytes winning, in the order first put; the same with a thread
// of its own; failures retried and told once.
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/save_writer.h"
#include "test_support.h"

namespace bt {
namespace {

// Files in memory, every replace recorded; can be told to refuse writes.
class MemoryStorage : public Storage {
public:
    bool exists(std::string_view n) override { return read(n).has_value(); }
    std::optional<std::uint64_t> size(std::string_view n) override {
        auto b = read(n);
        return b ? std::optional<std::uint64_t>(b->size()) : std::nullopt;
    }
    std::optional<std::string> read(std::string_view n) override {
        std::lock_guard lock(m);
        auto it = files.find(std::string(n));
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool replace(std::string_view n, std::string_view bytes) override {
        std::lock_guard lock(m);
        if (full) return false;
        files[std::string(n)] = std::string(bytes);
        writes.emplace_back(n, bytes);
        serial[std::string(n)] = ++next_serial;
        return true;
    }
    bool rename(std::string_view a, std::string_view b) override {
        std::lock_guard lock(m);
        auto it = files.find(std::string(a));
        if (it == files.end()) return false;
        files[std::string(b)] = it->second;
        files.erase(it);
        return true;
    }
    bool remove(std::string_view n) override {
        std::lock_guard lock(m);
        return files.erase(std::string(n)) > 0;
    }
    FileVersion version(std::string_view n) override {
        std::lock_guard lock(m);
        auto it = files.find(std::string(n));
        return it == files.end() ? FileVersion{} : FileVersion::of({serial[it->first]});
    }
    void sync() override { ++syncs; }

    std::mutex m;
    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, std::string>> writes;
    std::map<std::string, std::uint64_t> serial;  // a version per file, new at every write
    std::uint64_t next_serial = 0;
    int syncs = 0;
    bool full = false;
};

TEST(SaveWriter, EachFileIsWrittenAtMostOnceAFrameNewestBytesInTheOrderFirstPut) {
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "thread" : "end of frame");
        MemoryStorage st;
        SaveWriter w(st);
        if (threaded) {
            ASSERT_TRUE(w.start_thread());
        }
        w.put("b", "b1");
        w.put("a", "a1");
        w.put("b", "b2");
        EXPECT_TRUE(w.busy("b"));
        EXPECT_EQ(w.latest("b"), "b2");
        EXPECT_TRUE(st.writes.empty());  // nothing is written inside a frame
        w.end_frame();
        if (threaded) w.flush();
        ASSERT_EQ(st.writes.size(), 2u);
        EXPECT_EQ(st.writes[0], (std::pair<std::string, std::string>{"b", "b2"}));
        EXPECT_EQ(st.writes[1], (std::pair<std::string, std::string>{"a", "a1"}));
        EXPECT_FALSE(w.busy("b"));
        EXPECT_EQ(w.latest("b"), std::nullopt);
        EXPECT_EQ(w.written("b").count, 1u);
        EXPECT_EQ(w.written("b").version, st.version("b"));
        w.end_frame();  // nothing new: nothing written
        w.flush();
        EXPECT_EQ(st.writes.size(), 2u);
        EXPECT_GE(st.syncs, 1);
    }
}

// A thread that falls behind only ever writes the newest bytes, and never an
// older one after a newer.
TEST(SaveWriter, AThreadThatFallsBehindWritesOnlyTheNewest) {
    MemoryStorage st;
    {
        SaveWriter w(st);
        ASSERT_TRUE(w.start_thread());
        for (int frame = 0; frame < 2000; ++frame) {
            w.put("f", std::to_string(frame));
            w.end_frame();
        }
    }  // the destructor flushes
    ASSERT_FALSE(st.writes.empty());
    EXPECT_LE(st.writes.size(), 2000u);
    int last = -1;
    for (const auto& [name, bytes] : st.writes) {
        EXPECT_GT(std::stoi(bytes), last);
        last = std::stoi(bytes);
    }
    EXPECT_EQ(st.files["f"], "1999");
}

TEST(SaveWriter, AFailingWriteKeepsTheBytesIsToldOnceAndGoesThroughLater) {
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "thread" : "end of frame");
        MemoryStorage st;
        headless::MemoryLog log;
        SaveWriter w(st, &log);
        if (threaded) {
            ASSERT_TRUE(w.start_thread());
        }
        st.full = true;
        for (int frame = 0; frame < 50; ++frame) {
            w.put("f", "frame " + std::to_string(frame));
            w.end_frame();
        }
        EXPECT_FALSE(w.flush());
        EXPECT_EQ(log.warnings.size(), 1u);
        EXPECT_EQ(w.latest("f"), "frame 49");  // still there for the game to read
        st.full = false;
        EXPECT_TRUE(w.flush());
        EXPECT_EQ(st.files["f"], "frame 49");
        EXPECT_EQ(log.warnings.size(), 1u);
        EXPECT_EQ(log.lines.back(), "f is written again");
    }
}

TEST(SaveWriter, HeadlessLogKeepsABoundedTail) {
    headless::MemoryLog log;
    for (std::size_t i = 0; i < 3 * headless::MemoryLog::kKeptLines; ++i) log.write(LogLevel::warning, std::to_string(i));
    EXPECT_EQ(log.lines.size(), headless::MemoryLog::kKeptLines);
    EXPECT_EQ(log.warnings.size(), headless::MemoryLog::kKeptLines);
    EXPECT_EQ(log.lines.back(), std::to_string(3 * headless::MemoryLog::kKeptLines - 1));
}

// Stored numbers far out of range never reach the screen as garbage, and the
// chest's badges convert them safely.
TEST(SaveWriter, AbsurdStoredCountsShowAsTheLargestCount) {
    test::TempDir dir;
    dir.write("morvel.sav", "[stats]\nfirst_time_playing=0\ncoins=1e300\nfood=1e19\n");
    test::GameHarness h(dir.str());
    h.enter_tank();
    h.world().first("btn_chest")->on_tap();
    h.frames(2);
    int shown = 0;
    for (const auto& t : h.plat->canvas.texts) shown += t.text == "1000000000000000" ? 1 : 0;
    EXPECT_EQ(shown, 2);  // the coins on the HUD and the food in the chest
    EXPECT_EQ(h.state().coins, kMaxCount);
}

}  // namespace
}  // namespace bt
