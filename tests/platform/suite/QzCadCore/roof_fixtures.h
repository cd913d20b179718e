// Roof outlines for the roof-face tests: eaves that rise inward from one height at their slopes,
// seeded simple outlines, and the checks every set of roof faces must pass.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "suite/QzCadCore/geom_skeleton.h"

namespace roof {

using qzgeo::Pt;
using qzgeo::PtLoop;
using qzgeo::RoofEave;

// Eave i runs from pts[i] to pts[i + 1] (counter-clockwise outline) at height h[i], rising inward at slope s[i].
inline std::vector<RoofEave> Eaves(const PtLoop& pts, const std::vector<double>& s, const std::vector<double>& h) {
  std::vector<RoofEave> out;
  for (size_t i = 0; i < pts.size(); ++i) {
    Pt a = pts[i], b = pts[(i + 1) % pts.size()];
    Pt in = qzgeo::Perp(qzgeo::Unit(b - a));
    RoofEave e;
    e.at = a;
    e.gx = in.x * s[i];
    e.gy = in.y * s[i];
    e.k = h[i] - (e.gx * a.x + e.gy * a.y);
    out.push_back(e);
  }
  return out;
}
inline std::vector<RoofEave> Eaves(const PtLoop& pts, double slope, double height) {
  return Eaves(pts, std::vector<double>(pts.size(), slope), std::vector<double>(pts.size(), height));
}

inline double Area(const PtLoop& l) {
  double a = 0;
  for (size_t i = 0; i < l.size(); ++i) a += qzgeo::Cross(l[i], l[(i + 1) % l.size()]);
  return a / 2;
}

inline double SegDist(Pt p, Pt a, Pt b) {
  Pt d = b - a;
  double l2 = qzgeo::Dot(d, d);
  double t = l2 > 0 ? std::clamp(qzgeo::Dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
  return qzgeo::Dist(p, a + d * t);
}

inline bool OnBoundary(const PtLoop& l, Pt p, double tol) {
  for (size_t i = 0; i < l.size(); ++i)
    if (SegDist(p, l[i], l[(i + 1) % l.size()]) <= tol) return true;
  return false;
}

// Strictly inside (crossing count; points on the boundary are the caller's to avoid).
inline bool Inside(const PtLoop& l, Pt p) {
  bool in = false;
  for (size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) {
    if ((l[i].y > p.y) != (l[j].y > p.y) &&
        p.x < (l[j].x - l[i].x) * (p.y - l[i].y) / (l[j].y - l[i].y) + l[i].x)
      in = !in;
  }
  return in;
}

// A star-shaped outline of n corners (counter-clockwise) about the origin, radii in [r0, r1].
inline PtLoop Star(std::mt19937& rng, int n, double r0, double r1) {
  std::uniform_real_distribution<double> rad(r0, r1), jitter(-0.35, 0.35);
  PtLoop out;
  for (int i = 0; i < n; ++i) {
    double a = (i + 0.5 + jitter(rng)) * 2 * 3.14159265358979323846 / n;
    double r = rad(rng);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

// An orthogonal outline: the union of a row of columns of random heights (a skyline), so many
// reflex corners, equal-slope events at one height and parallel eaves.
inline PtLoop Skyline(std::mt19937& rng, int columns, double width) {
  std::uniform_int_distribution<int> hs(2, 9);
  std::vector<double> h;
  for (int i = 0; i < columns; ++i) h.push_back(hs(rng) * width);
  PtLoop out{{0, 0}, {columns * width, 0}};
  for (int i = columns - 1; i >= 0; --i) {
    out.push_back({(i + 1) * width, h[i]});
    out.push_back({i * width, h[i]});
  }
  // Drop the corners where neighbouring columns are as high (they are not corners).
  PtLoop clean;
  for (size_t i = 0; i < out.size(); ++i) {
    Pt a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
    if (std::fabs(qzgeo::Cross(b - a, c - b)) > 1e-9) clean.push_back(b);
  }
  return clean;
}

// Seeded points inside the outline lie in exactly one face (points on a face's boundary, within
// tol, are passed over).
inline void ExpectCoveredOnce(const PtLoop& outline, const std::vector<PtLoop>& faces, double tol, const std::string& name) {
  qzgeo::Box box;
  for (Pt p : outline) box.Add(p);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> ux(box.x0, box.x1), uy(box.y0, box.y1);
  for (int k = 0; k < 400; ++k) {
    Pt p{ux(rng), uy(rng)};
    if (!Inside(outline, p)) continue;
    int in = 0;
    bool edge = false;
    for (const PtLoop& f : faces) {
      edge = edge || OnBoundary(f, p, tol);
      in += Inside(f, p);
    }
    if (!edge) EXPECT_EQ(in, 1) << name << ": point (" << p.x << ", " << p.y << ") lies in one face";
  }
}

// What every roof must be: each face counter-clockwise, beginning with its own eave edge; the faces
// cover the outline once (checked at seeded points); and where two faces meet their planes stand
// at the same height.
inline void ExpectRoof(const std::vector<RoofEave>& eaves, const std::vector<std::vector<PtLoop>>& faces,
                       const std::string& name) {
  const double heightTol = 1e-6;
  ASSERT_EQ(faces.size(), eaves.size()) << name;
  PtLoop outline;
  for (const RoofEave& e : eaves) outline.push_back(e.at);
  double total = 0;
  qzgeo::Box box;
  for (Pt p : outline) box.Add(p);
  const double scale = std::max(box.x1 - box.x0, box.y1 - box.y0);
  for (size_t i = 0; i < faces.size(); ++i) {
    ASSERT_EQ(faces[i].size(), 1u) << name << ": one loop for face " << i;
    const PtLoop& f = faces[i][0];
    ASSERT_GE(f.size(), 3u) << name;
    EXPECT_GT(Area(f), 0) << name << ": face " << i << " counter-clockwise";
    total += Area(f);
    Pt a = eaves[i].at, b = eaves[(i + 1) % eaves.size()].at;
    EXPECT_LT(qzgeo::Dist(f[0], a), 1e-6 * scale) << name << ": face " << i << " begins at its eave";
    EXPECT_LT(qzgeo::Dist(f[1], b), 1e-6 * scale) << name << ": face " << i << " runs along its eave";
  }
  EXPECT_NEAR(total, Area(outline), 1e-6 * Area(outline)) << name;
  std::vector<PtLoop> loops;
  for (const auto& f : faces) loops.push_back(f[0]);
  ExpectCoveredOnce(outline, loops, 1e-6 * scale, name);
  // Faces meet at shared corners, so a corner of one on another's boundary is one point of both.
  for (size_t i = 0; i < faces.size(); ++i)
    for (Pt p : faces[i][0])
      for (size_t j = 0; j < faces.size(); ++j)
        if (j != i && OnBoundary(faces[j][0], p, 1e-9 * scale))
          EXPECT_NEAR(eaves[i].Height(p), eaves[j].Height(p), heightTol * (1 + std::fabs(eaves[i].Height(p))))
              << name << ": faces " << i << " and " << j << " meet at (" << p.x << ", " << p.y << ")";
}

}  // namespace roof
