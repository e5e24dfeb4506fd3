// SPDX-License-Identifier: GPL-3.0-or-later
// Help pages on the screen: lines printed from the left edge as written.
#include "common/show_help.h"

#include "common/help_pages.h"

namespace common {

void show_help(app::App& app) {
  const HelpPage* page = help_page(app.state.help_context);
  if (page == nullptr) return;
  app.ui.alert_box(1, page->text, page->row1, page->col1, page->row2, page->col2, "OK");
}

}  // namespace common
