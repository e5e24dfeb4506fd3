// SPDX-License-Identifier: GPL-3.0-or-later
// termios, flock and the modem-control ioctls behind the radio link, and the messages that
// tell the user what to do when a device cannot be used.
#include "platform/posix_serial_port.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/permission_advice.h"

namespace platform {

namespace {

// Every line setting the radio link depends on, set explicitly at each open whatever the
// device kept from an earlier one (stick parity or a split input speed included).
constexpr tcflag_t line_flags =
    CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL | CLOCAL | CREAD;
constexpr tcflag_t parity_flags = PARENB | PARODD | CMSPAR;
constexpr tcflag_t input_flags = IXON | IXOFF | IXANY | INPCK | IGNPAR | PARMRK | ISTRIP;

bool is_pseudo_terminal(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  // Unix98 pseudo-terminal slaves have majors 136 to 143.
  const unsigned m = major(st.st_rdev);
  return S_ISCHR(st.st_mode) && m >= 136 && m <= 143;
}

// A pseudo-terminal, or a tty the kernel ties to no device (a virtual null-modem driver):
// there is no wire, and such a port may drop the parity setting. A real UART or USB adapter
// has a device behind it in sysfs and must keep every setting; without sysfs to tell, a port
// counts as real.
bool is_virtual_port(int fd) {
  if (is_pseudo_terminal(fd)) return true;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  const std::string node = "/sys/dev/char/" + std::to_string(major(st.st_rdev)) + ":" +
                           std::to_string(minor(st.st_rdev));
  struct stat link {};
  return stat(node.c_str(), &link) == 0 && stat((node + "/device").c_str(), &link) != 0;
}

// Who may use the device, from its owner, group and mode.
std::string device_permission_advice(const std::string& device) {
  struct stat st {};
  if (stat(device.c_str(), &st) != 0) return "";
  const passwd* user = getpwuid(st.st_uid);
  const group* g = getgrgid(st.st_gid);
  return permission_advice(device, user != nullptr ? user->pw_name : std::to_string(st.st_uid),
                           g != nullptr ? g->gr_name : std::to_string(st.st_gid), st.st_mode);
}

// Exclusive use belongs to an open, not to the device: a pseudo-terminal whose other side
// stays open keeps the flag, and would refuse the next open (EBUSY for anyone but root).
void release(int fd, bool exclusive) {
  if (exclusive) ioctl(fd, TIOCNXCL);
  ::close(fd);
}

}  // namespace

Failure serial_open_error(const std::string& device, int e) {
  const FailureKind failed = FailureKind::failed;
  switch (e) {
    case EACCES:
    case EPERM:
      return {failed, device + ": permission denied", device_permission_advice(device)};
    case EBUSY:
    case EWOULDBLOCK:
      return {failed, device + " is in use by another program",
              "Close that program and try again."};
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return {failed, device + " is not there", "Is the serial adapter plugged in?"};
    case EIO:
      return {failed, device + " has no serial port behind it", "Choose the other port."};
    default:
      return {failed, device + ": " + std::strerror(e), ""};
  }
}

PosixSerialPort::~PosixSerialPort() {
  close_device();
}

void PosixSerialPort::close_device() {
  if (fd_ >= 0) release(fd_, true);
  fd_ = -1;
}

bool PosixSerialPort::present(const std::string& device) {
  struct stat st {};
  if (stat(device.c_str(), &st) != 0) return false;
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == EACCES || errno == EPERM || errno == EBUSY;
  bool found = isatty(fd) != 0;
  if (found && device.rfind("/dev/ttyS", 0) == 0) {
    serial_struct info{};
    found = ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
  }
  ::close(fd);
  return found;
}

Result<void> PosixSerialPort::open(const std::string& device) {
  close_device();
  device_ = device;
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return serial_open_error(device, errno);
  bool exclusive = false;
  auto give_up = [&](Failure why) -> Result<void> {
    release(fd, exclusive);
    return why;
  };
  auto fail = [&](int e) { return give_up(serial_open_error(device, e)); };
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return fail(errno == EWOULDBLOCK ? EBUSY : errno);
  if (!isatty(fd))
    return give_up({FailureKind::failed, device + " is not a serial device",
                    "Name a serial port with --com1 or --com2."});
  if (ioctl(fd, TIOCEXCL) != 0) return fail(errno);
  exclusive = true;

  termios t{};
  if (tcgetattr(fd, &t) != 0) return fail(errno);
  cfmakeraw(&t);
  cfsetispeed(&t, B9600);
  cfsetospeed(&t, B9600);
  t.c_cflag &= ~(line_flags | CIBAUD);  // no CIBAUD: input at the output speed
  t.c_cflag |= CS8 | PARENB | CSTOPB | CLOCAL | CREAD;
  // The radio link never checked parity: bytes are delivered as they come.
  t.c_iflag &= ~input_flags;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  // The C library reports EINVAL when the device shows no change afterwards and differs in
  // parity, as a pseudo-terminal does once an earlier open has set everything else: the
  // settings read back below decide.
  if (tcsetattr(fd, TCSANOW, &t) != 0 && errno != EINVAL) return fail(errno);

  termios back{};
  if (tcgetattr(fd, &back) != 0) return fail(errno);
  const tcflag_t kept = is_virtual_port(fd) ? line_flags & ~parity_flags : line_flags;
  if ((back.c_cflag & kept) != (t.c_cflag & kept) || (back.c_iflag & input_flags) != 0 ||
      cfgetospeed(&back) != B9600 || cfgetispeed(&back) != B9600)
    return give_up({FailureKind::failed,
                    device + " does not take 9600 baud, 8 data bits, even parity, 2 stop bits",
                    "Use another serial adapter."});

  // DTR powers the radio's interface; RTS stays low. A pseudo-terminal has no modem lines.
  const int dtr = TIOCM_DTR, rts = TIOCM_RTS;
  if (ioctl(fd, TIOCMBIS, &dtr) != 0 || ioctl(fd, TIOCMBIC, &rts) != 0) {
    const int e = errno;
    if (!((e == EINVAL || e == ENOTTY) && is_pseudo_terminal(fd))) return fail(e);
  }
  fd_ = fd;
  return {};
}

namespace {

const Failure not_open{FailureKind::failed, "no serial port is open"};
const Failure timed_out{FailureKind::timed_out, ""};

}  // namespace

Failure PosixSerialPort::fault(const char* what, int error_number) const {
  return {FailureKind::failed, device_ + ": " + what + " (" + std::strerror(error_number) + ")"};
}

Result<void> PosixSerialPort::write_byte(std::uint8_t byte) {
  if (fd_ < 0) return not_open;
  for (;;) {
    const ssize_t n = ::write(fd_, &byte, 1);
    if (n == 1) return {};
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      // The driver's buffer is full: wait for room, as long as the line is alive.
      pollfd p{fd_, POLLOUT, 0};
      const int r = poll(&p, 1, 1000);
      if (r < 0 && errno != EINTR) return fault("write failed", errno);
      if (r > 0 && (p.revents & (POLLHUP | POLLERR)) != 0) return fault("write failed", EIO);
      continue;
    }
    return fault("write failed", n < 0 ? errno : EIO);
  }
}

Result<std::uint8_t> PosixSerialPort::read_byte(Nanos timeout) {
  if (fd_ < 0) return not_open;
  const int ms = static_cast<int>((timeout + ms_ns - 1) / ms_ns);
  pollfd p{fd_, POLLIN, 0};
  const int r = poll(&p, 1, ms < 1 ? 1 : ms);
  if (r < 0) return errno == EINTR ? timed_out : fault("read failed", errno);
  if (r == 0) return timed_out;
  if ((p.revents & POLLIN) == 0) return fault("the line went down", EIO);
  std::uint8_t byte = 0;
  const ssize_t n = ::read(fd_, &byte, 1);
  if (n == 1) return byte;
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return timed_out;
  return fault("read failed", n < 0 ? errno : EIO);
}

Result<void> PosixSerialPort::drain() {
  if (fd_ < 0) return not_open;
  while (tcdrain(fd_) != 0) {
    if (errno != EINTR) return fault("the last bytes did not leave the port", errno);
  }
  return {};
}

}  // namespace platform
