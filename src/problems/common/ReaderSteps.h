#pragma once
// The steps the line and circle readers share; windows read through LineReader.h and
// CircleReader.h.
#include <initializer_list>
#include <string>

#include "clsEquation.h"

namespace vl {

// "left=right" as "left-(right)"; the first "=" splits. No "=" at all raises 5 (invalid argument).
std::string EquationDifferenceText(const std::string& cleaned);

// A difference text as a polynomial in x and y: its constant term, and the value of the rest at
// any point. The constant is taken out as its exact numeral, so the rest carries no round-off of
// its own. Each evaluation raises what the interpreter raises.
class DifferenceSampler {
 public:
  explicit DifferenceSampler(const std::string& difference);
  double Constant() const { return constant_; }
  double WithoutConstant(double x, double y);

 private:
  clsEquation eq_;
  double constant_ = 0;
  std::string rest_;
};

// Evaluating a difference text at chosen points leaves noise in the last bits (0.1 + 0.3 - 0.3 is
// not 0.1), and the handlers compare exactly. With M the largest magnitude of one reading, each
// value snaps to the nearest multiple of 10^(floor(log10 M) - 12), but only when that moves it by
// at most 1e-14·M, so a genuinely different value is never merged with its neighbour.
void RemoveReaderNoise(std::initializer_list<double*> values);
// The same with M at least `magnitude`: for a value computed from larger terms that cancel (a
// difference that should be 0 keeps the noise of its terms, not a size of its own).
void RemoveReaderNoise(std::initializer_list<double*> values, double magnitude);

}  // namespace vl
