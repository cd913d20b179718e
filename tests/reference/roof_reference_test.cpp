// Roof faces with every eave at one height and one slope checked against the exact engine's
// interior straight skeleton of the same outline: the face of each edge has the same area.
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "suite/QzCadCore/geom_skeleton.h"

namespace {

using IK = CGAL::Exact_predicates_inexact_constructions_kernel;
using qzgeo::Pt;
using qzgeo::PtLoop;

constexpr double kPi = 3.14159265358979323846;

// Signed shoelace sum, positive for a counterclockwise loop. For the corners (0,0), (2,0), (2,2),
// (0,2) the cross products are 0, 4, 4, 0, and half their sum is 4.
double Area(const PtLoop& l) {
  double a = 0;
  for (size_t i = 0; i < l.size(); ++i) a += qzgeo::Cross(l[i], l[(i + 1) % l.size()]);
  return a / 2;
}

// The area of each edge's face in the exact engine's skeleton, by edge index.
std::vector<double> SkeletonFaces(const PtLoop& outline) {
  CGAL::Polygon_2<IK> poly;
  for (Pt p : outline) poly.push_back(IK::Point_2(p.x, p.y));
  auto ss = CGAL::create_interior_straight_skeleton_2(poly.vertices_begin(), poly.vertices_end(), IK());
  // Maps an edge's start corner to its index. Exact comparison of doubles works because the
  // skeleton's contour keeps the input corners as they are.
  std::map<std::pair<double, double>, size_t> index;
  for (size_t i = 0; i < outline.size(); ++i) index[{outline[i].x, outline[i].y}] = i;
  std::vector<double> areas(outline.size(), 0.0);
  // The empty result fails the caller's size check, so a missing skeleton is reported before any
  // face is indexed.
  if (!ss) return {};
  for (auto f = ss->faces_begin(); f != ss->faces_end(); ++f) {
    auto h = f->halfedge(), first = h;
    double a = 0;
    int edge = -1;
    do {
      // A halfedge points at its end vertex, so its start is the vertex of its opposite.
      auto p = h->opposite()->vertex()->point(), q = h->vertex()->point();
      a += CGAL::to_double(p.x()) * CGAL::to_double(q.y()) - CGAL::to_double(q.x()) * CGAL::to_double(p.y());
      // Only the halfedge lying on the outline has the border on its other side. Its start corner
      // tells which edge the face belongs to.
      if (h->opposite()->is_border()) {
        auto it = index.find({CGAL::to_double(p.x()), CGAL::to_double(p.y())});
        if (it != index.end()) edge = static_cast<int>(it->second);
      }
      h = h->next();
    } while (h != first);
    if (edge >= 0) areas[edge] += std::fabs(a) / 2;
  }
  return areas;
}

// Whole-millimetre outlines: stars of many corners, wavy rings (long runs of reflex corners, as
// sampled concave arcs give) and skylines (many events at one height).
PtLoop Star(std::mt19937& rng, int n) {
  // The offset of 0.1 to 0.9 keeps each corner inside its own sector of the circle, so the angles
  // rise steadily and the outline runs counterclockwise without crossing itself.
  std::uniform_real_distribution<double> r(2000, 9000), j(0.1, 0.9);
  PtLoop l;
  for (int i = 0; i < n; ++i) {
    double a = (i + j(rng)) * 2 * kPi / n, rr = r(rng);
    l.push_back({std::round(rr * std::cos(a)), std::round(rr * std::sin(a))});
  }
  return l;
}
PtLoop Wavy(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> lobes(3, 9);
  std::uniform_real_distribution<double> depth(0.1, 0.35);
  int k = lobes(rng);
  double d = depth(rng);
  PtLoop l;
  for (int i = 0; i < n; ++i) {
    // The radius swings between 8000 * (1 - d) and 8000 * (1 + d), for d = 0.35 from 5200 to
    // 10800, so it stays well above zero.
    double a = i * 2 * kPi / n, r = 8000 * (1 + d * std::cos(k * a));
    l.push_back({std::round(r * std::cos(a)), std::round(r * std::sin(a))});
  }
  return l;
}
PtLoop Skyline(std::mt19937& rng, int columns) {
  std::uniform_int_distribution<int> hs(2, 9);
  std::vector<double> h;
  for (int i = 0; i < columns; ++i) h.push_back(hs(rng) * 1000.0);
  // The base runs left to right and the tops come back right to left, counterclockwise. Heights
  // 3000 and 5000 give (0,0), (2000,0), (2000,5000), (1000,5000), (1000,3000), (0,3000).
  PtLoop raw{{0, 0}, {columns * 1000.0, 0}}, l;
  for (int i = columns - 1; i >= 0; --i) {
    raw.push_back({(i + 1) * 1000.0, h[i]});
    raw.push_back({i * 1000.0, h[i]});
  }
  for (size_t i = 0; i < raw.size(); ++i) {
    Pt a = raw[(i + raw.size() - 1) % raw.size()], b = raw[i], c = raw[(i + 1) % raw.size()];
    // Two columns of equal height put the same point in twice. Both copies have a zero cross
    // product and are dropped, leaving one straight top with no edge of zero length.
    if (std::fabs(qzgeo::Cross(b - a, c - b)) > 1e-9) l.push_back(b);
  }
  return l;
}

TEST(RoofReference, EqualSlopesGiveTheStraightSkeleton) {
  // The fixed seed makes a failing outline come back on the next run; all kinds draw from this one
  // generator, so changing their order or sizes changes the later outlines.
  std::mt19937 rng(613);
  struct Kind {
    const char* name;
    PtLoop (*make)(std::mt19937&, int);
    int sizes[3];
  };
  const Kind kinds[] = {{"star", Star, {12, 60, 200}}, {"wavy", Wavy, {40, 100, 200}}, {"skyline", Skyline, {4, 12, 30}}};
  for (const Kind& kind : kinds)
    for (int size : kind.sizes)
      for (int rep = 0; rep < 6; ++rep) {
        PtLoop outline = kind.make(rng, size);
        std::string name = std::string(kind.name) + " " + std::to_string(size) + "/" + std::to_string(rep);
        std::vector<qzgeo::RoofEave> eaves;
        for (size_t i = 0; i < outline.size(); ++i) {
          Pt a = outline[i], b = outline[(i + 1) % outline.size()];
          // The unit normal gives every eave the slope 1, and the last term makes the plane zero
          // along the eave line. Equal slopes from one height are what make the roof's ridges and
          // valleys project onto the straight skeleton.
          Pt in = qzgeo::Perp(qzgeo::Unit(b - a));
          eaves.push_back({a, in.x, in.y, -(in.x * a.x + in.y * a.y)});
        }
        std::vector<std::vector<PtLoop>> faces;
        std::string why;
        ASSERT_TRUE(qzgeo::RoofFaces(eaves, faces, why)) << name << ": " << why;
        std::vector<double> expect = SkeletonFaces(outline);
        ASSERT_EQ(expect.size(), outline.size()) << name;
        // The tolerance grows with the outline: 100 square metres, or 1e8 square millimetres,
        // allow a difference of 10 square millimetres per face.
        const double tol = 1e-7 * Area(outline);
        for (size_t i = 0; i < outline.size(); ++i) {
          double got = 0;
          // A face may come in several loops, so their areas are added. They keep their sign, so a
          // loop running the wrong way lowers the sum and shows up as a difference.
          for (const PtLoop& l : faces[i]) got += Area(l);
          EXPECT_NEAR(got, expect[i], tol) << name << ": face " << i;
        }
      }
}

}  // namespace
