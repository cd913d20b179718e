// The module's frame towards the loader and the CAD host: library attach and
// detach, the application messages, and what initialisation registers and
// unload withdraws, in their fixed order.
#include "frame/ModuleEntry.h"

#include "arx/acad.h"
#include "arx/rx/rx.h"
#include "dialogs/ManageDlgBan.h"
#include "frame/CmdsBanCommands.h"
#include "frame/CommandTable.h"
#include "frame/ModuleState.h"
#include "input/CADInterCmnBan.h"
#include "input/QzDbYZBanPreview.h"
#include "integration/BanOpBase.h"
#include "integration/CommandSelectBan.h"
#include "integration/GenCommandBan.h"
#include "integration/GenCommandGDTZBan.h"
#include "integration/GenCommandSBTGBan.h"
#include "integration/SelectBan.h"
#include "integration/TransportBanProp.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "resources/BanResources.h"
#include "suite/QzArxCore/arx_info.h"
#include "suite/QzClassCore/module_tracker.h"
#include "suite/QzLogicKernel/data_transport.h"
#include "suite/QzLogicKernel/gen_command.h"

#define VORNIK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Fixed when the module is compiled: "Mmm dd yyyy" and "hh:mm:ss".
const CString kBuildDate(__DATE__);
const CString kBuildTime(__TIME__);

// The extension-module record; static storage, so zero before the entry point runs.
struct BanExtensionModule {
  int attached;
  HINSTANCE resource;
  AFX_EXTENSION_MODULE state;
};
BanExtensionModule g_extension;

HINSTANCE g_instance = nullptr;

// The data-transport module number the suite gives this module.
constexpr int kTransportModule = 3;

// What the module handed to the suite's managers. The managers own these
// objects; the module keeps the pointers only to withdraw them at unload.
struct SuiteRegistrations {
  CGenCommand* selectCommands[4];
  CGenCommand* gdtz;
  CGenCommand* sbtg;
  CSelect* select;
  CTransportProp* transport;
};
SuiteRegistrations g_registered;

// Set once the preview class is registered, so a failed initialisation never
// deletes a class of that name that belongs to someone else.
bool g_previewRegistered = false;

// --- window classes of the dialogs' custom controls ---

void RegisterControlClass(HINSTANCE instance, LPCWSTR name, UINT style, HCURSOR cursor, INT_PTR brush) {
  WNDCLASSW existing;
  if (GetClassInfoW(instance, name, &existing)) return;
  WNDCLASSW wc = {};
  wc.style = style;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = cursor;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(brush);
  wc.lpszClassName = name;
  if (!AfxRegisterClass(&wc)) AfxThrowResourceException();
}

void RegisterVectorViewClass() {
  RegisterControlClass(g_instance, L"CVectorView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                       LoadCursorW(nullptr, IDC_ARROW), COLOR_MENU + 1);
}

void RegisterGridCtrlClass() {
  RegisterControlClass(g_instance, L"CGridCtrl", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                       LoadCursorW(nullptr, IDC_ARROW), COLOR_MENU + 1);
}

void RegisterTitleTipClass() {
  HINSTANCE instance = AfxGetModuleState()->m_hCurrentInstanceHandle;
  RegisterControlClass(instance, L"ZTitleTip", CS_SAVEBITS, LoadCursorW(instance, IDC_ARROW), COLOR_INFOBK + 1);
}

// --- operation singletons ---

void CreateOperations() {
  CPTBanOpBase::Instance();
  CYZBanOpBase::Instance();
  CGBanOpBase::Instance();
  CQBanOpBase::Instance();
  CLXBanOpBase::Instance();
  CBanHoleOpBase::Instance();
  CMTJCOpBase::Instance();
  CDKWOpBase::Instance();
  CBaseRoomOpBase::Instance();
  CWjxOpBase::Instance();
  CJiaYe_LB_OpBase::Instance();
  CLTOpBase::Instance();
  CTBOpBase::Instance();
  CSTJSJOpBase::Instance();
}

void ReleaseOperations() {
  CPTBanOpBase::ReleaseInstance();
  CYZBanOpBase::ReleaseInstance();
  CGBanOpBase::ReleaseInstance();
  CQBanOpBase::ReleaseInstance();
  CLXBanOpBase::ReleaseInstance();
  CBanHoleOpBase::ReleaseInstance();
  CMTJCOpBase::ReleaseInstance();
  CDKWOpBase::ReleaseInstance();
  CSTJSJOpBase::ReleaseInstance();
  CLTOpBase::ReleaseInstance();
  CTBOpBase::ReleaseInstance();
  CBaseRoomOpBase::ReleaseInstance();
  CWjxOpBase::ReleaseInstance();
  CJiaYe_LB_OpBase::ReleaseInstance();
}

// --- adapters, selector and transporter ---

// Hands `command` to the generic-command manager; a refused object stays ours and is deleted.
CGenCommand* RegisterGenCommand(CGenCommand* command, const wchar_t* name) {
  if (CGenCommandManager::Instance()->RegisterCommand(command, CString(name))) return command;
  delete command;
  return nullptr;
}

void RegisterSelectCommands() {
  const wchar_t* const names[4] = {CMD_NAME::Ban::SelectBan, CMD_NAME::Ban::SelectMTJC, CMD_NAME::Ban::SelectSTJSJ,
                                   CMD_NAME::Area3D};
  for (int i = 0; i < 4; ++i) g_registered.selectCommands[i] = RegisterGenCommand(new CCommandSelectBan(), names[i]);
}

void RegisterGdtzCommand() { g_registered.gdtz = RegisterGenCommand(new CGenCommandGDTZBan(), CMD_NAME::GJOP_GDTZ); }

void RegisterSbtgCommand() {
  g_registered.sbtg = RegisterGenCommand(new CGenCommandSBTGBan(), CMD_NAME::GJOP_AREASBTG);
}

void RegisterTransportSelect() {
  auto* select = new CSelectBan();
  if (CDataTransportManager::Instance()->RegisterCommand(select, kTransportModule)) {
    g_registered.select = select;
  } else {
    delete select;
  }
}

// Withdraws everything the managers took from this module (they delete it), so
// nothing in the suite calls into an unloaded module and a reload registers once.
void WithdrawSuiteRegistrations() {
  CGenCommandManager* commands = CGenCommandManager::Instance();
  for (CGenCommand*& command : g_registered.selectCommands) {
    if (command) commands->UnRegisterCommand(command);
    command = nullptr;
  }
  if (g_registered.gdtz) commands->UnRegisterCommand(g_registered.gdtz);
  if (g_registered.sbtg) commands->UnRegisterCommand(g_registered.sbtg);
  g_registered.gdtz = g_registered.sbtg = nullptr;

  CDataTransportManager* transport = CDataTransportManager::Instance();
  if (g_registered.select) transport->UnRegisterCommand(g_registered.select);
  if (g_registered.transport) transport->UnRegisterTreeProps(g_registered.transport);
  g_registered.select = nullptr;
  g_registered.transport = nullptr;
}

// --- initialisation and unload ---

void InitApplication() {
  BanCommands::RegisterAll();
  RegisterVectorViewClass();
  RegisterGridCtrlClass();
  RegisterTitleTipClass();
  CQzDbYZBanPreview::rxInit();
  g_previewRegistered = true;
  CreateOperations();
  RegisterSelectCommands();
  RegisterGdtzCommand();
  RegisterSbtgCommand();
  RegisterTransportSelect();
  g_registered.transport = RegisterTransportBanProp();
}

// Withdraws whatever initialisation registered; safe after a partial initialisation.
void WithdrawAll() {
  if (g_previewRegistered) {
    if (AcRxClass* preview = CQzDbYZBanPreview::desc()) deleteAcRxClass(preview);
    CQzDbYZBanPreview::rxForget();
    g_previewRegistered = false;
  }
  BanCommands::RemoveAll();
  WithdrawSuiteRegistrations();
  ReleaseOperations();
  CCADInterCmnBan::ReleaseInstance();
  CCmdsBanCommands::ReleaseInstance();
  CCompLogicBan::ReleaseInstance();
  CGenCommandBan::ReleaseInstance();
  CManageDlgBan::ReleaseInstance();
}

void UnloadApplication() {
  qzcommon::CModuleTracker tracker(g_instance, 1001);
  WithdrawAll();
}

// Initialisation that fails part-way leaves nothing registered: a refused
// window class is reported to the host as an error; any other fault is passed on.
AcRx::AppRetCode OnInitApplication(void* appId) {
  if (AcRxDynamicLinker* linker = acrxDynamicLinker) {
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);
  }
  try {
    InitApplication();
  } catch (CException* e) {
    e->Delete();
    WithdrawAll();
    return AcRx::kRetError;
  } catch (...) {
    WithdrawAll();
    throw;
  }
  return AcRx::kRetOK;
}

void OnProcessAttach(HINSTANCE instance) {
  g_instance = instance;
  PublishBanResources(instance);
  if (!g_extension.attached) {
    g_extension.attached = AfxInitExtensionModule(g_extension.state, instance) ? 1 : 0;
    if (g_extension.attached) {
      g_extension.resource = instance;
      new CDynLinkLibrary(g_extension.state, FALSE);  // owned by the framework's resource chain
    }
  }
  InitAcUiDLL();
  QzFun::oth::QzArxVersion(instance, kBuildDate, kBuildTime);
}

void OnProcessDetach() {
  qzcommon::CModuleTracker tracker(g_instance, 2002);
  if (g_extension.attached) {
    AfxTermExtensionModule(g_extension.state, FALSE);
    g_extension.attached = 0;
  }
  QzFun::oth::QzArxUnloadInfo(g_instance, kBuildDate, kBuildTime);
  WithdrawBanResources(g_instance);
}

}  // namespace

namespace BanModule {
HINSTANCE Instance() { return g_instance; }
HINSTANCE ResourceHandle() { return g_extension.resource; }
void RegisterVectorViewClass() { ::RegisterVectorViewClass(); }
}  // namespace BanModule

VORNIK_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    OnProcessAttach(instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    OnProcessDetach();
  }
  return TRUE;
}

VORNIK_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      return OnInitApplication(appId);
    case AcRx::kUnloadAppMsg:
      UnloadApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}

// The version handshake the host asks of every application: the host release built for.
VORNIK_EXPORT int acrxGetApiVersion() { return 18; }
