// SPDX-License-Identifier: GPL-3.0-or-later
// The records of a received image that no image this program builds can hold: a disturbed
// line, not a radio's setting. Pure functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace transfer {

// The numbers (1..484) of the records that arrived damaged, in order, for the whole frames
// of `stream` (a received image from its header on; a shorter one is judged as far as it
// goes). A record is damaged when its frame's address bytes or role nibbles are not those of
// its place, or when it holds a value no data file can give it: a CTCSS tone or DCS code
// outside its list, or a tag byte other than a digit, a letter, * or # (0 for a blank).
// The band, the group layout and the emergency settings are never judged: the decoder
// answers for those.
std::vector<int> damaged_records(std::span<const std::uint8_t> stream);

// The first of them for a message: "record 212", "records 212 and 213",
// "records 212, 213, 214 and 40 more".
std::string damaged_records_text(const std::vector<int>& records);

}  // namespace transfer
