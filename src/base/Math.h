#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic that is defined for every value that a table, a save or a server can hold: what does not fit stops at
// the type's nearest end.
namespace Noruk::Base {

template <std::signed_integral Whole>
[[nodiscard]] constexpr Whole SaturatingAdd(Whole a, std::type_identity_t<Whole> b) {
    using Limits = std::numeric_limits<Whole>;
    Whole sum{};
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? Limits::min() : Limits::max()) : sum;
}

template <std::signed_integral Whole>
[[nodiscard]] constexpr Whole SaturatingSubtract(Whole a, std::type_identity_t<Whole> b) {
    using Limits = std::numeric_limits<Whole>;
    Whole difference{};
    return __builtin_sub_overflow(a, b, &difference) ? (b < 0 ? Limits::max() : Limits::min()) : difference;
}

template <std::signed_integral Whole>
[[nodiscard]] constexpr Whole SaturatingMultiply(Whole a, std::type_identity_t<Whole> b) {
    using Limits = std::numeric_limits<Whole>;
    Whole product{};
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? Limits::min() : Limits::max()) : product;
}

/// `total += amount`, saturating.
template <std::signed_integral Whole>
constexpr void AddTo(Whole& total, std::type_identity_t<Whole> amount) {
    total = SaturatingAdd(total, amount);
}

/// Converts a whole or a real number; a fraction is dropped and NaN becomes 0.
template <std::signed_integral Whole, class From>
requires std::signed_integral<From> || std::floating_point<From>
[[nodiscard]] constexpr Whole SaturatingCast(From value) {
    using Limits = std::numeric_limits<Whole>;
    using Wide = std::conditional_t<std::floating_point<From>, double, std::int64_t>;
    if (static_cast<Wide>(value) >= static_cast<Wide>(Limits::max())) {
        return Limits::max();
    }
    if (static_cast<Wide>(value) > static_cast<Wide>(Limits::min())) {
        return static_cast<Whole>(value);
    }
    return value < 0 ? Limits::min() : 0;
}

/// 2.5 is 3 and -2.5 is -3.
template <std::signed_integral Whole = std::int64_t>
[[nodiscard]] Whole RoundAway(double value) {
    return SaturatingCast<Whole>(std::round(value));
}

/// 2.5 is 2 and 3.5 is 4.
template <std::signed_integral Whole = std::int64_t>
[[nodiscard]] Whole RoundEven(double value) {
    return SaturatingCast<Whole>(std::nearbyint(value));
}

template <std::signed_integral Whole = std::int64_t>
[[nodiscard]] Whole RoundDown(double value) {
    return SaturatingCast<Whole>(std::floor(value));
}

template <std::signed_integral Whole = std::int64_t>
[[nodiscard]] Whole RoundUp(double value) {
    return SaturatingCast<Whole>(std::ceil(value));
}

/// To that many decimals, ties to even. A value too large to have decimals is returned as it is.
[[nodiscard]] inline double RoundToDecimals(double value, int decimals) {
    constexpr double NoDecimalsFrom = 1e16;
    double scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    return std::abs(value) < NoDecimalsFrom ? std::nearbyint(value * scale) / scale : value;
}

/// The remainder from 0 to `divisor` - 1, for negative values too. The divisor is positive.
template <std::signed_integral Whole>
[[nodiscard]] constexpr Whole Modulo(Whole value, std::type_identity_t<Whole> divisor) {
    const Whole remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

} // namespace Noruk::Base
