// SPDX-License-Identifier: GPL-3.0-or-later
// A disturbed line is told from a radio's settings: broken frames and values no data file can
// hold are damage, while every image this program builds from a data file it takes is whole.
#include "transfer/image_damage.h"

#include <gtest/gtest.h>

#include <random>

#include "files/data_file_reader.h"
#include "files/data_file_writer.h"
#include "support/generated_data_sets.h"
#include "support/generated_plans.h"
#include "transfer/data_check.h"
#include "transfer/image_decoder.h"
#include "transfer/radio_image.h"

namespace transfer {
namespace {

// Two channels with a CTCSS tone, a DCS code and a tag.
std::vector<std::uint8_t> good_stream() {
  model::ProgrammingData d;
  d.record(1).rx_frequency = 450.0125;
  d.record(1).tx_frequency = 455.0125;
  d.record(1).rx_tone_type = 2;
  d.record(1).rx_tone_code = 50;
  d.record(1).alphabet = "Z9#";
  d.record(2).rx_frequency = d.record(2).tx_frequency = 451.0;
  d.record(2).tx_tone_type = 3;
  d.record(2).tx_tone_code = 104;
  return image_stream(build_radio_image(d, 6.25));
}

// Data byte i (1..16) of record k set to `value`, its nibbles in their frame bytes.
void set_data_byte(std::vector<std::uint8_t>& s, int k, int i, int value) {
  const std::size_t at = 36 * static_cast<std::size_t>(k - 1) + 4 + 2 * (i - 1);
  s[at] = static_cast<std::uint8_t>(0x40 + value / 16);
  s[at + 1] = static_cast<std::uint8_t>(0x50 + value % 16);
}

TEST(ImageDamage, AWholeImageHasNone) {
  EXPECT_TRUE(damaged_records(good_stream()).empty());
}

TEST(ImageDamage, BrokenFramesAndImpossibleValuesNameTheirRecords) {
  struct Case {
    const char* what;
    void (*disturb)(std::vector<std::uint8_t>&);
    int record;
  };
  const Case cases[] = {
      {"an address byte of record 212", [](auto& s) { s[36 * 211 + 2] ^= 0x01; }, 212},
      {"the 0x61 of a high address as 0x60", [](auto& s) { s[36 * 300] = 0x60; }, 301},
      {"a fourth address byte", [](auto& s) { s[36 * 3 + 3] = 0x91; }, 4},
      {"a high nibble's role", [](auto& s) { s[36 * 40 + 10] = 0x55; }, 41},
      {"a low nibble's role", [](auto& s) { s[36 * 483 + 35] = 0x45; }, 484},
      {"a lost byte", [](auto& s) { s.erase(s.begin() + 36 * 99 + 7); }, 100},
      {"CTCSS tone 51", [](auto& s) { set_data_byte(s, 85, 5, 51); }, 85},
      {"a transmit CTCSS tone 200", [](auto& s) { set_data_byte(s, 88, 5, 200); }, 88},
      {"DCS code 0x899 (octal 231 is no code)",
       [](auto& s) { set_data_byte(s, 88, 15, 0x08), set_data_byte(s, 88, 16, 0x99); }, 88},
      {"DCS bits above the code", [](auto& s) { set_data_byte(s, 88, 15, 0x28 | 0x80); }, 88},
      {"an inverted DCS code of nothing", [](auto& s) { set_data_byte(s, 87, 15, 0x80); }, 87},
      {"a tag in lower case", [](auto& s) { set_data_byte(s, 85, 12, 'a'); }, 85},
      {"a blank tag byte", [](auto& s) { set_data_byte(s, 85, 13, ' '); }, 85},
      {"a tag mark the editor refuses", [](auto& s) { set_data_byte(s, 283, 11, '!'); }, 283},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> s = good_stream();
    c.disturb(s);
    const std::vector<int> damaged = damaged_records(s);
    ASSERT_FALSE(damaged.empty()) << c.what;
    EXPECT_EQ(damaged.front(), c.record) << c.what;
  }
}

// The band, the group layout, the emergency settings and the common data are the decoder's
// to judge: odd values there are no damage.
TEST(ImageDamage, SettingsOutsideTheChannelRecordsAreNotJudged) {
  std::vector<std::uint8_t> s = good_stream();
  set_data_byte(s, 1, 15, 0x42);   // no band
  set_data_byte(s, 11, 1, 12);     // twelve groups
  set_data_byte(s, 11, 8, 250);    // emergency record 250
  set_data_byte(s, 43, 1, 0xEE);   // an emergency code digit
  set_data_byte(s, 86, 11, 0xFF);  // transmit flags: bytes 11 to 13 are no tag there
  EXPECT_TRUE(damaged_records(s).empty());
}

TEST(ImageDamage, FourThousandRandomBytesInTheMiddleAreDamage) {
  std::vector<std::uint8_t> s = good_stream();
  std::mt19937 random(4000);
  std::vector<std::uint8_t> noise(4000);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  s.insert(s.begin() + static_cast<long>(s.size() / 2), noise.begin(), noise.end());
  s.resize(static_cast<std::size_t>(image_stream_bytes));  // what a reading takes
  const std::vector<int> damaged = damaged_records(s);
  ASSERT_FALSE(damaged.empty());
  EXPECT_EQ(damaged.front(), 243);  // the frame the noise starts in
}

TEST(ImageDamage, AShortStreamIsJudgedAsFarAsItGoes) {
  std::vector<std::uint8_t> s = good_stream();
  s.resize(36 * 10 + 20);
  EXPECT_TRUE(damaged_records(s).empty());
  s[36 * 9] = 0x00;
  EXPECT_EQ(damaged_records(s), std::vector<int>{10});
}

TEST(ImageDamage, TheFirstRecordsAreNamed) {
  EXPECT_EQ(damaged_records_text({212}), "record 212");
  EXPECT_EQ(damaged_records_text({212, 213}), "records 212 and 213");
  EXPECT_EQ(damaged_records_text({4, 212, 213}), "records 4, 212 and 213");
  EXPECT_EQ(damaged_records_text({4, 212, 213, 300, 301}), "records 4, 212, 213 and 2 more");
}

// What a data file gives, loaded as File > Load and the command line load it.
model::ProgrammingData as_loaded(const model::ProgrammingData& data) {
  return files::read_data_file(files::data_file_bytes(data), model::ProgrammingData{}).data;
}

// The image of every data set that passes the check reads back whole and decodes; its channel
// records are what the decoded data builds again.
void expect_reads_back(const model::ProgrammingData& data, const std::string& what, int& images) {
  const CheckOutcome check = check_data(data);
  if (!check) return;
  ++images;
  const RadioImage image = build_radio_image(data, check.value().reference_frequency);
  const std::vector<std::uint8_t> stream = image_stream(image);
  const std::vector<int> damaged = damaged_records(stream);
  ASSERT_TRUE(damaged.empty()) << what << ": " << damaged_records_text(damaged);
  const platform::Result<DecodedImage> decoded = decode_radio_image(stream, {});
  ASSERT_TRUE(decoded) << what << ": " << decoded.failure().reason;
  const RadioImage again =
      build_radio_image(decoded.value().data, decoded.value().reference_frequency);
  for (int k = first_channel_record; k <= image_records; ++k)
    ASSERT_EQ(again.record(k), image.record(k)) << what << ", record " << k;
}

TEST(ImageDamage, EveryImageBuiltFromADataFileReadsBackWhole) {
  int images = 0;
  testing_support::for_generated_data_sets(
      [&](const model::ProgrammingData& data, const testing_support::Generator&,
          const std::string& what) { expect_reads_back(as_loaded(data), what, images); },
      72);
  testing_support::PlanGenerator plans(23);
  for (const testing_support::Raster& raster : testing_support::every_raster())
    for (int n = 0; n < 10; ++n)
      expect_reads_back(as_loaded(plans.plan(raster)), raster.name, images);
  EXPECT_GE(images, 1000);
}

}  // namespace
}  // namespace transfer
