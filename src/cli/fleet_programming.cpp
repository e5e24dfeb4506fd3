// SPDX-License-Identifier: GPL-3.0-or-later
// The fleet: its ports, keys and log around one RadioRun per port.
#include "cli/fleet_programming.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/ani_option.h"
#include "cli/check_command.h"
#include "cli/data_file_io.h"
#include "cli/fleet_display.h"
#include "cli/fleet_log.h"
#include "cli/radio_run.h"
#include "files/sha256.h"
#include "platform/serial_devices.h"
#include "platform/trace_serial_port.h"
#include "transfer/ani_numbering.h"
#include "transfer/transfer_progress.h"

namespace cli {

namespace {

// How often the console looks at the ports and the keys, and redraws the status lines.
constexpr platform::Nanos look_every = 100 * platform::ms_ns;
// Each loop turn waits look_every for a key. A terminal is redrawn at most once per redraw_every,
// so at 100 and 200 ms progress changes about every other turn.
constexpr platform::Nanos redraw_every = 200 * platform::ms_ns;

// One per device, numbered from 1 for its key. It holds the port's link chain for the whole fleet
// and the state of the radio now on it. Fleet keeps a reference to the vector, so program_fleet
// keeps the ports alive across the run.
struct FleetPort {
  int number = 0;
  std::string device;
  std::string label;  // "1 ttyUSB0"
  platform::Clock* clock = nullptr;
  std::unique_ptr<platform::TracingSerialPort> trace;
  std::unique_ptr<transfer::SerialLink> link;
  // Set by end() on a failed run. start() then reopens the device before the next radio.
  bool needs_open = false;  // its last run failed: the device is opened again first
  bool used = false;        // a radio has been started on it
  // The radio on the port, while it is programmed.
  std::unique_ptr<RadioRun> run;
  int radio = 0;
  std::string ani;
  platform::LocalTime started;
  // Passes already told as plain lines, so tell_passes never repeats one.
  int passes_told = 0;
};

// The trace of one port of several: "t.txt" becomes "t.txt.ttyUSB0" ("t.txt.pts-4").
std::string trace_of(const std::string& trace, const std::string& device) {
  // A path outside /dev/ keeps only its part after the last '/'. rfind giving npos plus one is 0,
  // so a name without '/' stays whole. Remaining slashes become '-', so "/dev/pts/4" gives
  // "pts-4".
  std::string name =
      device.starts_with("/dev/") ? device.substr(5) : device.substr(device.rfind('/') + 1);
  std::replace(name.begin(), name.end(), '/', '-');
  return trace + "." + name;
}

class Fleet {
 public:
  // The data file's SHA-256 is computed once, for every log row. The display gets one status line
  // per port.
  Fleet(Console& console, TransferServices& services, const ProgramArguments& arguments,
        const CheckedFile& checked, std::vector<std::string> codes, std::optional<FleetLog> log,
        std::vector<FleetPort>& ports, int radios)
      : console_(console),
        services_(services),
        arguments_(arguments),
        checked_(checked),
        data_sha256_(files::sha256_hex(checked.bytes)),
        codes_(std::move(codes)),
        log_(std::move(log)),
        ports_(ports),
        radios_(radios),
        display_(console.err, console.err_is_terminal, static_cast<int>(ports.size()),
                 console.err_columns) {}

  int run(platform::KeyInput* keys);

 private:
  std::string waiting_line(const FleetPort& port) const;
  std::string idle_line(const FleetPort& port) const;
  void start(FleetPort& port);
  void end(FleetPort& port);
  void log(const FleetPort& port, int passes, const std::string& result);
  void on_key(char key);
  void show_progress();
  void tell_passes(FleetPort& port, int passes);
  bool running() const;
  void summary(int not_started);

  Console& console_;
  TransferServices& services_;
  const ProgramArguments& arguments_;
  const CheckedFile& checked_;
  const std::string data_sha256_;
  const std::vector<std::string> codes_;
  std::optional<FleetLog> log_;
  std::vector<FleetPort>& ports_;
  const int radios_;
  FleetDisplay display_;
  int started_ = 0;
  // Counts of ended radios by result. started_ counts radios begun and is also the number of the
  // latest one.
  int complete_ = 0, stopped_ = 0, failed_ = 0;
  // Set by the first Ctrl-C; no radio starts after it.
  bool stopping_ = false;
  bool log_failed_ = false;
  platform::Nanos drawn_at_ = 0;
};

std::string Fleet::waiting_line(const FleetPort& port) const {
  return port.label + "  waiting: connect " + (port.used ? "the next" : "a") +
         " radio, turn it on and press " + std::to_string(port.number);
}

// What a port without a radio shows.
std::string Fleet::idle_line(const FleetPort& port) const {
  // Stopping outranks waiting. Once every radio has started, the port shows "done".
  if (stopping_) return port.label + "  stopped";
  if (started_ < radios_) return waiting_line(port);
  return port.label + "  done: all " + std::to_string(radios_) + " radios have been started";
}

bool Fleet::running() const {
  return std::any_of(ports_.begin(), ports_.end(),
                     [](const FleetPort& port) { return port.run != nullptr; });
}

void Fleet::start(FleetPort& port) {
  // If the reopen fails, nothing starts and started_ is unchanged, so the port's key can be
  // pressed again.
  if (port.needs_open) {
    // The adapter may have been pulled out and plugged in again.
    if (const platform::Result<void> opened = port.link->open_port(port.device); !opened) {
      display_.note(port.label +
                    "  cannot be opened: " + platform::reason_and_advice(opened.failure()) +
                    " Press " + std::to_string(port.number) + " to try again.");
      return;
    }
    port.needs_open = false;
  }
  // Radios are numbered 1 onward in start order across all ports, and the codes are indexed by
  // radio minus one: the third start uses codes_[2]. Callers start only while started_ < radios_,
  // which keeps the index inside the radios codes made.
  port.radio = ++started_;
  port.ani = codes_.empty() ? "" : codes_[static_cast<std::size_t>(port.radio - 1)];
  // Without a code, the checked image is sent as it is. With a code, the data is recoded and a new
  // image built. program_fleet has already refused the run when the first code cannot be set.
  const transfer::RadioImage image =
      port.ani.empty()
          ? checked_.image
          : transfer::build_radio_image(transfer::with_ani_code(*checked_.data, port.ani).value(),
                                        checked_.reference_frequency);
  port.used = true;
  port.passes_told = 0;
  port.started = services_.clock.local_time();
  // RadioRun sends the image over the port's link. The loop in run() polls finished() rather than
  // waiting on it.
  port.run = std::make_unique<RadioRun>(*port.link, *port.clock, image, services_.interrupted);
  display_.event(port.number - 1,
                 fleet_radio_label(port.label, port.radio, port.ani) + "  started");
}

void Fleet::end(FleetPort& port) {
  // The outcome is read before the run is released.
  const transfer::SendOutcome outcome = port.run->outcome();
  port.run.reset();
  const std::string label = fleet_radio_label(port.label, port.radio, port.ani);
  const long bytes = outcome.bytes_sent;
  const int passes = transfer::passes_received(bytes);
  tell_passes(port, passes);  // those sent since the console last looked
  // The pass holding the last byte sent (index bytes - 1), or index 0 when nothing was sent.
  const std::string pass = std::to_string(transfer::pass_in_progress(std::max(bytes - 1, 0L)));
  const std::string of_passes = " of " + std::to_string(transfer::programming_passes);
  // Success counts as complete, cancellation as stopped, and any other failure as failed.
  if (outcome.ended) {
    ++complete_;
    display_.note(label + "  sent " + std::to_string(passes) + of_passes +
                  " passes: check the LED");
    log(port, passes, "complete");
  } else if (outcome.ended.failure().kind == platform::FailureKind::cancelled) {
    ++stopped_;
    display_.note(label + "  stopped with Ctrl-C in pass " + pass + of_passes + ": " +
                  transfer::stopped_radio_text(bytes) + (passes > 0 ? " Check the LED." : ""));
    log(port, passes, "stopped in pass " + pass);
  } else {
    ++failed_;
    // The device is reopened before this port's next radio.
    port.needs_open = true;
    const std::string reason = platform::reason_and_advice(outcome.ended.failure());
    display_.note(label + "  failed in pass " + pass + of_passes + ": " + reason + "; " +
                  transfer::stopped_radio_text(bytes));
    log(port, passes, "failed: " + reason);
  }
  // The port goes back to its idle status line.
  display_.event(port.number - 1, idle_line(port));
}

// Does nothing without --log. A failed row is noted and sets log_failed_, which turns the final
// exit code into exit_usage_or_io. The fleet keeps running.
void Fleet::log(const FleetPort& port, int passes, const std::string& result) {
  if (!log_) return;
  const FleetLogRow row{port.radio,
                        port.device,
                        port.ani,
                        arguments_.path,
                        data_sha256_,
                        port.started,
                        services_.clock.local_time(),
                        passes,
                        result};
  if (const platform::Result<void> added = log_->add(row); !added) {
    log_failed_ = true;
    display_.note("mdx4710: " + arguments_.log + ": cannot be written: " + reason(added.failure()) +
                  "; radio " + std::to_string(port.radio) + " is not in the log");
  }
}

void Fleet::on_key(char key) {
  // Digits give 0 to 9 and other keys fall outside them. With 3 ports, '0' or '4' shows the key
  // help, '?' shows it too, and a letter is ignored silently.
  const int number = key - '0';
  if (number < 1 || number > static_cast<int>(ports_.size())) {
    if (key == '?' || (key >= '0' && key <= '9'))
      display_.note("Keys: a port's number, 1 to " + std::to_string(ports_.size()) +
                    ", starts its next radio; Ctrl-C stops.");
    return;
  }
  FleetPort& port = ports_[static_cast<std::size_t>(number - 1)];
  // After Ctrl-C, number keys start nothing.
  if (stopping_) return;
  if (port.run) {
    display_.note(port.label + "  is still programming radio " + std::to_string(port.radio) +
                  ": its key counts once it waits");
    return;
  }
  // This guard keeps start() within the radio count and so within codes_.
  if (started_ >= radios_) {
    display_.note(port.label + "  all " + std::to_string(radios_) + " radios have been started");
    return;
  }
  start(port);
}

void Fleet::show_progress() {
  // On a terminal, progress is computed from records sent times frame_bytes and the run's elapsed
  // time, and redrawn at most once per redraw_every.
  if (display_.terminal()) {
    const platform::Nanos now = services_.clock.now();
    if (now - drawn_at_ < redraw_every) return;
    drawn_at_ = now;
    for (const FleetPort& port : ports_) {
      if (!port.run) continue;
      const long bytes = port.run->records() * transfer::frame_bytes;
      const std::int64_t left =
          transfer::programming_time_left(bytes, port.run->elapsed(), transfer::byte_period_ns);
      display_.status(port.number - 1, fleet_radio_label(port.label, port.radio, port.ani) + "  " +
                                           transfer::programming_progress_text(bytes, left));
    }
    display_.draw();
    return;
  }
  // Elsewhere, whole passes are counted as records over image_records and told as plain lines.
  for (FleetPort& port : ports_)
    if (port.run)
      tell_passes(port, static_cast<int>(port.run->records() / transfer::image_records));
}

// Plain lines: one per pass sent, but the last, which the result tells.
void Fleet::tell_passes(FleetPort& port, int passes) {
  if (display_.terminal()) return;
  // Stops one short of programming_passes: the final pass is told by end() in the radio's result.
  while (port.passes_told < std::min(passes, transfer::programming_passes - 1)) {
    ++port.passes_told;
    display_.note(fleet_radio_label(port.label, port.radio, port.ani) + "  pass " +
                  std::to_string(port.passes_told) + " of " +
                  std::to_string(transfer::programming_passes) + " sent");
  }
}

void Fleet::summary(int not_started) {
  // Finishing first makes the summary start below the status lines.
  display_.finish();
  console_.err << "Fleet with " << arguments_.path << ": " << complete_ << " of " << radios_
               << " radios complete, " << stopped_ << " stopped, " << failed_ << " failed";
  if (not_started > 0) console_.err << ", " << not_started << " not started";
  if (log_) console_.err << "; the log is " << arguments_.log;
  console_.err << ".\n" << std::flush;
}

int Fleet::run(platform::KeyInput* keys) {
  // Sets the lines without drawing, so --yes starts below reuse them.
  for (FleetPort& port : ports_) display_.status(port.number - 1, idle_line(port));
  // --yes starts one radio per port at once, in port order, until the radio count is reached.
  if (arguments_.yes) {
    for (FleetPort& port : ports_)
      if (started_ < radios_) start(port);
  }
  for (FleetPort& port : ports_)
    if (!port.run) display_.event(port.number - 1, idle_line(port));
  display_.draw();
  bool told_input_end = false;
  for (;;) {
    for (FleetPort& port : ports_)
      if (port.run && port.run->finished()) end(port);
    if (!stopping_ && services_.interrupted()) {
      stopping_ = true;
      display_.note(
          "Ctrl-C: each port stops after its record in progress (Ctrl-C again ends "
          "at once).");
      // Ports without a radio switch to "stopped". Ports still running end later through end().
      for (FleetPort& port : ports_)
        if (!port.run) display_.event(port.number - 1, idle_line(port));
    }
    // No key input counts as ended input. With --yes, 3 ports and 5 radios, the loop then ends
    // once the three runs finish, leaving 2 not started.
    const bool input_ended = keys == nullptr || keys->ended();
    if (!running() && (stopping_ || started_ >= radios_ || input_ended)) break;
    if (input_ended && !told_input_end && started_ < radios_) {
      told_input_end = true;
      display_.note("Standard input has ended: no further radio starts.");
    }
    show_progress();
    // Without keys the loop sleeps for look_every; otherwise waiting for a key is the pause.
    if (keys == nullptr) {
      services_.clock.sleep_until(services_.clock.now() + look_every);
    } else if (const std::optional<char> key = keys->wait_key(look_every)) {
      on_key(*key);
    }
  }
  summary(radios_ - started_);
  // Ctrl-C decides the code first. Otherwise a failed radio, an unstarted radio or a lost log row
  // gives exit_usage_or_io.
  if (stopping_) return exit_interrupted;
  return failed_ > 0 || started_ < radios_ || log_failed_ ? exit_usage_or_io : exit_success;
}

// The ports as --port names them, each a device of its own.
std::optional<std::vector<std::string>> fleet_devices(Console& console, TransferServices& services,
                                                      const model::Options& options,
                                                      const ProgramArguments& arguments) {
  // The --port device comes first, so it gets key 1; the further ports follow in order.
  std::vector<std::string> named{arguments.link.port};
  named.insert(named.end(), arguments.more_ports.begin(), arguments.more_ports.end());
  if (static_cast<int>(named.size()) > max_fleet_ports) {
    report_failure(console, "--port",
                   "at most " + std::to_string(max_fleet_ports) + " ports (a number key each)");
    return std::nullopt;
  }
  std::vector<std::string> devices;
  for (const std::string& name : named) {
    const PortChoice choice = choose_port(services.port, options, name);
    if (choice.device.empty()) {
      report_failure(console, "program", choice.problem);
      return std::nullopt;
    }
    // Each device is compared with every earlier one. The same name given twice and two names for
    // one device get different messages.
    for (std::size_t i = 0; i < devices.size(); ++i) {
      if (!platform::same_device(devices[i], choice.device)) continue;
      report_failure(console, "--port",
                     named[i] == name ? name + " is given twice"
                                      : named[i] + " and " + name + " are the same device (" +
                                            choice.device + ")");
      return std::nullopt;
    }
    devices.push_back(choice.device);
  }
  return devices;
}

}  // namespace

int program_fleet(Console& console, TransferServices& services, const model::Options& options,
                  const ProgramArguments& arguments) {
  // On a refusal, load_checked_file gives the exit code returned here.
  CheckedFile checked = load_checked_file(console, arguments.path, "nothing was sent");
  if (!checked.data) return checked.failure;
  const std::optional<std::vector<std::string>> devices =
      fleet_devices(console, services, options, arguments);
  if (!devices) return exit_usage_or_io;
  // Without a count, one radio per port.
  const int radios = arguments.radios > 0 ? arguments.radios : static_cast<int>(devices->size());

  std::vector<std::string> codes;
  if (!arguments.ani_from.empty()) {
    // One code per radio. The first code is tried on the data, so a data set that cannot take a
    // code is refused before any port opens.
    auto counted = transfer::ani_codes(arguments.ani_from, radios);
    if (!counted)
      return report_failure(console, "--ani-from",
                            ani_numbering_text(counted.failure(), arguments.ani_from));
    if (const auto coded = transfer::with_ani_code(*checked.data, counted.value().front()); !coded)
      return report_failure(
          console, "--ani-from",
          ani_data_text(coded.failure(), arguments.path, "the code " + arguments.ani_from));
    warn_without_ani_channel(console, *checked.data, arguments.path);
    codes = std::move(counted).value();
  }

  std::vector<FleetPort> ports(devices->size());
  for (std::size_t i = 0; i < ports.size(); ++i) {
    FleetPort& port = ports[i];
    port.number = static_cast<int>(i) + 1;
    port.device = (*devices)[i];
    port.label = fleet_port_label(port.number, port.device);
    // With new_port_line each port gets its own line and clock; without it, every port uses
    // services.port and services.clock.
    const PortLine line =
        services.new_port_line ? services.new_port_line() : PortLine{services.port, services.clock};
    port.clock = &line.clock;
    platform::SerialPort* serial = &line.port;
    if (!options.trace_file.empty()) {
      const std::string path =
          ports.size() > 1 ? trace_of(options.trace_file, port.device) : options.trace_file;
      auto created = platform::TracingSerialPort::create(line.port, line.clock, path);
      if (!created) return report_failure(console, "--trace", created.failure().reason);
      port.trace = std::move(created).value();
      serial = port.trace.get();
    }
    port.link = std::make_unique<transfer::SerialLink>(*serial, line.clock);
    port.link->calibrate_delay();
    // Any port that cannot open refuses the whole run before a radio starts or a log exists.
    if (const platform::Result<void> opened = port.link->open_port(port.device); !opened)
      return report_failure(console, "program", platform::reason_and_advice(opened.failure()));
  }

  // The log is made only once every port is open: a refused run leaves no file.
  std::optional<FleetLog> log;
  if (!arguments.log.empty()) {
    platform::Result<FleetLog> opened = FleetLog::open(arguments.log);
    if (!opened)
      return report_failure(console, arguments.log,
                            "cannot be written: " + reason(opened.failure()));
    log.emplace(std::move(opened).value());
  }

  // keys is null when no key input can be opened; run() then treats input as ended.
  std::unique_ptr<platform::KeyInput> keys = services.open_keys ? services.open_keys() : nullptr;
  Fleet fleet(console, services, arguments, checked, std::move(codes), std::move(log), ports,
              radios);
  const int status = fleet.run(keys.get());
  for (FleetPort& port : ports) {
    // The link built on the trace port is destroyed before that trace is finished.
    port.link.reset();
    if (!port.trace) continue;
    // A trace that cannot be finished is only reported; the run's exit code stands.
    if (const platform::Result<void> finished = port.trace->finish(); !finished)
      console.err << "mdx4710: " << port.trace->path()
                  << ": the trace is incomplete: " << finished.failure().reason << '\n';
  }
  return status;
}

}  // namespace cli
