// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a serial transfer: one line per run of bytes in one direction (at most 16,
// a new line after a pause), stretches of silence and every open, flush and fault.
#include "platform/trace_serial_port.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {

namespace {

// Bytes written 2 ms apart or received back to back stay on one line; a longer pause starts
// a new one, so that a stall shows in the times.
constexpr Nanos line_pause_ns = 5 * ms_ns;
// A line of bytes also ends at 16 bytes, even with no pause.
constexpr int bytes_per_line = 16;

std::string seconds_text(Nanos ns) {
  char text[32];
  // Seconds with six decimals, padded to 11 characters, so the times line up until 9999.999999 s.
  std::snprintf(text, sizeof text, "%11.6f", static_cast<double>(ns) / 1e9);
  return text;
}

std::string wall_clock_now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills the caller's struct rather than a shared one, and UTC keeps the header
  // independent of the local time zone.
  gmtime_r(&now, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

Result<std::unique_ptr<TracingSerialPort>> TracingSerialPort::create(SerialPort& inner,
                                                                     Clock& clock,
                                                                     const std::string& path) {
  // "w" creates or empties the file; the "e" of glibc opens it close-on-exec.
  std::FILE* file = std::fopen(path.c_str(), "we");
  if (file == nullptr)
    return Failure{FailureKind::failed, path + ": cannot be written: " + std::strerror(errno)};
  // new rather than make_unique, because the constructor is private.
  return std::unique_ptr<TracingSerialPort>(new TracingSerialPort(inner, clock, file, path));
}

TracingSerialPort::TracingSerialPort(SerialPort& inner, Clock& clock, std::FILE* file,
                                     std::string path)
    : inner_(inner), clock_(clock), file_(file), path_(std::move(path)), start_(clock.now()) {
  put("# mdx4710 serial trace, started " + wall_clock_now() +
      "\n# seconds since the start; > sent to the radio, < received from it\n");
}

TracingSerialPort::~TracingSerialPort() {
  (void)finish();
}

Result<void> TracingSerialPort::finish() {
  if (file_ != nullptr) {
    end_silence();
    end_line();
    // An error from fclose is kept only when no earlier write error was, so the first one wins.
    if (std::fclose(file_) != 0 && write_error_.empty()) write_error_ = std::strerror(errno);
    // A null file_ makes a second finish only report the error and turns every later put into
    // nothing.
    file_ = nullptr;
  }
  if (write_error_.empty()) return {};
  return Failure{FailureKind::failed, write_error_};
}

void TracingSerialPort::put(const std::string& text) {
  if (file_ == nullptr) return;  // finished: the port is no longer traced
  // Flushing after each piece keeps everything traced so far in the file even when the program
  // stops without finishing.
  if (std::fputs(text.c_str(), file_) < 0 || std::fflush(file_) != 0) {
    if (write_error_.empty()) write_error_ = std::strerror(errno);
  }
}

void TracingSerialPort::end_line() {
  if (direction_ == Direction::none) return;
  put(line_ + "\n");
  direction_ = Direction::none;
  line_.clear();
  line_bytes_ = 0;
}

// A run of timed-out reads is written once, when something else happens: read at 1.000 s and given
// up at 1.250 s, it becomes "1.000000 nothing received for 250.0 ms".
void TracingSerialPort::end_silence() {
  if (silent_since_ < 0) return;
  const Nanos since = silent_since_;
  silent_since_ = -1;
  char text[64];
  std::snprintf(text, sizeof text, " nothing received for %.1f ms",
                static_cast<double>(silent_until_ - since) / 1e6);
  // The pending byte line goes first, so the silence line stands after it and not inside it.
  end_line();
  put(seconds_text(since - start_) + text + "\n");
}

void TracingSerialPort::note(Nanos at, const std::string& text) {
  end_silence();
  end_line();
  put(seconds_text(at - start_) + " " + text + "\n");
}

void TracingSerialPort::add_byte(Direction direction, std::uint8_t byte, Nanos at) {
  // A new line starts on a change of direction, after 16 bytes, or after a gap over 5 ms: bytes at
  // 10 ms and 16 ms are 6 ms apart and go on two lines.
  if (direction_ != direction || line_bytes_ == bytes_per_line ||
      at - last_byte_at_ > line_pause_ns) {
    end_line();
    direction_ = direction;
    line_ = seconds_text(at - start_) + (direction == Direction::sent ? " >" : " <");
  }
  char hex[4];
  // Four chars hold the space, two hex digits and the terminating NUL.
  std::snprintf(hex, sizeof hex, " %02X", byte);
  line_ += hex;
  ++line_bytes_;
  last_byte_at_ = at;
}

Result<void> TracingSerialPort::open(const std::string& device) {
  Result<void> opened = inner_.open(device);
  note(clock_.now(),
       !opened ? "open " + device + " failed: " + opened.failure().reason : "open " + device);
  return opened;
}

Result<void> TracingSerialPort::write_byte(std::uint8_t byte) {
  // Time is taken before the write, so a sent byte is stamped with when it was handed on.
  end_silence();
  const Nanos at = clock_.now();
  Result<void> written = inner_.write_byte(byte);
  if (written)
    add_byte(Direction::sent, byte, at);
  else
    note(at, "write failed: " + written.failure().reason);
  return written;
}

Result<std::uint8_t> TracingSerialPort::read_byte(Nanos timeout) {
  const Nanos asked = clock_.now();
  Result<std::uint8_t> read = inner_.read_byte(timeout);
  if (read) {
    end_silence();
    // A received byte is stamped with when the read returned, after any wait.
    add_byte(Direction::received, read.value(), clock_.now());
  } else if (read.failure().kind == FailureKind::timed_out) {
    // Consecutive timeouts keep the time the first of them was asked, while silent_until_ moves to
    // the latest one.
    if (silent_since_ < 0) silent_since_ = asked;
    silent_until_ = clock_.now();
  } else {
    note(clock_.now(), "read failed: " + read.failure().reason);
  }
  return read;
}

Result<void> TracingSerialPort::drain() {
  Result<void> drained = inner_.drain();
  // Every drain is noted, so a successful one stands in the trace as "all sent".
  note(clock_.now(), drained ? "all sent" : "drain failed: " + drained.failure().reason);
  return drained;
}

}  // namespace platform
