#include "ui/ClassManager.h"

#include "datafiles/Settings.h"

#include "core/Log.h"
#include "platform/AppDirs.h"
#include "platform/TextEncoding.h"

namespace {
// A function-local static is built on first call, so the list exists before any other code at
// start-up can reach it.
std::vector<TTextClassPtr>& ClassList() {
    static std::vector<TTextClassPtr> list;
    return list;
}

// Found in the registry, or reported and stood in for, so drawing code never meets null.
TTextClassPtr Kept(const std::string& name) {
    if (auto found = GetTextClass(name)) return found;
    Log::Error("TEXT CLASS NOT FOUND: " + name);
    auto standIn = NewTextClass(nullptr, NewRGB(255, 255, 255), std::nullopt, std::nullopt);
    // Upper case, like the names the registry compares against.
    standIn->Name = TextEncoding::ToUpper(name);
    return standIn;
}
}  // namespace

TTextClassPtr ClassManager::GetClass(std::string_view name) {
    // Only the query is upper-cased here: a class is found only if its stored Name is already
    // upper case.
    const std::string upper = TextEncoding::ToUpper(name);
    for (const auto& textClass : ClassList()) {
        // Linear scan: when two classes share a name, the one added first wins.
        if (textClass->Name == upper) return textClass;
    }
    return nullptr;
}

void ClassManager::AddClass(TTextClassPtr textClass) {
    ClassList().push_back(std::move(textClass));
}

const std::vector<TTextClassPtr>& ClassManager::Classes() {
    return ClassList();
}

void ClassManager::Clear() {
    ClassList().clear();
}

void LoadTextClasses(std::string_view path) {
    const TBlockFilePtr file = LoadBlockFile(path);
    // Each block becomes a new class appended to the list. Reading the same file twice without
    // Clear leaves duplicates, and GetClass keeps returning the older ones.
    for (const TBlockFilePtr& block : GetBlocks(file, "Class")) {
        auto textClass = std::make_shared<TTextClass>();
        textClass->Load(block);
        ClassManager::AddClass(std::move(textClass));
    }
}

TTextClassPtr GetTextClass(std::string_view name) {
    return ClassManager::GetClass(name);
}

NamedTextClasses& TextClasses() {
    static NamedTextClasses classes;
    return classes;
}

const std::vector<std::string>& NamedTextClassNames() {
    static const std::vector<std::string> names = {
        "BuyCashNormal",      "BuyCashCantAfford", "MidText",          "ProfileName",    "ProfileNameHover",
        "StoryText",          "MidPopUpText",      "TextButtonNormal", "TextButtonOver", "TextButtonPressed",
        "TextButtonUnactive", "CreditsText1",      "CreditsText2",     "CreditsText3",   "DialogText",
        "SummaryNormalText",  "SummaryTotalText",  "TutorialText",     "ScoreText"};
    return names;
}

void LoadGameTextClasses() {
    // The game's classes are the file's: read again, it replaces them rather than adding a
    // second copy of each.
    ClassManager::Clear();
    // Clearing first keeps GetClass from finding the previous load's classes ahead of these.
    LoadTextClasses(AppDirs::BaseDir() + "Data/Classes.txt");
    NamedTextClasses& k = TextClasses();
    k.BuyCashNormal = Kept("BuyCashNormal");
    k.BuyCashCantAfford = Kept("BuyCashCantAfford");
    k.MidText = Kept("MidText");
    k.ProfileName = Kept("ProfileName");
    k.ProfileNameHover = Kept("ProfileNameHover");
    k.StoryText = Kept("StoryText");
    k.MidPopUpText = Kept("MidPopUpText");
    k.TextButton = {Kept("TextButtonNormal"), Kept("TextButtonOver"), Kept("TextButtonPressed"),
                    Kept("TextButtonUnactive")};
    k.CreditsText1 = Kept("CreditsText1");
    k.CreditsText2 = Kept("CreditsText2");
    k.CreditsText3 = Kept("CreditsText3");
    k.DialogText = Kept("DialogText");
    k.SummaryNormalText = Kept("SummaryNormalText");
    k.SummaryTotalText = Kept("SummaryTotalText");
    k.TutorialText = Kept("TutorialText");
    k.ScoreText = Kept("ScoreText");
    // The classes just read are new objects, so the saved size setting is applied to them again.
    // This also bumps the generation, so widgets holding copies refresh.
    UseLargeText(Settings::LargeText != 0);
}

namespace {
bool gLargeText = false;
unsigned gTextSizeGeneration = 0;
}  // namespace

void UseLargeText(bool large) {
    gLargeText = large;
    // Bumped on every call, even when the size does not change. Unsigned wraparound is well
    // defined, and callers only compare for inequality.
    ++gTextSizeGeneration;
    // Only classes in the list are resized.
    for (const TTextClassPtr& c : ClassManager::Classes())
        if (c) c->UseSize(large);
}

bool LargeTextInUse() {
    return gLargeText;
}

unsigned TextSizeGeneration() {
    return gTextSizeGeneration;
}
