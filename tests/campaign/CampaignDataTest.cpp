// The campaign's writing (upgrades, stories, tips, dialogs, screen texts) read with the
// game's own readers, and the references between those files checked, so that a typo in
// a data file shows up here instead of as a dead spark or a silent dialog in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/dialogs/DialogScript.h"
#include "campaign/dialogs/TTalk.h"
#include "datafiles/IniFile.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TTL.h"
#include "datafiles/TTxtFile.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"
#include "ui/ClassManager.h"
#include "ui/TFormatedText.h"

namespace {

// Indexed by stage number, with a leading 0 so that stage 1 reads entry 1. The LEVELSTAGE check
// asserts the stage is 1..5 before indexing, so entry 0 is never read. Stage 2, for example,
// accepts levels 1 to 20.
const int kLevelsInStage[] = {0, 14, 20, 21, 22, 23};

// Joined without a separator, so the base folder must end in one for names such as
// "data/Upgrades.txt" to resolve.
std::string GamePath(const std::string& relative) {
    return AppDirs::BaseDir() + relative;
}

// Each char goes through unsigned char because std::toupper is undefined for negative values. Keys
// and tutorial words are compared in this form, so case never matters.
std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Splits on any run of whitespace. Empty or all-blank text gives an empty vector, which the tip
// checks assert against before reading the first word.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Non-numeric or out-of-range text makes std::stoi throw, and that becomes -1. Every range and id
// check here rejects -1, so a missing GlobalVars key (empty value) fails as well.
int ToInt(const std::string& word) {
    try {
        return std::stoi(word);
    } catch (...) {
        return -1;
    }
}

// Loads a block file and fails the test when the reader finds any problem in it.
TBlockFilePtr LoadClean(const std::string& relative) {
    // Each problem is a non-fatal failure, so one run lists all of them. The root is returned
    // either way so the caller's checks still run.
    auto root = LoadBlockFile(GamePath(relative));
    for (const DataProblem& p : BlockProblems(root)) ADD_FAILURE() << p;
    return root;
}

// A missing file adds a failure and yields an empty TTxtFile, so the checks that follow run
// against no lines.
TTxtFile LoadLines(const std::string& relative) {
    auto file = LoadTxtFile(GamePath(relative));
    EXPECT_TRUE(file.has_value()) << relative << " cannot be read";
    return file.value_or(TTxtFile{});
}

// A line counts as written only when its text is non-empty; a blank line fails.
bool HasText(const TTxtFile& file, int line) {
    return !GetLine(file, line).empty();
}

// The upgrade catalogue as the shop reads it.
struct Upgrade {
    // name and description are line numbers in UpgradeScreen.txt rather than text. stage and
    // number select the shop slot.
    int id, stage, number, name, description, price;
};

// Upgrades come in the file's block order. Reader problems are reported through LoadClean.
std::vector<Upgrade> LoadUpgrades() {
    std::vector<Upgrade> list;
    for (const auto& b : GetBlocks(LoadClean("data/Upgrades.txt"), "Upgrade"))
        list.push_back({ReadInt(b, "Id"), ReadInt(b, "Stage"), ReadInt(b, "UpgradeNumber"),
                        ReadInt(b, "Name"), ReadInt(b, "Description"), ReadInt(b, "Price")});
    return list;
}

}  // namespace

TEST(CampaignData, TextFilesArePlainAsciiWithLfEndings) {
    // The readers take bytes without a byte-order mark as Latin-1, and a CR would stay glued
    // to every line and unquoted value; a file without a final line feed loses its last value.
    const char* files[] = {"data/Upgrades.txt",
                           "data/IntroStoryData.txt",
                           "data/OutroStoryData.txt",
                           "data/CharsPositions.txt",
                           "data/Tutorial.txt",
                           "data/DialogChars.txt",
                           "local/en/txt/DialogsInput.txt",
                           "local/en/txt/credits.txt",
                           "local/en/txt/Intro.txt",
                           "local/en/txt/Outro.txt",
                           "local/en/txt/UpgradeScreen.txt",
                           "local/en/txt/Tutorial.txt",
                           "local/en/txt/MainMenu.txt",
                           "local/en/txt/MapScreen.txt",
                           "local/en/txt/Profiles.txt",
                           "local/en/txt/Scores.txt",
                           "local/en/txt/Lose.txt",
                           "local/en/txt/InGameMenu.txt"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        std::ifstream in(GamePath(name), std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        // Read in binary mode so no CR byte can be translated away before the check.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // back() on an empty string is undefined, so emptiness is asserted first.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), '\n');
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        // char is signed here, so any byte from 128 up is negative and fails c >= 32, just like
        // control characters other than tab and line feed.
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(),
                                [](char c) { return c == '\n' || c == '\t' || (c >= 32 && c < 127); }));
    }
}

TEST(CampaignData, UpgradeCatalogueFillsEveryShopSlotAndNamesItsTexts) {
    const auto upgrades = LoadUpgrades();
    // Stages and numbers both range over 1..5, so 25 upgrades with no repeated (stage, number)
    // pair means every one of the 25 shop slots is filled exactly once.
    ASSERT_EQ(upgrades.size(), 25u);
    const TTxtFile shop = LoadLines("local/en/txt/UpgradeScreen.txt");
    std::set<int> ids;
    std::set<std::pair<int, int>> slots;
    for (const auto& u : upgrades) {
        SCOPED_TRACE("upgrade " + std::to_string(u.id));
        // std::set::insert reports false in .second when the id is already present.
        EXPECT_TRUE(ids.insert(u.id).second) << "duplicate id";
        EXPECT_TRUE(u.stage >= 1 && u.stage <= 5 && u.number >= 1 && u.number <= 5);
        EXPECT_TRUE(slots.insert({u.stage, u.number}).second) << "slot taken twice";
        EXPECT_GT(u.price, 0);
        EXPECT_TRUE(HasText(shop, u.name)) << "title line " << u.name;
        EXPECT_TRUE(HasText(shop, u.description)) << "description line " << u.description;
    }
    // The shop's own lines: buy label, five unlock notes, "buy all five", the announcement.
    for (int line = 52; line <= 60; ++line) EXPECT_TRUE(HasText(shop, line)) << "shop line " << line;
}

TEST(CampaignData, GlobalVarsPointAtCatalogueUpgrades) {
    DataProblems problems;
    // Problems are reported before the presence assertion, so a malformed file still lists
    // everything the reader found.
    const auto sections = LoadIniFile(GamePath("data/GlobalVars.txt"), &problems);
    for (const DataProblem& p : problems) ADD_FAILURE() << p;
    ASSERT_TRUE(sections) << "the shipped GlobalVars.txt is missing";
    std::map<int, Upgrade> byId;
    // A repeated id would overwrite the earlier entry here; repeats are caught by the catalogue
    // test.
    for (const auto& u : LoadUpgrades()) byId[u.id] = u;
    // Keys match case-insensitively across all sections. A key that appears nowhere returns "",
    // which ToInt turns into -1.
    auto value = [&](const std::string& key) {
        std::string found;  // the last occurrence wins, as when the game applies the file
        for (const auto& s : *sections)
            for (const auto& p : s.params)
                if (Upper(p.id) == Upper(key)) found = p.data;
        return found;
    };
    std::set<int> unlockers;
    // Covers keys PowerUp2Unlocker to PowerUp6Unlocker. Each must be a catalogue id, and the set
    // rejects two power-ups naming the same upgrade.
    for (int k = 2; k <= 6; ++k) {
        const std::string key = "PowerUp" + std::to_string(k) + "Unlocker";
        const int id = ToInt(value(key));
        EXPECT_TRUE(byId.count(id)) << key << " = '" << value(key) << "' names no upgrade";
        EXPECT_TRUE(unlockers.insert(id).second) << key << " unlocks a second power-up";
    }
    // The two upgrades each stage offers first: 0 means no such order.
    for (int stage = 1; stage <= 5; ++stage) {
        const std::string key = "Chapter" + std::to_string(stage) + "Upgrade";
        // Unlike the unlockers, these values are only range-checked to 0..5, not looked up in the
        // catalogue.
        const int a = ToInt(value(key + "A")), b = ToInt(value(key + "B"));
        EXPECT_TRUE(a >= 0 && a <= 5 && b >= 0 && b <= 5) << key << "A/B = " << a << ", " << b;
        // Distinctness is checked only when both are set, so A = 0 with B = 0 passes.
        if (a != 0 && b != 0) {
            EXPECT_NE(a, b) << key << "A and B name the same upgrade";
        }
    }
}

TEST(CampaignData, StoryScenesHaveNarrationAndPictures) {
    struct Story {
        const char* data;
        const char* narration;
    };
    for (const Story& story : {Story{"data/IntroStoryData.txt", "local/en/txt/Intro.txt"},
                               Story{"data/OutroStoryData.txt", "local/en/txt/Outro.txt"}}) {
        SCOPED_TRACE(story.data);
        // Scenes stay in file order. Scene index n pairs with narration line n + 1 because
        // TTxtFile lines are numbered from 1.
        const auto scenes = GetBlocks(LoadClean(story.data), "Story");
        const TTxtFile narration = LoadLines(story.narration);
        ASSERT_FALSE(scenes.empty());
        // Scene n shows narration line n: one line per scene, none left over.
        EXPECT_EQ(narration.Lines(), static_cast<int>(scenes.size()));
        for (size_t n = 0; n < scenes.size(); ++n) {
            SCOPED_TRACE("scene " + std::to_string(n + 1));
            EXPECT_TRUE(HasText(narration, static_cast<int>(n) + 1));
            // The last second of a scene is its fade-out; a shorter scene never finishes.
            EXPECT_GT(ReadInt(scenes[n], "Time"), 1000);
            const auto pictures = GetBlocks(scenes[n], "Obj");
            ASSERT_FALSE(pictures.empty());
            for (const auto& obj : pictures) {
                // rfind with position 0 only tries a match at the start, so it returns 0 exactly
                // when the URL begins with "#BDIR#".
                EXPECT_EQ(ReadString(obj, "URL").rfind("#BDIR#", 0), 0u) << ReadString(obj, "URL");
                // Each of Track, Transform and Handle must hold exactly two values.
                EXPECT_EQ(FindPath(obj, "Track")->GetSize(), 2);
                EXPECT_EQ(FindPath(obj, "Transform")->GetSize(), 2);
                EXPECT_EQ(FindPath(obj, "Handle")->GetSize(), 2);
            }
        }
    }
}

TEST(CampaignData, EveryCharacterHasAPlaceOnBothSides) {
    std::set<int> ids;
    for (const auto& c : GetBlocks(LoadClean("data/CharsPositions.txt"), "Char")) {
        // Duplicates are reported as they appear. The final comparison requires exactly ids 1..7,
        // so a missing or extra character also fails.
        const int id = ReadInt(c, "id");
        EXPECT_TRUE(ids.insert(id).second) << "character " << id << " placed twice";
        for (const char* key :
             {"CharLeftX", "CharRightX", "CharY", "TalkLeftX", "TalkRightX", "TalkLeftY", "TalkRightY"})
            EXPECT_TRUE(HasPath(c, key)) << "character " << id << " has no " << key;
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(CampaignData, TipsUseKnownConditionsAndActionsAndCanBeSeen) {
    // Tips are checked in two passes. The first collects every id so that a TIPDONE can refer to a
    // tip declared later in the file.
    const auto tips = GetBlocks(LoadClean("data/Tutorial.txt"), "Tip");
    const TTxtFile texts = LoadLines("local/en/txt/Tutorial.txt");
    ASSERT_FALSE(tips.empty());
    // Condition and action words with the number of arguments each takes.
    const std::map<std::string, size_t> conditions = {
        {"SCREEN", 1},         {"LEVELSTAGE", 2},       {"CHIPPRESENT", 1}, {"TIPDONE", 1},
        {"POWERUPCHARGED", 1}, {"CANAFFORDUPGRADE", 0}, {"PLAYKIND", 1}};
    const std::map<std::string, size_t> actions = {{"SHOW", 0},       {"SHOWHINT", 0},  {"DELAY", 1},
                                                   {"ARROW", 3},      {"CHIPARROW", 1}, {"SPARKARROW", 0},
                                                   {"LIGHTUPREDS", 0}};
    std::set<int> declared;
    for (const auto& tip : tips) declared.insert(ReadInt(tip, "Id"));
    // The set drops repeated ids, so a size lower than the tip count means two tips share one.
    EXPECT_EQ(declared.size(), tips.size()) << "two tips share an id";

    for (const auto& tip : tips) {
        const int id = ReadInt(tip, "Id");
        SCOPED_TRACE("tip " + std::to_string(id));
        // Text is a line number in the localized Tutorial.txt.
        EXPECT_TRUE(HasText(texts, ReadInt(tip, "Text")));
        // Collects this tip's CHIPPRESENT arguments. A CHIPARROW action must name one of them,
        // compared as uppercase words.
        std::set<std::string> chipsPresent;
        for (const auto& c : GetEntries(FindPath(tip, "Conditions"), "c")) {
            // The whole entry is uppercased before splitting, so keywords and arguments such as
            // screen names match in any case.
            const auto w = Words(Upper(c->GetString(0)));
            ASSERT_FALSE(w.empty());
            // A fatal assertion here ends the whole test, not only this tip.
            ASSERT_TRUE(conditions.count(w[0])) << "unknown condition " << w[0];
            // An entry with the wrong argument count is reported and skipped, so the argument
            // checks below never index past the words present.
            if (w.size() - 1 != conditions.at(w[0])) {
                ADD_FAILURE() << "wrong number of arguments: " << c->GetString(0);
                continue;
            }
            // Only these three screens run the tutorial.
            if (w[0] == "SCREEN") {
                EXPECT_TRUE(w[1] == "MAINGAME" || w[1] == "MAPSCREEN" || w[1] == "UPGRADESCREEN");
            }
            if (w[0] == "TIPDONE") {
                // The named tip must be declared and must not be the tip itself.
                EXPECT_TRUE(declared.count(ToInt(w[1])) && ToInt(w[1]) != id);
            }
            if (w[0] == "POWERUPCHARGED") {
                EXPECT_TRUE(ToInt(w[1]) >= 1 && ToInt(w[1]) <= 6);
            }
            if (w[0] == "PLAYKIND") {
                EXPECT_TRUE(ToInt(w[1]) >= 0 && ToInt(w[1]) <= 2);  // swap, chain, group
            }
            if (w[0] == "CHIPPRESENT") chipsPresent.insert(w[1]);
            // Arguments are level then stage. "LEVELSTAGE 20 2" passes because stage 2 has 20
            // levels, while "LEVELSTAGE 21 2" fails.
            if (w[0] == "LEVELSTAGE") {
                const int level = ToInt(w[1]), stage = ToInt(w[2]);
                ASSERT_TRUE(stage >= 1 && stage <= 5);
                EXPECT_TRUE(level >= 1 && level <= kLevelsInStage[stage]);
            }
        }
        // Only the SHOW action sets this; SHOWHINT does not count.
        bool shows = false;
        for (const auto& a : GetEntries(FindPath(tip, "Actions"), "a")) {
            const auto w = Words(Upper(a->GetString(0)));
            ASSERT_FALSE(w.empty());
            ASSERT_TRUE(actions.count(w[0])) << "unknown action " << w[0];
            if (w.size() - 1 != actions.at(w[0])) {
                ADD_FAILURE() << "wrong number of arguments: " << a->GetString(0);
                continue;
            }
            shows = shows || w[0] == "SHOW";
            // The arrow needs a chip of that kind on the board when it runs.
            if (w[0] == "CHIPARROW") {
                EXPECT_TRUE(chipsPresent.count(w[1]));
            }
        }
        // A tip that never shows its band can never be dismissed and blocks every later tip.
        EXPECT_TRUE(shows);
    }
}

// The shipped dialog script, compiled by the game's own compiler.
class ShippedDialogs : public testing::Test {
  protected:
    // Character-table problems are reported here. The compiler's own problems are checked in
    // TheScriptCompilesWithoutAProblem.
    void SetUp() override {
        DataProblems problems;
        const auto chars = FileSystem::ReadText(GamePath("data/DialogChars.txt"));
        const auto script = FileSystem::ReadText(GamePath("local/en/txt/DialogsInput.txt"));
        // If either file is missing, SetUp stops and the test body is skipped.
        ASSERT_TRUE(chars && script);
        charIds = DialogScript::ParseChars(*chars, "DialogChars.txt", &problems);
        for (const DataProblem& p : problems) ADD_FAILURE() << p;
        scriptText = *script;
        // The character table lets the compiler resolve speakers. compiled.dialogs is block text
        // that the next line parses, and compiled.lines holds the spoken lines.
        compiled = DialogScript::Compile(scriptText, charIds, "DialogsInput.txt");
        root = ParseBlockText(compiled.dialogs, "DIALOGS", "dialogs.dat");
    }

    std::vector<DialogScript::CharId> charIds;
    std::string scriptText;
    DialogScript::Output compiled;
    TBlockFilePtr root;
};

// A size of 7 together with the id set 1..7 means one row per character, with no id repeated.
TEST_F(ShippedDialogs, CharacterTableNamesTheSevenCharacters) {
    std::set<int> ids;
    for (const auto& row : charIds) ids.insert(row.CharacterId);
    EXPECT_EQ(charIds.size(), 7u);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ShippedDialogs, TheScriptCompilesWithoutAProblem) {
    // Every line understood, every speaker on stage, every condition real and used once.
    for (const DataProblem& p : compiled.problems) ADD_FAILURE() << p;
    EXPECT_TRUE(BlockProblems(root).empty());
    // Quotes vanish, and "=" or "#" come out padded with spaces, when compiled.
    const TTxtFile lines = ParseTxtLines(scriptText);
    for (int n = 1; n <= lines.Lines(); ++n) {
        const TTL t = MakeLineTokens(GetLine(lines, n));
        if (t.isEmpty() || t.GetSecondToken() != "#") continue;
        const std::string raw = GetLine(lines, n);
        EXPECT_EQ(raw.find_first_of("\"="), std::string::npos) << "line " << n;
        EXPECT_EQ(raw.find('#'), t.First.size()) << "line " << n;
    }
}

TEST_F(ShippedDialogs, EveryStageAndEveryUpgradeHasItsDialog) {
    std::set<int> upgradeIds;
    for (const auto& u : LoadUpgrades()) upgradeIds.insert(u.id);
    std::set<int> built, starts, ends;
    for (const auto& d : GetBlocks(root, "Dialog")) {
        // An unknown condition ends the test. For Build, data[0] is compared against upgrade ids,
        // and for chapter start or end against stage numbers.
        const auto c = DialogScript::ParseCondition(ReadString(d, "ShowCondition"));
        ASSERT_TRUE(c.known) << ReadString(d, "ShowCondition");
        if (c.code == DialogScript::Condition::Build) built.insert(c.data[0]);
        if (c.code == DialogScript::Condition::ChapterStart) starts.insert(c.data[0]);
        if (c.code == DialogScript::Condition::ChapterEnd) ends.insert(c.data[0]);
        EXPECT_TRUE(c.code != DialogScript::Condition::LevelFinished &&
                    c.code != DialogScript::Condition::BackgroundShowed &&
                    !(c.code == DialogScript::Condition::LevelBegin && c.data[0] == 0))
            << "a condition that never starts a dialog: " << ReadString(d, "ShowCondition");
    }
    const std::set<int> stages = {1, 2, 3, 4, 5};
    EXPECT_EQ(starts, stages);
    EXPECT_EQ(ends, stages);
    // The stage-complete fireworks follow the build dialog of the upgrade bought last,
    // which can be any upgrade, so each has one.
    EXPECT_EQ(built, upgradeIds);
}

TEST_F(ShippedDialogs, TheBuildShipsWhatTheGameWouldCompile) {
    // Byte-for-byte comparison with a fresh compile, so shipped files left stale after a script
    // edit fail here.
    const auto dat = FileSystem::ReadBytes(GamePath("data/dialogs.dat"));
    const auto lines = FileSystem::ReadBytes(GamePath("local/en/txt/Dialogs.txt"));
    ASSERT_TRUE(dat && lines) << "the build has not compiled the dialogs";
    EXPECT_EQ(*dat, DialogScript::EncodeForFile(compiled.dialogs));
    EXPECT_EQ(*lines, DialogScript::EncodeForFile(compiled.lines));
}

TEST_F(ShippedDialogs, EveryLineFitsItsSpeechCloud) {
    // Text classes are loaded first so that the dialog style and its font can be found. Each
    // compiled line is then wrapped to the cloud width.
    LoadGameTextClasses();
    const TTextClassPtr style = GetTextClass("DialogText");
    ASSERT_TRUE(style && style->Font);
    const TTxtFile lines = ParseTxtLines(compiled.lines);
    for (int n = 1; n <= lines.Lines(); ++n) {
        const TFormatedText text = FormatText(GetLine(lines, n), style->Font, TTalk::kCloudTextWidth, 0);
        EXPECT_LE(text.lines, 3) << GetLine(lines, n);
    }
}

TEST(CampaignData, ScreenLinesTheCodeUsesAreWritten) {
    struct Fixed {
        const char* file;
        std::vector<int> lines;
    };
    // Line numbers each screen file must have text on.
    const Fixed fixed[] = {{"MainMenu", {1, 3, 4, 5}}, {"MapScreen", {1, 2, 3, 4, 5, 6}},
                           {"Profiles", {1, 2}},       {"Scores", {3}},
                           {"Lose", {1, 2, 3, 5}},     {"InGameMenu", {1, 2}}};
    for (const Fixed& f : fixed) {
        const TTxtFile file = LoadLines(std::string("local/en/txt/") + f.file + ".txt");
        for (int line : f.lines) EXPECT_TRUE(HasText(file, line)) << f.file << " line " << line;
    }
}

TEST(CampaignData, CreditsMarkedRowsKeepTheirText) {
    // A row starting with "#" or "$" is shown without its first and last character, so
    // such a row must end with the same mark or it loses a real letter.
    const TTxtFile credits = LoadLines("local/en/txt/credits.txt");
    ASSERT_GT(credits.Lines(), 0);
    for (int n = 1; n <= credits.Lines(); ++n) {
        const std::string row = GetLine(credits, n);
        if (!row.empty() && (row[0] == '#' || row[0] == '$')) {
            // At least three characters, so something remains once both marks are dropped: "#A#"
            // shows "A".
            EXPECT_GE(row.size(), 3u) << "line " << n;
            EXPECT_EQ(row.back(), row[0]) << "line " << n << ": " << row;
        }
    }
}
