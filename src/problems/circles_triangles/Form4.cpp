/*
 * Builds a window of four circle problems, each in its own frame: a circle centred at a point and
 * tangent to a line, a circle drawn from its equation or from centre and radius, the tangent at a
 * point of a circle, and where a line meets a circle. The constructor adds the declared controls
 * and binds each Dados/Resolver pair, or the lone Resolver3 button, to one method. A method clears
 * its result fields and reads its boxes. It draws the givens on Picture1 in the data pen. Then,
 * behind run.Solving(), it draws the answer in the result pen, writes its text and calls
 * run.Solved().
 */
#include "Form4.h"

#include "Circles.h"
#include "ProblemDrawing.h"
#include "ProblemLayout.h"
#include "ResultTexts.h"
#include "SharedLine.h"

namespace vl {

namespace {

constexpr int kOptionWidth = 255;  // only the button shows, no caption
constexpr int kOptionHeight = 255;

// A red bold result field across the whole frame, for texts too long to sit beside their caption.
ControlDecl WideResult(const std::string& field, const std::string& frame, int top) {
  using namespace layout;
  return ResultLabel(field, frame, kInset, top, kFrameWidth - 2 * kInset);
}

// Rows are offset from kFirstRow: the second row is 390 below it, the buttons 780 below, and the
// result 1230 below. A tall frame ends 1590 below it, which leaves room for two input rows, the
// buttons and one result row.
std::vector<ControlDecl> Layout() {
  using namespace layout;
  std::vector<ControlDecl> t;
  // top moves down the window. After each frame it grows by that frame's height plus kFrameGap, so
  // the frames stack in the order they are declared.
  int top = TopicWindow::kProblemsTop;
  const int secondRow = kFirstRow + 390;
  const int buttonRow = secondRow + 390;
  const int resultRow = buttonRow + 450;
  const int tallFrame = resultRow + 360;

  {
    FrameBuilder f(t, "Frame4", "Circunferência com centro num ponto e tg a uma recta", top, tallFrame);
    const int boxLeft = kInset + 600;
    f.LabelBeside("Line", kInset, kFirstRow, 555, "Recta:");
    f.TextBox("Text3", boxLeft, kFirstRow, 2880, "2x-3y+4=0");
    f.LabelBeside("NamePoint", kInset, secondRow, 330, "P =");
    f.CoordinatePair("P", boxLeft, secondRow, "Abcissa1", "2", "Ordenada1", "-3", false);
    f.DadosResolver("Dados1", "Resolver1", buttonRow, kResolveTooltip);
    // The circle's text can be long: its caption beside the buttons, the text on a row of its own.
    f.LabelBeside("ResultCaption", kInset + 2 * kButtonWidth + 3 * kInset, buttonRow + 45, 2100,
                  "Equação da circunferência:");
    // The result field spans the frame from kInset to kFrameWidth − kInset on a row of its own.
    // Its caption sits 45 below the buttons' top.
    t.push_back(WideResult("Resultado3", "Frame4", resultRow));
    top += tallFrame + kFrameGap;
  }
  {
    const int height = secondRow + kBoxHeight + 135;
    FrameBuilder f(t, "Frame6", "Circunferência de equação...", top, height);
    // Both rows of this frame start 45 past the 255-wide option button, so the equation box and
    // the centre caption share a left edge.
    const int afterOption = kInset + kOptionWidth + 45;
    // The option buttons are pushed as raw declarations, not through the builder. Each sits 15
    // lower than the box on its row.
    t.push_back({"Option1", ControlKind::OptionButton, "Frame6", kInset, kFirstRow + 15, kOptionWidth, kOptionHeight});
    f.TextBox("Text1", afterOption, kFirstRow, 3000, "x^2+y^2-4x-6y-3=0");
    // Resolver3 sits at the frame's right margin, 45 above the first row. It has no Dados partner
    // and is bound with Action.
    f.Button("Resolver3", kFrameWidth - kInset - kButtonWidth, kFirstRow - 45, "Resolver", kResolveTooltip);
    t.push_back({"Option2", ControlKind::OptionButton, "Frame6", kInset, secondRow + 15, kOptionWidth, kOptionHeight});
    f.LabelBeside("Centre", afterOption, secondRow, 555, "Centro:");
    // CoordinatePair returns a position past the pair. The radius caption starts 120 beyond that
    // position and its box 555 beyond it.
    const int after = f.CoordinatePair("C", afterOption + 570, secondRow, "Abcissa3", "2", "Ordenada3", "-3", false);
    f.LabelBeside("Radius", after + 120, secondRow, 420, "Raio:");
    f.TextBox("Raio", after + 555, secondRow, kCoordinateBoxWidth, "4");
    top += height + kFrameGap;
  }
  {
    FrameBuilder f(t, "Frame1", "Tangente a uma circunferência num dos seus pontos", top, tallFrame);
    const int boxLeft = kInset + 1185;
    f.LabelBeside("Circle", kInset, kFirstRow, 1170, "Circunferência:");
    f.TextBox("Text4", boxLeft, kFirstRow, 3000, "x^2+y^2-2x-2y-38=0");
    f.LabelBeside("NamePoint", kInset, secondRow, 330, "P =");
    f.CoordinatePair("P", kInset + 600, secondRow, "Abcissa2", "3", "Ordenada2", "-5", false);
    f.DadosResolver("Dados4", "Resolver4", buttonRow, kResolveTooltip);
    f.Result("Resultado4", resultRow, 1545, "Equação da tangente:");
    top += tallFrame + kFrameGap;
  }
  {
    FrameBuilder f(t, "Frame8", "Intersecção de uma recta com uma circunferência", top, tallFrame);
    const int boxLeft = kInset + 1410;
    f.LabelBeside("Line", kInset, kFirstRow, 1395, "Equação da recta:");
    f.TextBox("Text5", boxLeft, kFirstRow, 3000, "3x-2y+1=0");
    f.LabelBeside("Circle", kInset, secondRow, 1170, "Circunferência:");
    f.TextBox("Text7", boxLeft, secondRow, 3000, "x^2+y^2-4x-6y-3=0");
    f.DadosResolver("Dados5", "Resolver5", buttonRow, kResolveTooltip);
    f.Label("ResultCaption", kInset, resultRow, 900, "Intersecção:");
    // half splits the width right of x = 1080 into two columns. For example, with kFrameWidth 6000
    // and kInset 120, half is (6000 − 120 − 1080) / 2 = 2400. Resultado5 then spans 1080 to 3420
    // and Resultado6 spans 3480 to 5880.
    const int half = (kFrameWidth - kInset - 1080) / 2;
    // WideResult supplies the result styling; only its left edge and width are overwritten to fit
    // each column.
    ControlDecl first = WideResult("Resultado5", "Frame8", resultRow);
    first.left = 1080;
    first.width = half - 60;
    ControlDecl second = WideResult("Resultado6", "Frame8", resultRow);
    second.left = 1080 + half;
    second.width = half;
    t.push_back(std::move(first));
    t.push_back(std::move(second));
  }
  return t;
}

}  // namespace

// Problem binds a Dados and a Resolver button to one method, whose later steps are guarded by
// run.Solving(). Action binds a single button.
Form4::Form4() : ProblemWindow(TopicConfigFor("Form4")) {
  AddAll(Layout());
  Problem("Dados1", "Resolver1", &Form4::CircleTangentToLine);
  Action("Resolver3", &Form4::CircleOfEquation);
  Problem("Dados4", "Resolver4", &Form4::TangentAtPoint);
  Problem("Dados5", "Resolver5", &Form4::LineAndCircle);
}

// The radius is P's distance to the typed line, so the circle touches that line. An empty result
// from ReadAndDrawLineAndPoint ends the method before anything is solved.
void Form4::CircleTangentToLine(ProblemRun& run) {
  Control& result = (*this)["Resultado3"];
  ResultReset(result);
  const auto given = ReadAndDrawLineAndPoint(run, "Text3", "Abcissa1", "Ordenada1");
  // When not solving, the givens stay drawn and Resultado3 stays cleared.
  if (!given || !run.Solving()) return;

  const auto& [line, p] = *given;
  const double r = geo::PointLineDistance(line, p);
  // Not a verdict that stops the problem: the circle of radius 0 is still drawn and written.
  if (r == 0) MsgBox("A recta contém o centro da circunferência; esta reduz-se a um ponto.");
  DrawingArea& pic = Picture1();
  pic.foreColor = PenConvention::kResult;
  const geo::Circle circle{p.x, p.y, r};
  DrawCircleOutline(pic, circle);
  result.text = CentreRadiusCircleText(circle, false);
  run.Solved();
}

// Neither run.Solving() nor run.Solved() is used here. The plane is redrawn, and each set option
// draws its circle with a centre dot and axis guides. The two options are tested independently, so
// with neither set only the empty plane remains.
void Form4::CircleOfEquation(ProblemRun& run) {
  DrawPlane();
  DrawingArea& pic = Picture1();
  if ((*this)["Option1"].value) {
    const auto circle = ReadCircleBox("Text1");
    // An equation that ReadCircleBox refuses leaves just the cleared plane.
    if (!circle) return;
    pic.foreColor = PenConvention::kResult;
    DrawCircleOutline(pic, *circle);
    DrawPointWithAxisGuides(pic, geo::Centre(*circle));
  }
  if ((*this)["Option2"].value) {
    const double h = run.Input("Abcissa3");
    const double k = run.Input("Ordenada3");
    const double r = run.Input("Raio");
    // Only a radius of exactly zero is refused. The check comes before the pen is set, so no part
    // of the circle is drawn.
    if (r == 0) {
      Say({"O raio não pode ser zero.", ProgramTitle});
      return;
    }
    pic.foreColor = PenConvention::kResult;
    DrawCircleOutline(pic, {h, k, r});
    DrawPointWithAxisGuides(pic, {h, k});
  }
}

// The circle, P and the centre are drawn before the membership test, so a refusal shows over the
// givens. The tangent at P is then written into Resultado4 by LineResultOutput.
void Form4::TangentAtPoint(ProblemRun& run) {
  Control& result = (*this)["Resultado4"];
  ResultReset(result);
  DrawPlane();
  const auto given = ReadCircleAndPoint(run, "Text4", "Abcissa2", "Ordenada2");
  if (!given) return;
  const auto& [circle, p] = *given;
  const geo::Point centre = geo::Centre(circle);

  DrawPlane();
  DrawingArea& pic = Picture1();
  pic.foreColor = PenConvention::kData;
  DrawCircleOutline(pic, circle);
  DrawPointDot(pic, p);
  DrawPointDot(pic, centre);
  DrawAxisGuides(pic, centre);

  // This is an exact comparison with no tolerance. With the defaults, the centre is (1, 1), r² = 1
  // + 1 + 38 = 40, and P = (3, −5) lies at squared distance 4 + 36 = 40. P is therefore on the
  // circle in exact arithmetic.
  if (circle.r != geo::PointDistance(p, centre).d) {
    Say({"O ponto não pertence à circunferência.", ProgramTitleLower});
    return;
  }
  if (!run.Solving()) return;

  LineResultOutput(geo::TangentAt(centre, p), result);
  run.Solved();
}

// A negative delta ends the method with the typed line and circle drawn. Otherwise the line
// through the crossings is drawn and, when solving, both points are written. A tangent line puts
// the same point in both fields.
void Form4::LineAndCircle(ProblemRun& run) {
  Control& first = (*this)["Resultado5"];
  Control& second = (*this)["Resultado6"];
  ResultReset(first);
  ResultReset(second);
  // A refused line text is reported first; then the circle is read, then the line, so the scratch
  // box ends with the line's difference.
  CleanBox("Text5");
  CleanBox("Text7");
  // LineTextVerdict yields a message only for a refused text. In that case Say shows it and
  // nothing is read or drawn.
  if (const auto verdict = LineTextVerdict((*this)["Text5"].text)) {
    Say(*verdict);
    return;
  }
  const auto circle = ReadCircleBox("Text7");
  if (!circle) return;
  const auto given = ReadLineBox("Text5");
  if (!given) return;
  const geo::Line line = *given;
  // The typed line goes to the shared line store before any drawing.
  shared::StoreLine(line);

  DrawPlane();
  DrawingArea& pic = Picture1();
  pic.foreColor = PenConvention::kData;
  DrawCircleOutline(pic, *circle);

  const geo::LineCircleCrossings crossing = geo::LineCircleIntersection(line, *circle);
  // A negative delta means no crossing. The typed line is still drawn next to the circle so the
  // miss can be seen.
  if (crossing.delta < 0) {
    PenConvention::LinePen(pic);
    PlotLine(line);
    Say({"A recta não intersecta a circunferência.", ProgramTitleLower});
    return;
  }

  // The line is drawn through its crossings; a tangent has only one, so the typed line serves.
  geo::Line drawn = geo::LineThroughTwoPoints(crossing.p1, crossing.p2, &shared::Cells());
  // Coinciding crossings mean a tangent, and one point twice does not fix a line. The typed line
  // replaces the computed one and is stored again after LineThroughTwoPoints has been handed
  // shared::Cells().
  if (crossing.p1.x == crossing.p2.x && crossing.p1.y == crossing.p2.y) {
    drawn = line;
    shared::StoreLine(line);
  }
  PenConvention::LinePen(pic);
  PlotLine(drawn);

  // When not solving, the circle and line stay drawn and both result fields stay cleared.
  if (!run.Solving()) return;
  pic.foreColor = PenConvention::kResult;
  DrawPointDot(pic, crossing.p1);
  DrawPointDot(pic, crossing.p2);
  DrawAxisGuides(pic, crossing.p1);
  DrawAxisGuides(pic, crossing.p2);
  first.text = PointResultText(crossing.p1);
  second.text = PointResultText(crossing.p2);
  run.Solved();
}

}  // namespace vl
