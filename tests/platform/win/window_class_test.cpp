// The window-class registry: a class exists per instance, a refused registration leaves
// nothing behind, and removal makes room for the class again.
#include <gtest/gtest.h>

#include "win/resources.h"
#include "win/system.h"
#include "win/window_class.h"

namespace {

// Only the addresses matter: they stand for two separate modules.
HINSTANCE__ instance_a{};
HINSTANCE__ instance_b{};

WNDCLASSW GridClass(HINSTANCE instance, LPCWSTR name = L"CGridCtrl") {
  WNDCLASSW wc{};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour is passed as its index plus one, so that index 0 is not taken for a null
  // brush. COLOR_MENU is 4, which gives the 5 checked below.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
  wc.lpszClassName = name;
  return wc;
}

// The registry is shared by the process, so it is emptied on both sides of each test; the exact
// counts below depend on that.
class WindowClasses : public ::testing::Test {
 protected:
  void SetUp() override { ResetWindowClassRegistry(); }  // other suites of this binary register classes
  void TearDown() override { ResetWindowClassRegistry(); }
};

}  // namespace

TEST_F(WindowClasses, AClassExistsForItsInstanceOnly) {
  WNDCLASSW wc = GridClass(&instance_a);
  ASSERT_NE(RegisterClassW(&wc), 0);
  WNDCLASSW found{};
  ASSERT_TRUE(GetClassInfoW(&instance_a, L"cgridctrl", &found));  // names ignore case
  // CS_VREDRAW is 1, CS_HREDRAW 2 and CS_DBLCLKS 8, together 11.
  EXPECT_EQ(found.style, 11u);
  EXPECT_EQ(found.hbrBackground, reinterpret_cast<HBRUSH>(5));
  EXPECT_EQ(found.lpfnWndProc, &DefWindowProcW);
  EXPECT_FALSE(GetClassInfoW(&instance_b, L"CGridCtrl", &found));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);

  // The same name is refused for the same instance but accepted for another one. The refused
  // attempt adds no entry, hence two classes in the end.
  EXPECT_EQ(RegisterClassW(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
  WNDCLASSW other = GridClass(&instance_b);
  EXPECT_NE(RegisterClassW(&other), 0);
  EXPECT_EQ(RegisteredWindowClasses().size(), 2u);
}

TEST_F(WindowClasses, ARefusedRegistrationLeavesNothingAndIsSpentOnce) {
  // The refusal waits for this name. Registering the grid does not use it up; the first
  // CVectorView attempt does, and the second one succeeds.
  RefuseNextClassRegistration(L"CVectorView");
  WNDCLASSW grid = GridClass(&instance_a);
  EXPECT_NE(RegisterClassW(&grid), 0);  // another name is not refused
  WNDCLASSW view = GridClass(&instance_a, L"CVectorView");
  EXPECT_EQ(RegisterClassW(&view), 0);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  WNDCLASSW found{};
  EXPECT_FALSE(GetClassInfoW(&instance_a, L"CVectorView", &found));
  EXPECT_NE(RegisterClassW(&view), 0);
}

TEST_F(WindowClasses, BadArgumentsAreRefused) {
  WNDCLASSW no_name = GridClass(&instance_a, nullptr);
  WNDCLASSW empty_name = GridClass(&instance_a, L"");
  WNDCLASSW no_proc = GridClass(&instance_a);
  no_proc.lpfnWndProc = nullptr;
  // In turn: no structure at all, a null name, an empty name, and no window procedure. Each must
  // give 0 and the same error, and none may leave an entry.
  const WNDCLASSW* bad[] = {nullptr, &no_name, &empty_name, &no_proc};
  for (const WNDCLASSW* wc : bad) {
    EXPECT_EQ(RegisterClassW(wc), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  EXPECT_TRUE(RegisteredWindowClasses().empty());
}

TEST_F(WindowClasses, RemovalAndGlobalClasses) {
  WNDCLASSW wc = GridClass(&instance_a);
  ATOM atom = RegisterClassW(&wc);
  WNDCLASSW found{};
  // The atom returned by registration can stand in for the name when packed into the pointer by
  // MAKEINTATOM.
  EXPECT_TRUE(GetClassInfoW(&instance_a, MAKEINTATOM(atom), &found));
  // Another instance cannot remove the class; only the removal by its owner takes effect.
  EXPECT_FALSE(UnregisterClassW(L"CGridCtrl", &instance_b));
  EXPECT_TRUE(UnregisterClassW(L"CGridCtrl", &instance_a));
  EXPECT_FALSE(GetClassInfoW(&instance_a, L"CGridCtrl", &found));
  EXPECT_NE(RegisterClassW(&wc), 0);
  // The history keeps the removed registration as well as the new one, unlike the list of classes
  // registered now.
  EXPECT_EQ(WindowClassRegistrationHistory().size(), 2u);

  WNDCLASSW tip = GridClass(&instance_a, L"ZTitleTip");
  // CS_GLOBALCLASS makes the class visible to other instances, so instance_b finds what instance_a
  // registered.
  tip.style = CS_SAVEBITS | CS_GLOBALCLASS;
  ASSERT_NE(RegisterClassW(&tip), 0);
  EXPECT_TRUE(GetClassInfoW(&instance_b, L"ZTitleTip", &found));
}
