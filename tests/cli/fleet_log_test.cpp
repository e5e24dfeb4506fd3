// SPDX-License-Identifier: GPL-3.0-or-later
// The fleet log's rows and file, and the console's status lines.
#include "cli/fleet_log.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/fleet_display.h"
#include "support/scratch_files.h"

namespace cli {
namespace {

// The offset is in minutes east of UTC: -330 gives -05:30 and 345 gives +05:45, so the hours and
// minutes are each padded to two digits and the sign is kept for offsets of less than an hour.
TEST(FleetLog, TimesAreLocalWithTheirOffset) {
  struct Case {
    int offset;
    const char* text;
  };
  const Case cases[] = {{0, "2026-03-14T09:05:07+00:00"},
                        {60, "2026-03-14T09:05:07+01:00"},
                        {-330, "2026-03-14T09:05:07-05:30"},
                        {345, "2026-03-14T09:05:07+05:45"}};
  for (const Case& c : cases)
    EXPECT_EQ(iso8601({2026, 3, 14, 9, 5, 7, c.offset}), c.text) << c.offset;
}

TEST(FleetLog, ARowQuotesWhatNeedsIt) {
  // The fields are, in order, the radio, port, ANI code, data file, its SHA-256, start, end,
  // passes sent and result.
  FleetLogRow row{12,
                  "/dev/ttyUSB0",
                  "127",
                  "Van fleet, \"north\".DAT",
                  std::string(64, 'a'),
                  {2026, 3, 14, 9, 5, 7, 60},
                  {2026, 3, 14, 9, 9, 11, 60},
                  3,
                  "failed: /dev/ttyUSB0: write failed (Input/output error)"};
  // Only the file name holds a comma and quotes, so it is the one field in quotes, each inner
  // quote doubled; every row ends with CRLF.
  EXPECT_EQ(fleet_log_line(row), "12,/dev/ttyUSB0,127,\"Van fleet, \"\"north\"\".DAT\"," +
                                     std::string(64, 'a') +
                                     ",2026-03-14T09:05:07+01:00,2026-03-14T09:09:11+01:00,3,"
                                     "failed: /dev/ttyUSB0: write failed (Input/output error)\r\n");
}

// The header goes into a new file only; every row is in the file as soon as it is added.
TEST(FleetLog, TheHeaderOnlyWhenTheFileIsNew) {
  testing_support::ScratchFiles dir;
  const std::string path = dir.file("FLEET.csv");
  FleetLogRow row;
  row.radio = 1;
  row.result = "complete";
  {
    platform::Result<FleetLog> log = FleetLog::open(path);
    ASSERT_TRUE(log.ok());
    EXPECT_EQ(dir.read("FLEET.csv"), fleet_log_header());
    // add writes through at once: the file is read while the log is still open and already holds
    // the row.
    ASSERT_TRUE(log.value().add(row).ok());
    EXPECT_EQ(dir.read("FLEET.csv"), fleet_log_header() + fleet_log_line(row));
  }
  row.radio = 2;
  // Opening a file that exists appends to it and writes no second header.
  platform::Result<FleetLog> again = FleetLog::open(path);
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(again.value().add(row).ok());
  FleetLogRow first = row;
  first.radio = 1;
  EXPECT_EQ(dir.read("FLEET.csv"),
            fleet_log_header() + fleet_log_line(first) + fleet_log_line(row));
  // open fails when the folder does not exist; it does not create it.
  EXPECT_FALSE(FleetLog::open(dir.file("no/such/folder.csv")).ok());
}

TEST(FleetDisplay, PlainLinesWhereThereIsNoTerminal) {
  std::ostringstream err;
  // This display is not on a terminal, has two lines and width 0. status and draw write nothing
  // here; only event and note lines appear, each ending in a newline, and finish adds nothing.
  FleetDisplay display(err, false, 2, 0);
  display.status(0, "1 ttyUSB0  radio 1  Pass 1 of 7");
  display.draw();
  display.event(1, "2 ttyUSB1  waiting: connect a radio, turn it on and press 2");
  display.note("1 ttyUSB0  radio 1  sent 7 of 7 passes: check the LED");
  display.finish();
  EXPECT_EQ(err.str(),
            "2 ttyUSB1  waiting: connect a radio, turn it on and press 2\n"
            "1 ttyUSB0  radio 1  sent 7 of 7 passes: check the LED\n");
}

// On a terminal the lines are drawn again from the first, a note goes above them, and lines
// are cut to the terminal's width.
TEST(FleetDisplay, StatusLinesInPlaceOnATerminal) {
  std::ostringstream err;
  // On a terminal with width 20, each status line is cut to 19 characters and ends with
  // erase-to-end-of-line; there is no newline after the last line, so the cursor stays on it.
  FleetDisplay display(err, true, 2, 20);
  display.status(0, "1 ttyUSB0  radio 1  Pass 1 of 7");
  display.status(1, "2 ttyUSB1  waiting");
  display.draw();
  EXPECT_EQ(err.str(), "1 ttyUSB0  radio 1 \x1b[K\n2 ttyUSB1  waiting\x1b[K");
  err.str("");
  display.event(1, "2 ttyUSB1  radio 2");
  // A redraw returns to the start of the line, moves up one line (one fewer than the status
  // lines), and writes every line again.
  EXPECT_EQ(err.str(), "\r\x1b[1A1 ttyUSB0  radio 1 \x1b[K\n2 ttyUSB1  radio 2\x1b[K");
  err.str("");
  display.note("a line that stays, longer than the terminal");
  // A note clears from the first status line down, is written whole with a newline (not cut to the
  // width), and the status lines are drawn below it.
  EXPECT_EQ(err.str(),
            "\r\x1b[1A\x1b[Ja line that stays, longer than the terminal\n"
            "1 ttyUSB0  radio 1 \x1b[K\n2 ttyUSB1  radio 2\x1b[K");
  err.str("");
  display.finish();
  // finish only moves below the status lines.
  EXPECT_EQ(err.str(), "\n");
  // The port label drops "/dev/"; with an empty third argument the radio label adds just "  radio
  // 12".
  EXPECT_EQ(fleet_port_label(3, "/dev/pts/4"), "3 pts/4");
  EXPECT_EQ(fleet_radio_label("3 pts/4", 12, ""), "3 pts/4  radio 12");
}

}  // namespace
}  // namespace cli
