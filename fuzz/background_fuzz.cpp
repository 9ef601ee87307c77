// Feeds arbitrary bytes to the background reader as a "Background.txt": every object
// kind reads its keys, then the objects run a few seconds of their motion. Nothing may
// crash, hang, divide by zero or grow without end, whatever the numbers say.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/Log.h"
#include "datafiles/TBlockFile.h"
#include "effects/TBackground.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        Log::SetQuiet(true);
        Clock::UseManual(1000);
        return true;
    }();
    (void)once;
    Log::Clear();
    ResetGameTime();
    GameTime();
    Delta = 1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TBackground background("/nonexistent/fuzz");
    background.LoadDescription(ParseBlockText(text, "fuzz"), "fuzz/Background.txt");
    // Three seconds of frames: timers come due, spawners spawn and their sprites end.
    for (int frame = 0; frame < 180; ++frame) {
        Clock::Advance(17);
        GameTime();
        background.Update();
    }
    background.Free();
    return 0;
}
