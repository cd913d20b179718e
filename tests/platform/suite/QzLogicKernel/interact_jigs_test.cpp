// The outline jig gives its entity a closed outline or leaves it untouched; the insertion jig
// places moved copies of its template.
#include "suite/QzLogicKernel/interact_jigs.h"

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/foreign.h"

namespace {

using interact_test::InteractTest;

// Feeds queued points and keywords to the two jigs and checks what they leave behind. The outline
// jig writes to its entity once an outline is accepted; a refused outline starts the input over
// within the same doIt call, and a cancel leaves the entity without vertices. The insertion jig
// works from a template on the stack and adds copies of it to the drawing.
class JigTest : public InteractTest {};

TEST_F(JigTest, OutlineJigRedrawsOutlinesWithoutAreaOrCrossingThemselves) {
  // The first four points enclose 0 by signed area. The second four give 500000, so they pass the
  // area test and are refused for crossing at about (667, 667). The third is the square of 1000
  // whose area is checked below.
  Answers({L"0,0", L"1000,1000", L"1000,0", L"0,1000", L"",  // a bow tie: no area
           L"0,0", L"2000,0", L"0,1000", L"1000,1000", L"",  // crossing itself
           L"0,0", L"1000,0", L"1000,1000", L"0,1000", L""});
  CQzAcBan slab;
  CQzAreaEntJig jig;
  jig.SetEnt(&slab);
  EXPECT_EQ(jig.doIt(), AcEdJig::kNormal);
  EXPECT_NEAR(slab.GetAreaValue(), 1e6, 1e-6);
  EXPECT_NE(transcript.find("面积过小"), std::string::npos);
  EXPECT_NE(transcript.find("轮廓不能自相交"), std::string::npos);
  EXPECT_NE(transcript.find("请输入下一点[圆弧(A)/闭合(C)/回退(U)]<回车闭合>:"), std::string::npos);
}

TEST_F(JigTest, OutlineJigEndingsLeaveTheEntityAsItWas) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    int status;
  };
  const Case cases[] = {
      {"Enter before any point", {L""}, AcEdJig::kNull},
      {"Esc at the first point", {L"*cancel*"}, AcEdJig::kCancel},
      {"Esc after three points", {L"0,0", L"10,0", L"10,10", L"*cancel*"}, AcEdJig::kCancel},
      {"Esc in an arc", {L"0,0", L"10,0", L"A", L"*cancel*"}, AcEdJig::kCancel},
      {"answers run out", {L"0,0", L"10,0"}, AcEdJig::kCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses a new slab, so any vertex found afterwards came from points entered before
    // the ending.
    Answers(c.answers);
    CQzAcBan slab;
    CQzAreaEntJig jig;
    jig.SetEnt(&slab);
    EXPECT_EQ(jig.doIt(), c.status);
    EXPECT_EQ(slab.numVerts(), 0u);
  }
}

TEST_F(JigTest, InsertionJigPlacesAMovedCopy) {
  // The cancel ends the placing after one copy is in; doIt still answers kNormal because something
  // was placed.
  Answers({L"500,800", L"*cancel*"});
  CQzAcPole column(AcGePoint3d(0, 0, 0), 400, 400);
  CQzDotEntJigBase jig;
  jig.SetEnt(&column);
  EXPECT_EQ(jig.doIt(), AcEdJig::kNormal);
  AcDbObjectIdArray ids;
  jig.GetIds(ids);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(jig.GetInsertPt(), AcGePoint3d(500, 800, 0));
  CQzAcPole* placed = nullptr;
  ASSERT_EQ(acdbOpenObject(placed, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(placed->GetInsertPt(), AcGePoint3d(500, 800, 0));
  // An object opened by id stays open until closed, and an open one blocks later opens for write.
  placed->close();
  EXPECT_EQ(column.GetInsertPt(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(Live(), ids);
}

}  // namespace
