// The flying objects and their list on the manual clock: when objects move, end and
// arrive, what the list counts, clearing against releasing, walks that change the list,
// and the links that keep carried tiles and chips out of the board's play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../match3/M3Boards.h"
#include "../match3/M3EventRecorder.h"
#include "core/Clock.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleImages.h"
#include "effects/TParticlePackage.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "match3/TM3Tile.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "play/FlyList.h"
#include "support/DrawingSurface.h"
#include "support/TempDir.h"

namespace {
// Keeps what the flying objects ask of the screen.
struct RecordingFlyHost : TFlyHost {
    std::vector<int> collected, reversed;
    int cash = 0;
    std::function<void()> onCash;  // a test's own reaction to a coin
    TParticlePackage second{2000};

    void AddPowerUpCollect(int slot) override { collected.push_back(slot); }
    void AddCash() override {
        ++cash;
        if (onCash) onCash();
    }
    void ReversePowerUpNow(int slot) override { reversed.push_back(slot); }
    TParticlePackage& SecondPackage() override { return second; }
    void Reset() {
        collected.clear();
        reversed.clear();
        cash = 0;
        onCash = nullptr;
        second.Clear();
    }
};

class FlyListTest : public testing::Test {
  protected:
    static constexpr int kFrameMs = 17;

    void SetUp() override {
        Clock::UseManual(1000);
        ResetGameTime();
        GameTime();
        Delta = 1;
        Random::SeedAll(11);
        game.SetHost(&board);
        game.ResetEvents();
    }
    void TearDown() override {
        list.ClearFlyObjects();
        game.SetHost(nullptr);
        game.SetLevel(nullptr);
        Clock::UseSystem();
        Delta = 1;
    }

    // One frame: the clock moves on, then the list updates.
    void Frame(int count = 1, float delta = 1) {
        for (int i = 0; i < count; ++i) {
            Clock::Advance(kFrameMs);
            GameTime();
            Delta = delta;
            list.Update();
        }
    }
    // Frames until `done` holds; the number of frames it took, or -1 after `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int f = 1; f <= limit; ++f) {
            Frame();
            if (done()) return f;
        }
        return -1;
    }
    std::shared_ptr<TM3Level> Board(const std::vector<std::string>& rows) {
        level = M3Boards::Load(dir.Path(), rows);
        return level;
    }
    TM3Tile& TileAt(int r, int c) { return *level->GetTileByPosition(r, c); }
    // A tile copy from (x1, y1) to (x2, y2) on a straight cubic curve.
    static FlyingCopyPath Path(float x1, float y1, float x2, float y2, int delay, int life) {
        return FlyingCopyPath{.x1 = x1,
                              .y1 = y1,
                              .x2 = x2,
                              .y2 = y2,
                              .mx1 = x1,
                              .my1 = y1,
                              .mx2 = x2,
                              .my2 = y2,
                              .delay = delay,
                              .life = life};
    }

    TempDir dir;
    TM3Game& game = M3Boards::Game();
    M3EventRecorder board;
    std::shared_ptr<TM3Level> level;
    RecordingFlyHost host;
    FlyList list{host};
};

// ---------------------------------------------------------------- timing

TEST_F(FlyListTest, AnObjectIsSeenAtItsEndInOneFrameAndArrivesInTheNext) {
    struct Case {
        const char* name;
        int life, delay;
        float delta;
        int endFrame;  // the frame at which Per first is 1
        int slack;     // frames either way (a second of float steps)
    };
    const Case cases[] = {
        {"no lifetime", 0, 0, 1, 1, 0},
        // A frame measured as taking no time must not leave a lifetime of 0 unfinished.
        {"no lifetime, no frame step", 0, 0, 0, 1, 0},
        {"no lifetime, after a delay", 0, 100, 1, 6, 0},  // 6 frames of 17 ms pass 100 ms
        {"one second", 1000, 0, 1, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.ClearFlyObjects();
        host.Reset();
        auto& o = list.CreateFlyModeReverser(nullptr, 100, 100, 300, 500, 4, c.life);
        o.StartTime = GameTimeNow() + c.delay;
        int frame = 0;
        while (o.Per < 1 && frame < 200) {
            Frame(1, c.delta);
            ++frame;
            if (o.Per < 1) {
                // Waiting or flying: no arrival.
                EXPECT_TRUE(host.reversed.empty());
            }
        }
        EXPECT_NEAR(frame, c.endFrame, c.slack);
        // At its end point, still in the list, not arrived.
        EXPECT_FLOAT_EQ(o.x, o.x2);
        EXPECT_FLOAT_EQ(o.y, o.y2);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_TRUE(host.reversed.empty());
        Frame(1, c.delta);
        EXPECT_EQ(host.reversed, std::vector<int>{4});
        EXPECT_EQ(list.Count(), 0);
    }
}

TEST_F(FlyListTest, ADelayedCopyWaitsAtItsStartWithItsStartLookAndTheTileOutOfPlay) {
    Board({"1 2", "3 4"});
    TM3Tile& tile = TileAt(0, 1);
    tile.CountDrawPosition();
    auto& copy = list.CreateM3FlyingTile(tile, 1500, 300, tile.ActDrawX, tile.actDrawY, 1200, 300, 900, 300,
                                         200, 1000, 0, 1, 0, 0, 0, 1);
    EXPECT_EQ(tile.myM3FlyingTile, &copy);
    Frame(10);  // 170 ms: still waiting
    EXPECT_FLOAT_EQ(copy.Per, 0);
    EXPECT_FLOAT_EQ(copy.x, 1500);
    EXPECT_FLOAT_EQ(copy.y, 300);
    EXPECT_FLOAT_EQ(copy.CurrA, 0);
    EXPECT_FLOAT_EQ(copy.CurrS, 0);
    Frame(2);
    EXPECT_GT(copy.Per, 0);
    EXPECT_LT(copy.x, 1500);
    ASSERT_GT(FramesUntil([&] { return list.Count() == 0; }), 0);
    EXPECT_EQ(tile.myM3FlyingTile, nullptr);
}

// ---------------------------------------------------------------- arrivals

TEST_F(FlyListTest, EachArrivalDoesItsOneThingOnceAtTheEnd) {
    Board({"1 2", "3 4"});
    TM3ChipData* kind = game.GetChipDataById(2);
    struct Case {
        const char* name;
        std::function<void()> launch;
        std::function<bool()> arrived;  // holds once it has arrived, never before
        int minMs, maxMs;               // when it may arrive
    };
    const Case cases[] = {
        {"collected chip", [&] { list.CreateFlyCollectChip(kind, 3, 60, 200, 500, 400); },
         [&] { return host.collected == std::vector<int>{3}; }, 1000, 1500},
        {"coin", [&] { list.CreateFlyingCash(500, 400); }, [&] { return host.cash == 1; }, 1500, 1500},
        {"tool back to its slot", [&] { list.CreateFlyModeReverser(nullptr, 500, 400, 60, 200, 1, 1500); },
         [&] { return host.reversed == std::vector<int>{1}; }, 1500, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Reset();
        c.launch();
        const int frames = FramesUntil([&] { return list.Count() == 0; });
        ASSERT_GT(frames, 0);
        EXPECT_TRUE(c.arrived());
        // Per reaches 1 within a frame of the lifetime; the arrival comes a frame later.
        EXPECT_GE(frames * kFrameMs, c.minMs);
        EXPECT_LE(frames * kFrameMs, c.maxMs + 3 * kFrameMs);
        Frame(30);
        EXPECT_TRUE(c.arrived());  // and only once
    }
}

TEST_F(FlyListTest, CoinsStillFlyingPayOutWhenTheListIsReleased) {
    list.CreateFlyingCash(100, 500);
    Frame(20);
    list.CreateFlyingCash(200, 500);
    Frame(5);
    EXPECT_EQ(host.cash, 0);
    list.ReleaseFlyObjects();
    EXPECT_EQ(host.cash, 2);
    EXPECT_EQ(list.Count(), 0);
    Frame(100);
    EXPECT_EQ(host.cash, 2);
}

TEST_F(FlyListTest, ABombArcsOverItsTileAndGoesOffThere) {
    Board({"1 2 3", "4 5 6", "1 2 3"});
    TM3Tile& target = TileAt(1, 1);
    target.CountDrawPosition();
    auto& bomb = list.CreateFlyBomb(target, 60, 600, 150, 1500);
    EXPECT_TRUE(list.IsFlyBombInFlight());
    float highest = 600;
    const int frames = FramesUntil([&] {
        if (list.Count() == 1) highest = std::min(highest, bomb.y);
        return list.Count() == 0;
    });
    ASSERT_GT(frames, 0);
    EXPECT_LT(highest, target.actDrawY);     // it rose above the tile before dropping on it
    EXPECT_GT(host.second.CountInUse(), 0);  // flames behind it
    EXPECT_FALSE(list.IsFlyBombInFlight());
    EXPECT_EQ(board.Count(M3EventKind::SmallBombFired), 1);
    // The four neighbours go, the tile's own chip is spared.
    for (auto [r, c] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}})
        EXPECT_TRUE(TileAt(r, c).chip->isDestroyed()) << r << "," << c;
    EXPECT_FALSE(target.chip->isDestroyed());
}

// ---------------------------------------------------------------- the shuffle

TEST_F(FlyListTest, AShuffledChipGoesAroundTheCentreAndComesBackToItsCellAsTheNewKind) {
    Board({"1 2 3 4", "5 6 1 2"});
    TM3ChipData* newKind = game.GetChipDataById(6);
    std::vector<std::shared_ptr<TM3Chip>> chips;
    for (int c = 0; c < 4; ++c) {
        TM3Tile& t = TileAt(c % 2, c);
        t.chip->CountDrawPosition();
        chips.push_back(t.chip);
        list.CreateFlyOutAndFlyInChip(t.chip, newKind, t.chip->actDrawX, t.chip->actDrawY, 100 * c);
    }
    std::vector<TFlyOutAndFlyInChip*> flights;
    std::vector<TM3Tile*> cells;
    std::vector<TM3ChipData*> oldKinds;
    for (auto& chip : chips) {
        flights.push_back(chip->myFlyOut);
        cells.push_back(chip->myTile);
        oldKinds.push_back(chip->cd);
    }
    std::vector<float> startX, startY;
    bool bothWays[2] = {false, false};
    for (auto* f : flights) {
        startX.push_back(f->x);
        startY.push_back(f->y);
        bothWays[f->DIr > 0] = true;
    }
    float farthest = 0;
    const int frames = FramesUntil([&] {
        for (size_t i = 0; i < flights.size(); ++i) {
            if (!chips[i]->myFlyOut) continue;
            const TFlyOutAndFlyInChip& f = *flights[i];
            // On the circle through its own cell, the kind unchanged while it flies.
            EXPECT_NEAR(std::hypot(f.x - 512, f.y - 384), f.Dist, 0.01f);
            EXPECT_EQ(chips[i]->cd, oldKinds[i]);
            EXPECT_FALSE(chips[i]->isFree());
            const float away = std::hypot(f.x - startX[i], f.y - startY[i]);
            farthest = std::max(farthest, away);
            if (f.Per >= 1) {
                EXPECT_NEAR(away, 0, 0.01f);  // at its end: back at its cell
            }
        }
        return list.Count() == 0;
    });
    ASSERT_GT(frames, 0);
    // The last one waits 300 ms (18 frames), flies 240 frames and arrives in the next.
    EXPECT_NEAR(frames, 18 + 240 + 1, 1);
    EXPECT_GT(farthest, 100);
    EXPECT_TRUE(bothWays[0] && bothWays[1]) << "the seed should send chips both ways";
    for (size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->cd, newKind);
        EXPECT_EQ(chips[i]->myFlyOut, nullptr);
        EXPECT_EQ(chips[i]->myTile, cells[i]);
        EXPECT_EQ(cells[i]->chip, chips[i]);
        EXPECT_TRUE(chips[i]->isFree());
    }
}

// ---------------------------------------------------------------- counting

TEST_F(FlyListTest, KeptCopiesCountAsFinishedOnceAtTheirEndAndTheListWaitsForTheRest) {
    Board({"1 2"});
    TM3Tile& a = TileAt(0, 0);
    TM3Tile& b = TileAt(0, 1);
    for (TM3Tile* t : {&a, &b}) {
        auto& copy = list.CreateM3FlyingTile(*t, Path(100, 100, 100, -400, 0, 500));
        copy.DontDestroy = true;
    }
    list.CreateFlyingCash(300, 300);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.CountFlyObjects(), 0);
    EXPECT_FALSE(list.AllFinished());
    ASSERT_GT(FramesUntil([&] { return list.CountFlyObjects() == 2; }), 0);
    EXPECT_EQ(list.Count(), 3);  // the coin still flies
    EXPECT_FALSE(list.AllFinished());
    ASSERT_GT(FramesUntil([&] { return host.cash == 1; }), 0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.AllFinished());
    Frame(60);  // kept copies stay, out of place
    EXPECT_EQ(list.Count(), 2);
    EXPECT_NE(a.myM3FlyingTile, nullptr);
    EXPECT_NE(b.myM3FlyingTile, nullptr);
    // Leaving: they stay in the list but let go of their tiles, so the level may go.
    list.ReleaseFlyObjects();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(a.myM3FlyingTile, nullptr);
    EXPECT_EQ(b.myM3FlyingTile, nullptr);
    level->Free();
    Frame(3);
    list.Draw();
    list.ClearFlyObjects();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.AllFinished());
}

// ---------------------------------------------------------------- clear and release

TEST_F(FlyListTest, ClearingDropsEverythingSilentlyWhileReleasingRunsEveryArrival) {
    for (bool release : {false, true}) {
        SCOPED_TRACE(release ? "release" : "clear");
        host.Reset();
        board.events.clear();
        Board({"1 2 3", "4 5 6", "1 2 3"});
        TM3Tile& flying = TileAt(0, 0);
        auto shuffled = TileAt(2, 2).chip;
        TM3ChipData* oldKind = shuffled->cd;
        TM3ChipData* newKind = game.GetChipDataById(oldKind->id == 5 ? 4 : 5);
        list.CreateM3FlyingTile(flying, Path(0, 0, 100, 100, 0, 1000));
        list.CreateFlyOutAndFlyInChip(shuffled, newKind, 100, 100, 2000);  // still waiting
        list.CreateFlyingCash(100, 100);
        list.CreateFlyCollectChip(oldKind, 2, 50, 50, 100, 100);
        list.CreateFlyBomb(TileAt(1, 1), 0, 600, 500, 1000);  // still waiting
        Frame(5);

        if (release)
            list.ReleaseFlyObjects();
        else
            list.ClearFlyObjects();

        EXPECT_EQ(list.Count(), 0);
        // The links are cleared either way.
        EXPECT_EQ(flying.myM3FlyingTile, nullptr);
        EXPECT_EQ(shuffled->myFlyOut, nullptr);
        EXPECT_EQ(host.cash, release ? 1 : 0);
        EXPECT_EQ(host.collected, release ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(shuffled->cd, release ? newKind : oldKind);
        EXPECT_EQ(board.Count(M3EventKind::SmallBombFired), release ? 1 : 0);
        list.ClearFlyObjects();
    }
}

// ---------------------------------------------------------------- walks that change the list

TEST_F(FlyListTest, ObjectsLaunchedByAnArrivalStartNextFrameAndTheListMayBeEmptiedMidWalk) {
    // Every coin that arrives launches another (a chain of payouts).
    std::vector<TFlyingCash*> launched;
    host.onCash = [&] {
        if (launched.size() < 3) launched.push_back(&list.CreateFlyingCash(300, 300));
    };
    for (int i = 0; i < 5; ++i) list.CreateFlyingCash(100 + 10 * i, 500);
    ASSERT_GT(FramesUntil([&] { return host.cash >= 5; }), 0);
    ASSERT_EQ(launched.size(), 3u);
    for (TFlyingCash* coin : launched) EXPECT_FLOAT_EQ(coin->Per, 0);  // not updated yet
    EXPECT_EQ(list.Count(), 3);
    Frame();
    for (TFlyingCash* coin : launched) EXPECT_GT(coin->Per, 0);

    // An arrival that empties the whole list while the walk is under way.
    host.onCash = [&] { list.ClearFlyObjects(); };
    list.CreateFlyModeReverser(nullptr, 0, 0, 10, 10, 1, 5000);
    ASSERT_GT(FramesUntil([&] { return list.Count() == 0; }), 0);
    Frame(3);
    list.Draw();
    EXPECT_EQ(host.cash, 6);
    EXPECT_TRUE(host.reversed.empty());
}

TEST_F(FlyListTest, TheAtEndFunctionRunsAfterTheArrivalAndMayReleaseTheList) {
    std::vector<std::string> order;
    host.onCash = [&] { order.push_back("cash"); };
    auto& coin = list.CreateFlyingCash(100, 100);
    coin.SetFunc([&] {
        order.push_back("at end");
        list.ReleaseFlyObjects();
    });
    list.CreateFlyModeReverser(nullptr, 0, 0, 10, 10, 7, 60000);
    ASSERT_GT(FramesUntil([&] { return list.Count() == 0; }), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"cash", "at end"}));
    EXPECT_EQ(host.reversed, std::vector<int>{7});
}

// ---------------------------------------------------------------- the book

TEST_F(FlyListTest, ANewBookSpellClearsTheSparksOfThePreviousOne) {
    list.CreateFlyTool6Effect(nullptr, 400, 300);
    Frame(20);
    const int before = list.Tool6Particles().CountInUse();
    EXPECT_GE(before, 8 * 6);
    list.CreateFlyTool6Effect(nullptr, 600, 300);
    EXPECT_EQ(list.Tool6Particles().CountInUse(), 0);
    Frame(4);
    EXPECT_GT(list.Tool6Particles().CountInUse(), 0);
    // The spell fades in its last two fifths and ends after 2000 ms.
    ASSERT_GT(FramesUntil([&] { return list.Count() == 0; }), 0);
    EXPECT_NEAR(list.Tool6Particles().PackageAlpha, 0, 1e-6);
}

// ---------------------------------------------------------------- the board leaves carried things alone

TEST_F(FlyListTest, TheBoardNeitherMovesNorSwapsWhatAFlyingObjectCarries) {
    struct Case {
        const char* name;
        bool carried;
        std::function<void(TM3Tile& top)> carry;
    };
    const Case cases[] = {
        {"nothing carried", false, [](TM3Tile&) {}},
        {"tile in flight", true,
         [&](TM3Tile& top) { list.CreateM3FlyingTile(top, Path(0, 0, 10, 10, 0, 100000)); }},
        {"chip flying out and in", true,
         [&](TM3Tile& top) { list.CreateFlyOutAndFlyInChip(top.chip, top.chip->cd, 10, 10, 0, 100000); }},
        {"chip copy in flight", true,
         [&](TM3Tile& top) { list.CreateM3FlyingChip(top.chip, Path(0, 0, 10, 10, 0, 100000)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.ClearFlyObjects();
        Board({"1 2", "_ 3"});
        TM3Tile& top = TileAt(0, 0);
        auto chip = top.chip;
        c.carry(top);
        EXPECT_EQ(top.isFreeToSwapChip(), c.carried ? 0 : 1);
        for (int f = 0; f < 30; ++f) {
            Frame();
            game.update();
        }
        // Left alone, the chip falls into the empty cell below.
        EXPECT_EQ(TileAt(1, 0).chip == chip, !c.carried);
        EXPECT_EQ(top.chip == chip, c.carried);
    }
}

// ---------------------------------------------------------------- drawing

using FlyDrawingTest = DrawingSurface<FlyListTest>;

// A frame may be drawn or skipped (the fast headless run draws only some): every member
// flies, arrives and launches the same with drawing as without.
TEST_F(FlyDrawingTest, DrawingChangesNothing) {
    list.LoadPictures();
    auto run = [&](bool draw) {
        Random::SeedAll(5);
        host.Reset();
        board.events.clear();
        Board({"1 2 3", "4 5 6", "1 2 3"});
        TM3Tile& corner = TileAt(0, 0);
        corner.CountDrawPosition();
        const std::vector<TFlyObject*> objects = {
            &list.CreateM3FlyingTile(corner, Path(1500, 100, corner.ActDrawX, corner.actDrawY, 100, 700)),
            &list.CreateFlyCollectChip(game.GetChipDataById(2), 1, 40, 200, 400, 400),
            &list.CreateFlyingCash(300, 500),
            &list.CreateFlyBomb(TileAt(1, 1), 60, 600, 150, 1500),
            &list.CreateFlyOutAndFlyInChip(TileAt(2, 2).chip, game.GetChipDataById(6), 450, 450, 200, 1000),
            &list.CreateFlyTool6Effect(nullptr, 500, 300),
            &list.CreateFlyModeReverser(GetImg(AppDirs::BaseDir() + "gfx/effects/smallstar.png"), 300, 300,
                                        40, 40, 2, 1500),
        };
        host.onCash = [&] { list.CreateFlyingCash(450, 24); };
        std::vector<float> trace;
        for (int f = 0; f < 150; ++f) {
            Frame();
            if (draw) list.Draw();
            // Every object lives for the first 40 frames.
            if (f < 40)
                for (const TFlyObject* o : objects) trace.insert(trace.end(), {o->x, o->y, o->Per});
            trace.push_back(static_cast<float>(list.Count()));
            trace.push_back(static_cast<float>(host.cash + 10 * host.collected.size()));
        }
        trace.push_back(static_cast<float>(board.events.size()));
        trace.push_back(static_cast<float>(TileAt(2, 2).chip->cd->id));
        // Drawing draws no random numbers either.
        trace.push_back(static_cast<float>(Random::Gameplay().Int(0, 1 << 20)));
        trace.push_back(static_cast<float>(Random::Cosmetic().Int(0, 1 << 20)));
        list.ClearFlyObjects();
        return trace;
    };
    const auto undrawn = run(false);
    const auto drawn = run(true);
    EXPECT_EQ(undrawn, drawn);
}

// A shipped level with its pictures: a tile whose copy waits off the screen leaves its cell
// empty; once the copy has landed the tile is back in place. The scene half-way through is
// saved beside the test program (flyshot.png) for a person to look at.
TEST_F(FlyDrawingTest, ATileInFlightIsSeenOnlyAsItsCopy) {
    static TM3Game shipped;
    static const DataProblems problems = shipped.LoadDefinitions(AppDirs::BaseDir() + "data/Match3Engine/");
    ASSERT_TRUE(problems.empty());
    ASSERT_TRUE(LoadParticleImages());
    list.LoadPictures();
    shipped.LoadSharedImages();
    shipped.SetHost(&board);
    auto lvl = TM3Level::Create(LevelFilePath(1, 1), shipped);
    shipped.SetLevel(lvl);
    shipped.LoadNeeded();
    lvl->CenterLevelCenterAt(512, 404);
    constexpr int kBackdrop[3] = {46, 70, 52};
    auto draw = [&] {
        ResetDrawingSurface();
        Graphics::SetBlend(Blend::Solid);
        Graphics::SetColor(kBackdrop[0], kBackdrop[1], kBackdrop[2]);
        Graphics::DrawRect(0, 0, 1366, 768);
        Graphics::SetOrigin(171, 0);  // the 1024-wide game area inside the wide space
        Graphics::SetBlend(Blend::Alpha);
        Graphics::SetColor(255, 255, 255);
        shipped.draw();
        list.Draw();
        host.second.draw();
        Graphics::SetOrigin(0, 0);
    };
    auto backdropAt = [&](const TM3Tile& t) {
        std::vector<uint8_t> px;
        EXPECT_TRUE(
            Graphics::ReadPixels(171 + static_cast<int>(t.ActDrawX), static_cast<int>(t.actDrawY), 1, 1, px));
        return px[0] == kBackdrop[0] && px[1] == kBackdrop[1] && px[2] == kBackdrop[2];
    };
    // Every tile flies in from the right, column by column, as the game starts a level.
    int i = 0;
    TM3Tile* watched = nullptr;
    for (auto& t : lvl->tiles) {
        if (!t->isHere()) continue;
        t->CountDrawPosition();
        const float sy = static_cast<float>(100 + (i * 37) % 600);
        list.CreateM3FlyingTile(*t, FlyingCopyPath{.x1 = 1500,
                                                   .y1 = sy,
                                                   .x2 = t->ActDrawX,
                                                   .y2 = t->actDrawY,
                                                   .mx1 = 1300,
                                                   .my1 = sy,
                                                   .mx2 = t->ActDrawX + 200,
                                                   .my2 = t->actDrawY,
                                                   .delay = 300 + 15 * i++,
                                                   .life = 1000,
                                                   .startA = 0,
                                                   .startS = 0});
        if (!watched && t->r > 0) watched = t.get();
    }
    ASSERT_NE(watched, nullptr);
    Frame();
    draw();
    EXPECT_TRUE(backdropAt(*watched));  // neither the tile nor its copy (off the screen)
    // Half-way: coins rising off the board, a bomb on its way, a chip flying to its slot.
    Frame(45);
    for (int k = 0; k < 4; ++k) list.CreateFlyingCash(400 + 60 * k, 500);
    list.CreateFlyBomb(*watched, 40, 700, 0, 1500);
    list.CreateFlyCollectChip(shipped.GetChipDataById(3), 0, 40, 200, 600, 450);
    Frame(12);
    draw();
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    EXPECT_TRUE(Graphics::SavePNG((folder / "flyshot.png").string(), 0, 0, 1366, 768));
    list.ClearFlyObjects();
    for (auto& t : lvl->tiles) {
        if (!t->isHere()) continue;
        t->CountDrawPosition();
        list.CreateM3FlyingTile(*t, Path(1500, 300, t->ActDrawX, t->actDrawY, 0, 100));
    }
    ASSERT_GT(FramesUntil([&] { return list.Count() == 0; }), 0);
    draw();
    EXPECT_FALSE(backdropAt(*watched));  // landed: drawn in place
    shipped.SetHost(nullptr);
    shipped.SetLevel(nullptr);
}
}  // namespace
