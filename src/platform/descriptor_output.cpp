// SPDX-License-Identifier: GPL-3.0-or-later
// The stream buffer over write(2).
#include "platform/descriptor_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

// The whole of buffer_ is the put area; bytes reach the descriptor only when it fills, a piece too
// large for it comes, or sync runs.
DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorOutput::~DescriptorOutput() {
  flush_buffer();
}

// Returns false at once after an earlier failure; loops because write may take fewer bytes than
// asked, and retries an interrupted call.
bool DescriptorOutput::write_out(const char* data, std::size_t size) {
  if (error_ != 0) return false;
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool DescriptorOutput::flush_buffer() {
  const bool written = write_out(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Reset even after a failed write, so the unwritten bytes are dropped, not sent again.
  setp(buffer_, buffer_ + sizeof buffer_);
  return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!flush_buffer()) return traits_type::eof();
  // eof only asks for a flush; not_eof reports that it succeeded.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorOutput::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<std::size_t>(n);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(size));
    return n;
  }
  // A large piece (an image of 121,968 bytes) goes out directly, after what is buffered.
  if (!flush_buffer() || !write_out(s, size)) return 0;
  return n;
}

int DescriptorOutput::sync() {
  // The -1 makes the stream's flush set badbit.
  return flush_buffer() ? 0 : -1;
}

}  // namespace platform
