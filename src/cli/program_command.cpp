// SPDX-License-Identifier: GPL-3.0-or-later
// The program subcommand.
#include "cli/program_command.h"

#include <algorithm>
#include <ostream>

#include "cli/check_command.h"
#include "cli/data_file_io.h"
#include "cli/fleet_programming.h"
#include "cli/progress_display.h"
#include "transfer/data_check.h"
#include "transfer/image_transfer.h"
#include "transfer/transfer_progress.h"

namespace cli {

namespace {

// The progress total for a full run: every pass sends each image record once.
constexpr long records_per_run =
    static_cast<long>(transfer::programming_passes) * transfer::image_records;

constexpr const char* led_sentence =
    "If the LED is blinking, programming was successful; if it is not blinking, programming "
    "has failed.";

// "in pass 3, record 120" (`relation` "in"): the last record a stopped run sent whole.
std::string position_of(long bytes_sent, const std::string& relation) {
  // Only whole frames count, so a partly sent record belongs to no position; 600 whole frames give
  // last = 599, that is pass 2, record 116 of 484.
  const long records = bytes_sent / transfer::frame_bytes;
  if (records == 0) return "before the first record";
  const long last = records - 1;
  return relation + " pass " + std::to_string(last / transfer::image_records + 1) + ", record " +
         std::to_string(last % transfer::image_records + 1);
}

// `stopped` says the run ended before all passes; `status` is then the exit code to return.
struct RunResult {
  int status = exit_success;
  bool stopped = false;
};

RunResult program_one(Console& console, TransferServices& services, transfer::SerialLink& link,
                      const transfer::RadioImage& image, const std::string& label) {
  ProgressDisplay progress(console.err, console.err_is_terminal, services.clock);
  progress.start(records_per_run, transfer::programming_passes);
  long records = 0;
  // Called once per record sent: records 1 to image_records are pass 1, the next image_records
  // pass 2. It returns whether Ctrl-C was pressed, and send_image then ends the run as cancelled.
  const transfer::SendOutcome sent = transfer::send_image(link, image, [&] {
    ++records;
    progress.update(records, static_cast<int>((records - 1) / transfer::image_records + 1));
    return services.interrupted();
  });
  // The progress display is ended before any message, so the text does not run into it.
  progress.end();
  if (sent.ended) {
    console.err << label << "all " << transfer::programming_passes << " passes sent ("
                << sent.bytes_sent << " bytes). " << led_sentence << "\n";
    return {};
  }
  // A cancelled failure is Ctrl-C; the LED sentence is added only when at least one whole pass
  // reached the radio.
  if (sent.ended.failure().kind == platform::FailureKind::cancelled) {
    console.err << label << "stopped with Ctrl-C " << position_of(sent.bytes_sent, "in") << " ("
                << sent.bytes_sent << " of " << transfer::programming_bytes()
                << " bytes sent): " << transfer::stopped_radio_text(sent.bytes_sent)
                << (transfer::passes_received(sent.bytes_sent) > 0 ? std::string(" ") + led_sentence
                                                                   : std::string())
                << '\n';
    return {exit_interrupted, true};
  }
  // Every other failure is reported with the last record sent whole and counts as an I/O failure.
  console.err << label << "programming failed " << position_of(sent.bytes_sent, "after") << ": "
              << sent.ended.failure().reason << '\n';
  return {exit_usage_or_io, true};
}

}  // namespace

int program_command(Console& console, TransferServices& services, const model::Options& options,
                    const ProgramArguments& arguments) {
  // Any fleet option hands the whole run to program_fleet, before --radios or the file is checked
  // here.
  if (!arguments.more_ports.empty() || !arguments.ani_from.empty() || !arguments.log.empty())
    return program_fleet(console, services, options, arguments);
  if (arguments.radios < 0) return report_failure(console, "--radios", "must be 1 or more");
  // --radios 0 counts as 1.
  const int radios = std::max(arguments.radios, 1);
  const CheckedFile checked = load_checked_file(console, arguments.path, "nothing was sent");
  if (!checked.data) return checked.failure;
  const model::ProgrammingData& data = *checked.data;
  const transfer::RadioImage& image = checked.image;

  return with_trace(console, services, arguments.link.trace, [&](TransferServices& io) -> int {
    const PortChoice choice = choose_port(io.port, options, arguments.link.port);
    if (choice.device.empty()) return report_failure(console, "program", choice.problem);
    transfer::SerialLink link(io.port, io.clock);
    // The delay is calibrated once, before the port opens, and serves every radio that follows.
    link.calibrate_delay();
    if (const platform::Result<void> opened = link.open_port(choice.device); !opened) {
      return report_failure(console, "program", platform::reason_and_advice(opened.failure()));
    }

    int programmed = 0;
    int status = exit_success;
    // All radios share one port and one image; a missing Enter or a stopped run ends the loop, and
    // radios already done stay counted.
    for (int radio = 1; radio <= radios; ++radio) {
      const std::string label =
          radios > 1 ? "Radio " + std::to_string(radio) + " of " + std::to_string(radios) + ": "
                     : "";
      // With --yes each radio is started without waiting for Enter.
      if (!arguments.yes &&
          !ask_for_enter(console, io,
                         label + "Turn on the " + model::radio_model_name(data.radio_model) +
                             " radio on " + choice.device +
                             ", then press Enter (Ctrl-C stops). ")) {
        // Ctrl-C gives the interrupted status; any other reason Enter never came, such as standard
        // input ending, gives exit_usage_or_io.
        status = io.interrupted() ? exit_interrupted : exit_usage_or_io;
        break;
      }
      const RunResult run = program_one(console, io, link, image, label);
      if (run.stopped) {
        status = run.status;
        break;
      }
      ++programmed;
    }
    // The tally is written only when several radios were asked for, including after an early stop.
    if (radios > 1)
      console.err << "Programmed " << programmed << " of " << radios << " radios with "
                  << arguments.path << ".\n";
    return status;
  });
}

}  // namespace cli
