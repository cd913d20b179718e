// CJudgePole: rates a column outline by the turning angles at its corners (convex, one of six
// right-angled notched shapes, or irregular), so the boundary search knows which columns it may
// straighten a slab edge across.
#pragma once

#include "arx/acarray.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class CJudgePole {
 public:
  // Ratings: 0 convex, 1 to 6 the notched pattern matched, 8 anything else.
  enum { kConvex = 0, kIrregular = 8 };

  CJudgePole() = default;
  virtual ~CJudgePole() = default;

  // The outline should run counter-clockwise (CGeArea::Reverse(1)): left turns read 90, right 270.
  int Judge(CGeArea& area);
  // On a pattern match also the offset of the first corner read and the reading direction
  // (0 backwards, 1 forwards); both untouched otherwise.
  int JudgeEx(CGeArea& area, int& offset, char& direction);

  // Appends the corner angles of pattern `number`; 1 when it has any.
  int GetPattern(int number, AcArray<int>& pattern);
  // Every start read backwards first (direction 0), then every start read forwards (direction 1).
  int MatchPattern(const AcArray<int>& pattern, const AcArray<int>& angles, int& offset, char& direction);
  // 1 when the angles read cyclically from offset (backwards or forwards) equal the pattern.
  int MatchAt(const AcArray<int>& pattern, const AcArray<int>& angles, int offset, bool backwards);

  // The lines that cut a notched outline into its arms. 1 when any cutting line was made.
  int CutByReflexCorners(CGeArea& area, CArray<CGeBorder, CGeBorder&>& cuts);

  // The whole-degree turning angle at every corner (corner i: into border i), about +Z.
  static void CornerAngles(const CGeArea& area, AcArray<int>& angles);

 private:
  void TagReflexNeighbours(CGeArea& area, CGeBorderArray& borders);
  int BuildCutLines(CGeArea& area, CGeBorderArray& borders, CGeBorderArray& lines);
  static double PerpendicularDistance(const AcGeVector3d& v, const CGeBorder& border);
};
