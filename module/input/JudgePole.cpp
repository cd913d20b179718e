// CJudgePole: corner angles of a column outline matched against the right-angled patterns the
// slab edge may be straightened across.
#include "input/JudgePole.h"

#include <cmath>

#include "arx/ge/line3d.h"
#include "arx/ge/tol.h"
#include "mfc/cstring.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "win/wide_crt.h"

namespace {

// The cyclic corner sequences of the notched shapes, numbered as the ratings give them.
const wchar_t* const kPatterns[] = {
    nullptr,
    L"90|270|90|90|270|90|90|90",
    L"90|90|90|270|90|90",
    L"90|270|90|90|270|90|90|270|90|90|270|90",
    L"90|90|270|90|90|270|270|90|90|90",
    L"90|90|90|270|270|90|90|90",
    L"90|270|90|90|90|270|90|90",
    nullptr,
    nullptr,
};
// The index in the table is the rating itself. The null entries at 0, 7 and 8 are ratings without
// a pattern, and GetPattern answers 0 for them.
constexpr int kPatternCount = static_cast<int>(sizeof(kPatterns) / sizeof(kPatterns[0]));

int RoundToInt(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Angles are appended, so pass an empty array. Corner 0 lies between the last border and the
// first, hence the modulo. A counter-clockwise square reads 90 four times; run clockwise it would
// read 270 four times.
void CJudgePole::CornerAngles(const CGeArea& area, AcArray<int>& angles) {
  const int n = area.GetBorderCount();
  const AcGeVector3d up(0, 0, 1);
  for (int i = 0; i < n; ++i) {
    const AcGeVector3d before = area.GetBorder((i + n - 1) % n).GetVectorEnd();
    const AcGeVector3d after = area.GetBorder(i).GetVectorBegin();
    // Rounding to whole degrees is the tolerance of the later exact comparisons: a corner of 89.7
    // still counts as 90, one of 89.4 becomes 89 and fits no pattern.
    int deg = RoundToInt(before.angleTo(after, up) * 180.0 / AcGe::kPi);
    // A joint that turns a hair clockwise while running straight on is no corner at all.
    if (deg == 360) deg = 0;
    angles.append(deg);
  }
}

int CJudgePole::Judge(CGeArea& area) {
  int offset = 0;
  char direction = 0;
  return JudgeEx(area, offset, direction);
}

int CJudgePole::JudgeEx(CGeArea& area, int& offset, char& direction) {
  // A column whose outline could not be read gives nothing to straighten against.
  if (area.GetBorderCount() == 0) return kIrregular;
  AcArray<int> angles;
  CornerAngles(area, angles);
  bool reflex = false, other = false;
  for (int i = 0; i < angles.length(); ++i) {
    if (angles[i] > 180) reflex = true;
    if (angles[i] != 90 && angles[i] != 270) other = true;
  }
  // This test comes before the right-angle test, so an outline without a reflex corner is convex
  // whatever its angles, such as a triangle. With a reflex corner, a straight joint (0) is enough
  // to make it irregular: an L with one side split in two is rated 8.
  if (!reflex) return kConvex;
  if (other) return kIrregular;
  // The lowest matching number wins. Patterns 1, 5 and 6 have eight corners and differ in the
  // steps between their two 270 corners: three, one and four. Two steps fit none and end as
  // irregular.
  for (int number = 0; number <= kIrregular; ++number) {
    AcArray<int> pattern;
    if (!GetPattern(number, pattern)) continue;
    int k = 0;
    char dir = 0;
    if (MatchPattern(pattern, angles, k, dir)) {
      offset = k;
      direction = dir;
      return number;
    }
  }
  return kIrregular;
}

// Tokenize sets start to -1 once the text is used up, which ends the loop. Values are added to
// what the array holds, so JudgeEx hands over a fresh array for each number.
int CJudgePole::GetPattern(int number, AcArray<int>& pattern) {
  if (number < 0 || number >= kPatternCount || kPatterns[number] == nullptr) return 0;
  const CString text(kPatterns[number]);
  int start = 0;
  int added = 0;
  for (CString item = text.Tokenize(L"|", start); start >= 0; item = text.Tokenize(L"|", start)) {
    pattern.append(RoundToInt(_wtof(item)));
    ++added;
  }
  return added > 0 ? 1 : 0;
}

// The corner counts must agree before a start is tried. Only pattern 4 reads differently when
// mirrored, so only it can reach the forward pass and give direction 1; the others match backwards
// if they match at all.
int CJudgePole::MatchPattern(const AcArray<int>& pattern, const AcArray<int>& angles, int& offset,
                             char& direction) {
  const int n = angles.length();
  if (n == 0 || pattern.length() != n) return 0;
  for (int k = 0; k < n; ++k)
    if (MatchAt(pattern, angles, k, true)) {
      offset = k;
      direction = 0;
      return 1;
    }
  for (int k = 0; k < n; ++k)
    if (MatchAt(pattern, angles, k, false)) {
      offset = k;
      direction = 1;
      return 1;
    }
  return 0;
}

int CJudgePole::MatchAt(const AcArray<int>& pattern, const AcArray<int>& angles, int offset, bool backwards) {
  const int n = angles.length();
  if (n == 0 || pattern.length() != n) return 0;
  // The double modulo brings a negative offset into range: -1 with six corners becomes 5. Reading
  // backwards from 2 then visits 2, 1, 0, 5, 4, 3.
  offset = ((offset % n) + n) % n;
  for (int i = 0; i < n; ++i) {
    const int at = backwards ? (offset + n - i) % n : (offset + i) % n;
    if (angles[at] != pattern[i]) return 0;
  }
  return 1;
}

// New cuts are appended to what the caller's array holds. The outline is rated first, so the
// tagging and line building below see only outlines that matched one of the patterns 1 to 6.
int CJudgePole::CutByReflexCorners(CGeArea& area, CArray<CGeBorder, CGeBorder&>& cuts) {
  int offset = 0;
  char direction = 0;
  const int rating = JudgeEx(area, offset, direction);
  if (rating == 0 || rating == 7 || rating == kIrregular) return 0;
  CGeBorderArray borders, lines;
  TagReflexNeighbours(area, borders);
  if (!BuildCutLines(area, borders, lines)) return 0;
  for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
    const CGeBorder& line = lines[i];
    if (line.IsNull() || line.GetLength() <= AcGeContext::gTol.equalPoint()) continue;
    AcGePoint3dArray points;
    area.IntersectWith(AcGeLine3d(line.GetPointBegin(), line.GetPointEnd()), points);
    // The line is taken as endless here, so a cut runs from one side of the outline to the other.
    // Any other number of points gives no single chord, and the line is passed over.
    if (points.length() == 2) {
      CGeBorder cut(points[0], points[1]);
      cut.SetTag1(line.GetTag1());
      cuts.Add(cut);
    }
  }
  return 1;
}

// Tag 2 marks the arm ends that BuildCutLines starts from, tag 1 the rest. For an L with angles
// 90, 90, 90, 270, 90, 90 the reflex corner is 3: borders 2 and 3 meet there, and borders 1 and 4
// get tag 2.
void CJudgePole::TagReflexNeighbours(CGeArea& area, CGeBorderArray& borders) {
  area.Get(borders);
  const int n = static_cast<int>(borders.GetSize());
  if (n == 0) return;
  const AcGeVector3d normal = area.GetPlaneVct();
  // A border at a reflex joint is never a cut candidate, whatever its other neighbour says.
  std::vector<int> tag(static_cast<size_t>(n), 0);
  std::vector<bool> atReflex(static_cast<size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    const int before = (i + n - 1) % n;
    const double turn = borders[before].GetVectorEnd().angleTo(borders[i].GetVectorBegin(), normal);
    if (turn <= AcGe::kPi + 1e-9) continue;
    atReflex[static_cast<size_t>(before)] = true;
    atReflex[static_cast<size_t>(i)] = true;
    tag[static_cast<size_t>((before + n - 1) % n)] = 2;
    tag[static_cast<size_t>((i + 1) % n)] = 2;
  }
  for (int i = 0; i < n; ++i)
    if (atReflex[static_cast<size_t>(i)] || tag[static_cast<size_t>(i)] == 0) tag[static_cast<size_t>(i)] = 1;
  // Two neighbouring candidates would cut the same arm twice, so the longer drops out and the
  // shorter stays as the arm's end. At equal length the second stays.
  for (int i = 0; i < n && n > 1; ++i) {
    const int next = (i + 1) % n;
    if (tag[static_cast<size_t>(i)] != 2 || tag[static_cast<size_t>(next)] != 2) continue;
    const int longer = borders[i].GetLength() >= borders[next].GetLength() ? i : next;
    tag[static_cast<size_t>(longer)] = 1;
  }
  for (int i = 0; i < n; ++i) borders[i].SetTag2(tag[static_cast<size_t>(i)]);
}

// Each line runs from the middle of an arm end to the midpoint between the far ends of its two
// neighbours. In an L with corners (0,0), (400,0), (400,200), (200,200), (200,400), (0,400), the
// end at x = 400 gives (400,100) to (100,100), with Tag1 300.
int CJudgePole::BuildCutLines(CGeArea& /*area*/, CGeBorderArray& borders, CGeBorderArray& lines) {
  const int n = static_cast<int>(borders.GetSize());
  CGeBorderArray made;
  for (int i = 0; i < n; ++i) {
    if (borders[i].GetTag2() != 2) continue;
    const AcGePoint3d from = borders[i].GetPointLCent();
    const AcGePoint3d a = borders[(i + n - 1) % n].GetPointBegin();
    const AcGePoint3d b = borders[(i + 1) % n].GetPointEnd();
    const AcGePoint3d to((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
    if (from.distanceTo(to) <= AcGeContext::gTol.equalPoint()) continue;
    CGeBorder line(from, to);
    line.SetTag1(RoundToInt(line.GetLength()));
    made.Add(line);
  }
  const INT_PTR count = made.GetSize();
  if (count == 0) return 0;
  if (count == 2) {
    lines.Append(made);
    // Parallel arms, as in a U, do not meet, so a third line joins their inner ends. Its Tag1 is
    // the distance square to the arms, not its own length.
    if (made[0].IsParallelTo(made[1], 0.001, 1.0)) {
      const AcGePoint3d e0 = made[0].GetPointEnd(), e1 = made[1].GetPointEnd();
      if (e0.distanceTo(e1) > AcGeContext::gTol.equalPoint()) {
        CGeBorder join(e0, e1);
        join.SetTag1(RoundToInt(PerpendicularDistance(e1 - e0, made[0])));
        lines.Add(join);
      }
    }
    return 1;
  }
  if (count >= 10) return 1;
  if (count >= 3) {
    for (INT_PTR i = 0; i < count; ++i) {
      CGeBorder line = made[i];
      const AcGePoint3d begin = line.GetPointBegin();
      AcGeVector3d dir = line.GetPointEnd() - begin;
      dir.normalize();
      // The search starts at the line's own end, so a line can only grow. It is carried on to the
      // farthest crossing with a line that is not parallel to it.
      double farthest = (line.GetPointEnd() - begin).dotProduct(dir);
      AcGePoint3d reach = line.GetPointEnd();
      for (INT_PTR j = 0; j < count; ++j) {
        if (j == i || CGeLineOpr::IsParallel(made[i], made[j], 0.001, 1.0)) continue;
        AcGePoint3dArray points;
        made[i].IntersectSides(made[j], CGeBorder::EXTEND_END, CGeBorder::EXTEND_END, points);
        for (int k = 0; k < points.length(); ++k) {
          const double along = (points[k] - begin).dotProduct(dir);
          if (along > farthest) {
            farthest = along;
            reach = points[k];
          }
        }
      }
      line.SetPointEnd(reach);
      lines.Add(line);
    }
    return 1;
  }
  lines.Append(made);
  return 1;
}

// Length times sine: a vector 500 long at 30 degrees to the border gives 250. A null vector or
// border gives 0, as it has no angle to measure.
double CJudgePole::PerpendicularDistance(const AcGeVector3d& v, const CGeBorder& border) {
  const AcGeVector3d dir = border.GetPointEnd() - border.GetPointBegin();
  if (v.length() <= AcGeContext::gTol.equalVector() || dir.length() <= AcGeContext::gTol.equalVector()) return 0.0;
  return v.length() * std::fabs(std::sin(v.angleTo(dir, AcGeVector3d(0, 0, 1))));
}
