// Sound effects by number: the registry, the repeat limit, the settings, fades, and the
// active list as sounds end.
#include <gtest/gtest.h>

#include "audio/SoundTestFixture.h"
#include "core/Log.h"

namespace {

using EffectTest = SoundTest;

TEST_F(EffectTest, RegistryKeepsFileOrderAndFirstIdWins) {
    UseRegistry(R"(
Sound {
    id = 5
    Url = "[SFX]effects/click.ogg"
    Name = "first"
}
Other {
    id = 6
    Url = "[SFX]effects/bomb.ogg"
}
Sound {
    id = 5
    Url = "[SFX]effects/bomb.ogg"
    Name = "second"
    Volume = 0.5
}
Sound {
    id = 7.9
    Url = "[SFX]music/win.ogg"
    isMusic = 1
    UseOnPlayNextFunction = 1
    ModifySpecialVolumeAtEnd = 1
    isLooped = 1
}
)",
                false);
    // Both id-5 blocks stay in the list in file order, but lookup by id returns the first one; the
    // block headed "Other" is not listed at all.
    ASSERT_EQ(GlobalSnd::SoundList.size(), 3u);
    EXPECT_EQ(GlobalSnd::GetSoundById(5)->name, "first");
    EXPECT_FLOAT_EQ(GlobalSnd::GetSoundById(5)->MyNormalVolume, 1.0f);  // missing volume
    EXPECT_FLOAT_EQ(GlobalSnd::SoundList[1]->MyNormalVolume, 0.5f);
    EXPECT_EQ(GlobalSnd::GetSoundById(6), nullptr);  // not a "Sound" block
    // The block says id 7.9, and the test expects it to be found under 7.
    const auto music = GlobalSnd::GetSoundById(7);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isMusic && music->isLooped && music->UseOnPlayNextFunction &&
                music->ModifySpecialVolumeAtEnd);
    EXPECT_TRUE(audio->loads.empty());  // nothing loads at set-up
}

TEST_F(EffectTest, LoadingTakesOneEffectPerCallAndLeavesMusicForItsFirstPlay) {
    UseGameRegistry(false);
    int effects = 0;
    for (const auto& s : GlobalSnd::SoundList) effects += s->isMusic ? 0 : 1;
    ASSERT_GT(effects, 30);
    int calls = 0;
    // LoadSingleSound returns true once nothing is left to load; each false return must have added
    // exactly one load, and the bound stops an endless loop.
    while (!GlobalSnd::LoadSingleSound()) {
        ++calls;
        EXPECT_EQ(static_cast<int>(audio->loads.size()), calls);
        ASSERT_LE(calls, effects);
    }
    // Music tracks are skipped by this loader, so the number of calls equals the number of
    // effects.
    EXPECT_EQ(calls, effects);
    for (const auto& s : GlobalSnd::SoundList) {
        EXPECT_EQ(s->isLoaded, !s->isMusic) << s->url;
        if (!s->isMusic) {
            EXPECT_GT(s->SoundTime, 0) << s->url;
        }
    }
    // Each effect was warmed up: cued, resumed at volume 0 and stopped again.
    ASSERT_EQ(static_cast<int>(audio->channels.size()), effects);
    for (const auto& c : audio->channels) EXPECT_TRUE(c.stopped && c.volume == 0 && !c.streamed);
}

TEST_F(EffectTest, NoSoundRegistersAndLoadsNothing) {
    Switches().noSound = true;
    UseGameRegistry(false);
    EXPECT_TRUE(GlobalSnd::SoundList.empty());
    // With noSound the loader reports done at once, and plays by id reach the back end neither as
    // loads nor as cues.
    EXPECT_TRUE(GlobalSnd::LoadSingleSound());
    GlobalSnd::PlaySoundById(9, 1);
    GlobalSnd::PlayMusicById(108);
    EXPECT_TRUE(audio->loads.empty());
    EXPECT_TRUE(audio->channels.empty());
}

TEST_F(EffectTest, MissingSoundsFileLeavesTheRegistryEmpty) {
    // The base dir is the empty temp dir, so Setup finds no sounds file.
    AppDirs::SetBaseDir(dir.Path());
    GlobalSnd::Setup();
    EXPECT_TRUE(GlobalSnd::SoundList.empty());
    EXPECT_TRUE(GlobalSnd::LoadSingleSound());
    GlobalSnd::PlaySoundById(10, 1);
    EXPECT_TRUE(audio->channels.empty());
}

TEST_F(EffectTest, MissingFileIsReportedOnceAndStaysSilent) {
    Log::Clear();
    UseRegistry(R"(
Sound {
    id = 1
    Url = "[BDIR]sfx/gone.ogg"
}
Sound {
    id = 2
    Url = "[BDIR]sfx/gone.ogg"
}
Sound {
    id = 3
    Url = "[SFX]effects/click.ogg"
}
)");
    // Two registry entries, a reload and a fresh sound all name the same missing file; the test
    // expects a single error line for it.
    GlobalSnd::GetSoundById(1)->Reload();
    NewAppSound(dir.Path() + "sfx/gone.ogg", false, false);
    EXPECT_EQ(Log::Count(LogLevel::Error, "No Sound file: '" + dir.Path() + "sfx/gone.ogg"), 1);

    // A play of the missing sound is gone from the active list after one frame, while id 3 still
    // plays.
    GlobalSnd::PlaySoundById(1, 1);
    Frame();
    EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());
    GlobalSnd::PlaySoundById(3, 1);  // the game goes on
    EXPECT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
}

// The same effect sounds at most once per 50 ms of game time, each time on a new channel.
TEST_F(EffectTest, RepeatLimit) {
    UseGameRegistry();
    struct Case {
        int interval;
        int gapMs;
        int plays;
    } cases[] = {{50, 0, 1}, {50, 49, 1}, {50, 50, 2}, {50, 120, 2}, {0, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", gap " << c.gapMs);
        const auto bomb = GlobalSnd::GetSoundById(10);
        bomb->TimeInterwal = c.interval;
        // Reset so that the earlier case's play time does not count against this one.
        bomb->LastTime = 0;
        const size_t before = audio->channels.size();
        GlobalSnd::PlaySoundById(10, 1.0f);
        // The clock step is followed by GameTime() so that the gap is counted in game time.
        Clock::Advance(static_cast<uint64_t>(c.gapMs));
        GameTime();
        GlobalSnd::PlaySoundById(10, 1.0f);
        EXPECT_EQ(static_cast<int>(audio->channels.size() - before), c.plays);
        for (size_t i = before; i < audio->channels.size(); ++i) EXPECT_TRUE(audio->channels[i].Playing());
        // The long pause keeps the second play of this case well apart from the next case.
        Clock::Advance(1000);
        GameTime();
    }
}

TEST_F(EffectTest, SettingsGateEffectsAndSetTheirVolume) {
    UseGameRegistry();
    struct Case {
        int soundOn;
        float soundVolume;
        bool plays;
    } cases[] = {{1, 0.7f, true}, {0, 0.7f, false}, {1, 0.0f, false}, {1, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SoundOn " << c.soundOn << ", SoundVolume " << c.soundVolume);
        Settings::SoundOn = c.soundOn;
        Settings::SoundVolume = c.soundVolume;
        const size_t before = audio->channels.size();
        GlobalSnd::PlaySoundById(11, 0.5f);
        ASSERT_EQ(audio->channels.size() > before, c.plays);
        if (c.plays) {
            EXPECT_TRUE(audio->channels.back().Playing());
            EXPECT_FLOAT_EQ(audio->channels.back().volume, 0.5f * c.soundVolume);
        }
        // 100 ms between cases keeps the repeat limit on id 11 from blocking the next play.
        Clock::Advance(100);
        GameTime();
    }
    // A change of the setting reaches a sound that is already playing.
    Settings::SoundVolume = 0.2f;
    Frame();
    EXPECT_FLOAT_EQ(audio->channels.back().volume, 0.5f * 0.2f);
}

TEST_F(EffectTest, OwnVolumeScalesEffects) {
    UseRegistry(R"(
Sound {
    id = 1
    Url = "[SFX]effects/click.ogg"
    Volume = 0.5
}
)");
    GlobalSnd::PlaySoundById(1, 0.8f);
    ASSERT_EQ(audio->channels.size(), 1u);
    // The play's 0.8, the sound setting's 0.7 and the block's own Volume of 0.5 multiply to 0.28.
    EXPECT_FLOAT_EQ(audio->channels.back().volume, 0.8f * 0.7f * 0.5f);
}

TEST_F(EffectTest, PlayVolumesAndFades) {
    const auto hum = NewAppSound(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/sfx/music/menu.ogg", true, false);
    // Silent with no fade: nothing starts.
    hum->Play(0, 0, 0.05f);
    EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());

    // A steady volume stays where it was started.
    hum->Play(0.5f, -1, 0.05f);
    ASSERT_TRUE(hum->chn);
    Frame(30);
    EXPECT_FLOAT_EQ(audio->At(hum->chn).volume, 0.5f * 0.7f);
    hum->Stop();
    Frame();
    EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());

    // A fade-in reaches full volume after 20 frames, not before.
    Clock::Advance(100);
    GameTime();
    // Start at 0, target 1, step 0.05 per frame: 1 / 0.05 = 20 frames, so after 19 the volume is
    // still below 1.
    hum->Play(0, 1, 0.05f);
    Frame(19);
    EXPECT_LT(hum->Vol, 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(hum->Vol, 1.0f);
    EXPECT_FLOAT_EQ(audio->At(hum->chn).volume, 0.7f);

    // Hiding fades it out and ends it.
    const AudioChannel c = hum->chn;
    // Hiding steps down by 0.05 per frame from 1, so the channel is stopped only on the 20th
    // frame.
    hum->Hide(0.05f);
    Frame(19);
    EXPECT_TRUE(audio->At(c).Playing());
    Frame();
    EXPECT_TRUE(audio->At(c).stopped);
    EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());
    EXPECT_FALSE(hum->chn);
}

TEST_F(EffectTest, PlayWithoutAFreeChannelIsDropped) {
    UseGameRegistry();
    // With one effect channel the second play finds none free and is neither cued nor listed.
    audio->effectChannels = 1;
    GlobalSnd::PlaySoundById(10, 1);
    GlobalSnd::PlaySoundById(11, 1);
    EXPECT_EQ(audio->channels.size(), 1u);
    ASSERT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
    EXPECT_EQ(GlobalSnd::ActiveSounds[0]->id, 10);
}

// Sounds that end in the same frame all leave the list; none is skipped, and a sound held
// only by the list ends without being used after it is gone.
TEST_F(EffectTest, SoundsEndingTogetherAllLeaveTheActiveList) {
    UseRegistry(R"(
Sound {
    id = 1
    Url = "[SFX]effects/click.ogg"
}
Sound {
    id = 2
    Url = "[SFX]effects/click.ogg"
    ModifySpecialVolumeAtEnd = 1
}
Sound {
    id = 3
    Url = "[SFX]effects/click.ogg"
}
)");
    // Id 2 has ModifySpecialVolumeAtEnd; its ending is expected to put the music factor target
    // back to 1.
    GlobalSnd::MusicFactorTarget = 0.45f;
    for (int id : {1, 2, 3}) GlobalSnd::PlaySoundById(id, 1);
    // The returned pointer is not kept, so this fourth sound is the one held only by the list.
    NewAppSound(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/sfx/effects/click.ogg", false, false)->Play(1);
    ASSERT_EQ(GlobalSnd::ActiveSounds.size(), 4u);
    // Marking every fake channel ended makes all four sounds end in the same Frame().
    for (auto& c : audio->channels) c.ended = true;
    Frame();
    EXPECT_TRUE(GlobalSnd::ActiveSounds.empty());
    EXPECT_FLOAT_EQ(GlobalSnd::MusicFactorTarget, 1.0f);
}

TEST_F(EffectTest, ReplayWhileActiveIsListedOnceAndFollowsTheNewChannel) {
    UseGameRegistry();
    GlobalSnd::PlaySoundById(10, 1);
    const AudioChannel first = GlobalSnd::GetSoundById(10)->chn;
    // 60 ms is past the 50 ms repeat limit, so the second play sounds on a new channel.
    Clock::Advance(60);
    GameTime();
    GlobalSnd::PlaySoundById(10, 1);
    EXPECT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
    EXPECT_NE(GlobalSnd::GetSoundById(10)->chn, first);
    EXPECT_TRUE(audio->At(first).Playing());  // the earlier play goes on
}

TEST_F(EffectTest, HideAllChatsStopsOnlyVoices) {
    const std::string fx = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/sfx/effects/";
    auto voice = NewAppSound(fx + "magic.ogg", false, false);
    auto other = NewAppSound(fx + "bomb.ogg", false, false);
    // Only the sound marked isChat is stopped; the other stays the single active sound.
    voice->isChat = true;
    voice->Play(1);
    other->Play(1);
    const AudioChannel voiceChannel = voice->chn;
    GlobalSnd::HideAllChats();
    EXPECT_TRUE(audio->At(voiceChannel).stopped);
    ASSERT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
    EXPECT_EQ(GlobalSnd::ActiveSounds[0], other);
}

TEST_F(EffectTest, SuspensionPausesEffectsWhereTheyAre) {
    const auto hum =
        NewAppSound(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/sfx/music/menu.ogg", false, false);
    hum->Play(1);
    Frame(3);
    const int64_t at = audio->At(hum->chn).positionMs;
    GlobalSnd::PauseAllSounds();
    EXPECT_FALSE(audio->At(hum->chn).Playing());
    // Five seconds pass on the fake back end, but a paused channel does not move, so its position
    // stays where the pause left it.
    audio->Advance(5000);
    Frame(2);  // a paused effect is not taken for an ended one
    EXPECT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
    GlobalSnd::ResumeAllSounds();
    EXPECT_TRUE(audio->At(hum->chn).Playing());
    EXPECT_EQ(audio->At(hum->chn).positionMs, at);
}

TEST_F(EffectTest, ClickPlaysSoundNine) {
    UseGameRegistry();
    // Click goes through the registry, so the one active sound carries id 9.
    GlobalSnd::Click();
    ASSERT_EQ(GlobalSnd::ActiveSounds.size(), 1u);
    EXPECT_EQ(GlobalSnd::ActiveSounds[0]->id, 9);
}

}  // namespace
