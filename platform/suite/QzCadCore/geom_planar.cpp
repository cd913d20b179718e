// Snap rounding and face tracing on an integer grid. Hot pixels are the grid cells holding a vertex
// or a crossing; every segment that passes through a hot pixel is routed through its centre, once.
// Afterwards pieces meet only at shared grid points and either coincide or share no stretch, so the
// graph is planar and every predicate below is an exact integer test.
#include "suite/QzCadCore/geom_planar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "suite/QzCadCore/geom_index.h"

namespace qzgeo::planar {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Grid coordinates stay below 2^50, so differences fit 2^51 and their products an i128.
constexpr double kMaxGrid = 1125899906842624.0;

struct G {
  i64 x = 0, y = 0;
};
inline bool operator==(G a, G b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(G a, G b) { return !(a == b); }

inline int Sign(i128 v) { return (v > 0) - (v < 0); }
inline i128 Cross(i64 ax, i64 ay, i64 bx, i64 by) { return static_cast<i128>(ax) * by - static_cast<i128>(ay) * bx; }
// Side of c from the line a->b: +1 left, -1 right, 0 on it.
inline int Orient(G a, G b, G c) { return Sign(Cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y)); }
inline i128 Abs(i128 v) { return v < 0 ? -v : v; }

struct Box64 {
  i64 x0, y0, x1, y1;
  bool Overlaps(const Box64& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
  bool Contains(G p) const { return x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1; }
};
Box64 BoxOf(G a, G b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Grid points to dense ids (open addressing; ids in order of first sight).
class PointIds {
 public:
  explicit PointIds(size_t expected) { Resize(expected); }

  int Add(G p) {
    if (2 * (pts_.size() + 1) > slots_.size()) Resize(slots_.size());
    size_t h = Hash(p) & mask_;
    while (slots_[h] >= 0) {
      if (pts_[static_cast<size_t>(slots_[h])] == p) return slots_[h];
      h = (h + 1) & mask_;
    }
    slots_[h] = static_cast<int>(pts_.size());
    pts_.push_back(p);
    return slots_[h];
  }
  const std::vector<G>& Points() const { return pts_; }

 private:
  static size_t Hash(G p) {
    std::uint64_t h = static_cast<std::uint64_t>(p.x) * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(p.y) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>(h ^ (h >> 31));
  }
  void Resize(size_t atLeast) {
    size_t cap = 64;
    while (cap < 2 * atLeast + 2) cap <<= 1;
    slots_.assign(cap, -1);
    mask_ = cap - 1;
    for (size_t i = 0; i < pts_.size(); ++i) {
      size_t h = Hash(pts_[i]) & mask_;
      while (slots_[h] >= 0) h = (h + 1) & mask_;
      slots_[h] = static_cast<int>(i);
    }
  }

  std::vector<int> slots_;
  std::vector<G> pts_;
  size_t mask_ = 0;
};

// Square cells over the whole extent, sized so that boxes cover few cells each; the broad phase
// of the crossing search and of the hot-pixel search.
class Cells {
 public:
  Cells(const Box64& all, const std::vector<Box64>& boxes) : all_(all) {
    double w = static_cast<double>(all.x1 - all.x0) + 1, h = static_cast<double>(all.y1 - all.y0) + 1;
    double n = static_cast<double>(boxes.size()) + 1;
    double c = std::max({std::ceil(std::sqrt(w * h / n)), std::ceil(std::max(w, h) / (2 * n)), 1.0});
    while (true) {
      size_ = static_cast<i64>(c);
      nx_ = static_cast<int>((all.x1 - all.x0) / size_) + 1;
      ny_ = static_cast<int>((all.y1 - all.y0) / size_) + 1;
      double covered = 0;
      for (const Box64& b : boxes) covered += static_cast<double>(Col(b.x1) - Col(b.x0) + 1) * (Row(b.y1) - Row(b.y0) + 1);
      if (covered <= 8 * n + 64) break;
      c *= 2;  // long boxes: fewer, larger cells
    }
  }

  int Col(i64 x) const { return static_cast<int>(std::clamp<i64>((x - all_.x0) / size_, 0, nx_ - 1)); }
  int Row(i64 y) const { return static_cast<int>(std::clamp<i64>((y - all_.y0) / size_, 0, ny_ - 1)); }
  size_t Count() const { return static_cast<size_t>(nx_) * static_cast<size_t>(ny_); }
  size_t Cell(int cx, int cy) const { return static_cast<size_t>(cy) * static_cast<size_t>(nx_) + static_cast<size_t>(cx); }

  // Items listed per cell (compressed rows): item i in every cell its box covers.
  struct Lists {
    std::vector<int> first, items;
  };
  Lists ByBox(const std::vector<Box64>& boxes) const {
    return Fill(boxes.size(), [&](size_t i, auto&& put) {
      const Box64& b = boxes[i];
      for (int cy = Row(b.y0); cy <= Row(b.y1); ++cy)
        for (int cx = Col(b.x0); cx <= Col(b.x1); ++cx) put(Cell(cx, cy));
    });
  }
  Lists ByPoint(const std::vector<G>& pts) const {
    return Fill(pts.size(), [&](size_t i, auto&& put) { put(Cell(Col(pts[i].x), Row(pts[i].y))); });
  }

 private:
  template <class Each>
  Lists Fill(size_t n, Each each) const {
    Lists l;
    l.first.assign(Count() + 1, 0);
    for (size_t i = 0; i < n; ++i) each(i, [&](size_t c) { ++l.first[c + 1]; });
    for (size_t c = 0; c < Count(); ++c) l.first[c + 1] += l.first[c];
    l.items.resize(static_cast<size_t>(l.first.back()));
    std::vector<int> at(l.first.begin(), l.first.end() - 1);
    for (size_t i = 0; i < n; ++i) each(i, [&](size_t c) { l.items[static_cast<size_t>(at[c]++)] = static_cast<int>(i); });
    return l;
  }

  Box64 all_;
  i64 size_ = 1;
  int nx_ = 1, ny_ = 1;
};

// floor(p / q) for q > 0.
i128 FloorDiv(i128 p, i128 q) { return p >= 0 ? p / q : -((-p + q - 1) / q); }

// The pixel holding the crossing point of segments a-b and c-d (which cross properly).
G CrossingPixel(G a, G b, G c, G d) {
  i64 rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  i128 den = Cross(rx, ry, sx, sy);
  i128 num = Cross(c.x - a.x, c.y - a.y, sx, sy);
  if (den < 0) {
    den = -den;
    num = -num;
  }
  // The crossing is a + r num / den; rounded exactly while the products fit (segments shorter than
  // 2^40 cells, some 100 km on the default grid), else in long double.
  const i64 lim = i64{1} << 40;
  auto small = [&](i64 v) { return v < lim && v > -lim; };
  if (small(rx) && small(ry) && small(sx) && small(sy) && small(c.x - a.x) && small(c.y - a.y))
    return {a.x + static_cast<i64>(FloorDiv(2 * num * rx + den, 2 * den)),
            a.y + static_cast<i64>(FloorDiv(2 * num * ry + den, 2 * den))};
  long double t = static_cast<long double>(num) / static_cast<long double>(den);
  return {a.x + std::llround(t * static_cast<long double>(rx)), a.y + std::llround(t * static_cast<long double>(ry))};
}

// Segment a-b meets the closed unit square round p (p inside the segment's box): the square's
// corners are not all strictly on one side of its line.
bool ThroughPixel(G a, G b, G p) {
  i64 rx = b.x - a.x, ry = b.y - a.y;
  i128 side = Cross(rx, ry, p.x - a.x, p.y - a.y);
  return 2 * Abs(side) <= static_cast<i128>(std::abs(rx)) + std::abs(ry);
}

// Directions compared counter-clockwise from +x, quadrant by quadrant.
int Quadrant(i64 dx, i64 dy) { return dx >= 0 ? (dy >= 0 ? 0 : 3) : (dy >= 0 ? 1 : 2); }
bool Before(G d1, G d2) {
  int q1 = Quadrant(d1.x, d1.y), q2 = Quadrant(d2.x, d2.y);
  if (q1 != q2) return q1 < q2;
  return Cross(d1.x, d1.y, d2.x, d2.y) > 0;
}

// The noded graph: unique pieces as edges; directed edge 2e runs piece e forwards, 2e + 1 backwards.
class Graph {
 public:
  std::vector<int> pieceFirst, pieceLine;  // piece e's vertices: verts[pieceFirst[e] .. pieceFirst[e + 1])
  std::vector<int> verts;
  std::vector<G> at;  // vertex positions

  size_t Edges() const { return pieceLine.size(); }
  int From(int d) const { return d & 1 ? verts[Last(d >> 1)] : verts[First(d >> 1)]; }
  int To(int d) const { return From(d ^ 1); }
  // Direction in which d leaves its vertex.
  G Heading(int d) const {
    size_t i = d & 1 ? Last(d >> 1) - 1 : First(d >> 1) + 1;
    G o = at[static_cast<size_t>(From(d))], n = at[static_cast<size_t>(verts[i])];
    return {n.x - o.x, n.y - o.y};
  }

  void BuildStars() {
    size_t nv = at.size(), nd = 2 * Edges();
    starFirst.assign(nv + 1, 0);
    for (size_t d = 0; d < nd; ++d) ++starFirst[static_cast<size_t>(From(static_cast<int>(d))) + 1];
    for (size_t v = 0; v < nv; ++v) starFirst[v + 1] += starFirst[v];
    star.resize(nd);
    std::vector<int> put(starFirst.begin(), starFirst.end() - 1);
    for (size_t d = 0; d < nd; ++d) star[static_cast<size_t>(put[static_cast<size_t>(From(static_cast<int>(d)))]++)] = static_cast<int>(d);
    std::vector<G> head(nd);
    for (size_t d = 0; d < nd; ++d) head[d] = Heading(static_cast<int>(d));
    for (size_t v = 0; v < nv; ++v) {
      auto b = star.begin() + starFirst[v], e = star.begin() + starFirst[v + 1];
      if (e - b > 1) std::sort(b, e, [&](int x, int y) { return Before(head[static_cast<size_t>(x)], head[static_cast<size_t>(y)]); });
    }
    deleted.assign(Edges(), 0);
    next.assign(nd, -1);
    label.assign(nd, -1);
  }

  // Pieces hanging from the rest by one end, repeatedly, bound nothing.
  void DeleteDangles() {
    std::vector<int> degree(at.size());
    std::vector<int> stack;
    for (size_t v = 0; v < at.size(); ++v) {
      degree[v] = starFirst[v + 1] - starFirst[v];
      if (degree[v] == 1) stack.push_back(static_cast<int>(v));
    }
    while (!stack.empty()) {
      int v = stack.back();
      stack.pop_back();
      for (int k = starFirst[static_cast<size_t>(v)]; k < starFirst[static_cast<size_t>(v) + 1]; ++k) {
        int d = star[static_cast<size_t>(k)];
        if (deleted[static_cast<size_t>(d >> 1)]) continue;
        deleted[static_cast<size_t>(d >> 1)] = 1;
        --degree[static_cast<size_t>(From(d))];
        int w = To(d);
        if (--degree[static_cast<size_t>(w)] == 1) stack.push_back(w);
      }
    }
  }

  // Arriving at a vertex, a ring leaves by the next edge counter-clockwise from the one it came
  // back along: the face lies on its right, so bounded faces run clockwise.
  void LinkClockwise() {
    for (size_t v = 0; v < at.size(); ++v) {
      int first = -1, prev = -1;
      for (int k = starFirst[v]; k < starFirst[v + 1]; ++k) {
        int d = star[static_cast<size_t>(k)];
        if (deleted[static_cast<size_t>(d >> 1)]) continue;
        if (first < 0) first = d;
        if (prev >= 0) next[static_cast<size_t>(prev ^ 1)] = d;
        prev = d;
      }
      if (prev >= 0) next[static_cast<size_t>(prev ^ 1)] = first;
    }
  }

  // Labels every ring by the order of its first directed edge; returns those first edges.
  std::vector<int> LabelRings() {
    std::fill(label.begin(), label.end(), -1);
    std::vector<int> starts;
    for (size_t d = 0; d < next.size(); ++d) {
      if (deleted[d >> 1] || label[d] >= 0) continue;
      int l = static_cast<int>(starts.size());
      starts.push_back(static_cast<int>(d));
      int x = static_cast<int>(d);
      do {
        label[static_cast<size_t>(x)] = l;
        x = next[static_cast<size_t>(x)];
      } while (x != static_cast<int>(d) && x >= 0 && label[static_cast<size_t>(x)] < 0);
    }
    return starts;
  }

  // An edge with the same ring on both sides is a bridge (or joins an island to its room): it
  // bounds no face.
  void DeleteBridges() {
    LinkClockwise();
    LabelRings();
    for (size_t e = 0; e < Edges(); ++e)
      if (!deleted[e] && label[2 * e] == label[2 * e + 1]) deleted[e] = 1;
  }

  // A ring that passes one vertex twice (an island touching its room at a point, two rooms
  // touching at a corner) is split there into simple rings: at such a vertex each edge coming in
  // is relinked to the next edge of the same ring going out, clockwise.
  void SplitAtPinches(const std::vector<int>& starts) {
    std::vector<int> seen(at.size(), -1);
    for (int s : starts) {
      int l = label[static_cast<size_t>(s)];
      std::vector<int> pinches;
      int x = s;
      size_t steps = 0;
      do {
        if (x < 0 || ++steps > next.size()) break;
        int v = From(x);
        if (seen[static_cast<size_t>(v)] != l) {
          seen[static_cast<size_t>(v)] = l;
          int deg = 0;
          for (int k = starFirst[static_cast<size_t>(v)]; k < starFirst[static_cast<size_t>(v) + 1]; ++k)
            deg += label[static_cast<size_t>(star[static_cast<size_t>(k)])] == l;
          if (deg > 1) pinches.push_back(v);
        }
        x = next[static_cast<size_t>(x)];
      } while (x != s);
      for (int v : pinches) {
        int firstOut = -1, prevIn = -1;
        for (int k = starFirst[static_cast<size_t>(v) + 1] - 1; k >= starFirst[static_cast<size_t>(v)]; --k) {
          int d = star[static_cast<size_t>(k)];
          bool out = label[static_cast<size_t>(d)] == l, in = label[static_cast<size_t>(d ^ 1)] == l;
          if (in) prevIn = d ^ 1;
          if (out) {
            if (prevIn >= 0) {
              next[static_cast<size_t>(prevIn)] = d;
              prevIn = -1;
            }
            if (firstOut < 0) firstOut = d;
          }
        }
        if (prevIn >= 0) next[static_cast<size_t>(prevIn)] = firstOut;
      }
    }
  }

  // The directed edges of the ring that starts with d, each marked used; false when the links do
  // not close into a ring (then the ring is no face).
  bool Walk(int d, std::vector<char>& used, std::vector<int>& des) const {
    des.clear();
    int x = d;
    do {
      if (x < 0 || used[static_cast<size_t>(x)] || deleted[static_cast<size_t>(x >> 1)]) return false;
      used[static_cast<size_t>(x)] = 1;
      des.push_back(x);
      x = next[static_cast<size_t>(x)];
    } while (x != d);
    return true;
  }

  // Vertex ids of a ring and each edge's polyline.
  void RingOf(const std::vector<int>& des, std::vector<int>& ids, std::vector<int>& src) const {
    ids.clear();
    src.clear();
    for (int x : des) {
      size_t e = static_cast<size_t>(x >> 1);
      int b = pieceFirst[e], n = pieceFirst[e + 1] - b;
      for (int k = 0; k + 1 < n; ++k) {  // all but the piece's last vertex, which starts the next
        ids.push_back(verts[static_cast<size_t>(x & 1 ? b + n - 1 - k : b + k)]);
        src.push_back(pieceLine[e]);
      }
    }
  }

  std::vector<int> starFirst, star, next, label;
  std::vector<char> deleted;

 private:
  size_t First(int e) const { return static_cast<size_t>(pieceFirst[static_cast<size_t>(e)]); }
  size_t Last(int e) const { return static_cast<size_t>(pieceFirst[static_cast<size_t>(e) + 1] - 1); }
};

// Pieces that run over the same grid points (either way) are one edge; the first one kept.
class PieceSet {
 public:
  explicit PieceSet(size_t expected) {
    size_t cap = 64;
    while (cap < 2 * expected + 2) cap <<= 1;
    slots_.assign(cap, -1);
    mask_ = cap - 1;
  }
  // Whether the piece verts[b, e) is new to the graph (then it is added to it).
  bool Add(Graph& g, size_t b, size_t e) {
    std::uint64_t h = Hash(g.verts, b, e);
    size_t s = static_cast<size_t>(h) & mask_;
    while (slots_[s] >= 0) {
      size_t p = static_cast<size_t>(slots_[s]);
      if (hashes_[p] == h && Same(g, p, b, e)) return false;
      s = (s + 1) & mask_;
    }
    if (2 * (hashes_.size() + 1) > slots_.size()) {
      Grow();
      return Add(g, b, e);
    }
    slots_[s] = static_cast<int>(hashes_.size());
    hashes_.push_back(h);
    return true;
  }

 private:
  // Reads the piece in its canonical direction: from its lower end, or for a loop, the way whose
  // second vertex is lower.
  static bool Forward(const std::vector<int>& v, size_t b, size_t e) {
    if (v[b] != v[e - 1]) return v[b] < v[e - 1];
    for (size_t i = b + 1, j = e - 2; i < e; ++i, --j)
      if (v[i] != v[j]) return v[i] < v[j];
    return true;
  }
  static std::uint64_t Hash(const std::vector<int>& v, size_t b, size_t e) {
    bool fwd = Forward(v, b, e);
    std::uint64_t h = 1469598103934665603ull ^ (e - b);
    for (size_t k = 0; k < e - b; ++k) {
      h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(v[fwd ? b + k : e - 1 - k]));
      h *= 1099511628211ull;
    }
    return h ^ (h >> 29);
  }
  static bool Same(const Graph& g, size_t p, size_t b, size_t e) {
    size_t pb = static_cast<size_t>(g.pieceFirst[p]), pe = static_cast<size_t>(g.pieceFirst[p + 1]);
    if (pe - pb != e - b) return false;
    const std::vector<int>& v = g.verts;
    bool f1 = Forward(v, pb, pe), f2 = Forward(v, b, e);
    for (size_t k = 0; k < e - b; ++k)
      if (v[f1 ? pb + k : pe - 1 - k] != v[f2 ? b + k : e - 1 - k]) return false;
    return true;
  }
  void Grow() {
    size_t cap = slots_.size() * 2;
    slots_.assign(cap, -1);
    mask_ = cap - 1;
    for (size_t p = 0; p < hashes_.size(); ++p) {
      size_t s = static_cast<size_t>(hashes_[p]) & mask_;
      while (slots_[s] >= 0) s = (s + 1) & mask_;
      slots_[s] = static_cast<int>(p);
    }
  }

  std::vector<int> slots_;
  std::vector<std::uint64_t> hashes_;
  size_t mask_ = 0;
};

i128 TwiceArea(const std::vector<int>& ids, const std::vector<G>& at) {
  G o = at[static_cast<size_t>(ids[0])];
  i128 a = 0;
  for (size_t i = 1; i + 1 < ids.size(); ++i) {
    G p = at[static_cast<size_t>(ids[i])], q = at[static_cast<size_t>(ids[i + 1])];
    a += Cross(p.x - o.x, p.y - o.y, q.x - o.x, q.y - o.y);
  }
  return a;
}

// p strictly inside the ring (p on no edge of it).
bool Inside(G p, const std::vector<int>& ids, const std::vector<G>& at) {
  bool in = false;
  for (size_t i = 0; i < ids.size(); ++i) {
    G a = at[static_cast<size_t>(ids[i])], b = at[static_cast<size_t>(ids[(i + 1) % ids.size()])];
    if ((a.y > p.y) == (b.y > p.y)) continue;
    // The edge crosses the horizontal through p; count it when the crossing lies right of p.
    int o = Orient(a, b, p);
    if ((b.y > a.y) ? o > 0 : o < 0) in = !in;
  }
  return in;
}

struct RawRing {
  std::vector<int> ids, src;
  Box64 box;
};

Box64 BoxOfRing(const std::vector<int>& ids, const std::vector<G>& at) {
  G f = at[static_cast<size_t>(ids[0])];
  Box64 b{f.x, f.y, f.x, f.y};
  for (int id : ids) {
    G p = at[static_cast<size_t>(id)];
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

bool Covers(const Box64& a, const Box64& b) { return a.x0 <= b.x0 && b.x1 <= a.x1 && a.y0 <= b.y0 && b.y1 <= a.y1; }
bool SameBox(const Box64& a, const Box64& b) { return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1; }

}  // namespace

bool FacesOf(const std::vector<std::vector<Pt>>& polylines, double grid, std::vector<Face>& faces, std::string& why) {
  faces.clear();
  if (!(grid > 0) || !std::isfinite(grid)) {
    why = "bad grid";
    return false;
  }
  // Polylines on the grid, as vertex ids (every vertex is a hot pixel).
  size_t total = 0;
  for (const auto& l : polylines) total += l.size();
  PointIds hot(total);
  std::vector<std::vector<int>> lines(polylines.size());
  for (size_t c = 0; c < polylines.size(); ++c) {
    std::vector<int>& l = lines[c];
    for (const Pt& p : polylines[c]) {
      double gx = std::round(p.x / grid), gy = std::round(p.y / grid);
      if (!(std::fabs(gx) < kMaxGrid && std::fabs(gy) < kMaxGrid)) {
        why = "coordinates too large for the engine's grid";
        return false;
      }
      int id = hot.Add(G{static_cast<i64>(gx), static_cast<i64>(gy)});
      if (l.empty() || l.back() != id) l.push_back(id);
    }
    if (l.size() < 2) l.clear();
  }
  struct SegRef {
    int line, k;  // from vertex k of the line to k + 1
  };
  std::vector<SegRef> segs;
  std::vector<Box64> boxes;
  segs.reserve(total);
  boxes.reserve(total);
  for (size_t c = 0; c < lines.size(); ++c)
    for (size_t k = 0; k + 1 < lines[c].size(); ++k) {
      segs.push_back(SegRef{static_cast<int>(c), static_cast<int>(k)});
      const std::vector<G>& pts = hot.Points();
      boxes.push_back(BoxOf(pts[static_cast<size_t>(lines[c][k])], pts[static_cast<size_t>(lines[c][k + 1])]));
    }
  if (segs.empty()) return true;
  auto ends = [&](size_t s, G& a, G& b) {
    const std::vector<int>& l = lines[static_cast<size_t>(segs[s].line)];
    const std::vector<G>& pts = hot.Points();
    a = pts[static_cast<size_t>(l[static_cast<size_t>(segs[s].k)])];
    b = pts[static_cast<size_t>(l[static_cast<size_t>(segs[s].k) + 1])];
  };
  Box64 all = boxes[0];
  for (const Box64& b : boxes) {
    all.x0 = std::min(all.x0, b.x0);
    all.y0 = std::min(all.y0, b.y0);
    all.x1 = std::max(all.x1, b.x1);
    all.y1 = std::max(all.y1, b.y1);
  }
  Cells cells(all, boxes);

  // Crossings: each pair of segments is looked at in the one cell that holds the low corner of
  // their common box. Touches and overlaps end at vertices, which are hot already.
  {
    Cells::Lists bySeg = cells.ByBox(boxes);
    for (size_t cell = 0; cell < cells.Count(); ++cell) {
      int b = bySeg.first[cell], e = bySeg.first[cell + 1];
      for (int i = b; i < e; ++i) {
        size_t s = static_cast<size_t>(bySeg.items[static_cast<size_t>(i)]);
        for (int j = i + 1; j < e; ++j) {
          size_t t = static_cast<size_t>(bySeg.items[static_cast<size_t>(j)]);
          if (!boxes[s].Overlaps(boxes[t])) continue;
          i64 lx = std::max(boxes[s].x0, boxes[t].x0), ly = std::max(boxes[s].y0, boxes[t].y0);
          if (cells.Cell(cells.Col(lx), cells.Row(ly)) != cell) continue;
          G p, q, r, u;
          ends(s, p, q);
          ends(t, r, u);
          if (Orient(p, q, r) * Orient(p, q, u) >= 0 || Orient(r, u, p) * Orient(r, u, q) >= 0) continue;
          hot.Add(CrossingPixel(p, q, r, u));
        }
      }
    }
  }

  // Every segment routed through the hot pixels it passes, in order along it.
  Graph g;
  g.at = hot.Points();
  std::vector<std::vector<int>> routed(lines.size());
  {
    Cells::Lists byPixel = cells.ByPoint(g.at);
    std::vector<std::pair<i128, int>> on;
    for (size_t si = 0; si < segs.size(); ++si) {
      const SegRef& sr = segs[si];
      const std::vector<int>& l = lines[static_cast<size_t>(sr.line)];
      int ia = l[static_cast<size_t>(sr.k)], ib = l[static_cast<size_t>(sr.k) + 1];
      G a = g.at[static_cast<size_t>(ia)], b = g.at[static_cast<size_t>(ib)];
      const Box64& bx = boxes[si];
      on.clear();
      for (int cy = cells.Row(bx.y0); cy <= cells.Row(bx.y1); ++cy)
        for (int cx = cells.Col(bx.x0); cx <= cells.Col(bx.x1); ++cx) {
          size_t cell = cells.Cell(cx, cy);
          for (int k = byPixel.first[cell]; k < byPixel.first[cell + 1]; ++k) {
            int h = byPixel.items[static_cast<size_t>(k)];
            if (h == ia || h == ib) continue;
            G p = g.at[static_cast<size_t>(h)];
            if (!bx.Contains(p) || !ThroughPixel(a, b, p)) continue;
            on.emplace_back(static_cast<i128>(p.x - a.x) * (b.x - a.x) + static_cast<i128>(p.y - a.y) * (b.y - a.y), h);
          }
        }
      std::sort(on.begin(), on.end(), [&](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        G p = g.at[static_cast<size_t>(x.second)], q = g.at[static_cast<size_t>(y.second)];
        return p.x != q.x ? p.x < q.x : p.y < q.y;
      });
      std::vector<int>& out = routed[static_cast<size_t>(sr.line)];
      if (out.empty()) out.push_back(ia);
      for (const auto& o : on)
        if (out.back() != o.second) out.push_back(o.second);
      if (out.back() != ib) out.push_back(ib);
    }
  }

  // Nodes: the ends of every polyline, every point that more than one pass goes through, and the
  // tip of any spike that routing made (a polyline run to a pixel and back), so that the way there
  // and the way back are one piece.
  std::vector<int> passes(g.at.size(), 0);
  for (const auto& r : routed) {
    if (r.empty()) continue;
    for (size_t k = 0; k < r.size(); ++k) {
      ++passes[static_cast<size_t>(r[k])];
      if (k > 0 && k + 1 < r.size() && r[k - 1] == r[k + 1]) passes[static_cast<size_t>(r[k])] += 2;
    }
    passes[static_cast<size_t>(r.front())] += 2;
    passes[static_cast<size_t>(r.back())] += 2;
  }
  // Pieces between consecutive nodes, in polyline order; repeats dropped.
  g.pieceFirst.push_back(0);
  PieceSet pieces(segs.size());
  for (size_t c = 0; c < routed.size(); ++c) {
    const std::vector<int>& r = routed[c];
    size_t from = 0;
    for (size_t k = 1; k < r.size(); ++k) {
      if (passes[static_cast<size_t>(r[k])] < 2) continue;
      size_t b = g.verts.size();
      g.verts.insert(g.verts.end(), r.begin() + static_cast<long>(from), r.begin() + static_cast<long>(k) + 1);
      if (pieces.Add(g, b, g.verts.size())) {
        g.pieceFirst.push_back(static_cast<int>(g.verts.size()));
        g.pieceLine.push_back(static_cast<int>(c));
      } else {
        g.verts.resize(b);
      }
      from = k;
    }
  }
  if (g.Edges() == 0) return true;

  g.BuildStars();
  g.DeleteDangles();
  g.DeleteBridges();
  g.LinkClockwise();
  g.SplitAtPinches(g.LabelRings());

  // Simple rings in the order of their first directed edge: clockwise ones are faces, the others
  // outline islands.
  std::vector<RawRing> shells, holes;
  {
    std::vector<char> used(g.next.size(), 0);
    std::vector<int> des;
    RawRing r;
    for (size_t d = 0; d < g.next.size(); ++d) {
      if (g.deleted[d >> 1] || used[d]) continue;
      if (!g.Walk(static_cast<int>(d), used, des)) continue;
      g.RingOf(des, r.ids, r.src);
      if (r.ids.size() < 3) continue;
      i128 a = TwiceArea(r.ids, g.at);
      if (a == 0) continue;
      r.box = BoxOfRing(r.ids, g.at);
      (a < 0 ? shells : holes).push_back(r);
    }
  }

  // Each island outline goes to the smallest face outline that holds it; those that no face
  // holds are the outsides of the whole arrangement.
  std::vector<std::vector<int>> holesOf(shells.size());
  if (!holes.empty() && !shells.empty()) {
    std::vector<Box> sb(shells.size());
    for (size_t i = 0; i < shells.size(); ++i) {
      const Box64& b = shells[i].box;
      sb[i].Add(Pt{static_cast<double>(b.x0), static_cast<double>(b.y0)});
      sb[i].Add(Pt{static_cast<double>(b.x1), static_cast<double>(b.y1)});
    }
    BoxIndex index;
    index.Build(sb);
    std::vector<int> mark(g.at.size(), -1);
    std::vector<int> cand;
    for (size_t h = 0; h < holes.size(); ++h) {
      const RawRing& hr = holes[h];
      Box q;
      q.Add(Pt{static_cast<double>(hr.box.x0), static_cast<double>(hr.box.y0)});
      q.Add(Pt{static_cast<double>(hr.box.x1), static_cast<double>(hr.box.y1)});
      cand.clear();
      index.Query(q, [&](int i) {
        cand.push_back(i);
        return true;
      });
      std::sort(cand.begin(), cand.end());
      int best = -1;
      for (int i : cand) {
        const RawRing& sr = shells[static_cast<size_t>(i)];
        if (SameBox(sr.box, hr.box) || !Covers(sr.box, hr.box)) continue;
        for (int v : sr.ids) mark[static_cast<size_t>(v)] = i;
        int test = -1;
        for (int v : hr.ids)
          if (mark[static_cast<size_t>(v)] != i) {
            test = v;
            break;
          }
        if (test < 0 || !Inside(g.at[static_cast<size_t>(test)], sr.ids, g.at)) continue;
        if (best < 0 || Covers(shells[static_cast<size_t>(best)].box, sr.box)) best = i;
      }
      if (best >= 0) holesOf[static_cast<size_t>(best)].push_back(static_cast<int>(h));
    }
  }

  auto ring = [&](const RawRing& r) {
    Ring out;
    out.pts.reserve(r.ids.size());
    for (int v : r.ids) {
      G p = g.at[static_cast<size_t>(v)];
      out.pts.push_back(Pt{static_cast<double>(p.x) * grid, static_cast<double>(p.y) * grid});
    }
    out.src = r.src;
    return out;
  };
  faces.reserve(shells.size());
  for (size_t i = 0; i < shells.size(); ++i) {
    Face f;
    f.outer = ring(shells[i]);
    for (int h : holesOf[i]) f.holes.push_back(ring(holes[static_cast<size_t>(h)]));
    faces.push_back(std::move(f));
  }
  return true;
}

}  // namespace qzgeo::planar
