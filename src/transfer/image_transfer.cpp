// SPDX-License-Identifier: GPL-3.0-or-later
// The image on the wire in both directions. Nothing happens between two received bytes but
// storing them, and a word on the progress after a whole frame: the radio does not wait.
#include "transfer/image_transfer.h"

#include "transfer/image_decoder.h"

namespace transfer {

SendOutcome send_image(SerialLink& link, const RadioImage& image,
                       const std::function<bool()>& escape_pressed) {
  SendOutcome out;
  for (int pass = 0; pass < programming_passes; ++pass) {
    for (int k = 1; k <= image_records; ++k) {
      for (const std::uint8_t b : frame_record(k, image.record(k))) {
        out.ended = link.send_byte(b);
        if (!out.ended) return out;
        ++out.bytes_sent;
      }
      if (escape_pressed && escape_pressed()) {
        out.ended = platform::Failure{platform::FailureKind::cancelled, ""};
        return out;
      }
    }
  }
  out.ended = link.finish_sending();
  return out;
}

ReceiveOutcome receive_image(SerialLink& link, const std::function<bool()>& escape_pressed,
                             const std::function<void(long)>& received) {
  ReceiveOutcome out;
  if (const platform::Result<void> header = link.wait_for_header(escape_pressed); !header) {
    out.ended = header.failure();
    // The whole wait for the header timed out: the radio never started.
    if (header.failure().kind == platform::FailureKind::timed_out)
      out.ended = platform::Failure{platform::FailureKind::no_header, ""};
    return out;
  }
  out.stream.reserve(static_cast<std::size_t>(image_stream_bytes));
  out.stream.assign({0x60, 0x70, 0x80});
  while (out.stream.size() < static_cast<std::size_t>(image_stream_bytes)) {
    const platform::Result<std::uint8_t> read = link.receive_byte();
    if (!read) {
      out.ended = read.failure();
      return out;
    }
    out.stream.push_back(read.value());
    if (received && out.stream.size() % frame_bytes == 0)
      received(static_cast<long>(out.stream.size()));
  }
  return out;
}

}  // namespace transfer
