/*
 * Reads a typed line equation. It strips the blanks and refuses the text on sight, with no
 * evaluation. Otherwise it samples the difference of the two sides at three points to get c, a and
 * b, and hands the difference text to the window's hook before any sampling.
 */
#include "LineReader.h"

#include "ReaderSteps.h"
#include "Titles.h"

namespace vl {

std::string CleanEquationText(const std::string& typed) {
  std::string cleaned = typed;
  std::erase(cleaned, ' ');
  return cleaned;
}

std::optional<Verdict> LineTextVerdict(const std::string& cleaned) {
  // These are plain substring tests, so any "^2" is refused even when the squares would cancel, as
  // in "x^2-x^2+y=0".
  for (const char* bad : {">", "<", "^3", "^2"}) {
    if (cleaned.find(bad) != std::string::npos) return Verdict{"A equação não representa uma recta.", ProgramTitle};
  }
  return std::nullopt;
}

std::variant<geo::Line, Verdict> LineEquationToCoefficients(const std::string& typed, const ReadingHooks& hooks) {
  const std::string cleaned = CleanEquationText(typed);
  if (auto verdict = LineTextVerdict(cleaned)) return *verdict;
  const std::string difference = EquationDifferenceText(cleaned);
  if (hooks.difference) hooks.difference(difference);

  DifferenceSampler g(difference);
  geo::Line line;
  // c is read first, since a and b are the values at (1, 0) and (0, 1) with c taken off. For
  // "2x-3y+4=0" that gives c = 4, a = 2 and b = −3.
  line.c = g.Constant();
  line.a = g.WithoutConstant(1, 0);
  line.b = g.WithoutConstant(0, 1);
  RemoveReaderNoise({&line.a, &line.b, &line.c});
  return line;
}

}  // namespace vl
