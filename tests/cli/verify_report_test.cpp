// SPDX-License-Identifier: GPL-3.0-or-later
// What verify prints for a radio image against a file's: the values in words first, the hex
// lines only for bytes no value explains, all of them with --records.
#include "cli/verify_report.h"

#include <gtest/gtest.h>

#include "cli/image_differences.h"
#include "cli_fixture.h"
#include "transfer/data_check.h"

namespace cli {
namespace {

using cli_testing::CliFixture;

// Uses the reference frequency that check_data finds; value() here expects the data to pass the
// check.
transfer::RadioImage image_of(const model::ProgrammingData& data) {
  return transfer::build_radio_image(data, transfer::check_data(data).value().reference_frequency);
}

// The file's data holds a four-letter tag and battery save times while the saver is off:
// neither reaches the radio, so neither is a difference.
model::ProgrammingData file_data() {
  // Record 1's tag and the battery save on time are set while battery save stays off, so the file
  // differs from the plain sample in ways the radio never receives.
  model::ProgrammingData data = CliFixture::uhf_data();
  data.record(1).alphabet = "ABCD";
  data.common.battery_save_on_time = 900;
  return data;
}

model::ProgrammingData radio_with_tx_tone() {
  model::ProgrammingData radio = file_data();
  // Tone type 2 with code 20 is what the report names CTCSS 127.3; the file's channel has no tone.
  radio.record(6).tx_tone_type = 2;  // group 2, channel 2
  radio.record(6).tx_tone_code = 20;
  return radio;
}

TEST(VerifyReport, TheSameImageIsSaidInOneLine) {
  const transfer::RadioImage file = image_of(file_data());
  // The same image on both sides, with records off, gives same = true and a single line naming the
  // file.
  const VerifyReport report = verify_report(file, file, file_data(), "A.DAT", false);
  EXPECT_TRUE(report.same);
  EXPECT_EQ(report.text, "The radio holds A.DAT exactly.\n");
}

TEST(VerifyReport, AChangedToneIsOneLineAndNoHex) {
  // Only the tone differs, and its value line explains every changed byte, so no hex is added.
  const VerifyReport report = verify_report(image_of(radio_with_tx_tone()), image_of(file_data()),
                                            file_data(), "A.DAT", false);
  EXPECT_FALSE(report.same);
  EXPECT_EQ(report.text,
            "The radio differs from A.DAT (radio -> file):\n"
            "group 2 channel 2: TX tone CTCSS 127.3 -> NO TONE\n");
}

TEST(VerifyReport, RecordsListsTheHexOfEveryRecordThatDiffers) {
  const transfer::RadioImage radio = image_of(radio_with_tx_tone());
  const transfer::RadioImage file = image_of(file_data());
  // With records on, the hex of record 96 (the TX record of group 2, channel 2) follows the value
  // line, even though the value explains it.
  const VerifyReport report = verify_report(radio, file, file_data(), "A.DAT", true);
  EXPECT_EQ(report.text,
            "The radio differs from A.DAT (radio -> file):\n"
            "group 2 channel 2: TX tone CTCSS 127.3 -> NO TONE\n"
            "Records that differ:\n" +
                difference_text({96, "group 2, channel 2 TX record"}, radio, file));
}

TEST(VerifyReport, BytesNoValueExplainsAreShownInHex) {
  transfer::RadioImage radio = image_of(radio_with_tx_tone());
  const transfer::RadioImage file = image_of(file_data());
  // Changes that no value accounts for. They are listed in hex under their own heading, after the
  // explained tone line.
  radio.record(1)[9] = 7;  // a byte the radio keeps for itself
  radio.record(3)[0] = 1;  // an unused record
  const std::string record_lines =
      difference_text({1, "common data (radio-wide settings)"}, radio, file) +
      difference_text({3, "unused record 3"}, radio, file);
  EXPECT_EQ(verify_report(radio, file, file_data(), "A.DAT", false).text,
            "The radio differs from A.DAT (radio -> file):\n"
            "group 2 channel 2: TX tone CTCSS 127.3 -> NO TONE\n"
            "Records that no value above explains:\n" +
                record_lines);

  // Restoring the tone record leaves only the unexplained bytes. The report then says the values
  // match but the image does not, and lists the records as plain differences.
  radio.record(96) = file.record(96);
  EXPECT_EQ(verify_report(radio, file, file_data(), "A.DAT", false).text,
            "The radio holds the values of A.DAT, but its image differs from the file's:\n"
            "Records that differ:\n" +
                record_lines);
}

TEST(VerifyReport, AGroupRecordChangedByAPriorityIsExplained) {
  model::ProgrammingData radio = file_data();
  // A priority changes the group record; because the priority line explains it, no hex appears.
  radio.record(2).priority = 2;
  radio.common.scan_resume_time = 3.0;
  EXPECT_EQ(verify_report(image_of(radio), image_of(file_data()), file_data(), "A.DAT", false).text,
            "The radio differs from A.DAT (radio -> file):\n"
            "common data: Scan Resume Time 3.0 -> 2.4 sec.\n"
            "group 1 channel 2: Priority PRIORITY 1 -> OFF\n");
}

TEST(VerifyReport, AnImageThatCannotBeDecodedIsShownInHex) {
  transfer::RadioImage radio = image_of(file_data());
  const transfer::RadioImage file = radio;
  // Twelve groups make the radio's image impossible to decode. The report gives the reason and
  // falls back to hex for every differing record.
  radio.record(11)[0] = 12;  // twelve groups
  EXPECT_EQ(verify_report(radio, file, file_data(), "A.DAT", false).text,
            "The radio differs from A.DAT; its image cannot be read as values: The radio "
            "reports 12 groups.\n"
            "Records that differ:\n" +
                difference_text({11, "group summary record"}, radio, file));
}

// A VHF radio on per-channel dividers, programmed from other data in almost every way: each
// differing record follows from the values listed, so no hex line is shown.
TEST(VerifyReport, ARadioProgrammedFromOtherDataShowsValuesOnly) {
  model::ProgrammingData file;
  file.band = model::band_vhf;
  file.group_count = 2;
  file.channels_per_group[1] = 3;
  file.channels_per_group[2] = 4;
  // For records 1-7, the TX frequency is the next record's RX frequency, wrapping round: record 7
  // transmits on 150.0025.
  const double freqs[] = {150.0025, 151.0075, 136.5, 174.9925, 160.0, 155.5, 140.0};
  for (int r = 1; r <= 7; ++r) {
    file.record(r).rx_frequency = freqs[r - 1];
    file.record(r).tx_frequency = freqs[r % 7];
  }
  model::ProgrammingData radio = file;
  // Swapping the channel counts moves record 4 into group 1 as its channel 4. Record 4's RX
  // frequency of 174.9925 is named as only in the radio.
  radio.channels_per_group[1] = 4;
  radio.channels_per_group[2] = 3;
  radio.common.battery_save = 2;
  radio.common.time_out_timer = 2;
  radio.common.tx_time_out_time = 3.0;
  radio.common.dual_watch_pause = 2;
  radio.common.pri_ch_delay_time = 1.4;
  radio.common.ctcss_reverse_burst = 2;
  radio.common.ani_transmit_timing = 3;
  radio.common.ani_code = "12A#";
  radio.common.dtmf_tone_on = 300;
  radio.common.dtmf_tone_off = 160;
  radio.emergency_group = 1;
  radio.emergency_record = 2;
  radio.record(2).ani_emergency = 3;
  radio.record(2).emergency_code = "911";
  radio.record(3).rx_tone_type = 3;
  radio.record(3).rx_tone_code = 40;
  radio.record(3).tx_tone_type = 4;
  radio.record(3).tx_tone_code = 7;
  radio.record(4).priority = 3;
  radio.record(5).lockout = 2;
  radio.record(5).tx_low_power = 2;
  radio.record(6).alphabet = "K9";
  radio.record(7).tx_frequency = 0.0;
  radio.record(1).rx_frequency = 150.0075;

  const VerifyReport report = verify_report(image_of(radio), image_of(file), file, "A.DAT", false);
  // No "Records" heading means that no hex line was needed: every changed byte follows from a
  // listed value.
  EXPECT_EQ(report.text.find("Records"), std::string::npos) << report.text;
  EXPECT_NE(report.text.find("group layout: group 1 has 4 -> 3 channels\n"), std::string::npos)
      << report.text;
  EXPECT_NE(report.text.find("group 1 channel 4: only in the radio (RX Frequency 174.9925)\n"),
            std::string::npos)
      << report.text;
}

}  // namespace
}  // namespace cli
