// The suite's drawing classes: a polyline, a circle or a rectangle drawn point by point at the
// command line, and the sketch that drives a polyline's points (shared with the outline jig).
// SCRIPTED: points, keywords, Enter and Esc come from the editor's input source. What they
// draw is REAL: closed outlines are polylines (a circle is two edges of bulge 1) on the current
// layer of the working drawing.
#pragma once

#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ge/point3d.h"
#include "mfc/cstring.h"

namespace QzFun::cad {

// How a sketch asks for one point. Returns RTNORM with pt, RTNONE (Enter), RTCAN (Esc), or
// RTKWORD with the keyword as listed in `keywords` (blank separated).
class CSketchInput {
 public:
  virtual ~CSketchInput() = default;
  virtual int AskPoint(const ACHAR* prompt, const ACHAR* keywords, const AcGePoint3d* base, AcGePoint3d& pt,
                       CString& keyword) = 0;
  // The outline as drawn so far (for a preview); called after every change.
  virtual void Progress(const AcDbPolyline& sofar) {}
};

// The command-line form: acedInitGet with the keywords, then acedGetPoint.
class CCommandLineSketchInput : public CSketchInput {
 public:
  int AskPoint(const ACHAR* prompt, const ACHAR* keywords, const AcGePoint3d* base, AcGePoint3d& pt,
               CString& keyword) override;
};

struct SketchOptions {
  CString firstPrompt = L"\n请输入第一点:";
  // Enter ends a closed outline (an area) rather than an open line.
  bool closeOnEnter = false;
  // When set, a point, an arc or a close that would make the polyline cross itself is refused
  // and asked again; it is given the polyline as it would stand (open, or closed by the close).
  bool (*crossesItself)(const AcDbPolyline& pl) = nullptr;
};

// Points of a polyline, one by one: after the first, "A" draws the next edge as an arc through a
// point to an end point, "C" closes the outline, "U" takes the last point back, Enter ends (an
// open line of at least two points, or with closeOnEnter a closed outline of at least three
// points, or two joined by an arc). A point within 1.0 of the previous one is refused, and so is
// what makes the polyline cross itself when the options test for it. Returns
// RTNORM with `out` (closed or open), RTNONE when Enter came before the first point, RTCAN on Esc.
int SketchPolyline(CSketchInput& input, const SketchOptions& options, AcDbPolyline& out);

}  // namespace QzFun::cad

// A polyline drawn and kept in memory.
class CDrawLX {
 public:
  CDrawLX() = default;
  explicit CDrawLX(const CString& firstPrompt) { options_.firstPrompt = firstPrompt; }
  // 1 when a polyline was drawn, 0 when the user ended or cancelled first.
  int DoLxDraw();
  int GetStatus() const { return status_; }
  // 1 and a copy of the drawn polyline; 0 (pl untouched) when none was drawn.
  int GetAsPoly(AcDbPolyline& pl) const;

 protected:
  QzFun::cad::SketchOptions options_;
  AcDbPolyline poly_;
  bool drawn_ = false;
  int status_ = RTNONE;
};

// A polyline drawn and appended to the working drawing on its current layer.
class CDrawZx : public CDrawLX {
 public:
  using CDrawLX::CDrawLX;
  // 1 when the polyline was drawn and appended.
  int DoLxDraw();
  AcDbObjectId GetZxId() const { return id_; }
  void GetZxId(AcDbObjectId& id) const { id = id_; }

 private:
  AcDbObjectId id_;
};

// A circle from its centre and radius (a number, or a point on the circle), appended as a closed
// polyline of two edges of bulge 1 on the current layer.
class CDrawCircle {
 public:
  CDrawCircle() = default;
  CDrawCircle(const CString& centrePrompt, const CString& radiusPrompt)
      : centrePrompt_(centrePrompt), radiusPrompt_(radiusPrompt) {}
  void SetPrompts(const CString& centrePrompt, const CString& radiusPrompt) {
    centrePrompt_ = centrePrompt;
    radiusPrompt_ = radiusPrompt;
  }
  void SetPickCenterPtPromp(const CString& prompt) { centrePrompt_ = prompt; }
  void SetRPromp(const CString& prompt) { radiusPrompt_ = prompt; }
  // 1 when the circle was drawn and appended; GetStatus tells how the input ended otherwise.
  int DoDrawCircle();
  AcDbObjectId GetId() const { return id_; }
  int GetStatus() const { return status_; }

 private:
  CString centrePrompt_ = L"\n请输入圆心:";
  CString radiusPrompt_ = L"\n输入半径:";
  AcDbObjectId id_;
  int status_ = RTNONE;
};

// A rectangle from two opposite corners P1 and P2, appended as the closed polyline P1,
// (P2.x, P1.y), P2, (P1.x, P2.y) on the current layer. Corners whose
// rectangle is narrower than 1.0 either way are refused and the second corner asked again.
class CDrawRec {
 public:
  CDrawRec() = default;
  CDrawRec(const CString& firstPrompt, const CString& secondPrompt) : first_(firstPrompt), second_(secondPrompt) {}
  int DoDrawRec();
  AcDbObjectId GetId() const { return id_; }
  int GetStatus() const { return status_; }

 private:
  CString first_ = L"\n请输入第一点:";
  CString second_ = L"\n请输入第二点:";
  AcDbObjectId id_;
  int status_ = RTNONE;
};
