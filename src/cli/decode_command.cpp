// SPDX-License-Identifier: GPL-3.0-or-later
// The decode subcommand.
#include "cli/decode_command.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "cli/damaged_image.h"
#include "cli/data_file_io.h"
#include "files/data_file_writer.h"
#include "platform/files.h"
#include "transfer/image_decoder.h"
#include "transfer/image_header.h"

namespace cli {

// Reads the captured stream whole, finds the image header, cuts or pads the bytes to one image,
// judges damage, decodes over a default data set, and only then asks may_replace and writes the
// data file. Each refusal returns the exit code of that step, so nothing is written unless every
// earlier step passed. The missing-emergency warning comes last, once the file is written.
int decode_command(Console& console, const DecodeArguments& arguments) {
  const std::string& path = arguments.stream;
  const platform::Result<std::string> contents = platform::read_file_contents(path);
  if (!contents)
    return report_failure(console, path, "cannot be read: " + reason(contents.failure()));
  // A view of the file's characters as unsigned bytes, with no copy; it stays valid while
  // `contents` lives, which is to the end of the function.
  const std::span<const std::uint8_t> bytes(
      reinterpret_cast<const std::uint8_t*>(contents.value().data()), contents.value().size());

  // The image starts where Read would have found it on the serial line: line noise or a
  // prefix before the header is passed over.
  const std::optional<std::size_t> start = transfer::find_image_header(bytes);
  if (!start) return report_failure(console, path, "holds no image header 60 70 80");
  if (*start > 0)
    console.err << "mdx4710: " << path << ": skipped " << *start
                << (*start == 1 ? " byte" : " bytes") << " before the image header\n";
  // Bytes after one full image are ignored. For example, 3 noise bytes, then an image, then
  // trailing bytes give start 3 and an image cut at image_stream_bytes.
  const std::size_t image_bytes = static_cast<std::size_t>(transfer::image_stream_bytes);
  const std::span<const std::uint8_t> received = bytes.subspan(*start);
  std::vector<std::uint8_t> image(
      received.begin(),
      received.begin() + static_cast<std::ptrdiff_t>(std::min(received.size(), image_bytes)));
  if (image.size() < image_bytes) {
    // Bytes that never came are time-outs to a reading: the image is incomplete.
    const std::string incomplete = "holds " + std::to_string(image.size()) + " of the " +
                                   std::to_string(image_bytes) +
                                   " bytes of an image from its header: the data is incomplete";
    if (!arguments.force)
      return report_failure(console, path,
                            incomplete + "; add --force to decode it with the missing bytes as 0");
    console.err << "mdx4710: " << path << ": warning: " << incomplete << "; the missing "
                << image_bytes - image.size() << " bytes are read as 0\n";
    // Zero-padding gives the decoder a full-length image whatever was captured.
    image.resize(image_bytes, 0);
  }
  // Only the bytes captured are judged: those --force adds are missing, not damaged.
  if (const int judged =
          judge_damage(console, received.first(std::min(received.size(), image_bytes)), path, "",
                       "Capture it again, or add --accept-damaged to decode it as it is",
                       arguments.accept_damaged);
      judged != exit_success)
    return judged;

  // Values that the image does not carry come from a fresh default data set, as on a reading.
  const platform::Result<transfer::DecodedImage> reading =
      transfer::decode_radio_image(image, model::ProgrammingData{});
  if (!reading) return report_failure(console, path, reading.failure().reason);
  const transfer::DecodedImage& decoded = reading.value();
  // Asked only after a successful decode, so a stream that cannot be decoded never meets the
  // overwrite refusal.
  if (!may_replace(console, arguments.output, arguments.overwrite)) return exit_usage_or_io;
  if (!write_output(console, arguments.output, files::data_file_bytes(decoded.data)))
    return exit_usage_or_io;
  // Told after the write succeeded; a failed write returns before it.
  if (decoded.dropped_emergency)
    warn_missing_emergency(console, path, "the image", *decoded.dropped_emergency);
  return exit_success;
}

}  // namespace cli
