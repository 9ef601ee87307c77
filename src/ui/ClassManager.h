#pragma once
// The registry of text classes read from "Data/Classes.txt", and the classes the code
// names, looked up once at start-up and kept.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/TTextClass.h"

class ClassManager {
  public:
    // The first class whose name matches, letter case ignored; null when none does.
    static TTextClassPtr GetClass(std::string_view name);
    static void AddClass(TTextClassPtr textClass);
    // Every class in the order it was added.
    static const std::vector<TTextClassPtr>& Classes();
    static void Clear();
};

// Reads every top-level "Class" block of a block file, in file order, into ClassManager.
void LoadTextClasses(std::string_view path);
TTextClassPtr GetTextClass(std::string_view name);

// The classes other parts of the game draw with by name. Never null once looked up: a
// class missing from the file is reported by name and replaced by a plain white one.
struct NamedTextClasses {
    TTextClassPtr BuyCashNormal, BuyCashCantAfford;
    TTextClassPtr MidText;
    TTextClassPtr ProfileName, ProfileNameHover;
    TTextClassPtr StoryText;
    TTextClassPtr MidPopUpText;
    // Normal, over, pressed, unactive: the standard look of text buttons built in code.
    std::array<TTextClassPtr, 4> TextButton;
    TTextClassPtr CreditsText1, CreditsText2, CreditsText3;
    TTextClassPtr DialogText;
    TTextClassPtr SummaryNormalText, SummaryTotalText;
    TTextClassPtr TutorialText;
    TTextClassPtr ScoreText;
};
NamedTextClasses& TextClasses();

// The names above, as the class file spells them.
const std::vector<std::string>& NamedTextClassNames();
// Reads BaseDir + "Data/Classes.txt" in place of any classes read before, fills
// TextClasses() and gives the reading texts the size the settings ask for.
void LoadGameTextClasses();

// The reading texts of every class read from the class file take their large size, or
// their normal one; widgets that copied a class follow on their next frame
// (TextSizeGeneration changes with every call that changes the size).
void UseLargeText(bool large);
bool LargeTextInUse();
unsigned TextSizeGeneration();
