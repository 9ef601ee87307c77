// Dialogs in every language: a translation's script gives the same dialogs as English's
// (conditions, speakers, order), only its words differ, and it speaks every line.
#include <gtest/gtest.h>

#include <filesystem>

#include "campaign/dialogs/DialogScript.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

namespace {
// Two characters in the section format of DialogChars.txt, enough for both speakers the test
// scripts use.
const char* kChars = "[Aurora]\nChar = AURORA\nCharacterId = 1\n[Fennel]\nChar = FENNEL\nCharacterId = 2\n";

// ParseChars gets no problem list here, so problems in this table go unreported.
DialogScript::Output Compile(const std::string& script) {
    return DialogScript::Compile(script, DialogScript::ParseChars(kChars, "chars", nullptr), "script");
}
}  // namespace

TEST(DialogLanguages, ATranslationMustKeepTheDialogsAndChangeOnlyWords) {
    // The reference: one dialog under LEVELBEGIN 1 1 with two speakers and two spoken lines.
    const DialogScript::Output english = Compile(
        "SHOWCONDITION \"LEVELBEGIN 1 1\"\nSHOWLEFTCHAR Aurora\nAurora# Hello.\nSHOWRIGHTCHAR Fennel\n"
        "Fennel# Letter!\n");
    struct Case {
        const char* name;
        const char* script;
        const char* complaint;  // "" when accepted
    };
    const Case cases[] = {
        {"same dialogs, other words, other line numbers",
         "-- Deutsch\n\nSHOWCONDITION \"LEVELBEGIN 1 1\"\nSHOWLEFTCHAR Aurora\nAurora# Hallo.\n"
         "SHOWRIGHTCHAR Fennel\nFennel# Ein Brief!\n",
         ""},
        {"a speaker changed",
         "SHOWCONDITION \"LEVELBEGIN 1 1\"\nSHOWLEFTCHAR Aurora\nAurora# Hallo.\nSHOWRIGHTCHAR Fennel\n"
         "Aurora# Ein Brief!\n",
         "differs from English in the dialog with id = 1"},
        {"another condition",
         "SHOWCONDITION \"LEVELBEGIN 1 2\"\nSHOWLEFTCHAR Aurora\nAurora# Hallo.\nSHOWRIGHTCHAR Fennel\n"
         "Fennel# Ein Brief!\n",
         "differs from English"},
        {"a line left out",
         "SHOWCONDITION \"LEVELBEGIN 1 1\"\nSHOWLEFTCHAR Aurora\nAurora# Hallo.\nSHOWRIGHTCHAR Fennel\n",
         "differs from English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogScript::Output translated = Compile(c.script);
        // An empty string means the structures match. Otherwise the message is searched for the
        // expected complaint.
        const std::string why = DialogScript::CompareStructure(english, translated);
        // Checks the first character, so a non-empty complaint means the case must be rejected.
        if (*c.complaint)
            EXPECT_NE(why.find(c.complaint), std::string::npos) << why;
        else
            EXPECT_EQ(why, "");
    }
}

// Every language folder with a script of its own: it compiles without a problem, matches
// English's dialogs and says something on every line.
TEST(DialogLanguages, EveryShippedScriptHasEveryDialogLine) {
    const std::string game = AppDirs::BaseDir();
    const auto chars =
        DialogScript::ParseChars(*FileSystem::ReadText(game + "data/DialogChars.txt"), "chars", nullptr);
    const std::string englishPath = game + "local/en/txt/DialogsInput.txt";
    const DialogScript::Output english =
        DialogScript::Compile(*FileSystem::ReadText(englishPath), chars, englishPath);
    // English is the baseline for every comparison, so it must compile without a problem first.
    ASSERT_TRUE(english.problems.empty());
    for (const auto& entry : std::filesystem::directory_iterator(game + "local")) {
        const std::string path = entry.path().string() + "/txt/DialogsInput.txt";
        // Entries of local with no txt/DialogsInput.txt are skipped, and so is English itself.
        if (!FileSystem::Exists(path) || entry.path().filename() == "en") continue;
        SCOPED_TRACE(path);
        const DialogScript::Output out = DialogScript::Compile(*FileSystem::ReadText(path), chars, path);
        for (const DataProblem& p : out.problems) ADD_FAILURE() << p.ToString();
        EXPECT_EQ(DialogScript::CompareStructure(english, out), "");
        // Walks out.lines one line feed at a time, with start at each line's first character.
        // find_first_not_of returns the line feed's own position when the line is empty or holds
        // only spaces, tabs and CRs. For "Hallo.\n\n", the second line starts and ends at 7, so it
        // is flagged. Text after the last line feed is not visited.
        size_t start = 0, number = 1;
        for (size_t end = out.lines.find('\n'); end != std::string::npos; end = out.lines.find('\n', start)) {
            EXPECT_NE(out.lines.find_first_not_of(" \t\r", start), end)
                << "spoken line " << number << " is empty";
            start = end + 1;
            ++number;
        }
    }
}
