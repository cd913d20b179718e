// Extension-module records and the resource chain across attach, detach and a second attach.
#include <gtest/gtest.h>

#include <algorithm>

#include "mfc/cad_ui.h"
#include "mfc/module_state.h"
#include "win/system.h"

namespace {

HINSTANCE__ module_a{};

class ModuleState : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxClearModuleEvents();
    ResetWindowClassRegistry();  // other suites of this binary register classes too
  }
  void TearDown() override { ResetWindowClassRegistry(); }
};

bool InChain(HMODULE m) {
  auto chain = AfxGetResourceChain();
  return std::any_of(chain.begin(), chain.end(), [m](CDynLinkLibrary* l) { return l->m_hModule == m; });
}

}  // namespace

TEST_F(ModuleState, HostInstanceIsCurrentUntilAModuleScopeChangesIt) {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  EXPECT_EQ(state->m_hCurrentInstanceHandle, GetModuleHandleW(nullptr));
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
  AfxSetResourceHandle(&module_a);
  EXPECT_EQ(state->m_hCurrentResourceHandle, &module_a);
  AfxSetResourceHandle(nullptr);  // refused: lookups would have nowhere to go
  EXPECT_EQ(AfxGetResourceHandle(), &module_a);
  AfxSetResourceHandle(AfxGetInstanceHandle());
}

TEST_F(ModuleState, AttachDetachAndAttachAgain) {
  static AFX_EXTENSION_MODULE record;  // zero, as a module's static record is
  EXPECT_FALSE(AfxInitExtensionModule(record, nullptr));
  EXPECT_FALSE(record.bInitialized);

  ASSERT_TRUE(AfxInitExtensionModule(record, &module_a));
  EXPECT_EQ(record.hResource, &module_a);
  new CDynLinkLibrary(record);
  EXPECT_TRUE(InChain(&module_a));
  InitAcUiDLL();

  AfxTermExtensionModule(record);
  EXPECT_FALSE(InChain(&module_a));
  EXPECT_FALSE(record.bInitialized);

  // A module that stayed mapped attaches again from its cleared record.
  ASSERT_TRUE(AfxInitExtensionModule(record, &module_a));
  new CDynLinkLibrary(record);
  EXPECT_TRUE(InChain(&module_a));
  AfxTermExtensionModule(record);

  using K = AfxModuleEvent;
  const std::vector<std::pair<K::Kind, BOOL>> expected = {
      {K::kInitExtension, FALSE}, {K::kInitExtension, TRUE}, {K::kJoinChain, TRUE},
      {K::kInitCadUi, TRUE},      {K::kTermExtension, FALSE}, {K::kLeaveChain, TRUE},
      {K::kInitExtension, TRUE},  {K::kJoinChain, TRUE},      {K::kTermExtension, FALSE},
      {K::kLeaveChain, TRUE}};
  auto events = AfxModuleEvents();
  ASSERT_EQ(events.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(events[i].kind, expected[i].first) << i;
    EXPECT_EQ(events[i].result, expected[i].second) << i;
  }
}

TEST_F(ModuleState, TermOfARecordNeverAttachedTouchesNoChainEntry) {
  static AFX_EXTENSION_MODULE attached, never;
  ASSERT_TRUE(AfxInitExtensionModule(attached, &module_a));
  new CDynLinkLibrary(attached);
  AfxTermExtensionModule(never, TRUE);
  EXPECT_TRUE(InChain(&module_a));
  AfxTermExtensionModule(attached);
  EXPECT_FALSE(InChain(&module_a));
}

TEST_F(ModuleState, AfxRegisterClassAcceptsAClassThatExists) {
  WNDCLASSW wc{};
  wc.lpszClassName = L"CGridCtrl";
  wc.hInstance = &module_a;
  wc.lpfnWndProc = DefWindowProcW;
  ASSERT_TRUE(AfxRegisterClass(&wc));
  ASSERT_TRUE(AfxRegisterClass(&wc));
  EXPECT_EQ(WindowClassRegistrationHistory().size(), 1u);
  RefuseNextClassRegistration();
  wc.lpszClassName = L"CVectorView";
  EXPECT_FALSE(AfxRegisterClass(&wc));
}
