// A process that saves profiles in a loop is killed (SIGKILL) at random moments, mostly
// in the middle of its writes, and every fifth time inside a write on purpose; after every
// kill each profile must still load, with at least the won levels the writer had confirmed
// as saved.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "campaign/profiles/ProfileList.h"
#include "core/Log.h"
#include "platform/AppDirs.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// The writer program, talked to through two pipes: "go" forks a writer that says "started
// <pid>" and then prints its counts, one line per completed save; once that writer is
// dead the program says "ended". "tear <n>" does the same, but the writer says "writing"
// and waits inside its n-th file write.
class Writer {
  public:
    explicit Writer(const std::string& dir) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = LARKSPIRE_KILL_WRITER;
        char* args[] = {program.data(), const_cast<char*>(dir.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, args, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Writer() {
        if (to_ >= 0) ::close(to_);  // the program ends at the end of its input
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        if (from_ >= 0) ::close(from_);
    }
    bool Started() const { return pid_ > 0; }

    // Starts a writer; its process id, or -1.
    pid_t Go(const std::string& command = "go") {
        const std::string line = command + "\n";
        if (::write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return -1;
        const std::string started = NextLine();
        return started.rfind("started ", 0) == 0 ? static_cast<pid_t>(std::stol(started.substr(8))) : -1;
    }
    // Waits for the writer's first confirmed save.
    bool FirstSave() {
        const std::string line = NextLine();
        if (line.empty() || line == "ended") return false;
        last_ = line;
        return true;
    }
    // Waits until the writer stops inside a write; false when it never does.
    bool InsideAWrite() {
        for (std::string line = NextLine(); !line.empty() && line != "ended"; line = NextLine()) {
            if (line == "writing") return true;
            last_ = line;
        }
        return false;
    }
    // After the kill: the last count the writer confirmed ("" when none), once it is dead.
    std::string Ended() {
        for (std::string line = NextLine(); !line.empty() && line != "ended"; line = NextLine()) last_ = line;
        std::string last;
        std::swap(last, last_);
        return last;
    }

  private:
    // The next line ("" when the program has gone quiet for long or closed its output).
    std::string NextLine() {
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd p{from_, POLLIN, 0};
            if (::poll(&p, 1, 30000) <= 0) return {};
            char chunk[4096];
            const ssize_t n = ::read(from_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_, last_;
};

// "ANN=3 BOB=2 CY=2" as counts by name.
std::map<std::string, int> Counts(const std::string& line) {
    std::map<std::string, int> counts;
    std::istringstream in(line);
    std::string pair;
    while (in >> pair) {
        const size_t eq = pair.find('=');
        if (eq != std::string::npos) counts[pair.substr(0, eq)] = std::stoi(pair.substr(eq + 1));
    }
    return counts;
}

TEST(ProfileKill, KillingAWriterAtAnyMomentNeverLeavesAnUnreadableSaveOrLosesAConfirmedLevel) {
    // On a disk, where a save waits for its data to be stored, kills a few milliseconds
    // after a completed save mostly land inside the next one.
    TempDir user;
    const std::string dir = user.Path();
    std::mt19937 random(12345);
    std::map<std::string, int> confirmed;
    int killsInsideAWrite = 0;  // a temporary file was left: the kill cut a write short
    int tears = 0;              // kills made inside a write on purpose
    Log::SetQuiet(true);
    Writer writer(dir.substr(0, dir.size() - 1));
    ASSERT_TRUE(writer.Started());
    for (int run = 0; run < 200; ++run) {
        // Every fifth writer is killed inside one of its first dozen writes, whatever the
        // disk's speed: those kills surely tear a write.
        const bool tear = run % 5 == 2;
        const pid_t pid = writer.Go(tear ? "tear " + std::to_string(1 + random() % 12) : "go");
        ASSERT_GT(pid, 0) << "run " << run;
        // Most other kills land in the save loop, a few while the writer is still loading.
        if (tear) {
            ASSERT_TRUE(writer.InsideAWrite()) << "run " << run;
            ++tears;
        } else if (run % 6 == 5) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        } else {
            ASSERT_TRUE(writer.FirstSave()) << "run " << run;
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        }
        ::kill(pid, SIGKILL);
        for (const auto& [name, count] : Counts(writer.Ended()))
            confirmed[name] = std::max(confirmed[name], count);

        bool cut = false;
        for (const auto& entry : std::filesystem::directory_iterator(user / "Profiles")) {
            ASSERT_EQ(entry.path().string().find(".bad"), std::string::npos)
                << "run " << run << ": " << entry.path();
            cut = cut || entry.path().string().find(".tmp-") != std::string::npos;
        }
        EXPECT_TRUE(cut || !tear) << "run " << run << ": the write stopped in left no temporary file";
        killsInsideAWrite += cut ? 1 : 0;
        AppDirs::SetUserDir(dir);
        Log::Clear();
        ProfileList::Load();
        EXPECT_FALSE(Log::Has(LogLevel::Error, "")) << "run " << run << ": " << Log::Entries().front().text;
        for (const auto& [name, count] : confirmed) {
            const TProfile* found = nullptr;
            for (const auto& p : ProfileList::All())
                if (p->Name == name) found = p.get();
            ASSERT_NE(found, nullptr) << "run " << run << ": " << name << " is gone";
            ASSERT_GE(static_cast<int>(found->Levels.size()), count) << "run " << run << ": " << name;
        }
        ProfileList::Reset();
        AppDirs::SetUserDir("");
    }
    // How often a random kill cut a write short depends on the disk's speed, so that is told;
    // the kills made inside a write did, at the least.
    std::cout << "[ kills   ] " << killsInsideAWrite << " of 200 kills cut a save file's write short ("
              << tears << " on purpose)\n";
    EXPECT_EQ(tears, 40);
    EXPECT_GE(killsInsideAWrite, tears);
    // The writer got somewhere: levels were won and confirmed across the kills.
    EXPECT_GT(confirmed["ANN"] + confirmed["BOB"] + confirmed["CY"], 30);
    Log::SetQuiet(false);
    Log::Clear();
}

}  // namespace
