// The dialog script compiler on small scripts: the compiled dialog file and spoken lines
// for each kind of line, and every mistake an author can make named with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/dialogs/DialogScript.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TTxtFile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {

// The character table is parsed once and shared by every test: Aurora is 2, FENNEL 5, King 6.
const std::vector<DialogScript::CharId>& Chars() {
    static const auto chars = DialogScript::ParseChars(
        "[Aurora]\nChar = Aurora\nCharacterId = 2\n[Hobbit]\nChar = FENNEL\nCharacterId = 5\n"
        "[King]\nChar = King\nCharacterId = 6\n",
        "DialogChars.txt", nullptr);
    return chars;
}

// The file name given here prefixes every problem message, as in DialogsInput.txt:9.
DialogScript::Output Compile(const std::string& script) {
    return DialogScript::Compile(script, Chars(), "DialogsInput.txt");
}

// Problems are joined one per line so a test can compare or search a single string.
std::string Problems(const DataProblems& problems) {
    std::string all;
    for (const DataProblem& p : problems) all += p.ToString() + "\n";
    return all;
}

}  // namespace

TEST(DialogScript, CompilesEachStepIntoTheDialogFileAndTheSpokenLines) {
    const auto out = Compile(
        "-- a comment\n"
        "SHOWCONDITION \"LEVELBEGIN 3 1\"\n"
        "SHOWLEFTCHAR Aurora\n"
        "SHOWRIGHTCHAR Fennel\n"
        "Aurora# Hello \"there\",   Fennel.\n"
        "SHOWRIGHTCHAR King\n"
        "King# One = two\n"
        "\n"
        "SHOWCONDITION \"CHAPTEREND 2\"\n");
    // Only the empty dialog is a mistake; it still compiles.
    EXPECT_EQ(Problems(out.problems), "DialogsInput.txt:9: the dialog has nothing spoken in it\n");
    EXPECT_EQ(out.dialogs,
              "Dialog {\n"
              "\tid = 1\n"
              "\tShowCondition = \"LEVELBEGIN 3 1\"\n"
              "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 2 }\n"
              "\tPart { type = \"ShowChar\"; Side = \"right\"; Char = 5 }\n"
              "\tPart { type = \"ShowTalk\"; Side = \"left\"; Text = 1; Sound = \"005.ogg\"; }\n"
              "\tPart { type = \"WaitForClick\" }\n"
              "\tPart { type = \"HideTalk\"; Side = \"left\" }\n"
              "\tPart { type = \"HideChar\"; Side = \"right\" }\n"
              "\tPart { type = \"ShowChar\"; Side = \"right\"; Char = 6 }\n"
              "\tPart { type = \"ShowTalk\"; Side = \"right\"; Text = 2; Sound = \"007.ogg\"; }\n"
              "\tPart { type = \"WaitForClick\" }\n"
              "\tPart { type = \"HideTalk\"; Side = \"right\" }\n"
              "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n"
              "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n"
              "}\n"
              "Dialog {\n"
              "\tid = 2\n"
              "\tShowCondition = \"CHAPTEREND 2\"\n"
              "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n"
              "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n"
              "}\n");
    // Quotes vanish, runs of spaces stay, "=" stands between spaces.
    EXPECT_EQ(out.lines, "Hello there,   Fennel.\nOne  =  two\n");
    // The game's block reader takes the file as written.
    const auto root = ParseBlockText(out.dialogs, "D", "dialogs.dat");
    // An empty problem list means the block reader took the text as written.
    EXPECT_TRUE(BlockProblems(root).empty());
    EXPECT_EQ(GetBlocks(root, "Dialog").size(), 2u);
}

TEST(DialogScript, TheSameCharacterAgainStaysAndSpeechNumbersRunAcrossDialogs) {
    std::string script = "SHOWCONDITION \"BUILD 1\"\nSHOWLEFTCHAR Aurora\nSHOWLEFTCHAR AURORA\n";
    for (int i = 0; i < 6; ++i) script += "Aurora# line\n";
    script += "SHOWCONDITION \"BUILD 2\"\nSHOWLEFTCHAR Aurora\nSHOWRIGHTCHAR Fennel\n";
    for (int i = 0; i < 4; ++i) script += "Fennel# more\n";
    const auto out = Compile(script);
    // "AURORA" is another spelling of the name: a hide step, then the same character again.
    EXPECT_NE(
        out.dialogs.find(
            "\"ShowChar\"; Side = \"left\"; Char = 2 }\n\tPart { type = \"HideChar\"; Side = \"left\" }"),
        std::string::npos);
    // The tenth speech line of the script shows line 10 of the spoken lines and has the
    // voice of its script line (16).
    EXPECT_NE(out.dialogs.find("Text = 10; Sound = \"016.ogg\""), std::string::npos);
    EXPECT_EQ(ParseTxtLines(out.lines).Lines(), 10);
    const auto again =
        Compile("SHOWCONDITION \"BUILD 1\"\nSHOWLEFTCHAR Aurora\nSHOWLEFTCHAR Aurora\nAurora# x\n");
    // The same character in the same spelling adds no hide step.
    EXPECT_EQ(again.dialogs.find("HideChar\"; Side = \"left\""), std::string::npos);
}

TEST(DialogScript, EveryMistakeIsNamedWithItsLine) {
    struct Case {
        const char* what;
        std::string script;
        std::string problem;  // part of the message, with the line
    };
    const std::string start = "SHOWCONDITION \"BUILD 1\"\nSHOWLEFTCHAR Aurora\nSHOWRIGHTCHAR Fennel\n";
    const Case cases[] = {
        {"a space before the #", start + "Aurora # hello\n",
         "DialogsInput.txt:4: \"Aurora # hello\" is neither"},
        {"a speaker on neither side", start + "King# hello\n",
         ":4: the speaker \"King\" stands on neither side"},
        {"the left name in another case", start + "aurora# hello\n", ":4: the speaker \"aurora\""},
        {"an unknown character", start + "SHOWRIGHTCHAR Biscuit\n", ":4: \"Biscuit\" is not a character"},
        {"speech before any dialog", "Aurora# hello\n", ":1: A speech line before the first SHOWCONDITION"},
        {"a character before any dialog", "\nSHOWLEFTCHAR Aurora\n", ":2: A character before the first"},
        {"nothing said", "SHOWCONDITION \"BUILD 1\"\nSHOWLEFTCHAR Aurora\n",
         ":1: the dialog has nothing spoken"},
        {"an empty line of speech", start + "Aurora#\n", ":4: the speech line says nothing"},
        {"an unknown keyword", "SHOWCONDITION \"LEVELSTART 1 1\"\n",
         ":1: the condition \"LEVELSTART 1 1\" has an unknown"},
        {"a stage that does not exist", "SHOWCONDITION \"CHAPTERSTART 6\"\n", "names stage 6"},
        {"a level past the stage's last", "SHOWCONDITION \"LEVELBEGIN 15 1\"\n", "names level 15"},
        {"an upgrade that does not exist", "SHOWCONDITION \"BUILD 26\"\n", "names upgrade 26"},
        {"a number missing", "SHOWCONDITION \"LEVELBEGIN 3\"\n", "needs 2 numbers after LEVELBEGIN"},
        {"the condition without quotes", "SHOWCONDITION CHAPTEREND 2\n", "the condition \"2\""},
        {"a word for a number", "SHOWCONDITION \"BUILD one\"\n", "\"one\" where a number belongs"},
        {"a condition used twice", start + "Aurora# a\n" + start + "Aurora# b\n",
         ":5: another dialog already has the condition \"BUILD 1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = Compile(c.script);
        // Only a part of each message is matched; on failure the full list is printed.
        EXPECT_NE(Problems(out.problems).find(c.problem), std::string::npos) << Problems(out.problems);
    }
}

TEST(DialogScript, ConditionsReadAsTheGameUsesThem) {
    using C = DialogScript::Condition;
    struct Case {
        const char* text;
        int code, a, b;
    };
    // The keyword is read without regard to case (build), and ENTERSCREEN reads as LevelBegin with
    // both numbers 0.
    const Case cases[] = {
        {"LEVELBEGIN 3 2", C::LevelBegin, 3, 2},       {"build 25", C::Build, 25, 0},
        {"CHAPTERSTART 5", C::ChapterStart, 5, 0},     {"CHAPTEREND 1", C::ChapterEnd, 1, 0},
        {"LEVELFINISHED 2 1", C::LevelFinished, 2, 1}, {"BACKGROUNDSHOWED 4", C::BackgroundShowed, 4, 0},
        {"ENTERSCREEN", C::LevelBegin, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const C got = DialogScript::ParseCondition(c.text);
        EXPECT_TRUE(got.known);
        EXPECT_EQ(got.code, c.code);
        EXPECT_EQ(got.data[0], c.a);
        EXPECT_EQ(got.data[1], c.b);
    }
    // A level of 0 and a negative upgrade are both refused.
    EXPECT_FALSE(DialogScript::ParseCondition("LEVELBEGIN 0 1").known);
    EXPECT_FALSE(DialogScript::ParseCondition("BUILD -1").known);
}

TEST(DialogScript, StoredTextReadsBackUnchanged) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string text;
        bool wide;
    };
    // Text that fits one byte per character is written plain. The last two cases must be written
    // wide, and every case must read back unchanged.
    const Case cases[] = {{"plain", "Hello, Fennel.\n", false},
                          {"accented", "Caf\xC3\xA9 au lait\n", false},
                          {"beyond one byte", "Tea \xE2\x86\x92 cake \xF0\x9F\x8E\xB5\n", true},
                          {"looks like a mark", "\xC3\xBF\xC3\xBE is odd\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = DialogScript::EncodeForFile(c.text);
        // rfind at position 0 tests whether the bytes start with the FF FE mark.
        EXPECT_EQ(bytes.rfind("\xFF\xFE", 0) == 0, c.wide);
        const std::string path = dir / "lines.txt";
        ASSERT_TRUE(FileSystem::WriteBytes(path, bytes));
        EXPECT_EQ(FileSystem::ReadText(path).value_or(""), c.text);
    }
    // Voice names are zero-padded to three digits, and a three-digit number keeps all its digits.
    EXPECT_EQ(DialogScript::VoiceFileName(7), "007.ogg");
    EXPECT_EQ(DialogScript::VoiceFileName(45), "045.ogg");
    EXPECT_EQ(DialogScript::VoiceFileName(120), "120.ogg");
}

// A script with mistakes still compiles into a dialog file the game's block reader takes
// whole: a condition holding quotes, "=" or braces is reported and stored without them.
TEST(DialogScript, AMistakenConditionCannotBreakTheDialogFile) {
    // Each condition holds a character the block format gives meaning to: "=", a quote, braces or
    // a semicolon.
    for (const char* condition : {"=", "BUILD = 1", "x\"y", "{ a }", "a; b"}) {
        SCOPED_TRACE(condition);
        const auto out = Compile(std::string("SHOWCONDITION \"") + condition +
                                 "\"\nSHOWLEFTCHAR Aurora\nSHOWRIGHTCHAR Fennel\nAurora# hello\n");
        EXPECT_NE(Problems(out.problems).find(":1: the condition"), std::string::npos)
            << Problems(out.problems);
        const TBlockFilePtr root = ParseBlockText(out.dialogs, "DIALOGS", "dialogs");
        EXPECT_EQ(Problems(BlockProblems(root)), "");
        // The dialog survives the bad condition, and the reader still sees exactly one block.
        EXPECT_EQ(GetBlocks(root, "Dialog").size(), 1u);
    }
}
