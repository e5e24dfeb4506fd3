// SPDX-License-Identifier: GPL-3.0-or-later
// Result: a value or the failure in its place, and Result<void> for an operation that only
// succeeds or fails.
#include "platform/failure.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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

// Asked wrongly, a result throws in every build type rather than read what it does not hold.
TEST(Result, AFailureHasNoValueAndAValueNoFailure) {
  EXPECT_THROW((void)half(7).value(), std::logic_error);
  const Result<int> failed = half(7);
  EXPECT_THROW((void)failed.value(), std::logic_error);
  EXPECT_THROW((void)half(8).failure(), std::logic_error);
  const Result<void> done;
  EXPECT_THROW((void)done.failure(), std::logic_error);
  const Result<void, std::string> also_done;
  EXPECT_THROW((void)also_done.failure(), std::logic_error);
}

// A pure check says what is wrong in its own terms.
TEST(Result, TheFailureMayBeACheckOfItsOwn) {
  enum class Fault { odd };
  const Result<int, Fault> odd = Fault::odd;
  ASSERT_FALSE(odd.ok());
  EXPECT_EQ(odd.failure(), Fault::odd);
  EXPECT_THROW((void)odd.value(), std::logic_error);
  const Result<void, Fault> stopped = Fault::odd;
  EXPECT_EQ(stopped.failure(), Fault::odd);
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
