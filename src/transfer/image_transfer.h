// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a whole image over the link: the seven programming passes with a check for Esc
// after every record, and the reception of the image a radio sends when it is read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "transfer/radio_image.h"
#include "transfer/serial_link.h"

namespace transfer {

// How far a transfer came, and how it ended: done, or the failure that stopped it (cancelled,
// or the port's failure naming the device).
struct SendOutcome {
  long bytes_sent = 0;
  platform::Result<void> ended;
};

// Sends the image seven times, record by record; `escape_pressed` is asked after every
// record and stops the stream after the frame in progress (cancelled).
SendOutcome send_image(SerialLink& link, const RadioImage& image,
                       const std::function<bool()>& escape_pressed);

// The ends of a reading: done (the stream holds the 17,424 bytes of the image, header
// included), cancelled, no_header, timed_out (the stream holds what came) or the port's
// failure.
struct ReceiveOutcome {
  std::vector<std::uint8_t> stream;
  platform::Result<void> ended;
};

// Waits for the radio's header (Esc cancels), then takes the rest of the image. A byte that
// does not come within the receive time-out ends the reading: the image would be incomplete.
// `received` is told the bytes received so far (header included) after every frame.
ReceiveOutcome receive_image(SerialLink& link, const std::function<bool()>& escape_pressed,
                             const std::function<void(long)>& received = {});

}  // namespace transfer
