// SPDX-License-Identifier: GPL-3.0-or-later
// Serial devices from /sys/class/tty, and a probe that opens one without configuring it.
#include "platform/serial_devices.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/posix_serial_port.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Missing or unreadable files give an empty string; trailing spaces and newlines are cut, so a
// sysfs value such as "FT232R USB UART\n" comes back bare.
std::string first_line(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

// The USB device above a tty (a few levels up) names its maker and product.
std::string usb_adapter(const fs::path& device_dir) {
  std::error_code error;
  // Resolving the links first lets parent_path climb the real device tree rather than the
  // /sys/class/tty link.
  fs::path dir = fs::canonical(device_dir, error);
  if (error) return "";
  // Looks at the tty's device folder and up to three of its parents; the first with a product file
  // wins, giving "maker product" or the product alone.
  for (int level = 0; level < 4 && dir.has_parent_path(); ++level, dir = dir.parent_path()) {
    const std::string product = first_line(dir / "product");
    if (product.empty()) continue;
    const std::string maker = first_line(dir / "manufacturer");
    return maker.empty() ? product : maker + " " + product;
  }
  return "";
}

}  // namespace

std::string serial_device_description(const std::string& device) {
  // Only the file name counts, so "/dev/ttyUSB0" looks under /sys/class/tty/ttyUSB0/device.
  const fs::path sys = fs::path("/sys/class/tty") / fs::path(device).filename() / "device";
  std::error_code error;
  if (!fs::exists(sys, error)) return "";
  std::string driver = fs::read_symlink(sys / "driver", error).filename().string();
  // A PC serial port sits on the generic "port" driver; its I/O address says more.
  const std::string io_port = first_line(sys.parent_path() / "port");
  // Otherwise the driver name stays, or stays empty when the driver link could not be read.
  if (driver == "port" || driver.empty())
    driver = io_port.empty() ? driver : "UART at I/O " + io_port;
  const std::string adapter = usb_adapter(sys);
  if (adapter.empty()) return driver;
  return driver.empty() ? adapter : driver + ": " + adapter;
}

std::vector<SerialDeviceInfo> list_serial_devices(SerialPort& port) {
  std::vector<SerialDeviceInfo> devices;
  std::error_code error;
  // When /sys/class/tty cannot be read, the loop runs no times and the list is empty.
  for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/tty", error)) {
    const std::string name = entry.path().filename().string();
    if (!fs::exists(entry.path() / "device", error)) continue;  // consoles, ptys
    const std::string device = "/dev/" + name;
    if (name.rfind("ttyS", 0) == 0 && !port.present(device)) continue;  // no UART behind it
    devices.push_back({device, serial_device_description(device)});
  }
  // Plain string order: "/dev/ttyS10" sorts before "/dev/ttyS2".
  std::sort(
      devices.begin(), devices.end(),
      [](const SerialDeviceInfo& a, const SerialDeviceInfo& b) { return a.device < b.device; });
  return devices;
}

Result<void> probe_serial_device(const std::string& device) {
  // O_NONBLOCK keeps open from waiting on the line; the port's settings are left untouched.
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return serial_open_error(device, errno);
  Result<void> result;
  // A lock held elsewhere is reported as busy; closing fd releases this lock.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    result = serial_open_error(device, errno == EWOULDBLOCK ? EBUSY : errno);
  else if (!isatty(fd))
    result = Failure{FailureKind::failed, device + " is not a serial device", ""};
  ::close(fd);
  return result;
}

bool same_device(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  // When either path cannot be looked up, only identical strings count as the same device.
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return a == b;
  // Two names for one character device, such as a link to it, share the device number.
  if (S_ISCHR(first.st_mode) && S_ISCHR(second.st_mode)) return first.st_rdev == second.st_rdev;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace platform
