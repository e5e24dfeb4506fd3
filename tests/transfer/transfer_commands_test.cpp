// The Port and Transfer menus on a scripted terminal, an in-memory port and a fake clock:
// what the user sees, what goes over the line, and what happens to the data.
#include "transfer/transfer_commands.h"

#include <gtest/gtest.h>

#include "platform/memory_serial_port.h"
#include "support/test_app.h"
#include "transfer/radio_image.h"

namespace transfer {
namespace {

using platform::KeyName;
using testing_support::ScriptExhausted;

struct Commands : ::testing::Test {
  testing_support::TestApp t;
  platform::FakeClock clock;
  platform::MemorySerialPort port{clock};
  shell::App& app = t.app;

  void SetUp() override {
    app.serial_port = &port;
    app.clock = &clock;
    port.devices = {"/dev/ttyUSB0"};
    app.options.com1_device = "";
    detect_serial_ports(app);
    app.data.record(1).rx_frequency = 450.0125;
    app.data.record(1).tx_frequency = 455.0125;
  }
  bool shows(const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (t.term.plain_row(r).find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::uint8_t> radio_image_stream(const shell::ProgrammingData& d, double ref) {
    std::vector<std::uint8_t> s = programming_stream(build_radio_image(d, ref));
    s.resize(17424);
    return s;
  }
};

TEST_F(Commands, StartUpSelectsTheFirstPortFound) {
  EXPECT_EQ(app.state.ports_found, 1);
  EXPECT_EQ(app.state.com1_base, "/dev/ttyUSB0");
  EXPECT_EQ(app.state.selected_port, 1);
  port.devices = {"/dev/ttyS1"};
  detect_serial_ports(app);
  EXPECT_EQ(app.state.ports_found, 2);
  EXPECT_EQ(app.state.selected_port, 2);
  EXPECT_EQ(app.state.com1_base, "/dev/ttyUSB0");  // left as it was
  app.options.com1_device = "/nonexistent/tty";
  app.options.com2_device = "/nonexistent/tty";
  detect_serial_ports(app);
  EXPECT_EQ(app.state.ports_found, 0);
  EXPECT_EQ(app.state.selected_port, 0);
}

TEST_F(Commands, APortNotFoundOnlyBeeps) {
  transfer_command(app, port_menu, 2);
  EXPECT_EQ(t.term.beeps(), 1);
  EXPECT_EQ(app.state.selected_port, 1);
  app.state.ports_found = 3;
  transfer_command(app, port_menu, 2);
  EXPECT_EQ(app.state.selected_port, 2);
  transfer_command(app, port_menu, 1);
  EXPECT_EQ(app.state.selected_port, 1);
  EXPECT_EQ(t.term.beeps(), 1);
}

TEST_F(Commands, NoPortNoTransfer) {
  app.state.selected_port = 0;
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_TRUE(shows("COM port is unavailable"));
  t.term.key(KeyName::enter);
  transfer_command(app, transfer_menu, 2);
  EXPECT_EQ(port.opens(), 0);
}

TEST_F(Commands, NothingToProgramOpensTheEditorInstead) {
  shell::clear_all_channels(app);
  app.state.current_group = 1;
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_TRUE(shows("At least one channel must be programmed"));
  t.term.key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_TRUE(shows("CHANNEL DATA"));
  EXPECT_EQ(port.opens(), 0);
}

TEST_F(Commands, NoCommonStepPointsAtTheChannel) {
  app.data.group_count = 2;
  app.data.record(15).rx_frequency = 450.0025;
  t.term.key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_EQ(app.state.current_group, 2);
  EXPECT_EQ(app.state.current_channel, 3);
  EXPECT_EQ(app.state.current_record, 15);
  EXPECT_EQ(port.opens(), 0);
}

TEST_F(Commands, ProgramSendsTheImageSevenTimes) {
  app.data.radio_model = shell::model_vr580;
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_TRUE(shows("1. Turn On the VR580 radio."));
  EXPECT_EQ(port.opened(), "/dev/ttyUSB0");
  t.term.key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_TRUE(shows("If the LED is blinking, programming was successful."));
  ASSERT_EQ(port.written().size(), 121968u);
  std::vector<std::uint8_t> sent;
  for (const auto& w : port.written()) sent.push_back(w.byte);
  EXPECT_EQ(sent, programming_stream(build_radio_image(app.data, 6.25)));
  EXPECT_EQ(app.state.reference_frequency, 6.25);
}

TEST_F(Commands, EscStopsProgrammingAfterTheFrame) {
  t.term.key(KeyName::enter).key(KeyName::escape);
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_EQ(port.written().size(), 36u);
  EXPECT_TRUE(shows("If the LED is not blinking, programming has failed."));
}

TEST_F(Commands, CancelAtThePromptSendsNothing) {
  t.term.key(KeyName::escape);
  transfer_command(app, transfer_menu, 1);
  EXPECT_EQ(port.opens(), 1);
  EXPECT_TRUE(port.written().empty());
}

TEST_F(Commands, APulledAdapterIsAFailureNotTheLedMessage) {
  port.fail_writes_after(5000);
  t.term.key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  EXPECT_TRUE(shows("Programming failed"));
  EXPECT_FALSE(shows("If the LED is blinking"));
  EXPECT_TRUE(shows("/dev/ttyUSB0"));
}

TEST_F(Commands, AnOpenThatFailsNamesTheDeviceAndTheReason) {
  port.refuse_open = "permission denied";
  EXPECT_THROW(transfer_command(app, transfer_menu, 2), ScriptExhausted);
  EXPECT_TRUE(shows("/dev/ttyUSB0: permission denied"));
}

TEST_F(Commands, LongAdviceIsShownWholeOnSeveralLines) {
  port.refuse_open = "permission denied";
  port.refuse_advice =
      "It belongs to root, group root, mode 0600. Give it a group of its own with a udev rule, "
      "for example KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\"; then join that group "
      "and log in again.";
  EXPECT_THROW(transfer_command(app, transfer_menu, 1), ScriptExhausted);
  for (const char* line :
       {"It belongs to root, group root, mode 0600. Give it a group",
        "of its own with a udev rule, for example KERNEL==\"ttyUSB0\",",
        "GROUP=\"dialout\", MODE=\"0660\"; then join that group and log", "in again."})
    EXPECT_TRUE(shows(line)) << line;
}

TEST_F(Commands, ReadReplacesTheDataWithTheRadios) {
  shell::ProgrammingData radio;
  radio.band = shell::band_vhf;
  radio.radio_model = shell::model_vr580;
  radio.record(2).rx_frequency = 150.0025;
  radio.record(2).tx_frequency = 150.0025;
  port.arrive(radio_image_stream(radio, 2.5), 1'250'000);
  app.state.current_group = 1;
  app.state.current_channel = 7;
  EXPECT_THROW(transfer_command(app, transfer_menu, 2), ScriptExhausted);
  EXPECT_TRUE(shows("turning on the KV7700 radio."));
  t.term.key(KeyName::enter);
  transfer_command(app, transfer_menu, 2);
  EXPECT_EQ(t.term.beeps(), 1);
  EXPECT_EQ(app.data.band, shell::band_vhf);
  EXPECT_EQ(app.data.radio_model, shell::model_vr580);
  EXPECT_EQ(app.data.record(2).rx_frequency, 150.0025);
  EXPECT_EQ(app.data.record(1).rx_frequency, 0.0);
  EXPECT_EQ(app.state.reference_frequency, 2.5);
  EXPECT_EQ(app.state.current_channel, 1);
}

TEST_F(Commands, ASilentRadioLeavesTheDataAlone) {
  const shell::ProgrammingData before = app.data;
  t.term.key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 2), ScriptExhausted);
  EXPECT_TRUE(shows("Communication failed"));
  EXPECT_TRUE(app.data == before);
}

TEST_F(Commands, ARadioThatStopsIsAFailedReading) {
  const shell::ProgrammingData before = app.data;
  std::vector<std::uint8_t> s = radio_image_stream(shell::ProgrammingData{}, 6.25);
  s.resize(9000);
  port.arrive(s, 1'250'000);
  t.term.key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 2), ScriptExhausted);
  EXPECT_TRUE(shows("Communication failed"));
  EXPECT_TRUE(shows("stopped sending"));
  EXPECT_TRUE(app.data == before);
}

TEST_F(Commands, AnImpossibleImageIsAFailedReading) {
  const shell::ProgrammingData before = app.data;
  std::vector<std::uint8_t> s = radio_image_stream(shell::ProgrammingData{}, 6.25);
  s[36 * 10 + 4] = 0x40;  // record 11, byte 1: no group at all
  s[36 * 10 + 5] = 0x50;
  port.arrive(s, 1'250'000);
  t.term.key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 2), ScriptExhausted);
  EXPECT_TRUE(shows("Communication failed"));
  EXPECT_TRUE(app.data == before);
}

TEST_F(Commands, RetryListensAgain) {
  std::vector<std::uint8_t> s = radio_image_stream(shell::ProgrammingData{}, 6.25);
  s[36 * 10 + 4] = 0x40;  // an impossible image first
  s[36 * 10 + 5] = 0x50;
  port.arrive(s, 1'250'000);
  // OK at the prompt; Retry after the impossible image; then the radio stays silent.
  t.term.key(KeyName::enter).key(KeyName::enter);
  EXPECT_THROW(transfer_command(app, transfer_menu, 2), ScriptExhausted);
  EXPECT_EQ(port.discards(), 2);
  EXPECT_TRUE(shows("Communication failed"));
}

TEST_F(Commands, EscCancelsTheWaitForTheRadio) {
  const shell::ProgrammingData before = app.data;
  t.term.key(KeyName::enter).key(KeyName::escape);
  transfer_command(app, transfer_menu, 2);
  EXPECT_TRUE(app.data == before);
  EXPECT_FALSE(shows("Communication failed"));
}

}  // namespace
}  // namespace transfer
