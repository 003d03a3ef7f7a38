/*
 * A problem is declared by wiring its two buttons to one shared body, and each click runs that
 * body in the error trap with a fresh ProblemRun. The box readers clean the box text and read it
 * through hooks that fill the scratch box and the shared cells. A verdict becomes an information
 * box and an empty result. The drawing openings redraw the plane only after every input is read,
 * and they set the pen and colour before plotting.
 */
#include "ProblemWindow.h"

#include <memory>
#include <variant>

#include "ProblemDrawing.h"
#include "SharedLine.h"

namespace vl {

void ProblemWindow::Problem(const std::string& dados, const std::string& resolver, Body body) {
  // The body is moved once into shared storage, so both click handlers call the same object.
  auto shared = std::make_shared<Body>(std::move(body));
  On(dados, Event::Click, [this, shared] { RunProblem(*shared); });
  On(resolver, Event::Click, [this, shared] {
    // The flag is raised before the run, and RunProblem hands it to its request object. "Dados"
    // leaves the flag untouched.
    SolveRequested = true;
    RunProblem(*shared);
  });
}

void ProblemWindow::Action(const std::string& button, Body body) {
  On(button, Event::Click, [this, body = std::move(body)] {
    HandlerErrorBox([&] {
      // With no request, Solving() is false and Solved() does nothing, so an Action never takes
      // the solve half.
      ProblemRun run(*this, nullptr);
      body(run);
    });
  });
}

void ProblemWindow::RunProblem(const Body& body) {
  // The request is built outside the trap, so it is still alive when the trap catches a fault from
  // the body.
  SolveRequestProtocol request(SolveRequested);
  HandlerErrorBox([&] {
    ProblemRun run(*this, &request);
    body(run);
  });
}

void ProblemWindow::Say(const Verdict& verdict) { InformationBox(verdict.text, verdict.title.c_str()); }

CircleHooks ProblemWindow::BoxHooks() {
  CircleHooks hooks;
  hooks.difference = [this](const std::string& difference) {
    // When the form has no scratch box, the difference is simply not kept and the reading goes on.
    if (Control* scratch = Find(ScratchEquationBox())) scratch->text = difference;
  };
  hooks.terms = [](const CircleQuadratic& q) { shared::StoreQuadraticTerms(q.A, q.B, q.C); };
  return hooks;
}

void ProblemWindow::CleanBox(const std::string& box) {
  // The box's own text is replaced, so it shows the cleaned equation even when the reading is then
  // refused.
  Control& c = (*this)[box];
  c.text = CleanEquationText(c.text);
}

template <class T>
std::optional<T> ProblemWindow::Shown(const std::variant<T, Verdict>& read) {
  if (const Verdict* verdict = std::get_if<Verdict>(&read)) {
    Say(*verdict);
    return std::nullopt;
  }
  return std::get<T>(read);
}

std::optional<geo::Line> ProblemWindow::ReadLineBox(const std::string& box) {
  CleanBox(box);
  return Shown(LineEquationToCoefficients((*this)[box].text, BoxHooks()));
}

std::optional<geo::Circle> ProblemWindow::ReadCircleBox(const std::string& box, const CircleMessages& messages) {
  CleanBox(box);
  return Shown(CircleEquationToCoefficients((*this)[box].text, messages, BoxHooks()));
}

std::optional<std::pair<geo::Line, geo::Line>> ProblemWindow::ReadAndDrawTwoLines(const std::string& first,
                                                                                  const std::string& second) {
  CleanBox(first);
  CleanBox(second);
  // The first box is tested first. Once it is refused, the second box's text is never tested.
  for (const std::string& box : {first, second}) {
    if (const auto verdict = LineTextVerdict((*this)[box].text)) {
      Say(*verdict);
      return std::nullopt;
    }
  }
  const auto line1 = ReadLineBox(first);
  if (!line1) return std::nullopt;
  const auto line2 = ReadLineBox(second);
  if (!line2) return std::nullopt;

  // The plane is redrawn only after both lines are read, so a verdict leaves the earlier drawing
  // in place.
  DrawPlane();
  DrawingArea& pic = Picture1();
  PenConvention::LinePen(pic);
  pic.foreColor = PenConvention::kData;
  shared::StoreLine(*line1);
  PlotLine(*line1);
  shared::StoreLine(*line2);
  PlotLine(*line2);
  return std::pair{*line1, *line2};
}

std::optional<ProblemWindow::LineAndPoint> ProblemWindow::ReadAndDrawLineAndPoint(
    ProblemRun& run, const std::string& lineBox, const std::string& xBox, const std::string& yBox, Order order) {
  const auto line = ReadLineBox(lineBox);
  if (!line) return std::nullopt;
  shared::StoreLine(*line);
  // The line is already stored when the point is read, so a fault in a coordinate box still leaves
  // it in the shared cells.
  const geo::Point p = run.InputPoint(xBox, yBox);

  DrawPlane();
  DrawingArea& pic = Picture1();
  // DrawPointWithAxisGuides ends with the dotted guide pen, so LinePen must follow it before the
  // line is plotted. In the other order, the dot sets its own width after the line.
  if (order == Order::PointFirst) {
    pic.foreColor = PenConvention::kData;
    DrawPointWithAxisGuides(pic, p);
    PenConvention::LinePen(pic);
    PlotLine(*line);
  } else {
    PenConvention::LinePen(pic);
    pic.foreColor = PenConvention::kData;
    PlotLine(*line);
    DrawPointWithAxisGuides(pic, p);
  }
  return LineAndPoint{*line, p};
}

std::optional<ProblemWindow::CircleAndPoint> ProblemWindow::ReadCircleAndPoint(ProblemRun& run,
                                                                               const std::string& circleBox,
                                                                               const std::string& xBox,
                                                                               const std::string& yBox) {
  CleanBox(circleBox);
  geo::Point p;
  CircleHooks hooks = BoxHooks();
  // p is set only if the hook runs, that is, once the terms pass the circle test. A circle refused
  // earlier returns nothing, so the unset p is never used.
  hooks.beforeRadiusTests = [&] { p = run.InputPoint(xBox, yBox); };
  const auto circle = Shown(CircleEquationToCoefficients((*this)[circleBox].text, {}, hooks));
  if (!circle) return std::nullopt;
  return CircleAndPoint{*circle, p};
}

void ProblemWindow::PlotLine(const geo::Line& line) {
  if (!DrawLineFromCoefs(line)) Say({"A equação que indicou não é a de uma recta.", ProgramTitleLower});
}

void ProblemWindow::LineResultOutput(const geo::Line& line, Control& field) {
  shared::StoreLine(line);
  DrawingArea& pic = Picture1();
  // The line is stored before it is drawn, in red with the solid 2-pixel pen. Its published
  // equation then goes into the field whether or not PlotLine managed to draw it.
  pic.foreColor = PenConvention::kResult;
  PenConvention::LinePen(pic);
  PlotLine(line);
  field.text = shared::PublishEquation(line);
}

}  // namespace vl
