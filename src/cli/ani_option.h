// SPDX-License-Identifier: GPL-3.0-or-later
// A radio's own ANI code put into a checked data file (`--ani CODE`, `--ani-from CODE`), and
// the words for a code or a numbering that cannot be used.
#pragma once

#include <string>
#include <string_view>

#include "cli/check_command.h"
#include "cli/console.h"
#include "transfer/ani_numbering.h"

namespace cli {

// "holds a 0, which the radio cannot send (it stores a blank); use the digits 1 to 9".
std::string ani_code_fault_text(transfer::AniCodeFault fault);
// Why a fleet cannot be numbered from `first`, for `--ani-from`.
std::string ani_numbering_text(const transfer::AniNumberingProblem& problem,
                               std::string_view first);
// Why `path`'s data takes no ANI code.
std::string ani_data_text(const transfer::AniDataProblem& problem, std::string_view path,
                          std::string_view option);

// `checked` with `code` as its ANI code: the data and the image a radio with that code is
// sent. A code the data cannot take is told on the console ("mdx4710: --ani: ..."); false
// then, and `checked` is left as it was.
bool put_ani_code(Console& console, CheckedFile& checked, const std::string& path,
                  const std::string& code, std::string_view option);

// The warning when no channel of the data is set to ANI; nothing otherwise.
void warn_without_ani_channel(Console& console, const model::ProgrammingData& data,
                              std::string_view path);

}  // namespace cli
