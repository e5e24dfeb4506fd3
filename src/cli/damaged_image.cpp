// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a damaged image on the command line.
#include "cli/damaged_image.h"

#include <ostream>
#include <vector>

#include "transfer/image_damage.h"

namespace cli {

// The empty text is the sign that nothing is damaged, which judge_damage tests.
std::string damage_text(std::span<const std::uint8_t> stream) {
  const std::vector<int> damaged = transfer::damaged_records(stream);
  if (damaged.empty()) return "";
  return "the radio's data arrived damaged (" + transfer::damaged_records_text(damaged) +
         "); the transfer was probably disturbed";
}

int judge_damage(Console& console, std::span<const std::uint8_t> stream, std::string_view subject,
                 std::string_view refusal, std::string_view advice, bool accept_damaged) {
  const std::string damage = damage_text(stream);
  if (damage.empty()) return exit_success;
  if (!accept_damaged)
    return report_failure(console, subject,
                          std::string(refusal) + damage + ". " + std::string(advice));
  // An accepted stream still gives exit_success, so the caller goes on with the damaged data after
  // the warning.
  console.err << "mdx4710: " << subject << ": warning: " << damage << "; taken as it is\n";
  return exit_success;
}

}  // namespace cli
