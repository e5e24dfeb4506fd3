// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_editor_rules.h"

#include <gtest/gtest.h>

namespace {

using channel::ScreenChannel;

model::ProgrammingData three_groups() {
  model::ProgrammingData data;
  data.group_count = 3;
  data.channels_per_group[1] = 12;
  data.channels_per_group[2] = 20;
  data.channels_per_group[3] = 12;
  return data;
}

TEST(ToneCoupling, RxStepThatMixesCtcssAndDcsDropsTheTxTone) {
  struct Case {
    int old_rx, new_rx, tx;
    bool dropped;
  };
  const Case cases[] = {
      {1, 2, 3, true},   // TX DCS INVERT, RX becomes CTCSS
      {1, 2, 4, true},   // TX DCS NONINVERT
      {2, 3, 2, true},   // TX CTCSS, RX becomes DCS
      {1, 4, 2, true},   // wrapped "-" from NO TONE
      {2, 3, 1, false},  // nothing to clash with
      {3, 4, 3, false},  // DCS stays DCS
      {4, 1, 3, false},  // RX NO TONE goes with anything
  };
  for (const Case& c : cases) {
    ScreenChannel w;
    w.rx_tone_type = static_cast<std::int16_t>(c.new_rx);
    w.tx_tone_type = static_cast<std::int16_t>(c.tx);
    w.tx_tone_code = 7;
    EXPECT_EQ(channel::couple_rx_tone_type(w, c.old_rx), c.dropped) << c.old_rx << c.new_rx;
    EXPECT_EQ(w.tx_tone_type, c.dropped ? 1 : c.tx);
  }
}

TEST(ToneCoupling, ToneCodeResetsUnlessDcsPolarityOnlyChanges) {
  const struct {
    int old_type, new_type, code_after;
  } cases[] = {{3, 4, 40}, {4, 3, 40}, {2, 3, 1}, {3, 2, 1}, {1, 2, 1}, {2, 1, 1}, {4, 1, 1}};
  for (const auto& c : cases) {
    std::int16_t code = 40;
    channel::settle_tone_code(c.old_type, c.new_type, code);
    EXPECT_EQ(code, c.code_after) << c.old_type << "->" << c.new_type;
  }
}

TEST(ToneCoupling, TxStepSkipsTheKindTheRxToneExcludes) {
  constexpr auto plus = model::StepDirection::up, minus = model::StepDirection::down;
  // RX DCS: "+" from NO TONE passes CTCSS and lands on DCS INVERT; "-" from DCS INVERT goes
  // on to NO TONE instead of staying where it was.
  EXPECT_EQ(channel::couple_tx_tone_type(2, 3, plus), 3);
  EXPECT_EQ(channel::couple_tx_tone_type(2, 4, minus), 1);
  EXPECT_EQ(channel::couple_tx_tone_type(4, 3, plus), 4);
  // RX CTCSS: "+" from CTCSS wraps to NO TONE; "-" from NO TONE comes back to CTCSS.
  EXPECT_EQ(channel::couple_tx_tone_type(3, 2, plus), 1);
  EXPECT_EQ(channel::couple_tx_tone_type(4, 2, minus), 2);
  // RX NO TONE: every type is allowed.
  for (std::int16_t t = 1; t <= 4; ++t) EXPECT_EQ(channel::couple_tx_tone_type(t, 1, plus), t);
}

TEST(EmergencySwitch, SwitchingOffTheEmergencyChannelTurnsEmergencyOff) {
  ScreenChannel w;
  w.emergency_switch = 2;
  w.ani_emergency = 3;
  EXPECT_TRUE(channel::toggle_emergency_switch(w));
  EXPECT_EQ(w.emergency_switch, 1);
  EXPECT_EQ(w.ani_emergency, 1);

  w.ani_emergency = 2;  // ANI survives either way
  EXPECT_FALSE(channel::toggle_emergency_switch(w));
  EXPECT_EQ(w.emergency_switch, 2);
  EXPECT_FALSE(channel::toggle_emergency_switch(w));
  EXPECT_EQ(w.ani_emergency, 2);
}

TEST(EmergencySwitch, AniEmergencyCyclesOnlyOnTheEmergencyChannel) {
  ScreenChannel w;
  w.ani_emergency = 2;
  EXPECT_EQ(channel::next_ani_emergency(w, 3), 1);  // NO: ANI back to OFF whatever the key
  w.ani_emergency = 1;
  EXPECT_EQ(channel::next_ani_emergency(w, 3), 2);
  w.emergency_switch = 2;
  EXPECT_EQ(channel::next_ani_emergency(w, 3), 3);
}

TEST(AutomaticCopies, TxFrequencyIsFilledOnlyWhileItWasEmpty) {
  ScreenChannel w;
  w.rx_text = "450.1250";
  EXPECT_TRUE(channel::fill_tx_frequency(w, 450.125));
  EXPECT_EQ(w.tx_text, "450.1250");
  w.rx_text = "460.0000";  // once filled, a changed RX no longer overwrites TX
  EXPECT_FALSE(channel::fill_tx_frequency(w, 460.0));
  EXPECT_EQ(w.tx_text, "450.1250");
}

TEST(AutomaticCopies, RxToneIsCopiedOncePerDisplayedChannel) {
  ScreenChannel w;
  w.rx_tone_type = 2;
  w.rx_tone_code = 17;
  w.tx_tone_type = 4;
  w.tx_tone_code = 90;
  EXPECT_FALSE(channel::copy_rx_tone(w, 1));
  EXPECT_TRUE(channel::copy_rx_tone(w, 2));  // shown without a split tone: TX follows RX
  EXPECT_EQ(w.tx_tone_type, 2);
  EXPECT_EQ(w.tx_tone_code, 17);
  w.rx_tone_code = 20;
  EXPECT_FALSE(channel::copy_rx_tone(w, 2));
  EXPECT_EQ(w.tx_tone_code, 17);

  ScreenChannel from_code;
  from_code.rx_tone_type = 3;
  from_code.rx_tone_code = 5;
  from_code.tx_tone_type = 2;  // field 14 copies only onto a TX without tone
  EXPECT_FALSE(channel::copy_rx_tone(from_code, 14));
  from_code.tx_tone_type = 1;
  EXPECT_TRUE(channel::copy_rx_tone(from_code, 14));
  EXPECT_EQ(from_code.tx_tone_type, 3);
  EXPECT_EQ(from_code.tx_tone_code, 5);
}

TEST(AutomaticCopies, ASplitToneShownWithTheChannelIsNeverReplaced) {
  struct Case {
    std::int16_t rx_type, rx_code, tx_type, tx_code;
    bool split;
  };
  const Case cases[] = {
      {2, 13, 2, 20, true},  {2, 13, 3, 13, true},  {3, 5, 4, 5, true},   {1, 1, 2, 20, true},
      {2, 13, 2, 13, false}, {2, 13, 1, 13, false}, {2, 13, 1, 1, false},
  };
  for (const Case& c : cases) {
    model::ChannelRecord r;
    r.rx_tone_type = c.rx_type;
    r.rx_tone_code = c.rx_code;
    r.tx_tone_type = c.tx_type;
    r.tx_tone_code = c.tx_code;
    EXPECT_EQ(channel::has_split_tone(r), c.split)
        << c.rx_type << "/" << c.rx_code << " " << c.tx_type << "/" << c.tx_code;
  }
  ScreenChannel w;
  w.rx_tone_type = 2;
  w.rx_tone_code = 13;
  w.tx_tone_type = 2;
  w.tx_tone_code = 20;
  w.split_tone = true;
  EXPECT_FALSE(channel::copy_rx_tone(w, 2));
  EXPECT_EQ(w.tx_tone_code, 20);
}

TEST(ChannelMoves, PreviousAndNextWrapWithinTheGroup) {
  // Group 2 of the layout 12, 20: channel 1 is record 13.
  EXPECT_EQ(channel::next_channel({20, 32}, 20).record, 13);
  EXPECT_EQ(channel::next_channel({20, 32}, 20).channel, 1);
  EXPECT_EQ(channel::previous_channel({1, 13}, 20).record, 32);
  EXPECT_EQ(channel::previous_channel({1, 13}, 20).channel, 20);
  EXPECT_EQ(channel::next_channel({5, 17}, 20).record, 18);
  EXPECT_EQ(channel::previous_channel({5, 17}, 20).record, 16);
  // A group of one channel stays where it is.
  EXPECT_EQ(channel::next_channel({1, 40}, 1).record, 40);
  EXPECT_EQ(channel::previous_channel({1, 40}, 1).record, 40);
}

TEST(WriteBack, PriorityIsHeldByOneChannelPerGroup) {
  model::ProgrammingData data = three_groups();
  data.record(2).priority = 2;   // group 1, channel 2: PRIORITY 1
  data.record(3).priority = 3;   // PRIORITY 2 stays
  data.record(14).priority = 2;  // group 2 keeps its own PRIORITY 1
  data.record(33).priority = 2;  // group 3 too
  model::ChannelRecord stored;
  stored.rx_frequency = 450.0;
  stored.priority = 2;
  channel::write_back_channel(data, 1, 5, stored, 1);
  EXPECT_EQ(data.record(2).priority, 1);
  EXPECT_EQ(data.record(5).priority, 2);
  EXPECT_EQ(data.record(3).priority, 3);
  EXPECT_EQ(data.record(14).priority, 2);
  EXPECT_EQ(data.record(33).priority, 2);
}

TEST(WriteBack, EmergencyChannelMovesAcrossGroups) {
  model::ProgrammingData data = three_groups();
  data.record(7).ani_emergency = 3;
  data.record(7).emergency_code = "1234";
  data.emergency_group = 1;
  data.emergency_record = 7;
  model::ChannelRecord stored;
  stored.rx_frequency = 450.0;
  stored.ani_emergency = 3;
  stored.emergency_code = "99";
  channel::write_back_channel(data, 2, 15, stored, 2);  // group 2, channel 3
  EXPECT_EQ(data.record(7).ani_emergency, 1);
  EXPECT_TRUE(data.record(7).emergency_code.blank());
  EXPECT_EQ(data.emergency_group, 2);
  EXPECT_EQ(data.emergency_record, 15);
  EXPECT_EQ(data.record(15).ani_emergency, 3);
  EXPECT_EQ(data.record(15).emergency_code.trimmed(), "99");
}

TEST(WriteBack, ChannelThatIsNotTheEmergencyChannelCannotSendTheCode) {
  model::ProgrammingData data = three_groups();
  data.emergency_group = 1;
  data.emergency_record = 4;
  model::ChannelRecord stored;
  stored.rx_frequency = 450.0;
  stored.ani_emergency = 3;
  stored.emergency_code = "12";
  channel::write_back_channel(data, 1, 5, stored, 1);
  EXPECT_EQ(data.record(5).ani_emergency, 1);
  EXPECT_TRUE(data.record(5).emergency_code.blank());
  EXPECT_EQ(data.emergency_record, 4);  // someone else's designation is untouched

  // Switching the emergency channel itself off drops the designation.
  channel::write_back_channel(data, 1, 4, stored, 1);
  EXPECT_EQ(data.emergency_group, 0);
  EXPECT_EQ(data.emergency_record, 0);
}

}  // namespace
