// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a channel plan as UTF-8, whatever program saved it: spreadsheets on older
// systems save names such as "Kanal Süd" in Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// The bytes as they are where they are UTF-8; every byte that is not part of a well-formed
// UTF-8 character is read as a Latin-1 character and written in UTF-8.
std::string utf8_text(std::string_view bytes);

}  // namespace exchange
