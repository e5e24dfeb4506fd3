// SPDX-License-Identifier: GPL-3.0-or-later
// A data set as a channel plan in CHIRP's generic CSV: the header, then one row per
// programmed channel in group order (CHIRP refuses rows without a frequency); every row also
// names its group and channel and the whole group layout, so that empty channels and groups
// come back on import.
#pragma once

#include <string>

#include "model/programming_data.h"

namespace exchange {

// "FM" when every programmed frequency lies on a 25 kHz raster (a 25 kHz plan), "NFM"
// otherwise.
std::string plan_mode(const model::ProgrammingData& data);
// The widest channel step every programmed frequency fits, in kHz as CHIRP writes a tuning
// step ("12.50"); "5.00", CHIRP's usual step, when none fits.
std::string plan_step(const model::ProgrammingData& data);

// The whole CSV text, CR LF line ends.
std::string channel_plan_csv(const model::ProgrammingData& data);

}  // namespace exchange
