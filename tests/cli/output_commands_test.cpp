// SPDX-License-Identifier: GPL-3.0-or-later
// The subcommands that turn a data file into bytes: print, image and decode, and how their
// outputs are written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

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

// The fixture joins gtest's Test with CliFixture, which gives each test console, out, err, dir,
// save, uhf_data, stream_of and listing_bytes without qualification.
struct OutputCommands : ::testing::Test, cli_testing::CliFixture {};

std::string bytes_of(const std::vector<std::uint8_t>& v) {
  return {v.begin(), v.end()};
}

// The expected listing is made by hand: a printer opened on printer.txt gets the test line, then
// each report line. Both of print_command's outputs must match that file byte for byte.
TEST_F(OutputCommands, PrintOutputIsWhatThePrinterFileReceives) {
  const model::ProgrammingData data = uhf_data();
  const std::string path = save("A.DAT", data);
  auto opened = platform::open_printer(dir.file("printer.txt"));
  ASSERT_TRUE(opened.ok());
  std::unique_ptr<platform::Printer> printer = std::move(opened).value();
  printer->print_line(files::printer_test_line);
  for (const files::ReportLine& line : files::report_listing(data)) printer->print_line(line.text);
  // ASSERT, because the comparisons below are meaningless unless the printer file holds the whole
  // listing.
  ASSERT_TRUE(testing_support::print_to_end(*printer));

  EXPECT_EQ(print_command(console, {path, dir.file("listing.txt")}), exit_success);
  EXPECT_EQ(dir.read("listing.txt"), dir.read("printer.txt"));
  // An empty output path sends the listing to standard output, here the fixture's out stream.
  EXPECT_EQ(print_command(console, {path, ""}), exit_success);
  EXPECT_EQ(out.str(), dir.read("printer.txt"));
  EXPECT_NE(out.str().find("Group 1, Channel 3 :"), std::string::npos);
}

// --printer sends the listing as File > Print does, line by line (a device cannot take a
// temporary file renamed over it); with --output as well it is refused.
TEST_F(OutputCommands, PrintToThePrinterFileOrDevice) {
  const std::string path = save("A.DAT", uhf_data());
  // The third argument is the printer path. The listing goes there, and standard output stays
  // empty.
  EXPECT_EQ(print_command(console, {path, ""}, dir.file("printer.txt")), exit_success);
  EXPECT_EQ(dir.read("printer.txt"), listing_bytes(uhf_data()));
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(print_command(console, {path, ""}, "/dev/null"), exit_success);

  // Giving both targets is refused before anything is opened, so listing.txt is never created.
  EXPECT_EQ(print_command(console, {path, dir.file("listing.txt")}, dir.file("printer.txt")),
            exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: print: give --output or --printer, not both\n");
  EXPECT_FALSE(dir.exists("listing.txt"));
  // err is cleared so that the next message can be compared exactly rather than searched for.
  err.str("");
  EXPECT_EQ(print_command(console, {path, ""}, dir.file("no/such/printer")), exit_usage_or_io);
  EXPECT_EQ(err.str(),
            "mdx4710: " + dir.file("no/such/printer") + ": Printer fault: it cannot be written\n");
}

// The parent folder does not exist. The error names the full path, and the directory still holds
// only A.DAT, so no temporary file was left behind.
TEST_F(OutputCommands, AnOutputThatCannotBeWrittenIsNamedAndLeavesNothing) {
  const std::string path = save("A.DAT", uhf_data());
  EXPECT_EQ(print_command(console, {path, dir.file("no/such/listing.txt")}), exit_usage_or_io);
  EXPECT_NE(err.str().find(dir.file("no/such/listing.txt") + ": cannot be written: "),
            std::string::npos);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"A.DAT"});
}

// The third argument false asks for raw bytes rather than hex records. The expected bytes come
// from the same transfer functions, with the reference frequency 6.25. The size 121968 is seven
// times 17424, the size used below for one pass.
TEST_F(OutputCommands, ImageIsTheProgrammingStreamOfTheCheckedData) {
  const model::ProgrammingData data = uhf_data();
  const std::string path = save("A.DAT", data);
  EXPECT_EQ(image_command(console, {path, dir.file("image.bin"), false}), exit_success);
  const std::string expected =
      bytes_of(transfer::programming_stream(transfer::build_radio_image(data, 6.25)));
  EXPECT_EQ(expected.size(), 121968u);
  EXPECT_EQ(dir.read("image.bin"), expected);
}

// With hex records on, each line holds 16 bytes. So 484 lines cover 7744 bytes, and the last
// line's address is 483 × 16 = 7728, which is 0x1E30.
TEST_F(OutputCommands, ImageRecordsAreHexLinesWithAddresses) {
  const std::string path = save("A.DAT", uhf_data());
  EXPECT_EQ(image_command(console, {path, "", true}), exit_success);
  const std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 484);
  // The 54 characters are six for "0000: ", 47 for sixteen two-digit bytes with spaces between
  // them, and one for the newline.
  EXPECT_EQ(text.substr(0, 54), "0000: 71 1F 80 00 00 00 00 00 18 06 00 00 00 00 99 AA\n");
  EXPECT_NE(text.find("\n0010: 02 3C 01 00"), std::string::npos);
  EXPECT_NE(text.find("\n1E30: "), std::string::npos);
}

// A transmit frequency of 455.0026 on record 2 fails the data check. The command returns
// exit_check_failed, writes no image, and names group 1, channel 2.
TEST_F(OutputCommands, ImageOfDataThatFailsTheCheckWritesNothing) {
  model::ProgrammingData data = uhf_data();
  data.record(2).tx_frequency = 455.0026;
  const std::string path = save("A.DAT", data);
  EXPECT_EQ(image_command(console, {path, dir.file("image.bin"), false}), exit_check_failed);
  EXPECT_FALSE(dir.exists("image.bin"));
  EXPECT_NE(err.str().find("group 1, channel 2"), std::string::npos);
  EXPECT_TRUE(err.str().ends_with("Common Reference Frequency cannot be found\n")) << err.str();
}

// Band 3 is outside 1 and 2, so neither command can use the file. Each prints the same message
// once, which is why err holds it twice.
TEST_F(OutputCommands, AFileThatCannotBeUsedIsStatusTwoAsForCheck) {
  dir.write("X.DAT", "MDX4710\r\n 3 \r\n");
  EXPECT_EQ(print_command(console, {dir.file("X.DAT"), ""}), exit_usage_or_io);
  EXPECT_EQ(image_command(console, {dir.file("X.DAT"), dir.file("image.bin"), false}),
            exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: " + dir.file("X.DAT") +
                           ": line 2 holds the band 3; it must be 1 (UHF) or 2 (VHF)\n"
                           "mdx4710: " +
                           dir.file("X.DAT") +
                           ": line 2 holds the band 3; it must be 1 (UHF) or 2 (VHF)\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(dir.exists("image.bin"));
}

// Raw bytes are refused when standard output is a terminal, while hex records (true) are still
// allowed.
TEST_F(OutputCommands, ImageBytesAreNotSentToATerminal) {
  console.out_is_terminal = true;
  EXPECT_EQ(image_command(console, {save("A.DAT", uhf_data()), "", false}), exit_usage_or_io);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(image_command(console, {dir.file("A.DAT"), "", true}), exit_success);
}

// --output names a file to replace, or a device or FIFO to write into, or "-".
TEST_F(OutputCommands, AFifoOrADeviceIsWrittenIntoAndStaysWhatItIs) {
  // The reader thread is needed because opening a FIFO for writing waits until a reader has opened
  // it. The thread reads to end of file, which comes when the command closes its end, and the join
  // comes before the comparison.
  const model::ProgrammingData data = uhf_data();
  const std::string path = save("A.DAT", data);
  const std::string expected =
      bytes_of(transfer::programming_stream(transfer::build_radio_image(data, 6.25)));
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(dir.file("fifo"), std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  EXPECT_EQ(image_command(console, {path, dir.file("fifo"), false}), exit_success);
  reader.join();
  EXPECT_EQ(received, expected);
  struct stat st {};
  // lstat, not stat: the path itself is checked, and it must still be a FIFO rather than a file
  // renamed over it.
  ASSERT_EQ(::lstat(dir.file("fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  // A character device of our own (the null device's numbers), where it may be made.
  if (::mknod(dir.file("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    EXPECT_EQ(image_command(console, {path, dir.file("null"), false}), exit_success);
    dir.write("capture.bin", expected);
    // Nothing is replaced, so no --overwrite is needed.
    EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("null"), false}),
              exit_success);
    EXPECT_EQ(err.str(), "");
    ASSERT_EQ(::lstat(dir.file("null").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // Both are removed so that the final listing of the directory holds only A.DAT and fifo.
    std::filesystem::remove(dir.file("null"));
    std::filesystem::remove(dir.file("capture.bin"));
  }
  // Only the data file and the FIFO remain, so writing into a FIFO or device left no temporary
  // file beside it.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"A.DAT", "fifo"})) << "no temporary file";
}

// The link points at an existing file, so without the third argument (true, to replace) the
// command is refused and the target keeps "old". With it, the link stays a link and its target
// gets the new listing.
TEST_F(OutputCommands, ALinkStaysALinkAndItsFileIsReplaced) {
  const std::string path = save("A.DAT", uhf_data());
  std::filesystem::create_directory(dir.file("real"));
  dir.write("real/listing.txt", "old");
  std::filesystem::create_symlink("real/listing.txt", dir.file("link.txt"));
  // A bare name, found here; the file it links to is an existing file.
  EXPECT_EQ(print_command(console, {path, "link.txt"}), exit_usage_or_io);
  EXPECT_EQ(dir.read("real/listing.txt"), "old");
  EXPECT_EQ(print_command(console, {path, "link.txt", true}), exit_success);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
  EXPECT_EQ(print_command(console, {path, ""}), exit_success);
  // The listing printed to standard output is compared with the file the link points to, to show
  // that the target itself was rewritten.
  EXPECT_EQ(dir.read("real/listing.txt"), out.str());
}

// "-" writes to standard output and creates no file named "-". On a terminal, raw bytes are
// refused with a message saying the stream is binary.
TEST_F(OutputCommands, DashIsStandardOutput) {
  const model::ProgrammingData data = uhf_data();
  const std::string path = save("A.DAT", data);
  EXPECT_EQ(image_command(console, {path, "-", false}), exit_success);
  EXPECT_EQ(out.str(),
            bytes_of(transfer::programming_stream(transfer::build_radio_image(data, 6.25))));
  EXPECT_FALSE(dir.exists("-"));
  out.str("");
  console.out_is_terminal = true;
  EXPECT_EQ(image_command(console, {path, "-", false}), exit_usage_or_io);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("the stream is binary"), std::string::npos);
}

// Even with the third argument true, a file with mode 0444 is kept unchanged, and the exact
// read-only message is printed.
TEST_F(OutputCommands, AReadOnlyOutputIsKept) {
  const std::string path = save("A.DAT", uhf_data());
  dir.write("RO.TXT", "old");
  ::chmod(dir.file("RO.TXT").c_str(), 0444);
  EXPECT_EQ(print_command(console, {path, dir.file("RO.TXT"), true}), exit_usage_or_io);
  EXPECT_EQ(dir.read("RO.TXT"), "old");
  EXPECT_EQ(err.str(),
            "mdx4710: " + dir.file("RO.TXT") + ": cannot be written: the file is read-only.\n");
}

// A bare name matches FIELD.DAT whatever its letter case, but a path with a folder is taken as
// given. The lower-case path therefore finds nothing.
TEST_F(OutputCommands, ABareDataFileNameIsFoundWhateverItsCase) {
  save("FIELD.DAT", uhf_data());
  EXPECT_EQ(print_command(console, {"field.dat", ""}), exit_success);
  EXPECT_NE(out.str().find("Group 1, Channel 3 :"), std::string::npos);
  EXPECT_EQ(print_command(console, {dir.file("field.dat"), ""}), exit_usage_or_io)
      << "a path is used as given";
}

// This reuses the same fixture under its own suite name for the decode tests.
struct DecodeCommand : OutputCommands {};

// 17424 bytes is one pass of the stream. The data file written must equal what decode_radio_image
// gives from those bytes over an empty ProgrammingData, and no warning is printed.
TEST_F(DecodeCommand, ACapturedStreamBecomesTheDataFileReadingWouldSave) {
  const model::ProgrammingData data = uhf_data();
  const std::string stream = bytes_of(stream_of(data, 17424));
  dir.write("capture.bin", stream);
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false}),
            exit_success);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(stream.data());
  const platform::Result<transfer::DecodedImage> decoded =
      transfer::decode_radio_image({bytes, stream.size()}, model::ProgrammingData{});
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(dir.read("OUT.DAT"), files::data_file_bytes(decoded.value().data));
  EXPECT_NE(dir.read("OUT.DAT").find(" 450.0375 "), std::string::npos);
  EXPECT_EQ(err.str(), "");
}

// A capture of the whole seven-pass stream decodes to the same file as its first 17424 bytes
// alone.
TEST_F(DecodeCommand, AWholeProgrammingCaptureDecodesItsFirstPass) {
  dir.write("capture.bin", bytes_of(stream_of(uhf_data(), 121968)));
  dir.write("first.bin", bytes_of(stream_of(uhf_data(), 17424)));
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("A.DAT"), false}), 0);
  EXPECT_EQ(decode_command(console, {dir.file("first.bin"), dir.file("B.DAT"), false}), 0);
  EXPECT_EQ(dir.read("A.DAT"), dir.read("B.DAT"));
}

// The clean image is decoded first, so the noisy capture has a reference file to match. The one
// extra byte after the image leaves the result unchanged.
TEST_F(DecodeCommand, BytesBeforeTheHeaderArePassedOverAsReadDoes) {
  const std::string image = bytes_of(stream_of(uhf_data(), 17424));
  dir.write("image.bin", image);
  ASSERT_EQ(decode_command(console, {dir.file("image.bin"), dir.file("A.DAT"), false}), 0);
  // 60 60 is no header on the line either: the wait starts again at the second 0x60.
  dir.write("noisy.bin", std::string("\x55\x60\x60\x70\x13", 5) + image + "\x55");
  err.str("");
  EXPECT_EQ(decode_command(console, {dir.file("noisy.bin"), dir.file("B.DAT"), false}), 0);
  EXPECT_EQ(dir.read("B.DAT"), dir.read("A.DAT"));
  // All five leading bytes are counted as skipped, because the partial 60 and 60 70 runs are not
  // the header 60 70 80.
  EXPECT_EQ(err.str(),
            "mdx4710: " + dir.file("noisy.bin") + ": skipped 5 bytes before the image header\n");
}

TEST_F(DecodeCommand, StreamsWithoutAHeaderOrEndingEarlyWriteNothing) {
  struct Case {
    std::string bytes;
    std::string reason;
  };
  // The cases are: an empty file; a capture whose header is broken by 0x55 between 70 and 80; a
  // capture cut at 17000 bytes, whose message suggests --force; and one with a leading byte, where
  // 9000 is counted from the header, not from the start of the file.
  const std::string good = bytes_of(stream_of(uhf_data(), 17424));
  const Case cases[] = {
      {"", "holds no image header 60 70 80"},
      {std::string("\x60\x60\x70\x55\x80", 5) + good.substr(3), "holds no image header 60 70 80"},
      {good.substr(0, 17000),
       "holds 17000 of the 17424 bytes of an image from its header: the data is incomplete; add "
       "--force to decode it with the missing bytes as 0"},
      {"\x55" + good.substr(0, 9000), "holds 9000 of the 17424 bytes"},
  };
  for (const Case& c : cases) {
    // err is cleared for each case, so each reason is searched only in its own output.
    err.str("");
    dir.write("capture.bin", c.bytes);
    EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false}),
              exit_usage_or_io);
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    EXPECT_FALSE(dir.exists("OUT.DAT"));
  }
}

// A capture disturbed on the line (a tag byte no tag holds, in record 87) is refused; with
// --accept-damaged it is decoded as it is.
TEST_F(DecodeCommand, ADamagedCaptureIsDecodedOnlyWithAcceptDamaged) {
  // Records are 36 bytes apart in the stream, so the offset 36 * 86 falls in record 87, counting
  // from one, and 36 * 299 in record 300. The two records named in the message match these
  // offsets.
  std::vector<std::uint8_t> stream = stream_of(uhf_data(), 17424);
  stream[36 * 86 + 4 + 21] = 0x5F;  // record 87, byte 11: 0x?F
  stream[36 * 299 + 1] = 0x75;      // record 300: an address byte
  dir.write("capture.bin", bytes_of(stream));
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false}),
            exit_usage_or_io);
  EXPECT_EQ(err.str(), "mdx4710: " + dir.file("capture.bin") +
                           ": the radio's data arrived damaged (records 87 and 300); the transfer "
                           "was probably disturbed. Capture it again, or add --accept-damaged to "
                           "decode it as it is\n");
  EXPECT_FALSE(dir.exists("OUT.DAT"));
  err.str("");
  // The fifth argument is the accept-damaged switch. The same damage becomes a warning, and the
  // file is written.
  EXPECT_EQ(
      decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false, false, true}),
      exit_success);
  EXPECT_EQ(err.str(), "mdx4710: " + dir.file("capture.bin") +
                           ": warning: the radio's data arrived damaged (records 87 and 300); the "
                           "transfer was probably disturbed; taken as it is\n");
  EXPECT_TRUE(dir.exists("OUT.DAT"));
}

// With "-", the data file's text, which opens with its MDX4710 line, goes to standard output.
TEST_F(DecodeCommand, DashWritesTheDataFileToStandardOutput) {
  dir.write("capture.bin", bytes_of(stream_of(uhf_data(), 17424)));
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), "-", false}), exit_success);
  EXPECT_EQ(out.str().substr(0, 9), "MDX4710\r\n");
  EXPECT_NE(out.str().find(" 450.0375 "), std::string::npos);
}

// The cut capture is 424 bytes short of 17424. With the third argument (force) on, it decodes as
// if those bytes were zero. The expected file is built the same way by padding with NULs.
TEST_F(DecodeCommand, ForceDecodesAnIncompleteImageWithTheMissingBytesAsZeros) {
  const std::string good = bytes_of(stream_of(uhf_data(), 17424));
  dir.write("capture.bin", good.substr(0, 17000));
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), true}),
            exit_success);
  EXPECT_NE(err.str().find("warning: holds 17000 of the 17424 bytes of an image from its header: "
                           "the data is incomplete; the missing 424 bytes are read as 0"),
            std::string::npos)
      << err.str();
  std::string padded = good.substr(0, 17000);
  padded.resize(17424, '\0');
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(padded.data());
  EXPECT_EQ(dir.read("OUT.DAT"),
            files::data_file_bytes(
                transfer::decode_radio_image({bytes, padded.size()}, model::ProgrammingData{})
                    .value()
                    .data));
}

// The third argument, force, does not allow replacing "precious". Only the fourth, overwrite,
// does.
TEST_F(DecodeCommand, AnExistingDataFileIsReplacedOnlyWithOverwrite) {
  dir.write("capture.bin", bytes_of(stream_of(uhf_data(), 17424)));
  dir.write("OUT.DAT", "precious");
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), true}),
            exit_usage_or_io);
  EXPECT_EQ(dir.read("OUT.DAT"), "precious");
  EXPECT_NE(err.str().find("already exists; add --overwrite"), std::string::npos);
  EXPECT_EQ(decode_command(console, {dir.file("capture.bin"), dir.file("OUT.DAT"), false, true}),
            exit_success);
  EXPECT_NE(dir.read("OUT.DAT"), "precious");
}

}  // namespace
}  // namespace cli
