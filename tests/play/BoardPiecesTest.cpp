// The board's pieces as the game screen and the headless player share them: which layer a
// bolt is drawn in, and that every piece lives its life and goes.
#include <gtest/gtest.h>

#include <memory>

#include "core/FrameStep.h"
#include "effects/TLightningBolt.h"
#include "match3/M3Event.h"
#include "platform/Graphics.h"
#include "play/BoardPieces.h"
#include "support/DrawingSurface.h"

namespace {
class BoardPiecesDrawing : public DrawingSurface<> {};

// Draw calls `draw` makes, counted after the batch is flushed.
template <class F>
int DrawCalls(F draw) {
    Graphics::FlushDraws();
    const int before = Graphics::CurrentFrameStats().drawCalls;
    draw();
    Graphics::FlushDraws();
    return Graphics::CurrentFrameStats().drawCalls - before;
}

M3Event BoltBetweenChips() {
    M3Event e;
    e.kind = M3EventKind::LightningBolt;
    e.x = 300;
    e.y = 300;
    e.toX = 420;
    e.toY = 360;
    return e;
}
}  // namespace

// A bolt between two chips belongs to the board and stays under the panels; only a bolt
// that starts outside the board (the amulet's, from its slot) is drawn over them.
TEST_F(BoardPiecesDrawing, OnlyBoltsFromOutsideTheBoardAreDrawnOverThePanels) {
    const struct {
        const char* name;
        bool fromOutside;
    } cases[] = {{"between chips", false}, {"from the amulet's slot", true}};
    Delta = 1.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardPieces pieces;
        if (c.fromOutside)
            pieces.AddBoltOverPanels(
                std::make_unique<TLightningBolt>(60, 200, 420, 360, 0.2f, 255, 255, 0, 750, nullptr, 0));
        else
            ASSERT_TRUE(pieces.OnEvent(BoltBetweenChips(), 0));
        for (int64_t now = 16; now < 200; now += 16) pieces.Update(now, nullptr);
        const int onBoard = DrawCalls([&] { pieces.DrawOnBoard(); });
        const int overPanels = DrawCalls([&] { pieces.DrawOverPanels(); });
        EXPECT_EQ(onBoard > 0, !c.fromOutside);
        EXPECT_EQ(overPanels > 0, c.fromOutside);
        EXPECT_GT(onBoard + overPanels, 0) << "the bolt drew nothing at all: are its pictures there?";
    }
}

TEST(BoardPieces, EveryPieceLivesItsLifeAndTheDebrisDecidesTheWin) {
    Delta = 1.0f;
    BoardPieces pieces;
    M3Event crush;
    crush.kind = M3EventKind::TileCrushed;
    crush.id = 1;
    EXPECT_TRUE(pieces.OnEvent(crush, 0));
    EXPECT_TRUE(pieces.OnEvent(BoltBetweenChips(), 0));
    M3Event coin;
    coin.kind = M3EventKind::CoinLaunched;
    EXPECT_FALSE(pieces.OnEvent(coin, 0)) << "a coin is the screen's, not a board piece";
    EXPECT_FALSE(pieces.DebrisGone());
    EXPECT_EQ(pieces.BoltCount(), 1u);
    int64_t now = 0;
    while (!(pieces.DebrisGone() && pieces.BoltCount() == 0) && now < 10000)
        pieces.Update(now += 16, nullptr);
    EXPECT_TRUE(pieces.DebrisGone());
    EXPECT_EQ(pieces.BoltCount(), 0u);
    EXPECT_LT(now, 10000);
}
