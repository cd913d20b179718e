// The scopes an input holds for its span give back what they changed: system variables, command
// echo, highlight, vertex markers, the view, hidden and temporary entities.
#include "suite/QzArxCore/interact_scopes.h"

#include "arx/db/entity.h"
#include "arx/db/resbuf.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_view.h"

namespace {

using interact_test::InteractTest;

// Opens scope objects in inner blocks, checks their effect while they live, and checks after the
// block that the earlier state is back. Much of that state is shared by the session (system
// variables, view, marker list, highlight and zoom logs), so the tests note the starting value or
// clear the log first. The last tests also cover nested scopes and the copying and filtering of
// entity lists.
int IntVar(const wchar_t* name) {
  resbuf rb{};
  EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
  return rb.resval.rint;
}

class ScopesTest : public InteractTest {};

TEST_F(ScopesTest, SystemVariablesComeBackToTheirFirstValue) {
  const int osmode = IntVar(L"OSMODE"), echo = IntVar(L"CMDECHO");
  {
    CQZSystemVar vars;
    QzCls::cad::CCloseCmdEcho quiet;
    EXPECT_EQ(vars.SetOsMode(0), 1);
    // OSMODE is set twice on purpose: the scope must give back the value found before the first
    // change, not the 0 written in between.
    EXPECT_EQ(vars.SetOsMode(33), 1);
    EXPECT_EQ(IntVar(L"OSMODE"), 33);
    EXPECT_EQ(IntVar(L"CMDECHO"), 0);
    // An unknown variable is reported by 0 and does not disturb what the scope has to restore.
    EXPECT_EQ(vars.SetIntVar(L"NOSUCHVAR", 1), 0);
  }
  EXPECT_EQ(IntVar(L"OSMODE"), osmode);
  EXPECT_EQ(IntVar(L"CMDECHO"), echo);
}

TEST_F(ScopesTest, HighlightAndMarkersEndWithTheScope) {
  const AcDbObjectId a = Line(0, 0, 100, 0), b = Line(0, 100, 100, 100);
  // The log is shared and keeps earlier entries, so it is emptied for the exact count below.
  acdbClearHighlightLog();
  {
    CHighLightManager highlight(AcDbObjectIdArray{a});
    highlight.Append(b);
    // A second request for the same line must add nothing: two entities make two "on" and two
    // "off" entries, four in all.
    highlight.Append(a);
    CVertexManager markers;
    markers.AddVertex(AcGePoint3d(5, 5, 0), 200.0);
    EXPECT_EQ(CVertexManager::Shown().size(), 1u);
  }
  EXPECT_TRUE(CVertexManager::Shown().empty());
  const auto& log = acdbHighlightLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_TRUE(log[0].on && log[1].on);
  EXPECT_FALSE(log[2].on || log[3].on);
  // The log shows only the calls made; the entity itself is asked as well.
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, a, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(e->isHighlighted());
  e->close();
}

TEST_F(ScopesTest, ZoomShowsTheEntitiesAndGivesTheViewBack) {
  AcEdView::set(0, 0, 100, 100);
  const AcDbObjectId far = Line(1000, 1000, 3000, 1000);
  QzCls::cad::CZoom::ClearLog();
  {
    QzCls::cad::CZoom zoom(AcDbObjectIdArray{far});
    EXPECT_TRUE(zoom.Zoomed());
    const AcEdView::Window& w = AcEdView::current();
    // The line runs from 1000 to 3000 in x, and the view gets 500 more at either end.
    EXPECT_DOUBLE_EQ(w.minX, 500.0);
    EXPECT_DOUBLE_EQ(w.maxX, 3500.0);
    EXPECT_DOUBLE_EQ(w.minY, 500.0);  // a flat line still gets a view 1000 high
    EXPECT_DOUBLE_EQ(w.maxY, 1500.0);
  }
  EXPECT_DOUBLE_EQ(AcEdView::current().maxX, 100.0);
  ASSERT_EQ(QzCls::cad::CZoom::Log().size(), 1u);
  // The entry is written by the zoom but marked restored when the scope ends, so it is read after
  // the block.
  EXPECT_TRUE(QzCls::cad::CZoom::Log()[0].restored);

  // With no entity there is nothing to show, and the zoom reports that it left the view alone.
  QzCls::cad::CZoom nothing(AcDbObjectIdArray{});
  EXPECT_FALSE(nothing.Zoomed());
}

TEST_F(ScopesTest, HiddenEntitiesShowAgainAndTemporaryOnesGo) {
  const AcDbObjectId shown = Line(0, 0, 100, 0), temp = Line(0, 50, 100, 50);
  auto* already = new AcDbLine(AcGePoint3d(0, 90, 0), AcGePoint3d(100, 90, 0));
  // This line is invisible before the scope begins. The scope must therefore remember the
  // visibility it found rather than make everything visible at its end.
  already->setVisibility(AcDb::kInvisible);
  const AcDbObjectId invisible = Append(already);
  {
    QzCls::ent::CHideEnt hide(AcDbObjectIdArray{shown, invisible});
    QzCls::ent::CEraseEnt erase(temp);
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, shown, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->visibility(), AcDb::kInvisible);
    e->close();
  }
  // Unlike the hidden lines, the entity given to the erasing scope does not come back: it is
  // erased when the block ends.
  EXPECT_TRUE(temp.isErased());
  for (auto [id, visible] : {std::pair{shown, AcDb::kVisible}, std::pair{invisible, AcDb::kInvisible}}) {
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->visibility(), visible);
    e->close();
  }
}

TEST_F(ScopesTest, CopiesOfCurvesAreNewEntitiesAndTheOriginalsStayAsTheyWere) {
  auto* red = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  red->setColorIndex(1);
  const AcDbObjectId line = Append(red), gone = Line(0, 50, 100, 50);
  QzFun::ent::Erase(gone);
  AcDbObjectIdArray clones;
  // The erased and the null id are passed over without making the call fail, so one clone comes
  // from three ids.
  EXPECT_EQ(QzFun::ent::CloneObjectSS(AcDbObjectIdArray{line, gone, AcDbObjectId()}, clones), 1);
  ASSERT_EQ(clones.length(), 1);
  EXPECT_NE(clones[0], line);
  AcDbLine* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, clones[0], AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(copy->colorIndex(), 1);
  EXPECT_TRUE(copy->endPoint().isEqualTo(AcGePoint3d(100, 0, 0)));
  // Moving the copy's end to 200 would also move the original's if the two shared geometry.
  copy->setEndPoint(AcGePoint3d(200, 0, 0));
  copy->close();
  AcDbLine* original = nullptr;
  ASSERT_EQ(acdbOpenObject(original, line, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(original->endPoint().isEqualTo(AcGePoint3d(100, 0, 0))) << "changing the copy leaves the original";
  original->close();

  // The list already holds an entry, which shows that valid ids are added behind it and the list
  // is not cleared.
  AcDbObjectIdArray valid{clones[0]};
  EXPECT_EQ(QzFun::ent::GetObjectValid(AcDbObjectIdArray{line, gone, AcDbObjectId()}, valid), 1);
  EXPECT_EQ(valid, (AcDbObjectIdArray{clones[0], line})) << "appended after what the list held";
}

TEST_F(ScopesTest, SuiteSnapsComeBackAsEachScopeFoundThemAndOsmodeStays) {
  const int osmode = IntVar(L"OSMODE");
  ASSERT_TRUE(CHideQZOsnap::IsQZOsnapOn());
  {
    // The outer scope finds the snaps on and turns them on again at its end; the inner one finds
    // them off and so must leave them off, or it would undo the outer scope early.
    CHideQZOsnap outer;
    EXPECT_FALSE(CHideQZOsnap::IsQZOsnapOn());
    {
      CHideQZOsnap inner;
      EXPECT_FALSE(CHideQZOsnap::IsQZOsnapOn());
    }
    EXPECT_FALSE(CHideQZOsnap::IsQZOsnapOn()) << "the inner scope found them hidden";
    // The suite's own snaps are a switch apart from the system variable, which hiding them must
    // not touch.
    EXPECT_EQ(IntVar(L"OSMODE"), osmode);
  }
  EXPECT_TRUE(CHideQZOsnap::IsQZOsnapOn());
}

}  // namespace
