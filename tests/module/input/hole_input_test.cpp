// One pass of the slab-hole input with the module loaded: the outline drawn in the bar's shape,
// what each Esc returns, which outlines the caller gets to erase, and the bar's shapes enabled
// again only while a slab is asked.
#include <vector>

#include "dialogs/DlgHole.h"
#include "dialogs/ManageDlgBan.h"
#include "input/CADInterCmnBan.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzEntBase/ban.h"

namespace dialogs_test {
namespace {

constexpr const wchar_t* kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (6, 407, 'BD-1', 1, NULL);"
    L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '6');";

class HoleInputTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(kProject, 1);
    auto* ban = new CQzAcBan();
    ban->SetBound(logic_test::Rect(0, 0, 6000, 4000));
    ban->SetComId(1);
    ASSERT_EQ(db->appendToModelSpace(slab, ban), Acad::eOk);
    ban->close();
    bar = static_cast<CDlgHole*>(CManageDlgBan::Instance()->ShowHoleDlg());
    ASSERT_NE(bar, nullptr);
  }
  std::wstring Pick() const { return std::wstring(L"@") + slab.handle().text().GetString(); }
  static AcDbPolyline Copy(AcDbObjectId id) {
    AcDbPolyline copy;
    AcDbPolyline* pl = nullptr;
    if (acdbOpenObject(pl, id, AcDb::kForRead) == Acad::eOk) {
      copy = *pl;
      pl->close();
    }
    return copy;
  }

  AcDbObjectId slab;
  CDlgHole* bar = nullptr;
};

TEST_F(HoleInputTest, OnePassGivesItsOutlineAndStatus) {
  struct Case {
    const char* name;
    UINT shape;
    std::vector<std::wstring> answers;
    int status;
    int outlines;   // handed to the caller
    unsigned verts; // of the outline, when there is one
  } cases[] = {
      {"rectangle turned", IDC_RADIO_HOLE_RECT, {Pick(), L"1000,1000", L"2000,1500", L"30"}, RTNORM, 1, 4},
      {"rectangle, Esc at the turn", IDC_RADIO_HOLE_RECT, {Pick(), L"1000,1000", L"2000,1500", L"*cancel*"}, RTCAN, 1, 4},
      {"rectangle, Esc at the second corner", IDC_RADIO_HOLE_RECT, {Pick(), L"1000,1000", L"*cancel*"}, RTCAN, 0, 0},
      {"circle", IDC_RADIO_HOLE_CIRCLE, {Pick(), L"3000,2000", L"500"}, RTNORM, 1, 2},
      {"circle, Esc at the radius", IDC_RADIO_HOLE_CIRCLE, {Pick(), L"3000,2000", L"*cancel*"}, RTCAN, 0, 0},
      {"free outline ended with Enter", IDC_RADIO_HOLE_YX, {Pick(), L"100,100", L"900,100", L"500,900", L""}, RTNORM, 1, 3},
      {"free outline, Esc at its first point", IDC_RADIO_HOLE_YX, {Pick(), L"*cancel*"}, RTCAN, 0, 0},
      {"Esc at the slab", IDC_RADIO_HOLE_RECT, {L"*cancel*"}, RTERROR, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script->Click(IDD_DLG_HOLE, c.shape);
    for (const std::wstring& a : c.answers) commandLine->Answer(a);
    AcDbObjectId picked;
    AcArray<AcDbObjectId> outlines;
    EXPECT_EQ(CCADInterCmnBan::Instance()->InputBanHole(picked, outlines), c.status);
    EXPECT_EQ(picked, c.status == RTNORM ? slab : AcDbObjectId());
    ASSERT_EQ(outlines.length(), c.outlines);
    if (c.outlines) {
      const AcDbPolyline pl = Copy(outlines[0]);
      EXPECT_TRUE(pl.isClosed());
      EXPECT_EQ(pl.numVerts(), c.verts);
    }
    // The shapes are off from the slab's pick on, and on again for the next slab.
    EXPECT_EQ(Probe(IDD_DLG_HOLE, IDC_RADIO_HOLE_RECT).enabled, c.status == RTERROR);
    bar->EnableShapeRadios(TRUE);
  }
  ExpectCleanRun();
}

}  // namespace
}  // namespace dialogs_test
