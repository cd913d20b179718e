// Shared by the excavation and basement tests: the logic tests' drawing and transcript over a
// project with an excavation and a basement-range component on the ground floor, a slab there and
// one on a floor without either, isolated foundations with their bottoms, outward widths and
// cushions; the excavation and basement operations (keys 84, 85), the other modules' operations
// and the suite's component selection; builders of foundations and outer-wall outlines.
#pragma once

#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzCommonUi/ui_callbacks.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"

namespace dkw_test {

enum Com {
  kBan = 1, kDkw = 2, kBaseRoom = 3, kUpperBan = 4, kOuterWall = 31, kDljc = 42, kDljcNoItems = 43, kPileCap = 44,
  kFrameBeam = 45, kJcl = 46, kTxjc = 47, kRaft = 48,
};

// Excavation: top -300, bottom -3000, working face 300, slope coefficient 0.5, outward width 800
// by its calculation items. DJ-1: bottom -1800, outward width 400, cushions of 100 under and 150
// beside it. DJ-2: bottom -2000, no calculation items or bill. The pile cap's bottom (0) lies
// above the excavation's top.
inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '第2层', 3.6);"
         L"INSERT INTO components VALUES"
         L" (1, 401, 'B-120', 1, NULL), (2, 1301, 'DKW-1', 1, NULL), (3, 1302, 'DXS-1', 1, NULL),"
         L" (4, 401, 'B-120', 2, NULL), (31, 302, 'WQ-250', 1, NULL), (42, 503, 'DJ-1', 1, NULL),"
         L" (43, 504, 'DJ-2', 1, NULL), (44, 509, 'CT-1', 1, NULL), (45, 101, 'KL-1', 1, NULL),"
         L" (46, 104, 'JCL-1', 1, NULL), (47, 502, 'TJ-1', 1, NULL), (48, 507, 'MJ-1', 1, NULL);"
         L"INSERT INTO component_attributes VALUES"
         L" (1, 'dbg', '3600'), (2, 'jdbg', '-3000'), (2, 'jcdbg', '-300'), (2, 'gzmk', '300'), (2, 'FPXS', '0.5'),"
         L" (3, 'jdbg', '-4500'), (3, 'dbg', '-300'), (42, 'jdbg', '-1800'), (42, 'hd', '600'),"
         L" (43, 'jdbg', '-2000'), (43, 'hd', '800'), (44, 'jdbg', '0'), (44, 'hd', '600'),"
         L" (46, 'dbg', '-600'), (46, 'hd', '700'), (47, 'jdbg', '-1200'), (48, 'jdbg', '-1500');"
         L"INSERT INTO component_bill_rows VALUES (42, 1, '垫层', ''),"
         L" (42, 2, 'C15混凝土垫层', '垫层厚度\\100;垫层相对位置\\底'),"
         L" (42, 3, 'C15混凝土垫层', '垫层厚度\\150;垫层相对位置\\侧');"
         L"INSERT INTO component_calc_items VALUES (2, '挖土方', '土方底部外伸宽度', '800'),"
         L" (42, '挖土方', '土方底部外伸宽度', '400');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '2');";
}

using logic_test::Rect;

class DkwTest : public logic_test::LogicTest {
 protected:
  void SetUp() override {
    LogicTest::SetUp();
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << error.ToUtf8();
    QzForeignOps::Register();
    CDKWOpBase::Instance();
    CBaseRoomOpBase::Instance();
    SubCallBack::SubUIControl::SetReSetUI_SelComponent(&SubCallBack::SubUIControl::SelComponentInProject);
  }
  void TearDown() override {
    SubCallBack::SubUIControl::SetReSetUI_SelComponent(nullptr);
    CBaseRoomOpBase::ReleaseInstance();
    CDKWOpBase::ReleaseInstance();
    QzForeignOps::Unregister();
    LogicTest::TearDown();
  }

  // A square isolated foundation of that side centred on (x, y); side 0 gives one without outline.
  AcDbObjectId Foundation(double x, double y, double side, int comId = kDljc) {
    return Add(new CQzAcDljc(AcGePoint3d(x, y, 0), side, side), comId);
  }
  AcDbObjectId OuterWallOutline(const AcDbPolyline& loop, int comId = kOuterWall) {
    return Add(new CQzAcWQWBX(loop), comId);
  }
  AcDbObjectIdArray OfKey(int key) {
    AcDbObjectIdArray ids;
    TKPubFun::GetObjsOfKey(&db, key, ids);
    return ids;
  }

  CCompLogicBan& logic = *CCompLogicBan::Instance();
};

}  // namespace dkw_test
