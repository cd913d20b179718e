// CArray: checked indices that never touch the elements, insertion and removal order, and
// elements that live in the array they are added to.
#include <gtest/gtest.h>

#include <functional>

#include "mfc/collections.h"

namespace {

CStringArray Abc() { return CStringArray{L"A", L"B", L"C"}; }

CString Joined(const CStringArray& a) {
  CString out;
  for (const CString& s : a) out += s.IsEmpty() ? CString(L"_") : s;
  return out;
}

}  // namespace

TEST(CArray, BadIndicesThrowAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(CStringArray&)> op;
  };
  const Case cases[] = {
      {"GetAt(-1)", [](CStringArray& a) { (void)a.GetAt(-1); }},
      {"GetAt(size)", [](CStringArray& a) { (void)a.GetAt(3); }},
      {"operator[](size)", [](CStringArray& a) { (void)a[3]; }},
      {"const operator[](-1)", [](CStringArray& a) { (void)static_cast<const CStringArray&>(a)[-1]; }},
      {"ElementAt(size)", [](CStringArray& a) { (void)a.ElementAt(3); }},
      {"SetAt(size)", [](CStringArray& a) { a.SetAt(3, L"X"); }},
      {"RemoveAt past the end", [](CStringArray& a) { a.RemoveAt(2, 2); }},
      {"RemoveAt(-1)", [](CStringArray& a) { a.RemoveAt(-1); }},
      {"RemoveAt negative count", [](CStringArray& a) { a.RemoveAt(0, -1); }},
      {"InsertAt(-1)", [](CStringArray& a) { a.InsertAt(-1, L"X"); }},
      {"InsertAt null array", [](CStringArray& a) { a.InsertAt(0, static_cast<const CStringArray*>(nullptr)); }},
      {"SetSize(-1)", [](CStringArray& a) { a.SetSize(-1); }},
      {"SetAtGrow(-1)", [](CStringArray& a) { a.SetAtGrow(-1, L"X"); }},
  };
  for (const Case& c : cases) {
    CStringArray a = Abc();
    bool thrown = false;
    try {
      c.op(a);
    } catch (CException* e) {
      thrown = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
      e->Delete();
    }
    EXPECT_TRUE(thrown) << c.name;
    EXPECT_EQ(Joined(a), L"ABC") << c.name;
  }
}

TEST(CArray, InsertAndRemoveKeepOrder) {
  CStringArray a = Abc();
  a.InsertAt(1, L"X", 2);
  EXPECT_EQ(Joined(a), L"AXXBC");
  a.RemoveAt(0, 2);
  EXPECT_EQ(Joined(a), L"XBC");
  a.InsertAt(0, L"Y");
  EXPECT_EQ(Joined(a), L"YXBC");
  a.RemoveAt(a.GetUpperBound());
  EXPECT_EQ(Joined(a), L"YXB");
  // Past the end, the gap is filled with default elements first.
  a.InsertAt(5, L"Z");
  EXPECT_EQ(Joined(a), L"YXB__Z");
  CStringArray more = Abc();
  a.InsertAt(1, &more);
  EXPECT_EQ(Joined(a), L"YABCXB__Z");
  a.SetAtGrow(10, L"W");
  EXPECT_EQ(Joined(a), L"YABCXB__Z_W");
}

TEST(CArray, ElementsOfTheSameArrayAreCopiedBeforeItGrows) {
  CStringArray a = Abc();
  for (int i = 0; i < 100; ++i) a.Add(a[0]);  // reallocates while the argument lives inside
  EXPECT_EQ(a.GetSize(), 103);
  EXPECT_EQ(a[102], L"A");
  a.InsertAt(0, a[a.GetUpperBound()], 3);
  EXPECT_EQ(a[0], L"A");
  CStringArray b = Abc();
  EXPECT_EQ(b.Append(b), 3);
  EXPECT_EQ(Joined(b), L"ABCABC");
  b.SetAtGrow(50, b[1]);
  EXPECT_EQ(b[50], L"B");
}

TEST(CArray, GrowthDefaultConstructsRecords) {
  struct Slope {
    double ratio = 0.577;
    double angle = 30.0;
    double height = 3000.0;
  };
  CArray<Slope, Slope&> slopes;
  EXPECT_EQ(slopes.GetData(), nullptr);
  slopes.SetSize(3);
  EXPECT_DOUBLE_EQ(slopes[2].height, 3000.0);
  CArray<Slope, Slope&> copy;
  copy.Copy(slopes);
  copy[0].angle = 45.0;
  EXPECT_DOUBLE_EQ(slopes[0].angle, 30.0);
  EXPECT_EQ(copy.GetCount(), 3);
  CUIntArray ids;
  ids.SetSize(2);
  EXPECT_EQ(ids[1], 0u);
}
