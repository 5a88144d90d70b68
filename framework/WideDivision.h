#pragma once

#include <cstdint>

// Divides a product plus a term, (factor * multiplier + addend) / divisor, exactly for
// any 64-bit operands: the numerator is held in 128 bits, for which C++ has no type
// and GCC has __int128 on 64-bit targets only. A quotient beyond the 64-bit range is
// clamped to it. A divisor of 0 throws RuntimeException.
struct FloorQuotient {
    // The quotient rounded towards minus infinity.
    std::int64_t quotient;
    // The numerator less quotient * divisor: 0, or of the divisor's sign and smaller
    // in magnitude. Exact where the quotient was not clamped.
    std::int64_t remainder;
};
FloorQuotient FloorDivide(std::int64_t factor, std::int64_t multiplier, std::int64_t addend, std::int64_t divisor);
// The quotient rounded towards plus infinity.
std::int64_t CeilDivide(std::int64_t factor, std::int64_t multiplier, std::int64_t addend, std::int64_t divisor);
