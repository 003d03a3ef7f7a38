// The frame of the topic windows: what loading gives, the per-window differences, the spinners.
#include <map>
#include <set>

#include "PlaneTestSupport.h"

namespace vl::planetest {
namespace {

// The nine topic windows, which share the frame these tests check.
const std::vector<std::string> kTopicWindows = {"Form1", "Form2", "Form3", "Form4", "Form5",
                                                "Form6", "Form7", "Form8", "Form9"};

class FrameTest : public ProgramTest {};

TEST_F(FrameTest, LoadingGivesFreshControlsAndDrawsNothing) {
  app.Hide("Form3");  // loads without showing, so no activation
  // The window was never activated, so below its picture list stays empty, no user scale is set
  // and the boxes hold the -10 to 10 range from loading.
  TopicWindow& w = Topic("Form3");
  EXPECT_FALSE(w.visible);
  EXPECT_FALSE(w.SolveRequested);
  EXPECT_FALSE(w["SetaH"].visible);
  EXPECT_FALSE(w["SetaV"].visible);
  EXPECT_TRUE(w.Picture1().List().empty());
  EXPECT_FALSE(w.Picture1().UserScale());
  EXPECT_EQ(w["Xmin"].text, "-10");
  EXPECT_EQ(w["Xmax"].text, "10");
  EXPECT_EQ(w["Ymin"].text, "-10");
  EXPECT_EQ(w["Ymax"].text, "10");
  EXPECT_FALSE(w["DesenharGrelha"].value);
}

TEST_F(FrameTest, WindowsDifferOnlyWhereTheirTableSays) {
  // One row per window: blank tells whether the axis rule has a space after its comma, pictureLeft
  // is also the left of Label2, and scratch names the hidden scratch equation box, empty where a
  // window has none.
  struct Expected {
    const char* form;
    const char* title;
    const char* rule;
    bool blank;
    int pictureLeft;
    const char* scratch;
  };
  const Expected rows[] = {
      {"Form1", "PONTOS", "Label37", true, 60, ""},
      {"Form2", "RECTA - 1", "Label19", true, 60, "Text3"},
      {"Form3", "RECTA - 2", "Label13", false, 60, "TextA"},
      {"Form4", "CIRCUNFERÊNCIA - 1", "Label27", false, 60, "TextA"},
      {"Form5", "RECTA - 3", "Label5", false, 120, "TextA"},
      {"Form6", "CIRCUNFERÊNCIA - 2", "Label19", false, 120, "TextA"},
      {"Form7", "CIRCUNFERÊNCIA - 3", "Label19", false, 120, "TextA"},
      {"Form8", "RECTA - 4", "Label19", true, 120, "TextA"},
      {"Form9", "TRIÂNGULO", "Label19", true, 120, "TextA"},
  };
  for (const Expected& r : rows) {
    SCOPED_TRACE(r.form);
    TopicWindow& w = Open(r.form);
    EXPECT_EQ(w.caption, "VANTRE LOMIRA PLANA");
    EXPECT_EQ(w["Label2"].text, r.title);
    EXPECT_EQ(w["Label2"].font, (Font{"Comic Sans MS", 12, true}));
    EXPECT_EQ(w["Label2"].left, r.pictureLeft);
    const Control& pic = w["Picture1"];
    EXPECT_EQ(pic.left, r.pictureLeft);
    EXPECT_EQ(pic.top, 1440);
    EXPECT_EQ(pic.width, 9465);
    EXPECT_EQ(pic.height, 9465);
    EXPECT_EQ(w[r.rule].text, r.blank ? "(quando | Xmax-Xmin | > 50, não se graduam os eixos nem existe grelha)"
                                      : "(quando | Xmax-Xmin | > 50,não se graduam os eixos nem existe grelha)");
    EXPECT_EQ(w.ScratchEquationBox(), r.scratch);
    // Skipped for Form1, whose scratch name is empty; a scratch box's text is its own name.
    if (*r.scratch) {
      EXPECT_EQ(w[r.scratch].text, r.scratch);
      EXPECT_FALSE(w[r.scratch].visible);
    }
    // Only the points window explains its spinners and grid switch.
    const bool tips = std::string(r.form) == "Form1";
    EXPECT_EQ(w["UpDown3"].tooltip, tips ? "Altera o valor de Xmáx" : "");
    EXPECT_EQ(w["DesenharGrelha"].tooltip.empty(), !tips);
    // The frame stays inside the window and clear of the problems' area.
    EXPECT_LE(w["Eixos"].top + w["Eixos"].height, TopicWindow::kProblemsTop);
    EXPECT_LE(TopicWindow::kPanelLeft + TopicWindow::kPanelWidth, w.clientWidth);
    EXPECT_GE(pic.left + pic.width, 0);
    EXPECT_LE(pic.top + pic.height, w.clientHeight);
  }
}

TEST_F(FrameTest, ButtonRowRunsFromSairToIndice) {
  for (const std::string& name : kTopicWindows) {
    SCOPED_TRACE(name);
    TopicWindow& w = Open(name);
    std::vector<const Control*> row;
    // Only buttons placed on the form itself make up the row; buttons inside a frame or picture
    // box are left out.
    for (const auto& c : w.Controls())
      if (c->kind == ControlKind::CommandButton && c->container.empty()) row.push_back(c.get());
    ASSERT_EQ(row.size(), 14u);
    const int top = (name == "Form1" || name == "Form3") ? 180 : 120;
    std::set<int> lefts;
    for (const Control* c : row) {
      EXPECT_EQ(c->top, top);
      EXPECT_EQ(c->width, 765);
      EXPECT_EQ(c->height, 765);
      lefts.insert(c->left);
    }
    // Fourteen different lefts mean no two buttons of the row share a position.
    EXPECT_EQ(lefts.size(), 14u);
    EXPECT_EQ(w["Sair"].left, 120);
    EXPECT_EQ(w["Command17"].left, 1213);
    EXPECT_EQ(w["Command14"].left, 14340);
    EXPECT_EQ(w["Command14"].text, "Índice");
    EXPECT_LT(w["Command13"].left, w["Command15"].left);
    EXPECT_LT(w["Command15"].left, w["Command16"].left);
    EXPECT_LT(w["Command16"].left, w["Command14"].left);
    // The last button, 765 twips wide, must end inside the client area.
    EXPECT_LE(w["Command14"].left + 765, w.clientWidth);
    EXPECT_EQ(w["Sair"].picture, "sair");
    EXPECT_EQ(w["Command17"].picture, "fechar");
    EXPECT_EQ(w["Sair"].tooltip, "Abandonar o programa");
  }
}

TEST_F(FrameTest, FieldsAreExposedToScripts) {
  TopicWindow& w = Open("Form6");
  w.SolveRequested = true;
  std::map<std::string, FieldValue> fields;
  // Copied into a map to look fields up by name; std::get throws bad_variant_access if a field
  // holds another type than the one asked for.
  for (auto& [k, v] : w.Fields()) fields[k] = v;
  EXPECT_EQ(std::get<double>(fields.at("PlotXMin")), -10.0);
  // The margin is a float, so it is compared with 0.4f widened to double, which is not the same as
  // the double 0.4.
  EXPECT_EQ(std::get<double>(fields.at("PlotMarginX")), static_cast<double>(0.4f));
  EXPECT_EQ(std::get<double>(fields.at("UnitsPerPixelY")), static_cast<double>(w.UnitsPerPixelY));
  EXPECT_TRUE(std::get<bool>(fields.at("SolveRequested")));
}

// The spinners step two boxes together and redraw nothing.
class SpinnerTest : public ProgramTest {
 protected:
  void SetUp() override {
    // Records how many entries opening the window left in the picture, so a test can prove the
    // spinners add none.
    window = &Open("Form1");
    drawn = window->Picture1().List().size();
  }
  TopicWindow* window = nullptr;
  std::size_t drawn = 0;
};

TEST_F(SpinnerTest, EachSpinnerMovesItsPairByOne) {
  struct Case {
    const char* spinner;
    bool up;
    const char* first;
    const char* second;
  };
  // Each spinner moves both ends on the same side: UpDown1 and UpDown2 the two minimums, UpDown3
  // and UpDown4 the two maximums; first is the box the spinner is named after.
  const Case cases[] = {
      {"UpDown1", true, "Xmin", "Ymin"},  {"UpDown1", false, "Xmin", "Ymin"}, {"UpDown2", true, "Ymin", "Xmin"},
      {"UpDown2", false, "Ymin", "Xmin"}, {"UpDown3", true, "Xmax", "Ymax"},  {"UpDown3", false, "Xmax", "Ymax"},
      {"UpDown4", true, "Ymax", "Xmax"},  {"UpDown4", false, "Ymax", "Xmax"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.spinner) + (c.up ? " up" : " down"));
    // The range is reset for each case with four different values, so a wrong box moving shows up:
    // UpDown3 up turns Xmax 6 into 7 and Ymax 7 into 8, leaving -4 and -3.
    SetRange("Form1", "-4", "6", "-3", "7");
    std::map<std::string, std::string> before;
    for (const char* b : {"Xmin", "Xmax", "Ymin", "Ymax"}) before[b] = Box("Form1", b);
    ASSERT_TRUE(c.up ? app.Up("Form1", c.spinner) : app.Down("Form1", c.spinner));
    for (const char* b : {"Xmin", "Xmax", "Ymin", "Ymax"}) {
      const bool moved = std::string(b) == c.first || std::string(b) == c.second;
      const int old = std::stoi(before[b]);
      EXPECT_EQ(Box("Form1", b), std::to_string(moved ? old + (c.up ? 1 : -1) : old)) << b;
    }
  }
  EXPECT_EQ(window->Picture1().List().size(), drawn);
  // The boxes changed but the plot fields still hold the -10 from the opening drawing.
  EXPECT_EQ(window->PlotXMin, -10.0f) << "the fields wait for the next drawing";
}

TEST_F(SpinnerTest, ThreeDownsThenTheNextDrawingShowsTheNewRange) {
  // Three steps down from -10 give -11, -12 and then -13 in both minimum boxes.
  for (int k = 0; k < 3; ++k) app.Down("Form1", "UpDown1");
  EXPECT_EQ(Box("Form1", "Xmin"), "-13");
  EXPECT_EQ(Box("Form1", "Ymin"), "-13");
  EXPECT_EQ(window->Picture1().List().size(), drawn);
  Reactivate("Form1");
  EXPECT_EQ(window->PlotXMin, -13.0f);
  EXPECT_EQ(window->PlotYMin, -13.0f);
  // After the redraw the x range is -13 to 10: a tick at each whole number but 0, that is 13
  // negative and 10 positive, 23 in all.
  EXPECT_EQ(XTicks(window->Picture1()).size(), 23u);
}

TEST_F(SpinnerTest, KeepsTheDifferenceTheUserTyped) {
  // Xmax stays 10 while Ymax becomes 7, so one step up gives 11 and 8: each box moves by one and
  // the gap of 3 is kept.
  Box("Form1", "Ymax") = "7";
  app.Up("Form1", "UpDown3");
  EXPECT_EQ(Box("Form1", "Xmax"), "11");
  EXPECT_EQ(Box("Form1", "Ymax"), "8");
}

TEST_F(SpinnerTest, WritesNumbersTheProgramsWay) {
  // A comma-decimal value and one with a point and spaces around it are both read; both are
  // written back with a comma.
  Box("Form1", "Xmin") = "2,5";
  Box("Form1", "Ymin") = " 0.5 ";
  app.Up("Form1", "UpDown1");
  EXPECT_EQ(Box("Form1", "Xmin"), "3,5");
  EXPECT_EQ(Box("Form1", "Ymin"), "1,5");
  // Two steps down from 3,5 and 1,5 give 1,5 and -0,5.
  app.Down("Form1", "UpDown1");
  app.Down("Form1", "UpDown1");
  EXPECT_EQ(Box("Form1", "Xmin"), "1,5");
  EXPECT_EQ(Box("Form1", "Ymin"), "-0,5");
  // Stepping 1E+15 up gives back the same text, and no message box is shown.
  Box("Form1", "Xmax") = "1E+15";
  app.Up("Form1", "UpDown3");
  EXPECT_EQ(Box("Form1", "Xmax"), "1E+15");
  EXPECT_TRUE(app.Messages().empty());
}

TEST_F(SpinnerTest, AnUnreadableBoxChangesNeitherOfThePair) {
  // Whichever of the two boxes is bad, the other one is not stepped either.
  for (const char* bad : {"Xmin", "Ymin"}) {
    SCOPED_TRACE(bad);
    // The range is reset on each pass so the earlier bad box does not affect this one.
    SetRange("Form1", "-10", "10", "-10", "10");
    Box("Form1", bad) = "abc";
    // Clears boxes left from earlier so exactly one new box is counted.
    app.TakeMessages();
    app.Up("Form1", "UpDown1");
    EXPECT_EQ(Box("Form1", bad), "abc");
    EXPECT_EQ(Box("Form1", std::string(bad) == "Xmin" ? "Ymin" : "Xmin"), "-10");
    const auto messages = app.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Os valores de Xmínimo, Xmáximo, Ymínimo e Ymáximo têm de ser números.");
    EXPECT_EQ(messages[0].title, "Vantre Lomira");
    EXPECT_EQ(messages[0].icon, MsgIcon::Information);
  }
  // The window still answers once the box is mended.
  Box("Form1", "Ymin") = "-10";
  app.Down("Form1", "UpDown2");
  EXPECT_EQ(Box("Form1", "Ymin"), "-11");
  EXPECT_EQ(Box("Form1", "Xmin"), "-11");
}

}  // namespace
}  // namespace vl::planetest
