// The wavefront behind RoofFaces. Time is height: at height t the front of an eave is the line where
// its plane reaches t, so a wavefront vertex, where two fronts meet, runs along the plan of the two
// planes' common line. Edge events (an edge shrinks to nothing) and split events (a reflex vertex
// runs into another front) change the wavefront; the faces are traced afterwards from the paths
// the vertices left.
#include "suite/QzCadCore/geom_skeleton.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <unordered_map>

#include "suite/QzCadCore/geom_engine.h"
#include "suite/QzCadCore/geom_loop.h"

namespace qzgeo {

namespace {

// |sin| of the angle between two fronts below which they count as parallel.
constexpr double kParallel = 1e-9;
// A plane whose rise into the outline per unit of run is below this does not make a roof face.
constexpr double kMinRise = 1e-9;

// The points x with n . x = c + w * t at height t: n is the unit direction the front moves in, w its
// plan speed per unit of height. A wall (w = 0, no face) joins two eaves on one line that stand at
// different heights: the roof steps there.
struct Front {
  Pt n;
  double c = 0, w = 0;
  int face = -1;
  Pt Travel() const { return {n.y, -n.x}; }  // direction of its edges (the region on their left)
};

struct Vert {
  Pt p;  // where it was at height t
  double t = 0;
  Pt v;                  // plan velocity per unit of height
  int fa = -1, fb = -1;  // fronts of the edge coming in and of the edge going out
  int prev = -1, next = -1;
  int node = -1;  // where its path starts
  int comp = 0;   // the wavefront loop it belongs to
  int stamp = 0;  // changes whenever its outgoing edge changes
  bool alive = true;
  Pt At(double time) const { return p + v * (time - t); }
};

struct Node {
  Pt p;
  double t = 0;
};

// A path of the skeleton, with the faces on its left and right (-1 for a wall).
struct Arc {
  int from = -1, to = -1, left = -1, right = -1;
};

enum EventKind { kEdge = 0, kSplit = 1 };

struct Event {
  double t;
  int kind;
  int vert;
  int stamp;
  bool operator>(const Event& o) const { return t != o.t ? t > o.t : kind > o.kind; }
};

// When a reflex vertex reaches a front's line; whether an edge of the front is there is checked then.
struct Candidate {
  double t;
  int front;
  bool operator>(const Candidate& o) const { return t > o.t; }
};

// A wavefront vertex before the run: its place at the start height and its two fronts.
struct StartVert {
  Pt p;
  int fa, fb;
};

bool FrontsMeet(const Front& a, const Front& b, double t, Pt& out) {
  double det = Cross(a.n, b.n);
  if (std::fabs(det) <= kParallel) return false;
  double ra = a.c + a.w * t, rb = b.c + b.w * t;
  out = {(ra * b.n.y - rb * a.n.y) / det, (a.n.x * rb - b.n.x * ra) / det};
  return Finite(out);
}

class Wavefront {
 public:
  Wavefront(double scale, double wMax, double timeScale)
      : epsL_(1e-9 * scale), tolV_(1e-7 * scale), epsT_(1e-9 * timeScale), rate_(1e-12 * wMax) {}

  std::vector<Front> fronts;
  std::vector<Node> nodes;
  std::vector<Arc> arcs;

  int AddFront(const Front& f) {
    fronts.push_back(f);
    frontEdges_.emplace_back();
    liveEdges_.push_back(0);
    liveFronts_.push_back(static_cast<int>(fronts.size()) - 1);
    return static_cast<int>(fronts.size()) - 1;
  }
  int AddNode(Pt p, double t) {
    nodes.push_back({p, t});
    return static_cast<int>(nodes.size()) - 1;
  }

  // The loop of start vertices, each at its own node; then every vertex gets its motion.
  void Start(const std::vector<StartVert>& loop, const std::vector<int>& nodeOf, double t0) {
    now_ = t0;
    lastInstant_ = t0;
    size_t n = loop.size();
    int first = static_cast<int>(verts_.size());
    for (size_t i = 0; i < n; ++i) NewVert(loop[i].p, loop[i].fa, loop[i].fb, nodeOf[i], 0);
    for (size_t i = 0; i < n; ++i) Link(first + static_cast<int>(i), first + static_cast<int>((i + 1) % n));
    for (size_t i = 0; i < n; ++i) work_.push_back(first + static_cast<int>(i));
    Settle();
  }

  // Runs every event. False when the wavefront could not be followed to where it vanishes.
  bool Run(size_t eaves) {
    const size_t cap = 16 * eaves * eaves + 4096;
    const size_t instantCap = 8 * eaves + 64;
    size_t events = 0, atInstant = 0;
    while (!queue_.empty() && !failed_) {
      Event ev = queue_.top();
      queue_.pop();
      if (!std::isfinite(ev.t)) return false;
      bool done = ev.kind == kEdge ? EdgeEvent(ev) : SplitEvent(ev);
      if (!done) continue;
      // A wavefront that keeps changing without rising has gone wrong; stop rather than spin.
      if (++events > cap) return false;
      if (now_ > lastInstant_ + epsT_) {
        lastInstant_ = now_;
        atInstant = 0;
      } else if (++atInstant > instantCap) {
        return false;
      }
    }
    if (failed_) return false;
    for (const Vert& v : verts_)
      if (v.alive) return false;
    return true;
  }

 private:
  int NewVert(Pt p, int fa, int fb, int node, int comp) {
    Vert x;
    x.p = p;
    x.t = now_;
    x.fa = fa;
    x.fb = fb;
    x.node = node;
    x.comp = comp;
    verts_.push_back(x);
    cand_.emplace_back();
    ++liveEdges_[fb];
    int id = static_cast<int>(verts_.size()) - 1;
    frontEdges_[fb].push_back(id);
    return id;
  }
  void Link(int a, int b) {
    verts_[a].next = b;
    verts_[b].prev = a;
    ++verts_[a].stamp;
  }
  // The vertex stops at node: its path becomes an arc of the skeleton.
  void Kill(int x, int node) {
    Vert& v = verts_[x];
    v.alive = false;
    arcs.push_back({v.node, node, fronts[v.fa].face, fronts[v.fb].face});
    --liveEdges_[v.fb];
    std::vector<Candidate>().swap(cand_[x]);
  }
  void ScheduleEdge(int a) {
    Vert& A = verts_[a];
    const Vert& B = verts_[A.next];
    ++A.stamp;
    Pt d = fronts[A.fb].Travel();
    double len = Dot(B.At(now_) - A.At(now_), d);
    double rate = Dot(B.v - A.v, d);
    // An edge of no length that does not grow is no edge: its ends move as one.
    double still = 1e-9 * (Len(A.v) + Len(B.v)) + rate_;
    double t;
    if (rate < -still)
      t = now_ + std::max(0.0, len) / -rate;
    else if (len < -epsL_ || (len <= tolV_ && rate <= still))
      t = now_;
    else
      return;
    queue_.push({t, kEdge, a, A.stamp});
  }

  // Gives each vertex on the work list its motion, resolving the fronts that cannot meet in a
  // moving point: parallel fronts of one speed (a straight vertex), of two speeds, and opposite
  // fronts that coincide (the tip of a sliver).
  void Settle() {
    while (!work_.empty() && !failed_) {
      int x = work_.back();
      work_.pop_back();
      if (!verts_[x].alive) continue;
      int nx = verts_[x].next;
      if (nx == x) {
        Kill(x, AddNode(verts_[x].At(now_), now_));
        continue;
      }
      if (verts_[nx].next == x) {
        FinishPair(x, nx);
        continue;
      }
      const Front& a = fronts[verts_[x].fa];
      const Front& b = fronts[verts_[x].fb];
      double det = Cross(a.n, b.n);
      if (std::fabs(det) > kParallel) {
        verts_[x].v = {(a.w * b.n.y - b.w * a.n.y) / det, (a.n.x * b.w - b.n.x * a.w) / det};
        if (!Finite(verts_[x].v)) {
          failed_ = true;
          return;
        }
        ScheduleEdge(x);
        ScheduleEdge(verts_[x].prev);
        if (det < 0) Candidates(x);
      } else if (Dot(a.n, b.n) > 0) {
        if (std::fabs(a.w - b.w) <= 1e-9 * std::max(a.w, b.w)) {
          verts_[x].v = a.n * (0.5 * (a.w + b.w));
          ScheduleEdge(x);
          ScheduleEdge(verts_[x].prev);
        } else {
          // One line, two speeds: the faster front is lower from here on and sweeps the slower
          // one's edge at once, so the roof stays continuous.
          Slide(x, a.w < b.w);
        }
      } else {
        // Opposite fronts that coincide: the sliver behind x has no width.
        Slide(x, Dist(verts_[verts_[x].prev].At(now_), verts_[x].At(now_)) <=
                     Dist(verts_[verts_[x].next].At(now_), verts_[x].At(now_)));
      }
    }
  }

  // x runs at once along its edge to the previous vertex (toPrev) or to the next one, and takes
  // that vertex's other front: its path is a level ridge.
  void Slide(int x, bool toPrev) {
    const int to = toPrev ? verts_[x].prev : verts_[x].next;
    const int first = toPrev ? to : x, last = toPrev ? x : to;
    const Pt at = verts_[to].At(now_);
    const int node = AddNode(at, now_);
    const int before = verts_[first].prev, after = verts_[last].next;
    const int fa = verts_[first].fa, fb = verts_[last].fb, comp = verts_[x].comp;
    Kill(x, node);
    Kill(to, node);
    const int y = NewVert(at, fa, fb, node, comp);
    Link(before, y);
    Link(y, after);
    work_.push_back(y);
  }

  // A loop of two vertices has no area left: they meet, or a ridge joins them.
  void FinishPair(int x, int y) {
    Pt a = verts_[x].At(now_), b = verts_[y].At(now_);
    if (Dist(a, b) <= tolV_) {
      int node = AddNode((a + b) * 0.5, now_);
      Kill(x, node);
      Kill(y, node);
      return;
    }
    int na = AddNode(a, now_), nb = AddNode(b, now_);
    int left = fronts[verts_[y].fb].face, right = fronts[verts_[x].fb].face;
    Kill(x, na);
    Kill(y, nb);
    arcs.push_back({na, nb, left, right});
  }

  void Candidates(int r) {
    std::vector<Candidate>& heap = cand_[r];
    heap.clear();
    const Vert& R = verts_[r];
    for (size_t i = 0; i < liveFronts_.size();) {
      int f = liveFronts_[i];
      if (liveEdges_[f] <= 0) {
        liveFronts_[i] = liveFronts_.back();
        liveFronts_.pop_back();
        continue;
      }
      ++i;
      if (f == R.fa || f == R.fb) continue;
      const Front& F = fronts[f];
      double closing = Dot(F.n, R.v) - F.w;  // how fast r gains on the front
      if (closing >= -rate_) continue;
      double ahead = Dot(F.n, R.p) - F.c - F.w * R.t;
      if (ahead < -tolV_) continue;
      heap.push_back({R.t + std::max(0.0, ahead) / -closing, f});
    }
    std::make_heap(heap.begin(), heap.end(), std::greater<Candidate>());
    if (!heap.empty()) queue_.push({heap.front().t, kSplit, r, 0});
  }

  bool AtPoint(int x, Pt p, double t) const { return Dist(verts_[x].At(t), p) <= tolV_; }

  // The consecutive vertices from first to last that stand at one point: one passage of the
  // wavefront through it (whole when the loop has nothing else).
  struct Passage {
    int first, last;
    bool whole;
  };
  Passage PassageAt(int from, int to, Pt p, double t) const {
    Passage r{from, to, false};
    for (size_t guard = 0; guard < verts_.size(); ++guard) {
      int q = verts_[r.first].prev;
      if (q == r.last || !AtPoint(q, p, t)) break;
      r.first = q;
    }
    for (size_t guard = 0; guard < verts_.size(); ++guard) {
      int q = verts_[r.last].next;
      if (q == r.first) {
        r.whole = true;
        break;
      }
      if (!AtPoint(q, p, t)) break;
      r.last = q;
    }
    return r;
  }
  void KillPassage(const Passage& r, int node) {
    for (int x = r.first;; x = verts_[x].next) {
      Kill(x, node);
      if (x == r.last) break;
    }
  }
  void Mark(const Passage& r) {
    ++markStamp_;
    mark_.resize(verts_.size(), 0);
    for (int x = r.first;; x = verts_[x].next) {
      mark_[x] = markStamp_;
      if (x == r.last) break;
    }
  }
  bool Marked(int x) const { return x < static_cast<int>(mark_.size()) && mark_[x] == markStamp_; }

  // An edge shrinks to nothing: it and every neighbour already at that point become one vertex.
  bool EdgeEvent(const Event& ev) {
    int v = ev.vert;
    if (!verts_[v].alive || verts_[v].stamp != ev.stamp) return false;
    int u = verts_[v].next;
    if (!verts_[u].alive || u == v) return false;
    now_ = std::max(now_, ev.t);
    if (verts_[u].next == v) {
      FinishPair(v, u);
      return true;
    }
    Pt p = (verts_[v].At(now_) + verts_[u].At(now_)) * 0.5;
    Passage run = PassageAt(v, u, p, now_);
    int node = AddNode(p, now_);
    if (run.whole) {
      KillPassage(run, node);
      return true;
    }
    int pv = verts_[run.first].prev, nu = verts_[run.last].next;
    int fa = verts_[run.first].fa, fb = verts_[run.last].fb, comp = verts_[v].comp;
    // Where the two remaining fronts really meet, unless they are too near parallel to say.
    Pt exact;
    if (std::fabs(Cross(fronts[fa].n, fronts[fb].n)) > 1e-3 && FrontsMeet(fronts[fa], fronts[fb], now_, exact) &&
        Dist(exact, p) <= 100 * tolV_)
      nodes[node].p = p = exact;
    KillPassage(run, node);
    int m = NewVert(p, fa, fb, node, comp);
    Link(pv, m);
    Link(m, nu);
    work_.push_back(m);
    Settle();
    return true;
  }

  // A reflex vertex reaches a front's line: a split when an edge of the front is there.
  bool SplitEvent(const Event& ev) {
    int r = ev.vert;
    if (!verts_[r].alive || cand_[r].empty()) return false;
    std::vector<Candidate>& heap = cand_[r];
    std::pop_heap(heap.begin(), heap.end(), std::greater<Candidate>());
    Candidate c = heap.back();
    heap.pop_back();
    double t = std::max(now_, c.t);
    Pt x = verts_[r].At(t);
    Passage run = PassageAt(r, r, x, t);
    int hit = -1;
    Pt at;
    if (!run.whole) {
      Mark(run);
      double best = tolV_;
      std::vector<int>& edges = frontEdges_[c.front];
      for (size_t i = 0; i < edges.size();) {
        int e = edges[i];
        if (!verts_[e].alive || verts_[e].fb != c.front) {
          edges[i] = edges.back();
          edges.pop_back();
          continue;
        }
        ++i;
        int u = verts_[e].next;
        if (verts_[e].comp != verts_[r].comp || Marked(e) || Marked(u)) continue;
        Pt near = ClosestPoint(Seg{verts_[e].At(t), verts_[u].At(t)}, x);
        double d = Dist(near, x);
        if (d <= best) {
          best = d;
          hit = e;
          at = near;
        }
      }
    }
    if (hit < 0) {
      if (!heap.empty()) queue_.push({heap.front().t, kSplit, r, 0});
      return false;
    }
    now_ = t;
    // At an end of the edge the wavefront passes the point twice: it pinches there.
    int w = -1;
    double dw = tolV_;
    for (int end : {hit, verts_[hit].next}) {
      double d = Dist(verts_[end].At(t), x);
      if (d <= dw) {
        dw = d;
        w = end;
      }
    }
    if (w >= 0) {
      Passage other = PassageAt(w, w, x, t);
      for (int y = other.first;; y = verts_[y].next) {
        if (Marked(y)) {
          failed_ = true;
          return true;
        }
        if (y == other.last) break;
      }
      Pinch(run, other, x);
    } else {
      Split(run, hit, at);
    }
    return true;
  }

  // The passage r runs into the middle of the edge e -> e.next: the loop parts in two there.
  void Split(const Passage& r, int e, Pt at) {
    const int node = AddNode(at, now_);
    KillPassage(r, node);
    Part(r, e, verts_[e].next, verts_[e].fb, verts_[e].fb, node, at);
  }

  // Two passages through one point: the loop parts there.
  void Pinch(const Passage& r, const Passage& w, Pt at) {
    const int node = AddNode(at, now_);
    KillPassage(r, node);
    KillPassage(w, node);
    Part(r, verts_[w.first].prev, verts_[w.last].next, verts_[w.first].fa, verts_[w.last].fb, node, at);
  }

  // The passage r and another through its point (between wp and wn, coming in on front wa and
  // going out on wb) part the loop: each incoming front goes on with the other's outgoing one.
  void Part(const Passage& r, int wp, int wn, int wa, int wb, int node, Pt at) {
    const int p = verts_[r.first].prev, q = verts_[r.last].next;
    const int ra = verts_[r.first].fa, rb = verts_[r.last].fb, comp = verts_[r.first].comp;
    const int y1 = NewVert(at, ra, wb, node, comp);
    const int y2 = NewVert(at, wa, rb, node, comp);
    Link(p, y1);
    Link(y1, wn);
    Link(wp, y2);
    Link(y2, q);
    Relabel(y1, y2);
    work_.push_back(y1);
    work_.push_back(y2);
    Settle();
  }

  // The smaller of the two loops through a and b gets a loop number of its own.
  void Relabel(int a, int b) {
    int ia = a, ib = b;
    for (size_t guard = 0; guard <= verts_.size(); ++guard) {
      ia = verts_[ia].next;
      if (ia == a) return Label(a);
      ib = verts_[ib].next;
      if (ib == b) return Label(b);
    }
    failed_ = true;
  }
  void Label(int start) {
    int id = ++comps_;
    int i = start;
    do {
      verts_[i].comp = id;
      i = verts_[i].next;
    } while (i != start);
  }

  std::vector<Vert> verts_;
  std::vector<std::vector<int>> frontEdges_;  // the vertices whose outgoing edge lies on the front
  std::vector<int> liveEdges_;
  std::vector<int> liveFronts_;
  std::vector<std::vector<Candidate>> cand_;
  std::priority_queue<Event, std::vector<Event>, std::greater<Event>> queue_;
  std::vector<int> work_;
  std::vector<int> mark_;
  int markStamp_ = 0;
  double now_ = 0, lastInstant_ = 0;
  int comps_ = 0;
  double epsL_, tolV_, epsT_, rate_;
  bool failed_ = false;
};

struct Eave {
  Pt at;
  RoofEave plane;
  int index;
};

// Drops points that repeat (within tol) and points after the first `keep` that lie on the straight
// line through their neighbours (within straight).
PtLoop Tidy(const PtLoop& in, double tol, double straight, size_t keep) {
  PtLoop out;
  for (Pt p : in)
    if (out.empty() || Dist(out.back(), p) > tol) out.push_back(p);
  while (out.size() > 1 && Dist(out.front(), out.back()) <= tol) out.pop_back();
  for (size_t i = keep; i < out.size() && out.size() >= 3;) {
    Pt a = out[i - 1 + (i == 0 ? out.size() : 0)], b = out[i], c = out[(i + 1) % out.size()];
    double t;
    Pt near = ClosestPoint(Seg{a, c}, b, &t);
    if (Dist(near, b) <= straight && t > 0 && t < 1) {
      out.erase(out.begin() + static_cast<long>(i));
      if (i > keep) --i;
    } else {
      ++i;
    }
  }
  return out;
}

double LoopArea(const PtLoop& l) {
  double a = 0;
  for (size_t i = 0; i < l.size(); ++i) a += Cross(l[i], l[(i + 1) % l.size()]);
  return a / 2;
}

Loop AsLoop(const PtLoop& l) {
  Loop out;
  for (Pt p : l) out.push_back({p.x, p.y, 0, kNoSrc});
  return out;
}

bool IsConvex(const PtLoop& l, double tol) {
  for (size_t i = 0; i < l.size(); ++i) {
    Pt a = l[i], b = l[(i + 1) % l.size()], c = l[(i + 2) % l.size()];
    if (Cross(b - a, c - b) < -tol * (Dist(a, b) + Dist(b, c))) return false;
  }
  return true;
}

// Over a convex outline each face is where its plane is the lowest: the outline cut by the
// half-plane where each other plane is not lower (of two eaves in one plane the earlier keeps
// the ground; same is the height difference within which two planes are one over an outline
// of the given size).
PtLoop LowerFace(const std::vector<Eave>& ring, const PtLoop& outline, size_t i, double same, double size) {
  PtLoop poly = outline;
  const size_t m = ring.size();
  // Neighbours first: they cut the most, so later cuts work on small polygons.
  for (size_t step = 1; step < m && poly.size() >= 3; ++step) {
    size_t j = (i + (step % 2 ? (step + 1) / 2 : m - step / 2)) % m;
    auto f = [&](Pt p) { return ring[i].plane.Height(p) - ring[j].plane.Height(p); };
    double spread = (std::fabs(ring[i].plane.gx - ring[j].plane.gx) + std::fabs(ring[i].plane.gy - ring[j].plane.gy)) * size;
    if (std::fabs(f(outline[0])) + spread <= same) {
      if (j < i) return {};
      continue;
    }
    PtLoop next;
    for (size_t k = 0; k < poly.size(); ++k) {
      Pt a = poly[k], b = poly[(k + 1) % poly.size()];
      double fa = f(a), fb = f(b);
      if (fa <= 0) next.push_back(a);
      if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) next.push_back(a + (b - a) * (fa / (fa - fb)));
    }
    poly.swap(next);
  }
  return poly;
}

// One solve: the outline made counter-clockwise with its fronts, then the faces by the way that
// fits the eaves.
class RoofSolver {
 public:
  RoofSolver(const std::vector<RoofEave>& eaves, std::vector<std::vector<PtLoop>>& faces, std::string& why)
      : eaves_(eaves), faces_(faces), why_(why) {}

  bool Solve() {
    faces_.assign(eaves_.size(), {});
    if (!Prepare()) return false;
    // Over a convex outline with eaves at different heights a face can be lowest away from its
    // own eave, which no sweep from the eaves reaches: there the envelope is taken directly.
    bool ok = !level_ && IsConvex(outline_, epsL_) ? Envelope() : Sweep();
    if (ok && std::fabs(total_ - area_) > 1e-6 * area_) ok = Fail("the roof's faces do not cover the outline");
    if (!ok) faces_.assign(eaves_.size(), {});
    return ok;
  }

 private:
  bool Fail(const char* reason) {
    why_ = reason;
    return false;
  }

  bool Prepare() {
    for (const RoofEave& e : eaves_)
      if (!InRange(e.at) || !std::isfinite(e.gx) || !std::isfinite(e.gy) || !std::isfinite(e.k))
        return Fail("an eave point or plane is not a finite number");
    if (eaves_.size() < 3) return Fail("fewer than three eaves");
    Box box;
    for (const RoofEave& e : eaves_) box.Add(e.at);
    scale_ = std::max({box.x1 - box.x0, box.y1 - box.y0, 1.0});
    epsL_ = 1e-9 * scale_;
    tolV_ = 1e-7 * scale_;
    tinyArea_ = 1e-10 * scale_ * scale_;

    // Eaves of no length have no face; the rest, counter-clockwise.
    for (size_t i = 0; i < eaves_.size(); ++i)
      if (Dist(eaves_[i].at, eaves_[(i + 1) % eaves_.size()].at) > epsL_)
        ring_.push_back({eaves_[i].at, eaves_[i], static_cast<int>(i)});
    if (ring_.size() < 3) return Fail("fewer than three eaves of any length");
    for (const Eave& e : ring_) outline_.push_back(e.at);
    area_ = LoopArea(outline_);
    if (std::fabs(area_) <= epsL_ * scale_) return Fail("the outline encloses nothing");
    if (area_ < 0) {
      // Run the other way: edge j is eave m - 1 - j reversed.
      std::vector<Eave> rev;
      size_t m = ring_.size();
      for (size_t j = 0; j < m; ++j) rev.push_back({ring_[(m - j) % m].at, ring_[m - 1 - j].plane, ring_[m - 1 - j].index});
      ring_.swap(rev);
      outline_.clear();
      for (const Eave& e : ring_) outline_.push_back(e.at);
      area_ = -area_;
    }
    if (SelfIntersects(AsLoop(outline_), epsL_)) return Fail("the outline crosses itself");

    // One front per eave; the wavefront starts at the lowest eave point.
    const size_t m = ring_.size();
    fronts_.resize(m);
    bool first = true;
    for (size_t j = 0; j < m; ++j) {
      Pt a = ring_[j].at, b = ring_[(j + 1) % m].at;
      const RoofEave& pl = ring_[j].plane;
      Pt g{pl.gx, pl.gy};
      if (Dot(g, Perp(Unit(b - a))) <= kMinRise) return Fail("a roof plane does not rise into the outline");
      double gl = Len(g);
      fronts_[j].n = g * (1 / gl);
      fronts_[j].w = 1 / gl;
      fronts_[j].c = -pl.k / gl;
      fronts_[j].face = ring_[j].index;
      wMax_ = std::max(wMax_, fronts_[j].w);
      gMax_ = std::max(gMax_, gl);
      for (Pt p : {a, b}) {
        double h = pl.Height(p);
        if (first || h < t0_) t0_ = h;
        hMax_ = std::max(hMax_, std::fabs(h));
        first = false;
      }
    }
    epsT_ = 1e-9 * (hMax_ + scale_ * gMax_);
    for (size_t j = 0; j < m && level_; ++j)
      for (Pt p : {ring_[j].at, ring_[(j + 1) % m].at})
        level_ = level_ && std::fabs(ring_[j].plane.Height(p) - t0_) <= epsT_;
    return true;
  }

  // The face loops of one eave (ring index f), each begun where the eave begins.
  void Keep(size_t f, PtLoop l) {
    if (l.size() < 3 || LoopArea(l) <= tinyArea_) return;
    auto nearest = std::min_element(l.begin(), l.end(), [&](Pt p, Pt q) {
      return Dist(p, ring_[f].at) < Dist(q, ring_[f].at);
    });
    std::rotate(l.begin(), nearest, l.end());
    total_ += LoopArea(l);
    faces_[ring_[f].index].push_back(std::move(l));
  }

  bool Envelope() {
    for (size_t f = 0; f < ring_.size(); ++f)
      Keep(f, Tidy(LowerFace(ring_, outline_, f, epsT_, 2 * scale_), tolV_, epsL_, 0));
    return true;
  }

  // Where the fronts stand at the start height. Corners where both planes stand at that height
  // stay where they are; elsewhere (eaves higher up) the fronts meet outside the outline and the
  // faces are clipped to it afterwards.
  bool StartLoop(std::vector<StartVert>& start) {
    const size_t m = ring_.size();
    for (size_t j = 0; j < m; ++j) {
      int fa = static_cast<int>((j + m - 1) % m), fb = static_cast<int>(j);
      Pt corner = ring_[j].at;
      if (std::fabs(ring_[fa].plane.Height(corner) - t0_) <= epsT_ &&
          std::fabs(ring_[fb].plane.Height(corner) - t0_) <= epsT_) {
        start.push_back({corner, fa, fb});
        continue;
      }
      clip_ = true;
      const Front A = fronts_[fa], B = fronts_[fb];
      Pt p;
      if (FrontsMeet(A, B, t0_, p)) {
        start.push_back({p, fa, fb});
        continue;
      }
      if (Dot(A.n, B.n) < 0) return Fail("two neighbouring eaves run back on each other");
      // Parallel fronts apart at the start: a wall joins them across the corner (the eave steps).
      Pt pa = corner + A.n * (A.c + A.w * t0_ - Dot(A.n, corner));
      Pt pb = corner + B.n * (B.c + B.w * t0_ - Dot(B.n, corner));
      if (Dist(pa, pb) <= epsL_) {
        start.push_back({pa, fa, fb});
        continue;
      }
      Front wall;
      wall.n = Perp(Unit(pb - pa));
      wall.c = Dot(wall.n, corner);
      fronts_.push_back(wall);
      int wf = static_cast<int>(fronts_.size()) - 1;
      start.push_back({pa, fa, wf});
      start.push_back({pb, wf, fb});
    }
    if (!clip_) return true;
    // Edges that run backwards at the start height were overtaken below it: their neighbours meet.
    for (size_t guard = 0; guard <= m && start.size() >= 3; ++guard) {
      bool flipped = false;
      for (size_t i = 0; i < start.size() && !flipped; ++i) {
        size_t k = (i + 1) % start.size();
        if (Dot(start[k].p - start[i].p, fronts_[start[i].fb].Travel()) >= -epsL_) continue;
        Pt p;
        if (!FrontsMeet(fronts_[start[i].fa], fronts_[start[k].fb], t0_, p))
          return Fail("the eaves meet nowhere below the roof");
        start[i] = {p, start[i].fa, start[k].fb};
        start.erase(start.begin() + static_cast<long>(k));
        flipped = true;
      }
      if (!flipped) break;
    }
    PtLoop loop;
    for (const StartVert& s : start) loop.push_back(s.p);
    if (start.size() < 3 || LoopArea(loop) <= 0 || SelfIntersects(AsLoop(loop), epsL_))
      return Fail("the eaves' heights leave no roof to follow");
    return true;
  }

  bool Sweep() {
    std::vector<StartVert> start;
    if (!StartLoop(start)) return false;
    Wavefront wf(scale_, wMax_, hMax_ + scale_ * gMax_);
    for (const Front& f : fronts_) wf.AddFront(f);
    std::vector<int> nodeOf, eaveStart(fronts_.size(), -1), eaveEnd(fronts_.size(), -1);
    for (const StartVert& s : start) {
      int node = wf.AddNode(s.p, t0_);
      nodeOf.push_back(node);
      eaveEnd[s.fa] = node;
      eaveStart[s.fb] = node;
    }
    wf.Start(start, nodeOf, t0_);
    if (!wf.Run(ring_.size())) return Fail("the roof's wavefront could not be followed to its end");

    // Each face: its eave, then the arcs with the face on their left, from the eave's end round
    // to its start.
    std::vector<std::unordered_map<int, int>> step(eaves_.size());
    auto add = [&](int face, int from, int to) { return face < 0 || step[face].emplace(from, to).second; };
    for (const Arc& a : wf.arcs)
      if (a.left != a.right && (!add(a.left, a.from, a.to) || !add(a.right, a.to, a.from)))
        return Fail("the roof's faces do not close");
    const std::vector<Shape> outline{Shape{AsLoop(outline_), {}}};
    for (size_t f = 0; f < ring_.size(); ++f) {
      int face = ring_[f].index, s = eaveStart[f], e = eaveEnd[f];
      if (s < 0 || e < 0) continue;  // overtaken before the roof began
      PtLoop loop{wf.nodes[s].p, wf.nodes[e].p};
      for (int cur = e; cur != s;) {
        auto it = step[face].find(cur);
        if (it == step[face].end() || loop.size() > step[face].size() + 2) return Fail("the roof's faces do not close");
        cur = it->second;
        if (cur != s) loop.push_back(wf.nodes[cur].p);
      }
      if (!clip_) {
        PtLoop l = Tidy(loop, tolV_, epsL_, 2);
        if (LoopArea(l) < -tinyArea_) return Fail("a roof face runs the wrong way");
        Keep(f, std::move(l));
        continue;
      }
      std::vector<Shape> cut;
      if (!Intersection({Shape{AsLoop(Tidy(loop, tolV_, epsL_, 0)), {}}}, outline, cut).ok)
        return Fail("a roof face could not be clipped to the outline");
      for (const Shape& sh : cut) {
        PtLoop l;
        for (const Vtx& v : sh.outer) l.push_back(v.P());
        Keep(f, Tidy(l, tolV_, epsL_, 0));
      }
    }
    return true;
  }

  const std::vector<RoofEave>& eaves_;
  std::vector<std::vector<PtLoop>>& faces_;
  std::string& why_;
  std::vector<Eave> ring_;
  PtLoop outline_;
  std::vector<Front> fronts_;
  double scale_ = 1, epsL_ = 0, tolV_ = 0, tinyArea_ = 0, epsT_ = 0;
  double wMax_ = 0, gMax_ = 0, hMax_ = 0, t0_ = 0, area_ = 0, total_ = 0;
  bool level_ = true, clip_ = false;
};

}  // namespace

bool RoofFaces(const std::vector<RoofEave>& eaves, std::vector<std::vector<PtLoop>>& faces, std::string& why) {
  return RoofSolver(eaves, faces, why).Solve();
}

}  // namespace qzgeo
