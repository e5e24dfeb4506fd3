// SPDX-License-Identifier: GPL-3.0-or-later
// One radio's programming run in a thread of its own: the seven passes sent as a single run
// sends them, paced by the port's own link, so that nothing another port or the console does
// can delay its bytes. The console reads how far it came while it runs.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/clock.h"
#include "transfer/image_transfer.h"
#include "transfer/radio_image.h"
#include "transfer/serial_link.h"

namespace cli {

class RadioRun {
 public:
  // Starts sending `image` over `link`; `stop` is asked after every record (from the run's
  // thread) and ends the run after the frame in progress.
  RadioRun(transfer::SerialLink& link, platform::Clock& clock, const transfer::RadioImage& image,
           std::function<bool()> stop);
  // A run still going is stopped after its frame in progress, and waited for.
  ~RadioRun();
  RadioRun(const RadioRun&) = delete;
  RadioRun& operator=(const RadioRun&) = delete;

  // Records sent so far, and the time they took on the port's clock.
  long records() const { return records_; }
  platform::Nanos elapsed() const { return elapsed_; }
  bool finished() const { return finished_; }
  // Once finished(): how far it came and how it ended.
  const transfer::SendOutcome& outcome();

 private:
  void run(transfer::SerialLink& link, platform::Clock& clock);

  transfer::RadioImage image_;
  std::function<bool()> stop_;
  std::atomic<long> records_ = 0;
  std::atomic<platform::Nanos> elapsed_ = 0;
  std::atomic<bool> finished_ = false;
  std::atomic<bool> abandoned_ = false;
  transfer::SendOutcome outcome_;
  std::thread thread_;
};

}  // namespace cli
