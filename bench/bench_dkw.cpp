// Excavations round isolated foundations: QZ_DKW_GEN_DLJC from the window that picks them to the
// duplicate check over the new excavations, on a floor of 2,000 isolated foundations.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

#include "arx/db/database.h"
#include "arx/ed/answer.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/view.h"
#include "frame/CmdsBanCommands.h"
#include "integration/BanOpBase.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCommonUi/ui_callbacks.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Lays out square foundations fifty to a row, points the view and a scripted input source at them,
// and times the whole command on that floor. Each round refills the answers first and erases the
// new excavations afterwards, both untimed, so the next round meets the same floor. The project,
// working database, callback and input source are process-wide state, set before the loop and
// undone after it.
constexpr double kPitch = 3000.0;
constexpr double kSize = 1500.0;

// An excavation component and an isolated foundation with its bottom, cushion and outward width.
const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (2, 1301, 'DKW-1', 1, NULL),"
    L" (42, 503, 'DJ-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (2, 'jdbg', '-3000'), (2, 'jcdbg', '-300'), (2, 'gzmk', '300'),"
    L" (42, 'jdbg', '-1800'), (42, 'hd', '600');"
    L"INSERT INTO component_bill_rows VALUES (42, 1, '垫层', ''),"
    L" (42, 2, 'C15混凝土垫层', '垫层厚度\\100;垫层相对位置\\底');"
    L"INSERT INTO component_calc_items VALUES (42, '挖土方', '土方底部外伸宽度', '400');"
    L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";

// The window over the whole floor, then Enter, for every run of the command.
class WindowAnswers : public AcEdInputSource {
 public:
  explicit WindowAnswers(const std::wstring& window) : window_(window) {}
  // next() uses the lines up, so this must run before each command; otherwise the first prompt
  // finds an empty queue and gets false.
  void Arm() { lines_ = {window_, L""}; }
  bool next(AcEdAnswer& answer) override {
    if (lines_.empty()) return false;
    std::wstring error;
    // An empty line becomes Enter without the parser: the comma expression sets the kind and
    // yields true. Other lines count as answered only if they parse.
    const bool ok = lines_.front().empty() ? (answer.kind = AcEdAnswer::kEnter, true)
                                           : AcEdParseAnswer(lines_.front(), answer, error);
    // Removed even when parsing failed, so the same line is not offered twice.
    lines_.pop_front();
    return ok;
  }
  void fail(int, const std::wstring&) override {}

 private:
  std::wstring window_;
  std::deque<std::wstring> lines_;
};

void BM_DkwGenDljc(benchmark::State& state) {
  const int columns = 50;
  const int count = static_cast<int>(state.range(0));
  CString error;
  CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
  QzForeignOps::Register();
  // Called for its side effect of creating the instance, which ReleaseInstance gives up during
  // teardown.
  CDKWOpBase::Instance();
  SubCallBack::SubUIControl::SetReSetUI_SelComponent(&SubCallBack::SubUIControl::SelComponentInProject);
  auto db = std::make_unique<AcDbDatabase>(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  for (int k = 0; k < count; ++k) {
    // Column is the remainder and row the quotient: k = 51 lands at (3000, 3000). The size is half
    // the pitch, so neighbours stand 1500 apart.
    auto* f = new CQzAcDljc(AcGePoint3d((k % columns) * kPitch, (k / columns) * kPitch, 0), kSize, kSize);
    f->SetComId(42);
    AcDbObjectId id;
    db->appendToModelSpace(id, f);
    f->close();
  }
  // Rounded up so that a part-filled last row still counts: 500 gives 10 rows, 501 would give 11.
  const int rows = (count + columns - 1) / columns;
  AcEdView::set(-kPitch, -kPitch, columns * kPitch, rows * kPitch);
  // The same rectangle as the view. For 500 foundations it runs from -3000,-3000 to 150000,30000,
  // past the last foundation at 147000,27000.
  WindowAnswers answers(L"W " + std::to_wstring(-kPitch) + L"," + std::to_wstring(-kPitch) + L" " +
                        std::to_wstring(columns * kPitch) + L"," + std::to_wstring(rows * kPitch));
  AcEdSession::instance().setInputSource(&answers);
  AcEdSession::instance().setTranscriptSink([](const std::string&) {});

  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Set again each round so that every run starts from the same current component, whatever the
    // previous run left selected.
    CTKComponentManager::Instance()->SetCurComID(1);
    answers.Arm();
    state.ResumeTiming();
    CCmdsBanCommands::Instance()->DkwGenDljc();
    state.PauseTiming();
    AcArray<AcDbObjectId> dkws;
    TKPubFun::GetObjsOfKey(db.get(), CRegistOpSingle::OP_DKW, dkws);
    // Overwritten each round, so the check after the loop sees the last round's count.
    made = dkws.length();
    QzFun::ent::Erase(dkws);
    state.ResumeTiming();
  }
  if (made != count) state.SkipWithError("not every foundation got its excavation");
  state.counters["foundations"] = count;

  // The session holds the address of a local object, so it must let go before this function
  // returns.
  AcEdSession::instance().setInputSource(nullptr);
  AcEdSession::instance().setTranscriptSink(nullptr);
  AcEdView::reset();
  // Cleared while the database still exists, so the host is not left pointing at a destroyed one.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db.reset();
  SubCallBack::SubUIControl::SetReSetUI_SelComponent(nullptr);
  CDKWOpBase::ReleaseInstance();
  QzForeignOps::Unregister();
  CCmdsBanCommands::ReleaseInstance();
  CTKComponentManager::Instance()->CloseProject();
}
BENCHMARK(BM_DkwGenDljc)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
