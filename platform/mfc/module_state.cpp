// The host's module state, extension-module records, the resource chain and the call log.
#include "mfc/module_state.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "mfc/cad_ui.h"
#include "win/system.h"

namespace {

struct State {
  std::mutex mutex;
  AFX_MODULE_STATE module{};
  std::wstring app_name;
  std::vector<CDynLinkLibrary*> chain;   // most recent first
  std::vector<AfxModuleEvent> events;
};

State& TheState() {
  static State* s = [] {
    auto* st = new State;  // never destroyed: extension modules may detach during exit
    st->module.m_hCurrentInstanceHandle = GetModuleHandleW(nullptr);
    st->module.m_hCurrentResourceHandle = st->module.m_hCurrentInstanceHandle;
    st->module.m_lpszCurrentAppName = st->app_name.c_str();
    return st;
  }();
  return *s;
}

void Record(AfxModuleEvent::Kind kind, HMODULE module, BOOL result) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.events.push_back({kind, module, result});
}

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() { return &TheState().module; }
HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }

void AfxSetResourceHandle(HINSTANCE resource) {
  if (resource) AfxGetModuleState()->m_hCurrentResourceHandle = resource;
}

LPCWSTR AfxGetAppName() { return TheState().module.m_lpszCurrentAppName; }

void AfxSetAppName(LPCWSTR name) {
  State& s = TheState();
  s.app_name = name ? name : L"";
  s.module.m_lpszCurrentAppName = s.app_name.c_str();
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  BOOL ok = TRUE;
  if (!state.bInitialized) {
    if (module) {
      state.bInitialized = TRUE;
      state.hModule = module;
      state.hResource = module;
    } else {
      ok = FALSE;
    }
  }
  Record(AfxModuleEvent::kInitExtension, module, ok);
  return ok;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
  Record(AfxModuleEvent::kTermExtension, state.hModule, all);
  if (!state.bInitialized) return;
  std::vector<CDynLinkLibrary*> doomed;
  {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    for (CDynLinkLibrary* lib : s.chain)
      if (all || lib->m_hModule == state.hModule) doomed.push_back(lib);
  }
  for (CDynLinkLibrary* lib : doomed) delete lib;  // each leaves the chain in its destructor
  state.bInitialized = FALSE;
  state.hModule = nullptr;
  state.hResource = nullptr;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
  {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.chain.insert(s.chain.begin(), this);
  }
  Record(AfxModuleEvent::kJoinChain, m_hModule, TRUE);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.chain.erase(std::remove(s.chain.begin(), s.chain.end(), this), s.chain.end());
  }
  Record(AfxModuleEvent::kLeaveChain, m_hModule, TRUE);
}

std::vector<CDynLinkLibrary*> AfxGetResourceChain() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.chain;
}

BOOL AfxRegisterClass(WNDCLASSW* wc) {
  if (!wc) return FALSE;
  WNDCLASSW existing{};
  if (GetClassInfoW(wc->hInstance, wc->lpszClassName, &existing)) return TRUE;
  return RegisterClassW(wc) != 0 ? TRUE : FALSE;
}

std::vector<AfxModuleEvent> AfxModuleEvents() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.events;
}

void AfxClearModuleEvents() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.events.clear();
}

void InitAcUiDLL() { Record(AfxModuleEvent::kInitCadUi, nullptr, TRUE); }
