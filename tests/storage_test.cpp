// Crash safety of the save files: whatever step of a write fails, and whenever
// the program is killed while it saves, each file is the old one or the new one
// in full, never missing, empty or partial.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/files/file_storage.h"
#include "test_support.h"

namespace bt {
namespace {

TEST(FileStorage, AFailureAtAnyStepLeavesTheOldFileWhole) {
    using Step = FileStorage::Step;
    for (Step fail : {Step::open, Step::write, Step::close, Step::rename}) {
        SCOPED_TRACE(static_cast<int>(fail));
        test::TempDir dir;
        FileStorage st(dir.str());
        ASSERT_TRUE(st.replace("f", "old contents"));
        st.set_fault_hook([fail](Step s) { return s != fail; });
        EXPECT_FALSE(st.replace("f", "new contents, longer than before"));
        EXPECT_EQ(dir.read("f"), "old contents");
        EXPECT_FALSE(dir.has("f.tmp"));  // no litter left beside it
        st.set_fault_hook(nullptr);
        EXPECT_TRUE(st.replace("f", "new"));
        EXPECT_EQ(dir.read("f"), "new");
    }
}

TEST(FileStorage, RefusesNamesThatAreNotPlainFileNames) {
    test::TempDir dir;
    FileStorage st(dir.file("saves"));
    for (const char* bad : {"", ".", "..", "../escape", "a/b", "/etc/passwd"}) {
        EXPECT_FALSE(st.replace(bad, "x")) << bad;
        EXPECT_FALSE(st.read(bad).has_value()) << bad;
        EXPECT_FALSE(st.exists(bad)) << bad;
    }
    EXPECT_FALSE(dir.has("escape"));
}

TEST(FileStorage, VersionChangesWithEveryWrite) {
    test::TempDir dir;
    FileStorage st(dir.str());
    EXPECT_FALSE(st.version("f").exists);
    st.replace("f", "a");
    FileVersion v1 = st.version("f");
    EXPECT_TRUE(v1.exists);
    st.replace("f", "a");
    EXPECT_FALSE(st.version("f") == v1);  // same bytes, new file
    EXPECT_EQ(st.size("f"), 1u);
}

// A child process saves both files in a tight loop through the real game code
// path; the parent kills it at random moments and checks what is on disk.
TEST(FileStorage, KillingTheProgramWhileItSavesNeverLeavesABrokenFile) {
    test::TempDir dir;
    std::mt19937 rng(12345);
    for (int round = 0; round < 25; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            FileStorage st(dir.str());
            std::string big(20000, 'x');
            for (long i = 0;; ++i) {
                std::string n = std::to_string(i);
                st.replace("morvel.sav", "[stats]\ncoins=" + n + "\n" + big + "\nend\n");
                st.replace("morvel2.save", "[" + n + "," + big.substr(0, 5000) + "]" + std::string(1, '\0'));
                if (i % 50 == 0) st.sync();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        for (const char* name : {"morvel.sav", "morvel2.save"}) {
            if (!dir.has(name)) continue;  // killed before its very first write finished
            std::string bytes = dir.read(name);
            ASSERT_FALSE(bytes.empty()) << name;
            if (std::string(name) == "morvel.sav")
                EXPECT_TRUE(bytes.ends_with("\nend\n")) << "partial progress file";
            else
                EXPECT_EQ(bytes.back(), '\0') << "partial roster";
        }
    }
}

}  // namespace
}  // namespace bt
