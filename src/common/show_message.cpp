// SPDX-License-Identifier: GPL-3.0-or-later
// The shared message box.
#include "common/show_message.h"

#include "common/shared_messages.h"

namespace common {

int show_message(app::App& app) {
  const SharedMessage* m = shared_message(app.state.help_context);
  if (m == nullptr) return 0;
  return app.ui.alert_box(4, m->text, m->row1, m->col1, m->row2, m->col2, m->label1, m->label2,
                          m->label3);
}

}  // namespace common
