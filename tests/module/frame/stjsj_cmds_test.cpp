// The sump-pit commands hand the axis alignment what stands in the drawing for the pit they
// made: the pieces of a pit cut along the rafts under it, never the drawn pit the cut replaced.
#include <string>

#include "arx/db/polyline.h"
#include "frame/CmdsBanCommands.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/interact_axis.h"

namespace {

// Rafts MJ-A (bottom -1000) and MJ-B (bottom -1500), the sump pit JSJ-1 current.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
    L"INSERT INTO components VALUES (7, 507, 'MJ-A', 1, NULL), (8, 507, 'MJ-B', 1, NULL), (21, 511, 'JSJ-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (7, 'jdbg', '-1000'), (8, 'jdbg', '-1500');"
    L"INSERT INTO settings VALUES ('current_component', '21');";

using logic_test::Rect;

// Two rafts of different depth meet at x = 6000, A from 0 to 6000 and B from 6000 to 12000. The
// difference in depth is what makes a pit across the joint fall into pieces.
class StjsjCmdsTest : public dialogs_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(kProject, 1);
    CTKComponentManager::Instance()->SetCurComID(21);
    // Only the id of raft A is kept, since the command is answered with that raft in both cases,
    // even when the pit reaches over to B.
    a = Raft(Rect(0, 0, 6000, 4000), 7);
    Raft(Rect(6000, 0, 12000, 4000), 8);
    CCorrectByAxis::ClearCalls();
  }
  AcDbObjectId Raft(const AcDbPolyline& outline, int com) {
    auto* raft = new CQzAcMtjc(outline);
    EXPECT_TRUE(raft->SetComId(com));
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, raft), Acad::eOk);
    raft->close();
    return id;
  }
  // Lists the pits now in the model space. An erased pit is not in it, so comparing with this list
  // shows that no replaced pit was handed on.
  AcDbObjectIdArray Pits() const {
    AcDbObjectIdArray all, pits;
    db->modelSpaceIds(all);
    for (const AcDbObjectId& id : all)
      if (QzFun::ent::IsKindOf(id, CQzAcSTJSJ::desc())) pits.append(id);
    return pits;
  }
  AcDbObjectId a;
};

TEST_F(StjsjCmdsTest, ACutPitIsAlignedByItsPieces) {
  struct Case {
    const char* name;
    const wchar_t* corner1;
    const wchar_t* corner2;
    int pits;
  };
  // The first pit spans x 4000 to 8000 and is cut at 6000 into one piece on A and one on B. The
  // second spans 1000 to 2000, well within A, and stays whole.
  const Case cases[] = {
      {"across A and B: two pieces", L"4000,500", L"8000,3500", 2},
      {"on A alone: the pit itself", L"1000,500", L"2000,1500", 1},
  };
  for (const Case& c : cases) {
    // The pits of the previous case go first, because the expected ids are all the pits in the
    // drawing.
    for (const AcDbObjectId& id : Pits()) QzFun::ent::Erase(id);
    CCorrectByAxis::ClearCalls();
    // The answers are queued in the order the command needs them: the first dialog, the raft, two
    // opposite corners, then the second dialog. Dialogs and command line have separate scripts.
    script->Click(IDD_DLG_JSJ, IDOK);
    commandLine->Answer(std::wstring(L"@") + a.handle().text().GetString());
    commandLine->Answer(c.corner1);
    commandLine->Answer(c.corner2);
    script->Click(IDD_DLG_JSJPD, IDOK);
    CCmdsBanCommands::Instance()->DrawStjsjFree();
    // An assertion that stops the test, because the next line reads the first call.
    ASSERT_EQ(CCorrectByAxis::Calls().size(), 1u) << c.name;
    // The two lists must agree in order as well as in content.
    EXPECT_EQ(CCorrectByAxis::Calls()[0].ids, Pits()) << c.name;
    EXPECT_EQ(Pits().length(), c.pits) << c.name;
  }
  ExpectCleanRun();
}

}  // namespace
