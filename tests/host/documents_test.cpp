// The document manager: the resource stack the framework's lookups follow, and counted locks.
#include "arx/ap/documents.h"

#include <gtest/gtest.h>

#include "mfc/module_state.h"

namespace {

// Makes distinct, non-null handle values, such as 0x1000 for 1 and 0x2000 for 2. They name no
// loaded module, so they may be compared but not used to load resources.
HINSTANCE Handle(int n) { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(0x1000 * n)); }

class DocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is shared by all the tests, so it is reset before base is read; base is then the
    // handle in force with nothing pushed.
    acDocManager->reset();
    base = AfxGetResourceHandle();
  }
  void TearDown() override { acDocManager->reset(); }
  HINSTANCE base = nullptr;
};

TEST_F(DocumentsTest, ResourceStackRestoresInOrder) {
  acDocManager->pushResourceHandle(Handle(1));
  acDocManager->pushResourceHandle(Handle(2));
  EXPECT_EQ(acDocManager->topResourceHandle(), Handle(2));
  EXPECT_EQ(AfxGetResourceHandle(), Handle(2));
  // Each pop brings back the handle in force before its push: 2, then 1, then base.
  acDocManager->popResourceHandle();
  EXPECT_EQ(AfxGetResourceHandle(), Handle(1));
  acDocManager->popResourceHandle();
  EXPECT_EQ(AfxGetResourceHandle(), base);
  // With the stack empty its top is null, while the framework's own handle is base again.
  EXPECT_EQ(acDocManager->topResourceHandle(), nullptr);
  EXPECT_TRUE(acDocManager->stackErrors().empty());
}

TEST_F(DocumentsTest, PoppingAnEmptyStackIsRecordedAndChangesNothing) {
  acDocManager->popResourceHandle();
  ASSERT_EQ(acDocManager->stackErrors().size(), 1u);
  EXPECT_EQ(AfxGetResourceHandle(), base);
}

TEST_F(DocumentsTest, LocksAreCounted) {
  AcApDocument* doc = acDocManager->curDocument();
  EXPECT_EQ(acDocManager->lockDocument(doc), Acad::eOk);
  EXPECT_EQ(acDocManager->lockDocument(doc), Acad::eOk);
  EXPECT_EQ(doc->lockCount(), 2);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
  // Two locks allow two unlocks. The third is refused and also noted in stackErrors, the list that
  // records surplus pops.
  EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
  EXPECT_EQ(acDocManager->stackErrors().size(), 1u);
}

TEST_F(DocumentsTest, RecoveryCopyGoesThroughTheHostsSaver) {
  // Without a saver set, the call simply reports failure.
  EXPECT_FALSE(acDocManager->curDocument()->saveRecoveryCopy());
  int calls = 0;
  acDocManager->setRecoverySaver([&](AcApDocument&) { ++calls; return true; });
  EXPECT_TRUE(acDocManager->curDocument()->saveRecoveryCopy());
  // Replaces the counting saver. The exception must not leave saveRecoveryCopy but turn into
  // false, and calls staying at 1 shows that the earlier saver was not run again.
  acDocManager->setRecoverySaver([](AcApDocument&) -> bool { throw std::runtime_error("disk full"); });
  EXPECT_FALSE(acDocManager->curDocument()->saveRecoveryCopy());
  EXPECT_EQ(calls, 1);
}

}  // namespace
