// The path of a typed line or circle through its reader, as the windows take it: what each hook
// sees and in what order, and where a verdict or a fault ends the reading.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "CircleReader.h"
#include "LineReader.h"
#include "NumberText.h"
#include "RunTimeError.h"

namespace {

using namespace vl;

// Every hook a window can give, each noting what it saw.
struct Trace {
  std::string seen;

  void Note(const std::string& what) { seen += (seen.empty() ? "" : " | ") + what; }
  CircleHooks Hooks() {
    CircleHooks hooks;
    hooks.difference = [this](const std::string& difference) { Note("difference " + difference); };
    hooks.terms = [this](const CircleQuadratic& q) {
      Note("terms " + PlainNumeral(q.A) + " " + PlainNumeral(q.B) + " " + PlainNumeral(q.C));
    };
    hooks.beforeRadiusTests = [this] { Note("before radius"); };
    return hooks;
  }
};

std::string Outcome(const std::variant<geo::Line, Verdict>& read) {
  if (const auto* verdict = std::get_if<Verdict>(&read)) return verdict->text;
  const geo::Line& l = std::get<geo::Line>(read);
  return "line " + PlainNumeral(l.a) + " " + PlainNumeral(l.b) + " " + PlainNumeral(l.c);
}

std::string Outcome(const std::variant<geo::Circle, Verdict>& read) {
  if (const auto* verdict = std::get_if<Verdict>(&read)) return verdict->text;
  const geo::Circle& c = std::get<geo::Circle>(read);
  return "circle " + PlainNumeral(c.h) + " " + PlainNumeral(c.k) + " " + PlainNumeral(c.r);
}

TEST(ReadingPath, HooksInOrderAndWhereTheReadingEnds) {
  const char* const kNoLine = "A equação não representa uma recta.";
  const char* const kNoCircle = "A equação não representa uma circunferência.";
  enum Reader { Line, Circle };
  struct Case {
    Reader reader;
    const char* typed;
    const char* trace;
    const char* outcome;  // the reading, its verdict, or the number of the error it raised
  };
  const Case cases[] = {
      {Line, "y = 2x + 1", "difference y-(2x+1)", "line -2 1 -1"},
      // The text test needs no evaluation (z would raise) and comes before every hook.
      {Line, "x ^ 2 = y", "", kNoLine},
      {Circle, "x ^ 3 + z = 1", "", kNoCircle},
      // No "=": the fault comes before the scratch box is written.
      {Line, "2x + 3y", "", "error 5"},
      // The difference is handed out before it is evaluated, so it shows even when that faults.
      {Line, "y = z", "difference y-(z)", "error 1102"},
      {Circle, "x^2 + y^2 = 4", "difference x^2+y^2-(4) | terms 1 1 0 | before radius", "circle 0 0 2"},
      // The terms also when they are then refused; the caller's step only once they make a circle's
      // equation, ahead of the radius verdicts.
      {Circle, "x^2 + 2y^2 = 4", "difference x^2+2y^2-(4) | terms 1 2 0", kNoCircle},
      {Circle, "x*y+x^2+y^2=1", "difference x*y+x^2+y^2-(1) | terms 1 1 1", kNoCircle},
      {Circle, "x^2+y^2=0", "difference x^2+y^2-(0) | terms 1 1 0 | before radius", "A equação representa um ponto."},
      {Circle, "x^2+y^2=-4", "difference x^2+y^2-(-4) | terms 1 1 0 | before radius", kNoCircle},
      {Circle, "x^2+y^2=r^2", "difference x^2+y^2-(r^2)", "error 1102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Trace trace;
    std::string outcome;
    try {
      outcome = c.reader == Line ? Outcome(LineEquationToCoefficients(c.typed, trace.Hooks()))
                                 : Outcome(CircleEquationToCoefficients(c.typed, {}, trace.Hooks()));
    } catch (const RunTimeError& e) {
      outcome = "error " + std::to_string(e.Number());
    }
    EXPECT_EQ(trace.seen, c.trace);
    EXPECT_EQ(outcome, c.outcome);
  }
}

}  // namespace
