// SPDX-License-Identifier: GPL-3.0-or-later
// The shared message box.
#include "common/show_message.h"

namespace common {

int show_message(app::App& app, Message message) {
  const SharedMessage& m = shared_message(message);
  return app.ui.alert_box(
      ui::AlertStyle::centred, m.text,
      ui::Rect{.top = m.row1, .left = m.col1, .bottom = m.row2, .right = m.col2}, m.label1,
      m.label2, m.label3);
}

}  // namespace common
