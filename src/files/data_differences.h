// SPDX-License-Identifier: GPL-3.0-or-later
// The differences of two data sets in the words of the program's windows, one line per value
// that differs, for `diff` of two files and for `verify` of a radio against a file.
#pragma once

#include <string>
#include <vector>

#include "model/programming_data.h"

namespace files {

// How the lines name the two data sets when only one of them has a group or a channel:
// "B.DAT", "the radio".
struct DataSetNames {
  std::string first;
  std::string second;
};

// Each value of `first` that `second` holds otherwise, as a line "place: label first -> second
// unit" ("group 2 channel 5: TX tone CTCSS 127.3 -> CTCSS 100.0"):
// radio model and band, the group layout, the emergency channel, the common data in the
// order of the COMMON DATA window (each sub-window after its switch), then the channels in
// group order with their fields in the order of the CHANNEL DATA window. Channels are
// compared by their group and channel number; a channel that only one set holds is one
// line. Values are compared as the windows show them: a tone code behind NO TONE, the contents
// of an empty channel, and a value shown only while a switch is on (the battery save times,
// the DTMF settings, the ANI and emergency codes ...) unless both sets have it on, are not
// differences of their own.
std::vector<std::string> data_differences(const model::ProgrammingData& first,
                                          const model::ProgrammingData& second,
                                          const DataSetNames& names);

}  // namespace files
