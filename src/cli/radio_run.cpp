// SPDX-License-Identifier: GPL-3.0-or-later
// A programming run on its own thread.
#include "cli/radio_run.h"

namespace cli {

RadioRun::RadioRun(transfer::SerialLink& link, platform::Clock& clock,
                   const transfer::RadioImage& image, std::function<bool()> stop)
    : image_(image), stop_(std::move(stop)) {
  thread_ = std::thread([this, &link, &clock] { run(link, clock); });
}

RadioRun::~RadioRun() {
  abandoned_ = true;
  if (thread_.joinable()) thread_.join();
}

void RadioRun::run(transfer::SerialLink& link, platform::Clock& clock) {
  const platform::Nanos started = clock.now();
  transfer::SendOutcome outcome = transfer::send_image(link, image_, [&] {
    ++records_;
    elapsed_ = clock.now() - started;
    return abandoned_ || (stop_ && stop_());
  });
  outcome_ = std::move(outcome);
  finished_ = true;  // after the outcome: the console reads it once this is set
}

const transfer::SendOutcome& RadioRun::outcome() {
  if (thread_.joinable()) thread_.join();
  return outcome_;
}

}  // namespace cli
