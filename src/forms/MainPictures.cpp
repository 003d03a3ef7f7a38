#include "MainPictures.h"

#include <memory>

#include "Circles.h"
#include "LineDrawing.h"
#include "Lines.h"
#include "PlaneDrawing.h"
#include "ProblemDrawing.h"
#include "TopicWindow.h"
#include "Triangles.h"

namespace vl {

namespace {

constexpr PlotRange kRange{-10, 10, -10, 10};
// The pictures are shown at a third of the drawing area's size: dots are drawn larger to stay visible.
constexpr int kDotWidth = 13;

// A drawing area as large as a topic window's, with the plane of the default range, no grid, and
// the arrowheads drawn in (a picture has no arrowhead pictures over it).
std::unique_ptr<DrawingArea> NewPicture() {
  auto area = std::make_unique<DrawingArea>();
  const int side = InnerPixels(TopicWindow::kPictureSize);
  area->SetPixelSize(side, side);
  area->autoRedraw = true;  // a kept image, as a topic window's area is
  DrawPlane(*area, kRange, {.grid = false, .noteWhenUngraduated = false, .drawArrowheads = true});
  return area;
}

void DrawLine(DrawingArea& pic, const geo::Line& line) { (void)DrawLineAcross(pic, kRange, line); }

// Two circles crossing, their centres in blue, the common points in red with their guides.
std::unique_ptr<DrawingArea> TwoCircles() {
  auto area = NewPicture();
  DrawingArea& pic = *area;
  const geo::Circle first{-2, 1, 5}, second{3, -1, 4};
  pic.foreColor = PenConvention::kData;
  DrawCircleOutline(pic, first);
  DrawCircleOutline(pic, second);
  DrawPointDot(pic, geo::Centre(first), kDotWidth);
  DrawPointDot(pic, geo::Centre(second), kDotWidth);
  DrawAxisGuides(pic, geo::Centre(first));
  DrawAxisGuides(pic, geo::Centre(second));
  const geo::CircleCrossings crossings = geo::IntersectTwoCircles(first, second);
  pic.foreColor = PenConvention::kResult;
  DrawPointWithAxisGuides(pic, crossings.a, kDotWidth);
  DrawPointWithAxisGuides(pic, crossings.b, kDotWidth);
  return area;
}

// Two lines in blue and the two bisectors of their angles, dotted in red.
std::unique_ptr<DrawingArea> Bisectors() {
  auto area = NewPicture();
  DrawingArea& pic = *area;
  const geo::Line first{2, -1, 1}, second{1, 3, -6};
  pic.foreColor = PenConvention::kData;
  PenConvention::LinePen(pic);
  DrawLine(pic, first);
  DrawLine(pic, second);
  pic.foreColor = PenConvention::kResult;
  PenConvention::GuidePen(pic);
  for (const geo::Side side : {geo::Side::First, geo::Side::Second}) DrawLine(pic, geo::Bisector(first, second, side));
  return area;
}

// A triangle in blue with its inscribed circle; the bisectors from the vertices dotted in red.
std::unique_ptr<DrawingArea> InscribedCircle() {
  auto area = NewPicture();
  DrawingArea& pic = *area;
  const geo::Point a{-7, -5}, b{7, -4}, v{1, 7};
  pic.foreColor = PenConvention::kData;
  DrawSegment(pic, a, b);
  DrawSegment(pic, b, v);
  DrawSegment(pic, v, a);
  const geo::Point i = geo::Incentre(a, b, v);
  DrawPointDot(pic, a, kDotWidth);
  DrawPointDot(pic, b, kDotWidth);
  DrawPointDot(pic, v, kDotWidth);
  pic.foreColor = PenConvention::kResult;
  DrawStroke(pic, a, i);
  DrawStroke(pic, b, i);
  DrawStroke(pic, v, i);
  // The incircle touches every side: its radius is the centre's distance from one.
  DrawCircleOutline(pic, {i.x, i.y, geo::PointLineDistance(geo::LineThroughTwoPoints(a, b), i)});
  DrawPointDot(pic, i, kDotWidth);
  return area;
}

// A line in blue and the circle about a marked centre that touches it, in red.
std::unique_ptr<DrawingArea> TangentCircle() {
  auto area = NewPicture();
  DrawingArea& pic = *area;
  const geo::Point centre{3, -2};
  const geo::Line line{3, -4, 8};
  pic.foreColor = PenConvention::kData;
  PenConvention::LinePen(pic);
  DrawLine(pic, line);
  DrawPointWithAxisGuides(pic, centre, kDotWidth);
  pic.foreColor = PenConvention::kResult;
  DrawCircleOutline(pic, {centre.x, centre.y, geo::RadiusTouchingLine(line, centre)});
  return area;
}

}  // namespace

void DrawMainPictures(Form& mainWindow) {
  mainWindow["Image1"].drawing = TwoCircles();
  mainWindow["Image2"].drawing = Bisectors();
  mainWindow["Image3"].drawing = InscribedCircle();
  mainWindow["Image4"].drawing = TangentCircle();
}

}  // namespace vl
