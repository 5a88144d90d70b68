#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "framework/Object.h"
#include "framework/WideDivision.h"

namespace {

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

// (factor * multiplier + addend) / divisor rounded both ways, and the remainder of the
// rounding down where its quotient is not clamped.
TEST(WideDivisionTest, DividesTheWholeNumeratorAndClampsTheQuotient)
{
    struct Case {
        std::int64_t factor, multiplier, addend, divisor;
        std::int64_t floor;
        std::optional<std::int64_t> remainder;
        std::int64_t ceil;
    };
    Case const cases[] = {
        // Every combination of signs.
        { 7, 1, 0, 2, 3, 1, 4 },
        { -7, 1, 0, 2, -4, 1, -3 },
        { 7, 1, 0, -2, -4, -1, -3 },
        { -7, 1, 0, -2, 3, -1, 4 },
        { -6, 1, 0, 3, -2, 0, -2 },
        { 0, 5, 0, -3, 0, 0, 0 },
        // A line's numerators: a coordinate at the 32-bit limit times twice the longest
        // length, over the smallest and the largest steps.
        { 2147483648, 8589934590, -4294967294, 2, 9223372032559808513, 0, 9223372032559808513 },
        { 4294967296, 8589934590, 4294967294, 8589934590, 4294967296, 4294967294, 4294967297 },
        { -4294967295, 8589934590, 4294967294, 8589934590, -4294967295, 4294967294, -4294967294 },
        { -2147483648, 8589934590, -4294967295, -2, Int64Max, -1, Int64Max },
        // Both halves of the numerator in play, and a carry and a borrow between them.
        { 4611686018427387907, 1099511627781, 11, 1099511627783, 4611686018418999299, 58720261, 4611686018418999300 },
        { -4611686018427387907, 1099511627781, -11, 1099511627783, -4611686018418999300, 1099452907522,
            -4611686018418999299 },
        { 4294967297, 4294967295, 1, 4, 4611686018427387904, 0, 4611686018427387904 },
        { 4294967296, 4294967296, -1, 3, 6148914691236517205, 0, 6148914691236517205 },
        // The 64-bit extremes, exact where the quotient fits and clamped where not.
        { Int64Min, Int64Min, 0, Int64Min, Int64Min, 0, Int64Min },
        { Int64Min, Int64Max, 0, Int64Max, Int64Min, 0, Int64Min },
        { Int64Min, -1, 0, -1, Int64Min, 0, Int64Min },
        { Int64Max, Int64Max, 0, Int64Min, -9223372036854775807, -9223372036854775807, -9223372036854775806 },
        { Int64Max, Int64Max, Int64Max, Int64Max, Int64Max, std::nullopt, Int64Max },
        { Int64Max, Int64Max, 0, Int64Max - 1, Int64Max, std::nullopt, Int64Max },
        { Int64Max, 1, 1, 1, Int64Max, std::nullopt, Int64Max },
        { Int64Min, -1, 0, 1, Int64Max, std::nullopt, Int64Max },
        { Int64Min, 1, -1, 1, Int64Min, std::nullopt, Int64Min },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.factor << " * " << c.multiplier << " + " << c.addend << ") / " << c.divisor);
        auto const [quotient, remainder] = FloorDivide(c.factor, c.multiplier, c.addend, c.divisor);
        EXPECT_EQ(quotient, c.floor);
        if (c.remainder) {
            EXPECT_EQ(remainder, *c.remainder);
        }
        EXPECT_EQ(CeilDivide(c.factor, c.multiplier, c.addend, c.divisor), c.ceil);
    }
    EXPECT_THROW(FloorDivide(1, 1, 0, 0), RuntimeException);
    EXPECT_THROW(CeilDivide(1, 1, 0, 0), RuntimeException);
}

}
