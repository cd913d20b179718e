// Id-list removal and the module-resource scope.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "arx/ap/documents.h"
#include "frame/BanComn.h"
#include "frame/ModuleState.h"
#include "frame_fixture.h"

namespace {

AcDbObjectIdArray Ids(std::initializer_list<unsigned> slots) {
  AcDbObjectIdArray ids;
  for (unsigned slot : slots) ids.append(AcDbObjectId::fromSlot(1, slot));
  return ids;
}

TEST(RemoveIdsTest, RemovesEveryCopyAndKeepsTheOrder) {
  constexpr unsigned A = 1, B = 2, C = 3, D = 4;
  struct Case {
    const char* what;
    AcDbObjectIdArray ids, unwanted, left;
  };
  const std::vector<Case> cases = {
      {"duplicates all go", Ids({A, B, A, C}), Ids({A}), Ids({B, C})},
      {"several unwanted", Ids({A, B, C, D, B}), Ids({D, B}), Ids({A, C})},
      {"nothing unwanted present", Ids({A, B}), Ids({C}), Ids({A, B})},
      {"everything unwanted", Ids({A, A, B}), Ids({B, A}), Ids({})},
      {"empty list", Ids({}), Ids({A}), Ids({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectIdArray ids = c.ids;
    RemoveIds(ids, c.unwanted);
    EXPECT_EQ(ids, c.left);
  }
}

TEST(ModuleResourceScopeTest, PushesTheModuleHandleAndPopsItAlsoOnAnException) {
  frame_test::Attach();
  const size_t depth = acDocManager->resourceDepth();
  {
    CModuleResourceScope outer;
    EXPECT_EQ(acDocManager->topResourceHandle(), BanModule::ResourceHandle());
    EXPECT_EQ(acDocManager->resourceDepth(), depth + 1);
    try {
      CModuleResourceScope inner;
      EXPECT_EQ(acDocManager->resourceDepth(), depth + 2);
      throw std::runtime_error("dialog failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(acDocManager->resourceDepth(), depth + 1);
  }
  EXPECT_EQ(acDocManager->resourceDepth(), depth);
  EXPECT_TRUE(acDocManager->stackErrors().empty());
  frame_test::Detach();
}

}  // namespace
