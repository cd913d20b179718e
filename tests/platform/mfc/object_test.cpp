// Run-time classes (derivation, dynamic creation, lookup by name) and exceptions thrown by
// pointer, as the module and the suite use them.
#include <gtest/gtest.h>

#include "mfc/exceptions.h"
#include "mfc/object.h"

namespace shapes {

class CShape : public CObject {
  DECLARE_DYNCREATE(CShape)
};
class CSquare : public CShape {
  DECLARE_DYNCREATE(CSquare)
};
class CFixed : public CObject {
  DECLARE_DYNAMIC(CFixed)
};

}  // namespace shapes

using shapes::CFixed;
using shapes::CShape;
using shapes::CSquare;

namespace geo {
class CRing : public CShape {
  DECLARE_DYNCREATE(CRing)
};
}  // namespace geo

IMPLEMENT_DYNCREATE(CShape, CObject)
IMPLEMENT_DYNCREATE(CSquare, CShape)
IMPLEMENT_DYNAMIC(CFixed, CObject)
IMPLEMENT_DYNCREATE(geo::CRing, CShape)

TEST(CRuntimeClass, DerivationAndCreation) {
  CSquare square;
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CShape)));
  EXPECT_TRUE(square.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(square.IsKindOf(RUNTIME_CLASS(CFixed)));
  EXPECT_FALSE(CShape().IsKindOf(RUNTIME_CLASS(CSquare)));
  EXPECT_FALSE(square.IsKindOf(nullptr));

  CObject* made = CRuntimeClass::CreateObject(L"CSquare");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CSquare));
  delete made;

  CObject* ring = RUNTIME_CLASS(geo::CRing)->CreateObject();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->IsKindOf(RUNTIME_CLASS(CShape)));
  EXPECT_STREQ(ring->GetRuntimeClass()->m_lpszClassName, "geo::CRing");
  delete ring;

  // Not dynamically creatable, or not loaded at all: nothing is made.
  EXPECT_EQ(RUNTIME_CLASS(CFixed)->CreateObject(), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CFixed"), RUNTIME_CLASS(CFixed));
}

TEST(CException, ThrownByPointerAndDeletedByTheCatcher) {
  wchar_t text[8];
  try {
    AfxThrowResourceException();
  } catch (CException* e) {
    EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CResourceException)));
    // The message is cut to the buffer and still terminated.
    EXPECT_TRUE(e->GetErrorMessage(text, 8));
    EXPECT_EQ(std::wstring(text), L"A requi");
    e->Delete();
  }
  // The memory exception is one static object: Delete must leave it alone, however often.
  for (int i = 0; i < 2; ++i) {
    try {
      AfxThrowMemoryException();
    } catch (CException* e) {
      EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CMemoryException)));
      e->Delete();
    }
  }
}
