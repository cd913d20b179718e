// Comparisons for geometry tests: coordinates within a fixed absolute tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "arx/ge/ge.h"

// Absolute, not scaled to the size of the numbers. Near 1e6 neighbouring doubles are about 1e-10
// apart, so only a few rounding steps fit within it.
inline constexpr double kNear = 1e-9;

// Compares each coordinate on its own, not the distance. A NaN fails, since no comparison with it
// is true. Both arguments must have the same type, so a point cannot be compared with a vector.
template <class T>
::testing::AssertionResult Near2(const T& a, const T& b) {
  if (std::fabs(a.x - b.x) <= kNear && std::fabs(a.y - b.y) <= kNear) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

template <class T>
::testing::AssertionResult Near3(const T& a, const T& b) {
  if (std::fabs(a.x - b.x) <= kNear && std::fabs(a.y - b.y) <= kNear && std::fabs(a.z - b.z) <= kNear)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// Each argument is evaluated once, so calls that change their object, such as rotateBy(), can be
// passed directly.
#define EXPECT_PT2_NEAR(a, b) EXPECT_TRUE(Near2((a), (b)))
#define EXPECT_PT3_NEAR(a, b) EXPECT_TRUE(Near3((a), (b)))
