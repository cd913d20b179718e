// Eave planes set up as the multi-slope roof build sets them up, and the checks every roof over
// them must pass in space. Shared by the kernel service's tests and the module's roof-face solver's.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/ge/vector3d.h"
#include "platform/suite/QzCadCore/roof_fixtures.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzLogicKernel/roof_planes.h"

namespace roof {

// One CPlaneWM per eave point: through the eave at its heights and through a point 100 inward
// (the eave turned a quarter about the normal) raised by slope x 100; then each plane records its
// line with the previous plane and with the next. With a downward normal the corners run
// clockwise in plan, each plane is made from the eave's end, and the list is reversed.
class EavePlanes {
 public:
  EavePlanes(const std::vector<AcGePoint3d>& corners, const std::vector<double>& slopes, bool downNormal = false) {
    const AcGeVector3d normal(0, 0, downNormal ? -1 : 1);
    const size_t n = corners.size();
    for (size_t k = 0; k < n; ++k) {
      AcGePoint3d a = corners[k], b = corners[(k + 1) % n];
      AcGeVector3d v = (b - a).rotateBy(3.14159265358979323846 / 2, normal).normalize();
      AcGePoint3d p = a + (b - a) / 2 + v * 100;
      p.z += slopes[k] * 100;
      planes.Add(downNormal ? new CPlaneWM(b, a, p) : new CPlaneWM(a, b, p));
    }
    if (downNormal)
      for (INT_PTR i = 0; i < planes.GetSize() / 2; ++i) std::swap(planes[i], planes[planes.GetSize() - 1 - i]);
    const INT_PTR m = planes.GetSize();
    for (INT_PTR i = 0; i < m; ++i) {
      AcGeLine3d prev, next;
      linked = linked && planes[i]->Intersect(*planes[(i + m - 1) % m], prev) && planes[i]->Intersect(*planes[(i + 1) % m], next);
      planes[i]->AppendIntersectLine(prev);
      planes[i]->AppendIntersectLine(next);
    }
  }
  ~EavePlanes() {
    for (CPlaneWM* p : planes) delete p;
  }
  EavePlanes(const EavePlanes&) = delete;
  EavePlanes& operator=(const EavePlanes&) = delete;

  CArray<CPlaneWM*> planes;
  bool linked = true;  // every plane met both neighbours
};

// The corners of a plan loop at one eave height.
inline std::vector<AcGePoint3d> AtHeight(const PtLoop& pts, double h) {
  std::vector<AcGePoint3d> out;
  for (Pt p : pts) out.emplace_back(p.x, p.y, h);
  return out;
}

// A closed bulge outline's eave points as the build takes them: each edge's start, and after an
// arc's start the 10 points the border service samples inside it.
inline PtLoop EavePoints(const std::vector<std::pair<Pt, double>>& outline) {
  PtLoop out;
  for (size_t i = 0; i < outline.size(); ++i) {
    Pt a = outline[i].first, b = outline[(i + 1) % outline.size()].first;
    out.push_back(a);
    if (outline[i].second == 0) continue;
    CGeBorder arc(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0), outline[i].second);
    AcGePoint3dArray samples;
    arc.GetSamplePoints(10, samples);
    for (const AcGePoint3d& s : samples) out.push_back({s.x, s.y});
  }
  return out;
}

inline PtLoop Plan(const AcGePoint3dArray& loop) {
  PtLoop out;
  for (const AcGePoint3d& p : loop) out.push_back({p.x, p.y});
  return out;
}

// A roof over the planes in space: one loop per plane in eave order, counter-clockwise in plan,
// beginning along its own eave; every point in its face's plane; where faces meet they meet at one
// height; together the loops cover the eave outline once.
inline void ExpectRoof3d(const CArray<CPlaneWM*>& planes, const CArray<AcGePoint3dArray>& faces, const std::string& name) {
  ASSERT_EQ(faces.GetSize(), planes.GetSize()) << name;
  PtLoop outline;
  for (const CPlaneWM* p : planes) outline.push_back({p->GetPoint(0).x, p->GetPoint(0).y});
  qzgeo::Box box;
  for (Pt p : outline) box.Add(p);
  const double scale = std::max(box.x1 - box.x0, box.y1 - box.y0), tol = 1e-6 * scale;
  double total = 0;
  for (INT_PTR i = 0; i < faces.GetSize(); ++i) {
    const AcGePoint3dArray& f = faces[i];
    const AcGePlane plane = planes[i]->GetPlane();
    ASSERT_GE(f.length(), 3) << name << ": face " << i;
    EXPECT_GT(Area(Plan(f)), 0) << name << ": face " << i << " counter-clockwise";
    total += Area(Plan(f));
    EXPECT_TRUE(f[0].isEqualTo(planes[i]->GetPoint(0), AcGeTol(tol, 1e-9))) << name << ": face " << i << " at its eave";
    EXPECT_TRUE(f[1].isEqualTo(planes[i]->GetPoint(1), AcGeTol(tol, 1e-9))) << name << ": face " << i << " along its eave";
    for (const AcGePoint3d& p : f) EXPECT_LT(std::fabs(plane.signedDistanceTo(p)), tol) << name << ": face " << i << " in its plane";
    for (INT_PTR j = 0; j < faces.GetSize(); ++j)
      if (j != i)
        for (const AcGePoint3d& p : f)
          if (OnBoundary(Plan(faces[j]), {p.x, p.y}, 1e-9 * scale))
            EXPECT_LT(std::fabs(planes[j]->GetPlane().signedDistanceTo(p)), tol)
                << name << ": faces " << i << " and " << j << " meet at one height at (" << p.x << ", " << p.y << ")";
  }
  EXPECT_NEAR(total, Area(outline), 1e-6 * Area(outline)) << name;
  std::vector<PtLoop> loops;
  for (const AcGePoint3dArray& f : faces) loops.push_back(Plan(f));
  ExpectCoveredOnce(outline, loops, tol, name);
}

}  // namespace roof
