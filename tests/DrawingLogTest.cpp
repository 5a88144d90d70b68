#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DrawingLog.h"

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// A fill of the whole surface fills again only the rectangles drawn since the last
// one while, each counted as often as it was drawn, they hold fewer device pixels than
// the surface; from there on, and past the cap of entries, a plain fill costs less.
// Every row is a log of a 10 x 10 surface, restarted for the next.
TEST(DrawingLogTest, IsWorthReplayingWhileItsRectanglesHoldLessThanTheSurface)
{
    struct Case {
        char const* name;
        std::vector<PixelRect> rects;
        bool worth;
    };
    Case const cases[] = {
        { "nothing drawn", {}, true },
        { "one pixel less than the surface", { { 0, 0, 10, 9 }, { 0, 9, 9, 10 } }, true },
        { "as many pixels as the surface", { { 0, 0, 10, 9 }, { 0, 9, 10, 10 } }, false },
        { "half the surface drawn twice", { { 0, 0, 10, 5 }, { 0, 0, 10, 5 } }, false },
        { "a rectangle across the 32-bit range", { { Int32Min, Int32Min, Int32Max, Int32Max }, { 0, 0, 1, 1 } }, false },
        { "no pixels, as many times as the log keeps", std::vector<PixelRect>(DrawingLog::Cap), true },
        { "no pixels, once more than the log keeps", std::vector<PixelRect>(DrawingLog::Cap + 1), false },
    };
    EXPECT_FALSE(DrawingLog {}.WorthReplaying());
    DrawingLog log;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        log.Restart(0xFFFFFFFF, 100);
        for (PixelRect const& rect : c.rects)
            log.Add({ DrawingLog::Kind::Fill, 0, {}, rect });
        EXPECT_EQ(log.WorthReplaying(), c.worth);
    }
}

}
