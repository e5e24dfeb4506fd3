// SPDX-License-Identifier: GPL-3.0-or-later
// The difference lines. Labels come from the editor windows' own label table, values from
// the choice lists and the frequency text, so that a line reads as the windows show it.
#include "files/data_differences.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "channel/field_labels.h"
#include "model/frequency_text.h"
#include "model/number_text.h"
#include "model/value_lists.h"

namespace files {

namespace {

using model::ChannelRecord;
using model::CommonData;
using model::ProgrammingData;

// The tone type and its tone or code on one line.
constexpr std::string_view rx_tone_label = "RX tone";
constexpr std::string_view tx_tone_label = "TX tone";

// A screen text without its outer blanks and with inner runs of blanks made one:
// " DCS INVERT " -> "DCS INVERT", "TX Inhibit  Time" -> "TX Inhibit Time".
std::string words(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // A blank is dropped at the start and after another blank, so each run shrinks to one; a
    // single trailing blank can remain and is removed after the loop.
    if (c == ' ' && (result.empty() || result.back() == ' ')) continue;
    result += c;
  }
  if (!result.empty() && result.back() == ' ') result.pop_back();
  return result;
}

// The label of a field of an editor window. The VR580's rows are used: they hold every
// field of both models.
std::string label(int dialog, int field) {
  // Only the words of the label are kept, with their blanks made single, so padding in the window
  // rows does not reach a line.
  return words(channel::field_label(dialog, field, model::model_vr580, 1, 1).words);
}

std::string choice(int kind, int code) {
  // Passed through words() like the labels, so a line shows no outer or doubled blanks that the
  // list text may carry.
  return words(model::choice_text(kind, code));
}

std::string whole(int value) {
  return std::to_string(value);
}

// Values the windows step in tenths keep one decimal ("3.0"); any other value shows all its
// digits, so that two values never read the same unless they are.
std::string real(double value) {
  // A value counts as whole tenths when ten times it lies within 1e-6 of an integer: 2.5 gives
  // "2.5" and 3 gives "3.0"; a value that is not finite or has finer digits goes to number_text.
  const double tenths = std::round(value * 10.0);
  if (std::isfinite(value) && std::fabs(value * 10.0 - tenths) < 1e-6) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    return text;
  }
  std::string text = words(model::number_text(value));
  const std::size_t point = text.find('.');
  // A text that starts with its point, such as ".25" or "-.25", gets a 0 before the point: "0.25",
  // "-0.25".
  if (point == 0 || (point == 1 && text.front() == '-')) text.insert(point, "0");
  return text;
}

std::string quoted(std::string_view text) {
  // Trailing blanks are not part of a text value, so a text padded with blanks and the same text
  // without them compare equal; leading blanks stay.
  std::string_view t = text;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return "\"" + std::string(t) + "\"";
}

// "NO TONE", "CTCSS 127.3", "DCS INVERT 023"; a code outside its list shows its number.
std::string tone(int type, int code) {
  // A type outside 1..tone_type_count has no choice text and shows its number, as in "tone type
  // 7".
  if (type < 1 || type > model::tone_type_count) return "tone type " + whole(type);
  const std::string type_words = choice(model::kind_tone_type, type);
  // NO TONE shows no code, so two channels that differ only in the code behind NO TONE give no
  // line.
  if (type == model::tone_type_none) return type_words;
  const std::string_view value =
      type == model::tone_type_ctcss ? model::ctcss_tone_text(code) : model::dcs_code_digits(code);
  // An empty text from ctcss_tone_text or dcs_code_digits means the code is outside its list; the
  // line then shows "code" and the number.
  return type_words + " " + (value.empty() ? "code " + whole(code) : words(value));
}

std::string channels_text(int count) {
  return whole(count) + (count == 1 ? " channel" : " channels");
}

int group_count(const ProgrammingData& data) {
  // A group count outside 0..max_groups is clamped, so that every loop over groups stays inside
  // channels_per_group.
  return std::clamp<int>(data.group_count, 0, model::max_groups);
}

int channels_in_group(const ProgrammingData& data, int g) {
  // Groups beyond the set's count have no channels; channels_per_group is indexed by the group
  // number itself.
  return g <= group_count(data) ? data.channels_per_group[static_cast<std::size_t>(g)] : 0;
}

// The record of channel c of group g, or 0 when the layout has no such channel.
int record_at(const ProgrammingData& data, int g, int c) {
  if (c < 1 || c > channels_in_group(data, g)) return 0;
  // Even a position inside the layout gives 0 when its record index falls outside 1..max_records.
  const int r = model::record_index(data, g, c);
  return r >= 1 && r <= model::max_records ? r : 0;
}

std::string position_text(const ProgrammingData& data, int record) {
  // A record number below 1 shows as "none".
  if (record < 1) return "none";
  for (int g = 1; g <= group_count(data); ++g) {
    // Records run group after group: the first record of group g follows all channels of groups 1
    // to g-1. With groups of 10 and 5 channels, record 12 finds first = 11 in group 2 and reads
    // "group 2 channel 2".
    const int first = model::channels_in_groups(data, 1, g - 1) + 1;
    if (record >= first && record < first + channels_in_group(data, g))
      return "group " + whole(g) + " channel " + whole(record - first + 1);
  }
  // A record past the last group's channels is shown by its number rather than dropped.
  return "record " + whole(record) + " (beyond the last group)";
}

class Lines {
 public:
  // names_ is kept by reference, so the DataSetNames passed in must outlive this object.
  explicit Lines(const DataSetNames& names) : names_(names) {}

  // "place: what from -> to unit", when from and to differ.
  void value(const std::string& place, std::string_view what, const std::string& from,
             const std::string& to, std::string_view unit = {}) {
    // Equal texts give no line: values are compared as they are shown, not as they are stored.
    if (from == to) return;
    std::string text = place + ": ";
    if (!what.empty()) text.append(what).append(" ");
    text += from + " -> " + to;
    if (!unit.empty()) text.append(" ").append(unit);
    lines_.push_back(std::move(text));
  }
  // "place: what only in B.DAT (detail)" for what the first (or the second) set alone holds.
  void only(const std::string& place, const std::string& what, const std::string& detail,
            bool in_first) {
    std::string text = place + ": ";
    if (!what.empty()) text += what + " ";
    // in_first picks which set's name the line prints.
    text += "only in " + (in_first ? names_.first : names_.second) + " (" + detail + ")";
    lines_.push_back(std::move(text));
  }
  // Hands the collected lines to the caller by move, so it is called once, after every line is
  // added.
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  const DataSetNames& names_;
  std::vector<std::string> lines_;
};

void radio_lines(Lines& out, const ProgrammingData& a, const ProgrammingData& b) {
  // Any band other than band_vhf reads as UHF here.
  auto band_name = [](int band) { return std::string(band == model::band_vhf ? "VHF" : "UHF"); };
  out.value("radio model", "", model::radio_model_name(a.radio_model),
            model::radio_model_name(b.radio_model));
  out.value("Freq.Band", "", band_name(a.band), band_name(b.band));
}

void layout_lines(Lines& out, const ProgrammingData& a, const ProgrammingData& b) {
  const std::string place = "group layout";
  // The clamped group counts are compared first, then every group number up to the larger of the
  // two.
  out.value(place, "", whole(group_count(a)), whole(group_count(b)), "groups");
  for (int g = 1; g <= std::max(group_count(a), group_count(b)); ++g) {
    const std::string group = "group " + whole(g);
    // A group both sets have is compared by its channel count; a group beyond one set's count
    // becomes one "only in" line with the other set's channel count.
    if (g <= group_count(a) && g <= group_count(b))
      out.value(place, group + " has", whole(channels_in_group(a, g)),
                whole(channels_in_group(b, g)), "channels");
    else if (g <= group_count(a))
      out.only(place, group, channels_text(channels_in_group(a, g)), true);
    else
      out.only(place, group, channels_text(channels_in_group(b, g)), false);
  }
  // Each emergency record is placed within its own set's layout, so the same record number can
  // read as different positions in two layouts.
  out.value("emergency channel", "", position_text(a, a.emergency_record),
            position_text(b, b.emergency_record));
}

// A value a window shows only while a switch is on is compared when both sets have it on;
// otherwise the switch's own line tells the difference.
void common_lines(Lines& out, const CommonData& a, const CommonData& b) {
  using model::kind_off_on;
  // A switch counts as on only at code 2; any other value, in range or not, counts as off here.
  constexpr int on = 2;
  const int main = channel::dialog_common_data;
  const std::string common = "common data";

  // Fields are named by their row number in their window's label table.
  out.value(common, label(main, 1), choice(kind_off_on, a.battery_save),
            choice(kind_off_on, b.battery_save));
  // The battery save times are compared only when both sets have the switch on; a switch that
  // differs has already made its own line above.
  if (a.battery_save == on && b.battery_save == on) {
    const std::string battery = "common data, battery save";
    const int bs = channel::dialog_battery_save;
    out.value(battery, label(bs, 1), whole(a.battery_save_on_time), whole(b.battery_save_on_time),
              "msec.");
    out.value(battery, label(bs, 2), whole(a.battery_save_off_time), whole(b.battery_save_off_time),
              "msec.");
    out.value(battery, label(bs, 3), whole(a.battery_save_resume_time),
              whole(b.battery_save_resume_time), "sec.");
  }

  out.value(common, label(main, 2), choice(kind_off_on, a.time_out_timer),
            choice(kind_off_on, b.time_out_timer));
  if (a.time_out_timer == on && b.time_out_timer == on) {
    const std::string timer = "common data, time out timer";
    const int tot = channel::dialog_time_out_timer;
    out.value(timer, label(tot, 1), real(a.tx_time_out_time), real(b.tx_time_out_time), "min.");
    // The inhibit time is whole seconds, while the time out time keeps its tenths through real().
    out.value(timer, label(tot, 2), whole(a.tx_inhibit_time), whole(b.tx_inhibit_time), "sec.");
  }

  out.value(common, label(main, 3), real(a.scan_resume_time), real(b.scan_resume_time), "sec.");
  out.value(common, label(main, 4), choice(kind_off_on, a.tx_scan_clear),
            choice(kind_off_on, b.tx_scan_clear));
  out.value(common, label(main, 5), choice(kind_off_on, a.ctcss_reverse_burst),
            choice(kind_off_on, b.ctcss_reverse_burst));

  out.value(common, label(main, 6), choice(kind_off_on, a.dtmf), choice(kind_off_on, b.dtmf));
  if (a.dtmf == on && b.dtmf == on) {
    const std::string dtmf = "common data, DTMF";
    const int dw = channel::dialog_dtmf;
    out.value(dtmf, label(dw, 1), choice(model::kind_disable_enable, a.auto_ptt),
              choice(model::kind_disable_enable, b.auto_ptt));
    out.value(dtmf, label(dw, 2), whole(a.first_delay), whole(b.first_delay), "msec.");
    out.value(dtmf, label(dw, 3), whole(a.dtmf_tone_on), whole(b.dtmf_tone_on), "msec.");
    out.value(dtmf, label(dw, 4), whole(a.dtmf_tone_off), whole(b.dtmf_tone_off), "msec.");
    out.value(dtmf, label(dw, 5), choice(model::kind_ani_transmit_timing, a.ani_transmit_timing),
              choice(model::kind_ani_transmit_timing, b.ani_transmit_timing));
    // The ANI code is compared only when neither set has timing choice 1.
    if (a.ani_transmit_timing != 1 && b.ani_transmit_timing != 1)
      out.value(dtmf, label(dw, 6), quoted(a.ani_code), quoted(b.ani_code));
  }

  out.value(common, label(main, 7), choice(model::kind_dual_watch_pause, a.dual_watch_pause),
            choice(model::kind_dual_watch_pause, b.dual_watch_pause));
  // The delay time is compared only when both pause settings are code 2.
  if (a.dual_watch_pause == on && b.dual_watch_pause == on)
    out.value(common, label(main, 8), real(a.pri_ch_delay_time), real(b.pri_ch_delay_time), "sec.");
}

void channel_lines(Lines& out, const std::string& place, const ChannelRecord& a,
                   const ChannelRecord& b) {
  using model::kind_off_on;
  const int cd = channel::dialog_channel_data;
  // Frequencies are compared as format_frequency writes them, so two values it writes alike give
  // no line.
  out.value(place, label(cd, 1), model::format_frequency(a.rx_frequency),
            model::format_frequency(b.rx_frequency));
  // Label rows 2 and 4 are not used: the tone type and its tone or code make one line each for RX
  // and TX.
  out.value(place, rx_tone_label, tone(a.rx_tone_type, a.rx_tone_code),
            tone(b.rx_tone_type, b.rx_tone_code));
  out.value(place, label(cd, 3), model::format_frequency(a.tx_frequency),
            model::format_frequency(b.tx_frequency));
  out.value(place, tx_tone_label, tone(a.tx_tone_type, a.tx_tone_code),
            tone(b.tx_tone_type, b.tx_tone_code));
  out.value(place, label(cd, 5), choice(kind_off_on, a.tx_timer), choice(kind_off_on, b.tx_timer));
  out.value(place, label(cd, 6), choice(kind_off_on, a.tx_inhibit_timer),
            choice(kind_off_on, b.tx_inhibit_timer));
  out.value(place, label(cd, 7), choice(model::kind_lockout, a.lockout),
            choice(model::kind_lockout, b.lockout));
  out.value(place, label(cd, 8), choice(model::kind_priority, a.priority),
            choice(model::kind_priority, b.priority));
  // The alphabet goes through quoted(), so trailing blanks never make a difference.
  out.value(place, label(cd, 9), quoted(a.alphabet.view()), quoted(b.alphabet.view()));
  out.value(place, label(cd, 11), choice(kind_off_on, a.tx_low_power),
            choice(kind_off_on, b.tx_low_power));
  out.value(place, label(cd, 12), choice(model::kind_ani_emergency, a.ani_emergency),
            choice(model::kind_ani_emergency, b.ani_emergency));
  // The editor shows (and keeps) an emergency code only while ANI/Emergency is EMERGENCY.
  if (a.ani_emergency == 3 && b.ani_emergency == 3)
    out.value(place, label(cd, 13), quoted(a.emergency_code.view()),
              quoted(b.emergency_code.view()));
}

void channels_lines(Lines& out, const ProgrammingData& a, const ProgrammingData& b) {
  const int cd = channel::dialog_channel_data;
  for (int g = 1; g <= std::max(group_count(a), group_count(b)); ++g) {
    // The larger channel count of the two sets bounds the loop; record_at gives 0 for a channel
    // that the other layout lacks.
    const int last = std::max(channels_in_group(a, g), channels_in_group(b, g));
    for (int c = 1; c <= last; ++c) {
      const int ra = record_at(a, g, c), rb = record_at(b, g, c);
      // A record that exists but is empty counts as missing, so the contents of an empty channel
      // are never compared.
      const bool in_a = ra != 0 && !a.record(ra).empty();
      const bool in_b = rb != 0 && !b.record(rb).empty();
      const std::string place = "group " + whole(g) + " channel " + whole(c);
      if (in_a && in_b) {
        channel_lines(out, place, a.record(ra), b.record(rb));
      } else if (in_a || in_b) {
        const ChannelRecord& ch = in_a ? a.record(ra) : b.record(rb);
        // A channel that only one set holds is a single line naming its RX frequency.
        out.only(place, "", label(cd, 1) + " " + model::format_frequency(ch.rx_frequency), in_a);
      }
    }
  }
}

}  // namespace

std::vector<std::string> data_differences(const ProgrammingData& first,
                                          const ProgrammingData& second,
                                          const DataSetNames& names) {
  // The lines come out in this order: radio, group layout, common data, then the channels.
  Lines out(names);
  radio_lines(out, first, second);
  layout_lines(out, first, second);
  common_lines(out, first.common, second.common);
  channels_lines(out, first, second);
  return out.take();
}

}  // namespace files
