// Printing through `lp` or into a file or device.
#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

extern char** environ;

namespace platform {

namespace {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool write_line(int fd, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  return write_all(fd, line);
}

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(int fd) : fd_(fd) {}
  ~FilePrinter() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool print_line(std::string_view text) override { return fd_ >= 0 && write_line(fd_, text); }
  bool finish() override {
    if (fd_ < 0) return false;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || errno == EINTR;
  }

 private:
  int fd_;
};

// A running `lp`. A broken pipe (lp gave up) must be an error of write, not a signal that
// ends the program, so SIGPIPE is ignored while the job is open.
class LpPrinter : public Printer {
 public:
  LpPrinter(pid_t pid, int fd, struct sigaction old_pipe)
      : pid_(pid), fd_(fd), old_pipe_(old_pipe) {}
  ~LpPrinter() override { finish(); }
  bool print_line(std::string_view text) override { return fd_ >= 0 && write_line(fd_, text); }
  bool finish() override {
    if (pid_ < 0) return false;
    ::close(fd_);
    fd_ = -1;
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(pid_, &status, 0);
    } while (done < 0 && errno == EINTR);
    pid_ = -1;
    sigaction(SIGPIPE, &old_pipe_, nullptr);
    return done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_;
  int fd_;
  struct sigaction old_pipe_;
};

std::unique_ptr<Printer> start_lp() {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return nullptr;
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
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction old_pipe {};
  sigaction(SIGPIPE, &ignore, &old_pipe);
  // lp itself starts with the default action for SIGPIPE.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t default_signals;
  sigemptyset(&default_signals);
  sigaddset(&default_signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &default_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, lp, &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    sigaction(SIGPIPE, &old_pipe, nullptr);
    return nullptr;
  }
  return std::make_unique<LpPrinter>(pid, pipe_fds[1], old_pipe);
}

}  // namespace

std::unique_ptr<Printer> open_printer(const std::string& printer_file) {
  if (printer_file.empty()) return start_lp();
  const int fd =
      ::open(printer_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return nullptr;
  return std::make_unique<FilePrinter>(fd);
}

}  // namespace platform
