/*
 * These helpers set the pen fields they need (width, style, fill) just before each PSet, Line or
 * Circle call, and leave the colour to the caller. The label printer places each number by setting
 * the picture's current position before printing it.
 */
#include "ProblemDrawing.h"

#include "Checked.h"
#include "PlaneDrawing.h"
#include "PlaneScale.h"

namespace vl {

namespace PenConvention {
void PointPen(DrawingArea& pic, int width) { pic.drawWidth = width; }
void LinePen(DrawingArea& pic) {
  pic.drawWidth = kLineWidth;
  pic.drawStyle = PenStyle::Solid;
}
void GuidePen(DrawingArea& pic) {
  pic.drawWidth = 1;
  pic.drawStyle = PenStyle::Dotted;
}
}  // namespace PenConvention

void DrawPointDot(DrawingArea& pic, geo::Point p, int width) {
  PenConvention::PointPen(pic, width);
  pic.PSet(p.x, p.y);
}

void DrawAxisGuides(DrawingArea& pic, geo::Point p) {
  PenConvention::GuidePen(pic);
  // This draws from the x axis up to the point, and then from the y axis across to it. Both
  // strokes use the dotted guide pen set just above.
  pic.Line(p.x, 0, p.x, p.y);
  pic.Line(0, p.y, p.x, p.y);
}

void DrawPointWithAxisGuides(DrawingArea& pic, geo::Point p, int width) {
  DrawPointDot(pic, p, width);
  DrawAxisGuides(pic, p);
}

void DrawSegment(DrawingArea& pic, geo::Point a, geo::Point b) {
  PenConvention::LinePen(pic);
  pic.Line(a.x, a.y, b.x, b.y);
}

void DrawStroke(DrawingArea& pic, geo::Point from, geo::Point to) {
  PenConvention::GuidePen(pic);
  pic.Line(from.x, from.y, to.x, to.y);
}

void DrawCircleOutline(DrawingArea& pic, const geo::Circle& circle, int colour) {
  // The width is set directly, not through LinePen, so the pen style stays whatever the last step
  // left.
  pic.fillTransparent = true;
  pic.drawWidth = 2;
  pic.Circle(circle.h, circle.k, circle.r, colour);
}

bool AxesUngraduated(const TopicWindow& w) { return BeyondGraduation(w.PlotXMax - w.PlotXMin); }

void PrintCoordinateLabels(TopicWindow& w, std::initializer_list<geo::Point> points) {
  if (!AxesUngraduated(w)) return;
  DrawingArea& pic = w.Picture1();
  pic.font = kPlaneNumberFont;
  // Pixel offsets are scaled in single precision, as the range fields are.
  const double left8 = 8.0f * w.UnitsPerPixelX;
  const double down8 = -8.0f * w.UnitsPerPixelY;
  const double left22 = -22.0f * w.UnitsPerPixelX;
  const double up5 = 5.0f * w.UnitsPerPixelY;
  // The x label sits at the fixed height down8 and the y label at the fixed abscissa left22. Only
  // the other coordinate follows the point.
  for (const geo::Point& p : points) {
    pic.currentX = checked::Sub(p.x, left8);
    pic.currentY = down8;
    pic.PrintNumber(p.x);
    pic.currentX = left22;
    pic.currentY = checked::Add(p.y, up5);
    pic.PrintNumber(p.y);
  }
}

}  // namespace vl
