// SPDX-License-Identifier: GPL-3.0-or-later
// The one shape of a failure, from the operating system up to the messages: what failed and
// why, what the user can do about it, and the few sorts the callers answer differently.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class FailureKind {
  failed,     // anything else: the reason says what
  timed_out,  // nothing came in time
  cancelled,  // the user stopped it (Esc)
  no_header,  // the radio never started sending its image
  not_found,  // no such file
  // The sorts of a file failure that have words of their own: the three DOS disk messages,
  // a file without write permission that a save would replace, and a folder that takes no
  // new file (no new copy can be written beside the old one).
  disk_full,
  write_protected,
  not_ready,
  read_only,
  folder_closed,
};

struct Failure {
  FailureKind kind = FailureKind::failed;
  // What failed and why, in the words the user is shown ("/dev/ttyUSB0 is not there", the
  // system's "Is a directory"); "" for a time-out or a cancellation.
  std::string reason;
  // What the user can do about it ("Is the serial adapter plugged in?"); "" when nothing.
  std::string advice = {};
};

// The reason and the advice as one line: "/dev/ttyUSB0: permission denied. Add yourself to
// the group dialout, then log in again."
inline std::string reason_and_advice(const Failure& failure) {
  return failure.advice.empty() ? failure.reason : failure.reason + ". " + failure.advice;
}

// A value, or the failure that stands in its place.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : content_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return content_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // Only when ok().
  T& value() & { return std::get<0>(content_); }
  const T& value() const& { return std::get<0>(content_); }
  T&& value() && { return std::get<0>(std::move(content_)); }
  // Only when not ok().
  const Failure& failure() const { return std::get<1>(content_); }

 private:
  std::variant<T, Failure> content_;
};

// Done, or the failure that stopped it.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}

  bool ok() const { return !failure_; }
  explicit operator bool() const { return ok(); }
  // Only when not ok().
  const Failure& failure() const { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

}  // namespace platform
