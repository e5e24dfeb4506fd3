// SPDX-License-Identifier: GPL-3.0-or-later
// Problem texts of an import.
#include "exchange/plan_problem.h"

#include "exchange/cell_text.h"

namespace exchange {

// Cuts the text at each bar, trims each part, skips empty parts such as the one after a closing
// bar, and joins the rest with single blanks; an empty text gives "".
std::string one_sentence(std::string_view box_text) {
  std::string sentence;
  while (!box_text.empty()) {
    const std::size_t bar = box_text.find('|');
    const std::string_view part = trimmed(box_text.substr(0, bar));
    box_text = bar == std::string_view::npos ? std::string_view{} : box_text.substr(bar + 1);
    if (part.empty()) continue;
    if (!sentence.empty()) sentence += ' ';
    sentence += part;
  }
  return sentence;
}

}  // namespace exchange
