// The subcommands that turn a data file into bytes: print, image and decode, and how their
// outputs are written.
#include <gtest/gtest.h>

#include "cli/decode_command.h"
#include "cli/image_command.h"
#include "cli/print_command.h"
#include "cli_fixture.h"
#include "files/report_listing.h"
#include "platform/printer.h"
#include "support/printer_run.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace cli {
namespace {

struct OutputCommands : ::testing::Test, cli_testing::CliFixture {};

std::string bytes_of(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

TEST_F(OutputCommands, PrintOutputIsWhatThePrinterFileReceives) {
  const shell::ProgrammingData data = uhf_data();
  const std::string path = save("A.DAT", data);
  auto printer = platform::open_printer(dir.file("printer.txt"));
  ASSERT_TRUE(printer);
  printer->print_line(files::printer_test_line);
  for (const files::ReportLine& line : files::report_listing(data)) printer->print_line(line.text);
  ASSERT_TRUE(testing_support::print_to_end(*printer));

  EXPECT_EQ(print_command(console, path, dir.file("listing.txt")), exit_success);
  EXPECT_EQ(dir.read("listing.txt"), dir.read("printer.txt"));
  EXPECT_EQ(print_command(console, path, ""), exit_success);
  EXPECT_EQ(out.str(), dir.read("printer.txt"));
  EXPECT_NE(out.str().find("Group 1, Channel 3 :"), std::string::npos);
}

TEST_F(OutputCommands, AnOutputThatCannotBeWrittenIsNamedAndLeavesNothing) {
  const std::string path = save("A.DAT", uhf_data());
  EXPECT_EQ(print_command(console, path, dir.file("no/such/listing.txt")), exit_usage_or_io);
  EXPECT_NE(err.str().find(dir.file("no/such/listing.txt") + ": cannot be written: "),
            std::string::npos);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"A.DAT"});
}

TEST_F(OutputCommands, ImageIsTheProgrammingStreamOfTheCheckedData) {
  const shell::ProgrammingData data = uhf_data();
  const std::string path = save("A.DAT", data);
  EXPECT_EQ(image_command(console, {path, dir.file("image.bin"), false}), exit_success);
  const std::string expected =
      bytes_of(transfer::programming_stream(transfer::build_radio_image(data, 6.25)));
  EXPECT_EQ(expected.size(), 121968u);
  EXPECT_EQ(dir.read("image.bin"), expected);
}

TEST_F(OutputCommands, ImageRecordsAreHexLinesWithAddresses) {
  const std::string path = save("A.DAT", uhf_data());
  EXPECT_EQ(image_command(console, {path, "", true}), exit_success);
  const std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 484);
  EXPECT_EQ(text.substr(0, 54), "0000: 71 1F 80 00 00 00 00 00 18 06 00 00 00 00 99 AA\n");
  EXPECT_NE(text.find("\n0010: 02 3C 01 00"), std::string::npos);
  EXPECT_NE(text.find("\n1E30: "), std::string::npos);
}

TEST_F(OutputCommands, ImageOfDataThatFailsTheCheckWritesNothing) {
  shell::ProgrammingData data = uhf_data();
  data.record(2).tx_frequency = 455.0026;
  const std::string path = save("A.DAT", data);
  EXPECT_EQ(image_command(console, {path, dir.file("image.bin"), false}), exit_check_failed);
  EXPECT_FALSE(dir.exists("image.bin"));
  EXPECT_NE(err.str().find("group 1, channel 2"), std::string::npos);
}

TEST_F(OutputCommands, ImageBytesAreNotSentToATerminal) {
  console.out_is_terminal = true;
  EXPECT_EQ(image_command(console, {save("A.DAT", uhf_data()), "", false}), exit_usage_or_io);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(image_command(console, {dir.file("A.DAT"), "", true}), exit_success);
}

struct DecodeCommand : OutputCommands {
  std::string stream_of(const shell::ProgrammingData& data, std::size_t bytes) {
    std::string s = bytes_of(transfer::programming_stream(transfer::build_radio_image(
        data, transfer::check_programming_data(data).reference_frequency)));
    s.resize(bytes);
    return s;
  }
};

TEST_F(DecodeCommand, ACapturedStreamBecomesTheDataFileReadingWouldSave) {
  const shell::ProgrammingData data = uhf_data();
  const std::string stream = stream_of(data, 17424);
  dir.write("capture.bin", stream);
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false}),
            exit_success);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream.data());
  const transfer::DecodedImage decoded =
      transfer::decode_radio_image({bytes, stream.size()}, shell::ProgrammingData{});
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(dir.read("OUT.DAT"), files::data_file_bytes(decoded.data));
  EXPECT_NE(dir.read("OUT.DAT").find(" 450.0375 "), std::string::npos);
  EXPECT_EQ(err.str(), "");
}

TEST_F(DecodeCommand, AWholeProgrammingCaptureDecodesItsFirstPass) {
  dir.write("capture.bin", stream_of(uhf_data(), 121968));
  dir.write("first.bin", stream_of(uhf_data(), 17424));
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("A.DAT"), false}), 0);
  EXPECT_EQ(decode_command(console, {dir.file("first.bin"), dir.file("B.DAT"), false}), 0);
  EXPECT_EQ(dir.read("A.DAT"), dir.read("B.DAT"));
}

TEST_F(DecodeCommand, StreamsThatAreNoImageAreRefusedAndWriteNothing) {
  struct Case {
    std::string bytes;
    std::string reason;
  };
  const std::string good = stream_of(uhf_data(), 17424);
  const Case cases[] = {
      {"\x55" + good.substr(0, 17423), "does not start with the image header 60 70 80"},
      {good.substr(0, 17000), "holds 17000 bytes; an image takes 17424"},
      {"", "does not start with the image header"},
  };
  for (const Case& c : cases) {
    err.str("");
    dir.write("capture.bin", c.bytes);
    EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false}),
              exit_usage_or_io);
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    EXPECT_FALSE(dir.exists("OUT.DAT"));
  }
}

TEST_F(DecodeCommand, AnExistingDataFileIsReplacedOnlyWithForce) {
  dir.write("capture.bin", stream_of(uhf_data(), 17424));
  dir.write("OUT.DAT", "precious");
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false}),
            exit_usage_or_io);
  EXPECT_EQ(dir.read("OUT.DAT"), "precious");
  EXPECT_NE(err.str().find("already exists; add --force"), std::string::npos);
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), true}),
            exit_success);
  EXPECT_NE(dir.read("OUT.DAT"), "precious");
}

}  // namespace
}  // namespace cli
