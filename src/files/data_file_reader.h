// Loading a data file into a data set: the header test, every value in file order, and the
// group layout test that keeps an impossible file from touching the data.
#pragma once

#include <string_view>

#include "shell/programming_data.h"

namespace files {

enum class ReadOutcome {
  complete,           // every line the layout calls for was there
  incomplete,         // the file ended early; what it held was loaded
  not_data_file,      // the header word is not "MDX4710"
  impossible_layout,  // group count, channel counts or emergency channel cannot be right
};

struct DataFileRead {
  ReadOutcome outcome = ReadOutcome::complete;
  // The data set to use: the previous one with cleared channel records, the radio model of
  // the header and every value the file held; a refused file gives the previous one as is.
  shell::ProgrammingData data;
  int lines_expected = 0;  // 33 + 14 * total_channels of the layout read
  int lines_present = 0;   // lines the file has (a line end at the very end adds none)
};

// Reads `bytes` over a copy of `previous`. Values a short file does not reach keep their
// previous contents; values that cannot be numbers of their kind keep them too.
DataFileRead read_data_file(std::string_view bytes, const shell::ProgrammingData& previous);

}  // namespace files
