/*
 * Compares two vectors component by component and fails at the first one beyond the tolerance,
 * printing both in full.
 */
#pragma once
// Near-equality checks for engine vectors, reporting every component.

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine::testing {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  for (int i = 0; i < 3; ++i) {
    float diff = actual[i] - expected[i];
    // Negated so that a NaN difference, for which both comparisons are false, fails; a difference
    // equal to the tolerance passes.
    if (!(diff <= tolerance && diff >= -tolerance)) {
      return ::testing::AssertionFailure()
             << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
             << expected.y << ", " << expected.z << ") within " << tolerance;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
