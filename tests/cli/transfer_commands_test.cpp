// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer subcommands on an in-memory port and a fake clock: what goes out, what comes
// back, Ctrl-C, a radio that does not answer or stops, and the files written or not.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "cli/check_command.h"
#include "cli/decode_command.h"
#include "cli/image_command.h"
#include "cli/ports_command.h"
#include "cli/program_command.h"
#include "cli/read_command.h"
#include "cli/verify_command.h"
#include "cli_fixture.h"
#include "platform/memory_serial_port.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace cli {
namespace {

using platform::ms_ns;

// Members are initialised in declaration order, so clock must stay above port and port above
// services: the port is built on the clock, and services holds references to both of them.
struct TransferCommands : ::testing::Test, cli_testing::CliFixture {
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  // For example, with 2 the first two questions answer no, and the third and every later one
  // answer Ctrl-C.
  int interrupt_after = -1;  // Ctrl-C at the nth question, -1 never
  // Counts every call of the interrupt question across runs; nothing resets it but a test itself,
  // as ReadFailuresWriteNothing does before each case.
  int questions = 0;
  // The question lambda reads interrupt_after on each call, so a test can change it between runs
  // without rebuilding the services.
  TransferServices services{port, clock, [this] {
                              ++questions;
                              return interrupt_after >= 0 && questions > interrupt_after;
                            }};
  model::Options options;

  // Two devices the port will open; the tests expect /dev/ttyS0 to be taken as COM1 when no port
  // is named, while /dev/pts/4 is only used when a test names it.
  TransferCommands() { port.devices = {"/dev/ttyS0", "/dev/pts/4"}; }

  // Keeps only the byte of each write-log entry, in order, so it can be compared with a stream
  // built by stream_of.
  std::vector<std::uint8_t> written() const {
    std::vector<std::uint8_t> bytes;
    for (const auto& w : port.written()) bytes.push_back(w.byte);
    return bytes;
  }
  // The radio sends its image at the line rate, a little after it is asked.
  void radio_sends(const std::vector<std::uint8_t>& bytes) {
    port.arrive(bytes, ms_ns + ms_ns / 4);
  }
};

// One newline on standard input answers the Enter prompt. 121968 bytes is seven passes of 17424
// bytes each, and a pass is 484 records of 36 bytes.
TEST_F(TransferCommands, ProgramSendsTheSevenPassesToComOneAfterEnter) {
  in.str("\n");
  const model::ProgrammingData data = uhf_data();
  EXPECT_EQ(program_command(console, services, options, {save("A.DAT", data), {}, 1, false}),
            exit_success);
  EXPECT_EQ(port.opened(), "/dev/ttyS0");
  EXPECT_EQ(written(), stream_of(data, 121968));
  EXPECT_NE(err.str().find("Turn on the KV7700 radio on /dev/ttyS0, then press Enter"),
            std::string::npos);
  EXPECT_NE(err.str().find("pass 7 of 7 sent"), std::string::npos);
  EXPECT_NE(err.str().find("all 7 passes sent (121968 bytes). If the LED is blinking"),
            std::string::npos);
}

// Three newlines answer the three prompts, one before each radio. The pair after the path is port
// and trace, as TheTraceHoldsEveryByteSent shows, so here the port is named and no trace is kept.
TEST_F(TransferCommands, ProgramSeveralRadiosAsksBeforeEachAndSumsUp) {
  in.str("\n\n\n");
  const std::string path = save("A.DAT", uhf_data());
  EXPECT_EQ(program_command(console, services, options, {path, {"/dev/pts/4", ""}, 3, false}),
            exit_success);
  EXPECT_EQ(port.written().size(), 3u * 121968u);
  EXPECT_NE(err.str().find("Radio 3 of 3: Turn on"), std::string::npos);
  EXPECT_NE(err.str().find("Programmed 3 of 3 radios with " + path), std::string::npos);
}

TEST_F(TransferCommands, CtrlCStopsAfterTheFrameInProgressAndSaysWhere) {
  in.str("\n\n");
  // With the prompt as question 1, question 584 is the first to answer Ctrl-C. The expected write
  // count is 584 records of 36 bytes (21024 bytes), which is record 100 of pass 2 because a pass
  // holds 484 records.
  interrupt_after = 484 + 99;  // the prompt asks once, then once per record
  const std::string path = save("A.DAT", uhf_data());
  // The run ends after the first radio, so the second newline is never read and the summary counts
  // 0 radios programmed.
  EXPECT_EQ(program_command(console, services, options, {path, {}, 2, true}), exit_interrupted);
  EXPECT_EQ(port.written().size(), (484u + 100u) * 36u);
  EXPECT_NE(err.str().find("Radio 1 of 2: stopped with Ctrl-C in pass 2, record 100 (21024 of "
                           "121968 bytes sent): the radio has received the whole data once. If "
                           "the LED is blinking, programming was successful; if it is not "
                           "blinking, programming has failed.\n"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("Programmed 0 of 2 radios"), std::string::npos);
}

TEST_F(TransferCommands, ProgramSendsNothingWhenTheCheckFailsOrNobodyAnswers) {
  model::ProgrammingData bad = uhf_data();
  // Record 7 is group 2, channel 3. The test expects this frequency to fail the check, and the
  // port must then never be opened.
  bad.record(7).rx_frequency = 450.0025;
  EXPECT_EQ(program_command(console, services, options, {save("BAD.DAT", bad), {}, 1, true}),
            exit_check_failed);
  EXPECT_EQ(port.opens(), 0);
  EXPECT_NE(err.str().find("group 2, channel 3"), std::string::npos);

  // With standard input empty, the prompt gets no answer; the run must fail without writing to the
  // port.
  in.str("");  // standard input ends at the prompt
  EXPECT_EQ(program_command(console, services, options, {save("A.DAT", uhf_data()), {}, 1, false}),
            exit_usage_or_io);
  EXPECT_TRUE(port.written().empty());
  EXPECT_NE(err.str().find("standard input ended; add --yes"), std::string::npos);
}

// The prompt ends its own line unless the answer is typed on the terminal that shows it, and
// the messages after it start on a line of their own either way.
TEST_F(TransferCommands, ThePromptEndsItsLineUnlessTheAnswerIsTypedOnTheTerminal) {
  // The prompt must end its line in all four terminal cases. Only when both standard input and
  // standard error are terminals does a space come before the newline.
  const std::string path = save("A.DAT", uhf_data());
  const std::string prompt =
      "Turn on the KV7700 radio on /dev/ttyS0, then press Enter (Ctrl-C stops).";
  const std::string ended = "mdx4710: standard input ended; add --yes to start without asking\n";
  struct Case {
    bool in_terminal, err_terminal;
    std::string expected;
  };
  const Case cases[] = {
      {false, false, prompt + "\n" + ended},
      {true, false, prompt + "\n" + ended},
      {false, true, prompt + "\n" + ended},
      {true, true, prompt + " \n" + ended},  // the cursor stays after the prompt at the end
  };
  for (const Case& c : cases) {
    std::istringstream no_answer;
    std::ostringstream shown;
    // Built fresh for each case, so the shown text holds only this run's prompt and message.
    Console at{no_answer, out, shown, c.in_terminal, false, c.err_terminal};
    EXPECT_EQ(program_command(at, services, options, {path, {}, 1, false}), exit_usage_or_io);
    EXPECT_EQ(shown.str(), c.expected) << c.in_terminal << c.err_terminal;
  }
  // With an answer on the fixture's own console, the prompt is still followed by a plain newline
  // before anything else.
  in.str("\n");
  EXPECT_EQ(program_command(console, services, options, {path, {}, 1, false}), exit_success);
  EXPECT_EQ(err.str().substr(0, prompt.size() + 1), prompt + "\n");
}

TEST_F(TransferCommands, PortsThatCannotBeUsedAreNamed) {
  const std::string path = save("A.DAT", uhf_data());
  // Only /dev/ttyS0 and /dev/pts/4 are known to the port, so COM2 finds none of its candidates.
  // The message names the devices it tried and the options that would name one.
  EXPECT_EQ(program_command(console, services, options, {path, {"COM2", ""}, 1, true}),
            exit_usage_or_io);
  EXPECT_NE(err.str().find("COM2: no serial port found (tried /dev/ttyS1, /dev/ttyUSB1 or "
                           "/dev/ttyACM1); name the device with --com2 DEVICE or --port DEVICE"),
            std::string::npos);
  // With no devices known, a --com1 device is reported as not serial. A device named directly is
  // reported as absent.
  port.devices.clear();
  options.com1_device = "/dev/ttyUSB7";
  EXPECT_EQ(program_command(console, services, options, {path, {}, 1, true}), exit_usage_or_io);
  EXPECT_NE(err.str().find("COM1: /dev/ttyUSB7 (given with --com1) is not a serial device"),
            std::string::npos);
  EXPECT_EQ(program_command(console, services, options, {path, {"/dev/ttyUSB9", ""}, 1, true}),
            exit_usage_or_io);
  EXPECT_NE(err.str().find("/dev/ttyUSB9 is not there. Is the serial adapter plugged in?"),
            std::string::npos);
  // Ports that cannot be used must fail before any byte goes out.
  EXPECT_TRUE(port.written().empty());
}

TEST_F(TransferCommands, TheTraceHoldsEveryByteSent) {
  in.str("\n");
  EXPECT_EQ(program_command(console, services, options,
                            {save("A.DAT", uhf_data()), {"", dir.file("trace.txt")}, 1, false}),
            exit_success);
  const std::string trace = dir.read("trace.txt");
  EXPECT_NE(trace.find("open /dev/ttyS0\n"), std::string::npos);
  // The trace writes sent bytes in hex after " > "; this is the first line of the stream, sixteen
  // bytes long.
  EXPECT_NE(trace.find(" > 60 70 80 90 47 51 41 5F 48 50 40 50 40 50 40 50\n"), std::string::npos);
  EXPECT_NE(trace.find("all sent\n"), std::string::npos);
}

// A trace the disk cannot take is told after the transfer, which itself went well.
TEST_F(TransferCommands, AnIncompleteTraceIsTold) {
  in.str("\n");
  // The trace goes to /dev/full, which refuses every write, yet the run keeps exit_success: only
  // the trace is told as incomplete.
  EXPECT_EQ(program_command(console, services, options,
                            {save("A.DAT", uhf_data()), {"", "/dev/full"}, 1, false}),
            exit_success);
  EXPECT_NE(
      err.str().find("mdx4710: /dev/full: the trace is incomplete: No space left on device\n"),
      std::string::npos)
      << err.str();
}

TEST_F(TransferCommands, ReadSavesWhatTheRadioHolds) {
  const model::ProgrammingData data = uhf_data();
  std::vector<std::uint8_t> stream = stream_of(data, 17424);
  std::vector<std::uint8_t> sent = stream;
  // The radio's reply carries a stray byte in front; the saved file must match the decoding of the
  // stream without it.
  sent.insert(sent.begin(), 0x55);  // a radio may start with a stray byte
  radio_sends(sent);
  // Nothing on standard input: the reading starts by itself.
  EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, false}),
            exit_success)
      << err.str();
  // Decoding the clean stream with default options gives the reference the saved file is compared
  // with.
  const platform::Result<transfer::DecodedImage> decoded = transfer::decode_radio_image(stream, {});
  EXPECT_EQ(dir.read("OUT.DAT"), files::data_file_bytes(decoded.value().data));
  // 146 characters covers exactly the two opening lines: the instruction and the waiting notice
  // with its 83 s limit.
  EXPECT_EQ(err.str().substr(0, 146),
            "Turn on the radio on /dev/ttyS0 with the Monitor button held; the reading starts by "
            "itself.\nWaiting for the radio (up to 83 s; Ctrl-C cancels)...\n");
  EXPECT_NE(err.str().find(": saved a KV7700 UHF radio, 2 groups, 9 channels"), std::string::npos);

  // The reading is kept from its header on; decode makes the same data file of it.
  const std::vector<std::string> kept = testing_support::directory_names_in("BACKUP");
  // One reading leaves two backup entries. The test assumes the .DAT name lists first, strips its
  // four-character extension, and expects the second entry to be the same stem with .IMG.
  ASSERT_EQ(kept.size(), 2u);
  const std::string name = "BACKUP/" + kept[0].substr(0, kept[0].size() - 4);
  EXPECT_EQ(kept[1], kept[0].substr(0, kept[0].size() - 4) + ".IMG");
  // The kept image starts at the header, so it equals the stream without the stray 0x55.
  EXPECT_EQ(dir.read(name + ".IMG"), std::string(stream.begin(), stream.end()));
  EXPECT_EQ(dir.read(name + ".DAT"), dir.read("OUT.DAT"));
  EXPECT_NE(err.str().find("The reading is kept in " + name + ".IMG and .DAT\n"),
            std::string::npos);
  // Decoding the kept image must rebuild the same data file, so the backup alone is enough to
  // recover the reading.
  EXPECT_EQ(decode_command(console, {name + ".IMG", dir.file("AGAIN.DAT"), false}), exit_success);
  EXPECT_EQ(dir.read("AGAIN.DAT"), dir.read("OUT.DAT"));
}

TEST_F(TransferCommands, TwoReadingsKeepTwoBackupsAndAFailedBackupLeavesTheReading) {
  // The third field is the overwrite flag. With it set, both readings replace OUT.DAT, and each
  // leaves its own .IMG and .DAT pair (four entries).
  for (int reading = 1; reading <= 2; ++reading) {
    radio_sends(stream_of(uhf_data(), 17424));
    EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, true}),
              exit_success);
  }
  EXPECT_EQ(testing_support::directory_names_in("BACKUP").size(), 4u);
  std::filesystem::remove_all(dir.file("BACKUP"));
  // A plain file named BACKUP keeps the folder from being made. The reading must still be saved,
  // with only a warning about the backup.
  dir.write("BACKUP", "a file where the folder would be");
  err.str("");
  radio_sends(stream_of(uhf_data(), 17424));
  EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, true}),
            exit_success);
  EXPECT_NE(err.str().find("mdx4710: BACKUP: warning: the reading could not be kept there: "),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find(": saved a KV7700 UHF radio"), std::string::npos);
}

TEST_F(TransferCommands, AVr580ReadIsSavedAsAFileThatVerifyAndCheckTake) {
  model::ProgrammingData vr = uhf_data();
  vr.radio_model = model::model_vr580;
  vr.band = model::band_vhf;
  // The UHF sample frequencies lowered by 300 are rounded to four decimals, so that 450.0125 - 300
  // becomes exactly 150.0125 and not a neighbouring double.
  for (int r = 1; r <= 9; ++r) {  // 150.0125 ... and 155.025 ..., as typed
    vr.record(r).rx_frequency = std::round((vr.record(r).rx_frequency - 300.0) * 1e4) / 1e4;
    vr.record(r).tx_frequency = std::round((vr.record(r).tx_frequency - 300.0) * 1e4) / 1e4;
  }
  // A low-power channel, so that the value has to survive the round trip through the read, check
  // and verify below.
  vr.record(2).tx_low_power = 2;
  const std::vector<std::uint8_t> image = stream_of(vr, 17424);
  radio_sends(image);
  const std::string path = dir.file("VR.DAT");
  EXPECT_EQ(read_command(console, services, options, {path, {}, false}), exit_success) << err.str();
  // The saved file must begin with the VR580 tag, and no message may name the MDX4710.
  EXPECT_EQ(dir.read("VR.DAT").substr(0, 7), "VR580\r\n");
  EXPECT_NE(err.str().find(": saved a VR580 VHF radio, 2 groups, 9 channels\n"), std::string::npos);
  EXPECT_EQ(err.str().find("MDX4710"), std::string::npos) << err.str();

  err.str("");
  EXPECT_EQ(check_command(console, path), exit_success) << err.str();
  // The same image is queued again, because verify makes a fresh reading of its own.
  radio_sends(image);
  EXPECT_EQ(verify_command(console, services, options, {path, {}}), exit_success) << err.str();
  EXPECT_NE(out.str().find("The radio holds " + path + " exactly."), std::string::npos);
}

TEST_F(TransferCommands, ReadDropsAnEmergencyChannelThatDoesNotExistAndSaysSo) {
  std::vector<std::uint8_t> image = stream_of(uhf_data(), 17424);
  // Record 11 starts 36 x 10 bytes into the stream. As the comments place them, byte 1 of its data
  // is at offset 4, byte 7 at 12-13 and byte 8 at 14-15: two stream bytes for each data byte.
  image[36 * 10 + 4 + 12] = 0x40;  // record 11, byte 7: group 1
  image[36 * 10 + 4 + 13] = 0x51;
  image[36 * 10 + 4 + 14] = 0x4F;  // byte 8: record 250
  image[36 * 10 + 4 + 15] = 0x5A;
  radio_sends(image);
  const std::string path = dir.file("OUT.DAT");
  EXPECT_EQ(read_command(console, services, options, {path, {}, false}), exit_success);
  EXPECT_NE(err.str().find("mdx4710: " + path +
                           ": warning: the radio names group 1, record 250 as its emergency "
                           "channel. The emergency channel it names does not exist; no channel "
                           "is marked as emergency.\n"),
            std::string::npos)
      << err.str();
  const platform::Result<transfer::DecodedImage> decoded = transfer::decode_radio_image(image, {});
  // The missing emergency channel is dropped during decoding (emergency_record 0). The file still
  // gets written, with a warning.
  EXPECT_EQ(decoded.value().data.emergency_record, 0);
  EXPECT_EQ(dir.read("OUT.DAT"), files::data_file_bytes(decoded.value().data));
}

TEST_F(TransferCommands, ReadFailuresWriteNothing) {
  struct Case {
    std::vector<std::uint8_t> sent;
    int interrupt_after;
    int status;
    std::string message;
  };
  // A full, well-timed stream whose group count of 12 makes the image impossible, so only the
  // decoding can reject it.
  std::vector<std::uint8_t> impossible = stream_of(uhf_data(), 17424);
  // Record 11, byte 1: a group count of 12.
  impossible[36 * 10 + 4] = 0x40;
  impossible[36 * 10 + 5] = 0x5C;
  // Each case must leave OUT.DAT unwritten. The cases are: silence until the 83 s limit; a stream
  // cut off at 9000 of 17424 bytes; an impossible image; Ctrl-C at question 2001, during the
  // transfer; and Ctrl-C at question 31, while waiting, with or without bytes that are not a
  // header.
  const Case cases[] = {
      {{},
       -1,
       exit_usage_or_io,
       "Communication failed: the radio did not start sending within 83 s"},
      {stream_of(uhf_data(), 9000), -1, exit_usage_or_io,
       "the radio stopped sending after 9000 of 17424 bytes"},
      {impossible, -1, exit_usage_or_io, "the radio sent an impossible image"},
      {stream_of(uhf_data(), 17424), 2000, exit_interrupted, "reading stopped with Ctrl-C after"},
      {{}, 30, exit_interrupted, "reading stopped with Ctrl-C while waiting for the radio"},
      // 60 60 70 80 is no header: the radio is still awaited.
      {{0x55, 0x60, 0x60, 0x70, 0x80},
       30,
       exit_interrupted,
       "reading stopped with Ctrl-C while waiting for the radio"},
  };
  for (const Case& c : cases) {
    err.str("");
    // interrupt_after counts from zero in every case, so the shared counter has to be cleared
    // first.
    questions = 0;
    interrupt_after = c.interrupt_after;
    radio_sends(c.sent);
    EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, false}), c.status)
        << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_FALSE(dir.exists("OUT.DAT"));
    // Clears what the port holds, then moves the clock on 60 s and clears again. The next case
    // then starts with no leftover bytes and later than this one's timeline, whichever side of the
    // advance they fell on.
    port.forget_arrived();
    clock.advance(60'000 * ms_ns);
    port.forget_arrived();
  }
}

// 4,000 bytes of noise in the middle of the radio's image: read and verify name the first
// damaged records and exit 2, writing nothing; --accept-damaged takes the image as it is.
TEST_F(TransferCommands, ADamagedReadingIsRefusedUnlessAccepted) {
  std::vector<std::uint8_t> disturbed = stream_of(uhf_data(), 17424);
  // A fixed seed makes the noise, and so the list of damaged records, the same on every run.
  std::mt19937 random(7);
  std::vector<std::uint8_t> noise(4000);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  // Offset 36 x 211 is the start of record 212, so the noise goes 20 bytes into it. Every later
  // byte is shifted by 4000, and the expected message begins with records 212, 213 and 214.
  disturbed.insert(disturbed.begin() + 36 * 211 + 20, noise.begin(), noise.end());
  const std::string damaged = "the radio's data arrived damaged (records 212, 213, 214 and ";

  radio_sends(disturbed);
  EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, false}),
            exit_usage_or_io);
  EXPECT_NE(err.str().find("mdx4710: " + dir.file("OUT.DAT") + ": not written: " + damaged),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("more); the transfer was probably disturbed. Read again, or add "
                           "--accept-damaged to keep it as it is\n"),
            std::string::npos)
      << err.str();
  EXPECT_FALSE(dir.exists("OUT.DAT"));
  // A refused reading leaves no file and no backup either.
  EXPECT_FALSE(dir.exists("BACKUP"));

  err.str("");
  clock.advance(60'000 * ms_ns);
  port.forget_arrived();
  radio_sends(disturbed);
  // verify fails on the same damaged reading and writes nothing on standard output.
  EXPECT_EQ(verify_command(console, services, options, {save("A.DAT", uhf_data()), {}}),
            exit_usage_or_io);
  EXPECT_NE(err.str().find("mdx4710: verify: " + damaged), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("Read again, or add --accept-damaged to compare it as it is\n"),
            std::string::npos);
  EXPECT_EQ(out.str(), "");

  err.str("");
  clock.advance(60'000 * ms_ns);
  port.forget_arrived();
  radio_sends(disturbed);
  ReadArguments accepting{dir.file("OUT.DAT"), {}, false};
  // With the damage accepted, the file is written and the refusal becomes a warning with the same
  // record list.
  accepting.accept_damaged = true;
  EXPECT_EQ(read_command(console, services, options, accepting), exit_success) << err.str();
  EXPECT_NE(err.str().find("mdx4710: " + dir.file("OUT.DAT") + ": warning: " + damaged),
            std::string::npos)
      << err.str();
  EXPECT_TRUE(dir.exists("OUT.DAT"));
}

// The port's own words name the device; the message names it once.
TEST_F(TransferCommands, APortFailureWhileReadingNamesTheDeviceOnce) {
  radio_sends(stream_of(uhf_data(), 9000));
  // After its 9000 bytes the port reports the line as down. The message names /dev/ttyS0 once,
  // although the port's own text already holds it.
  port.hang_up_when_empty();
  EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, false}),
            exit_usage_or_io);
  EXPECT_NE(err.str().find("mdx4710: read: /dev/ttyS0: the line went down\n"), std::string::npos)
      << err.str();
  err.str("");
  // The open is refused with this text, and verify prefixes only its own name and the device.
  port.refuse_open = "permission denied";
  EXPECT_EQ(verify_command(console, services, options, {save("A.DAT", uhf_data()), {}}),
            exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: verify: /dev/ttyS0: permission denied\n");
}

TEST_F(TransferCommands, ReadDoesNotAskTheRadioToReplaceAFileWithoutOverwrite) {
  dir.write("OUT.DAT", "keep");
  // Without overwrite, an existing file stops the read before the port is opened and keeps its
  // content.
  EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, false}),
            exit_usage_or_io);
  EXPECT_EQ(port.opens(), 0);
  EXPECT_EQ(dir.read("OUT.DAT"), "keep");
  radio_sends(stream_of(uhf_data(), 17424));
  EXPECT_EQ(read_command(console, services, options, {dir.file("OUT.DAT"), {}, true}),
            exit_success);
  EXPECT_NE(dir.read("OUT.DAT"), "keep");
}

TEST_F(TransferCommands, VerifyNamesTheChangedChannelAndNothingElse) {
  const model::ProgrammingData data = uhf_data();
  model::ProgrammingData changed = data;
  changed.record(7).rx_frequency = 450.1;  // group 2, channel 3
  radio_sends(stream_of(changed, 17424));
  // The file holds the original data while the radio holds the changed one. Each line gives the
  // radio's value first, then the file's.
  EXPECT_EQ(verify_command(console, services, options, {save("A.DAT", data), {}}),
            exit_check_failed);
  EXPECT_EQ(out.str(), "The radio differs from " + dir.file("A.DAT") +
                           " (radio -> file):\n"
                           "group 2 channel 3: RX Frequency 450.1000 -> 450.0875\n");

  out.str("");
  radio_sends(stream_of(changed, 17424));
  // The third field asks for records: the hex lines follow the value line, listing both the RX and
  // the TX record of the changed channel.
  EXPECT_EQ(verify_command(console, services, options, {dir.file("A.DAT"), {}, true}),
            exit_check_failed);
  EXPECT_NE(out.str().find("450.0875\nRecords that differ:\n0600 group 2, channel 3 RX record\n"
                           "  radio: "),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("\n0610 group 2, channel 3 TX record\n"), std::string::npos);

  out.str("");
  radio_sends(stream_of(data, 17424));
  EXPECT_EQ(verify_command(console, services, options, {dir.file("A.DAT"), {}}), exit_success);
  EXPECT_EQ(out.str(), "The radio holds " + dir.file("A.DAT") + " exactly.\n");
}

// image --ani writes what a fleet sends the radio with that code, and verify --ani accepts
// such a radio, which the file alone would call different.
TEST_F(TransferCommands, ImageAndVerifyWithARadiosOwnAniCode) {
  model::ProgrammingData data = uhf_data();
  // ANI timing 2 turns ANI on (the reports show it as PTT ON), which --ani needs before a code can
  // be applied.
  data.common.ani_transmit_timing = 2;
  const std::string path = save("A.DAT", data);
  model::ProgrammingData coded = data;
  coded.common.ani_code = "127";
  const std::vector<std::uint8_t> expected = stream_of(coded, 121968);
  // The fifth field is the --ani code. The written image must equal the seven-pass stream of the
  // data with that code set.
  EXPECT_EQ(image_command(console, {path, dir.file("127.bin"), false, false, "127"}), exit_success);
  EXPECT_EQ(dir.read("127.bin"), std::string(expected.begin(), expected.end()));

  radio_sends(stream_of(coded, 17424));
  EXPECT_EQ(verify_command(console, services, options, {path, {}, false, false, "127"}),
            exit_success)
      << err.str();
  radio_sends(stream_of(coded, 17424));
  // A radio carrying 127, checked against 128, differs, and the report has an ANI line.
  EXPECT_EQ(verify_command(console, services, options, {path, {}, false, false, "128"}),
            exit_check_failed);
  EXPECT_NE(out.str().find("ANI"), std::string::npos) << out.str();

  EXPECT_EQ(image_command(console, {path, dir.file("x.bin"), false, false, "120"}),
            exit_usage_or_io);
  EXPECT_NE(err.str().find("mdx4710: --ani: the code 120 holds a 0, which the radio cannot send"),
            std::string::npos);
  // A code with a 0 is rejected, and so is any code for data with DTMF off; neither run may create
  // x.bin.
  data.common.dtmf = 1;
  EXPECT_EQ(image_command(console, {save("B.DAT", data), dir.file("x.bin"), false, false, "1"}),
            exit_usage_or_io);
  EXPECT_NE(err.str().find("B.DAT has DTMF OFF: the radios would send no ANI code"),
            std::string::npos);
  EXPECT_FALSE(dir.exists("x.bin"));
}

TEST_F(TransferCommands, VerifyNamesCommonDataAndItsRecords) {
  const model::ProgrammingData data = uhf_data();
  model::ProgrammingData changed = data;
  // Three common-data changes and one group change. Each must appear as a value line in the radio
  // -> file order, with no hex.
  changed.common.scan_resume_time = 3.0;
  changed.common.ani_transmit_timing = 2;
  changed.common.ani_code = "123";
  changed.record(2).priority = 2;
  radio_sends(stream_of(changed, 17424));
  EXPECT_EQ(verify_command(console, services, options, {save("A.DAT", data), {}}),
            exit_check_failed);
  EXPECT_EQ(out.str(), "The radio differs from " + dir.file("A.DAT") +
                           " (radio -> file):\n"
                           "common data: Scan Resume Time 3.0 -> 2.4 sec.\n"
                           "common data, DTMF: ANI Transmit Timing PTT ON -> ANI OFF\n"
                           "group 1 channel 2: Priority PRIORITY 1 -> OFF\n");

  out.str("");
  radio_sends(stream_of(changed, 17424));
  EXPECT_EQ(verify_command(console, services, options, {dir.file("A.DAT"), {}, true}),
            exit_check_failed);
  // With records, every touched record is listed by its meaning, common and DTMF records included.
  for (const char* meaning : {"0000 common data (radio-wide settings)", "00A0 group summary record",
                              "00B0 group 1 record", "0280 ANI code record (characters 1-16)",
                              "0320 code lengths record", "0330 common data (DTMF settings)"})
    EXPECT_NE(out.str().find(meaning), std::string::npos) << meaning << "\n" << out.str();
}

TEST_F(TransferCommands, PortsListsDevicesTheirStateAndTheComPorts) {
  options.com2_device = "/dev/pts/4";
  // Device sources: a fixed list, an empty answer for every device from the second source, and an
  // open probe that fails only for /dev/ttyUSB0 with a message and a hint.
  const PortSources sources{
      [] {
        return std::vector<platform::SerialDeviceInfo>{{"/dev/ttyS0", "UART at I/O 0x3F8"},
                                                       {"/dev/ttyUSB0", "ftdi_sio: FTDI FT232R"}};
      },
      [](const std::string&) { return std::string(); },
      [](const std::string& device) -> platform::Result<void> {
        if (device != "/dev/ttyUSB0") return {};
        return platform::Failure{platform::FailureKind::failed, "/dev/ttyUSB0: permission denied",
                                 "Add yourself to the group dialout, then log in again."};
      }};
  // /dev/pts/4, which is in no list but is named by --com2, is still shown as COM2, with "(no
  // driver named)". A failed probe's message and hint are joined on one line.
  EXPECT_EQ(ports_command(console, port, options, sources), exit_success);
  EXPECT_EQ(out.str(),
            "/dev/ttyS0  = COM1\n  UART at I/O 0x3F8\n  can be opened\n"
            "/dev/ttyUSB0\n  ftdi_sio: FTDI FT232R\n  cannot be opened: /dev/ttyUSB0: permission "
            "denied. Add yourself to the group dialout, then log in again.\n"
            "/dev/pts/4  = COM2\n  (no driver named)\n  can be opened\n"
            "COM1: /dev/ttyS0\nCOM2: /dev/pts/4 (--com2)\n");
}

TEST_F(TransferCommands, PortsNamesWhatWasLookedForWhenAPortIsMissing) {
  // No devices are listed and every probe fails, so the report has to say what was looked for.
  const PortSources sources{
      [] { return std::vector<platform::SerialDeviceInfo>{}; },
      [](const std::string&) { return std::string(); },
      [](const std::string& device) -> platform::Result<void> {
        return platform::Failure{platform::FailureKind::failed, device + " is not there"};
      }};
  // With no devices known, COM1 names its three default candidates, and COM2 names the --com2 path
  // as not found.
  port.devices.clear();
  options.com2_device = "/tmp/radio";
  EXPECT_EQ(ports_command(console, port, options, sources), exit_success);
  EXPECT_EQ(out.str(),
            "/tmp/radio\n  (no driver named)\n  cannot be opened: /tmp/radio is not there\n"
            "COM1: none (looked for /dev/ttyS0, /dev/ttyUSB0 or /dev/ttyACM0)\n"
            "COM2: none (/tmp/radio, given with --com2, was not found)\n");
}

}  // namespace
}  // namespace cli
