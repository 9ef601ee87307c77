// The game screen's stars and time text.
#include <gtest/gtest.h>

#include "play/TMainGame.h"

namespace {
TEST(MainGameRules, StarsFollowTheShareOfTheTimeLimitUsed) {
    struct Case {
        int seconds, limit, stars;
    };
    const Case cases[] = {
        {0, 240, 3},   {96, 240, 3},  {97, 240, 2},  // 40 % of 240 is 96
        {156, 240, 2}, {157, 240, 1},                // 65 % of 240 is 156
        {240, 240, 1}, {900, 240, 1},                // past the limit in relaxed play
        {40, 100, 3},  {41, 100, 2},  {65, 100, 2}, {66, 100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMainGame::StarsFor(c.seconds, c.limit), c.stars) << c.seconds << " of " << c.limit;
}

TEST(MainGameRules, TimeReadsAsMinutesAndTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {{0, "0:00"},  {5, "0:05"},   {59, "0:59"},
                          {60, "1:00"}, {125, "2:05"}, {600, "10:00"}};
    for (const Case& c : cases) EXPECT_EQ(TMainGame::TimeText(c.seconds), c.text);
}
}  // namespace
