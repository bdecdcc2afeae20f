/*
 * Compares two vectors axis by axis, so a failure names the component that is off.
 */
#pragma once
// EXPECT_NEAR for each component of two vectors.

#include <gtest/gtest.h>

#include "engine/core/Math.h"

// Copying into a_ and e_ evaluates both vector arguments once, though three checks read them.
#define EXPECT_VEC3_NEAR(actual, expected, tolerance)       \
  do {                                                      \
    const ::engine::Vector3 a_ = (actual), e_ = (expected); \
    EXPECT_NEAR(a_.x, e_.x, tolerance) << #actual;          \
    EXPECT_NEAR(a_.y, e_.y, tolerance) << #actual;          \
    EXPECT_NEAR(a_.z, e_.z, tolerance) << #actual;          \
  } while (false)
