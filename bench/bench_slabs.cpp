// Slab forming on large floors: the automatic forming over n x n rooms (every room side a wall
// or a beam in two halves: 10,200 members for 2,500 rooms), one pick of the slab-by-point
// command with 100,000 entities in view (in a session, and the first one after the floor was
// drawn), and a crossing window among them.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/view.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"
#include "frame/ProgramConst.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_selset.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr double kRoom = 4000.0;

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),"
    L" (34, 101, 'KL-300', 1, 'QZ_框架梁'), (35, 201, 'KZ-500', 1, 'QZ_砼柱');"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120'), (32, 'Width', '200'),"
    L" (34, 'Width', '300');"
    L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";

// A drawing of n x n rooms that is the working database for its span.
class Floor {
 public:
  explicit Floor(int n) {
    CString error;
    CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
    QzForeignOps::Register();
    // The duplicate checks ask the slab operation the module registers.
    CPTBanOpBase::Instance();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    QzCls::cad::LayerParam_T look;
    for (const wchar_t* layer : {L"QZ_砼内墙", L"QZ_框架梁", L"QZ_砼柱"}) QzLayer::CreateNewLayer(layer, look, db_.get());
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i < n; ++i) {
        Halves(i * kRoom, j * kRoom, (i + 1) * kRoom, j * kRoom, true);
        Halves(j * kRoom, i * kRoom, j * kRoom, (i + 1) * kRoom, false);
      }
  }
  ~Floor() {
    CPTBanOpBase::ReleaseInstance();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    CTKComponentManager::Instance()->CloseProject();
  }
  AcDbDatabase* db() const { return db_.get(); }
  const AcArray<AcDbObjectId>& members() const { return members_; }

  // Members go on their component's layer, as the suite draws them.
  AcDbObjectId Add(CQzAcEntity* ent, int com) {
    ent->SetComId(com);
    ent->setLayer(com == 32 ? L"QZ_砼内墙" : com == 34 ? L"QZ_框架梁" : L"QZ_砼柱");
    AcDbObjectId id;
    db_->appendToModelSpace(id, ent);
    ent->close();
    return id;
  }
  void Column(double x, double y) { Add(new CQzAcPole(AcGePoint3d(x, y, 0), 500, 500), 35); }
  void Line(double x1, double y1, double x2, double y2) {
    auto* l = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
    AcDbObjectId id;
    db_->appendToModelSpace(id, l);
    l->close();
  }

 private:
  // One room side in two members: walls along x, beams along y.
  void Halves(double x1, double y1, double x2, double y2, bool wall) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    for (int k = 0; k < 2; ++k) {
      const AcGePoint3d a = k == 0 ? AcGePoint3d(x1, y1, 0) : AcGePoint3d(mx, my, 0);
      const AcGePoint3d b = k == 0 ? AcGePoint3d(mx, my, 0) : AcGePoint3d(x2, y2, 0);
      if (wall) {
        auto* w = new CQzAcWall(a, b, 200);
        w->SetCaps(false, false);
        members_.append(Add(w, 32));
      } else {
        members_.append(Add(new CQzAcLiang(a, b, 300, 600), 34));
      }
    }
  }

  std::unique_ptr<AcDbDatabase> db_ = std::make_unique<AcDbDatabase>(true, true);
  AcArray<AcDbObjectId> members_;
};

// DRAW_BAN_AUTO's forming on wall and beam centre lines, the duplicate check included; each
// round starts from a floor without slabs.
void BM_DrawBanAuto(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Floor floor(n);
  int made = 0;
  // The progress lines go where a transcript would, not to the benchmark's report.
  AcEdSession::instance().setTranscriptSink([](const std::string&) {});
  for (auto _ : state) {
    AcArray<AcDbObjectId> out;
    AcEdSession::instance().beginCommand(L"DRAW_BAN_AUTO", 3);  // as cadhost runs a command
    CCompLogicBan::Instance()->DrawBanAuto(0x11, floor.members(), out);
    AcEdSession::instance().endCommand();
    made = out.length();
    state.PauseTiming();
    QzFun::ent::Erase(out);
    state.ResumeTiming();
  }
  AcEdSession::instance().setTranscriptSink(nullptr);
  if (made != n * n) state.SkipWithError("not every room got its slab");
  state.counters["rooms"] = n * n;
  state.counters["members"] = floor.members().length();
  state.SetComplexityN(floor.members().length());
}
BENCHMARK(BM_DrawBanAuto)->Arg(10)->Arg(20)->Arg(35)->Arg(50)->Arg(158)->Unit(benchmark::kMillisecond)->Complexity();

// A floor of n x n rooms with 100,000 entities in view (for n = 129): rooms with their walls and
// beams in halves, a column at every node and a dimension line in every room, the whole floor
// in the view.
class PickFloor : public Floor {
 public:
  explicit PickFloor(int n) : Floor(n), pt_((n / 2 + 0.5) * kRoom, (n / 2 + 0.5) * kRoom, 0) {
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) Column(i * kRoom, j * kRoom);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) Line(i * kRoom + 600, j * kRoom + 600, i * kRoom + 1400, j * kRoom + 600);
    AcEdView::set(-1000, -1000, n * kRoom + 1000, n * kRoom + 1000);
    axisLayers_.Add(LAYER_NAME::ZhouWang);
    axisLayers_.Add(LAYER_NAME::ZhouWangDim);
    axisLayers_.Add(LAYER_NAME::ZhouWangAid);
  }
  ~PickFloor() { AcEdView::reset(); }

  // One pass of QZ_BAN_DRAW_PT's loop: the candidates seen round the point, window by window,
  // and their filters, then the slab round the point. The slabs made; the candidates of the
  // widest window that reached the search.
  int Pick(AcArray<AcDbObjectId>& out, int& candidateCount) const {
    CCmdsBanCommands* cmds = CCmdsBanCommands::Instance();
    auto seenNear = [&](const AcDbPlanBox& window, AcArray<AcDbObjectId>& ids) {
      cmds->SelBoundEntsInViewNear(window, ids);
      cmds->RemoveEntsOnHiddenLayers(ids);
      TKPubFun::RemoveEntNotLevelShowed(ids);
    };
    AcArray<AcDbObjectId> atPoint, points;
    seenNear(AcDbPlanBox{pt_.x - 1.0, pt_.y - 1.0, pt_.x + 1.0, pt_.y + 1.0}, atPoint);
    TKPubFun::GetObjsSuitGjOp(CRegistOpSingle::OP_POINT_COMPONENT, atPoint, points);
    if (TKPubFun::IsPtInBound(pt_, points)) return -1;
    const AcEdView::Window& view = AcEdView::current();
    candidateCount = 0;
    auto candidates = [&](const AcDbPlanBox& window, AcArray<AcDbObjectId>& ids, bool& whole) {
      whole = window.minX <= view.minX && window.minY <= view.minY && window.maxX >= view.maxX &&
              window.maxY >= view.maxY;
      seenNear(window, ids);
      cmds->RemoveEntsNotOnSuiteLayers(ids);
      cmds->RemoveEntsOnLayers(ids, axisLayers_);
      candidateCount = std::max(candidateCount, ids.length());
    };
    CCompLogicBan::Instance()->DrawBanByPtNear(candidates, pt_, 1, out);
    return out.length();
  }
  int InView() const {
    AcDbObjectIdArray all;
    db()->modelSpaceIds(all);
    return all.length();
  }

 private:
  AcGePoint3d pt_;
  CStringArray axisLayers_;
};

void Report(benchmark::State& state, int made, int candidates, int inView) {
  if (made < 0) state.SkipWithError("the point fell in a column");
  else if (made != 1) state.SkipWithError("no slab round the point");
  state.counters["candidates"] = candidates;
  state.counters["in_view"] = inView;
}

// The bytes allocated now. The allocator's per-thread cache keeps freed small blocks that it
// reports as in use, as many as a pick's temporaries happened to leave there; every bin of it is
// filled first, so that two readings differ only by what is really held.
size_t HeldBytes() {
  constexpr int kPerBin = 7;  // the cache's default count per size
  void* blocks[kPerBin];
  for (size_t size = 8; size <= 1032; size += 16) {
    for (void*& b : blocks) b = std::malloc(size);
    for (void* b : blocks) std::free(b);
  }
  return mallinfo2().uordblks;
}

// A pick in a session: the floor has been shown once (one in-view selection), so the database's
// plan index holds every entity's box.
void BM_BanDrawPtOnePick(benchmark::State& state) {
  PickFloor floor(static_cast<int>(state.range(0)));
  AcArray<AcDbObjectId> shown;
  CCmdsBanCommands::Instance()->SelBoundEntsInView(shown);
  int made = 0, candidates = 0;
  // A few picks first: what the first ones make once (the project's prepared queries, the
  // geometry library's context, the plan index's tree, packed once answers keep coming) is kept
  // for the session, not per pick.
  for (int warm = 0; warm < 8; ++warm) {
    AcArray<AcDbObjectId> out;
    AcEdSession::instance().beginCommand(L"QZ_BAN_DRAW_PT", 3);
    floor.Pick(out, candidates);
    AcEdSession::instance().endCommand();
    QzFun::ent::Erase(out);
  }
  // What the picks leave allocated (the erased slabs the database keeps among it).
  const size_t before = HeldBytes();
  for (auto _ : state) {
    AcArray<AcDbObjectId> out;
    AcEdSession::instance().beginCommand(L"QZ_BAN_DRAW_PT", 3);
    made = floor.Pick(out, candidates);
    AcEdSession::instance().endCommand();
    state.PauseTiming();
    QzFun::ent::Erase(out);
    state.ResumeTiming();
  }
  const double held = static_cast<double>(HeldBytes()) - static_cast<double>(before);
  state.counters["held_KB_per_pick"] = held / 1024.0 / static_cast<double>(state.iterations());
  Report(state, made, candidates, floor.InView());
}
BENCHMARK(BM_BanDrawPtOnePick)->Arg(129)->Unit(benchmark::kMillisecond)->Iterations(10);

// The first pick after the floor was drawn: it measures every entity for the plan index (and
// builds the outlines the members keep) on its way.
void BM_BanDrawPtFirstPick(benchmark::State& state) {
  int made = 0, candidates = 0, inView = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      PickFloor floor(static_cast<int>(state.range(0)));
      inView = floor.InView();
      AcArray<AcDbObjectId> out;
      state.ResumeTiming();
      AcEdSession::instance().beginCommand(L"QZ_BAN_DRAW_PT", 3);
      made = floor.Pick(out, candidates);
      AcEdSession::instance().endCommand();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  Report(state, made, candidates, inView);
}
BENCHMARK(BM_BanDrawPtFirstPick)->Arg(129)->Unit(benchmark::kMillisecond)->Iterations(3);

// A crossing window round one room among the 100,000 entities: the window selection asks the
// plan index, so it looks at the entities near the room only.
void BM_CrossingRoundOneRoom(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PickFloor floor(n);
  QzFun::cad::ArxDbgSelSet shown;
  shown.SelEntInView();
  const double x = (n / 2) * kRoom, y = (n / 2) * kRoom;
  int taken = 0;
  for (auto _ : state) {
    QzFun::cad::ArxDbgSelSet set;
    set.crossingSelect(AcGePoint3d(x - 100, y - 100, 0), AcGePoint3d(x + kRoom + 100, y + kRoom + 100, 0));
    taken = set.length();
  }
  if (taken == 0) state.SkipWithError("the window took nothing");
  state.counters["taken"] = taken;
  state.counters["in_view"] = floor.InView();
}
BENCHMARK(BM_CrossingRoundOneRoom)->Arg(129)->Unit(benchmark::kMicrosecond);

}  // namespace
