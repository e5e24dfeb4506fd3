// SPDX-License-Identifier: GPL-3.0-or-later
// The verify subcommand.
#include "cli/verify_command.h"

#include <ostream>

#include "cli/ani_option.h"
#include "cli/check_command.h"
#include "cli/damaged_image.h"
#include "cli/data_file_io.h"
#include "cli/radio_reception.h"
#include "cli/verify_report.h"
#include "transfer/image_decoder.h"

namespace cli {

int verify_command(Console& console, TransferServices& services, const model::Options& options,
                   const VerifyArguments& arguments) {
  // On failure, checked.failure already holds the exit status to return, and the reason has been
  // told.
  CheckedFile checked =
      load_checked_file(console, arguments.path, "the file gives no image to compare with");
  if (!checked.data) return checked.failure;
  // The ANI code is put into `checked` before the references below are taken from it.
  if (!arguments.ani.empty() &&
      !put_ani_code(console, checked, arguments.path, arguments.ani, "--ani"))
    return exit_usage_or_io;
  // These references into `checked` stay valid because with_trace runs the job before returning.
  const model::ProgrammingData& data = *checked.data;
  const transfer::RadioImage& expected = checked.image;

  return with_trace(console, services, arguments.link.trace, [&](TransferServices& io) -> int {
    // The port is chosen through io.port, so detection also goes through the traced port when
    // --trace is given.
    const PortChoice choice = choose_port(io.port, options, arguments.link.port);
    if (choice.device.empty()) return report_failure(console, "verify", choice.problem);
    const Reception reception = receive_from_radio(console, io, "verify", choice.device);
    if (reception.status != exit_success) return reception.status;
    // A damaged image stops verify with a non-zero status unless --accept-damaged was given.
    if (const int judged = judge_damage(
            console, reception.stream, "verify", "",
            "Read again, or add --accept-damaged to compare it as it is", arguments.accept_damaged);
        judged != exit_success)
      return judged;
    const VerifyReport report = verify_report(transfer::unpack_radio_image(reception.stream),
                                              expected, data, arguments.path, arguments.records);
    console.out << report.text << std::flush;
    // What was lost is told once, by finish_output, which knows why.
    if (!console.out) return exit_usage_or_io;
    // Images that differ give exit_check_failed, distinct from the usage and I/O status.
    return report.same ? exit_success : exit_check_failed;
  });
}

}  // namespace cli
