// A static, bulk-loaded box tree (sort-tile-recursive packing): the kernel's spatial index for
// finding the input borders near an output segment or a picked point.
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
    size_t n = boxes.size();
    if (n == 0) return;
    std::vector<int> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    Pack(order, [&](int i) { return boxes[static_cast<size_t>(i)]; });
    items_ = order;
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

  // Calls f(item) for every item whose box overlaps q; f returns false to stop.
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
        for (int k = 0; k < nd.count; ++k)
          if (!f(items_[static_cast<size_t>(nd.first + k)])) return;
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
};

}  // namespace qzgeo
