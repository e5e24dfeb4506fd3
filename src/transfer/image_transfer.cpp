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
        const LinkResult r = link.send_byte(b);
        if (!r.ok()) {
          out.status = TransferStatus::failed;
          out.error = r.error;
          return out;
        }
        ++out.bytes_sent;
      }
      if (escape_pressed && escape_pressed()) {
        out.status = TransferStatus::cancelled;
        return out;
      }
    }
  }
  const LinkResult drained = link.finish_sending();
  if (!drained.ok()) {
    out.status = TransferStatus::failed;
    out.error = drained.error;
  }
  return out;
}

ReceiveOutcome receive_image(SerialLink& link, const std::function<bool()>& escape_pressed,
                             const std::function<void(long)>& received) {
  ReceiveOutcome out;
  const LinkResult header = link.wait_for_header(escape_pressed);
  switch (header.status) {
    case LinkStatus::ok:
      break;
    case LinkStatus::cancelled:
      out.status = TransferStatus::cancelled;
      return out;
    case LinkStatus::timed_out:
      out.status = TransferStatus::no_header;
      return out;
    case LinkStatus::failed:
      out.status = TransferStatus::failed;
      out.error = header.error;
      return out;
  }
  out.stream.reserve(static_cast<std::size_t>(image_stream_bytes));
  out.stream.assign({0x60, 0x70, 0x80});
  while (out.stream.size() < static_cast<std::size_t>(image_stream_bytes)) {
    const LinkResult r = link.receive_byte();
    if (r.status == LinkStatus::ok) {
      out.stream.push_back(static_cast<std::uint8_t>(r.byte));
      if (received && out.stream.size() % frame_bytes == 0)
        received(static_cast<long>(out.stream.size()));
      continue;
    }
    out.status =
        r.status == LinkStatus::timed_out ? TransferStatus::timed_out : TransferStatus::failed;
    out.error = r.error;
    return out;
  }
  return out;
}

}  // namespace transfer
