#pragma once
// Where the game's subsystems plug into start-up and the main loop. Each hook is empty
// until the subsystem that owns the step sets it; an empty hook is skipped.

#include <functional>
#include <string>

struct AppHooks {
    // Start-up: create every screen, pop-up and loading job (in registration order).
    std::function<void()> createScreens;
    // Start-up: read the text classes.
    std::function<void()> loadTextClasses;
    // Start-up: pictures and pools shared by many screens (particle pictures and pools).
    std::function<void()> loadSharedResources;
    // Start-up: the sound registry.
    std::function<void()> soundSetup;
    // Start-up: the splash sequence, run to its end.
    std::function<void()> splash;
    // Start-up: the dialog script compiler.
    std::function<void()> dialogCompiler;
    // Developer preview of one background, given its folder name.
    std::function<void(const std::string&)> testBackground;
    // Developer mode that plays only the "INTRO" or "OUTRO" story; true when it ran.
    std::function<bool(const std::string&)> playStoryOnly;

    // Every frame, before the screen updates.
    std::function<void()> soundUpdate;
    std::function<void()> mouseUpdate;
    // While the window is suspended.
    std::function<void()> pauseAllSounds;
    std::function<void()> resumeAllSounds;

    // Loading, after the queue: the profiles once, then one sound a frame (true when none
    // is left to load).
    std::function<void()> loadProfiles;
    std::function<bool()> loadSingleSound;

    // At a transition's switch point: the music comes back to its full level, and the
    // tutorial's current tip is cleared.
    std::function<void()> restoreMusicFactor;
    std::function<void()> clearTutorialTip;

    // After the main loop, before the window and the platform close (in this order: the
    // sounds and the audio device first).
    std::function<void()> shutdown;

    // Leaving the program: the profiles, then the options.
    std::function<void()> saveProfiles;
    std::function<void()> saveOptions;
};

AppHooks& Hooks();
