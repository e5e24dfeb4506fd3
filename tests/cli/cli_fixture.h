// SPDX-License-Identifier: GPL-3.0-or-later
// A small fixture for the subcommand tests: a temporary directory, data files written into
// it, the bytes a radio is sent or sends, and a console of string streams whose output the
// tests read back.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "files/data_file_writer.h"
#include "model/programming_data.h"
#include "support/scratch_files.h"
#include "transfer/data_check.h"
#include "transfer/radio_image.h"

namespace cli_testing {

struct CliFixture {
  testing_support::ScratchFiles dir;
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  cli::Console console{in, out, err};

  // Two groups of UHF channels on a 12.5 kHz raster.
  static model::ProgrammingData uhf_data() {
    model::ProgrammingData data;
    data.group_count = 2;
    data.channels_per_group[1] = 4;
    data.channels_per_group[2] = 5;
    for (int r = 1; r <= 9; ++r) {
      data.record(r).rx_frequency = 450.0 + 0.0125 * r;
      data.record(r).tx_frequency = 455.0 + 0.025 * r;
    }
    data.record(3).rx_tone_type = 2;
    data.record(3).rx_tone_code = 12;
    return data;
  }

  // The first `n` bytes a programming run of `data` sends, with the channel step its check
  // finds: 17,424 are the image once, as a radio sends it when it is read.
  static std::vector<std::uint8_t> stream_of(const model::ProgrammingData& data, std::size_t n) {
    std::vector<std::uint8_t> s = transfer::programming_stream(
        transfer::build_radio_image(data, transfer::check_data(data).value().reference_frequency));
    s.resize(n);
    return s;
  }

  std::string save(const std::string& name, const model::ProgrammingData& data) {
    dir.write(name, files::data_file_bytes(data));
    return dir.file(name);
  }
};

}  // namespace cli_testing
