// AcArray: checked indices, the order elements keep through removals, and growth that never
// loses an element (including one appended from the array itself).
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "arx/acarray.h"

namespace {
std::vector<int> items(const AcArray<int>& a) { return std::vector<int>(a.begin(), a.end()); }
}  // namespace

TEST(AcArray, BadIndicesThrowAndChangeNothing) {
  AcArray<int> a{1, 2, 3};
  AcArray<int> empty;
  EXPECT_THROW(a[3], std::out_of_range);
  EXPECT_THROW(a[-1], std::out_of_range);
  EXPECT_THROW(a.at(3), std::out_of_range);
  EXPECT_THROW(a.setAt(5, 0), std::out_of_range);
  EXPECT_THROW(a.removeAt(3), std::out_of_range);
  EXPECT_THROW(a.insertAt(4, 9), std::out_of_range);
  EXPECT_THROW(a.swap(0, 3), std::out_of_range);
  EXPECT_THROW(a.removeSubArray(2, 1), std::out_of_range);
  EXPECT_THROW(a.removeSubArray(1, 3), std::out_of_range);
  EXPECT_THROW(empty.first(), std::out_of_range);
  EXPECT_THROW(empty.last(), std::out_of_range);
  EXPECT_THROW(empty.removeLast(), std::out_of_range);
  EXPECT_THROW(empty.removeFirst(), std::out_of_range);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3}));
  // Inside a physical buffer but past the logical end is still out of range.
  AcArray<int> roomy(16);
  roomy.append(7);
  EXPECT_THROW(roomy[1], std::out_of_range);
}

TEST(AcArray, RemovalsKeepTheOrderOfWhatRemains) {
  AcArray<int> a{5, 1, 7, 1, 9, 3, 8};
  EXPECT_TRUE(a.remove(1));  // the first 1 only
  EXPECT_EQ(items(a), (std::vector<int>{5, 7, 1, 9, 3, 8}));
  EXPECT_FALSE(a.remove(42));
  a.removeAt(0);
  EXPECT_EQ(items(a), (std::vector<int>{7, 1, 9, 3, 8}));
  a.removeSubArray(1, 3);  // both ends included
  EXPECT_EQ(items(a), (std::vector<int>{7, 8}));
  a.insertAt(1, 4).insertAt(3, 6).insertAt(0, 2);
  EXPECT_EQ(items(a), (std::vector<int>{2, 7, 4, 8, 6}));
  a.removeFirst().removeLast();
  EXPECT_EQ(items(a), (std::vector<int>{7, 4, 8}));
  // removeSubArray(n, length - 1) cuts the tail, as the callers use it.
  a.removeSubArray(1, a.length() - 1);
  EXPECT_EQ(items(a), (std::vector<int>{7}));
  a.removeAll();
  EXPECT_TRUE(a.isEmpty());
}

TEST(AcArray, FindHonoursItsStart) {
  AcArray<int> a{4, 2, 4, 6};
  int at = -1;
  EXPECT_TRUE(a.find(4, at));
  EXPECT_EQ(at, 0);
  EXPECT_TRUE(a.find(4, at, 1));
  EXPECT_EQ(at, 2);
  EXPECT_FALSE(a.find(4, at, 3));
  EXPECT_EQ(a.find(6), 3);
  EXPECT_EQ(a.find(5), -1);
  EXPECT_FALSE(a.contains(2, 2));
  EXPECT_FALSE(a.remove(2, 2));
  EXPECT_EQ(a.length(), 4);
}

TEST(AcArray, GrowthKeepsEveryElement) {
  AcArray<int> a(0, 2);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.append(i), i);
  // Appending an element of the array itself while it must grow.
  AcArray<int> b(1, 1);
  b.append(11);
  b.append(b[0]);
  b.append(b);
  EXPECT_EQ(items(b), (std::vector<int>{11, 11, 11, 11}));
  EXPECT_EQ(a.length(), 100);
  EXPECT_EQ(a.last(), 99);

  a.setLogicalLength(3);
  EXPECT_EQ(items(a), (std::vector<int>{0, 1, 2}));
  a.setLogicalLength(5);  // new places are default values, not old contents
  EXPECT_EQ(items(a), (std::vector<int>{0, 1, 2, 0, 0}));
  a.setPhysicalLength(2);
  EXPECT_EQ(a.physicalLength(), 2);
  EXPECT_EQ(items(a), (std::vector<int>{0, 1}));
}

TEST(AcArray, CopiesAreIndependentAndCompareByContent) {
  AcArray<int> a{3, 1, 2};
  AcArray<int> b = a;
  b.reverse().swap(0, 2);
  EXPECT_EQ(items(b), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(a == b);
  b.setAt(1, 9);
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a[1], 1);
  AcArray<int> c = std::move(b);
  EXPECT_TRUE(b.isEmpty());
  EXPECT_EQ(c.asArrayPtr()[1], 9);
}
