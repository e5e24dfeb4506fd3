// SPDX-License-Identifier: GPL-3.0-or-later
// A channel plan's names made into the radio's 3-character tags. Published plans name their
// channels "FRS 1", "GMRS 15" or "Marine 16"; the tag holds 0-9, A-Z, "*" and "#" only.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

inline constexpr std::size_t tag_length = 3;  // the Alphabet field of the channel editor

// The name upper-cased without the characters a tag cannot hold (blanks, "-", ".", "/",
// letters outside A-Z, ...); when that is longer than a tag, shortened so that a channel
// number at its end stays: up to its last two digits, the front filled with the name's first
// characters ("FRS 1" -> "FR1", "FRS 12" -> "F12", "CADY11" -> "C11"); a name that does not
// end in a digit keeps its first three characters ("NOAA" -> "NOA").
std::string tag_of_name(std::string_view name);

// The tag characters of the name, upper-cased, before any shortening ("FRS 1" -> "FRS1").
std::string tag_characters(std::string_view name);

}  // namespace exchange
