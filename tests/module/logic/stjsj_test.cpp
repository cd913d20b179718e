// Sump pits in the logic: the cut of a drawn pit along the rafts under it, the host a single pit
// keeps, and what the split, the merge and the setting refuse, on rafts whose bottoms differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "logic/CompLogicBan.h"
#include "logic_fixture.h"
#include "mfc/uidriver.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Pi/2, the slope an edge made by a cut must carry. It is compared with EXPECT_DOUBLE_EQ, so the
// digits have to stay at full double precision.
constexpr double kVertical = 1.5707963267948966;
// These ids are the primary keys of the rows in ProjectSql, so the two must be changed together.
// kPit2 exists in the project only when ProjectSql is called with withPit2 true, and kPitUpper is
// the one component on floor 2.
enum Com { kRaftA = 7, kRaftB = 8, kRaftC = 9, kPit = 21, kPit2 = 22, kPitUpper = 23 };

// Rafts with bottoms at -1000 (A), -1500 (B) and -999.8 (C, which rounds as A's does); sump pits on
// the first floor and one on the second, 3 m up.
const wchar_t* ProjectSql(bool withPit2 = true) {
  // Static so that the returned c_str() outlives the call. The next call assigns the string anew,
  // so a pointer from an earlier call must not be kept.
  static std::wstring sql;
  // The last statement is left open here; the line that adds component 22 also supplies the
  // closing semicolon in both of its branches.
  sql = L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 3.0);"
        L"INSERT INTO components VALUES (7, 507, 'MJ-A', 1, NULL), (8, 507, 'MJ-B', 1, NULL),"
        L" (9, 507, 'MJ-C', 1, NULL), (21, 511, 'JSJ-1', 1, NULL), (23, 511, 'JSJ-3', 2, NULL)";
  sql += withPit2 ? L", (22, 511, 'JSJ-2', 1, NULL);" : L";";
  // Rafts A and C differ by just 0.2 in their bottom, which is what the "not cut" case rests on.
  // The setting current_component = 21 is why a pit from DrawSTJSJ, which is given no component,
  // is expected to be of kPit.
  sql += L"INSERT INTO component_attributes VALUES (7, 'jdbg', '-1000'), (7, 'hd', '500'), (8, 'jdbg', '-1500'),"
         L" (8, 'hd', '500'), (9, 'jdbg', '-999.8'), (9, 'hd', '500');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '21');";
  return sql.c_str();
}

using logic_test::Rect;

// One slope per edge, in vertex order: value i belongs to the edge that starts at vertex i. Rect
// starts at its lower left corner and runs counterclockwise, so four values mean south, east,
// north, west.
AcGeDoubleArray Slopes(std::initializer_list<double> s) {
  AcGeDoubleArray a;
  for (double v : s) a.append(v);
  return a;
}

// A plain copy of one single pit's data, taken so that the entity can be closed before anything is
// checked. slopes[i] goes with the edge from vertices[i] to the next vertex, the last one wrapping
// round to the first.
struct SinglePit {
  std::vector<AcGePoint2d> vertices;
  std::vector<double> slopes;
  double bottom = 0.0;
  CString host;
};

// Records every message box and answers OK.
class Boxes : public CUiDriver {
 public:
  // The driver is swapped in for the lifetime of the object and the former one is put back by the
  // destructor, so a Boxes must live in the scope of the call it watches.
  Boxes() : previous_(AfxSetUiDriver(this)) {}
  ~Boxes() override { AfxSetUiDriver(previous_); }
  int MessageBox(const CString& text, const CString&, UINT) override {
    shown.push_back(text);
    return IDOK;
  }
  std::vector<CString> shown;

 private:
  CUiDriver* previous_;
};

// Lays out three rafts that share edges: B lies east of A along x = 6000 and C north of A along y
// = 4000. The coordinates in the tests are chosen against these two lines. Project, drawing and
// rafts are set up anew for each test.
class StjsjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The project comes before the rafts, because Raft expects SetComId to accept the component id
    // it is given.
    Load(true);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
    a = Raft(Rect(0, 0, 6000, 4000), kRaftA);
    b = Raft(Rect(6000, 0, 12000, 4000), kRaftB);
    c = Raft(Rect(0, 4000, 6000, 8000), kRaftC);
  }
  void TearDown() override {
    // The sink's lambda holds this fixture's address, so it has to go before the fixture is
    // destroyed.
    AcEdSession::instance().setTranscriptSink(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Fails a test in which an entity was left open, whether by a helper here or by the logic.
    // Whatever is opened or appended must therefore be closed again on the way.
    EXPECT_EQ(db.countOpenObjects(), 0);
    CTKComponentManager::Instance()->CloseProject();
  }
  // Can be called again in the middle of a test to exchange the project while the drawing stays;
  // that is how a pit is left without its component.
  static void Load(bool withPit2) {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(withPit2), error)) << error.ToUtf8();
  }

  // After the append the database owns the entity, which is still open and has to be closed. From
  // then on the tests hold nothing but its id and reopen it when they need it.
  AcDbObjectId Add(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbObjectId Raft(const AcDbPolyline& outline, int com) {
    auto* raft = new CQzAcMtjc(outline);
    EXPECT_TRUE(raft->SetComId(com));
    return Add(raft);
  }
  // A pit of single pits on the rectangles, each with four slopes of 0.5, bottom -2000, host A.
  AcDbObjectId Pit(int com, std::initializer_list<AcDbPolyline> outlines) {
    // Starts from an empty pit and merges in one temporary pit per rectangle, so single pit i is
    // the i-th rectangle. The temporaries live on the stack and never enter the drawing.
    auto* pit = new CQzAcSTJSJ();
    EXPECT_TRUE(pit->SetComId(com));
    for (const AcDbPolyline& o : outlines) {
      CQzAcSTJSJ one(o, Slopes({0.5, 0.5, 0.5, 0.5}), -2000.0);
      // Host A is written whatever the rectangle covers. A rectangle over B thus starts with a
      // host that does not lie under it, which the host test makes use of.
      one.SetMjHdlAt(0, Handle(a));
      pit->Merge(&one);
    }
    return Add(pit);
  }
  static CString Handle(const AcDbObjectId& id) { return QzFun::cad::Handle2Str(id); }

  // The live sump pits, in creation order.
  AcDbObjectIdArray Pits() const {
    // Called without its second argument, modelSpaceIds leaves erased entities out. Comparing two
    // of these lists therefore shows a pit that was added as well as one that was erased.
    AcDbObjectIdArray all, pits;
    db.modelSpaceIds(all);
    for (const AcDbObjectId& id : all)
      if (QzFun::ent::IsKindOf(id, CQzAcSTJSJ::desc())) pits.append(id);
    return pits;
  }
  std::vector<SinglePit> Singles(const AcDbObjectId& id) {
    std::vector<SinglePit> out;
    CQzAcSTJSJ* pit = nullptr;
    // A pit that cannot be opened gives an empty list, so check the size before indexing where the
    // pit may be missing.
    if (acdbOpenObject(pit, id, AcDb::kForRead) != Acad::eOk) return out;
    for (int i = 0; i < pit->GetSingleJSJNum(); ++i) {
      SinglePit s;
      AcDbPolyline pl;
      AcGeDoubleArray slopes;
      pit->GetPolyline(i, pl);
      pit->GetArrPitches(i, slopes);
      pit->GetDepthAt(i, s.bottom);
      pit->GetMjHdlAt(i, s.host);
      for (unsigned v = 0; v < pl.numVerts(); ++v) {
        AcGePoint2d p;
        pl.getPointAt(v, p);
        s.vertices.push_back(p);
      }
      s.slopes.assign(slopes.begin(), slopes.end());
      out.push_back(s);
    }
    pit->close();
    return out;
  }
  int ComOf(const AcDbObjectId& id) {
    CQzAcSTJSJ* pit = nullptr;
    if (acdbOpenObject(pit, id, AcDb::kForRead) != Acad::eOk) return -1;
    const int com = pit->GetComId();
    pit->close();
    return com;
  }
  // Each edge of a single pit by its middle, with its slope, in a fixed order.
  static std::vector<std::tuple<double, double, double>> EdgeSlopes(const SinglePit& s) {
    // Keyed by edge middles and sorted, so the result depends neither on the vertex a piece starts
    // with nor on its direction. Rect(4000, 500, 8000, 3500) with slopes 0.1 to 0.4 gives (4000,
    // 2000, 0.4), (6000, 500, 0.1), (6000, 3500, 0.3), (8000, 2000, 0.2).
    std::vector<std::tuple<double, double, double>> edges;
    const size_t n = s.vertices.size();
    for (size_t i = 0; i < n; ++i) {
      const AcGePoint2d& p = s.vertices[i];
      const AcGePoint2d& q = s.vertices[(i + 1) % n];
      // An edge without a slope gets -1.0, which matches no expected value, so a slope list that
      // is too short shows up as a failure instead of a read past its end.
      edges.emplace_back((p.x + q.x) / 2, (p.y + q.y) / 2, i < s.slopes.size() ? s.slopes[i] : -1.0);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
  }
  // Rebuilt from the vertices alone, with straight edges.
  static double Area(const SinglePit& s) {
    AcDbPolyline pl;
    for (size_t i = 0; i < s.vertices.size(); ++i) pl.addVertexAt(static_cast<unsigned>(i), s.vertices[i]);
    pl.setClosed(true);
    double area = 0.0;
    pl.getArea(area);
    return area;
  }

  CCompLogicBan& logic = *CCompLogicBan::Instance();
  AcDbDatabase db;
  std::string transcript;
  AcDbObjectId a, b, c;
};

// A drawn pit, slopes 0.1 (south), 0.2 (east), 0.3 (north), 0.4 (west), on raft A.
TEST_F(StjsjTest, ADrawnPitIsCutWhereTheRaftBottomsChangeAndTheCommandGetsThePieces) {
  struct Piece {
    CString host;
    double area;
    std::vector<std::tuple<double, double, double>> edges;  // middle x, y and slope
  };
  // cut tells whether the outline is expected to be divided or trimmed. Where it is false, the
  // test also asks for a split of the finished pit and expects none.
  struct Case {
    const char* name;
    AcDbPolyline outline;
    bool cut;
    std::vector<Piece> pieces;  // by host
  };
  // Handles are given out by the drawing, so the table has to be built at run time, after SetUp
  // has made the rafts.
  const CString hostA = Handle(a), hostB = Handle(b);
  // First case: 4000 x 3000 is cut at x = 6000 into two pieces of 2000 x 3000 = 6e6. Second: the
  // part on B is 3 x 3000 = 9000, below 10000, so just 1000 x 3000 = 3e6 on A remains. Third:
  // -1000 and -999.8 both round to -1000, so the line y = 4000 does not cut.
  const Case cases[] = {
      {"across A and B: one pit per raft, the cut edges vertical",
       Rect(4000, 500, 8000, 3500),
       true,
       {{hostA, 6e6, {{4000, 2000, 0.4}, {5000, 500, 0.1}, {5000, 3500, 0.3}, {6000, 2000, kVertical}}},
        {hostB, 6e6, {{6000, 2000, kVertical}, {7000, 500, 0.1}, {7000, 3500, 0.3}, {8000, 2000, 0.2}}}}},
      {"a sliver on B under 10000 is dropped",
       Rect(5000, 500, 6003, 3500),
       true,
       {{hostA, 3e6, {{5000, 2000, 0.4}, {5500, 500, 0.1}, {5500, 3500, 0.3}, {6000, 2000, kVertical}}}}},
      {"across A and C, whose bottoms round alike: not cut",
       Rect(1000, 3000, 3000, 5000),
       false,
       {{hostA, 4e6, {{1000, 4000, 0.4}, {2000, 3000, 0.1}, {2000, 5000, 0.3}, {3000, 4000, 0.2}}}}},
      {"outside every raft, touching A and B: every piece is off its raft, the drawn pit stays",
       Rect(5000, -2000, 7000, 0),
       false,
       {{hostA, 4e6, {{5000, -1000, 0.4}, {6000, -2000, 0.1}, {6000, 0, 0.3}, {7000, -1000, 0.2}}}}},
  };
  for (const Case& cs : cases) {
    // Clears the pits of the case before, or Pits() would list them too; the rafts are of another
    // kind and stay.
    for (const AcDbObjectId& id : Pits()) QzFun::ent::Erase(id);
    AcDbPolyline outline = cs.outline;
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(logic.DrawSTJSJ(hostA, outline, Slopes({0.1, 0.2, 0.3, 0.4}), -2100.0, ids), RTNORM) << cs.name;
    // The command gets what stands in the drawing, nothing erased.
    EXPECT_EQ(ids, Pits()) << cs.name;
    // The hosts within a case differ, so an equal count together with one hit per wanted host
    // pairs pits and pieces one to one.
    ASSERT_EQ(ids.length(), static_cast<int>(cs.pieces.size())) << cs.name;
    for (const Piece& want : cs.pieces) {
      bool found = false;
      for (const AcDbObjectId& id : ids) {
        const std::vector<SinglePit> singles = Singles(id);
        ASSERT_EQ(singles.size(), 1u) << cs.name;
        // Pieces are matched by host, which leaves the order in which the cut makes them open.
        if (singles[0].host != want.host) continue;
        found = true;
        EXPECT_NEAR(Area(singles[0]), want.area, 1e-3) << cs.name;
        const auto edges = EdgeSlopes(singles[0]);
        ASSERT_EQ(edges.size(), want.edges.size()) << cs.name;
        for (size_t e = 0; e < edges.size(); ++e) {
          EXPECT_NEAR(std::get<0>(edges[e]), std::get<0>(want.edges[e]), 1e-6) << cs.name << " edge " << e;
          EXPECT_NEAR(std::get<1>(edges[e]), std::get<1>(want.edges[e]), 1e-6) << cs.name << " edge " << e;
          EXPECT_DOUBLE_EQ(std::get<2>(edges[e]), std::get<2>(want.edges[e])) << cs.name << " edge " << e;
        }
        // The stored bottom goes over as it is.
        EXPECT_DOUBLE_EQ(singles[0].bottom, -2100.0) << cs.name;
        EXPECT_EQ(ComOf(id), kPit) << cs.name;
      }
      EXPECT_TRUE(found) << cs.name << ": no piece on " << want.host.ToUtf8();
    }
    AcArray<AcDbObjectId> again;
    // Asking for the split directly gives 0 for a pit that needs no cut, so running it on an uncut
    // pit again changes nothing.
    if (!cs.cut) EXPECT_EQ(logic.SplitSTJSJByMtjc(ids[0], again), 0) << cs.name;
  }
}

TEST_F(StjsjTest, APitFromAWellPitIsNeverCut) {
  AcDbPolyline outline = Rect(4000, 500, 8000, 3500);
  AcArray<AcDbObjectId> ids;
  // The same outline, slopes and bottom that DrawSTJSJ cuts in two at x = 6000. GenSTJSJ takes the
  // component as an argument and leaves the pit whole, with the host it was given.
  EXPECT_EQ(logic.GenSTJSJ(Handle(a), kPit, outline, Slopes({0.1, 0.2, 0.3, 0.4}), -2100.0, ids), RTNORM);
  ASSERT_EQ(ids, Pits());
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(Singles(ids[0])[0].host, Handle(a));
}

TEST_F(StjsjTest, TheBottomIsStoredAsTheComponentKeepsIt) {
  // The pit of the second floor keeps its bottom above the floor's base level of 3 m.
  AcDbPolyline outline = Rect(1000, 1000, 2000, 2000);
  AcArray<AcDbObjectId> ids;
  // The bottom passed in is measured from level zero and the floor's base is taken off: 1000 -
  // 3000 = -2000. On the first floor, with its base at 0, the two figures are equal, which is why
  // -2100 comes back unchanged in the cut test.
  ASSERT_EQ(logic.GenSTJSJ(Handle(a), kPitUpper, outline, Slopes({0.5, 0.5, 0.5, 0.5}), 1000.0, ids), RTNORM);
  EXPECT_DOUBLE_EQ(Singles(ids[0])[0].bottom, -2000.0);
  // Setting converts in the same way as making: 2500 - 3000 = -500.
  ASSERT_EQ(logic.SetSTJSJ(ids[0], Slopes({0.1, 0.1, 0.1, 0.1}), 2500.0), RTNORM);
  EXPECT_DOUBLE_EQ(Singles(ids[0])[0].bottom, -500.0);
  EXPECT_EQ(Singles(ids[0])[0].slopes, (std::vector<double>{0.1, 0.1, 0.1, 0.1}));
}

TEST_F(StjsjTest, ASinglePitKeepsAHostThatStillLiesUnderIt) {
  // Also serves below as an object whose handle is valid but names no raft.
  const AcDbObjectId pit = Pit(kPit, {Rect(1000, 1000, 2000, 2000)});
  AcDbPolyline flat;  // no inside to find a point in
  flat.addVertexAt(0, AcGePoint2d(1000, 1000));
  flat.addVertexAt(1, AcGePoint2d(2000, 1000));
  flat.setClosed(true);
  struct Case {
    const char* name;
    AcDbPolyline outline;
    CString current;
    AcDbObjectIdArray candidates;
    CString host;
  };
  // The order of choice is: the current host while it lies under the pit, then the first candidate
  // that does, then simply the first candidate, then nothing. For x from 7000 to 8000 raft C is no
  // match, so B wins although it is second. An outline with no inner point gives no host at all,
  // even with a candidate on offer.
  const Case cases[] = {
      {"host still under, another candidate offered", Rect(1000, 1000, 2000, 2000), Handle(a), {b}, Handle(a)},
      {"host still under, no candidate", Rect(1000, 1000, 2000, 2000), Handle(a), {}, Handle(a)},
      {"host no longer under, the second candidate is", Rect(7000, 1000, 8000, 2000), Handle(a), {c, b}, Handle(b)},
      {"no candidate under: the first", Rect(20000, 0, 21000, 1000), L"", {c, b}, Handle(c)},
      {"a host text naming no raft", Rect(1000, 1000, 2000, 2000), Handle(pit), {a}, Handle(a)},
      {"none", Rect(1000, 1000, 2000, 2000), L"", {}, L""},
      {"no inner point", flat, Handle(a), {a}, L""},
  };
  for (const Case& cs : cases) {
    CString host;
    logic.FindSTJSJHost(&db, cs.outline, cs.current, cs.candidates, host);
    EXPECT_EQ(host, cs.host) << cs.name;
  }
  // The pit takes the answer for each of its single pits.
  const AcDbObjectId two = Pit(kPit, {Rect(1000, 1000, 2000, 2000), Rect(7000, 1000, 8000, 2000)});
  // B is the sole candidate. The first single pit still lies on A and keeps it; the second, made
  // with host A but lying at x = 7000 to 8000, moves to B.
  logic.UpdateSTJSJHosts(AcDbObjectIdArray{two}, AcDbObjectIdArray{b});
  const std::vector<SinglePit> singles = Singles(two);
  ASSERT_EQ(singles.size(), 2u);
  EXPECT_EQ(singles[0].host, Handle(a));
  EXPECT_EQ(singles[1].host, Handle(b));
  EXPECT_TRUE(logic.IsSTJSJOnHost(two));
}

TEST_F(StjsjTest, SplitAndMergeRefuseWithTheDrawingAsItWas) {
  const AcDbObjectId one = Pit(kPit, {Rect(1000, 1000, 2000, 2000)});
  const AcDbObjectId other = Pit(kPit2, {Rect(3000, 1000, 4000, 2000)});
  const AcDbObjectId two = Pit(kPit, {Rect(7000, 1000, 8000, 2000), Rect(9000, 1000, 10000, 2000)});
  // Taken once all three pits exist. The cases share it, as none of them may change the drawing.
  const AcDbObjectIdArray before = Pits();
  struct Case {
    const char* name;
    bool merge;
    AcDbObjectIdArray ids;
    const wchar_t* box;
  };
  // A refusal covers the whole selection: with a raft in it, even a pit of two single pits is not
  // split. A merge counts pits and not single pits, so one pit holding two is still too few. A
  // null box means that no message may appear.
  const Case cases[] = {
      {"split: every pit holds one single pit", false, {one, other}, nullptr},
      {"split: a raft among the pits", false, {a, two}, nullptr},
      {"merge: pits of two components", true, {one, two, other}, L"存在多种实体集水井,合并失败!"},
      {"merge: one pit", true, {two}, nullptr},
      {"merge: one pit and a raft", true, {a, one}, nullptr},
  };
  for (const Case& cs : cases) {
    // Made anew for each case, so the count starts at zero.
    Boxes boxes;
    const int result = cs.merge ? logic.MergeSTJSJ(cs.ids) : logic.SplitSTJSJ(cs.ids);
    EXPECT_EQ(result, RTERROR) << cs.name;
    EXPECT_EQ(Pits(), before) << cs.name;
    EXPECT_EQ(boxes.shown.size(), cs.box ? 1u : 0u) << cs.name;
    if (cs.box && !boxes.shown.empty()) EXPECT_EQ(boxes.shown[0], cs.box) << cs.name;
  }
  // A pit of two single pits cannot be set as one.
  EXPECT_EQ(logic.SetSTJSJ(two, Slopes({0.1, 0.1, 0.1, 0.1}), -1000.0), RTERROR);
  // The refused call must not have written its 0.1 slopes either.
  EXPECT_EQ(Singles(two)[0].slopes, (std::vector<double>{0.5, 0.5, 0.5, 0.5}));
}

TEST_F(StjsjTest, ASplitThatCannotBeFinishedTakesBackThePitsItMade) {
  // Selected ahead of the orphan, so its single pits can already be made when the orphan fails.
  // Those have to be erased again, and this pit has to remain.
  const AcDbObjectId two = Pit(kPit, {Rect(7000, 1000, 8000, 2000), Rect(9000, 1000, 10000, 2000)});
  const AcDbObjectId orphan = Pit(kPit2, {Rect(1000, 1000, 2000, 2000), Rect(3000, 1000, 4000, 2000)});
  // The second pit's component is gone from the project: its single pits cannot be made again.
  Load(false);
  // Exchanging the project leaves the drawing alone, so both pits are still listed here.
  const AcDbObjectIdArray before = Pits();
  EXPECT_EQ(logic.SplitSTJSJ(AcDbObjectIdArray{two, orphan}), RTERROR);
  EXPECT_EQ(Pits(), before);
}

TEST_F(StjsjTest, SplitAndMergeReplaceTheSelectionAndSaySo) {
  const AcDbObjectId one = Pit(kPit, {Rect(1000, 1000, 2000, 2000)});
  const AcDbObjectId two = Pit(kPit2, {Rect(7000, 1000, 8000, 2000), Rect(9000, 1000, 10000, 2000)});
  // Each single pit becomes a pit of its own, the last one first, under its pit's component.
  ASSERT_EQ(logic.SplitSTJSJ(AcDbObjectIdArray{two, one}), RTNORM);
  // Creation order shows the order of work: the selection {two, one} gives the pit at 9000, then
  // 7000, then 1000.
  const AcDbObjectIdArray split = Pits();
  ASSERT_EQ(split.length(), 3);
  EXPECT_TRUE(one.isErased() && two.isErased());
  EXPECT_EQ(Singles(split[0])[0].vertices[0], AcGePoint2d(9000, 1000));
  EXPECT_EQ(Singles(split[1])[0].vertices[0], AcGePoint2d(7000, 1000));
  EXPECT_EQ(Singles(split[2])[0].vertices[0], AcGePoint2d(1000, 1000));
  EXPECT_EQ(ComOf(split[0]), kPit2);
  EXPECT_EQ(ComOf(split[2]), kPit);

  // The two of one component merge into one pit holding both, in selection order.
  ASSERT_EQ(logic.MergeSTJSJ(AcDbObjectIdArray{split[1], split[0]}), RTNORM);
  // The selection was split[1], then split[0], the reverse of creation order, so 7000 comes before
  // 9000 in the merged pit. That tells selection order from drawing order.
  const AcDbObjectIdArray merged = Pits();
  ASSERT_EQ(merged.length(), 2);
  // The pit that was not selected keeps its id and its place; the merged pit is a new entity and
  // so comes last.
  EXPECT_EQ(merged[0], split[2]);
  const std::vector<SinglePit> singles = Singles(merged[1]);
  ASSERT_EQ(singles.size(), 2u);
  EXPECT_EQ(singles[0].vertices[0], AcGePoint2d(7000, 1000));
  EXPECT_EQ(singles[1].vertices[0], AcGePoint2d(9000, 1000));
  EXPECT_EQ(ComOf(merged[1]), kPit2);
}

}  // namespace
