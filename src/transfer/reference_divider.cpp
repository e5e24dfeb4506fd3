// SPDX-License-Identifier: GPL-3.0-or-later
// The divider search without trying every divider. Divider i lands on the grid point
// m 12.6 MHz / i just below the frequency (m = trunc(i g / 12.6 MHz)), so its error is the
// distance from the frequency down to the fraction m / i of 12.6 MHz. Written in lowest terms
// p / q, the fraction is the same for every multiple of q, and q runs up to 2571: the
// candidates are the fractions of denominator at most 2571 below x = g / 12.6 MHz, and the
// nearer such a fraction lies to x, the smaller the error of its dividers. So the search
// finds the fraction next below x (and next above: see below) by the Stern-Brocot descent,
// in exact integer arithmetic, and walks down from it, fraction by fraction, only while the
// error can still be as small as the best so far. Every denominator up to 2571 has a multiple
// from 1261 to 2571, and of the multiples the lowest wins, their errors being equal.
//
// Why that gives the radio's bytes: below 2 GHz, i g / 12.6 MHz comes out within 1e-10 of
// its exact value and the error within 5e-7 Hz of the exact one. So where the exact error is
// more than 1e-6 Hz from a half (and from 0, where trunc may take the whole number below, and
// from the grid point above, which an error just short of a whole step rounds up to), the
// error in whole hertz is the exact error rounded. The other fractions have every multiple's
// error computed the radio's way; the fraction just above x, closer than 1e-5 Hz, too.
#include "transfer/reference_divider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "transfer/synthesizer.h"

namespace transfer {

namespace {

constexpr int lowest = 1261;
constexpr int highest = 2571;
constexpr double oscillator_hz = 12'600'000.0;

using Wide = __int128;
constexpr double two_to_32 = 4'294'967'296.0;  // scales by a power of two: exact

// The error of divider i, combined as the radio does.
double divider_error(int i, double f_hz) {
  const double m = std::trunc(i * f_hz / oscillator_hz);
  return round_even(std::fabs(f_hz - (m / i) * oscillator_hz));
}

// The raster divider of g, 0 when g fits none.
int raster_divider(double g) {
  const double f_khz = g * 1000.0;
  struct Raster {
    double step;
    int divider;
  };
  for (const Raster r : {Raster{5.0, 2520}, Raster{6.25, 2016}, Raster{7.5, 1680}}) {
    const double k = round_even(f_khz / r.step + raster_slack);
    if (std::fabs(k * r.step - f_khz) < raster_slack) return r.divider;
  }
  return 0;
}

struct Candidate {
  double error = 5000.0;  // a divider is taken only below 5 kHz
  int divider = 0;
  bool beats(const Candidate& other) const {
    return error < other.error || (error == other.error && divider < other.divider);
  }
  void take(const Candidate& other) {
    if (other.beats(*this)) *this = other;
  }
};

// Every divider in turn: the frequencies the exact arithmetic below does not cover.
int scanned_divider(double f_hz) {
  Candidate best;
  for (int i = lowest; i <= highest; ++i) best.take({divider_error(i, f_hz), i});
  return best.divider;
}

struct Fraction {
  std::int64_t p = 0, q = 1;
};

// x = f_hz / 12.6 MHz as the exact ratio n / d: f_hz is a whole number of 2^-32 Hz here.
class Ratio {
 public:
  explicit Ratio(double f_hz)
      : f_hz_(f_hz),
        n_(static_cast<std::int64_t>(f_hz * two_to_32)),
        d_(static_cast<std::int64_t>(oscillator_hz * two_to_32)) {}

  // f_hz minus the fraction's grid point, in hertz, exact to the last bit or so.
  double error(Fraction f) const {
    return error_of_gap(static_cast<Wide>(n_) * f.q - static_cast<Wide>(f.p) * d_, f.q);
  }
  // The same from x - p / q times q d.
  template <class Integer>
  static double error_of_gap(Integer gap, std::int64_t q) {
    return static_cast<double>(gap) / (static_cast<double>(q) * two_to_32);
  }
  // x - p / q times q d, exact when it lies from 0 up to d (wrapping arithmetic: the true
  // value is within a few d of 0, far from wrapping into that range).
  std::uint64_t gap_times_d(std::int64_t p, std::int64_t q) const {
    return static_cast<std::uint64_t>(n_) * static_cast<std::uint64_t>(q) -
           static_cast<std::uint64_t>(p) * static_cast<std::uint64_t>(d_);
  }
  std::uint64_t d() const { return static_cast<std::uint64_t>(d_); }
  // Whether p / q <= x.
  bool at_most(Fraction f) const {
    return static_cast<Wide>(f.p) * d_ <= static_cast<Wide>(n_) * f.q;
  }

  // The neighbours of x among the fractions of denominator at most `highest`:
  // below.p / below.q <= x < above.p / above.q, with nothing of such a denominator between.
  void neighbours(Fraction& below, Fraction& above) const {
    below = {n_ / d_, 1};
    above = {n_ / d_ + 1, 1};
    for (;;) {
      const Fraction mediant{below.p + above.p, below.q + above.q};
      if (mediant.q > highest) return;
      // Gaps of x to the bounds, times their denominators' common factor.
      const Wide to_below = static_cast<Wide>(n_) * below.q - static_cast<Wide>(below.p) * d_;
      const Wide to_above = static_cast<Wide>(above.p) * d_ - static_cast<Wide>(n_) * above.q;
      if (at_most(mediant)) {
        // As many steps toward `above` as stay at or below x and within the denominators.
        std::int64_t k = (highest - below.q) / above.q;
        const Wide fits = to_below / to_above;
        if (fits < k) k = static_cast<std::int64_t>(fits);
        below = {below.p + k * above.p, below.q + k * above.q};
      } else {
        std::int64_t k = (highest - above.q) / below.q;
        if (to_below > 0) {
          const Wide fits = (to_above - 1) / to_below;
          if (fits < k) k = static_cast<std::int64_t>(fits);
        }
        above = {above.p + k * below.p, above.q + k * below.q};
      }
    }
  }

  // The fractions below and above: every multiple of q in range, the radio's way.
  void each_multiple(Fraction f, Candidate& best) const {
    for (std::int64_t i = first_multiple(f.q); i <= highest; i += f.q) {
      const int divider = static_cast<int>(i);
      best.take({divider_error(divider, f_hz_), divider});
    }
  }

  static std::int64_t first_multiple(std::int64_t q) { return (lowest + q - 1) / q * q; }
  double hertz() const { return f_hz_; }

 private:
  double f_hz_;
  std::int64_t n_, d_;
};

// Whether an exact error rounds the same whatever the last bits of the radio's arithmetic,
// for every multiple of the fraction's denominator in range.
// An error clear of 0 and of a half:
bool clear_of_zero_and_half(double error) {
  return error > 1e-6 && std::fabs(error - std::floor(error) - 0.5) > 1e-6;
}
// and of the whole step of the last multiple, where the radio's trunc may go one lower.
bool plainly_rounded(double error, std::int64_t q) {
  const std::int64_t last = highest / q * q;
  return clear_of_zero_and_half(error) && error < oscillator_hz / static_cast<double>(last) - 1e-6;
}

// The frequencies whose arithmetic the bounds above hold for.
bool exactly_covered(double f_hz) {
  return f_hz >= 1'048'576.0 && f_hz < 2e9;  // from 2^20 Hz a whole number of 2^-32 Hz
}

int searched_divider(const Ratio& x) {
  Fraction below, above;
  x.neighbours(below, above);
  Candidate best;
  // The fraction just above: an error of almost a whole step may round to none.
  if (-x.error(above) < 1e-5) x.each_multiple(above, best);
  // Down from x while the error can still round to the best so far.
  for (;;) {
    const double error = x.error(below);
    if (error > best.error + 1.0) break;
    if (plainly_rounded(error, below.q)) {
      const auto divider = static_cast<int>(Ratio::first_multiple(below.q));
      best.take({round_even(error), divider});
    } else {
      x.each_multiple(below, best);
    }
    // The next fraction down: below's neighbour on the other side from `above`.
    const std::int64_t k = (highest + above.q) / below.q;
    const Fraction next{k * below.p - above.p, k * below.q - above.q};
    above = below;
    below = next;
  }
  return best.divider;
}

enum class Verdict { is, is_not, unknown };

// Whether divider is the one the search gives, where a few exact products settle it.
//
// No: its error is 5 kHz or more, or the highest divider's (the finest grid, the likeliest
// to come nearer) is smaller by more than a hertz and a half. Both errors must lie clear of 0
// and of a whole step, where the radio's trunc may take the grid point beside the exact one;
// elsewhere the radio's error is within a micro-hertz of the exact one and rounds as compared.
//
// Yes: the divider's own grid point m / divider, p / q in lowest terms, lies closer below x
// than 1 / (q highest), the least distance from p / q to any other fraction of denominator at
// most `highest`. Then p / q is the fraction next below x, the one next above is farther than
// the 1e-5 Hz the search looks at, the one next down has an error more than a hertz larger,
// and the search takes the lowest multiple of q, its error plainly rounded.
Verdict quick_verdict(const Ratio& x, int divider) {
  if (divider < lowest || divider > highest) return Verdict::unknown;
  const double x_value = x.hertz() * (1.0 / oscillator_hz);
  // The exact error of divider i at x, from m = trunc(i x), which is within one of the floor
  // of i x: the gap times i d is below d only when m is the floor. Negative when it is not.
  const auto exact_error = [&](int i, std::uint32_t& m, std::uint64_t& gap) {
    m = static_cast<std::uint32_t>(std::trunc(i * x_value));
    gap = x.gap_times_d(m, i);
    return gap < x.d() ? Ratio::error_of_gap(gap, i) : -1.0;
  };
  // Clear of 0 and of a whole step (error i < 12.6 MHz, less a margin).
  const auto clear = [](double error, int i) {
    return error > 1e-3 && error * i < oscillator_hz - 1e-3 * i;
  };
  std::uint32_t m = 0;
  std::uint64_t gap = 0;
  const double error = exact_error(divider, m, gap);
  if (error < 0.0) return Verdict::unknown;
  if (error > 1.5 && clear(error, divider)) {
    if (error >= 5000.0 + 1e-3) return Verdict::is_not;
    std::uint32_t finest_m = 0;
    std::uint64_t finest_gap = 0;
    const double finest = exact_error(highest, finest_m, finest_gap);
    if (finest >= 0.0 && clear(finest, highest) && finest < error - 1.5) return Verdict::is_not;
  }
  // In lowest terms; 32-bit division is the quick kind.
  const std::uint32_t common = std::gcd(m, static_cast<std::uint32_t>(divider));
  Fraction own{m, divider};
  double own_error = error;
  if (common > 1) {
    own = {m / common, divider / static_cast<int>(common)};
    if (divider - own.q >= lowest) return Verdict::unknown;  // a lower multiple may win
    // The search's error of own, from the same integer in the same arithmetic.
    own_error = Ratio::error_of_gap(gap / common, own.q);
  }
  // Closer than 1 / (q highest) - 1e-3 Hz, which also keeps it under the whole step of every
  // multiple of q in range: plainly rounded when clear of 0 and a half.
  const double apart = static_cast<double>(own.q * highest);
  return own_error * apart < oscillator_hz - 1e-3 * apart && clear_of_zero_and_half(own_error)
             ? Verdict::is
             : Verdict::unknown;
}

}  // namespace

int best_reference_divider(double g) {
  if (const int r = raster_divider(g)) return r;
  const double f_hz = g * 1'000'000.0;
  return exactly_covered(f_hz) ? searched_divider(Ratio(f_hz)) : scanned_divider(f_hz);
}

bool is_best_reference_divider(double g, int divider) {
  if (const int r = raster_divider(g)) return r == divider;
  const double f_hz = g * 1'000'000.0;
  if (!exactly_covered(f_hz)) return scanned_divider(f_hz) == divider;
  const Ratio x(f_hz);
  switch (quick_verdict(x, divider)) {
    case Verdict::is:
      return true;
    case Verdict::is_not:
      return false;
    case Verdict::unknown:
      break;
  }
  return searched_divider(x) == divider;
}

}  // namespace transfer
