// The printer: a print job on the system's default queue through the CUPS client `lp`, or
// a file or device named with --printer. Lines go out one by one with CR LF line ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends one line and its CR LF; false when the printer cannot take it.
  virtual bool print_line(std::string_view text) = 0;
  // Ends the output; for a print job, waits for `lp` and tells whether it accepted the job.
  virtual bool finish() = 0;
};

// The file or device `printer_file`, or when it is empty a job for the default queue: `lp`
// found on PATH, run without a shell and with fixed arguments, the listing on its standard
// input. Null when the output cannot be started.
std::unique_ptr<Printer> open_printer(const std::string& printer_file);

}  // namespace platform
