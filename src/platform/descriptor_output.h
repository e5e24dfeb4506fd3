// SPDX-License-Identifier: GPL-3.0-or-later
// An output stream buffer over a file descriptor (the program's standard output) that keeps
// the reason of a failed write, so that a reader that stopped early (EPIPE) can be told
// from a full disk.
#pragma once

#include <cstddef>
#include <streambuf>

namespace platform {

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd);
  ~DescriptorOutput() override;
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // The errno of the first failed write, 0 while none failed. After a failure nothing more
  // is written.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool write_out(const char* data, std::size_t size);
  bool flush_buffer();

  int fd_;
  int error_ = 0;
  char buffer_[8192];
};

}  // namespace platform
