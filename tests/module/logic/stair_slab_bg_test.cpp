// A stair slab that follows its component has one elevation, whichever way it is read: through
// the slab queries (the component's default elevation) or through the logic (its bottom-elevation
// attribute), under every elevation mode the project may give the type.
#include <string>

#include "logic/CompLogicBan.h"
#include "module/logic/logic_fixture.h"

namespace {

using namespace logic_test;

class StairSlabBGTest : public LogicTest {};

TEST_F(StairSlabBGTest, BothReadingsAgreeUnderEveryProjectMode) {
  for (const wchar_t* mode : {L"NULL", L"1", L"2", L"3"}) {
    CString error;
    CString sql(ProjectSql());
    sql += CString(L"INSERT INTO type_settings VALUES (408, ") + mode + L", 0);";
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql, error)) << error.ToUtf8();
    const AcDbObjectId slab = AddDot<CQzAcTiBan>(kTiBan);
    double byQuery = -1.0, byLogic = -2.0;
    ASSERT_EQ(GetTiBanBG(slab, byQuery), 1);
    CCompLogicBan::Instance()->GetTiBanBG(slab, byLogic);
    EXPECT_DOUBLE_EQ(byQuery, 200.0) << CString(mode).ToUtf8();
    EXPECT_DOUBLE_EQ(byLogic, byQuery) << CString(mode).ToUtf8();
  }
}

}  // namespace
