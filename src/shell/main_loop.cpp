// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop with the data's source on the bottom row, and the exit question.
#include "shell/main_loop.h"

#include <optional>
#include <string>

#include "files/rescue_copy.h"
#include "platform/rescue_file.h"
#include "shell/menu_table.h"
#include "shell/startup.h"
#include "shell/undo_keys.h"
#include "ui/leave_request.h"

namespace shell {

namespace {

// How long the note of an undo or redo stands when no key comes first.
constexpr int note_ms = 4000;

}  // namespace

void main_loop(app::App& app) {
  for (;;) {
    app.state.quit_requested = false;
    std::optional<std::string> note;
    while (!app.state.quit_requested) {
      std::string key;
      if (note) {
        app::show_note(app, *note);
        key = app.ui.menu_key(note_ms);
        app::end_note(app);
      } else {
        app::show_data_source(app);
        key = app.ui.menu_key();
      }
      // The menu bar takes the keys it needs; of the others only undo and redo do anything
      // here, with the screen empty below the bar.
      note = undo_or_redo(app, key);
      while (app.ui.menu_chosen()) {
        const int menu = app.ui.take_chosen_menu();
        const int item = app.ui.chosen_item();
        run_menu_command(app, menu, item);
      }
    }
    if (confirm_exit(app)) break;
  }
  app.ui.hide_mouse();
  app.ui.clear_screen(15, 0);
  app.ui.refresh();
}

bool confirm_exit(app::App& app) {
  const std::string question = "   Do you really want to go back to DOS ?|";
  if (!app::data_changed(app))
    return app.ui.alert_box(ui::AlertStyle::left_aligned, question,
                            ui::Rect{.top = 8, .left = 18, .bottom = 11, .right = 62}, "OK",
                            "Cancel") == 1;
  return app.ui.alert_box(
             ui::AlertStyle::left_aligned, question + "   The data has unsaved changes.|",
             ui::Rect{.top = 8, .left = 18, .bottom = 12, .right = 62}, "OK", "Cancel") == 1;
}

namespace {

// While the program runs, the rescue file holds the data set as it is whenever the program
// waits for the user; the exit confirmed, it holds nothing.
class RescueKeeping {
 public:
  explicit RescueKeeping(app::App& app) : app_(app) {
    if (app.rescue_file == nullptr) return;
    copy_.emplace(*app.rescue_file);
    app.ui.set_wait_step([this] { copy_->update(app_); });
  }
  ~RescueKeeping() { app_.ui.set_wait_step({}); }
  RescueKeeping(const RescueKeeping&) = delete;
  RescueKeeping& operator=(const RescueKeeping&) = delete;

  // Leaving without the exit question: unsaved changes go to the rescue file first.
  RunEnd leave() {
    if (!app::data_changed(app_)) return {};
    std::optional<platform::RescueNote> note;
    if (copy_) {
      copy_->update(app_);
      note = app_.rescue_file->write_now();
    }
    if (!note)
      return {1, "the unsaved changes are lost: no folder took " + platform::rescue_name(0)};
    if (note->in_working_folder)
      return {0, "the unsaved changes are kept in " + note->path + ": load it with File > Load"};
    return {0, "the unsaved changes are kept in " + note->path + ": start the program in " +
                   note->path.substr(0, note->path.rfind('/')) + " to load it with File > Load"};
  }

 private:
  app::App& app_;
  std::optional<files::RescueCopy> copy_;
};

}  // namespace

RunEnd run_program(app::App& app) {
  RescueKeeping keeping(app);
  try {
    start_up(app);
    main_loop(app);
  } catch (const ui::LeaveRequested&) {
    return keeping.leave();
  }
  return {};
}

}  // namespace shell
