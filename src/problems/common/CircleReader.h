#pragma once
// Reads a circle typed in any algebraic form ("x^2+y^2-4x-6y-3=0", "(x+1)^2+(y-2)^2=25",
// "2x^2+2y^2=8") into its centre and radius without symbolic algebra: the difference of the two
// sides is a quadratic A·x² + B·y² + C·x·y + D·x + E·y + F whose six coefficients come from its
// values at (0, 0) and at five more points. Text in, a circle or the verdict to show out; the
// window takes its part through hooks, since some windows read another input along the way.
#include <functional>
#include <string>
#include <variant>

#include "LineReader.h"
#include "Values.h"

namespace vl {

// The two verdicts of a reading; a window with two circles names which one failed.
struct CircleMessages {
  std::string notACircle = "A equação não representa uma circunferência.";
  std::string aPoint = "A equação representa um ponto.";
};

// lhs − rhs = A·x² + B·y² + C·x·y + D·x + E·y + F.
struct CircleQuadratic {
  double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;
};

// The line reading's hook, and two of a circle's own.
struct CircleHooks : ReadingHooks {
  // The six terms, as soon as they are known and before any verdict on them.
  std::function<void(const CircleQuadratic&)> terms;
  // Once the terms make a circle's equation and before the radius verdicts: some windows read a
  // point here, so that a fault in it is reported first.
  std::function<void()> beforeRadiusTests;
};

// The blanks removed, then the text test: ">", "<", "^4" or "^3" is no circle, and nothing else
// about the degree is judged from the text. Then the difference text, handed to its hook (no "="
// raises 5 before it), and the six terms of the difference text: a circle
// needs no x·y term and equal, non-zero x² and y² terms; divided by A it reads
// x² + y² + d·x + e·y + f, and X = d² + e² − 4f decides: below 0 no circle, 0 a single point,
// above 0 the centre (−d/2, −e/2) and radius √X / 2. Interpreter faults raise their own errors.
std::variant<geo::Circle, Verdict> CircleEquationToCoefficients(const std::string& typed,
                                                                const CircleMessages& messages = {},
                                                                const CircleHooks& hooks = {});

}  // namespace vl
