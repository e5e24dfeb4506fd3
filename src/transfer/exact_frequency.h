// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency a channel record was programmed with, found back from the record's bytes:
// with a reference divider per channel the synthesizer may land up to 5 kHz from the
// frequency asked for, and the decoded landing point is not what the user typed.
#pragma once

#include "transfer/synthesizer.h"

namespace transfer {

// `normalised` is the frequency decoded from `received` (the record's bytes 1 to 4) with
// `synth`, whose per-channel divider comes from the same bytes, and then normalised. When it
// encodes back to `received` it is the answer. Otherwise the 100 Hz grid within 5 kHz of it
// (the largest error the divider search accepts) is searched for values that encode to
// exactly `received`: a multiple of 2.5 kHz if there is one, else of 500 Hz, else of 100 Hz,
// the nearest first within each (the lower of two as near). The normalised value stays only
// when none does. (On the 100 Hz grid the multiples of 1.25 kHz are those of 2.5 kHz.)
double exact_frequency(const Synthesizer& synth, double normalised, Direction direction, int band,
                       const FrequencyBytes& received);

}  // namespace transfer
