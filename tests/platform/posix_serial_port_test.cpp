// SPDX-License-Identifier: GPL-3.0-or-later
// The termios port on a pseudo-terminal: the line settings the radio needs, bytes both ways,
// exclusive use, and messages that name the device when it cannot be used.
#include "platform/posix_serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "support/failure_kind.h"

namespace platform {
namespace {

using testing_support::failure_kind;

struct Pty : ::testing::Test {
  int master = -1;
  int slave = -1;
  std::string path;
  void SetUp() override {
    char name[128] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    path = name;
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
  }
  void TearDown() override {
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
  }
  int read_master() {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 2000) != 1) return -1;
    unsigned char b = 0;
    return ::read(master, &b, 1) == 1 ? b : -1;
  }
};

TEST_F(Pty, OpensAt9600Baud8E2Raw) {
  PosixSerialPort port;
  ASSERT_TRUE(port.present(path));
  const Result<void> e = port.open(path);
  ASSERT_TRUE(e.ok()) << e.failure().reason;
  termios t{};
  ASSERT_EQ(tcgetattr(slave, &t), 0);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  // Linux keeps no parity setting on a pseudo-terminal (there is no wire to have one), so
  // PARENB cannot be seen here; PARODD must not be set either way.
  EXPECT_NE(t.c_cflag & CSTOPB, 0u);
  EXPECT_NE(t.c_cflag & CLOCAL, 0u);
  EXPECT_NE(t.c_cflag & CREAD, 0u);
  EXPECT_EQ(t.c_cflag & (PARODD | CRTSCTS | HUPCL), 0u);
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | INPCK | ISTRIP | PARMRK | ICRNL), 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(t.c_cc[VMIN], 1);
  EXPECT_EQ(t.c_cc[VTIME], 0);
}

TEST_F(Pty, BytesBothWaysUnchanged) {
  PosixSerialPort port;
  ASSERT_TRUE(port.open(path).ok());
  for (const int b : {0x00, 0x0A, 0x0D, 0x11, 0x13, 0x7F, 0xFF})
    ASSERT_TRUE(port.write_byte(static_cast<std::uint8_t>(b)).ok());
  for (const int b : {0x00, 0x0A, 0x0D, 0x11, 0x13, 0x7F, 0xFF}) EXPECT_EQ(read_master(), b);
  const unsigned char in[] = {0x60, 0x03, 0x1A, 0xFF};
  ASSERT_EQ(write(master, in, sizeof in), static_cast<ssize_t>(sizeof in));
  for (const unsigned char b : in) {
    const Result<std::uint8_t> r = port.read_byte(2000 * ms_ns);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value(), b);
  }
  EXPECT_EQ(failure_kind(port.read_byte(20 * ms_ns)), platform::FailureKind::timed_out);
}

// Each transfer opens the port anew: whatever the device kept from an earlier open (by this
// program or another), every open succeeds and sets the line up again.
TEST_F(Pty, OpensAgainAndAgainWhateverTheDeviceKept) {
  // The settings another program may leave behind: odd or stick parity, 7 bits, flow
  // control, hang-up on close, another speed.
  const auto leave_behind = [&](tcflag_t on, speed_t speed) {
    termios t{};
    ASSERT_EQ(tcgetattr(slave, &t), 0);
    t.c_cflag = (t.c_cflag & ~(CSIZE | CSTOPB)) | on;
    t.c_iflag |= IXON | ISTRIP;
    cfsetspeed(&t, speed);
    tcsetattr(slave, TCSANOW, &t);
  };
  auto first_run = std::make_unique<PosixSerialPort>();
  for (int round = 0; round < 3; ++round) {
    const Result<void> again = first_run->open(path);  // the earlier open still in place
    ASSERT_TRUE(again.ok()) << round << ": " << again.failure().reason;
  }
  leave_behind(CS7 | PARODD | CMSPAR | CRTSCTS | HUPCL, B1200);
  ASSERT_TRUE(first_run->open(path).ok());
  first_run.reset();
  PosixSerialPort port;  // the next run of the program
  ASSERT_TRUE(port.open(path).ok());
  leave_behind(CS8, B9600);
  const Result<void> last = port.open(path);
  ASSERT_TRUE(last.ok()) << last.failure().reason;
  termios t{};
  ASSERT_EQ(tcgetattr(slave, &t), 0);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(t.c_cflag & (CSIZE | CSTOPB | PARODD | CMSPAR | CRTSCTS | HUPCL),
            static_cast<tcflag_t>(CS8 | CSTOPB));
  EXPECT_EQ(t.c_iflag & (IXON | ISTRIP), 0u);
  EXPECT_TRUE(port.write_byte(0x60).ok());
  EXPECT_EQ(read_master(), 0x60);
}

// Exclusive use ends with the open: the device's other side stays open, and anyone but root
// would be refused the next open while the flag stood.
TEST_F(Pty, ExclusiveUseEndsWithTheOpen) {
  int exclusive = -1;
  {
    PosixSerialPort port;
    ASSERT_TRUE(port.open(path).ok());
    ASSERT_EQ(ioctl(slave, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    ASSERT_TRUE(port.open(path).ok());
    ASSERT_EQ(ioctl(slave, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
  }
  ASSERT_EQ(ioctl(slave, TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0);
}

TEST_F(Pty, ASecondOpenFindsThePortInUse) {
  PosixSerialPort first, second;
  ASSERT_TRUE(first.open(path).ok());
  const Result<void> e = second.open(path);
  ASSERT_FALSE(e.ok());
  EXPECT_NE(e.failure().reason.find(path), std::string::npos);
  EXPECT_NE(e.failure().reason.find("in use"), std::string::npos);
}

TEST_F(Pty, AVanishedLineFailsInsteadOfWaiting) {
  PosixSerialPort port;
  ASSERT_TRUE(port.open(path).ok());
  close(master);
  master = -1;
  EXPECT_EQ(failure_kind(port.read_byte(2000 * ms_ns)), platform::FailureKind::failed);
  const Result<void> w = port.write_byte(0x42);
  EXPECT_EQ(failure_kind(w), platform::FailureKind::failed);
  EXPECT_NE(w.failure().reason.find(path), std::string::npos);
}

TEST(PosixSerialPortErrors, MissingDeviceAndPlainFile) {
  PosixSerialPort port;
  EXPECT_FALSE(port.present("/nonexistent/ttyUSB9"));
  const Result<void> missing = port.open("/nonexistent/ttyUSB9");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.failure().reason, "/nonexistent/ttyUSB9 is not there");
  EXPECT_FALSE(missing.failure().advice.empty());

  char name[] = "/tmp/mdx_not_a_tty_XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_FALSE(port.present(name));
  const Result<void> plain = port.open(name);
  ASSERT_FALSE(plain.ok());
  EXPECT_EQ(plain.failure().reason, std::string(name) + " is not a serial device");
  EXPECT_FALSE(port.is_open());
  std::remove(name);
}

}  // namespace
}  // namespace platform
