// Saves the profiles in a per-user folder over and over, each time with one more won level
// (as the summary records it), and prints after every completed save how many won levels
// each profile holds. The kill test stops it with SIGKILL at random moments and checks that
// nothing it confirmed was lost and no file was left unreadable.
// Usage: profile_kill_writer <user folder>
// Starting a sanitized program costs far more than a save, so the program stays up and, for
// each line "go" on its input, forks a writer that prints "started <pid>" and then its
// counts; once that writer has been killed, the program prints "ended". For "tear <n>" the
// writer stops inside its n-th file write, after the data and before the file is renamed
// into place, and prints "writing": a kill then is sure to cut that write short.
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "campaign/profiles/ProfileList.h"
#include "campaign/profiles/TProfile.h"
#include "core/Log.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

namespace {
// The write to stop in (from 1), or 0 for none.
int gTearAt = 0;
}  // namespace

// Every save flushes its temporary file before renaming it into place; this program's own
// flush counts the writes and, when told to, stops in one of them.
extern "C" int fsync(int fd) {
    struct stat st {};
    if (gTearAt > 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && --gTearAt == 0) {
        if (::write(1, "writing\n", 8) != 8) ::_exit(1);
        for (;;) ::pause();
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {
TProfile* Find(const std::string& name) {
    for (const auto& p : ProfileList::All())
        if (p->Name == name) return p.get();
    return nullptr;
}

// The n-th level of the campaign (from 0), as stage and level.
void NthLevel(int n, int& stage, int& level) {
    stage = 1;
    while (n >= TProfile::LevelsInStage(stage)) n -= TProfile::LevelsInStage(stage++);
    level = n + 1;
}

bool Say(const std::string& line) {
    return ::write(1, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

[[noreturn]] void Write(const std::string& dir) {
    Say("started " + std::to_string(::getpid()) + "\n");
    AppDirs::SetUserDir(dir);
    FileSystem::CreateFolder(dir + "Profiles");
    ProfileList::Load();
    const char* const names[] = {"ANN", "BOB", "CY"};
    for (const char* name : names)
        if (!Find(name)) ProfileList::Add(name);
    for (int round = 0;; ++round) {
        // The profile with the fewest results wins its next level; once all are won the
        // results are only saved again.
        TProfile* next = nullptr;
        for (const char* name : names) {
            TProfile* p = Find(name);
            if (p && p->Levels.size() < 100 && (!next || p->Levels.size() < next->Levels.size())) next = p;
        }
        if (next) {
            NthLevel(static_cast<int>(next->Levels.size()), next->CurrStageID, next->CurrLevelId);
            next->FLOW_AddLevel(100 + round, "1:00", round % 50, 1 + round % 3);  // saves
        } else if (!ProfileList::Save()) {
            continue;
        }
        std::string line;
        for (const char* name : names) {
            const TProfile* p = Find(name);
            line += std::string(name) + "=" + std::to_string(p ? p->Levels.size() : 0) + " ";
        }
        line.back() = '\n';
        if (!Say(line)) ::_exit(1);
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // no message box may wait for a click
    Log::SetQuiet(true);
    const std::string dir = std::string(argv[1]) + "/";
    // What every writer needs once (the name rules' locale) is made before the forks.
    (void)ProfileList::CleanName("warm");
    std::string command;
    char c = 0;
    while (::read(0, &c, 1) == 1) {
        if (c != '\n') {
            command += c;
            continue;
        }
        if (command == "go" || command.rfind("tear ", 0) == 0) {
            gTearAt = command == "go" ? 0 : std::atoi(command.c_str() + 5);
            const pid_t child = ::fork();
            if (child == 0) Write(dir);
            int status = 0;
            if (child > 0) ::waitpid(child, &status, 0);
            if (!Say("ended\n")) return 1;
        }
        command.clear();
    }
    return 0;
}
