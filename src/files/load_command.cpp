// SPDX-License-Identifier: GPL-3.0-or-later
// The load and delete commands.
#include "files/load_command.h"

#include <string>

#include "app/change_step.h"
#include "files/choose_data_file.h"
#include "files/data_file_reader.h"
#include "files/file_messages.h"
#include "files/screen_backup.h"
#include "platform/files.h"
#include "platform/rescue_file.h"

namespace files {

namespace {

// Runs the file list under a wait window; false when there is nothing to work on.
bool pick_file(app::App& app, std::string_view wait_text) {
  {
    // The braces end the wait window's scope before the file name is checked and any message is
    // shown.
    const app::WaitWindow wait = app::show_wait_window(app, wait_text, "Please Wait");
    choose_data_file(app);
  }
  // no_file gets its own message. An empty name returns false without any message.
  if (app.state.file_name == no_file) {
    show_no_data_file(app);
    return false;
  }
  return !app.state.file_name.empty();
}

// "line 2 holds the band 3;|it must be ...": a message line for each part.
std::string in_lines(std::string text) {
  // Each "; " becomes ";|". The search resumes at the replaced spot, where ";|" no longer matches,
  // so every part of the text gets its own message line.
  for (std::size_t at = text.find("; "); at != std::string::npos; at = text.find("; ", at))
    text.replace(at, 2, ";|");
  return text;
}

}  // namespace

// The flow is: choose a file, read its bytes, parse them over the current data, then either refuse
// with a message or keep the on-screen data and replace it. The wait window is closed before every
// message.
void load_command(app::App& app) {
  if (!pick_file(app, "....Loading....")) return;
  const std::string& name = app.state.file_name;
  const app::ChangeStep step(app, "Load " + name);
  app::WaitWindow wait = app::show_wait_window(app, "....Loading....", "Please Wait");
  const platform::Result<std::string> file = platform::read_file_contents(name);
  if (!file) {
    wait.close();
    show_file_error(app, file.failure(), "load", name);
    return;
  }
  // The file is parsed over the current data. Only the complete and incomplete branches below
  // assign app.data, so a refused file leaves the data set as it was.
  const DataFileRead read = read_data_file(file.value(), app.data);
  wait.close();
  switch (read.outcome) {
    case ReadOutcome::not_data_file:
      // A file of another radio gets a fixed box, whatever header word it held.
      app.ui.alert_box(ui::AlertStyle::centred, "This is not data file of MDX4710 radio",
                       ui::Rect{.top = 6, .left = 15, .bottom = 9, .right = 65}, "Cancel");
      return;
    case ReadOutcome::invalid_band:
      show_fitted_message(
          app, name + ": " + in_lines(invalid_band_text(read)) + ".|Nothing was loaded.|",
          "Cancel");
      return;
    case ReadOutcome::impossible_layout:
      show_fitted_message(app,
                          name + " holds an impossible group layout|" +
                              "(1 to 9 groups, 200 channels at most).|" + "Nothing was loaded.|",
                          "Cancel");
      return;
    case ReadOutcome::complete:
    case ReadOutcome::incomplete: {
      // The data on screen is kept first. If go_on is false, the load stops here and nothing has
      // been cleared or replaced.
      const ScreenBackup kept = keep_data_on_screen(app, name);
      if (!kept.go_on) return;
      // The channels are cleared before the read data is assigned, and the data source is set only
      // after the assignment.
      app::clear_all_channels(app);
      app.data = read.data;
      app::set_data_source(app, name, {name, file.value()});
      platform::forget_rescue_origin(name);  // the folder it came from tells of it no more
      // For example, a layout of 3 channels expects 33 + 14 * 3 = 75 lines. A file of 61 lines
      // reports "61 of 75 lines".
      if (read.outcome == ReadOutcome::incomplete)
        show_fitted_message(app,
                            name + " ends early: " + std::to_string(read.lines_present) + " of " +
                                std::to_string(read.lines_expected) + " lines.|" +
                                "The values it holds were loaded;|" +
                                "channels beyond them are empty.|",
                            "OK");
      // This message can follow the early-end message, so a single load may show both.
      if (read.dropped_emergency)
        show_fitted_message(app, model::missing_emergency_message(name, *read.dropped_emergency),
                            "OK");
      // The closing message is shown only when keeping the screen data produced a note.
      if (!kept.note.empty()) show_fitted_message(app, name + " was loaded.|" + kept.note, "OK");
      return;
    }
  }
}

void delete_command(app::App& app) {
  if (!pick_file(app, "....Loading file names....")) return;
  const std::string& name = app.state.file_name;
  // Only button 1, OK, goes on to delete; Cancel returns with the file untouched.
  if (app.ui.alert_box(ui::AlertStyle::centred, "Do you really want to delete " + name + " ?|",
                       ui::Rect{.top = 6, .left = 15, .bottom = 9, .right = 65}, "OK",
                       "Cancel") != 1)
    return;
  // A successful removal shows nothing; a failure is told with the action "delete".
  show_file_error(app, platform::remove_file(name), "delete", name);
}

}  // namespace files
