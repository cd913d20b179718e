// DRAW_BANJIAYE_AUTO over a floor of 50 x 50 flat slabs and 10,100 beams: frame beams on the grid
// lines and across each slab hang below the slabs, and a secondary beam across each slab reaches
// below and above it. The haunch dialog takes a bottom and a top haunch component over the whole
// drawing; from OK to the last slab's duplicate check. Each round starts from a fresh drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "arx/db/database.h"
#include "arx/ed/editor_session.h"
#include "frame/CmdsBanCommands.h"
#include "mfc/dlg_script.h"
#include "resources/DlgResources.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzTakeoffUi/tk_ui_function.h"

#include "module_in_process.h"

namespace {

constexpr double kWidth = 6000.0, kDepth = 4000.0;
constexpr int kFrameBeam = 34, kSecondary = 37;

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (34, 101, 'KL-300', 1, NULL),"
    L" (37, 102, 'CL-250', 1, NULL), (41, 410, 'JY-底', 1, NULL), (42, 410, 'JY-面', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120'), (34, 'dbg', '3600'),"
    L" (37, 'dbg', '4000');"
    L"INSERT INTO component_graphs VALUES (41, 41001), (42, 41002);"
    L"INSERT INTO component_graph_params VALUES (41, 'B', '200'), (41, 'H', '150'), (42, 'B', '250'), (42, 'H', '150');"
    L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '41');";


void Append(AcDbDatabase* db, CQzAcEntity* ent, int comId) {
  ent->SetComId(comId);
  AcDbObjectId id;
  db->appendToModelSpace(id, ent);
  ent->close();
}

void AddBeam(AcDbDatabase* db, double x1, double y1, double x2, double y2, int comId, double width, double height) {
  Append(db, new CQzAcLiang(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0), width, height), comId);
}

// n x n slabs; returns the number of beams.
int FillFloor(AcDbDatabase* db, int n) {
  int beams = 0;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const double x = i * kWidth, y = j * kDepth;
      bench::AppendSlab(db, x, y, x + kWidth, y + kDepth, 1);
      AddBeam(db, x + kWidth / 2, y, x + kWidth / 2, y + kDepth, kFrameBeam, 300.0, 600.0);
      AddBeam(db, x, y + kDepth / 2, x + kWidth, y + kDepth / 2, kSecondary, 250.0, 1000.0);
      beams += 2;
    }
  for (int k = 0; k <= n; ++k)
    for (int i = 0; i < n; ++i) {
      AddBeam(db, i * kWidth, k * kDepth, (i + 1) * kWidth, k * kDepth, kFrameBeam, 300.0, 600.0);
      AddBeam(db, k * kWidth, i * kDepth, k * kWidth, (i + 1) * kDepth, kFrameBeam, 300.0, 600.0);
      beams += 2;
    }
  return beams;
}

// The haunch dialog: the two haunch components from the suite's chooser, then OK.
void ChooseBottomAndTop(CDialogScript& script) {
  for (int row : {0, 1}) {
    script.Click(IDD_DLG_AUTOJY_LB, IDC_BUTTON_JY_ADD);
    script.ListClick(IDD_TKUI_SELECT_COM, IDC_TKUI_COM_LIST, row).Click(IDD_TKUI_SELECT_COM, IDOK);
  }
  script.Click(IDD_DLG_AUTOJY_LB, IDOK);
}

void BM_DrawBanJiaYeAuto(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CString error;
  CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
  bench::Module module;
  AcEdSession::instance().setTranscriptSink([](const std::string&) {});
  int beams = 0, haunches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    beams = FillFloor(db.get(), n);
    CDialogScript script;
    ChooseBottomAndTop(script);
    CUiDriver* previous = AfxSetUiDriver(&script);
    state.ResumeTiming();

    AcEdSession::instance().beginCommand(L"DRAW_BANJIAYE_AUTO", 3);  // as cadhost runs a command
    CCmdsBanCommands::Instance()->DrawBanJiaYeAuto();
    AcEdSession::instance().endCommand();

    state.PauseTiming();
    AfxSetUiDriver(previous);
    AcDbObjectIdArray live;
    db->modelSpaceIds(live);
    haunches = 0;
    for (const AcDbObjectId& id : live)
      if (id.objectClass() && id.objectClass()->isDerivedFrom(CQzAcJiaYe_LB::desc())) ++haunches;
    if (!script.Done() || !script.Errors().empty()) state.SkipWithError("the haunch dialog did not run as scripted");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  AcEdSession::instance().setTranscriptSink(nullptr);
  CTKComponentManager::Instance()->CloseProject();
  // Each slab: a bottom haunch round each quarter between the beams, a top haunch on each side
  // of the secondary beam.
  if (haunches != 6 * n * n) state.SkipWithError("not every slab got its six haunches");
  state.counters["slabs"] = n * n;
  state.counters["beams"] = beams;
  state.counters["haunches"] = haunches;
}
BENCHMARK(BM_DrawBanJiaYeAuto)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
