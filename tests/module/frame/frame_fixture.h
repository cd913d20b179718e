// Shared by the frame tests: the commands written out apart from the module's
// own table (so a slip in either shows), a loaded-module scope and a
// message-box recorder.
#pragma once

#include <string>
#include <vector>

#include "frame/ModuleEntry.h"
#include "mfc/uidriver.h"
#include "suite/QzCommonUi/ui_callbacks.h"
#include "suite/QzProjectDb/component_manager.h"

namespace frame_test {

struct ExpectedCommand {
  const wchar_t* group;
  const wchar_t* name;
  bool filtered;        // body under the crash filter
  bool needsComponent;  // ends at once without a current component
  bool tells;           // says "请先添加构件!" when it ends so
  bool hasBody;         // calls a command method
};

inline const std::vector<ExpectedCommand>& ExpectedCommands() {
  constexpr const wchar_t* D = L"DAVOVAVAZ";
  constexpr const wchar_t* T = L"TEKVORNIK";
  constexpr const wchar_t* V = L"VIZOREVER";
  static const std::vector<ExpectedCommand> commands = {
      {D, L"TESTBAN", false, false, false, true},
      {D, L"DRAW_BAN_AUTO", true, true, false, true},
      {D, L"DRAW_BAN_FREE", true, true, false, true},
      {D, L"QZ_BAN_DRAW_PT", true, true, false, true},
      {D, L"DRAW_BAN_AREA", true, true, false, true},
      {D, L"DRAW_BAN_RECT", true, true, false, true},
      {D, L"DRAW_BAN_CIRCLE", true, true, false, true},
      {D, L"DRAW_YZBAN", true, true, false, true},
      {D, L"DRAW_YZBAN_2PT", true, true, false, true},
      {D, L"JOIN_BAN", true, false, false, true},
      {D, L"SPLIT_BAN", true, false, false, true},
      {D, L"DRAW_BANHOLE", true, true, false, true},
      {D, L"DRAW_BANHOLE_DIRECTRECT", true, true, false, true},
      {D, L"DRAW_BANHOLE_ROTATERECT", true, true, false, true},
      {D, L"DRAW_BANHOLE_CIRCLE", true, true, false, true},
      {D, L"DRAW_BANHOLE_YX", true, true, false, true},
      {D, L"QZ_BAN_EDITHOLE", true, false, false, false},
      {D, L"SET_XBAN", true, false, false, true},
      {D, L"DRAWGBAN", true, false, false, true},
      {D, L"DRAWQBAN", true, false, false, true},
      {D, L"DRAW_STAIR", true, true, false, true},
      {D, L"QZ_BAN_DRAW_TIBAN", true, true, false, true},
      {D, L"PBAN2GBAN", true, true, true, true},
      {D, L"QZ_MTJC_DRAW_FREE", true, true, false, true},
      {D, L"QZ_MTJC_DRAW_RECT", true, true, false, true},
      {D, L"QZ_MTJC_DRAW_PT", true, true, false, true},
      {D, L"QZ_MTJC_GEN_AUTO", true, true, false, true},
      {D, L"LEAN_MTJC", true, false, false, true},
      {D, L"QZ_MTJC_JOIN", true, false, false, true},
      {D, L"QZ_MTJC_SPLITBYLINE", true, false, false, true},
      {D, L"SPLIT_BAN_LIANG", true, false, false, true},
      {D, L"SPLIT_BAN_QIANG", true, false, false, true},
      {D, L"SPLIT_BAN_LINE", true, false, false, true},
      {D, L"DRAWWMEDGEAUTO", true, false, false, true},
      {D, L"DRAWWMEDGEFREE", true, false, false, true},
      {D, L"DRAWWMSINGLESLOPE", true, true, false, true},
      {D, L"DRAWWMTWOSLOPE", true, true, false, true},
      {D, L"DRAWWMMULTISLOPE", true, true, false, true},
      {T, L"MTJC_BJSZ", true, false, false, true},
      {T, L"QZ_JC_TFPP", true, false, false, true},
      {T, L"QZ_MTJC_QJ", true, false, false, true},
      {T, L"QZ_BAN_SETMTJCBJM", true, false, false, true},
      {V, L"DRAW_STJSJ_FREE", true, true, false, true},
      {V, L"GENERATE_STJSJ", true, true, false, true},
      {V, L"SPLIT_STJSJ", true, false, false, true},
      {V, L"MERGE_STJSJ", true, false, false, true},
      {V, L"SET_STJSJ", true, false, false, true},
      {V, L"CORRECT_MTJCBJM", false, false, false, true},
      {D, L"QZ_DKW_DRAW_FREE", true, true, false, true},
      {D, L"QZ_DKW_DRAW_RECT", true, true, false, true},
      {D, L"QZ_DKW_GEN_MTJC", true, true, false, true},
      {D, L"QZ_DKW_GEN_DLJC", true, true, false, true},
      {D, L"QZ_DKW_GEN_TXJC", true, true, false, true},
      {D, L"QZ_DKW_GEN_JICHULIANG", true, true, false, true},
      {D, L"QZ_DKW_SET_FP", true, true, false, true},
      {D, L"QZ_BASEROOM_DRAW_FREE", true, true, false, true},
      {D, L"QZ_BASEROOM_GEN_AUTO", true, true, false, true},
      {D, L"QZ_WJX_GENAUTO", true, true, true, true},
      {D, L"QZ_WJX_GENBYBANEDGE", true, true, true, true},
      {D, L"DRAWWMEDGE_RECT", true, false, false, true},
      {D, L"DRAW_BANJIAYE_FREE", true, true, false, true},
      {D, L"DRAW_BANJIAYE_AUTO", true, true, false, true},
  };
  return commands;
}

// A stand-in module handle and application id: any stable non-null pointers.
inline HINSTANCE ModuleInstance() {
  static HINSTANCE__ instance;
  return &instance;
}
inline void* AppId() {
  static int id;
  return &id;
}

inline void Attach() { DllMain(ModuleInstance(), DLL_PROCESS_ATTACH, nullptr); }
inline void Detach() { DllMain(ModuleInstance(), DLL_PROCESS_DETACH, nullptr); }
inline AcRx::AppRetCode Init() { return acrxEntryPoint(AcRx::kInitAppMsg, AppId()); }
inline AcRx::AppRetCode Unload() { return acrxEntryPoint(AcRx::kUnloadAppMsg, AppId()); }

// The module attached and initialised for the span of a test.
class LoadedModule {
 public:
  LoadedModule() {
    Attach();
    status_ = Init();
  }
  ~LoadedModule() {
    Unload();
    Detach();
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  AcRx::AppRetCode status() const { return status_; }

 private:
  AcRx::AppRetCode status_ = AcRx::kRetOK;
};

// Records every message box and answers OK; installed for its span.
class BoxRecorder : public CUiDriver {
 public:
  struct Box {
    CString text, caption;
    UINT type;
  };
  BoxRecorder() : previous_(AfxSetUiDriver(this)) {}
  ~BoxRecorder() override { AfxSetUiDriver(previous_); }
  int MessageBox(const CString& text, const CString& caption, UINT type) override {
    boxes.push_back({text, caption, type});
    return IDOK;
  }
  std::vector<Box> boxes;

 private:
  CUiDriver* previous_;
};

// A project with one floor and one slab component (id 7), made current or not, with an
// excavation (8) and a basement-range component (9) beside it; the suite selects components
// for the commands that ask it to, as in a full installation.
inline void UseProject(bool withCurrentComponent) {
  CString error;
  CTKComponentManager* project = CTKComponentManager::Instance();
  project->LoadProjectSql(L"INSERT INTO floors VALUES (1, '首层', 0.0);"
                          L"INSERT INTO components VALUES (7, 401, '现浇板1', 1, NULL), (8, 1301, 'DKW-1', 1, NULL),"
                          L" (9, 1302, 'DXS-1', 1, NULL);",
                          error);
  SubCallBack::SubUIControl::SetReSetUI_SelComponent(&SubCallBack::SubUIControl::SelComponentInProject);
  project->SetCurFloorID(1);
  project->SetCurComID(withCurrentComponent ? 7 : -1);
}

}  // namespace frame_test
