// SPDX-License-Identifier: GPL-3.0-or-later
// The reception of a radio's image on the command line.
#include "cli/radio_reception.h"

#include <ostream>

#include "cli/progress_display.h"
#include "cli/reception_port.h"
#include "transfer/image_decoder.h"
#include "transfer/image_header.h"
#include "transfer/image_transfer.h"

namespace cli {

namespace {

constexpr platform::Nanos header_wait_ns = transfer::header_timeout_ticks * transfer::tick_ns;

// The bytes the port hands over, on the progress bar. The bar starts with the image: after the
// header bytes 60 70 80 that the wait took, found by the wait's own rule.
struct ImageBytes {
  ProgressDisplay& progress;
  bool receiving = false;
  long received = 0;
  int header_matched = 0;

  void take(std::uint8_t byte) {
    if (receiving) {
      progress.update(++received, 0);
      return;
    }
    header_matched = transfer::header_progress(header_matched, byte);
    if (header_matched == 3) {
      receiving = true;
      received = 3;
      progress.start(transfer::image_stream_bytes, 0);
    }
  }
};

// Tells the user to switch the radio on and waits for its image, counting down the seconds
// left for its header.
transfer::ReceiveOutcome wait_for_image(ProgressDisplay& progress, TransferServices& services,
                                        transfer::SerialLink& link, const std::string& device) {
  // The reading starts at once: a radio switched on before the user looks back at the
  // screen sends into the port, which keeps every byte until it is read.
  progress.note("Turn on the radio on " + device +
                " with the Monitor button held; the reading starts by itself.");
  progress.note("Waiting for the radio (up to " +
                std::to_string(header_wait_ns / 1'000'000'000 + 1) + " s; Ctrl-C cancels)...");
  const platform::Nanos waiting_since = services.clock.now();
  return transfer::receive_image(link, [&] {
    const platform::Nanos left = header_wait_ns - (services.clock.now() - waiting_since);
    progress.status("Waiting for the radio: " +
                    std::to_string(left > 0 ? (left + 999'999'999) / 1'000'000'000 : 0) +
                    " s left (Ctrl-C cancels)");
    return services.interrupted();
  });
}

int report_interrupted(Console& console, const ImageBytes& bytes) {
  console.err << "mdx4710: reading stopped with Ctrl-C"
              << (bytes.receiving ? " after " + std::to_string(bytes.received) + " of " +
                                        std::to_string(transfer::image_stream_bytes) + " bytes"
                                  : std::string(" while waiting for the radio"))
              << '\n';
  return exit_interrupted;
}

// A reception that ended without an image: a radio that never started or stopped is told
// under the device, a failure of the port under `command`.
int report_reception_failure(Console& console, const std::string& command,
                             const std::string& device, const transfer::ReceiveOutcome& outcome) {
  switch (outcome.ended.failure().kind) {
    case platform::FailureKind::no_header:
      return report_failure(console, device,
                            "Communication failed: the radio did not start sending within " +
                                std::to_string(header_wait_ns / 1'000'000'000 + 1) + " s");
    case platform::FailureKind::timed_out:
      return report_failure(console, device,
                            "the radio stopped sending after " +
                                std::to_string(outcome.stream.size()) + " of " +
                                std::to_string(transfer::image_stream_bytes) + " bytes");
    default:
      return report_failure(console, command, outcome.ended.failure().reason);
  }
}

}  // namespace

Reception receive_from_radio(Console& console, TransferServices& services,
                             const std::string& command, const std::string& device) {
  ProgressDisplay progress(console.err, console.err_is_terminal, services.clock);
  ImageBytes bytes{progress};
  ReceptionPort port(
      services.port, [&](std::uint8_t byte) { bytes.take(byte); }, services.interrupted);
  transfer::SerialLink link(port, services.clock);
  if (const platform::Result<void> opened = link.open_port(device); !opened) {
    return {report_failure(console, command, platform::reason_and_advice(opened.failure())), {}};
  }
  transfer::ReceiveOutcome outcome = wait_for_image(progress, services, link, device);
  progress.end();
  if (services.interrupted()) return {report_interrupted(console, bytes), {}};
  if (outcome.ended) return {exit_success, std::move(outcome.stream)};
  return {report_reception_failure(console, command, device, outcome), {}};
}

}  // namespace cli
