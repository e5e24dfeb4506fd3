// The verify subcommand.
#include "cli/verify_command.h"

#include <ostream>

#include "cli/check_command.h"
#include "cli/data_file_io.h"
#include "cli/image_differences.h"
#include "cli/radio_reception.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"

namespace cli {

int verify_command(Console& console, TransferServices& services, const model::Options& options,
                   const VerifyArguments& arguments) {
  const CheckedFile checked =
      load_checked_file(console, arguments.path, "the file gives no image to compare with");
  if (!checked.data) return checked.failure;
  const model::ProgrammingData& data = *checked.data;
  const transfer::RadioImage& expected = checked.image;

  return with_trace(console, services, arguments.link.trace, [&](TransferServices& io) -> int {
    const PortChoice choice = choose_port(io.port, options, arguments.link.port);
    if (choice.device.empty()) return report_failure(console, "verify", choice.problem);
    const Reception reception = receive_from_radio(console, io, choice.device, !arguments.yes);
    if (reception.status != exit_success) return reception.status;
    const transfer::RadioImage radio = transfer::unpack_radio_image(reception.stream);
    const std::vector<ImageDifference> differences = image_differences(radio, expected, data);
    if (differences.empty()) {
      console.out << "The radio holds " << arguments.path << " exactly.\n";
      return exit_success;
    }
    console.out << "The radio differs from " << arguments.path << " in " << differences.size()
                << (differences.size() == 1 ? " record:\n" : " records:\n");
    for (const ImageDifference& d : differences) console.out << difference_text(d, radio, expected);
    return exit_check_failed;
  });
}

}  // namespace cli
