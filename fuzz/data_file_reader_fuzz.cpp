// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes given to the data file reader load without a crash, never reach
// past record 200, take only bands 1 and 2 and emergency channels that exist, and whatever
// they accept can be saved again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/data_file_reader.h"
#include "files/data_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const model::ProgrammingData previous;
  const files::DataFileRead read = files::read_data_file(input, previous);
  if (read.outcome != files::ReadOutcome::complete &&
      read.outcome != files::ReadOutcome::incomplete) {
    if (!(read.data == previous)) std::abort();  // a refused file changes nothing
    return 0;
  }
  const int total = model::total_channels(read.data);
  if (total < 0 || total > model::max_records) std::abort();
  // One band rule, and an emergency channel that exists (or none), for whatever is taken.
  if (read.data.band != model::band_uhf && read.data.band != model::band_vhf) std::abort();
  if (!model::emergency_channel_exists(read.data)) std::abort();
  const auto lines = files::data_file_lines(read.data);
  if (lines.size() != static_cast<std::size_t>(files::common_lines + files::block_lines * total))
    std::abort();
  return 0;
}
