// SPDX-License-Identifier: GPL-3.0-or-later
// One tolerance helper for every numeric comparison in the tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

inline ::testing::AssertionResult near(long double actual, long double expected,
                                       long double tolerance) {
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << static_cast<double>(actual) << ", expected "
           << static_cast<double>(expected) << " within " << static_cast<double>(tolerance);
}
