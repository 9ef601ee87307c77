// What the player hears for each board event: the game's own registry on the recording
// back end.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "audio/SoundTestFixture.h"
#include "match3/M3Event.h"
#include "match3/TM3Chip.h"
#include "play/BoardSounds.h"

namespace {
class BoardSoundTest : public SoundTest {
  protected:
    // The registry id and volume of what one event made heard; id 0 when nothing sounded.
    struct Heard {
        int id = 0;
        float volume = 0;
    };
    Heard Play(M3EventKind kind, int id = 0, int value = 0) {
        Frame(4);  // past the repeat limit of the play before
        const size_t before = audio->channels.size();
        M3Event e;
        e.kind = kind;
        e.id = id;
        e.value = value;
        PlayBoardSound(e);
        if (audio->channels.size() == before) return {};
        EXPECT_EQ(audio->channels.size(), before + 1) << M3EventName(kind);
        // The effect just played is the one whose repeat limit starts now.
        for (const auto& s : GlobalSnd::SoundList)
            if (!s->isMusic && s->LastTime == GameTimeNow() + s->TimeInterwal) return {s->id, s->Vol};
        return {-1, 0};
    }
};

TEST_F(BoardSoundTest, EachEventSoundsAsTheSoundTableSays) {
    UseGameRegistry();
    struct Case {
        M3EventKind kind;
        int id, value;
        std::set<int> sounds;  // empty: silent
        float volume;
    };
    const Case cases[] = {
        {M3EventKind::ChipLanded, 1, 0, {3, 21, 22}, 1.0f},
        {M3EventKind::ChipDestroyed, 1, TM3Chip::DESTROY_PLAIN, {4, 23, 24}, 0.3f},
        {M3EventKind::ChipDestroyed, 1, TM3Chip::DESTROY_BOMB, {}, 0},
        {M3EventKind::ChipDestroyed, 1, TM3Chip::DESTROY_HEAT, {}, 0},
        {M3EventKind::TileCrushed, 3, 0, {28}, 1.0f},
        {M3EventKind::CoinLaunched, 0, 0, {}, 0},
        {M3EventKind::ObstacleBroken, 1, 0, {1}, 1.0f},
        {M3EventKind::ObstacleBroken, 2, 0, {1}, 1.0f},
        {M3EventKind::ObstacleBroken, 3, 2, {2}, 1.0f},
        {M3EventKind::ObstacleBroken, 4, 2, {2}, 1.0f},  // the strongbox, a chest
        {M3EventKind::ObstacleBroken, 5, 0, {}, 0},
        {M3EventKind::SwapMatched, 0, 3, {29}, 1.0f},
        {M3EventKind::SwapReversed, 0, 0, {}, 0},
        {M3EventKind::PowerUpCreated, 101, 0, {6}, 1.0f},
        {M3EventKind::CrossFired, 0, 0, {12}, 1.0f},
        {M3EventKind::LightningFired, 0, 0, {11}, 1.0f},
        {M3EventKind::LightningBolt, 0, 0, {}, 0},
        {M3EventKind::BombFired, 0, 0, {10}, 1.0f},
        {M3EventKind::SmallBombFired, 2, 0, {10}, 1.0f},
    };
    for (const Case& k : cases) {
        const Heard heard = Play(k.kind, k.id, k.value);
        const std::string what = std::string(M3EventName(k.kind)) + " " + std::to_string(k.id);
        if (k.sounds.empty()) {
            EXPECT_EQ(heard.id, 0) << what;
            continue;
        }
        EXPECT_TRUE(k.sounds.count(heard.id)) << what << " played " << heard.id;
        EXPECT_FLOAT_EQ(heard.volume, k.volume) << what;
    }
}

// The three takes of a landing are drawn from the cosmetic stream: each is heard.
TEST_F(BoardSoundTest, LandingsVaryAmongTheirThreeTakes) {
    UseGameRegistry();
    std::set<int> heard;
    for (int i = 0; i < 40; ++i) heard.insert(Play(M3EventKind::ChipLanded).id);
    EXPECT_EQ(heard, (std::set<int>{3, 21, 22}));
}
}  // namespace
