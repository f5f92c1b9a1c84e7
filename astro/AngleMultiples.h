// SPDX-License-Identifier: GPL-3.0-or-later
// Series by angle addition: the sine and cosine of whole multiples of an angle from one sincos, the
// products of several arguments' multiples that a series' terms take, each formed once, and two instants'
// series side by side in the two lanes of a Pair, each lane to the bit as alone.
// Not part of the public interface (the tests may use it).
#pragma once

#include "astro/EngineArithmetic.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace noctarion {
namespace TimeFunc::Internal {

// Two doubles side by side (the two lanes of an SSE2 register): each operation on a Pair is that operation
// on each lane alone, so that two instants' series are formed at once, each lane to the bit as alone.
typedef double Pair __attribute__((vector_size(16)));

// x in each lane of V (double or Pair).
template <class V> inline V Broadcast(double x) {
    if constexpr (std::is_same_v<V, double>)
        return x;
    else
        return V{x, x};
}

// cos and sin of one angle, or of one angle in each lane of a Pair (left unset by default: the tables of
// products fill theirs).
template <class V> struct RotorOf { V c, s; };
using Rotor = RotorOf<double>;

template <class V> inline RotorOf<V> operator*(const RotorOf<V> &a, const RotorOf<V> &b) {
    return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// cos and sin of an angle in degrees, reduced as CosDeg and SinDeg reduce it: their values, from one sincos.
inline Rotor RotorOfDegrees(double degrees) {
    const double r = ReduceDegrees(degrees) * DegreesToRadians;
    return {std::cos(r), std::sin(r)};
}

// cos and sin of k x for k = -N .. N, from one sine and cosine of x (reduced like SinDeg and CosDeg).
template <int N> struct Multiples {
    Rotor z[2 * N + 1];

    explicit Multiples(double degrees) {
        const double r = ReduceDegrees(degrees) * DegreesToRadians;
        z[N] = Rotor{1, 0};
        z[N + 1] = Rotor{std::cos(r), std::sin(r)};
        for (int k = 2; k <= N; ++k)
            z[N + k] = z[N + k - 1] * z[N + 1];
        for (int k = 1; k <= N; ++k)
            z[N - k] = Rotor{z[N + k].c, -z[N + k].s};
    }
    const Rotor &operator[](int k) const { return z[k + N]; }
};

// The multiples of two angles side by side: a's in lane 0, b's in lane 1.
template <int N> struct PairMultiples {
    RotorOf<Pair> z[2 * N + 1];

    PairMultiples(const Multiples<N> &a, const Multiples<N> &b) {
        for (int k = 0; k < 2 * N + 1; ++k)
            z[k] = {Pair{a.z[k].c, b.z[k].c}, Pair{a.z[k].s, b.z[k].s}};
    }
    const RotorOf<Pair> &operator[](int k) const { return z[k + N]; }
};

// Multiples<N> for V = double, PairMultiples<N> for V = Pair.
template <int N, class V>
using MultiplesOf = std::conditional_t<std::is_same_v<V, double>, Multiples<N>, PairMultiples<N>>;

// The products of the multiples of N arguments that the terms of a series take, each term's argument the
// product x1[k1] x2[k2] ... xN[kN] formed from the left: the distinct leading products of two, three, ...
// N - 1 factors among the terms, so that each is formed once, and for each term the leading product of N - 1
// factors it ends on. Formed so, every product is the one the term by term form gives, to the bit.
template <std::size_t N, std::size_t Terms> struct ProductPlan {
    static_assert(N >= 3);
    // A leading product: the one of one factor fewer (at the level before; on the first level, the first
    // factor's multiplier) times the multiple k of the next argument.
    struct Link {
        int parent = 0, k = 0;
    };
    // Level j holds the products of j + 2 factors.
    std::array<std::array<Link, Terms>, N - 2> level{};
    std::array<int, N - 2> size{};
    std::array<int, Terms> lead{};
    // Whether a leading product has every multiplier 0 (the rotor of angle 0).
    std::array<std::array<bool, Terms>, N - 2> unit{};

    // multipliers(i) gives the N multipliers of term i.
    template <class Multipliers> constexpr explicit ProductPlan(Multipliers multipliers) {
        for (std::size_t i = 0; i < Terms; ++i) {
            const std::array<int, N> k = multipliers(i);
            int parent = k[0];
            for (std::size_t j = 0; j < N - 2; ++j) {
                int found = -1;
                for (int e = 0; e < size[j]; ++e)
                    if (level[j][static_cast<std::size_t>(e)].parent == parent &&
                        level[j][static_cast<std::size_t>(e)].k == k[j + 1])
                        found = e;
                if (found < 0) {
                    found = size[j]++;
                    level[j][static_cast<std::size_t>(found)] = {parent, k[j + 1]};
                    unit[j][static_cast<std::size_t>(found)] =
                        (j == 0 ? parent == 0 : unit[j - 1][static_cast<std::size_t>(parent)]) &&
                        k[j + 1] == 0;
                }
                parent = found;
            }
            lead[i] = parent;
        }
    }

    // The leading products, level by level: levels[N - 3][lead[i]] is term i's product of N - 1 factors.
    template <class V> using LevelsOf = std::array<std::array<RotorOf<V>, Terms>, N - 2>;
    using Levels = LevelsOf<double>;
};

// The product a b where LeftUnit or RightUnit says that a or b is the multiple 0 of an angle, the rotor {1,
// 0} (Multiples makes it so): then the other factor as it is. That is the product's value to the bit: times 1
// each component stays as it is, and adding the other component times 0 keeps it, unless that component
// is a zero, whose sign it may turn; a zero's sign reaches no result (times a rotor it adds a zero to a
// product that is not 0, and the series' sums, which start at +0, never become -0).
template <bool LeftUnit, bool RightUnit, class V>
inline RotorOf<V> ProductOf(const RotorOf<V> &a, const RotorOf<V> &b) {
    if constexpr (RightUnit)
        return a;
    else if constexpr (LeftUnit)
        return b;
    else
        return a * b;
}

// Calls f(std::integral_constant<std::size_t, I>{}) for I = 0, 1, ... N - 1, in this order: a series over a
// constexpr table laid out term by term, each term's multipliers and coefficients constants (a coefficient
// 0 left out where the term adds nothing), its sums taken in the table's order as a loop takes them.
template <std::size_t N, class F> inline void ForEachIndex(F &&f) {
    [&f]<std::size_t... I>(std::index_sequence<I...>) {
        (f(std::integral_constant<std::size_t, I>{}), ...);
    }
    (std::make_index_sequence<N>{});
}

// The leading products of a plan (a constexpr ProductPlan), product by product, into levels (its Levels).
// factor(a, k) is the cos and sin of k times argument a (0 .. N - 2).
template <const auto &Plan, class Factor, class Levels>
inline void PlannedProducts(Factor factor, Levels &levels) {
    ForEachIndex<Plan.size.size()>([&](auto j) {
        constexpr std::size_t level = decltype(j)::value;
        ForEachIndex<static_cast<std::size_t>(Plan.size[level])>([&](auto e) {
            constexpr std::size_t product = decltype(e)::value;
            constexpr auto link = Plan.level[level][product];
            if constexpr (level == 0)
                levels[0][product] =
                    ProductOf<link.parent == 0, link.k == 0>(factor(0, link.parent), factor(1, link.k));
            else
                levels[level][product] =
                    ProductOf<Plan.unit[level - 1][static_cast<std::size_t>(link.parent)], link.k == 0>(
                        levels[level - 1][static_cast<std::size_t>(link.parent)],
                        factor(static_cast<int>(level) + 1, link.k));
        });
    });
}

} // namespace TimeFunc::Internal

} // namespace noctarion
