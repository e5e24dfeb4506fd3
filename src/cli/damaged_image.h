// SPDX-License-Identifier: GPL-3.0-or-later
// How read, verify and decode tell an image that arrived damaged on the line, and take it
// only when --accept-damaged says so.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "cli/console.h"

namespace cli {

// "the radio's data arrived damaged (records 212, 213, 214 and 30 more); the transfer was
// probably disturbed"; "" when no record of the stream is damaged (damaged_records).
std::string damage_text(std::span<const std::uint8_t> stream);

// For a damaged stream: refused ("mdx4710: <subject>: <refusal><damage_text>. <advice>",
// exit_usage_or_io), or with `accept_damaged` a warning ("...; taken as it is") and
// exit_success. exit_success for a whole stream.
int judge_damage(Console& console, std::span<const std::uint8_t> stream, std::string_view subject,
                 std::string_view refusal, std::string_view advice, bool accept_damaged);

}  // namespace cli
