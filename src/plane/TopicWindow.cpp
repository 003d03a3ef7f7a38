/*
 * Builds and runs the frame that the topic windows share. The constructor adds the button row and
 * the axes frame from a TopicConfig, then connects the handlers. DrawPlane reads the four range
 * boxes into the Plot fields, draws the plane into Picture1 and moves the SetaH and SetaV images
 * onto the axis tips in place of drawn arrowheads. Form_Activate checks the boxes and the scale
 * before calling DrawPlane. The spinners only rewrite box text, stepping the matching box of the
 * other axis too.
 */
#include "TopicWindow.h"

#include <cmath>

#include "App.h"
#include "LineDrawing.h"
#include "NumberText.h"
#include "PlaneDrawing.h"
#include "PlaneScale.h"
#include "RunTimeError.h"

namespace vl {

namespace {

// These are twip positions in the layout; Form_Load applies kPictureTop again when the form loads.
constexpr int kPictureTop = 1440;
constexpr int kTitleTop = 1020;
constexpr int kTitleHeight = 345;
constexpr int kButtonSize = 765;
constexpr int kFirstButtonLeft = 120;
constexpr int kLastButtonLeft = 14340;
constexpr int kButtonsInRow = 14;
// The 16-pixel arrowhead bitmaps, expressed in twips.
constexpr int kArrowSize = 16 * kTwipsPerPixel;

// "Eixos", in form coordinates: Left 120 and Top 210 inside the panel.
constexpr int kAxesLeft = TopicWindow::kPanelLeft + 120;
constexpr int kAxesTop = TopicWindow::kPanelTop + 210;
constexpr int kAxesHeight = 1695;

const Font kTitleFont{"Comic Sans MS", 12, true};

// The arrowhead pictures are 16-pixel bitmaps whose tip sits at (4, 4) (pointing right) or (4, 0)
// (pointing up) of the bitmap.
constexpr double kPictureHBack = 3;  // the x axis's picture starts 3 pixels before the tip ...
constexpr double kPictureHUp = 4;    // ... and 4 above the axis: its tip lands one pixel past the end
constexpr double kPictureVLeft = 4;  // the y axis's picture starts 4 pixels left of the axis, at the tip

// Some windows leave out the blank after the comma.
std::string RuleText(bool withBlank) {
  // With the blank the text reads ", não se graduam"; without it, ",não se graduam".
  return "(quando | Xmax-Xmin | > " + NumberText(kMaxGraduatedWidth) + (withBlank ? ", " : ",") +
         "não se graduam os eixos nem existe grelha)";
}

int ButtonLeft(int index) {
  // Spreads kButtonsInRow buttons evenly from the first left position to the last, multiplying
  // before the integer division: index 1 gives 120 + 14220 / 13 = 1213, and index 13 gives 14340.
  return kFirstButtonLeft + index * (kLastButtonLeft - kFirstButtonLeft) / (kButtonsInRow - 1);
}

// Places an arrowhead's top-left corner at a point of the plane.
void MoveImage(Control& image, const DrawingArea& area, double x, double y) {
  // The point is narrowed to single precision, as the plane fields are, then turned into area
  // pixels and scaled to twips, rounded to the nearest twip.
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  image.left = static_cast<int>(std::lround(area.ToPixelX(fx) * kTwipsPerPixel));
  image.top = static_cast<int>(std::lround(area.ToPixelY(fy) * kTwipsPerPixel));
}

}  // namespace

TopicWindow::TopicWindow(const TopicConfig& config) : Form(config.formName), config_(config) {
  caption = kTopicCaption;
  clientWidth = kClientWidth;
  clientHeight = kClientHeight;
  // ConnectHandlers comes after the two Add calls, which create the controls it names.
  AddButtonRow();
  AddFrameControls();
  ConnectHandlers();
}

void TopicWindow::AddButtonRow() {
  const int top = config_.buttonTop;
  auto button = [&](int index, const std::string& name, const std::string& text, const std::string& tip,
                    const std::string& picture = {}) {
    // clang-format off
    Add({name, ControlKind::CommandButton, "", ButtonLeft(index), top, kButtonSize, kButtonSize, text, tip, {}, -1,
         picture, Align::Center});
    // clang-format on
  };
  // index grows with every button, so each button's position follows the call order. With eight
  // topic buttons the row holds 14, index 0 to 13, and the last lands at kLastButtonLeft.
  int index = 0;
  button(index++, "Sair", "Sair", "Abandonar o programa", "sair");
  button(index++, "Command17", "Fechar", config_.closeTooltip, "fechar");
  for (const TopicButton& b : config_.topicButtons) button(index++, b.control, b.caption, b.tooltip);
  button(index++, "Command13", "Instruções", config_.instructionsTooltip);
  button(index++, "Command15", "Sintaxe", config_.syntaxTooltip);
  button(index++, "Command16", "Funções", "Ver as Funções Definidas");
  button(index++, "Command14", "Índice", "Mostrar o índice deste programa");
}

void TopicWindow::AddFrameControls() {
  const int pictureLeft = config_.pictureLeft;
  Add({"Label2", ControlKind::Label, "", pictureLeft, kTitleTop, kPictureSize, kTitleHeight, config_.title, "",
       kTitleFont, -1, "", Align::Center});
  Add({"Picture1", ControlKind::PictureBox, "", pictureLeft, kPictureTop, kPictureSize, kPictureSize});
  // The arrow images sit inside Picture1 at 0, 0 until DrawPlane moves and shows them.
  Add({"SetaH", ControlKind::Image, "Picture1", 0, 0, kArrowSize, kArrowSize, "", "", {}, -1, "setah"});
  Add({"SetaV", ControlKind::Image, "Picture1", 0, 0, kArrowSize, kArrowSize, "", "", {}, -1, "setav"});

  Add({"Eixos", ControlKind::Frame, "", kAxesLeft, kAxesTop, kPanelFrameWidth, kAxesHeight, "Eixos"});
  const bool tips = config_.frameTooltips;
  struct Row {
    int top;
    const char* minLabel;
    const char* minCaption;
    const char* minBox;
    const char* minSpinner;
    const char* minTip;
    const char* maxLabel;
    const char* maxCaption;
    const char* maxBox;
    const char* maxSpinner;
    const char* maxTip;
  };
  const Row rows[] = {
      {360, "LabelXmin", "Xmínimo:", "Xmin", "UpDown1", "Altera o valor de Xmín", "LabelXmax", "Xmáximo:", "Xmax",
       "UpDown3", "Altera o valor de Xmáx"},
      {840, "LabelYmin", "Ymínimo:", "Ymin", "UpDown2", "Altera o valor de Ymín", "LabelYmax", "Ymáximo:", "Ymax",
       "UpDown4", "Altera o valor de Ymáx"},
  };
  // Each row lays out the min label, box and spinner, then the same for max. A label sits 30 twips
  // below its box's top and is tied to that box through labelFor.
  for (const Row& r : rows) {
    Add({r.minLabel, ControlKind::Label, "Eixos", 120, r.top + 30, 765, 255, r.minCaption}).labelFor = r.minBox;
    // The boxes start at -10 and 10, matching the defaults Form_Activate puts in the fields before
    // DrawPlane reads the boxes.
    Add({r.minBox, ControlKind::TextBox, "Eixos", 900, r.top, 615, 285, "-10"});
    Add({r.minSpinner, ControlKind::Spinner, "Eixos", 1500, r.top, 240, 285, "", tips ? r.minTip : ""});
    Add({r.maxLabel, ControlKind::Label, "Eixos", 1920, r.top + 30, 765, 255, r.maxCaption}).labelFor = r.maxBox;
    Add({r.maxBox, ControlKind::TextBox, "Eixos", 2700, r.top, 615, 285, "10"});
    Add({r.maxSpinner, ControlKind::Spinner, "Eixos", 3300, r.top, 240, 285, "", tips ? r.maxTip : ""});
  }
  Add({"DesenharGrelha", ControlKind::CheckBox, "Eixos", 3780, 660, 1500, 255, "Desenhar grelha",
       tips ? "Coloque a marca para que seja desenhada uma grelha na janela de desenho" : ""});
  Add({config_.ruleLabel, ControlKind::Label, "Eixos", 120, 1320, 5085, 255, RuleText(config_.ruleWithBlank)});

  // Only windows whose config names a scratch box get one; its initial text is its own name.
  if (!config_.scratchBox.empty()) {
    // Never meant for the user: the equation readers keep a rewritten text here.
    Control& scratch = Add(
        {config_.scratchBox, ControlKind::TextBox, "", kPanelLeft, kClientHeight - 400, 1215, 285, config_.scratchBox});
    scratch.visible = false;
  }
}

void TopicWindow::ConnectHandlers() {
  On("UpDown1", Event::UpClick, [this] { UpDown1_UpClick(); });
  On("UpDown1", Event::DownClick, [this] { UpDown1_DownClick(); });
  On("UpDown2", Event::UpClick, [this] { UpDown2_UpClick(); });
  On("UpDown2", Event::DownClick, [this] { UpDown2_DownClick(); });
  On("UpDown3", Event::UpClick, [this] { UpDown3_UpClick(); });
  On("UpDown3", Event::DownClick, [this] { UpDown3_DownClick(); });
  On("UpDown4", Event::UpClick, [this] { UpDown4_UpClick(); });
  On("UpDown4", Event::DownClick, [this] { UpDown4_DownClick(); });

  for (const TopicButton& b : config_.topicButtons) {
    // The target is copied into the lambda, so each button keeps its own destination after the
    // loop moves on.
    const std::string target = b.target;
    On(b.control, Event::Click, [this, target] { GoTo(target); });
  }
  On("Command13", Event::Click, [this] { Command13_Click(); });
  On("Command14", Event::Click, [this] { Command14_Click(); });
  On("Command15", Event::Click, [this] { Command15_Click(); });
  On("Command16", Event::Click, [this] { Command16_Click(); });
  On("Command17", Event::Click, [this] { Command17_Click(); });
  On("Sair", Event::Click, [this] { Sair_Click(); });
}

// Dereferences Picture1's drawing without a check, so the control must have one attached before
// any drawing method runs.
DrawingArea& TopicWindow::Picture1() { return *(*this)["Picture1"].drawing; }

void TopicWindow::DrawPlane() {
  DrawingArea& pic = Picture1();
  // The area is wiped before the boxes are read, and each field is stored as soon as its box is
  // read, so a later unreadable box leaves the earlier ones in place for the caller's error trap.
  StartPlane(pic);
  PlotXMin = ReadRangeBox((*this)["Xmin"].text);
  PlotXMax = ReadRangeBox((*this)["Xmax"].text);
  PlotYMin = ReadRangeBox((*this)["Ymin"].text);
  PlotYMax = ReadRangeBox((*this)["Ymax"].text);

  // The grid follows the check box. Arrowheads are not drawn into the picture, because SetaH and
  // SetaV are moved onto the axis tips below.
  const PlaneDrawn d = vl::DrawPlane(pic, {PlotXMin, PlotXMax, PlotYMin, PlotYMax},
                                     {(*this)["DesenharGrelha"].value, config_.messageWhenUngraduated, false});
  // Of the computed scale, only the x margin and the two units-per-pixel values are kept in
  // fields.
  PlotMarginX = d.scale.marginX;
  UnitsPerPixelX = d.scale.unitsPerPixelX;
  UnitsPerPixelY = d.scale.unitsPerPixelY;

  const double px = UnitsPerPixelX, py = UnitsPerPixelY;
  Control& setaH = (*this)["SetaH"];
  Control& setaV = (*this)["SetaV"];
  setaH.visible = true;
  setaV.visible = true;
  MoveImage(setaH, pic, d.xAxisEnd - kPictureHBack * px, kPictureHUp * py);
  MoveImage(setaV, pic, -kPictureVLeft * px, d.yAxisEnd);

  // A note is set only when the axes were left ungraduated and the config asks for the message; it
  // is shown after the drawing is done.
  if (!d.note.text.empty()) MsgBox(d.note.text, d.note.icon, d.note.title);
}

bool TopicWindow::DrawLineFromCoefs(const geo::Line& line) {
  // Uses the range from the last DrawPlane, not the current text of the boxes.
  return DrawLineAcross(Picture1(), {PlotXMin, PlotXMax, PlotYMin, PlotYMax}, line);
}

void TopicWindow::Form_Load() {
  Control& pic = (*this)["Picture1"];
  pic.width = kPictureSize;
  pic.height = kPictureSize;
  pic.top = kPictureTop;
  pic.left = config_.pictureLeft;
  (*this)["SetaH"].visible = false;
  (*this)["SetaV"].visible = false;
  // Pixel scale mode and a kept image are set here; DrawPlane later replaces the scale with plane
  // units.
  pic.drawing->ScaleModePixels();
  pic.drawing->autoRedraw = true;
  SolveRequested = false;
}

void TopicWindow::Form_Activate() {
  // Everything is checked before the area is wiped, so a bad range keeps the plane on screen.
  float xMin, xMax, yMin, yMax;
  try {
    xMin = ReadRangeBox((*this)["Xmin"].text);
    xMax = ReadRangeBox((*this)["Xmax"].text);
    yMin = ReadRangeBox((*this)["Ymin"].text);
    yMax = ReadRangeBox((*this)["Ymax"].text);
  } catch (const RunTimeError&) {
    MsgBox(kRangeNotNumbersText, MsgIcon::Information, ProgramTitle);
    return;
  }
  // Only exactly equal ends are rejected here.
  if (xMin == xMax || yMin == yMax) {
    MsgBox(kZeroWidthRangeText, MsgIcon::Information, ProgramTitle);
    return;
  }
  try {
    const DrawingArea& area = Picture1();
    // The scale is computed only to see whether it raises an error; the result is discarded, and
    // DrawPlane computes it again.
    ComputePlaneScale(xMin, xMax, yMin, yMax, area.PixelWidth(), area.PixelHeight());
  } catch (const RunTimeError& fault) {
    // Numbers whose width, margins or scale fall beyond single precision: the box a handler shows.
    MsgBox(ErrorBoxText(fault.Description()));
    return;
  }

  // DrawPlane overwrites each of these fields from its box straight after.
  PlotXMax = 10;
  PlotYMax = 10;
  PlotXMin = -10;
  PlotYMin = -10;
  DrawPlane();
}

// The window's close box behaves as the Fechar button does.
void TopicWindow::CloseBox() { Command17_Click(); }

std::string TopicWindow::FocusOnShow() const {
  // Problem frames stand one below the other right of the plane; the boxes of a frame row by row.
  auto before = [](const Control* a, const Control* b) {
    // Orders by top, then by left; when both top and left are equal, the control found first
    // stays.
    return a->top != b->top ? a->top < b->top : a->left < b->left;
  };
  const Control* frame = nullptr;
  // Looks among top-level visible frames other than Eixos; the one highest up, then leftmost,
  // wins.
  for (const auto& c : Controls())
    if (c->kind == ControlKind::Frame && c->container.empty() && c->name != "Eixos" && c->visible &&
        (!frame || before(c.get(), frame)))
      frame = c.get();
  const Control* box = nullptr;
  // Then finds the topmost, leftmost visible and enabled text box inside that frame: of two boxes
  // at top 360 with lefts 900 and 2700, the one at 900 is picked.
  for (const auto& c : Controls())
    if (frame && c->kind == ControlKind::TextBox && c->container == frame->name && c->visible && c->enabled &&
        (!box || before(c.get(), box)))
      box = c.get();
  // No frame, or no such box, gives an empty name.
  return box ? box->name : std::string();
}

std::string TopicWindow::SpinnerOf(const std::string& textBox) const {
  // Matches the spinners that AddFrameControls places beside each box; any other name gives none.
  if (textBox == "Xmin") return "UpDown1";
  if (textBox == "Ymin") return "UpDown2";
  if (textBox == "Xmax") return "UpDown3";
  if (textBox == "Ymax") return "UpDown4";
  return {};
}

void TopicWindow::StepPair(const char* first, const char* second, double delta) {
  Control& a = (*this)[first];
  Control& b = (*this)[second];
  double va, vb;
  // The new values are written back through NumberText as doubles, without narrowing them to the
  // float fields.
  try {
    va = ParseRangeNumber(a.text);
    vb = ParseRangeNumber(b.text);
  } catch (const RunTimeError&) {
    MsgBox(kRangeNotNumbersText, MsgIcon::Information, ProgramTitle);
    return;
  }
  a.text = NumberText(va + delta);
  b.text = NumberText(vb + delta);
}

// Each spinner steps its own box and the matching box of the other axis: with Xmin and Ymin both
// at -10, an up click on UpDown1 leaves both at -9.
void TopicWindow::UpDown1_UpClick() { StepPair("Xmin", "Ymin", +1); }
void TopicWindow::UpDown1_DownClick() { StepPair("Xmin", "Ymin", -1); }
void TopicWindow::UpDown2_UpClick() { StepPair("Ymin", "Xmin", +1); }
void TopicWindow::UpDown2_DownClick() { StepPair("Ymin", "Xmin", -1); }
void TopicWindow::UpDown3_UpClick() { StepPair("Xmax", "Ymax", +1); }
void TopicWindow::UpDown3_DownClick() { StepPair("Xmax", "Ymax", -1); }
void TopicWindow::UpDown4_UpClick() { StepPair("Ymax", "Xmax", +1); }
void TopicWindow::UpDown4_DownClick() { StepPair("Ymax", "Xmax", -1); }

std::vector<std::pair<std::string, FieldValue>> TopicWindow::Fields() const {
  // The float fields are widened to double for the FieldValue list.
  return {{"PlotXMin", static_cast<double>(PlotXMin)},
          {"PlotXMax", static_cast<double>(PlotXMax)},
          {"PlotYMin", static_cast<double>(PlotYMin)},
          {"PlotYMax", static_cast<double>(PlotYMax)},
          {"PlotMarginX", static_cast<double>(PlotMarginX)},
          {"UnitsPerPixelX", static_cast<double>(UnitsPerPixelX)},
          {"UnitsPerPixelY", static_cast<double>(UnitsPerPixelY)},
          {"SolveRequested", SolveRequested}};
}

}  // namespace vl
