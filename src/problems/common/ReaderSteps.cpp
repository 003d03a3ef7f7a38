/*
 * Turns an equation text into a difference, splits that difference into its constant and the rest
 * for sampling, and snaps sampled values to a decimal grid so that exact comparisons hold.
 * DifferenceSampler solves its equation once at x = y = 0 to get the constant, then solves the
 * rest again at each requested point.
 */
#include "ReaderSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Checked.h"
#include "NumberText.h"

namespace vl {

std::string EquationDifferenceText(const std::string& cleaned) {
  const auto eq = cleaned.find('=');
  if (eq == std::string::npos) checked::RaiseInvalidArgument();
  return cleaned.substr(0, eq) + "-(" + cleaned.substr(eq + 1) + ")";
}

DifferenceSampler::DifferenceSampler(const std::string& difference) {
  eq_.Equation(difference);
  eq_.Var("x", 0);
  eq_.Var("y", 0);
  eq_.Solve();
  constant_ = eq_.Solution();
  // Subtracting the constant's own numeral leaves rest_ worth nothing at (0, 0), so a sample of it
  // holds only the x and y terms.
  rest_ = difference + "-(" + PlainNumeral(constant_) + ")";
}

double DifferenceSampler::WithoutConstant(double x, double y) {
  // rest_ is loaded again on every call because the constructor left eq_ holding the full
  // difference.
  eq_.Equation(rest_);
  eq_.Var("y", y);
  eq_.Var("x", x);
  eq_.Solve();
  return eq_.Solution();
}

namespace {

// floor(log10 m) for a finite m > 0, immune to log10's own rounding near powers of ten.
int DecimalExponent(double m) {
  int e = static_cast<int>(std::floor(std::log10(m)));
  auto power = [](int k) { return std::strtod(("1e" + std::to_string(k)).c_str(), nullptr); };
  if (power(e) > m) --e;
  if (power(e + 1) <= m) ++e;
  return e;
}

// The double nearest n·10^k.
double DecimalValue(double n, int k) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0fe%d", n, k);
  return std::strtod(buf, nullptr);
}

}  // namespace

void RemoveReaderNoise(std::initializer_list<double*> values) { RemoveReaderNoise(values, 0); }

void RemoveReaderNoise(std::initializer_list<double*> values, double magnitude) {
  double m = std::fabs(magnitude);
  for (const double* v : values) m = std::max(m, std::fabs(*v));
  if (m == 0 || !std::isfinite(m)) return;
  // The grid sits twelve decimal places below M's leading digit: for M = 4.7, e = 0, so k = -12
  // and step = 1e-12.
  const int k = DecimalExponent(m) - 12;
  const double step = DecimalValue(1, k);
  for (double* v : values) {
    const double n = std::nearbyint(*v / step);
    const double snapped = DecimalValue(n, k);
    // With M = 4.7 the allowed move is 4.7e-14, far below the 1e-12 step, so only a value already
    // within that distance of a grid point is replaced.
    if (std::fabs(snapped - *v) <= 1e-14 * m) *v = snapped;
  }
}

}  // namespace vl
