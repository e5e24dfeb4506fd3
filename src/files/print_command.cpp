// SPDX-License-Identifier: GPL-3.0-or-later
// The print command.
#include "files/print_command.h"

#include <memory>

#include "files/report_listing.h"
#include "platform/printer.h"
#include "ui/key_code.h"

namespace files {

namespace {

enum class Outcome { going, stopped, fault };

// The printer is given up (a job's `lp` ended and reaped) before the message waits for a key.
void printer_fault(app::App& app, app::WaitWindow& wait,
                   std::unique_ptr<platform::Printer>& printer) {
  printer.reset();
  wait.close();
  app.ui.alert_box(ui::AlertStyle::centred, "Printer fault|",
                   ui::Rect{.top = 6, .left = 22, .bottom = 9, .right = 58}, "Cancel");
}

// Esc: the printer keeps what it has taken (as paper keeps what is printed), the rest is
// dropped and a job's `lp` is ended.
Outcome stop(platform::Printer& printer) {
  printer.cancel();
  return Outcome::stopped;
}

// Lets the printer take what it has been given. While it makes the command wait, the keyboard
// is watched: Esc stops printing at once, any other key is taken and ignored.
Outcome keep_up(app::App& app, platform::Printer& printer) {
  for (;;) {
    const platform::Result<platform::PrintProgress> progress = printer.go_on();
    if (!progress) return Outcome::fault;
    if (progress.value() == platform::PrintProgress::taken) return Outcome::going;
    if (app.ui.key_or(printer.wake_up()) == ui::keys::escape) return stop(printer);
  }
}

}  // namespace

void print_command(app::App& app) {
  std::unique_ptr<platform::Printer> printer;
  {
    app::WaitWindow checking = app::show_wait_window(app, "....Checking....", "Please Wait");
    platform::Result<std::unique_ptr<platform::Printer>> opened =
        platform::open_printer(app.options.printer_file);
    if (opened) {
      printer = std::move(opened).value();
      printer->print_line(printer_test_line);
    }
    if (!printer || !printer->go_on()) {
      printer_fault(app, checking, printer);
      return;
    }
  }
  app::WaitWindow printing =
      app::show_wait_window(app, "....Printing....", "Please Wait", "< ESC : Abort >");
  Outcome outcome = Outcome::going;
  for (const ReportLine& line : report_listing(app.data)) {
    if (line.esc_check && app.ui.key_pressed() == ui::keys::escape) {
      outcome = stop(*printer);
      break;
    }
    printer->print_line(line.text);
    outcome = keep_up(app, *printer);
    if (outcome != Outcome::going) break;
  }
  if (outcome == Outcome::going) {
    printer->end_of_listing();
    outcome = keep_up(app, *printer);
  }
  if (outcome == Outcome::fault) printer_fault(app, printing, printer);
}

}  // namespace files
