// SPDX-License-Identifier: GPL-3.0-or-later
// The Port and Transfer menus on a scripted terminal, an in-memory port and a fake clock:
// what the user sees, what goes over the line, and what happens to the data.
#include "transfer/transfer_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "files/data_file_writer.h"
#include "platform/memory_serial_port.h"
#include "support/directory_files.h"
#include "support/scratch_directory.h"
#include "support/test_app.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace transfer {
namespace {

using platform::KeyName;

struct Commands : ::testing::Test {
  testing_support::ScratchDirectory dir;  // a reading is kept in BACKUP/ below it
  testing_support::TestApp t;
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  app::App& app = t.app;

  void SetUp() override {
    app.serial_port = &port;
    app.clock = &clock;
    port.devices = {"/dev/ttyUSB0"};
    app.options.com1_device = "";
    detect_serial_ports(app);
    app.data.record(1).rx_frequency = 450.0125;
    app.data.record(1).tx_frequency = 455.0125;
  }
  // The text inside the window frame on screen row r, without the blanks around it.
  std::string window_text(int r) const {
    const std::string row = t.term.plain_row(r);
    const std::size_t left = row.find('|'), right = row.rfind('|');
    if (left == std::string::npos || right == left) return "";
    std::string inside = row.substr(left + 1, right - left - 1);
    inside.erase(0, inside.find_first_not_of(' '));
    inside.erase(inside.find_last_not_of(' ') + 1);
    return inside;
  }
  // From now on, every change of the window text on these rows (joined with " / ") as the
  // screens go by.
  std::vector<std::string> seen;
  void follow(std::vector<int> rows) {
    t.term.on_show = [this, rows] {
      std::string now;
      for (const int r : rows) now += (r == rows.front() ? "" : " / ") + window_text(r);
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    };
  }
  bool saw(const std::string& text) const {
    return std::find(seen.begin(), seen.end(), text) != seen.end();
  }
  std::vector<std::uint8_t> radio_image_stream(const model::ProgrammingData& d, double ref) {
    return image_stream(build_radio_image(d, ref));
  }
};

TEST_F(Commands, StartUpSelectsTheFirstPortFound) {
  EXPECT_EQ(app.state.ports_found, (app::FoundPorts{.com1 = true, .com2 = false}));
  EXPECT_EQ(app.state.com1_base, "/dev/ttyUSB0");
  EXPECT_EQ(app.state.selected_port, 1);
  port.devices = {"/dev/ttyS1"};
  detect_serial_ports(app);
  EXPECT_EQ(app.state.ports_found, (app::FoundPorts{.com1 = false, .com2 = true}));
  EXPECT_EQ(app.state.selected_port, 2);
  EXPECT_EQ(app.state.com1_base, "/dev/ttyUSB0");  // left as it was
  app.options.com1_device = "/nonexistent/tty";
  app.options.com2_device = "/nonexistent/tty";
  detect_serial_ports(app);
  EXPECT_EQ(app.state.ports_found, app::FoundPorts{});
  EXPECT_EQ(app.state.selected_port, 0);
}

TEST_F(Commands, APortNotFoundOnlyBeeps) {
  choose_com2(app);
  EXPECT_EQ(t.term.beeps(), 1);
  EXPECT_EQ(app.state.selected_port, 1);
  app.state.ports_found = {.com1 = true, .com2 = true};
  choose_com2(app);
  EXPECT_EQ(app.state.selected_port, 2);
  choose_com1(app);
  EXPECT_EQ(app.state.selected_port, 1);
  EXPECT_EQ(t.term.beeps(), 1);
}

TEST_F(Commands, NoPortNoTransferAndTheMessageSaysWhatWasLookedFor) {
  port.devices.clear();
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(app.state.selected_port, 0);
  const std::vector<std::string> message = {
      "COM port is unavailable",
      "No serial device was found for COM1 (/dev/ttyS0,",
      "/dev/ttyUSB0 or /dev/ttyACM0) or COM2 (/dev/ttyS1,",
      "/dev/ttyUSB1 or /dev/ttyACM1). Plug in the serial adapter,",
      "or start the program with --com1 DEVICE.",
  };
  for (std::size_t i = 0; i < message.size(); ++i)
    EXPECT_EQ(window_text(6 + static_cast<int>(i)), message[i]);
  EXPECT_TRUE(t.term.shows("<Cancel>"));
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("COM port is unavailable"));
  EXPECT_EQ(port.opens(), 0);
}

TEST_F(Commands, AnAdapterPluggedInLaterIsFoundByProgramAndRead) {
  port.devices.clear();
  detect_serial_ports(app);
  port.devices = {"/dev/ttyUSB1"};
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("1. Turn On the KV7700 radio."));
  EXPECT_EQ(port.opened(), "/dev/ttyUSB1");
  EXPECT_EQ(app.state.selected_port, 2);
  // The program's own choice follows the adapter when it comes back as another port.
  port.devices = {"/dev/ttyACM0"};
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("1. Press the Monitor button while"));
  EXPECT_EQ(port.opened(), "/dev/ttyACM0");
  EXPECT_EQ(app.state.selected_port, 1);
}

TEST_F(Commands, TheChosenPortStaysChosenWhileItsAdapterIsOut) {
  port.devices = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  detect_serial_ports(app);
  choose_com2(app);
  port.devices = {"/dev/ttyUSB0"};
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(window_text(6), "COM port is unavailable");
  EXPECT_EQ(window_text(7), "No serial device was found for COM2 (/dev/ttyS1,");
  EXPECT_EQ(window_text(8), "/dev/ttyUSB1 or /dev/ttyACM1). Plug in the serial adapter,");
  EXPECT_EQ(window_text(9), "choose COM1 in the Port menu, or start the program with");
  EXPECT_EQ(app.state.selected_port, 2);
  EXPECT_EQ(port.opens(), 0);
  port.devices = {"/dev/ttyUSB0", "/dev/ttyUSB1"};
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("1. Turn On the KV7700 radio."));
  EXPECT_EQ(port.opened(), "/dev/ttyUSB1");
}

TEST_F(Commands, ADeviceNamedWithCom1IsFoundOnceItAppears) {
  port.devices.clear();
  app.options.com1_device = "/tmp/bench/radio";
  detect_serial_ports(app);
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(window_text(7), "No serial device was found for COM1 (/tmp/bench/radio, given");
  port.devices = {"/tmp/bench/radio", "/dev/ttyUSB0"};
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("1. Turn On the KV7700 radio."));
  EXPECT_EQ(port.opened(), "/tmp/bench/radio");
}

TEST_F(Commands, NothingToProgramOpensTheEditorInstead) {
  app::clear_all_channels(app);
  app.state.current_group = 1;
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(t.term.picture(9, 16, 14, 63), R"(
+----------------------------------------------+
|   At least one channel must be programmed    |
|                                              |
|                                              |
|                     <OK>                     |
+----------------------------------------------+
)");
  t.term.key(KeyName::enter);
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("CHANNEL DATA"));
  EXPECT_EQ(port.opens(), 0);
}

TEST_F(Commands, NoCommonStepPointsAtTheChannel) {
  app.data.group_count = 2;
  app.data.record(15).rx_frequency = 450.0025;
  t.term.key(KeyName::enter);
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(app.state.current_group, 2);
  EXPECT_EQ(app.state.current_channel, 3);
  EXPECT_EQ(app.state.current_record, 15);
  EXPECT_EQ(port.opens(), 0);
}

TEST_F(Commands, ProgramSendsTheImageSevenTimes) {
  app.data.radio_model = model::model_vr580;
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("1. Turn On the VR580 radio."));
  EXPECT_EQ(port.opened(), "/dev/ttyUSB0");
  t.term.key(KeyName::enter);
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("If the LED is blinking, programming was successful."));
  ASSERT_EQ(port.written().size(), 121968u);
  std::vector<std::uint8_t> sent;
  for (const auto& w : port.written()) sent.push_back(w.byte);
  EXPECT_EQ(sent, programming_stream(build_radio_image(app.data, 6.25)));
  EXPECT_EQ(app.state.reference_frequency, 6.25);
}

TEST_F(Commands, ProgrammingShowsThePassThePercentageAndTheTimeLeft) {
  t.term.key(KeyName::enter);
  follow({7, 8, 9, 10});
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  const std::string lines =
      "....Programming.... / Please Wait Approximately 4 Minutes / < ESC: Abort > / ";
  // Before the first byte, then after the first record that ends a second later (record 14:
  // 504 bytes at 2 ms, the time left from the bytes left at that pace).
  const auto first = std::find(seen.begin(), seen.end(), lines + "Pass 1 of 7    0%    4:04 left");
  ASSERT_NE(first, seen.end());
  ASSERT_NE(first + 1, seen.end());
  EXPECT_EQ(first[1], lines + "Pass 1 of 7    0%    4:03 left");
  EXPECT_TRUE(saw(lines + "Pass 2 of 7    14%    3:28 left"));
  EXPECT_TRUE(saw(lines + "Pass 7 of 7    99%    0:01 left"));
  // Once a second of the four minutes, not once a record.
  EXPECT_LE(seen.size(), 250u);
  EXPECT_TRUE(t.term.shows("If the LED is blinking, programming was successful."));
  EXPECT_FALSE(t.term.shows("Stopped"));
}

// In the first pass the radio has nothing usable: no word on the LED, which would mislead.
TEST_F(Commands, EscStopsProgrammingAfterTheFrame) {
  t.term.key(KeyName::enter).key(KeyName::escape);
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(port.written().size(), 36u);
  EXPECT_EQ(window_text(6), "Stopped in pass 1 of 7: the radio has not been programmed.");
  EXPECT_EQ(window_text(7), "Program it again.");
  EXPECT_EQ(window_text(8), "");
  EXPECT_FALSE(t.term.shows("LED"));
}

// From the second pass on, the radio has had the whole data: the LED tells.
TEST_F(Commands, EscInTheSecondPassNamesItAndTheLedTells) {
  t.term.key(KeyName::enter);
  for (int k = 1; k < 600; ++k) t.term.ch('x');  // other keys do not stop it
  t.term.key(KeyName::escape);
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(port.written().size(), 600u * 36u);
  EXPECT_EQ(window_text(6), "Stopped in pass 2 of 7: the radio has received the whole data once.");
  EXPECT_EQ(window_text(7), "If the LED is blinking, programming was successful.");
  EXPECT_EQ(window_text(8), "If the LED is not blinking, programming has failed.");
}

TEST_F(Commands, CancelAtThePromptSendsNothing) {
  t.term.key(KeyName::escape);
  program_command(app);
  EXPECT_EQ(port.opens(), 1);
  EXPECT_TRUE(port.written().empty());
  EXPECT_FALSE(port.is_open()) << "the port is given back at the menus";
}

TEST_F(Commands, APulledAdapterIsAFailureNotTheLedMessage) {
  port.fail_writes_after(5000);
  t.term.key(KeyName::enter);
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("Programming failed"));
  EXPECT_FALSE(t.term.shows("If the LED is blinking"));
  EXPECT_TRUE(t.term.shows("/dev/ttyUSB0"));
}

TEST_F(Commands, AnOpenThatFailsNamesTheDeviceAndTheReason) {
  port.refuse_open = "permission denied";
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("/dev/ttyUSB0: permission denied"));
}

TEST_F(Commands, LongAdviceIsShownWholeOnSeveralLines) {
  port.refuse_open = "permission denied";
  port.refuse_advice =
      "It belongs to root, group root, mode 0600. Give it a group of its own with a udev rule, "
      "for example KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"; then join that group "
      "and log in again.";
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  for (const char* line :
       {"It belongs to root, group root, mode 0600. Give it a group",
        "of its own with a udev rule, for example KERNEL==\"ttyUSB0\",",
        "GROUP=\"dialout\", MODE=\"0660\"; then join that group and log", "in again."})
    EXPECT_TRUE(t.term.shows(line)) << line;
}

// A port's reason names the device, whose path may be long (/dev/serial/by-id/...): it is
// shown whole on several lines, as the advice is, when the port cannot be opened and when it
// stops working.
TEST_F(Commands, ALongReasonIsShownWholeOnSeveralLines) {
  const std::string device = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A12345678-if00-port0";
  port.devices = {device};
  app.options.com1_device = device;
  port.refuse_open = "is in use by another program";
  program_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows(device + ":")) << device;
  EXPECT_TRUE(t.term.shows("is in use by another program"));

  testing_support::TestApp again;
  again.app.serial_port = &port;
  again.app.clock = &clock;
  again.app.options.com1_device = device;
  detect_serial_ports(again.app);
  again.app.data = app.data;
  port.refuse_open = "";
  port.fail_writes_after(100);
  again.term.key(KeyName::enter);
  program_command(again.app);
  EXPECT_TRUE(again.term.ran_out());
  EXPECT_TRUE(again.term.shows(device + ":")) << device;
  EXPECT_TRUE(again.term.shows("write failed (Input/output error)"));
  EXPECT_TRUE(again.term.shows("Check the cable and"));
  EXPECT_TRUE(again.term.shows(device + ","));
  EXPECT_TRUE(again.term.shows("then program again."));
}

TEST_F(Commands, ReadReplacesTheDataWithTheRadios) {
  model::ProgrammingData radio;
  radio.band = model::band_vhf;
  radio.radio_model = model::model_vr580;
  radio.record(2).rx_frequency = 150.0025;
  radio.record(2).tx_frequency = 150.0025;
  port.arrive(radio_image_stream(radio, 2.5), 1'250'000);
  app.state.current_group = 1;
  app.state.current_channel = 7;
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("turning on the KV7700 radio."));
  t.term.key(KeyName::enter);
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());  // the closing message
  EXPECT_TRUE(t.term.shows("The data was read from the radio."));
  EXPECT_TRUE(t.term.shows("The reading is kept in"));
  EXPECT_TRUE(t.term.shows("BACKUP/READ-20260314-1432"));
  EXPECT_TRUE(t.term.shows("The data on screen before was kept in"));  // the channel of SetUp
  EXPECT_EQ(t.term.beeps(), 1);
  EXPECT_EQ(app.data.band, model::band_vhf);
  EXPECT_EQ(app.data.radio_model, model::model_vr580);
  EXPECT_EQ(app.data.record(2).rx_frequency, 150.0025);
  EXPECT_EQ(app.data.record(1).rx_frequency, 0.0);
  EXPECT_EQ(app.state.reference_frequency, 2.5);
  EXPECT_EQ(app.state.current_channel, 1);
  EXPECT_EQ(app.state.data_source, "Read from the radio at 14:32");
  EXPECT_FALSE(app::data_changed(app));
}

// Each reading is kept, and with it the data it replaced when that exists nowhere else: the
// data of SetUp (changed) before the first, not the first reading (kept already) before the
// second.
TEST_F(Commands, EveryReadingIsKeptInTheBackupFolder) {
  model::ProgrammingData radio;
  radio.record(3).rx_frequency = radio.record(3).tx_frequency = 451.0;
  const std::vector<std::uint8_t> stream = radio_image_stream(radio, 6.25);
  const model::ProgrammingData on_screen = app.data;
  for (int reading = 1; reading <= 2; ++reading) {
    port.arrive(stream, 1'250'000);
    t.term.key(KeyName::enter).key(KeyName::enter);  // the prompt, the closing message
    read_command(app);
  }
  const std::vector<std::string> kept = testing_support::directory_names_in("BACKUP");
  ASSERT_EQ(kept.size(), 5u);
  const std::string decoded = files::data_file_bytes(decode_radio_image(stream, {}).value().data);
  int readings = 0;
  int screens = 0;
  for (const std::string& name : kept) {
    const std::string bytes = testing_support::file_bytes("BACKUP/" + name);
    if (name.starts_with("READ-") && name.ends_with(".IMG")) {
      ++readings;
      EXPECT_EQ(bytes, std::string(stream.begin(), stream.end())) << name;
    } else if (name.starts_with("READ-")) {
      EXPECT_EQ(bytes, decoded) << name;
    } else {
      ++screens;
      EXPECT_EQ(bytes, files::data_file_bytes(on_screen)) << name;
    }
  }
  EXPECT_EQ(readings, 2);
  EXPECT_EQ(screens, 1);
}

TEST_F(Commands, ABackupFolderThatCannotBeWrittenIsToldAndTheReadingStays) {
  testing_support::put_file("BACKUP", "a file where the folder would be");
  model::ProgrammingData radio;
  radio.record(3).rx_frequency = radio.record(3).tx_frequency = 451.0;
  port.arrive(radio_image_stream(radio, 6.25), 1'250'000);
  t.term.key(KeyName::enter);
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("The data on screen could not be kept in BACKUP/:"));
  EXPECT_TRUE(t.term.shows("Replace it with the data read from the radio all the same ?"));
  EXPECT_EQ(app.data.record(3).rx_frequency, 0.0);

  // Once more, and Replace: the reading stays, and the closing message says it was not kept.
  testing_support::TestApp again;
  again.app.serial_port = &port;
  again.app.clock = &clock;
  detect_serial_ports(again.app);
  again.app.data.record(1).rx_frequency = 450.0125;
  port.forget_arrived();
  port.arrive(radio_image_stream(radio, 6.25), 1'250'000);
  again.term.key(KeyName::enter).key(KeyName::enter);  // the prompt, Replace
  read_command(again.app);
  EXPECT_TRUE(again.term.ran_out());
  for (const std::string text : {"The data was read from the radio.",
                                 "The reading could not be kept in BACKUP/:", "Not a directory"}) {
    bool found = false;
    for (int r = 1; r <= 25; ++r)
      found = found || again.term.plain_row(r).find(text) != std::string::npos;
    EXPECT_TRUE(found) << text;
  }
  EXPECT_EQ(again.app.data.record(3).rx_frequency, 451.0);
}

TEST_F(Commands, AnEmergencyChannelThatDoesNotExistIsDroppedFromTheReading) {
  model::ProgrammingData radio;
  radio.record(2).rx_frequency = radio.record(2).tx_frequency = 450.0125;
  radio.record(2).ani_emergency = 3;
  radio.record(2).emergency_code = "12";
  radio.emergency_group = 1;
  radio.emergency_record = 2;
  std::vector<std::uint8_t> s = radio_image_stream(radio, 6.25);
  s[36 * 10 + 4 + 14] = 0x4F;  // record 11, byte 8: the emergency record 250 (0xFA)
  s[36 * 10 + 4 + 15] = 0x5A;
  port.arrive(s, 1'250'000);
  t.term.key(KeyName::enter);
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());  // the message waits
  EXPECT_TRUE(t.term.shows("The radio names group 1, record 250 as its emergency channel."));
  EXPECT_TRUE(t.term.shows("The emergency channel it names does not exist;"));
  EXPECT_TRUE(t.term.shows("no channel is marked as emergency."));
  EXPECT_EQ(app.data.record(2).rx_frequency, 450.0125);
  EXPECT_EQ(app.data.emergency_group, 0);
  EXPECT_EQ(app.data.emergency_record, 0);
  for (int r = 1; r <= model::max_records; ++r) EXPECT_NE(app.data.record(r).ani_emergency, 3);
}

// A reading that fails is told and leaves the data set alone: a silent radio, one that
// stops, one that sends an impossible image.
struct FailedReading {
  const char* name;
  std::vector<std::uint8_t> (*sent)();  // what the radio sends
  const char* also_shown;               // a line beside "Communication failed", or nullptr
};

std::vector<std::uint8_t> nothing() {
  return {};
}
std::vector<std::uint8_t> stopping() {
  std::vector<std::uint8_t> s = image_stream(build_radio_image(model::ProgrammingData{}, 6.25));
  s.resize(9000);
  return s;
}
std::vector<std::uint8_t> impossible() {
  std::vector<std::uint8_t> s = image_stream(build_radio_image(model::ProgrammingData{}, 6.25));
  s[36 * 10 + 4] = 0x40;  // record 11, byte 1: no group at all
  s[36 * 10 + 5] = 0x50;
  return s;
}

struct FailedReadings : Commands, ::testing::WithParamInterface<FailedReading> {};

TEST_P(FailedReadings, LeaveTheDataAlone) {
  const FailedReading& c = GetParam();
  const model::ProgrammingData before = app.data;
  if (const std::vector<std::uint8_t> s = c.sent(); !s.empty()) port.arrive(s, 1'250'000);
  t.term.key(KeyName::enter);
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_TRUE(t.term.shows("Communication failed"));
  if (c.also_shown != nullptr) {
    EXPECT_TRUE(t.term.shows(c.also_shown));
  }
  EXPECT_TRUE(app.data == before);
}

INSTANTIATE_TEST_SUITE_P(Commands, FailedReadings,
                         ::testing::Values(FailedReading{"SilentRadio", nothing, nullptr},
                                           FailedReading{"RadioThatStops", stopping,
                                                         "stopped sending"},
                                           FailedReading{"ImpossibleImage", impossible, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, ALineThatGoesDownIsToldAndRetryOpensThePortAgain) {
  const model::ProgrammingData before = app.data;
  std::vector<std::uint8_t> s = radio_image_stream(model::ProgrammingData{}, 6.25);
  s.resize(9000);
  port.arrive(s, 1'250'000);
  port.hang_up_when_empty();
  t.term.key(KeyName::enter).key(KeyName::enter);  // OK at the prompt, then Retry
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  EXPECT_EQ(port.opens(), 2);
  EXPECT_TRUE(t.term.shows("Communication failed"));
  EXPECT_TRUE(t.term.shows("/dev/ttyUSB0: the line went down"));
  EXPECT_TRUE(app.data == before);
}

TEST_F(Commands, RetryListensAgain) {
  std::vector<std::uint8_t> s = radio_image_stream(model::ProgrammingData{}, 6.25);
  s[36 * 10 + 4] = 0x40;  // an impossible image first
  s[36 * 10 + 5] = 0x50;
  port.arrive(s, 1'250'000);
  const platform::Nanos image_sent = clock.now() + 17424 * platform::Nanos{1'250'000};
  // OK at the prompt; Retry after the impossible image; then the radio stays silent.
  t.term.key(KeyName::enter).key(KeyName::enter);
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());
  // The second wait for the radio ran to its end.
  EXPECT_GE(clock.now() - image_sent, header_timeout_ticks * tick_ns);
  EXPECT_TRUE(t.term.shows("Communication failed"));
}

// The radio switched on before Enter, and the prompt left standing five seconds while it
// sends: every byte since the port was opened counts.
TEST_F(Commands, ARadioThatSendsBeforeEnterIsReadWhole) {
  model::ProgrammingData radio;
  radio.record(3).rx_frequency = radio.record(3).tx_frequency = 451.0;
  port.arrive(radio_image_stream(radio, 6.25), 1'250'000);
  bool prompt_stood = false;
  t.term.on_show = [&] {
    if (prompt_stood || !t.term.shows("Press Enter to continue.")) return;
    prompt_stood = true;
    clock.advance(5'000 * platform::ms_ns);
  };
  t.term.key(KeyName::enter);
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());  // at the closing message
  EXPECT_TRUE(prompt_stood);
  EXPECT_TRUE(t.term.shows("The data was read from the radio."));
  EXPECT_EQ(app.data.record(3).rx_frequency, 451.0);
}

// 4,000 bytes of noise in the middle of a good image: told as damage, with the first
// damaged record; Cancel leaves the data on screen, Keep takes the reading as it is, Retry
// listens again.
TEST_F(Commands, ADisturbedReadingIsToldAndTakenOnlyWithKeep) {
  model::ProgrammingData radio;
  radio.record(3).rx_frequency = radio.record(3).tx_frequency = 451.0;
  const std::vector<std::uint8_t> good = radio_image_stream(radio, 6.25);
  std::vector<std::uint8_t> disturbed = good;
  std::mt19937 random(23);
  std::vector<std::uint8_t> noise(4000);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  disturbed.insert(disturbed.begin() + 36 * 211 + 20, noise.begin(), noise.end());
  const model::ProgrammingData before = app.data;
  struct Case {
    std::vector<KeyName> keys;
    bool retried;
    bool taken;
  };
  const Case cases[] = {
      {{KeyName::enter, KeyName::escape}, false, false},              // Cancel
      {{KeyName::enter, KeyName::tab, KeyName::enter}, false, true},  // Keep
      {{KeyName::enter, KeyName::enter}, true, true},                 // Retry, then a good image
  };
  for (const Case& c : cases) {
    testing_support::TestApp run;
    platform::FakeClock line_clock;
    platform::MemorySerialPort line{line_clock};
    line.devices = {"/dev/ttyUSB0"};
    run.app.serial_port = &line;
    run.app.clock = &line_clock;
    detect_serial_ports(run.app);
    run.app.data = before;
    line.arrive(disturbed, 1'250'000);
    if (c.retried) line.arrive(good, 1'250'000);
    bool told = false;
    run.term.on_show = [&] {
      told = told ||
             (run.term.shows("The radio's data arrived damaged (record 212);") &&
              run.term.shows("the transfer was probably disturbed. Read again.") &&
              run.term.shows("<Retry>") && run.term.shows("<Keep>") && run.term.shows("<Cancel>"));
    };
    for (const KeyName k : c.keys) run.term.key(k);
    read_command(run.app);
    // A reading taken ends at its closing message, which waits for a key.
    EXPECT_EQ(run.term.ran_out(), c.taken);
    EXPECT_TRUE(told);
    EXPECT_EQ(run.term.shows("The data was read from the radio."), c.taken);
    EXPECT_EQ(run.app.data == before, !c.taken);
    EXPECT_EQ(run.app.data.record(3).rx_frequency == 451.0, c.taken);
  }
}

TEST_F(Commands, ReadingCountsTheSecondsThenTheBytes) {
  port.arrive({0x00}, 10'000 * platform::ms_ns);  // the radio starts ten seconds late
  port.arrive(radio_image_stream(model::ProgrammingData{}, 6.25), 1'250'000);
  t.term.key(KeyName::enter);
  follow({9, 10});
  read_command(app);
  EXPECT_TRUE(t.term.ran_out());  // the closing message
  // From the start (1500 ticks, 82.4 s) the seconds left, counted up, once a second.
  EXPECT_TRUE(saw("< ESC: Abort > / Waiting for the radio: 83 seconds left"));
  EXPECT_TRUE(saw("< ESC: Abort > / Waiting for the radio: 82 seconds left"));
  EXPECT_TRUE(saw("< ESC: Abort > / Waiting for the radio: 73 seconds left"));
  EXPECT_FALSE(saw("< ESC: Abort > / Waiting for the radio: 72 seconds left"));
  // Esc is not looked at once the image comes: the third line no longer offers it.
  EXPECT_TRUE(saw(" / Received 36 of 17424 bytes"));
  EXPECT_TRUE(saw(" / Received 864 of 17424 bytes"));  // a second (800 bytes) later
  EXPECT_FALSE(saw(" / Received 72 of 17424 bytes"));
  EXPECT_EQ(app.data.record(1).rx_frequency, 0.0);  // the reading was taken
}

TEST_F(Commands, EscCancelsTheWaitForTheRadio) {
  const model::ProgrammingData before = app.data;
  t.term.key(KeyName::enter).key(KeyName::escape);
  read_command(app);
  EXPECT_TRUE(app.data == before);
  EXPECT_FALSE(t.term.shows("Communication failed"));
}

TEST(PortItems, ByPortsFoundAndThePortSelected) {
  constexpr app::FoundPorts none{}, com1_only{.com1 = true}, com2_only{.com2 = true},
      both{.com1 = true, .com2 = true};
  struct Case {
    app::FoundPorts found;
    int com1, com2;
  };
  // With no port found COM2 shows marked and COM1 disabled, as the original did.
  const Case cases[] = {{none, 0, 2}, {com1_only, 2, 0}, {com2_only, 0, 2}, {both, 2, 1}};
  for (const Case& c : cases) {
    const int selected = app::selected_port_for(c.found);
    EXPECT_EQ(port_item_states(c.found, selected), std::make_pair(c.com1, c.com2))
        << c.found.com1 << c.found.com2;
  }
  EXPECT_EQ(port_item_states(both, 2), std::make_pair(1, 2));
  // A port the user chose stays marked while its adapter is out; the other is enabled when
  // it is found.
  EXPECT_EQ(port_item_states(com2_only, 1), std::make_pair(2, 1));
  EXPECT_EQ(port_item_states(com1_only, 2), std::make_pair(1, 2));
  EXPECT_EQ(port_item_states(none, 1), std::make_pair(2, 0));
}

}  // namespace
}  // namespace transfer
