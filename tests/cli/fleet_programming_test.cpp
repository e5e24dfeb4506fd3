// SPDX-License-Identifier: GPL-3.0-or-later
// Programming a fleet on in-memory ports, each with its own fake clock: radios at once on
// several ports, their ANI codes, the keys that start the next radio, a port that fails,
// Ctrl-C, the log and the refusals before anything is sent.
#include "cli/fleet_programming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "cli/fleet_log.h"
#include "cli_fixture.h"
#include "files/sha256.h"
#include "platform/memory_serial_port.h"
#include "transfer/ani_numbering.h"
#include "transfer/data_check.h"

namespace cli {
namespace {

using platform::ms_ns;

// A port whose writes stop at write number `hold_at` (counted from 0) until released: the
// moment of a Ctrl-C pinned to a byte of its run.
class HeldPort : public platform::SerialPort {
 public:
  // Every call except write_byte goes straight to the wrapped port.
  explicit HeldPort(platform::SerialPort& inner) : inner_(inner) {}
  // writes_ starts at 0 and only counts up, so -1 never matches and the port never holds.
  long hold_at = -1;

  // Read under the mutex, because write_byte sets the flag on a port's thread while the key thread
  // polls it.
  bool reached() {
    std::lock_guard lock(mutex_);
    return reached_;
  }
  // If release comes before the writer reaches hold_at, the writer passes straight through,
  // because wait checks the flag first.
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

  bool present(const std::string& d) override { return inner_.present(d); }
  platform::Result<void> open(const std::string& d) override { return inner_.open(d); }
  void close() override { inner_.close(); }
  bool is_open() const override { return inner_.is_open(); }
  platform::Result<void> write_byte(std::uint8_t b) override {
    // The count is compared before it goes up, so hold_at 0 holds the first byte. The held byte
    // reaches the wrapped port only after release, so that port's written count stops at exactly
    // hold_at bytes.
    if (writes_++ == hold_at) {
      std::unique_lock lock(mutex_);
      reached_ = true;
      changed_.wait(lock, [this] { return released_; });
    }
    return inner_.write_byte(b);
  }
  platform::Result<std::uint8_t> read_byte(platform::Nanos t) override {
    return inner_.read_byte(t);
  }
  platform::Result<void> drain() override { return inner_.drain(); }

 private:
  platform::SerialPort& inner_;
  long writes_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reached_ = false;
  bool released_ = false;
};

// Keys typed as a technician types them: each once what it waits for has happened (on the
// console, which the keys are read beside). The input ends after the last key.
class ScriptedKeys : public platform::KeyInput {
 public:
  struct Key {
    char key;
    std::function<bool()> ready;
  };
  // Keys are taken strictly in order: a later key waits until the one in front is ready, even if
  // its own condition is already met.
  explicit ScriptedKeys(std::deque<Key> keys, platform::FakeClock& clock)
      : keys_(std::move(keys)), clock_(clock) {}

  // Each wait moves the console's fake clock on by the whole timeout, so timed waits in the
  // program pass without real time passing.
  std::optional<char> wait_key(platform::Nanos timeout) override {
    clock_.advance(timeout);
    // A key that is not ready yet gives nullopt, as if nothing was typed before the timeout.
    if (!keys_.empty() && keys_.front().ready()) {
      const char key = keys_.front().key;
      keys_.pop_front();
      return key;
    }
    // The ports' threads run meanwhile.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return std::nullopt;
  }
  // Once the last key has been taken, the input counts as ended; program_fleet then reports that
  // standard input has ended and starts no further radio.
  bool ended() const override { return keys_.empty(); }

 private:
  std::deque<Key> keys_;
  platform::FakeClock& clock_;
};

// Each port has a clock of its own, so the gaps between its writes are measured apart from the
// other ports and the console.
struct Line {
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  // Set only when a test wants to pin down Ctrl-C; the program is then handed the HeldPort in
  // place of the port.
  std::unique_ptr<HeldPort> held;
};

struct FleetProgramming : ::testing::Test, cli_testing::CliFixture {
  platform::FakeClock clock;  // the console's
  // The detection port lists every device, so the check that a device is there finds all three.
  platform::MemorySerialPort detection{clock};
  std::deque<Line> lines;
  std::size_t lines_given = 0;
  std::atomic<bool> ctrl_c = false;
  std::deque<ScriptedKeys::Key> keys;
  TransferServices services{
      detection, clock, [this] { return ctrl_c.load(); },
      [this] {
        // Each call hands out the next Line in order; at throws if the program asks for more lines
        // than the three that were built.
        Line& line = lines.at(lines_given++);
        if (line.held) return PortLine{*line.held, line.clock};
        return PortLine{line.port, line.clock};
      },
      [this] { return std::make_unique<ScriptedKeys>(std::move(keys), clock); }};
  model::Options options;

  // device(n) is /dev/ttyUSB(n-1): the lines are ttyUSB0 to ttyUSB2, in the order services gives
  // them out.
  FleetProgramming() {
    const int ports = 3;
    for (int i = 0; i < ports; ++i) {
      Line& line = lines.emplace_back();
      line.port.devices = {device(i + 1)};
      detection.devices.insert(device(i + 1));
    }
  }

  static std::string device(int n) { return "/dev/ttyUSB" + std::to_string(n - 1); }

  // Timing 1 is refused as ANI OFF, and ani_emergency 1 on record 1 leaves no channel set to ANI,
  // as the later tests show; these values make data that holds and sends a code.
  static model::ProgrammingData ani_data() {
    model::ProgrammingData data = uhf_data();
    data.common.ani_transmit_timing = 2;
    data.record(1).ani_emergency = 2;
    return data;
  }

  // What a radio with `code` is sent.
  static std::vector<std::uint8_t> stream_with(const model::ProgrammingData& data,
                                               const std::string& code) {
    // The expected bytes: the code set into the data, an image built with the reference frequency
    // from check_data, and its programming stream. Both value calls assume that the code and the
    // data are accepted.
    return transfer::programming_stream(
        transfer::build_radio_image(transfer::with_ani_code(data, code).value(),
                                    transfer::check_data(data).value().reference_frequency));
  }

  // Only the bytes are kept; their times are dropped.
  static std::vector<std::uint8_t> written(const platform::MemorySerialPort& port) {
    std::vector<std::uint8_t> bytes;
    for (const auto& w : port.written()) bytes.push_back(w.byte);
    return bytes;
  }

  // Once the console has shown `text` (the console is read on its own thread).
  std::function<bool()> shown(std::string text) {
    // err is where the console writes, and the key thread reads it while the ports' threads add to
    // it.
    return [this, text] { return err.str().find(text) != std::string::npos; };
  }

  ProgramArguments fleet(int ports, const std::string& path) {
    // Radios 0 programs one radio per port: two ports give "all 2 radios" in the first test. The
    // final true is yes, so every port starts without waiting for a key.
    ProgramArguments a{path, {device(1), ""}, 0, true};
    for (int n = 2; n <= ports; ++n) a.more_ports.push_back(device(n));
    return a;
  }

  std::vector<std::string> log_rows(const std::string& name) {
    std::vector<std::string> rows;
    std::string text = dir.read(name);
    // Rows are split at CRLF; any text after the last CRLF is dropped.
    for (std::size_t end; (end = text.find("\r\n")) != std::string::npos;) {
      rows.push_back(text.substr(0, end));
      text.erase(0, end + 2);
    }
    return rows;
  }
};

TEST_F(FleetProgramming, TwoPortsAtOnceEachRadioWithItsOwnCodeAndARowInTheLog) {
  const model::ProgrammingData data = ani_data();
  const std::string path = save("A.DAT", data);
  ProgramArguments a = fleet(2, path);
  a.ani_from = "119";
  a.log = dir.file("FLEET.csv");
  EXPECT_EQ(program_fleet(console, services, options, a), exit_success) << err.str();
  EXPECT_EQ(written(lines[0].port), stream_with(data, "119"));
  // Codes count up from 119, skipping any code with a 0 digit.
  EXPECT_EQ(written(lines[1].port), stream_with(data, "121"));  // 120 has a 0
  // Each port keeps the pace of a single run: 2 ms between bytes, never under 1.25 ms.
  for (const Line& line : lines) {
    if (line.port.written().empty()) continue;
    std::vector<platform::Nanos> gaps;
    const auto& w = line.port.written();
    for (std::size_t i = 1; i < w.size(); ++i) gaps.push_back(w[i].at - w[i - 1].at);
    std::sort(gaps.begin(), gaps.end());
    EXPECT_GE(gaps.front(), 1'250'000);
    EXPECT_EQ(gaps[gaps.size() / 2], 2 * ms_ns);
  }
  const std::string sha = files::sha256_hex(dir.read("A.DAT"));
  const std::vector<std::string> rows = log_rows("FLEET.csv");
  // The header and one row per radio.
  ASSERT_EQ(rows.size(), 3u) << dir.read("FLEET.csv");
  EXPECT_EQ(rows[0],
            "Radio,Port,ANI code,Data file,Data file SHA-256,Start,End,Passes sent,Result");
  std::vector<std::string> radios(rows.begin() + 1, rows.end());
  // The ports finish in any order; sorting works here because each row starts with a one-digit
  // radio number.
  std::sort(radios.begin(), radios.end());
  EXPECT_TRUE(radios[0].starts_with("1,/dev/ttyUSB0,119," + path + "," + sha +
                                    ",2026-03-14T14:32:00+00:00,"))
      << radios[0];
  // 7 passes sent and the result complete.
  EXPECT_TRUE(radios[0].ends_with(",7,complete")) << radios[0];
  EXPECT_TRUE(radios[1].starts_with("2,/dev/ttyUSB1,121,")) << radios[1];
  for (const std::string& line :
       {std::string("1 ttyUSB0  radio 1  ANI 119  started\n"),
        std::string("2 ttyUSB1  radio 2  ANI 121  pass 6 of 7 sent\n"),
        std::string("1 ttyUSB0  radio 1  ANI 119  sent 7 of 7 passes: check the LED\n"),
        std::string("2 ttyUSB1  done: all 2 radios have been started\n"),
        "Fleet with " + path + ": 2 of 2 radios complete, 0 stopped, 0 failed; the log is " +
            a.log + ".\n"})
    EXPECT_NE(err.str().find(line), std::string::npos) << line << '\n' << err.str();
}

// The next radio on a port starts with that port's key, once the port waits; without a key
// it never starts.
TEST_F(FleetProgramming, APortsKeyStartsItsNextRadio) {
  const model::ProgrammingData data = ani_data();
  const std::string path = save("A.DAT", data);
  ProgramArguments a = fleet(2, path);
  a.radios = 6;
  a.ani_from = "111";
  a.log = dir.file("FLEET.csv");
  // With yes, radio 1 starts on port 1 and radio 2 on port 2. Each later key starts the next radio
  // once its port has sent all 7 passes: radio 3 (113) on port 2, radio 4 (114) on port 1, radio 5
  // on port 2. Then the input ends, so radio 6 never starts.
  keys = {{'2', shown("2 ttyUSB1  radio 2  ANI 112  sent 7")},
          {'1', shown("1 ttyUSB0  radio 1  ANI 111  sent 7")},
          {'2', shown("2 ttyUSB1  radio 3  ANI 113  sent 7")}};
  // A radio that was not started makes the exit status exit_usage_or_io.
  EXPECT_EQ(program_fleet(console, services, options, a), exit_usage_or_io) << err.str();
  // 121968 bytes is one whole stream: 7 passes of 17424 bytes, each pass 484 records of 36 bytes.
  EXPECT_EQ(lines[0].port.written().size(), 2u * 121968u);
  std::vector<std::uint8_t> second = written(lines[1].port);
  ASSERT_EQ(second.size(), 3u * 121968u);
  const std::vector<std::uint8_t> code_113 = stream_with(data, "113");
  // The second stream on port 2 belongs to radio 3, with code 113.
  EXPECT_TRUE(std::equal(code_113.begin(), code_113.end(), second.begin() + 121968));
  const std::vector<std::uint8_t> code_114 = stream_with(data, "114");
  EXPECT_TRUE(
      std::equal(code_114.begin(), code_114.end(), written(lines[0].port).begin() + 121968));
  for (const char* line :
       {"2 ttyUSB1  waiting: connect the next radio, turn it on and press 2\n",
        "Standard input has ended: no further radio starts.\n",
        ": 5 of 6 radios complete, 0 stopped, 0 failed, 1 not started; the log is "})
    EXPECT_NE(err.str().find(line), std::string::npos) << line << '\n' << err.str();
  EXPECT_EQ(log_rows("FLEET.csv").size(), 6u);
}

TEST_F(FleetProgramming, WithoutYesEveryPortWaitsForItsKey) {
  const std::string path = save("A.DAT", ani_data());
  ProgramArguments a = fleet(2, path);
  a.yes = false;
  // Without yes, no port starts until its own key is pressed: only port 2's key comes, so port 1
  // writes nothing.
  keys = {{'2', [] { return true; }}};
  EXPECT_EQ(program_fleet(console, services, options, a), exit_usage_or_io) << err.str();
  EXPECT_TRUE(lines[0].port.written().empty());
  EXPECT_EQ(lines[1].port.written().size(), 121968u);
  EXPECT_NE(err.str().find("1 ttyUSB0  waiting: connect a radio, turn it on and press 1\n"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("2 ttyUSB1  radio 1  started\n"), std::string::npos) << err.str();
}

// A port whose adapter stops working ends its own radio; the others go on, and its key
// starts the next radio on it once the device opens again.
TEST_F(FleetProgramming, APortThatFailsEndsOnlyItsOwnRadio) {
  const std::string path = save("A.DAT", ani_data());
  ProgramArguments a = fleet(3, path);
  a.radios = 4;
  a.ani_from = "111";
  a.log = dir.file("FLEET.csv");
  // The writes fail after two whole passes and 100 bytes of the third, so the radio has had the
  // data twice and fails in pass 3.
  lines[1].port.fail_writes_after(2 * 17424 + 100);
  // The key is ready only once the failure has been shown; it also clears the failure, as if the
  // adapter were plugged in again, so radio 4 (114) can open the port and be sent on it.
  keys = {{'2', [this] {
             if (err.str().find("2 ttyUSB1  radio 2  ANI 112  failed") == std::string::npos)
               return false;
             lines[1].port.fail_writes_after(-1);  // plugged in again
             return true;
           }}};
  EXPECT_EQ(program_fleet(console, services, options, a), exit_usage_or_io) << err.str();
  EXPECT_EQ(lines[0].port.written().size(), 121968u);
  EXPECT_EQ(lines[2].port.written().size(), 121968u);
  // The 100 bytes sent before the failure are counted together with radio 4's whole stream.
  EXPECT_EQ(lines[1].port.written().size(), 2u * 17424u + 100u + 121968u);
  // The port is opened once for radio 2 and again for radio 4.
  EXPECT_EQ(lines[1].port.opens(), 2);
  EXPECT_NE(err.str().find("2 ttyUSB1  radio 2  ANI 112  failed in pass 3 of 7: /dev/ttyUSB1: "
                           "write failed (Input/output error); the radio has received the "
                           "whole data 2 times.\n"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find(": 3 of 4 radios complete, 0 stopped, 1 failed; the log"),
            std::string::npos)
      << err.str();
  const std::string log = dir.read("FLEET.csv");
  EXPECT_NE(log.find(",2,failed: /dev/ttyUSB1: write failed (Input/output error)\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("4,/dev/ttyUSB1,114,"), std::string::npos) << log;
}

// Ctrl-C stops each port after the record it is sending, and each port tells which radio
// stopped in which pass.
TEST_F(FleetProgramming, CtrlCStopsEveryPortAfterItsRecordInProgress) {
  const std::string path = save("A.DAT", ani_data());
  // All three ports are wrapped, but with two ports only the first two are used.
  for (Line& line : lines) line.held = std::make_unique<HeldPort>(line.port);
  // Two passes, then 100 records of 36 bytes, then the sixth byte of record 101. For the second
  // port, 40 is the fifth byte of record 2.
  lines[0].held->hold_at = 2 * 17424 + 100 * 36 + 5;  // within record 101 of pass 3
  lines[1].held->hold_at = 40;                        // within record 2 of pass 1
  ProgramArguments a = fleet(2, path);
  a.radios = 3;
  a.ani_from = "111";
  a.log = dir.file("FLEET.csv");
  // Ctrl-C is raised before the ports are released, so each port sees it while it finishes the
  // record that holds its stopped byte.
  keys = {{'1', [this] {
             if (!lines[0].held->reached() || !lines[1].held->reached()) return false;
             ctrl_c = true;
             lines[0].held->release();
             lines[1].held->release();
             return true;
           }}};
  // exit_interrupted; radio 3 is never started.
  EXPECT_EQ(program_fleet(console, services, options, a), exit_interrupted) << err.str();
  // The first port stops at the end of record 101 of pass 3; the second stops after two records.
  EXPECT_EQ(lines[0].port.written().size(), (2u * 484u + 101u) * 36u);
  EXPECT_EQ(lines[1].port.written().size(), 2u * 36u);
  for (const char* line :
       {"1 ttyUSB0  radio 1  ANI 111  stopped with Ctrl-C in pass 3 of 7: the radio "
        "has received the whole data 2 times. Check the LED.\n",
        "2 ttyUSB1  radio 2  ANI 112  stopped with Ctrl-C in pass 1 of 7: the radio "
        "has not been programmed. Program it again.\n",
        ": 0 of 3 radios complete, 2 stopped, 0 failed, 1 not started; the log"})
    EXPECT_NE(err.str().find(line), std::string::npos) << line << '\n' << err.str();
  const std::string log = dir.read("FLEET.csv");
  // The first port's row records 2 passes sent; the second port's row records 0.
  EXPECT_NE(log.find(",2,stopped in pass 3\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(",0,stopped in pass 1\r\n"), std::string::npos) << log;
}

TEST_F(FleetProgramming, WhatCannotBeSentIsRefusedBeforeAnything) {
  model::ProgrammingData no_dtmf = ani_data();
  no_dtmf.common.dtmf = 1;
  model::ProgrammingData no_timing = ani_data();
  no_timing.common.ani_transmit_timing = 1;
  const std::string path = save("A.DAT", ani_data());
  struct Case {
    std::vector<std::string> ports;
    std::string file, ani_from;
    int radios;
    std::string said;
  };
  // Each case is refused: a port given twice, a device that is not there, more than nine ports, a
  // code with a 0, a code with something other than a digit, codes that would run past 999 (998,
  // 999, then none), DTMF off (dtmf 1) and ANI Transmit Timing off (1).
  const Case cases[] = {
      {{device(1), device(1)}, path, "", 0, "mdx4710: --port: /dev/ttyUSB0 is given twice\n"},
      {{device(1), "/dev/ttyUSB7"},
       path,
       "",
       0,
       "mdx4710: program: /dev/ttyUSB7 is not there. Is the serial adapter plugged in?\n"},
      {std::vector<std::string>(10, device(1)), path, "", 0,
       "mdx4710: --port: at most 9 ports (a number key each)\n"},
      {{device(1), device(2)},
       path,
       "101",
       0,
       "mdx4710: --ani-from: 101 holds a 0, which the radio cannot send (it stores a blank); "
       "use the digits 1 to 9\n"},
      {{device(1), device(2)},
       path,
       "12a",
       0,
       "mdx4710: --ani-from: 12a takes only the digits 1 to 9\n"},
      {{device(1), device(2)},
       path,
       "998",
       3,
       "mdx4710: --ani-from: radio 3 would need a code after 999, the last of 3 digits "
       "without a 0; start lower, give a longer code or program fewer radios\n"},
      {{device(1), device(2)},
       save("NODTMF.DAT", no_dtmf),
       "111",
       0,
       "mdx4710: --ani-from: " + dir.file("NODTMF.DAT") +
           " has DTMF OFF: the radios would send no ANI code (turn DTMF on in Common Data)\n"},
      {{device(1), device(2)},
       save("NOANI.DAT", no_timing),
       "111",
       0,
       "mdx4710: --ani-from: " + dir.file("NOANI.DAT") +
           " has ANI Transmit Timing ANI OFF: the radios would hold no ANI code (choose when to "
           "send it in Common Data > DTMF)\n"},
  };
  for (const Case& c : cases) {
    err.str("");
    // Starts each case with the first line again, so lines handed out for an earlier case do not
    // carry over.
    lines_given = 0;
    ProgramArguments a{c.file, {c.ports.front(), ""}, c.radios, true};
    a.more_ports.assign(c.ports.begin() + 1, c.ports.end());
    a.ani_from = c.ani_from;
    a.log = dir.file("FLEET.csv");
    EXPECT_EQ(program_fleet(console, services, options, a), exit_usage_or_io);
    EXPECT_EQ(err.str(), c.said);
  }
  // No case sent a byte or created the log file.
  for (const Line& line : lines) EXPECT_TRUE(line.port.written().empty());
  EXPECT_FALSE(dir.exists("FLEET.csv"));
}

TEST_F(FleetProgramming, NoChannelSetToAniIsAWarning) {
  model::ProgrammingData data = ani_data();
  // No channel is set to ANI: a warning only; the radio is still sent the data with its code.
  data.record(1).ani_emergency = 1;
  ProgramArguments a = fleet(1, save("A.DAT", data));
  a.ani_from = "5";
  EXPECT_EQ(program_fleet(console, services, options, a), exit_success);
  EXPECT_NE(err.str().find(": warning: no channel is set to ANI; the radios hold their codes "
                           "but send them on no channel\n"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(written(lines[0].port), stream_with(data, "5"));
}

// With several ports each one has a trace of its own, named after its device.
TEST_F(FleetProgramming, EachPortHasItsOwnTrace) {
  // Each port's trace is the given name with its device name after a dot.
  options.trace_file = dir.file("t.txt");
  EXPECT_EQ(program_fleet(console, services, options, fleet(2, save("A.DAT", ani_data()))),
            exit_success);
  EXPECT_NE(dir.read("t.txt.ttyUSB0").find("open /dev/ttyUSB0\n"), std::string::npos);
  EXPECT_NE(dir.read("t.txt.ttyUSB1").find("open /dev/ttyUSB1\n"), std::string::npos);
  EXPECT_NE(dir.read("t.txt.ttyUSB1").find("all sent\n"), std::string::npos);
}

// On a terminal the status lines stay in place: each redraw goes back up to the first.
TEST_F(FleetProgramming, OnATerminalTheStatusLinesAreRedrawnInPlace) {
  // A console on a terminal 80 columns wide, so the display is redrawn in place.
  Console terminal{in, out, err, false, false, true, 80};
  ProgramArguments a = fleet(3, save("A.DAT", ani_data()));
  // Two radios over three ports: the third port gets none and is shown as done.
  a.radios = 2;
  EXPECT_EQ(program_fleet(terminal, services, options, a), exit_success);
  // Three status lines, so each redraw moves up two lines to reach the first.
  EXPECT_NE(err.str().find("\r\x1b[2A1 ttyUSB0  radio 1  "), std::string::npos);
  EXPECT_NE(err.str().find("\x1b[J1 ttyUSB0  radio 1  sent 7 of 7 passes: check the LED\n"),
            std::string::npos);
  EXPECT_NE(err.str().find("\n3 ttyUSB2  done: all 2 radios have been started\x1b[K"),
            std::string::npos);
  EXPECT_TRUE(lines[2].port.written().empty());
}

}  // namespace
}  // namespace cli
