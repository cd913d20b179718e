// The components service: the floor's elevation display for a type, the
// attributes a component shows, and a raft's earthwork sizes.
#include <gtest/gtest.h>

#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Loads a small project with two floors and two components of type 507, then queries the
// components service and compares what it writes to its output arguments. The service gets no
// project handed to it and answers from the shared component manager, so the project must be
// loaded before a query and closed afterwards. Component 7 holds three attributes and component 8
// just one, which separates stored values from the caller's presets.
class ComsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
        L"INSERT INTO floors VALUES (1, 'F1', -4.25), (2, 'F2', 3.6);"
        L"INSERT INTO components VALUES (7, 507, 'MJ', 1, NULL), (8, 507, 'MJ-2', 1, NULL);"
        L"INSERT INTO component_attributes VALUES (7, 'jdbg', '-5000'), (7, 'gzmk', '400'), (7, 'FPXS', '0.33'),"
        L" (8, 'gzmk', '250');"
        L"INSERT INTO type_settings VALUES (507, NULL, 1);"
        L"INSERT INTO settings VALUES ('current_floor', '1');",
        error))
        << error.ToUtf8();
  }
  void TearDown() override { CTKComponentManager::Instance()->CloseProject(); }
  CComsService* svc = CComsService::Instance();
};

TEST_F(ComsServiceTest, FloorDisplayOfATypeOnTheCurrentOrAGivenFloor) {
  int base = 0, mode = 0;
  ASSERT_EQ(svc->GetCurFloorBGInfo_ComType(507, -1000, base, mode), 1);
  EXPECT_EQ(base, -4250);
  EXPECT_EQ(mode, 1);
  ASSERT_EQ(svc->GetCurFloorBGInfo_ComType(401, 2, base, mode), 1);
  EXPECT_EQ(base, 3600);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(svc->GetCurFloorBGInfo_ComType(507, 9, base, mode), 0);
}

TEST_F(ComsServiceTest, ShownAttributesCarryTheirDisplayNames) {
  CParms parms;
  ASSERT_EQ(svc->GetGJDisAttParm(7, parms), 1);
  // The order of the list is not the order in which the attributes were inserted.
  EXPECT_EQ(parms.GetParmsInfo(1), CString(L"FPXS=0.33;gzmk=400;jdbg=-5000;"));
  EXPECT_EQ(parms.LookUp(L"jdbg")->GetParmDisName(), CString(L"基底标高"));
  EXPECT_EQ(svc->GetGJDisAttParm(99, parms), 0);
}

TEST_F(ComsServiceTest, RaftEarthworkSizesReplaceOnlyWhatTheComponentHolds) {
  double width = 300, coefficient = 0;
  int flag = -1;
  ASSERT_EQ(svc->GetMTJ_WTFFJCC(7, width, coefficient, flag), 1);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(coefficient, 0.33);
  EXPECT_EQ(flag, 1);
  // The first call overwrote these, so they are preset again. Component 8 has no FPXS, so the
  // coefficient must stay 0 and the flag must drop from 1 to 0.
  width = 300, coefficient = 0;
  ASSERT_EQ(svc->GetMTJ_WTFFJCC(8, width, coefficient, flag), 1);
  EXPECT_EQ(width, 250);
  EXPECT_EQ(coefficient, 0);
  EXPECT_EQ(flag, 0);
}

}  // namespace
