// The kernel's spatial indexes for finding the input borders near an output segment, an end or a
// picked point: a static, bulk-loaded box tree (sort-tile-recursive packing), and a uniform grid of
// cells for many small queries over items of similar size.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "suite/QzCadCore/geom_curve.h"

namespace qzgeo {

class BoxIndex {
 public:
  void Build(const std::vector<Box>& boxes) {
    nodes_.clear();
    items_.clear();
    boxes_.clear();
    size_t n = boxes.size();
    if (n == 0) return;
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    Pack(order, [&](int i) { return boxes[static_cast<size_t>(i)]; });
    items_ = order;
    boxes_.reserve(n);
    for (int i : order) boxes_.push_back(boxes[static_cast<size_t>(i)]);
    // Leaves over items.
    std::vector<Node> level;
    for (size_t i = 0; i < n; i += kFan) {
      Node nd;
      nd.first = static_cast<int>(i);
      nd.count = static_cast<int>(std::min(kFan, n - i));
      nd.leaf = true;
      for (int k = 0; k < nd.count; ++k) nd.box.Add(boxes[static_cast<size_t>(items_[i + static_cast<size_t>(k)])]);
      level.push_back(nd);
    }
    // Upper levels over nodes, until one root remains.
    while (true) {
      size_t base = nodes_.size();
      for (Node& nd : level) nodes_.push_back(nd);
      if (level.size() == 1) break;
      std::vector<int> ord(level.size());
      for (size_t i = 0; i < ord.size(); ++i) ord[i] = static_cast<int>(base + i);
      Pack(ord, [&](int i) { return nodes_[static_cast<size_t>(i)].box; });
      std::vector<Node> up;
      // Children must be contiguous: reorder this level to the packed order.
      std::vector<Node> sorted;
      sorted.reserve(ord.size());
      for (int i : ord) sorted.push_back(nodes_[static_cast<size_t>(i)]);
      std::copy(sorted.begin(), sorted.end(), nodes_.begin() + static_cast<long>(base));
      for (size_t i = 0; i < sorted.size(); i += kFan) {
        Node nd;
        nd.first = static_cast<int>(base + i);
        nd.count = static_cast<int>(std::min(kFan, sorted.size() - i));
        nd.leaf = false;
        for (int k = 0; k < nd.count; ++k) nd.box.Add(sorted[i + static_cast<size_t>(k)].box);
        up.push_back(nd);
      }
      level.swap(up);
    }
  }

  // Calls f(item) for every item whose box overlaps q, and for no other; f returns false to stop.
  template <class F>
  void Query(const Box& q, F&& f) const {
    if (nodes_.empty()) return;
    // Depth-first with a fixed stack: each level adds at most kFan entries and the tree is shallow.
    int stack[kFan * 16];
    int top = 0;
    stack[top++] = static_cast<int>(nodes_.size() - 1);
    while (top > 0) {
      const Node& nd = nodes_[static_cast<size_t>(stack[--top])];
      if (!nd.box.Overlaps(q)) continue;
      if (nd.leaf) {
        for (int k = 0; k < nd.count; ++k) {
          size_t at = static_cast<size_t>(nd.first + k);
          if (boxes_[at].Overlaps(q) && !f(items_[at])) return;
        }
      } else {
        for (int k = 0; k < nd.count; ++k)
          if (nodes_[static_cast<size_t>(nd.first + k)].box.Overlaps(q)) stack[top++] = nd.first + k;
      }
    }
  }

  bool Empty() const { return nodes_.empty(); }

 private:
  static constexpr size_t kFan = 16;
  struct Node {
    Box box;
    int first = 0, count = 0;
    bool leaf = true;
  };

  template <class Get>
  static void Pack(std::vector<int>& ids, Get get) {
    size_t n = ids.size();
    auto cx = [&](int i) { Box b = get(i); return b.x0 + b.x1; };
    auto cy = [&](int i) { Box b = get(i); return b.y0 + b.y1; };
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return cx(a) < cx(b); });
    size_t leaves = (n + kFan - 1) / kFan;
    size_t slices = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(leaves))));
    size_t per = slices * kFan;
    for (size_t s = 0; s < n; s += per) {
      auto b = ids.begin() + static_cast<long>(s);
      auto e = ids.begin() + static_cast<long>(std::min(n, s + per));
      std::sort(b, e, [&](int x, int y) { return cy(x) < cy(y); });
    }
  }

  std::vector<Node> nodes_;
  std::vector<int> items_;
  std::vector<Box> boxes_;  // items' boxes in leaf order
};

class CellIndex {
 public:
  void Build(const std::vector<Box>& boxes) {
    boxes_ = boxes;
    first_.clear();
    items_.clear();
    all_ = Box{};
    for (const Box& b : boxes) all_.Add(b);
    if (boxes.empty()) return;
    double w = all_.x1 - all_.x0, h = all_.y1 - all_.y0, n = static_cast<double>(boxes.size());
    size_ = std::max({std::sqrt(w * h / n), std::max(w, h) / (2 * n), 1e-9});
    while (true) {  // long boxes: fewer, larger cells, so that no box covers many
      nx_ = static_cast<long>(w / size_) + 1;
      ny_ = static_cast<long>(h / size_) + 1;
      double covered = 0;
      for (const Box& b : boxes) covered += static_cast<double>(Col(b.x1) - Col(b.x0) + 1) * static_cast<double>(Row(b.y1) - Row(b.y0) + 1);
      if (covered <= 8 * n + 64) break;
      size_ *= 2;
    }
    first_.assign(static_cast<size_t>(nx_ * ny_) + 1, 0);
    auto each = [&](auto&& put) {
      for (size_t i = 0; i < boxes.size(); ++i)
        for (long cy = Row(boxes[i].y0); cy <= Row(boxes[i].y1); ++cy)
          for (long cx = Col(boxes[i].x0); cx <= Col(boxes[i].x1); ++cx) put(static_cast<size_t>(cy * nx_ + cx), i);
    };
    each([&](size_t c, size_t) { ++first_[c + 1]; });
    for (size_t c = 0; c + 1 < first_.size(); ++c) first_[c + 1] += first_[c];
    items_.resize(static_cast<size_t>(first_.back()));
    std::vector<int> at(first_.begin(), first_.end() - 1);
    each([&](size_t c, size_t i) { items_[static_cast<size_t>(at[c]++)] = static_cast<int>(i); });
  }

  // Calls f(item) once for every item whose box overlaps q.
  template <class F>
  void Query(const Box& q, F&& f) const {
    if (items_.empty() || !all_.Overlaps(q)) return;
    for (long cy = Row(q.y0); cy <= Row(q.y1); ++cy)
      for (long cx = Col(q.x0); cx <= Col(q.x1); ++cx) {
        size_t c = static_cast<size_t>(cy * nx_ + cx);
        for (int k = first_[c]; k < first_[c + 1]; ++k) {
          int i = items_[static_cast<size_t>(k)];
          const Box& b = boxes_[static_cast<size_t>(i)];
          // An item in several cells is reported in the one that holds the low corner of the overlap.
          if (b.Overlaps(q) && Col(std::max(b.x0, q.x0)) == cx && Row(std::max(b.y0, q.y0)) == cy) f(i);
        }
      }
  }

 private:
  long Col(double x) const { return std::clamp(static_cast<long>(std::floor((x - all_.x0) / size_)), 0L, nx_ - 1); }
  long Row(double y) const { return std::clamp(static_cast<long>(std::floor((y - all_.y0) / size_)), 0L, ny_ - 1); }

  std::vector<Box> boxes_;
  std::vector<int> first_, items_;
  Box all_;
  double size_ = 1;
  long nx_ = 1, ny_ = 1;
};

}  // namespace qzgeo
