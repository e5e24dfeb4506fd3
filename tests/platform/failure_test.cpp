// SPDX-License-Identifier: GPL-3.0-or-later
// Result: a value or the failure in its place, and Result<void> for an operation that only
// succeeds or fails.
#include "platform/failure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace platform {
namespace {

Result<int> half(int n) {
  if (n % 2 != 0) return Failure{FailureKind::failed, std::to_string(n) + " is odd"};
  return n / 2;
}

TEST(Result, HoldsTheValueOrTheFailure) {
  const Result<int> done = half(8);
  ASSERT_TRUE(done.ok());
  EXPECT_TRUE(static_cast<bool>(done));
  EXPECT_EQ(done.value(), 4);

  const Result<int> failed = half(7);
  ASSERT_FALSE(failed.ok());
  EXPECT_FALSE(static_cast<bool>(failed));
  EXPECT_EQ(failed.failure().kind, FailureKind::failed);
  EXPECT_EQ(failed.failure().reason, "7 is odd");
  EXPECT_EQ(failed.failure().advice, "");
}

TEST(Result, AFailureHasNoValueAndAValueNoFailure) {
  EXPECT_THROW((void)half(7).value(), std::bad_variant_access);
  EXPECT_THROW((void)half(8).failure(), std::bad_variant_access);
}

TEST(Result, AMoveOnlyValueIsTakenOut) {
  Result<std::unique_ptr<int>> made = std::make_unique<int>(42);
  ASSERT_TRUE(made.ok());
  const std::unique_ptr<int> taken = std::move(made).value();
  EXPECT_EQ(*taken, 42);
}

TEST(Result, VoidIsDoneOrFailed) {
  const Result<void> done;
  EXPECT_TRUE(done.ok());
  const Result<void> failed = Failure{FailureKind::timed_out, "", "Is the radio switched on?"};
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.failure().kind, FailureKind::timed_out);
  EXPECT_EQ(failed.failure().advice, "Is the radio switched on?");
}

// Only explicit: a result is never taken for a number or a plain flag by accident.
static_assert(!std::is_convertible_v<Result<int>, bool>);
static_assert(!std::is_convertible_v<Result<void>, bool>);
static_assert(std::is_constructible_v<bool, Result<void>>);

}  // namespace
}  // namespace platform
