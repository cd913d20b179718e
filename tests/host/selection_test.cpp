// Selections: picks by handle, windows and crossings against what entities draw, filters,
// the pick-first set, and the entity walk.
#include <memory>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/db/tables.h"
#include "arx/ed/command_stack.h"
#include "arx/ed/selection.h"
#include "arx/ed/view.h"
#include "editor_fixture.h"

namespace {

class SelectionTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    db = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    AcEdView::reset();
    AcEdSelection::clearAll();

    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* off = new AcDbLayerTableRecord();
    off->setName(L"OFF");
    off->setIsOff(true);
    ASSERT_EQ(layers->add(off), Acad::eOk);
    off->close();
    layers->close();

    inside = Add(new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 4, 0)));
    crossing = Add(new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(20, 5, 0)));
    // Its extents overlap the window, the line itself passes beside it.
    beside = Add(new AcDbLine(AcGePoint3d(-10, 4, 0), AcGePoint3d(4, 18, 0)));
    enclosing = Add(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 0, 1), 50.0));
    auto* arc = new AcDbArc(AcGePoint3d(5, -2, 0), 4.0, 0.0, 3.14159265358979323846);
    arcCrossing = Add(arc);  // its top reaches y = 2
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(2, 2));
    pl->addVertexAt(1, AcGePoint2d(3, 2));
    pl->addVertexAt(2, AcGePoint2d(3, 3));
    pl->setClosed(true);
    polyInside = Add(pl);
    auto* hidden = new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(3, 3, 0));
    hidden->setLayer(L"OFF");
    onOffLayer = Add(hidden);
  }
  void TearDown() override {
    AcEdSelection::clearAll();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    EditorTest::TearDown();
  }

  AcDbObjectId Add(AcDbEntity* e) {
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, e), Acad::eOk);
    e->close();
    return id;
  }
  std::string H(AcDbObjectId id) { return id.handle().text().ToUtf8(); }

  std::vector<AcDbObjectId> Select(const std::string& answers, int expected = RTNORM) {
    Answers(answers);
    ads_name ss;
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), expected) << answers;
    std::vector<AcDbObjectId> ids = AcEdSelection::members(ss);
    acedSSFree(ss);
    return ids;
  }

  std::unique_ptr<AcDbDatabase> db;
  AcDbObjectId inside, crossing, beside, enclosing, arcCrossing, polyInside, onOffLayer;
};

using Ids = std::vector<AcDbObjectId>;

TEST_F(SelectionTest, WindowTakesWhatLiesInsideCrossingAlsoWhatCutsIt) {
  EXPECT_EQ(Select("W 0,0 10,10\n\n"), (Ids{inside, polyInside}));
  EXPECT_EQ(Select("C 10,10 0,0\n\n"), (Ids{inside, crossing, arcCrossing, polyInside}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(SelectionTest, PicksByHandleSkipHiddenAndUnknownEntities) {
  EXPECT_EQ(Select("@" + H(crossing) + " @" + H(onOffLayer) + " @FFFF\n@" + H(inside) + " 2,2\n\n"),
            (Ids{crossing, inside}));
  EXPECT_NE(transcript.find("1 found"), std::string::npos);
}

TEST_F(SelectionTest, PicksOutsideTheViewAreMisses) {
  AcEdView::set(0, 0, 10, 10);
  EXPECT_EQ(Select("@" + H(beside) + "\n@" + H(inside) + "\n\n"), (Ids{inside}));
}

TEST_F(SelectionTest, EnterWithNothingSelectedAndEsc) {
  EXPECT_TRUE(Select("\n", RTERROR).empty());
  EXPECT_TRUE(Select("@" + H(inside) + "\n*cancel*\n", RTCAN).empty());
  EXPECT_EQ(AcEdSelection::liveSets(), 0u);
}

TEST_F(SelectionTest, WrongAnswerIsAScriptError) {
  Select("10,10\n", RTCAN);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 1);
}

TEST_F(SelectionTest, AllWithFilters) {
  auto selectAll = [&](resbuf* filter) {
    ads_name ss;
    std::vector<AcDbObjectId> ids;
    if (acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM) {
      ids = AcEdSelection::members(ss);
      acedSSFree(ss);
    }
    acutRelRb(filter);
    return ids;
  };
  // "X" looks at the whole drawing, hidden layers included.
  EXPECT_EQ(selectAll(acutBuildList(RTDXF0, L"line", 0)), (Ids{inside, crossing, beside, onOffLayer}));
  EXPECT_EQ(selectAll(acutBuildList(RTDXF0, L"ARC,lwPolyline", 0)), (Ids{arcCrossing, polyInside}));
  EXPECT_EQ(selectAll(acutBuildList(-4, L"<or", RTDXF0, L"CIRCLE", 8, L"off", -4, L"or>", 0)),
            (Ids{enclosing, onOffLayer}));
  EXPECT_EQ(selectAll(acutBuildList(-4, L"<not", RTDXF0, L"LINE", -4, L"not>", 0)),
            (Ids{enclosing, arcCrossing, polyInside}));
  // A group the filter cannot test refuses the selection instead of ignoring the group.
  EXPECT_TRUE(selectAll(acutBuildList(RTDXF0, L"LINE", 40, 5.0, 0)).empty());
  EXPECT_TRUE(selectAll(acutBuildList(-4, L"<or", RTDXF0, L"LINE", 0)).empty());
}

TEST_F(SelectionTest, PickFirstSetServesUsePicksetCommandsAndModeI) {
  std::wstring bad;
  EXPECT_FALSE(AcEdSelection::setPickFirstByHandles({Utf8ToWide(H(inside)), L"FFFF"}, bad));
  EXPECT_EQ(bad, L"FFFF");
  ASSERT_TRUE(AcEdSelection::setPickFirstByHandles({Utf8ToWide(H(inside))}, bad));
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"_I", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(AcEdSelection::members(ss), (Ids{inside}));
  acedSSFree(ss);

  // A command registered with the pick-set flag takes it without asking.
  Answers("");
  AcEdSession::instance().beginCommand(L"PICKY", ACRX_CMD_USEPICKSET);
  ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(AcEdSelection::members(ss), (Ids{inside}));
  acedSSFree(ss);
  AcEdSession::instance().endCommand();
  EXPECT_TRUE(errors.empty());
}

TEST_F(SelectionTest, EntitySelectionByHandle) {
  Answers("@" + H(crossing) + "\n@" + H(inside) + " 2,2\n@" + H(onOffLayer) + "\n\n");
  ads_name en;
  ads_point pt;
  ASSERT_EQ(acedEntSel(L"\n选择板:", en, pt), RTNORM);
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, en), Acad::eOk);
  EXPECT_EQ(id, crossing);
  EXPECT_DOUBLE_EQ(pt[0], 12.5);  // no point given: the middle of what it draws
  ASSERT_EQ(acedEntSel(L"\n选择板:", en, pt), RTNORM);
  EXPECT_DOUBLE_EQ(pt[0], 2.0);
  EXPECT_EQ(acedEntSel(L"\n选择板:", en, pt), RTERROR);
  EXPECT_EQ(acedEntSel(L"\n选择板:", en, pt), RTNONE);
}

TEST_F(SelectionTest, EntityWalkFollowsCreationOrder) {
  Ids walked;
  ads_name cur = {0, 0}, next;
  while (acdbEntNext(cur, next) == RTNORM) {
    AcDbObjectId id;
    acdbGetObjectId(id, next);
    walked.push_back(id);
    cur[0] = next[0];
    cur[1] = next[1];
  }
  EXPECT_EQ(walked, (Ids{inside, crossing, beside, enclosing, arcCrossing, polyInside, onOffLayer}));
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  AcDbObjectId id;
  acdbGetObjectId(id, last);
  EXPECT_EQ(id, onOffLayer);
}

struct Wild {
  const wchar_t* text;
  const wchar_t* pattern;
  bool match;
};

TEST(WcMatch, Patterns) {
  const Wild cases[] = {
      {L"LINE", L"LINE", true},     {L"LINE", L"LINES", false},  {L"QZ_板", L"QZ_*", true},
      {L"A1", L"@#", true},         {L"AB", L"@#", false},       {L"A-B", L"A.B", true},
      {L"ARC", L"LINE,ARC", true},  {L"ARC", L"~ARC", false},    {L"CIRCLE", L"~ARC", true},
      {L"B", L"[A-C]", true},       {L"D", L"[~A-C]", true},     {L"A,B", L"A`,B", true},
      {L"ABC", L"A?C", true},       {L"", L"*", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(acutWcMatch(c.text, c.pattern) == RTNORM, c.match)
        << WideToUtf8(c.text) << " ~ " << WideToUtf8(c.pattern);
}

}  // namespace
