// SPDX-License-Identifier: GPL-3.0-or-later
// radio_sim: a radio on a pseudo-terminal, for trying Program and Read without a radio.
// It prints the device to name with --com1/--com2, then records or sends.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "recorder.h"
#include "sender.h"
#include "sim_pty.h"

namespace {

// The usage on standard output when asked for (--help, status 0), else on standard error as
// the answer to a command line that is wrong (status 2).
[[noreturn]] void usage(bool asked = false) {
  // The text is the same on both streams; only the stream and the exit status differ.
  std::fprintf(
      asked ? stdout : stderr,
      "usage: radio_sim record [--save FILE] [--idle-ms N] [--bytes N] [--runs N]\n"
      "       radio_sim send FILE [--start enter|config] [--delay-ms N] [--prefix HEX,..]\n"
      "                      [--stop-after N] [--fast] [--linger-ms N]\n"
      "       radio_sim --help\n"
      "The first line printed is the device to give the program (--com1 DEVICE).\n"
      "record: takes a programming run and checks frames, passes and pacing; with\n"
      "  --runs N, N runs in a row (one radio after another), each reported and saved\n"
      "  on its own (--save radio.img keeps radio-1.img, radio-2.img, ...).\n"
      "send: sends FILE (an image saved by record) once the radio is 'switched on':\n"
      "  with --start enter (default) when Enter is pressed here, with --start config\n"
      "  --delay-ms after the program has set up the line; says 'sending:' once the\n"
      "  first byte is on the line and 'sent:' when done.\n");
  std::exit(asked ? 0 : 2);
}

// Accepts only a whole non-negative decimal: "", "12x" and "-3" all end in usage with status 2.
long number(const char* text) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0) usage();
  return v;
}

// Splits comma-separated hex bytes, each 0..255: "1B,0a" gives {0x1B, 0x0A}; an empty item such as
// in "1B,,2" ends in usage.
std::vector<std::uint8_t> hex_list(const std::string& text) {
  std::vector<std::uint8_t> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t comma = text.find(',', pos);
    // With no comma left, comma is npos and the substring runs to the end of the text.
    const std::string item = text.substr(pos, comma - pos);
    char* end = nullptr;
    const long v = std::strtol(item.c_str(), &end, 16);
    if (item.empty() || *end != '\0' || v < 0 || v > 255) usage();
    out.push_back(static_cast<std::uint8_t>(v));
    pos = comma == std::string::npos ? text.size() : comma + 1;
  }
  return out;
}

// "radio-2.img" for run 2 of --save radio.img.
std::string run_file(const std::string& save, long run) {
  // A dot counts as an extension only after the last slash, so "dir.v2/radio" gives
  // "dir.v2/radio-2".
  const std::size_t slash = save.rfind('/');
  const std::size_t dot = save.rfind('.');
  const bool has_extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::size_t at = has_extension ? dot : save.size();
  // "radio.img" with run 2 gives "radio" + "-2" + ".img".
  return save.substr(0, at) + "-" + std::to_string(run) + save.substr(at);
}

int run_record(int argc, char** argv) {
  std::string save;
  long idle_ms = 3000;
  long bytes = 121968;
  long runs = 1;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // Every record option takes a value, so any token in the last position is a usage error.
    if (i + 1 >= argc) usage();
    if (a == "--save")
      save = argv[++i];
    else if (a == "--idle-ms")
      idle_ms = number(argv[++i]);
    else if (a == "--bytes")
      bytes = number(argv[++i]);
    else if (a == "--runs")
      runs = number(argv[++i]);
    else
      usage();
  }
  // Zero runs is refused here; number has already refused negatives.
  if (runs < 1) usage();
  // One pseudo-terminal serves every run, so the program keeps the same device from radio to
  // radio.
  const radio_sim::SimPty pty = radio_sim::open_sim_pty();
  bool all_good = true;
  for (long run = 1; run <= runs; ++run) {
    // Each run ends at its own last byte: the next radio's bytes start the next recording.
    const radio_sim::Recording r =
        radio_sim::record(pty, static_cast<std::size_t>(bytes), static_cast<int>(idle_ms));
    if (runs > 1) std::printf("run: %ld of %ld\n", run, runs);
    // With one run, or without --save, the name is used as given; --runs 3 with --save radio.img
    // saves radio-1.img to radio-3.img.
    const bool good = radio_sim::report(r, save.empty() || runs == 1 ? save : run_file(save, run));
    std::printf("result: %s\n", good ? "complete programming run" : "incomplete or malformed");
    std::fflush(stdout);
    // Every run is recorded and reported even after a failed one; the status is 1 if any failed.
    all_good = all_good && good;
  }
  return all_good ? 0 : 1;
}

int run_send(int argc, char** argv) {
  if (argc < 3) usage();
  radio_sim::SendPlan plan;
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "radio_sim: cannot read %s\n", argv[2]);
    return 2;
  }
  // The whole file, read in binary, becomes the image sent.
  plan.image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  bool on_config = false;
  long delay_ms = 0, linger_ms = 5000;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    // --fast is the only option without a value, so it is taken before the value check.
    if (a == "--fast") {
      plan.paced = false;
      continue;
    }
    if (i + 1 >= argc) usage();
    const std::string v = argv[++i];
    if (a == "--start")
      on_config = v == "config" ? true : v == "enter" ? false : (usage(), false);
    else if (a == "--delay-ms")
      delay_ms = number(v.c_str());
    else if (a == "--prefix")
      plan.prefix = hex_list(v);
    else if (a == "--stop-after")
      plan.stop_after = number(v.c_str());
    else if (a == "--linger-ms")
      linger_ms = number(v.c_str());
    else
      usage();
  }
  const radio_sim::SimPty pty = radio_sim::open_sim_pty();
  // With --start config, the line is polled every 10 ms until line_configured reports that the
  // program has set it up.
  if (on_config) {
    while (!radio_sim::line_configured(pty)) usleep(10'000);
  } else {
    std::fprintf(stderr, "Press Enter to switch the radio on (Monitor button held).\n");
    // Reads up to the end of the line; end of input also switches the radio on.
    for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
    }
  }
  // The delay applies with either start; 250 ms becomes 250,000,000 ns.
  radio_sim::sleep_until_ns(radio_sim::now_ns() + delay_ms * 1'000'000);
  // The callback handed to send prints the "sending:" line with the count bytes_to_send gives for
  // the plan.
  const long sent = radio_sim::send(pty, plan, [&plan] {
    std::printf("sending: %zu bytes\n", radio_sim::bytes_to_send(plan));
    std::fflush(stdout);
  });
  std::printf("sent: %ld\n", sent);
  std::fflush(stdout);
  // Stay on the line a while, as a radio stays switched on, so the program's last reads do
  // not see the line drop.
  radio_sim::sleep_until_ns(radio_sim::now_ns() + linger_ms * 1'000'000);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Help is looked for among all arguments first, so --help or -h wins wherever it stands.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) usage(true);
  if (argc < 2) usage();
  const std::string mode = argv[1];
  if (mode == "record") return run_record(argc, argv);
  if (mode == "send") return run_send(argc, argv);
  // Any mode other than record or send is a usage error.
  usage();
}
