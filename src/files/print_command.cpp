// The print command.
#include "files/print_command.h"

#include <memory>

#include "files/report_listing.h"
#include "platform/printer.h"
#include "ui/key_code.h"

namespace files {

namespace {

void printer_fault(app::App& app) {
  app.state.io_error = 1;
  app.ui.close_window(app.state.wait_window);
  app.ui.alert_box(4, "Printer fault|", 6, 22, 9, 58, "Cancel");
}

}  // namespace

void print_command(app::App& app) {
  app.state.io_error = 0;
  app::show_wait_window(app, "....Checking....", "Please Wait");
  const std::unique_ptr<platform::Printer> printer =
      platform::open_printer(app.options.printer_file);
  if (!printer || !printer->print_line(printer_test_line)) {
    printer_fault(app);
    return;
  }
  app.ui.close_window(app.state.wait_window);
  app::show_wait_window(app, "....Printing....", "Please Wait", "< ESC : Abort >");
  for (const ReportLine& line : report_listing(app.data)) {
    // What reached the printer before Esc stays printed: the job is finished, not dropped.
    if (line.esc_check && app.ui.key_pressed() == ui::keys::escape) break;
    if (!printer->print_line(line.text)) {
      printer_fault(app);
      return;
    }
  }
  if (!printer->finish()) {
    printer_fault(app);
    return;
  }
  app.ui.close_window(app.state.wait_window);
}

}  // namespace files
