// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the texts of CSV cells: blanks around them, letter case.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// Without blanks and tabs at either end.
std::string_view trimmed(std::string_view text);
// Letters a-z made upper case; other bytes unchanged.
std::string upper_case(std::string_view text);
bool same_ignoring_case(std::string_view a, std::string_view b);

}  // namespace exchange
