// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through `lp` or into a file or device, without ever blocking on either.
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/ending_signals.h"

extern char** environ;

namespace platform {

namespace {

// After Esc `lp` may keep what it has read (as a printer keeps what it has printed); then
// it is asked to end, then made to.
constexpr int keep_ms = 250;
constexpr int term_ms = 250;
// How often a wait looks again when there is nothing to wait on: whether `lp` has ended
// (without a process descriptor), whether a busy printer device takes more.
constexpr int look_ms = 20;

// A descriptor that becomes readable when the process ends (Linux 5.3 on), or -1.
int process_descriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
  return -1;
#endif
}

Failure lp_failure(int error_number) {
  return {FailureKind::failed, std::string("lp cannot be started: ") + std::strerror(error_number)};
}

Result<std::unique_ptr<Printer>> start_lp() {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return lp_failure(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // lp reads the listing from the pipe; its own words ("request id is ...") must not reach
  // the full-screen terminal.
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char lp[] = "lp";
  char silent[] = "-s";
  char title_option[] = "-t";
  char title[] = "mdx4710";
  char* argv[] = {lp, silent, title_option, title, nullptr};
  // lp starts with the default actions of the signals this program ignores.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t default_signals;
  sigemptyset(&default_signals);
  for (const int sig : write_signals()) sigaddset(&default_signals, sig);
  posix_spawnattr_setsigdefault(&attributes, &default_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, lp, &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    return lp_failure(spawned);
  }
  ::fcntl(pipe_fds[1], F_SETFL, ::fcntl(pipe_fds[1], F_GETFL) | O_NONBLOCK);
  return std::make_unique<Printer>(pipe_fds[1], pid, "lp");
}

}  // namespace

Printer::Printer(int fd, pid_t pid, std::string name)
    : fd_(fd), pid_(pid), is_job_(pid > 0), name_(std::move(name)) {
  if (pid_ > 0) pid_fd_ = process_descriptor(pid_);
}

Printer::~Printer() {
  cancel();
}

void Printer::print_line(std::string_view text) {
  if (ending_ || fault_) return;
  queue_ += text;
  queue_ += "\r\n";
}

void Printer::end_of_listing() {
  ending_ = true;
}

void Printer::close_output() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  // A device may report a failed write only when it is closed.
  if (::close(fd) != 0 && errno != EINTR) fail(errno);
}

void Printer::fail(int error_number) {
  if (!fault_) fault_ = Failure{FailureKind::failed, name_ + ": " + std::strerror(error_number)};
}

Result<PrintProgress> Printer::go_on() {
  while (!fault_ && !queue_.empty()) {
    const ssize_t n = ::write(fd_, queue_.data(), queue_.size());
    if (n > 0) {
      queue_.erase(0, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return PrintProgress::waiting;
    } else {
      fail(n < 0 ? errno : EIO);  // lp gave up (EPIPE), the disk or device is full or gone
    }
  }
  if (fault_) return *fault_;
  if (!ending_) return PrintProgress::taken;
  close_output();
  if (fault_) return *fault_;
  if (pid_ > 0 && !lp_ended(0)) return PrintProgress::waiting;
  if (is_job_ && !job_ok_) return Failure{FailureKind::failed, "lp did not take the job"};
  return PrintProgress::taken;
}

WakeUp Printer::wake_up() const {
  // A printer device need not tell when it has room (the parallel port driver always says
  // it has): it is tried again every few milliseconds.
  if (!queue_.empty()) return is_job_ ? WakeUp{fd_, true, -1} : WakeUp{-1, false, look_ms};
  if (pid_ > 0) return pid_fd_ >= 0 ? WakeUp{pid_fd_, false, -1} : WakeUp{-1, false, look_ms};
  return {-1, false, 0};
}

// Whether `lp` has ended (and then it is reaped), waiting at most wait_ms for it; -1 waits
// as long as it takes.
bool Printer::lp_ended(int wait_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, wait_ms < 0 ? 0 : WNOHANG);
    if (done < 0 && errno == EINTR) continue;
    if (done != 0) {
      job_ok_ = done == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      pid_ = -1;
      if (pid_fd_ >= 0) ::close(pid_fd_);
      pid_fd_ = -1;
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (pid_fd_ >= 0) {
      pollfd p{pid_fd_, POLLIN, 0};
      ::poll(&p, 1, static_cast<int>(left.count()));
    } else {
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::min<long long>(look_ms, left.count())));
    }
  }
}

void Printer::cancel() {
  queue_.clear();
  ending_ = true;
  close_output();
  if (pid_ <= 0) return;
  if (lp_ended(keep_ms)) return;
  ::kill(pid_, SIGTERM);
  if (lp_ended(term_ms)) return;
  ::kill(pid_, SIGKILL);
  lp_ended(-1);
}

Result<std::unique_ptr<Printer>> open_printer(const std::string& printer_file) {
  if (printer_file.empty()) return start_lp();
  // A printer device that is busy or off line must not hold the program up either.
  const int fd = ::open(printer_file.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) return Failure{FailureKind::failed, printer_file + ": " + std::strerror(errno)};
  return std::make_unique<Printer>(fd, -1, printer_file);
}

Result<void> wait_until_taken(Printer& printer) {
  for (;;) {
    const Result<PrintProgress> progress = printer.go_on();
    if (!progress) return progress.failure();
    if (progress.value() == PrintProgress::taken) return {};
    const WakeUp also = printer.wake_up();
    pollfd p{also.fd, static_cast<short>(also.writable ? POLLOUT : POLLIN), 0};
    poll(&p, also.fd >= 0 ? 1 : 0, also.after_ms);
  }
}

}  // namespace platform
