// SPDX-License-Identifier: GPL-3.0-or-later
// The rescue file's data kept up to date with the data set.
#include "files/rescue_copy.h"

#include "files/data_file_writer.h"

namespace files {

RescueCopy::~RescueCopy() {
  file_.forget();
}

void RescueCopy::update(const app::App& app) {
  if (!app::data_changed(app)) {
    if (kept_) file_.forget();
    kept_.reset();
    return;
  }
  if (kept_ && *kept_ == app.data) return;
  file_.keep(data_file_bytes(app.data));
  kept_ = app.data;
}

}  // namespace files
