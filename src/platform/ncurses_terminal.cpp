// SPDX-License-Identifier: GPL-3.0-or-later
// The ncursesw backend: colours or bold (and underline), PC characters as Unicode look-alikes,
// Esc-prefixed Alt, xterm mouse clicks, size checks and resize redraws, and the terminal given
// back.
#include "platform/ncurses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include "platform/ending_signals.h"
#include "platform/pc_charset.h"

namespace platform {

namespace {

// What a signal handler needs to give the terminal back: the settings found at start and the
// terminfo strings that leave full-screen mode. Static because a handler can reach nothing
// else; filled before the step is added.
struct RestoreData {
  termios saved{};
  bool have_saved = false;
  char text[512]{};
  std::size_t length = 0;
};
RestoreData restore_data;
bool terminal_in_use = false;

// The last step when a signal ends the program: the terminal as it was found.
void restore_terminal(int) {
  if (restore_data.length > 0) {
    const ssize_t n = write(STDOUT_FILENO, restore_data.text, restore_data.length);
    (void)n;
  }
  if (restore_data.have_saved) tcsetattr(STDIN_FILENO, TCSANOW, &restore_data.saved);
}

void append_restore(const char* s) {
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
  const std::size_t n = std::strlen(s);
  if (restore_data.length + n >= sizeof restore_data.text) return;
  std::memcpy(restore_data.text + restore_data.length, s, n);
  restore_data.length += n;
}

// PC colour numbers (blue in bit 0, red in bit 2) to curses colour numbers.
constexpr short curses_colour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The key that leaves the program from the size message, as it leaves it from the menu bar.
constexpr std::uint8_t ctrl_x = 24;

constexpr std::uint8_t xterm_mouse_off[] = "\033[?1000l\033[?1002l\033[?1006l";

// How long the rest of a key may take after its first byte (Esc alone or Alt+key, a
// sequence, a UTF-8 character): short, so that a lone Esc stays quick.
constexpr int key_wait_ms = 25;

// Looks TERM up in terminfo and tells whether the program can drive that terminal. The
// description read for the look-up is freed again.
Result<void> check_terminal() {
  TerminalFacts facts;
  const char* term = std::getenv("TERM");
  facts.term = term != nullptr ? term : "";
  if (!facts.term.empty()) {
    TERMINAL* const before = cur_term;
    int found = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &found) != OK) {
      facts.lookup = found == 1    ? TermLookup::hardcopy
                     : found == -1 ? TermLookup::no_database
                                   : TermLookup::unknown;
    } else {
      const char* cup = tigetstr(const_cast<char*>("cup"));
      facts.cursor_addressing = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
      facts.height = tigetnum(const_cast<char*>("lines"));
      facts.width = tigetnum(const_cast<char*>("cols"));
      winsize size{};
      facts.size_fixed =
          ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0;
      TERMINAL* const looked_up = set_curterm(before);
      del_curterm(looked_up);
    }
  }
  const std::string refusal = terminal_refusal(facts);
  if (!refusal.empty()) return Failure{FailureKind::failed, refusal};
  return {};
}

// The terminal is gone (end of input, a hang-up on the descriptor). That is a hang-up,
// whether or not its SIGHUP reaches this process (it goes to the session leader, which may
// pass it on only later or never): the program ends as the signal ends it, after the last
// steps (the rescue file).
[[noreturn]] void hang_up() {
  std::raise(SIGHUP);
  throw std::runtime_error("the terminal has gone away");
}

}  // namespace

Result<std::unique_ptr<NcursesTerminal>> NcursesTerminal::open(bool use_colour) {
  std::unique_ptr<NcursesTerminal> terminal(new NcursesTerminal());
  if (Result<void> started = terminal->start(use_colour); !started) return started.failure();
  return terminal;
}

Result<void> NcursesTerminal::start(bool use_colour) {
  if (terminal_in_use) throw std::logic_error("only one terminal can be open");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return Failure{FailureKind::failed, "needs a terminal: standard input and output must be one"};
  // Only the character type: numbers are always written with a decimal point.
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  decoder_ = KeyDecoder(utf8_ ? Charset::utf8 : Charset::eight_bit);
  if (Result<void> drivable = check_terminal(); !drivable) return drivable;

  restore_data = {};
  restore_data.have_saved = tcgetattr(STDIN_FILENO, &restore_data.saved) == 0;
  // Before newterm, so that the library leaves SIGINT and SIGTERM to us.
  add_last_step(restore_terminal);

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    remove_last_step(restore_terminal);
    const char* term = std::getenv("TERM");
    return Failure{FailureKind::failed,
                   std::string("cannot open the terminal TERM=") + (term ? term : "")};
  }
  terminal_in_use = true;
  set_term(screen_);
  // Raw: Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys like any other.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  curs_set(0);
  // Alt+letter arrives as Esc and the letter together; a short wait keeps a lone Esc quick.
  set_escdelay(key_wait_ms);
  if (use_colour && has_colors() && start_color() == OK)
    colours_ = COLORS >= 16 ? 16 : COLORS >= 8 ? 8 : 0;
  mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED, nullptr);
  mouseinterval(0);

  append_restore(reinterpret_cast<const char*>(xterm_mouse_off));
  append_restore(tigetstr(const_cast<char*>("sgr0")));
  append_restore(tigetstr(const_cast<char*>("cnorm")));
  append_restore(tigetstr(const_cast<char*>("rmkx")));
  append_restore(tigetstr(const_cast<char*>("rmcup")));

  getmaxyx(stdscr, rows_, cols_);
  if (rows_ < screen_rows || cols_ < screen_cols) {
    // Ask an xterm-like terminal for 80x25 once; many ignore it, and 80x24 works anyway.
    putp("\033[8;25;80t");
  }
  paint();
  return {};
}

NcursesTerminal::~NcursesTerminal() {
  if (screen_ == nullptr) return;  // never started
  remove_last_step(restore_terminal);
  mousemask(0, nullptr);
  curs_set(1);
  endwin();
  delscreen(screen_);
  terminal_in_use = false;
}

bool NcursesTerminal::big_enough() const {
  return rows_ >= needed_lines && cols_ >= needed_columns;
}

void NcursesTerminal::look_of(std::uint8_t attr, short& pair, unsigned& attrs) {
  const int fore = attr & 0x0F;
  const int back = (attr >> 4) & 0x0F;
  attrs = A_NORMAL;
  pair = 0;
  if (colours_ == 0) {
    // No colours: a light background shows reversed, a bright foreground bold.
    if (back == 7 || back >= 8) attrs |= A_REVERSE;
    if (fore >= 8) attrs |= A_BOLD;
    return;
  }
  std::uint8_t key = attr;
  short cf = curses_colour[fore & 7];
  short cb = curses_colour[back & 7];
  if (colours_ == 16) {
    if (fore & 8) cf = static_cast<short>(cf + 8);
    if (back & 8) cb = static_cast<short>(cb + 8);
  } else {
    // Eight colours: a bright foreground becomes bold, a bright background its dark twin.
    if (fore & 8) attrs |= A_BOLD;
    key = static_cast<std::uint8_t>((fore & 7) | ((back & 7) << 4));
  }
  if (pair_of_[key] == 0 && next_pair_ < COLOR_PAIRS) {
    init_pair(next_pair_, cf, cb);
    pair_of_[key] = next_pair_++;
  }
  pair = pair_of_[key];
}

void NcursesTerminal::paint_cell(int row, int col, const Cell& cell) {
  short pair = 0;
  unsigned attrs = A_NORMAL;
  look_of(cell.attr, pair, attrs);
  if (cell.underline) attrs |= A_UNDERLINE;
  wchar_t text[2] = {utf8_ ? static_cast<wchar_t>(pc_to_unicode(cell.ch))
                           : static_cast<wchar_t>(pc_to_ascii(cell.ch)),
                     0};
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  // The bottom-right cell reports an error (the cursor cannot move on) but is drawn.
  mvwadd_wch(stdscr, row - 1, col - 1, &cc);
}

void NcursesTerminal::paint() {
  getmaxyx(stdscr, rows_, cols_);
  werase(stdscr);
  // An 80x24 terminal shows rows 1..24; a larger one the screen at its top-left.
  const int rows = std::min(rows_, screen_rows);
  if (!big_enough()) {
    const std::vector<std::string> message = size_message(cols_, rows_);
    for (int line = 0; line < rows_ && line < static_cast<int>(message.size()); ++line)
      mvwaddnstr(stdscr, line, 0, message[static_cast<std::size_t>(line)].c_str(), cols_);
  } else {
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= screen_cols; ++c)
        paint_cell(r, c, last_[static_cast<std::size_t>((r - 1) * screen_cols + (c - 1))]);
  }
  const bool cursor_seen = big_enough() && cursor_.visible && cursor_.row >= 1 &&
                           cursor_.row <= rows && cursor_.col >= 1 && cursor_.col <= screen_cols;
  if (cursor_seen) wmove(stdscr, cursor_.row - 1, cursor_.col - 1);
  curs_set(cursor_seen ? 1 : 0);
  wrefresh(stdscr);
}

void NcursesTerminal::show(const ScreenCells& cells, Cursor cursor) {
  last_ = cells;
  cursor_ = cursor;
  paint();
}

int NcursesTerminal::shown_rows() const {
  return big_enough() ? std::min(rows_, screen_rows) : 0;
}

void NcursesTerminal::beep() {
  ::beep();
}

bool NcursesTerminal::read_unit(int wait_ms, InputUnit& unit) {
  if (!pending_.empty()) {
    unit = pending_.front();
    pending_.pop_front();
    return true;
  }
  wtimeout(stdscr, wait_ms);
  // Bytes one by one (the decoder puts characters together, so that a stray byte cannot hold
  // up the keys after it), or a key code for a sequence the terminal's description names.
  const int ch = wgetch(stdscr);
  if (ch == ERR) return false;
  unit = ch >= KEY_MIN ? InputUnit::key_code(static_cast<std::uint32_t>(ch))
                       : InputUnit::byte(static_cast<std::uint8_t>(ch));
  return true;
}

void NcursesTerminal::take_keys(bool waited) {
  for (const Key& key : decoder_.take_keys(waited)) {
    Event e;
    e.kind = Event::Kind::key;
    e.key = key;
    ready_.push_back(e);
  }
}

Event NcursesTerminal::next_event(int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    while (!ready_.empty()) {
      const Event e = ready_.front();
      ready_.pop_front();
      if (e.kind != Event::Kind::key || big_enough()) return e;
      // While the terminal is too small, keys are not for the program; Ctrl-X leaves it
      // where it waits for the user, not where a long command only looks for Esc.
      if (timeout_ms < 0 && e.key == Key{KeyName::character, ctrl_x}) {
        Event leave;
        leave.kind = Event::Kind::leave;
        return leave;
      }
    }

    int wait = -1;
    if (decoder_.holding()) {
      wait = key_wait_ms;
    } else if (timeout_ms >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      wait = static_cast<int>(std::max<long long>(0, left.count()));
    }
    InputUnit unit;
    if (!read_unit(wait, unit)) {
      if (decoder_.holding()) {
        // Nothing more came: what is held is complete as it stands.
        take_keys(true);
        continue;
      }
      if (timeout_ms >= 0) {
        if (Clock::now() >= deadline) return {};
        continue;
      }
      // A blocking read only fails for a signal; failing again and again means the terminal
      // is gone, and waiting on it would spin.
      if (++failed_reads_ >= 100) hang_up();
      continue;
    }
    failed_reads_ = 0;
    if (unit.is_key_code && (unit.value == KEY_RESIZE || unit.value == KEY_MOUSE)) {
      take_keys(true);  // the keys typed before come first
      if (unit.value == KEY_RESIZE) {
        // The library has taken the new size; draw everything again.
        clearok(curscr, TRUE);
        paint();
        continue;
      }
      MEVENT mouse{};
      if (getmouse(&mouse) == OK && (mouse.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) &&
          big_enough() && mouse.y < screen_rows && mouse.x < screen_cols) {
        Event e;
        e.kind = Event::Kind::click;
        e.row = mouse.y + 1;
        e.col = mouse.x + 1;
        ready_.push_back(e);
      }
      continue;
    }
    decoder_.add(unit);
    take_keys(false);
  }
}

bool NcursesTerminal::wait_for_event(const WakeUp& also) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(also.after_ms);
  for (;;) {
    // What the library or this backend holds already is waiting without the descriptor
    // showing it.
    InputUnit unit;
    if (!ready_.empty() || decoder_.holding() || !pending_.empty()) return true;
    if (read_unit(0, unit)) {
      pending_.push_back(unit);
      return true;
    }
    int wait = -1;
    if (also.after_ms >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      wait = static_cast<int>(std::max<long long>(0, left.count()));
    }
    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0},
                   {also.fd, static_cast<short>(also.writable ? POLLOUT : POLLIN), 0}};
    const int r = poll(p, also.fd >= 0 ? 2 : 1, wait);
    if (r == 0) return false;
    // A descriptor that reports an error or a hang-up is ready: what waits on it finds out.
    if (r > 0 && also.fd >= 0 && p[1].revents != 0) return false;
    // Keys and a resize (the poll ends for the signal) are taken at the top. A terminal that
    // reports a hang-up is gone once what it sent before is read: looking again would spin.
    if (r > 0 && (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      if (!read_unit(0, unit)) hang_up();
      pending_.push_back(unit);
      return true;
    }
  }
}

}  // namespace platform
