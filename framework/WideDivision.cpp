#include "framework/WideDivision.h"

#include <limits>

#include "framework/Object.h"

namespace {

// 128 bits as two halves: two's complement while the numerator is summed, a
// magnitude once its sign is taken off.
struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};

// Well defined for every value, the most negative one included.
std::uint64_t Magnitude(std::int64_t value)
{
    auto const bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

Wide Negated(Wide value)
{
    std::uint64_t const low = 0 - value.low;
    return { ~value.high + (low == 0 ? 1 : 0), low };
}

// Schoolbook multiplication in 32-bit digits, whose products fit in 64 bits.
Wide UnsignedProduct(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t const mask = 0xFFFFFFFF;
    std::uint64_t const low_low = (a & mask) * (b & mask);
    std::uint64_t const low_high = (a & mask) * (b >> 32);
    std::uint64_t const high_low = (a >> 32) * (b & mask);
    std::uint64_t const high_high = (a >> 32) * (b >> 32);
    std::uint64_t const middle = (low_low >> 32) + (low_high & mask) + (high_low & mask);
    return { high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32), (middle << 32) | (low_low & mask) };
}

struct UnsignedQuotient {
    // The quotient passes 64 bits; quotient and remainder are then meaningless.
    bool overflow;
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// divisor is at most 2^63, so a remainder shifted left by one bit still fits.
UnsignedQuotient UnsignedDivide(Wide numerator, std::uint64_t divisor)
{
    if (numerator.high >= divisor)
        return { true, 0, 0 };
    // A small numerator, as nearly every line has, needs no long division.
    if (numerator.high == 0)
        return { false, numerator.low / divisor, numerator.low % divisor };
    std::uint64_t quotient = 0;
    std::uint64_t remainder = numerator.high;
    for (int bit = 63; bit >= 0; --bit) {
        remainder = (remainder << 1) | ((numerator.low >> bit) & 1);
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return { false, quotient, remainder };
}

// The quotient's magnitude and sign, clamped to the 64-bit range.
std::int64_t Signed(std::uint64_t magnitude, bool negative, bool overflow)
{
    constexpr auto Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative)
        return overflow || magnitude > Max + 1 ? std::numeric_limits<std::int64_t>::min() : static_cast<std::int64_t>(0 - magnitude);
    return overflow || magnitude > Max ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(magnitude);
}

// The exact division of the numerator's magnitude by the divisor's, and whether the
// true quotient is negative.
struct Division {
    UnsignedQuotient unsigned_quotient;
    bool negative;
    std::uint64_t divisor;
};

Division Divide(std::int64_t factor, std::int64_t multiplier, std::int64_t addend, std::int64_t divisor)
{
    if (divisor == 0)
        throw RuntimeException("division by zero");
    Wide numerator = UnsignedProduct(Magnitude(factor), Magnitude(multiplier));
    if ((factor < 0) != (multiplier < 0))
        numerator = Negated(numerator);
    // The product is at most 2^126 in magnitude, so the sum keeps its sign bit.
    auto const addend_low = static_cast<std::uint64_t>(addend);
    numerator.low += addend_low;
    numerator.high += (addend < 0 ? ~std::uint64_t { 0 } : 0) + (numerator.low < addend_low ? 1 : 0);
    bool const numerator_negative = (numerator.high >> 63) != 0;
    if (numerator_negative)
        numerator = Negated(numerator);
    std::uint64_t const divisor_magnitude = Magnitude(divisor);
    return { UnsignedDivide(numerator, divisor_magnitude), numerator_negative != (divisor < 0), divisor_magnitude };
}

}

FloorQuotient FloorDivide(std::int64_t factor, std::int64_t multiplier, std::int64_t addend, std::int64_t divisor)
{
    auto const [result, negative, divisor_magnitude] = Divide(factor, multiplier, addend, divisor);
    bool const inexact = result.remainder != 0;
    // A negative quotient with a remainder is one further from 0, which leaves the
    // divisor less the remainder, of the divisor's sign.
    std::uint64_t const magnitude = result.quotient + (negative && inexact ? 1 : 0);
    bool const overflow = result.overflow || magnitude < result.quotient;
    std::uint64_t const remainder = negative && inexact ? divisor_magnitude - result.remainder : result.remainder;
    return { Signed(magnitude, negative, overflow), Signed(remainder, divisor < 0, false) };
}

std::int64_t CeilDivide(std::int64_t factor, std::int64_t multiplier, std::int64_t addend, std::int64_t divisor)
{
    auto const [result, negative, unused] = Divide(factor, multiplier, addend, divisor);
    // Only a positive quotient with a remainder is one further from 0.
    std::uint64_t const magnitude = result.quotient + (!negative && result.remainder != 0 ? 1 : 0);
    return Signed(magnitude, negative, result.overflow || magnitude < result.quotient);
}
