#pragma once
// Reads a straight line typed in any algebraic form ("2x-3y+4=0", "y=2x+1", "3(x-1)=2y") into
// a·x + b·y + c = 0 without symbolic algebra: the difference of the two sides is evaluated at
// (0, 0) for c, then, with c taken off, at (1, 0) for a and at (0, 1) for b. Text in, a line or
// the verdict to show out; the window decides when to show it.
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "Values.h"

namespace vl {

// A message on the data: information icon, text and title.
struct Verdict {
  std::string text;
  std::string title;
};

// The text without any blank: what the reading works on, and what the window shows back.
std::string CleanEquationText(const std::string& typed);

// A text holding ">", "<", "^3" or "^2" is no line: "A equação não representa uma recta.". It
// needs no evaluation, so a problem on two inputs runs it ahead of reading either.
std::optional<Verdict> LineTextVerdict(const std::string& cleaned);

// What a window takes part in while a typed equation is read; may be left empty.
struct ReadingHooks {
  // The difference text about to be evaluated: the window keeps it in its scratch box.
  std::function<void(const std::string& difference)> difference;
};

// The blanks removed, the text test, then the difference of the two sides, handed to its hook and
// evaluated; without the reading's own round-off. A text without "=" raises 5 before the hook, and
// interpreter faults raise their own errors.
std::variant<geo::Line, Verdict> LineEquationToCoefficients(const std::string& typed, const ReadingHooks& hooks = {});

}  // namespace vl
