/*
 * Turns the presence of marker files in a folder into developer switches, and for two of them also
 * reads their trimmed text. Switches() holds the run's switches, all off until a Detect result is
 * assigned.
 */
#include "datafiles/DevSwitches.h"

#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

DevSwitches DevSwitches::Detect(const std::string& folder) {
    DevSwitches s;
    // Names are appended to `folder` with nothing in between, so a non-empty folder needs its
    // trailing separator; the mixed spellings are used exactly as written.
    auto has = [&](const char* name) { return FileSystem::TypeOf(folder + name) == FileType::File; };
    auto text = [&](const char* name) {
        auto t = FileSystem::ReadText(folder + name);
        // An unreadable file yields "", just as a missing one does.
        return t ? TextEncoding::Trim(*t) : std::string();
    };
    s.cheats = has("Cheats.txt");
    s.noSound = has("NoSound.txt");
    s.noDialogs = has("NoDialogs.txt");
    s.noStory = has("Nostory.txt");
    s.noSplash = has("nosplash.txt");
    if (has("testbackground.txt")) s.testBackground = text("testbackground.txt");
    // Upper-casing lets "intro" and "INTRO" match the same story.
    if (has("PlayStoryOnly.txt")) s.playStoryOnly = TextEncoding::ToUpper(text("PlayStoryOnly.txt"));
    return s;
}

DevSwitches& Switches() {
    static DevSwitches switches;
    return switches;
}
