// QZ_WJX_GENAUTO on a floor of hip roofs set side by side: n x m roofs of four sloped slabs each
// (2,000 slabs for 25 x 20, 20,000 for 100 x 50), every roof's ridges and hips and the valleys
// between the roofs found again at each run, the ridge lines of the run before replaced. The
// peak_rss counter is the process's peak resident memory so far (getrusage), so the last case's
// figure is the whole run's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "frame/CmdsBanCommands.h"
#include "logic/CompLogicBan.h"
#include "module_in_process.h"
#include "mfc/uidriver.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr double kLong = 8000.0, kShort = 4000.0, kEave = 3000.0, kSlope = 0.5;

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (12, 409, 'WJX-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3000'), (1, 'hd', '120');"
    L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '12');";

// Yes to the question whether the ridge lines may be replaced.
class Yes : public CUiDriver {
 public:
  int MessageBox(const CString&, const CString&, UINT) override { return IDYES; }
};

class RoofFloor {
 public:
  RoofFloor(int n, int m) {
    CString error;
    CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
    module_ = std::make_unique<bench::Module>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    previous_ = AfxSetUiDriver(&yes_);
    for (int j = 0; j < m; ++j)
      for (int i = 0; i < n; ++i) Roof(i * kLong, j * kShort);
  }
  ~RoofFloor() {
    AfxSetUiDriver(previous_);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    module_.reset();
    CTKComponentManager::Instance()->CloseProject();
  }
  int Ridges() const {
    AcArray<AcDbObjectId> ids;
    TKPubFun::GetObjsOfKey(db_.get(), CQzAcWjx::desc(), ids);
    return ids.length();
  }

 private:
  // Four faces over an 8000 x 4000 rectangle from its lower left corner (x, y).
  void Roof(double x, double y) {
    const double h = kShort / 2.0, top = kEave + kSlope * h;
    auto p = [&](double dx, double dy, double z = 0) { return AcGePoint3d(x + dx, y + dy, z); };
    Face({p(0, 0), p(kLong, 0), p(kLong - h, h), p(h, h)}, {p(0, 0, kEave), p(kLong, 0, kEave), p(h, h, top)});
    Face({p(kLong, 0), p(kLong, kShort), p(kLong - h, h)}, {p(kLong, 0, kEave), p(kLong, kShort, kEave), p(kLong - h, h, top)});
    Face({p(kLong, kShort), p(0, kShort), p(h, h), p(kLong - h, h)},
         {p(kLong, kShort, kEave), p(0, kShort, kEave), p(kLong - h, h, top)});
    Face({p(0, kShort), p(0, 0), p(h, h)}, {p(0, kShort, kEave), p(0, 0, kEave), p(h, h, top)});
  }
  void Face(std::initializer_list<AcGePoint3d> outline, std::initializer_list<AcGePoint3d> plane) {
    AcDbPolyline pl;
    unsigned k = 0;
    for (const AcGePoint3d& v : outline) pl.addVertexAt(k++, AcGePoint2d(v.x, v.y));
    pl.setClosed(true);
    AcDbObjectId id;
    if (CCompLogicBan::Instance()->CreateBanFromPoly(1, pl, id) != 5100) return;
    AcGePoint3dArray pts;
    for (const AcGePoint3d& v : plane) pts.append(v);
    CCompLogicBan::Instance()->SetXBanByPoints(id, pts);
  }

  std::unique_ptr<bench::Module> module_;
  std::unique_ptr<AcDbDatabase> db_ = std::make_unique<AcDbDatabase>(true);
  Yes yes_;
  CUiDriver* previous_ = nullptr;
};

void BM_WjxGenAuto(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
  RoofFloor floor(n, m);
  for (auto _ : state) {
    AcEdSession::instance().beginCommand(L"QZ_WJX_GENAUTO", 3);  // as cadhost runs a command
    CCmdsBanCommands::Instance()->WjxGenAuto();
    AcEdSession::instance().endCommand();
  }
  state.counters["slabs"] = 4.0 * n * m;
  state.counters["ridge_lines"] = floor.Ridges();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WjxGenAuto)
    ->Args({5, 5})
    ->Args({10, 10})
    ->Args({25, 20})
    ->Args({100, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace
