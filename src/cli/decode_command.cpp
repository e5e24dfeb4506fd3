// The decode subcommand.
#include "cli/decode_command.h"

#include <cstdint>
#include <ostream>
#include <span>

#include "cli/data_file_io.h"
#include "files/data_file_writer.h"
#include "platform/files.h"
#include "transfer/image_decoder.h"

namespace cli {

int decode_command(Console& console, const DecodeArguments& arguments) {
  const platform::FileContents contents = platform::read_file_contents(arguments.stream);
  if (contents.error)
    return report_failure(console, arguments.stream, "cannot be read: " + reason(contents.error));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.bytes.data());
  const std::size_t size = contents.bytes.size();
  if (size < 3 || bytes[0] != 0x60 || bytes[1] != 0x70 || bytes[2] != 0x80)
    return report_failure(console, arguments.stream,
                          "does not start with the image header 60 70 80");
  if (size < static_cast<std::size_t>(transfer::image_stream_bytes))
    return report_failure(console, arguments.stream,
                          "holds " + std::to_string(size) + " bytes; an image takes " +
                              std::to_string(transfer::image_stream_bytes));
  const transfer::DecodedImage decoded = transfer::decode_radio_image(
      std::span(bytes, static_cast<std::size_t>(transfer::image_stream_bytes)),
      shell::ProgrammingData{});
  if (!decoded.ok) return report_failure(console, arguments.stream, decoded.failure);
  if (!may_replace(console, arguments.output, arguments.force)) return exit_usage_or_io;
  if (!write_output(console, arguments.output, files::data_file_bytes(decoded.data)))
    return exit_usage_or_io;
  if (decoded.data.radio_model == shell::model_vr580)
    console.err << "mdx4710: " << arguments.output
                << ": the image is of a VR580; File > Load accepts only MDX4710 data files\n";
  return exit_success;
}

}  // namespace cli
