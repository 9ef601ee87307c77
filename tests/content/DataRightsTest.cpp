// Every file in the data folder, committed or written by the build, can be read by any
// user who runs the game from the checkout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
TEST(DataRights, EveryFileInTheDataFolderIsReadableByEveryone) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(LARKSPIRE_SOURCE_DIR) / "Game";
    ASSERT_TRUE(fs::is_directory(game));
    std::vector<std::string> unreadable;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const fs::perms rights = entry.status().permissions();
        const fs::perms everyone = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        if ((rights & everyone) != everyone) unreadable.push_back(fs::relative(entry.path(), game).string());
    }
    // The compiled dialogs are written by the build: they must be among the files checked.
    EXPECT_TRUE(fs::exists(game / "data/dialogs.dat"));
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " files, the first "
                                    << (unreadable.empty() ? std::string() : unreadable.front());
}
}  // namespace
