// SPDX-License-Identifier: GPL-3.0-or-later
// The verify report.
#include "cli/verify_report.h"

#include <vector>

#include "cli/image_differences.h"
#include "files/data_differences.h"
#include "transfer/image_decoder.h"

namespace cli {

namespace {

// Each image is decoded onto a default-constructed ProgrammingData, so only the image's bytes
// decide the values.
platform::Result<transfer::DecodedImage> decoded(const transfer::RadioImage& image) {
  return transfer::decode_radio_image(transfer::image_stream(image), model::ProgrammingData{});
}

}  // namespace

VerifyReport verify_report(const transfer::RadioImage& radio, const transfer::RadioImage& file,
                           const model::ProgrammingData& file_data, const std::string& path,
                           bool all_records) {
  VerifyReport report;
  // Byte-identical images need no decoding and give the one-line report.
  if (radio == file) {
    report.same = true;
    report.text = "The radio holds " + path + " exactly.\n";
    return report;
  }
  const platform::Result<transfer::DecodedImage> radio_values = decoded(radio);
  const platform::Result<transfer::DecodedImage> file_values = decoded(file);
  const bool comparable = radio_values.ok() && file_values.ok();
  std::vector<std::string> listed;
  if (!comparable) {
    // The failure quoted is the radio's whenever the radio's image fails, and the file's only when
    // the radio's decoded.
    report.text = "The radio differs from " + path + "; " +
                  (radio_values.ok() ? "the file's image" : "its image") +
                  " cannot be read as values: " +
                  (radio_values.ok() ? file_values : radio_values).failure().reason + "\n";
  } else {
    // The labels follow the argument order: the radio's values first, then the file's, matching
    // "radio -> file".
    listed = files::data_differences(radio_values.value().data, file_values.value().data,
                                     {"the radio", "the file"});
    // No value differs, yet the bytes do; every difference then shows up only among the records
    // below.
    report.text = listed.empty() ? "The radio holds the values of " + path +
                                       ", but its image differs from the file's:\n"
                                 : "The radio differs from " + path + " (radio -> file):\n";
    for (const std::string& line : listed) report.text += line + "\n";
  }

  // A record follows from the values listed when the file's way of building an image (its
  // reference frequency) turns the radio's values into exactly the radio's bytes.
  transfer::RadioImage rebuilt{};
  // When the images cannot both be decoded, `rebuilt` stays value-initialised and is never read,
  // because !comparable decides first.
  if (comparable)
    rebuilt = transfer::build_radio_image(radio_values.value().data,
                                          file_values.value().reference_frequency);
  std::string records;
  // A record is skipped only when both images decoded, `all_records` is false and rebuilding the
  // radio's values reproduces that record's bytes, because the value list then already accounts
  // for it.
  for (const ImageDifference& d : image_differences(radio, file, file_data))
    if (all_records || !comparable || rebuilt.record(d.record) != radio.record(d.record))
      records += difference_text(d, radio, file);
  // Nothing left to show in hex, so the report ends with the value list alone.
  if (records.empty()) return report;
  // The heading says "no value above explains" only when values were listed and the records were
  // filtered against them.
  report.text += listed.empty() || all_records ? "Records that differ:\n"
                                               : "Records that no value above explains:\n";
  report.text += records;
  return report;
}

}  // namespace cli
