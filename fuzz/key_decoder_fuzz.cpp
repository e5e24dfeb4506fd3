// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes a terminal sends decode without a crash; every key handed out is a
// real key, never more keys than bytes, and once the short wait has passed nothing is held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the character set and where the waits fall.
  const platform::Charset charset =
      (bytes[0] & 1) != 0 ? platform::Charset::utf8 : platform::Charset::eight_bit;
  const std::size_t burst = 1 + (bytes[0] >> 1) % 16;
  platform::KeyDecoder decoder(charset);
  std::size_t keys = 0;
  auto take = [&](bool waited) {
    for (const platform::Key& key : decoder.take_keys(waited)) {
      if (key.name == platform::KeyName::none) std::abort();
      ++keys;
    }
  };
  for (std::size_t i = 1; i < size; ++i) {
    decoder.add(platform::InputUnit::byte(bytes[i]));
    take(false);
    if (i % burst == 0) {
      take(true);
      if (decoder.holding()) std::abort();
    }
  }
  take(true);
  if (decoder.holding() || keys > size) std::abort();
  return 0;
}
