// The framework's module state for a host process that loads extension modules: the current
// instance and resource handles, extension-module records, the resource chain of loaded
// extension modules, and class registration through the framework.
// REAL: handles, records and the chain behave as the module relies on; RECORDING: the init
// and term calls are logged so tests can assert them.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "mfc/object.h"
#include "win/window_class.h"
#include "win/wintypes.h"

// The state of the host application's module, which an extension module shares.
struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle;   // the host's own instance
  HINSTANCE m_hCurrentResourceHandle;   // where resources are looked up now
  LPCWSTR m_lpszCurrentAppName;         // caption of the framework's message boxes
};

AFX_MODULE_STATE* AfxGetModuleState();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The document manager's resource stack calls this on every push and pop. A null handle is
// refused (the current one stays), since every later lookup would fail.
void AfxSetResourceHandle(HINSTANCE resource);
LPCWSTR AfxGetAppName();
// Set by the host: the caption of the framework's message boxes.
void AfxSetAppName(LPCWSTR name);

// One per extension module; static storage, zero before the module's entry point runs.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
  CRuntimeClass* pFirstSharedClass;
  void* pFirstSharedFactory;
};

// TRUE once the record holds a valid module handle: a null handle fails; a record already
// initialised answers TRUE and stays as it is.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Deletes the resource-chain entries of this module (of every module when `all`), and clears
// the record so a module that stays mapped can attach again. A record never initialised is
// left alone.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Joins an extension module to the resource chain while it lives. Allocate it with new:
// AfxTermExtensionModule deletes the entries of its module.
class CDynLinkLibrary : public CObject {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  ~CDynLinkLibrary() override;
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};

// The resource chain, most recently joined first (the framework's search order).
std::vector<CDynLinkLibrary*> AfxGetResourceChain();

// Registers `wc` unless its class already exists for that instance (then TRUE as well).
BOOL AfxRegisterClass(WNDCLASSW* wc);

// What the module asked of the framework, in order.
struct AfxModuleEvent {
  enum Kind { kInitExtension, kTermExtension, kJoinChain, kLeaveChain, kInitCadUi };
  Kind kind;
  HMODULE module;
  BOOL result;   // kInitExtension: the answer; kTermExtension: the `all` argument
};
std::vector<AfxModuleEvent> AfxModuleEvents();
void AfxClearModuleEvents();
