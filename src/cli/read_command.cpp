// SPDX-License-Identifier: GPL-3.0-or-later
// The read subcommand, which keeps every reading in BACKUP/.
#include "cli/read_command.h"

#include <ostream>

#include "cli/damaged_image.h"
#include "cli/data_file_io.h"
#include "cli/radio_reception.h"
#include "files/backups.h"
#include "files/data_file_writer.h"
#include "transfer/image_decoder.h"

namespace cli {

namespace {

// Every reading taken is kept in BACKUP/ whatever becomes of the output; a backup that cannot
// be written is told and the reading goes on.
void keep_reading(Console& console, platform::Clock& clock, const std::vector<std::uint8_t>& stream,
                  const model::ProgrammingData& decoded) {
  // Reads a radio into a data file. An output that may not be replaced is refused before any
  // reading, and the reception runs under the trace given with the link's options. A damaged image
  // stops the command unless accepted. A decoded reading is kept in the backup folder before the
  // data file is written, and its model, band, groups and channels are then summarised on the
  // error stream. A backup that fails only warns; it never stops the write.
  const files::Backup backup = files::keep_reading(clock.local_time(), stream, decoded);
  if (!backup)
    console.err << "mdx4710: " << files::backup_folder
                << ": warning: the reading could not be kept there: " << reason(backup.failure())
                << '\n';
  else
    console.err << "The reading is kept in " << backup.value() << ".IMG and .DAT\n";
}

}  // namespace

int read_command(Console& console, TransferServices& services, const model::Options& options,
                 const ReadArguments& arguments) {
  // Refused before the radio is asked, so that nobody reads a radio for nothing.
  if (!may_replace(console, arguments.output, arguments.overwrite)) return exit_usage_or_io;
  // with_trace hands in the services the steps below use as io, in place of services.
  return with_trace(console, services, arguments.link.trace, [&](TransferServices& io) -> int {
    const PortChoice choice = choose_port(io.port, options, arguments.link.port);
    // An empty device means no port could be chosen; choice.problem carries the reason.
    if (choice.device.empty()) return report_failure(console, "read", choice.problem);
    const Reception reception = receive_from_radio(console, io, "read", choice.device);
    if (reception.status != exit_success) {
      // receive_from_radio has already told the failure; this line only says the output was left
      // as it was.
      console.err << "mdx4710: " << arguments.output << ": not written\n";
      return reception.status;
    }
    // judge_damage tells its own refusal, so its status is returned as it stands.
    if (const int judged =
            judge_damage(console, reception.stream, arguments.output,
                         "not written: ", "Read again, or add --accept-damaged to keep it as it is",
                         arguments.accept_damaged);
        judged != exit_success)
      return judged;
    const platform::Result<transfer::DecodedImage> reading =
        transfer::decode_radio_image(reception.stream, model::ProgrammingData{});
    // A stream that arrived whole but cannot be decoded writes neither the output nor a backup.
    if (!reading)
      return report_failure(
          console, arguments.output,
          "not written: the radio sent an impossible image: " + reading.failure().reason);
    const transfer::DecodedImage& decoded = reading.value();
    // Kept before the output is written, so a write that fails still leaves the reading in the
    // backup folder.
    keep_reading(console, io.clock, reception.stream, decoded.data);
    if (!write_output(console, arguments.output, files::data_file_bytes(decoded.data)))
      return exit_usage_or_io;
    const model::ProgrammingData& d = decoded.data;
    console.err << arguments.output << ": saved a " << model::radio_model_name(d.radio_model) << ' '
                << (d.band == model::band_vhf ? "VHF" : "UHF") << " radio, " << d.group_count
                << (d.group_count == 1 ? " group, " : " groups, ") << model::total_channels(d)
                << " channels\n";
    // An emergency setting the decoder had to drop is told as a warning; the exit status stays
    // success.
    if (decoded.dropped_emergency)
      warn_missing_emergency(console, arguments.output, "the radio", *decoded.dropped_emergency);
    return exit_success;
  });
}

}  // namespace cli
