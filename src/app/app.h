// SPDX-License-Identifier: GPL-3.0-or-later
// The one context of a run: the data set, the working state shared by the commands, the
// undo history, the two focus pairs of the dialogs, the toolkit and the options. Created in
// main (or a test).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "app/history.h"
#include "model/options.h"
#include "model/programming_data.h"
#include "platform/clock.h"
#include "platform/rescue_file.h"
#include "platform/serial_port.h"
#include "ui/modal_dialog.h"
#include "ui/toolkit.h"

namespace app {

// The source of the data set before anything is loaded or read.
inline constexpr std::string_view new_data_source = "New data";

// The serial ports found standing for COM1 and COM2.
struct FoundPorts {
  bool com1 = false;
  bool com2 = false;
  bool operator==(const FoundPorts&) const = default;
};

// The screen's colours, chosen in the start-up box and kept in DISPLAY.CFG.
enum class Display { monochrome, colour };

struct WorkingState {
  int current_group = 1;
  int current_channel = 1;
  int current_record = 1;
  int edit_record = 1;
  FoundPorts ports_found;
  std::string com1_base;             // device found for COM1 ("" when none)
  std::string com2_base;             // device found for COM2
  int selected_port = 0;             // 1 COM1, 2 COM2, 0 none
  bool port_chosen = false;          // the user chose selected_port in the Port menu
  double reference_frequency = 0.0;  // kHz: the channel step of the last data check or reading
  Display display = Display::monochrome;
  std::string file_name;
  bool quit_requested = false;  // Exit was chosen: the main loop asks whether to end
  // Where the data set came from, named on the bottom row: "New data", the data file's name
  // or "Read from the radio at 14:32". Set with set_data_source.
  std::string data_source{new_data_source};
  SourceFile source_file;  // none for new data and a reading that could not be kept
};

// The keyboard focus of one dialog layer: current_button is 0 while an edit field has the
// focus; the dialog loop (ui::ModalDialog) moves it.
using FocusPair = ui::DialogFocus;

struct App {
  explicit App(ui::Toolkit& toolkit) : ui(toolkit) {}

  model::ProgrammingData data;
  // The data set as it was last loaded, saved or read (the defaults for new data): the data
  // set is changed while it differs from this.
  model::ProgrammingData source_data;
  WorkingState state;
  // The steps of the commands that changed the data, to undo and redo (app/change_step.h).
  History history;
  ui::Toolkit& ui;
  FocusPair focus_main;  // full-size windows opened from the main loop
  FocusPair focus_sub;   // windows opened on top of them and the small command windows
  model::Options options;
  // The radio's serial port and the clock that paces it and names the backups; no port in
  // screen tests that do not transfer (a transfer then finds no port).
  platform::SerialPort* serial_port = nullptr;
  platform::Clock* clock = nullptr;
  // Where the data set goes when a signal ends the program with unsaved changes; none in
  // tests that do not end that way.
  platform::RescueFile* rescue_file = nullptr;
};

// The port used when the program starts: COM1 when it was found, else COM2 when found, else
// none (1 COM1, 2 COM2, 0 none).
int selected_port_for(FoundPorts found);
// Whether port 1 (COM1) or 2 (COM2) is among the ports found.
bool port_found(const WorkingState& state, int port);

// Defaults of all data: one group of 12 empty channels, UHF, KV7700, monochrome.
void reset_to_defaults(App& app);
// Clears all 200 records and the emergency designation; current group/channel/record = 1.
void clear_all_channels(App& app);
// After a load, a save or a read: names where the data set now comes from and the file that
// holds it, and takes it as it is now as unchanged.
void set_data_source(App& app, std::string source, SourceFile file);
// Whether the data set holds anything not in its source: what an exit or a replacement of the
// data would lose.
bool data_changed(const App& app);
// The bottom row's text: the source, then " (changed)" when data_changed.
std::string data_source_line(const App& app);
// Draws the bottom row of the main screen (row 25) when no window is open.
void show_data_source(App& app);
// A note that stands for a moment in place of the data's source (on row 25), or at the right
// end of the menu bar in a terminal that shows only 24 rows; end_note takes it off and shows
// the source again.
void show_note(App& app, std::string_view text);
void end_note(App& app);
// The open "Please Wait" window. It closes when it goes out of scope, however the scope is
// left; a message that must stand alone on the screen comes after close().
class WaitWindow {
 public:
  WaitWindow(ui::Toolkit& ui, int handle) : ui_(&ui), handle_(handle) {}
  ~WaitWindow() { close(); }
  WaitWindow(WaitWindow&& other) noexcept
      : ui_(std::exchange(other.ui_, nullptr)), handle_(other.handle_) {}
  WaitWindow(const WaitWindow&) = delete;
  WaitWindow& operator=(const WaitWindow&) = delete;
  WaitWindow& operator=(WaitWindow&&) = delete;

  // Closes the window now; nothing when it is closed already.
  void close();
  // Replaces line 1 to 4 (line 4 is the row below the third line, where long commands show
  // their progress) and shows that row alone; the window keeps its size. Nothing while
  // another window is on top of it or after close().
  void set_line(int line, std::string_view text);

 private:
  ui::Toolkit* ui_;  // null once closed
  int handle_;
};

// Opens the "Please Wait" window (first free handle) and returns at once.
[[nodiscard]] WaitWindow show_wait_window(App& app, std::string_view line1,
                                          std::string_view line2 = "", std::string_view line3 = "");

}  // namespace app
