#pragma once
// Reads a straight line typed in any algebraic form ("2x-3y+4=0", "y=2x+1", "3(x-1)=2y") into
// a·x + b·y + c = 0 without symbolic algebra: the difference of the two sides is evaluated at
// (0, 0) for c, then, with c taken off, at (1, 0) for a and at (0, 1) for b. Text in, a line or
// the verdict to show out; the window decides when to show it, and takes its part through hooks.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

#include "clsEquation.h"
#include "Values.h"

namespace vl {

// A message on the data: information icon, text and title.
struct Verdict {
  std::string text;
  std::string title;
};

// The text without any blank: what the reading works on, and what the window shows back.
std::string CleanEquationText(const std::string& typed);

// A text holding ">", "<", "^3" or "^2" is no line: "A equação não representa uma recta.". A
// window also runs it as the gate of another box.
std::optional<Verdict> LineTextVerdict(const std::string& cleaned);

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

// What a window takes part in while a typed equation is read; each hook may be left empty.
struct ReadingHooks {
  // The cleaned text, before it is judged: the window writes it back so the user sees what was read.
  std::function<void(const std::string& cleaned)> cleaned;
  // Once the text passed its test and before anything is evaluated: another box's test, or a
  // whole other reading. A verdict here ends this reading with it.
  using Gate = std::function<std::optional<Verdict>()>;
  Gate gate;
  // The difference text about to be evaluated: the window keeps it in its scratch box.
  std::function<void(const std::string& difference)> difference;
};

// The opening both readers share: the blanks removed, the reader's own text test, the gate, and
// the difference text to evaluate, handed to its hook first; or the verdict that ends the reading.
// A text without "=" raises 5 before the difference hook.
std::variant<std::string, Verdict> OpenEquationReading(
    const std::string& typed, const std::function<std::optional<Verdict>(const std::string& cleaned)>& textTest,
    const ReadingHooks& hooks);

// The opening with the line's text test, then the coefficients of the difference text without
// the reading's own round-off. Interpreter faults raise their own errors.
std::variant<geo::Line, Verdict> LineEquationToCoefficients(const std::string& typed, const ReadingHooks& hooks = {});

// Evaluating a difference text at chosen points leaves noise in the last bits (0.1 + 0.3 - 0.3 is
// not 0.1), and the handlers compare exactly. With M the largest magnitude of one reading, each
// value snaps to the nearest multiple of 10^(floor(log10 M) - 12), but only when that moves it by
// at most 1e-14·M, so a genuinely different value is never merged with its neighbour.
void RemoveReaderNoise(std::initializer_list<double*> values);
// The same with M at least `magnitude`: for a value computed from larger terms that cancel (a
// difference that should be 0 keeps the noise of its terms, not a size of its own).
void RemoveReaderNoise(std::initializer_list<double*> values, double magnitude);

}  // namespace vl
