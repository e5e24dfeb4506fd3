// SPDX-License-Identifier: GPL-3.0-or-later
// Help pages on the screen: lines printed from the left edge as written.
#include "common/show_help.h"

namespace common {

void show_help(app::App& app, HelpContext context) {
  const HelpPage& page = help_page(context);
  const bool chosen_before = app.ui.menu_chosen();
  app.ui.alert_box(
      ui::AlertStyle::left_aligned, page.text,
      ui::Rect{.top = page.row1, .left = page.col1, .bottom = page.row2, .right = page.col2}, "OK");
  // A shortcut key or menu choice made while the page stood is not run once it closes.
  if (!chosen_before) app.ui.drop_menu_choice();
}

}  // namespace common
