// SPDX-License-Identifier: GPL-3.0-or-later
// The Port and Transfer menus. Every failure of the port or the radio is told to the user;
// the data set changes only when a complete and possible image has been read (and, when it
// arrived damaged, the user keeps it), which is kept in BACKUP/ with the data it replaces.
#include "transfer/transfer_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/change_step.h"
#include "channel/channel_editor.h"
#include "files/backups.h"
#include "files/data_file_writer.h"
#include "files/file_messages.h"
#include "files/screen_backup.h"
#include "model/word_wrap.h"
#include "transfer/data_check.h"
#include "transfer/image_damage.h"
#include "transfer/image_decoder.h"
#include "transfer/image_transfer.h"
#include "transfer/radio_image.h"
#include "transfer/transfer_progress.h"
#include "ui/key_code.h"

namespace transfer {

namespace {

constexpr int freq_band_menu = 3;
constexpr int port_menu = 7;
// The progress line of a transfer is written again at most this often: the bytes keep their
// pace, and the eye needs no more.
constexpr platform::Nanos progress_every_ns = 1'000'000'000;
constexpr int progress_line = 4;
// How to judge a radio that has received the whole data.
constexpr const char* led_lines =
    "If the LED is blinking, programming was successful.|"
    "If the LED is not blinking, programming has failed.|";

std::string selected_device(const app::App& app) {
  return app.state.selected_port == 1 ? app.state.com1_base : app.state.com2_base;
}

void choose_port(app::App& app, int port) {
  if (!app::port_found(app.state, port)) {
    app.ui.beep();
    return;
  }
  app.state.selected_port = port;
  app.state.port_chosen = true;
  set_port_marks(app);
}

// "COM1 (/dev/ttyS0, /dev/ttyUSB0 or /dev/ttyACM0)", or the device named with --com1.
std::string looked_for(const app::App& app, int port) {
  const std::string& named = port == 1 ? app.options.com1_device : app.options.com2_device;
  const std::string n = std::to_string(port);
  if (!named.empty()) return "COM" + n + " (" + named + ", given with --com" + n + ")";
  return "COM" + n + " (" + port_candidates_text(port) + ")";
}

// What was looked for and how to choose a device, for "COM port is unavailable": the port the
// user chose, or both when none was found.
std::string unavailable_advice(const app::App& app) {
  const int port = app.state.selected_port;
  if (port == 0)
    return "No serial device was found for " + looked_for(app, 1) + " or " + looked_for(app, 2) +
           ". Plug in the serial adapter, or start the program with --com1 DEVICE.";
  const int other = 3 - port;
  return "No serial device was found for " + looked_for(app, port) +
         ". Plug in the serial adapter" +
         (app::port_found(app.state, other)
              ? ", choose COM" + std::to_string(other) + " in the Port menu,"
              : std::string(",")) +
         " or start the program with --com" + std::to_string(port) + " DEVICE.";
}

// Lines of a message box: `text` broken between words to fit 60 columns, each line ending
// in "|" (a path longer than that stands alone on its line).
struct BoxLines {
  std::string text;
  int count = 0;
};

BoxLines box_lines(std::string_view text) {
  BoxLines lines;
  for (const std::string& line : model::wrapped_words(text, 60)) {
    lines.text += line + "|";
    ++lines.count;
  }
  return lines;
}

// Finds the ports again (an adapter may have come or gone) and tells the user when the
// selected one cannot be used.
bool port_unavailable(app::App& app) {
  detect_serial_ports(app);
  if (app::port_found(app.state, app.state.selected_port) && app.serial_port != nullptr &&
      app.clock != nullptr && !selected_device(app).empty())
    return false;
  const BoxLines advice = box_lines(unavailable_advice(app));
  app.ui.alert_box(ui::AlertStyle::centred, "COM port is unavailable|" + advice.text,
                   ui::Rect{.top = 6, .left = 8, .bottom = 9 + advice.count, .right = 72},
                   "Cancel");
  return true;
}

void tell_open_failed(app::App& app, const platform::Failure& e) {
  const BoxLines reason = box_lines(e.reason);
  const BoxLines advice = box_lines(e.advice);
  app.ui.alert_box(
      ui::AlertStyle::centred, "Cannot open the COM port:|" + reason.text + advice.text,
      ui::Rect{.top = 6, .left = 8, .bottom = 9 + reason.count + advice.count, .right = 72}, "OK");
}

bool escape_pressed(app::App& app) {
  return app.ui.key_pressed() == ui::keys::escape;
}

void mark_band(app::App& app) {
  const bool uhf = app.data.band == model::band_uhf;
  app.ui.set_menu_item_state(freq_band_menu, 1, uhf ? 2 : 1);
  app.ui.set_menu_item_state(freq_band_menu, 2, uhf ? 1 : 2);
}

// "Communication failed" with Retry and Cancel; true for Retry. `why` adds a line.
bool retry_after_failure(app::App& app, const std::string& why) {
  if (why.empty())
    return app.ui.alert_box(ui::AlertStyle::centred, "Communication failed",
                            ui::Rect{.top = 6, .left = 28, .bottom = 9, .right = 62}, "Retry",
                            "Cancel") == 1;
  const BoxLines lines = box_lines(why);
  return app.ui.alert_box(ui::AlertStyle::centred, "Communication failed|" + lines.text,
                          ui::Rect{.top = 6, .left = 8, .bottom = 9 + lines.count, .right = 72},
                          "Retry", "Cancel") == 1;
}

enum class DamagedChoice { retry, keep, cancel };

// A reading whose frames or values show that the line was disturbed: read again, keep it as
// it is, or leave the data on screen alone.
DamagedChoice ask_about_damage(app::App& app, int first_record) {
  const int chosen = app.ui.alert_box(
      ui::AlertStyle::centred,
      "The radio's data arrived damaged (record " + std::to_string(first_record) +
          ");|the transfer was probably disturbed. Read again.|",
      ui::Rect{.top = 6, .left = 14, .bottom = 10, .right = 65}, "Retry", "Keep", "Cancel");
  return chosen == 1   ? DamagedChoice::retry
         : chosen == 2 ? DamagedChoice::keep
                       : DamagedChoice::cancel;
}

// "14:32"
std::string hour_and_minute(const platform::LocalTime& at) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", at.hour, at.minute);
  return text;
}

// A complete and possible image: kept in BACKUP/ with its data set, and, once the data on
// screen is kept there too, in place of the data set. A backup that cannot be written is
// told; it does not cancel the reading.
void take_reading(app::App& app, const std::vector<std::uint8_t>& stream,
                  const DecodedImage& decoded) {
  const platform::LocalTime at = app.clock->local_time();
  const files::Backup reading = files::keep_reading(at, stream, decoded.data);
  const files::ScreenBackup kept = files::keep_data_on_screen(app, "the data read from the radio");
  if (!kept.go_on) return;
  const app::ChangeStep step(app, "Read the radio");
  app.data = decoded.data;
  app::set_data_source(
      app, "Read from the radio at " + hour_and_minute(at),
      reading ? app::SourceFile{reading.value() + ".DAT", files::data_file_bytes(decoded.data)}
              : app::SourceFile{});
  app.state.reference_frequency = decoded.reference_frequency;
  app.state.current_group = 1;
  app.state.current_channel = 1;
  app.state.current_record = 1;
  mark_band(app);
  app.ui.beep();
  if (decoded.dropped_emergency)
    files::show_fitted_message(
        app, model::missing_emergency_message("The radio", *decoded.dropped_emergency), "OK");
  const std::string where =
      !reading ? "The reading could not be kept in " + std::string(files::backup_folder) + "/:|" +
                     files::file_failure_box_text(reading.failure())
               : "The reading is kept in|" + reading.value() + ".IMG and .DAT.|";
  files::show_fitted_message(app, "The data was read from the radio.|" + where + kept.note, "OK");
}

// The radio's image, awaited in the "Reading" window with the time left, then received with
// the bytes so far. Esc works while the radio is awaited: the third line says so until the
// image comes.
ReceiveOutcome receive_in_wait_window(app::App& app, SerialLink& link) {
  app::WaitWindow wait = app::show_wait_window(
      app, "....Reading....", "Please Wait Approximately 1 Minute", "< ESC: Abort >");
  const platform::Nanos deadline = app.clock->now() + header_timeout_ticks * tick_ns;
  platform::Nanos next_show = app.clock->now() + progress_every_ns;
  wait.set_line(progress_line, header_wait_text(deadline - app.clock->now()));
  bool receiving = false;
  ReceiveOutcome got = receive_image(
      link,
      [&] {
        const platform::Nanos now = app.clock->now();
        if (now >= next_show) {
          next_show = now + progress_every_ns;
          wait.set_line(progress_line, header_wait_text(deadline - now));
        }
        return escape_pressed(app);
      },
      [&](long bytes) {
        const platform::Nanos now = app.clock->now();
        if (receiving && now < next_show) return;
        if (!receiving) wait.set_line(3, "");
        receiving = true;
        next_show = now + progress_every_ns;
        wait.set_line(progress_line, received_text(bytes));
      });
  wait.close();
  return got;
}

// What one attempt at reading came to: the reading is over (taken, or given up), the radio is
// awaited again at once, or the user is asked whether to try again after "Communication
// failed" and `why`, with the port opened again first when it failed itself.
struct Attempt {
  enum class Next { stop, listen_again, ask_retry };
  Next next = Next::stop;
  std::string why = {};
  bool port_failed = false;
};

// A whole image received: a damaged one is taken only when the user keeps it, and a possible
// one replaces the data set.
Attempt take_image(app::App& app, const std::vector<std::uint8_t>& stream) {
  if (const std::vector<int> damaged = damaged_records(stream); !damaged.empty()) {
    const DamagedChoice choice = ask_about_damage(app, damaged.front());
    if (choice == DamagedChoice::retry) return {Attempt::Next::listen_again};
    if (choice == DamagedChoice::cancel) return {Attempt::Next::stop};
  }
  const platform::Result<DecodedImage> decoded = decode_radio_image(stream, app.data);
  if (decoded) {
    take_reading(app, stream, decoded.value());
    return {Attempt::Next::stop};
  }
  return {Attempt::Next::ask_retry, decoded.failure().reason};
}

// A reception that ended without an image.
Attempt receive_failure(const platform::Result<void>& ended) {
  switch (ended.failure().kind) {
    case platform::FailureKind::cancelled:
      return {Attempt::Next::stop};
    case platform::FailureKind::no_header:
      return {Attempt::Next::ask_retry};
    case platform::FailureKind::timed_out:
      return {Attempt::Next::ask_retry, "The radio stopped sending; nothing was changed."};
    default:
      return {Attempt::Next::ask_retry, ended.failure().reason, true};
  }
}

}  // namespace

void detect_serial_ports(app::App& app) {
  if (app.serial_port != nullptr) {
    const DetectedPorts d =
        detect_ports(*app.serial_port, app.options.com1_device, app.options.com2_device);
    app.state.ports_found = {.com1 = !d.com1.empty(), .com2 = !d.com2.empty()};
    if (!d.com1.empty()) app.state.com1_base = d.com1;
    if (!d.com2.empty()) app.state.com2_base = d.com2;
  }
  const int selected = app.state.selected_port;
  if (app::port_found(app.state, selected) || (app.state.port_chosen && selected != 0)) return;
  app.state.selected_port = app::selected_port_for(app.state.ports_found);
}

void program_command(app::App& app) {
  if (port_unavailable(app)) return;
  if (!check_before_programming(app)) {
    channel::edit_channel_data(app);
    return;
  }
  const std::string device = selected_device(app);
  SerialLink link(*app.serial_port, *app.clock);
  if (const platform::Result<void> opened = link.open_port(device); !opened) {
    tell_open_failed(app, opened.failure());
    return;
  }
  const std::string prompt = std::string("|   1. Turn On the ") +
                             model::radio_model_name(app.data.radio_model) +
                             " radio.|   2. Press Enter to continue.|";
  if (app.ui.alert_box(ui::AlertStyle::left_aligned, prompt,
                       ui::Rect{.top = 8, .left = 18, .bottom = 14, .right = 63}, "OK",
                       "Cancel") != 1)
    return;
  program_radio(app, link, device);
}

void read_command(app::App& app) {
  if (port_unavailable(app)) return;
  const std::string device = selected_device(app);
  SerialLink link(*app.serial_port, *app.clock);
  if (const platform::Result<void> opened = link.open_port(device); !opened) {
    tell_open_failed(app, opened.failure());
    return;
  }
  const std::string prompt =
      std::string("|   1. Press the Monitor button while|      turning on the ") +
      model::radio_model_name(app.data.radio_model) + " radio.|   2. Press Enter to continue.|";
  if (app.ui.alert_box(ui::AlertStyle::left_aligned, prompt,
                       ui::Rect{.top = 8, .left = 20, .bottom = 14, .right = 61}, "OK",
                       "Cancel") != 1)
    return;
  read_radio(app, link, device);
}

void choose_com1(app::App& app) {
  choose_port(app, 1);
}
void choose_com2(app::App& app) {
  choose_port(app, 2);
}

std::pair<int, int> port_item_states(app::FoundPorts found, int selected_port) {
  // A chosen port stays marked while its adapter is missing; with none found at all COM2 is
  // marked and COM1 disabled, as the DOS tool showed it.
  const int com1 = found.com1 ? 1 : 0;
  const int com2 = found.com2 ? 1 : 0;
  if (selected_port == 1) return {2, com2};
  return {com1, 2};
}

void set_port_marks(app::App& app) {
  const auto [com1, com2] = port_item_states(app.state.ports_found, app.state.selected_port);
  app.ui.set_menu_item_state(port_menu, 1, com1);
  app.ui.set_menu_item_state(port_menu, 2, com2);
}

bool check_before_programming(app::App& app) {
  const CheckOutcome out = [&] {
    const app::WaitWindow wait =
        app::show_wait_window(app, "....Checking Programming Data....", "Please Wait");
    return transfer::check_data(app.data);
  }();
  app.state.reference_frequency = out ? out.value().reference_frequency : 0.0;
  if (out) return true;
  const DataCheckProblem& problem = out.failure();
  if (problem.fault == DataCheckFault::nothing_programmed)
    app.ui.alert_box(ui::AlertStyle::centred, no_channel_message,
                     ui::Rect{.top = 10, .left = 17, .bottom = 13, .right = 62}, "OK");
  else
    app.ui.alert_box(ui::AlertStyle::centred, no_reference_message,
                     ui::Rect{.top = 10, .left = 15, .bottom = 14, .right = 64}, "OK");
  if (problem.position_known) {
    app.state.current_group = problem.group;
    app.state.current_channel = problem.channel;
  }
  // The editor opens on the current group and channel; the record follows them.
  app.state.current_record =
      model::record_index(app.data, app.state.current_group, app.state.current_channel);
  return false;
}

void program_radio(app::App& app, SerialLink& link, const std::string& device) {
  link.calibrate_delay();
  const RadioImage image = build_radio_image(app.data, app.state.reference_frequency);
  app::WaitWindow wait = app::show_wait_window(
      app, "....Programming....", "Please Wait Approximately 4 Minutes", "< ESC: Abort >");
  const platform::Nanos started = app.clock->now();
  platform::Nanos next_show = started;
  long records = 0;
  const auto show_progress = [&] {
    const platform::Nanos now = app.clock->now();
    if (now < next_show) return;
    next_show = now + progress_every_ns;
    const long sent = records * frame_bytes;
    wait.set_line(progress_line,
                  programming_progress_text(
                      sent, programming_time_left(sent, now - started, byte_period_ns)));
  };
  show_progress();
  const SendOutcome out = send_image(link, image, [&] {
    ++records;
    show_progress();
    return escape_pressed(app);
  });
  wait.close();
  app.ui.beep();
  if (!out.ended && out.ended.failure().kind == platform::FailureKind::cancelled) {
    // Each sentence on a line of its own; the LED tells only once the radio has the whole
    // data.
    std::string lines = programming_stopped_text(out.bytes_sent) + "|";
    for (std::size_t at = lines.find(". "); at != std::string::npos; at = lines.find(". ", at))
      lines.replace(at, 2, ".|");
    if (passes_received(out.bytes_sent) > 0) lines += led_lines;
    const int count = static_cast<int>(std::count(lines.begin(), lines.end(), '|'));
    app.ui.alert_box(ui::AlertStyle::centred, lines,
                     ui::Rect{.top = 6, .left = 4, .bottom = 8 + count, .right = 77}, "OK");
    return;
  }
  if (!out.ended) {
    // The radio cannot have taken a complete image: do not let the LED message stand.
    const BoxLines reason = box_lines(out.ended.failure().reason);
    const BoxLines advice = box_lines("Check the cable and " + device + ", then program again.");
    app.ui.alert_box(
        ui::AlertStyle::centred,
        "Programming failed: the COM port stopped working.|" + reason.text + advice.text,
        ui::Rect{.top = 6, .left = 6, .bottom = 9 + reason.count + advice.count, .right = 74},
        "OK");
    return;
  }
  app.ui.alert_box(ui::AlertStyle::centred, led_lines,
                   ui::Rect{.top = 6, .left = 12, .bottom = 10, .right = 67}, "OK");
}

void read_radio(app::App& app, SerialLink& link, const std::string& device) {
  for (;;) {
    const ReceiveOutcome got = receive_in_wait_window(app, link);
    const Attempt attempt = got.ended ? take_image(app, got.stream) : receive_failure(got.ended);
    if (attempt.next == Attempt::Next::stop) return;
    if (attempt.next == Attempt::Next::listen_again) continue;
    if (!retry_after_failure(app, attempt.why)) return;
    if (attempt.port_failed) {
      // The port itself failed: open it again before listening once more.
      if (const platform::Result<void> opened = link.open_port(device); !opened) {
        tell_open_failed(app, opened.failure());
        return;
      }
    }
  }
}

}  // namespace transfer
