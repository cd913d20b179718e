// The planar arrangement on its own: on dense, nearly degenerate polylines no two face edges cross
// or overlap; on lines in general position every face is there; and faces come in the documented
// order with their outlines' first pieces first.
#include <gtest/gtest.h>

#include <random>

#include "suite/QzCadCore/geom_planar.h"

using namespace qzgeo;
using planar::Face;
using planar::Ring;

namespace {

constexpr double kGrid = 1e-4;

// Side of c from a->b in grid units, exactly (all points are on the grid).
int Side(Pt a, Pt b, Pt c) {
  auto g = [](double v) { return static_cast<__int128>(std::llround(v / kGrid)); };
  __int128 v = (g(b.x) - g(a.x)) * (g(c.y) - g(a.y)) - (g(b.y) - g(a.y)) * (g(c.x) - g(a.x));
  return (v > 0) - (v < 0);
}

bool SamePt(Pt a, Pt b) { return a.x == b.x && a.y == b.y; }

// Two edges meet other than at a shared end: they cross, or one touches the other's inside.
bool MeetInside(Pt a, Pt b, Pt c, Pt d) {
  int s1 = Side(a, b, c), s2 = Side(a, b, d), s3 = Side(c, d, a), s4 = Side(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  auto within = [](Pt p, Pt q, Pt x) {  // x on the closed segment p-q, given collinear
    return std::min(p.x, q.x) <= x.x && x.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= x.y && x.y <= std::max(p.y, q.y);
  };
  auto inside = [&](Pt p, Pt q, Pt x, int s) { return s == 0 && !SamePt(x, p) && !SamePt(x, q) && within(p, q, x); };
  return inside(a, b, c, s1) || inside(a, b, d, s2) || inside(c, d, a, s3) || inside(c, d, b, s4);
}

std::vector<std::pair<Pt, Pt>> Edges(const std::vector<Face>& faces) {
  std::vector<std::pair<Pt, Pt>> e;
  auto add = [&](const Ring& r) {
    for (size_t i = 0; i < r.pts.size(); ++i) e.emplace_back(r.pts[i], r.pts[(i + 1) % r.pts.size()]);
  };
  for (const Face& f : faces) {
    add(f.outer);
    for (const Ring& h : f.holes) add(h);
  }
  return e;
}

double TwiceArea(const Ring& r) {
  double a = 0;
  for (size_t i = 0; i < r.pts.size(); ++i) a += Cross(r.pts[i] - r.pts[0], r.pts[(i + 1) % r.pts.size()] - r.pts[0]);
  return a;
}

// Lines through a small square at all angles, many nearly parallel, many ending a few grid cells
// from another line, plus short zigzags like an arc's chords.
std::vector<std::vector<Pt>> Tangle(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> at(0, 10), tiny(-3 * kGrid, 3 * kGrid), ang(0, 3.14159265358979);
  std::vector<std::vector<Pt>> v;
  for (int k = 0; k < 60; ++k) {
    Pt p{at(rng), at(rng)};
    double a = k % 3 == 0 && !v.empty() ? 1e-7 * k : ang(rng);  // a fan of nearly parallel lines
    Pt d{std::cos(a), std::sin(a)};
    double l = 2 + at(rng);
    if (k % 4 == 1 && !v.empty()) {  // start a hair off an earlier line
      const std::vector<Pt>& o = v[static_cast<size_t>(k) % v.size()];
      p = o[0] + (o.back() - o[0]) * 0.5 + Pt{tiny(rng), tiny(rng)};
    }
    std::vector<Pt> line = {p};
    if (k % 5 == 2) {
      for (int j = 1; j <= 20; ++j) line.push_back(p + d * (l * j / 20) + Perp(d) * (j % 2 ? 1e-3 : 0));
    } else {
      line.push_back(p + d * l);
    }
    v.push_back(line);
  }
  return v;
}

TEST(PlanarArrangement, FaceEdgesNeverCrossOnATangle) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::vector<std::vector<Pt>> lines = Tangle(seed);
    std::vector<Face> faces;
    std::string why;
    ASSERT_TRUE(planar::FacesOf(lines, kGrid, faces, why)) << why;
    EXPECT_GT(faces.size(), 20u) << "seed " << seed;
    for (const Face& f : faces) {
      EXPECT_LT(TwiceArea(f.outer), 0) << "seed " << seed << ": outlines run clockwise";
      for (const Ring& h : f.holes) EXPECT_GT(TwiceArea(h), 0) << "seed " << seed;
      for (int s : f.outer.src) EXPECT_TRUE(s >= 0 && static_cast<size_t>(s) < lines.size());
    }
    std::vector<std::pair<Pt, Pt>> e = Edges(faces);
    int bad = 0;
    for (size_t i = 0; i < e.size(); ++i)
      for (size_t j = i + 1; j < e.size(); ++j) {
        bool same = (SamePt(e[i].first, e[j].first) && SamePt(e[i].second, e[j].second)) ||
                    (SamePt(e[i].first, e[j].second) && SamePt(e[i].second, e[j].first));
        if (!same && MeetInside(e[i].first, e[i].second, e[j].first, e[j].second)) ++bad;
      }
    EXPECT_EQ(bad, 0) << "seed " << seed << ": face edges that cross or overlap";
  }
}

// Lines in general position: the bounded faces number E - V + C (Euler), with the crossings and
// the connected groups of lines counted pair by pair.
TEST(PlanarArrangement, FaceCountFollowsEulerOnCrossingLines) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> at(0, 10), ang(0, 3.14159265358979);
    std::vector<std::vector<Pt>> lines;
    for (int k = 0; k < 60; ++k) {
      Pt p{at(rng), at(rng)};
      double a = ang(rng);
      lines.push_back({p, p + Pt{std::cos(a), std::sin(a)} * (2 + at(rng))});
    }
    size_t n = lines.size(), crossings = 0;
    std::vector<size_t> group(n);
    for (size_t i = 0; i < n; ++i) group[i] = i;
    auto root = [&](size_t i) {
      while (group[i] != i) i = group[i];
      return i;
    };
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j) {
        Pt a = lines[i][0], b = lines[i][1], c = lines[j][0], d = lines[j][1];
        if (Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0) {
          ++crossings;
          group[root(i)] = root(j);
        }
      }
    size_t groups = 0;
    for (size_t i = 0; i < n; ++i) groups += root(i) == i;
    size_t vertices = 2 * n + crossings, edges = n + 2 * crossings;
    std::vector<Face> faces;
    std::string why;
    ASSERT_TRUE(planar::FacesOf(lines, kGrid, faces, why)) << why;
    EXPECT_EQ(faces.size(), edges - vertices + groups) << "seed " << seed;
  }
}

TEST(PlanarArrangement, FacesComeInTheOrderOfTheirFirstPiece) {
  // Three rooms in a row, x 0..3 | 3..6 | 6..9, y 0..3. Polyline 0 is the east room's east wall
  // (drawn downwards), polyline 1 the wall between the west and middle rooms.
  std::vector<std::vector<Pt>> lines = {
      {{9, 3}, {9, 0}}, {{3, 0}, {3, 3}}, {{0, 0}, {9, 0}}, {{9, 3}, {0, 3}}, {{0, 3}, {0, 0}}, {{6, 0}, {6, 3}},
  };
  std::vector<Face> faces;
  std::string why;
  ASSERT_TRUE(planar::FacesOf(lines, 1.0, faces, why)) << why;
  ASSERT_EQ(faces.size(), 3u);
  // East room first, from its east wall as drawn; then the rooms on either side of the wall at
  // x = 3: the middle one (on the wall's right run forwards), then the west one (run backwards).
  // The middle room's own east wall, polyline 5, comes too late to put it first.
  struct Want {
    int src;
    Pt start;
  };
  std::vector<Want> want = {{0, {9, 3}}, {1, {3, 0}}, {1, {3, 3}}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(faces[i].outer.src[0], want[i].src) << "face " << i;
    EXPECT_TRUE(SamePt(faces[i].outer.pts[0], want[i].start)) << "face " << i;
  }
  EXPECT_GT(faces[1].outer.pts[2].x, 3) << "the middle room";
  EXPECT_LT(faces[2].outer.pts[2].x, 3) << "the west room";
}

}  // namespace
