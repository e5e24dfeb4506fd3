// SPDX-License-Identifier: GPL-3.0-or-later
// How a result ended, for comparisons in tests: nullopt when it is done, else the kind of its
// failure.
#pragma once

#include <optional>

#include "platform/failure.h"

namespace testing_support {

template <typename T>
std::optional<platform::FailureKind> failure_kind(const platform::Result<T>& result) {
  if (result) return std::nullopt;
  return result.failure().kind;
}

}  // namespace testing_support
