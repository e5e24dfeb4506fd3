// SPDX-License-Identifier: GPL-3.0-or-later
// The image subcommand.
#include "cli/image_command.h"

#include <cstdio>
#include <ostream>

#include "cli/ani_option.h"
#include "cli/check_command.h"
#include "cli/data_file_io.h"

namespace cli {

std::string record_lines(const transfer::RadioImage& image) {
  std::string text;
  // Eight bytes hold the longest piece, a four-digit address with its colon, plus the terminator.
  char piece[8];
  for (int k = 1; k <= transfer::image_records; ++k) {
    // The address is the record's byte offset at 16 bytes per record: record 1 is at 0000, record
    // 3 at 0020.
    std::snprintf(piece, sizeof piece, "%04X:", 16 * (k - 1));
    text += piece;
    for (const std::uint8_t byte : image.record(k)) {
      std::snprintf(piece, sizeof piece, " %02X", byte);
      text += piece;
    }
    text += '\n';
  }
  return text;
}

namespace {

std::string stream_bytes(const transfer::RadioImage& image) {
  const std::vector<std::uint8_t> stream = transfer::programming_stream(image);
  // The stream is copied into a string so that both forms go through the same output writer.
  return {stream.begin(), stream.end()};
}

}  // namespace

int image_command(Console& console, const ImageArguments& arguments) {
  // Refused before the file is loaded, so nothing is read or checked when raw bytes would reach a
  // terminal; hex lines are still allowed there.
  if (!arguments.records && is_standard_output(arguments.output) && console.out_is_terminal)
    return report_failure(console, "image",
                          "the stream is binary: name a file with --output, redirect standard "
                          "output, or add --records for hex lines");
  CheckedFile checked = load_checked_file(console, arguments.path, "");
  // A failed load or data check returns the status load_checked_file chose, and nothing is
  // written.
  if (!checked.data) return checked.failure;
  // The ANI code goes into the image before the bytes are made, so both the stream and the hex
  // lines carry it.
  if (!arguments.ani.empty() &&
      !put_ani_code(console, checked, arguments.path, arguments.ani, "--ani"))
    return exit_usage_or_io;
  const std::string bytes =
      arguments.records ? record_lines(checked.image) : stream_bytes(checked.image);
  // may_replace is evaluated first, so an existing output file is left untouched unless
  // --overwrite is given.
  return may_replace(console, arguments.output, arguments.overwrite) &&
                 write_output(console, arguments.output, bytes)
             ? exit_success
             : exit_usage_or_io;
}

}  // namespace cli
