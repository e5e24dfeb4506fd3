// SPDX-License-Identifier: GPL-3.0-or-later
// The save command.
#include "files/save_command.h"

#include <string>
#include <utility>
#include <vector>

#include "common/show_help.h"
#include "files/data_file_writer.h"
#include "files/dos_file_name.h"
#include "files/file_messages.h"
#include "platform/files.h"
#include "ui/dialog_helpers.h"
#include "ui/key_code.h"
#include "ui/modal_dialog.h"

namespace files {

namespace {

constexpr int save_window = 2;
constexpr int name_field = 1;
constexpr int ok_button = 1;
constexpr int cancel_button = 2;
constexpr int help_button = 3;

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Ends a failed or aborted write: the wait window goes, the temporary file is removed and
// the older file stays as it was.
void end_writing(app::WaitWindow& wait, platform::AtomicFile& file) {
  file.discard();
  wait.close();
}

bool write_failed(app::App& app, app::WaitWindow& wait, platform::AtomicFile& file,
                  const platform::Result<void>& done) {
  if (done) return false;
  end_writing(wait, file);
  show_file_error(app, done.failure(), "save", app.state.file_name);
  return true;
}

// Writes the data file under app.state.file_name, or under the name of an existing file that
// differs from it only in letter case; once it is complete, that file is the data's source.
// An aborted or failed write leaves the data set as it was.
void write_data_file(app::App& app) {
  platform::AtomicFile file(app.state.file_name);
  if (const platform::Result<void> opened = file.open(); !opened) {
    show_file_error(app, opened.failure(), "save", app.state.file_name);
    return;
  }
  app::WaitWindow wait =
      app::show_wait_window(app, "....Saving....", "Please Wait", "< ESC : Abort >");
  const std::vector<std::string> lines = data_file_lines(app.data);
  std::string pending;  // lines since the last look at the keyboard
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (save_check_point(static_cast<int>(i) + 1)) {
      if (write_failed(app, wait, file, file.write(pending))) return;
      pending.clear();
      if (app.ui.key_pressed() == ui::keys::escape) {
        end_writing(wait, file);
        return;
      }
    }
    pending += lines[i];
    pending += "\r\n";
  }
  if (write_failed(app, wait, file, file.write(pending))) return;
  if (write_failed(app, wait, file, file.commit())) return;
  wait.close();
  std::string written = data_file_bytes(app.data);
  // The file holds an empty ANI code as two blanks; the data set saved holds them too.
  if (app.data.common.ani_code.empty()) app.data.common.ani_code = "  ";
  app::set_data_source(app, file.target(), {file.target(), std::move(written)});
}

void open_name_field(app::App& app, int length) {
  app.ui.open_edit_field(name_field, " ", 2, 27, 0, 0, length, length);
  app.focus_sub.current_button = 0;
  app.focus_sub.current_edit_field = name_field;
}

}  // namespace

NameCheck check_file_name(app::App& app) {
  std::string& name = app.state.file_name;
  const std::size_t dot = name.find('.');
  // A name that is only an extension would make a hidden file that the file list never
  // shows, so it counts as no name; one with a character DOS refused ("*", "|" ...) was never
  // made.
  if (name.empty() || dot == 0 || dos_refuses_name(name)) {
    app.ui.alert_box(ui::AlertStyle::centred, "Invalid file name|",
                     ui::Rect{.top = 9, .left = 35, .bottom = 12, .right = 57}, "OK");
    return NameCheck::ask_again;
  }
  if (dot == std::string::npos) {
    if (name.size() > 8) {
      app.ui.alert_box(ui::AlertStyle::centred, "File name cannot contain more than 8 characters|",
                       ui::Rect{.top = 9, .left = 28, .bottom = 12, .right = 78}, "OK");
      return NameCheck::ask_again;
    }
    name += ".DAT";
  } else {
    const std::string extension = name.substr(dot + 1);
    if (extension != "DAT") {
      app.ui.alert_box(ui::AlertStyle::centred,
                       "." + extension + " extension is invalid.|" + "Use  .DAT  extension.|",
                       ui::Rect{.top = 9, .left = 35, .bottom = 13, .right = 65}, "OK");
      return NameCheck::ask_again;
    }
  }
  const platform::Result<void> probed =
      platform::probe_file(platform::find_file(name).value_or(name));
  if (!probed) {
    switch (probed.failure().kind) {
      case platform::FailureKind::not_found:
        return NameCheck::go_ahead;
      case platform::FailureKind::write_protected:
      case platform::FailureKind::not_ready:
        show_file_error(app, probed.failure(), "save", name);
        return NameCheck::ask_again;
      default:
        break;
    }
  }
  return app.ui.alert_box(ui::AlertStyle::centred,
                          "File " + name + " already exists.|" + "Overwrite or Abandon ?|",
                          ui::Rect{.top = 9, .left = 35, .bottom = 13, .right = 73}, "Abandon",
                          "Overwrite") == 2
             ? NameCheck::go_ahead
             : NameCheck::ask_again;
}

namespace {

// OK checks the name and saves (a refused name is asked again in a longer field); Help
// shows its page; Cancel closes.
ui::Step press_save_button(app::App& app, int button) {
  ui::Toolkit& ui = app.ui;
  switch (button) {
    case cancel_button:
      return ui::Step::close;
    case help_button:
      ui.set_button_state(help_button, 2);
      common::show_help(app, common::HelpContext::save_file);
      return ui::Step::stay;
    case ok_button:
      app.state.file_name = trimmed(ui.edit_field_text(name_field));
      if (check_file_name(app) == NameCheck::ask_again) {
        ui.close_edit_field(name_field);
        open_name_field(app, 12);
        ui.set_button_state(ok_button, 2);
        return ui::Step::stay;
      }
      write_data_file(app);
      return ui::Step::close;
    default:
      return ui::Step::stay;
  }
}

}  // namespace

void save_display_setting(app::App& app) {
  app.state.file_name = "display.cfg";
  // The file holds -1 for colour and 0 for monochrome.
  const int value = app.state.display == app::Display::colour ? -1 : 0;
  show_file_error(app, platform::write_file_atomically("DISPLAY.CFG", integer_line(value) + "\r\n"),
                  "save", "DISPLAY.CFG");
}

void save_command(app::App& app) {
  ui::Toolkit& ui = app.ui;
  ui.open_window(save_window, ui::Rect{.top = 8, .left = 10, .bottom = 12, .right = 50});
  ui.window_line(4);
  ui.window_locate(0, 7);
  ui.window_print(ui::PrintMode::cut, "SAVE DATA UNDER FILE NAME");
  ui.window_locate(2, 3);
  ui.window_print(ui::PrintMode::cut, "Enter the file name  :");
  app.state.file_name = " ";
  open_name_field(app, 8);
  ui.open_button(ok_button, 2, "OK", ui::Rect{.top = 5, .left = 5}, ui::ButtonKind::push);
  ui.open_button(cancel_button, 1, "Cancel", ui::Rect{.top = 5, .left = 15}, ui::ButtonKind::push);
  ui.open_button(help_button, 1, "Help", ui::Rect{.top = 5, .left = 29}, ui::ButtonKind::push);

  ui::ModalDialog dialog(ui, app.focus_sub);
  dialog.keys.button_count = 3;
  dialog.keys.input = [](const ui::DialogFocus& focus) {
    return ui::FieldInput{focus.current_button == 0 ? ui::InputType::code : ui::InputType::none};
  };
  // A button chosen leaves the focus where it was.
  dialog.keys.press = [&app](int button, ui::DialogEvent) {
    ui::take_default_button(app.ui, 3);
    return press_save_button(app, button);
  };
  dialog.run();
  ui.close_window(save_window);
}

}  // namespace files
