// SPDX-License-Identifier: GPL-3.0-or-later
// The one shape of a failure, from the operating system up to the messages: what failed and
// why, what the user can do about it, and the few sorts the callers answer differently.
#pragma once

#include <optional>
#include <stdexcept>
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

// A value, or the failure that stands in its place: a platform::Failure, or what a pure
// check says is wrong (E). Asking a success for its failure, or a failure for its value, is a
// mistake of the caller: it throws std::logic_error in every build.
template <typename T, typename E = Failure>
class [[nodiscard]] Result {
 public:
  Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
  Result(E failure) : content_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return content_.index() == 0; }
  explicit operator bool() const { return ok(); }
  // Only when ok().
  T& value() & { return std::get<0>(checked(true)); }
  const T& value() const& { return std::get<0>(checked(true)); }
  T&& value() && { return std::get<0>(std::move(checked(true))); }
  // Only when not ok().
  const E& failure() const { return std::get<1>(checked(false)); }

 private:
  std::variant<T, E>& checked(bool want_value) {
    if (ok() != want_value) throw_misuse(want_value);
    return content_;
  }
  const std::variant<T, E>& checked(bool want_value) const {
    if (ok() != want_value) throw_misuse(want_value);
    return content_;
  }
  [[noreturn]] static void throw_misuse(bool want_value) {
    throw std::logic_error(want_value ? "Result::value() of a failure"
                                      : "Result::failure() of a success");
  }

  std::variant<T, E> content_;
};

// Done, or the failure that stopped it.
template <typename E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(E failure) : failure_(std::move(failure)) {}

  bool ok() const { return !failure_; }
  explicit operator bool() const { return ok(); }
  // Only when not ok().
  const E& failure() const {
    if (!failure_) throw std::logic_error("Result::failure() of a success");
    return *failure_;
  }

 private:
  std::optional<E> failure_;
};

}  // namespace platform
