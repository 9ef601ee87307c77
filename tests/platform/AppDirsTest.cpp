#include "platform/AppDirs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace {

// Where the data folder is found, for each set of folders that exist: the current folder
// first, then beside the executable, then the installed layout <prefix>/share/larkspire.
TEST(AppDirs, FindsTheDataFolderInItsOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;  // made under the temporary folder
        const char* file;                  // a plain file made there, or null
        const char* found;                 // relative to the temporary folder
    };
    const Case cases[] = {
        {"current folder first",
         {"run/Game", "prefix/bin/Game", "prefix/share/larkspire/Game"},
         nullptr,
         "run/Game/"},
        {"beside the executable",
         {"prefix/bin/Game", "prefix/share/larkspire/Game"},
         nullptr,
         "prefix/bin/Game/"},
        {"installed", {"prefix/share/larkspire/Game"}, nullptr, "prefix/share/larkspire/Game/"},
        {"a file named Game is not a folder", {}, "prefix/share/larkspire/Game", "prefix/bin/Game/"},
        {"none: where it is expected beside the executable", {}, nullptr, "prefix/bin/Game/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::create_directories(dir / "run");
        std::filesystem::create_directories(dir / "prefix/bin");
        for (const char* folder : c.folders) std::filesystem::create_directories(dir / folder);
        if (c.file) dir.Put(c.file, "");
        EXPECT_EQ(AppDirs::FindBaseDir(dir / "run", dir.Path() + "prefix/bin/"), dir.Path() + c.found);
    }
}

TEST(AppDirs, TheCurrentFolderIsNamedRelatively) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Game");
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string found = AppDirs::FindBaseDir(".", "/nowhere/");
    std::filesystem::current_path(saved);
    EXPECT_EQ(found, "Game/");
}

// Developer switch files are looked up in the folder that holds the data folder.
TEST(AppDirs, TheProgramFolderHoldsTheDataFolder) {
    const std::string saved = AppDirs::BaseDir();
    const std::pair<const char*, const char*> cases[] = {
        {"Game/", ""},
        {"/opt/larkspire/Game/", "/opt/larkspire/"},
        {"/usr/share/larkspire/Game/", "/usr/share/larkspire/"},
        {"/Game/", "/"},
    };
    for (const auto& [base, program] : cases) {
        AppDirs::SetBaseDir(base);
        EXPECT_EQ(AppDirs::ProgramDir(), program) << base;
    }
    AppDirs::SetBaseDir(saved);
}
}  // namespace
