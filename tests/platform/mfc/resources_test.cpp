// Resources follow the current resource handle: a module's strings load only while its
// handle is current, as inside its resource scope; each resource type has its own ids.
#include <gtest/gtest.h>

#include "mfc/cstring.h"
#include "mfc/module_state.h"
#include "win/resources.h"

namespace {

// Publishes strings, a bitmap and a dialog under the address of one of two empty instance objects,
// then looks them up through the string, bitmap, dialog and cursor calls. The objects serve only
// as two distinct handles, and the second stays without resources until the cursor test publishes
// one for it. Registrations and the current handle outlive a test, so teardown withdraws both
// modules and puts the resource handle back to the host's instance.
HINSTANCE__ module_a{};
HINSTANCE__ module_b{};

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleResources r;
    r.strings = {{100, L"Vornik"}, {101, L"板洞属性"}};
    // The bitmap and the dialog share id 210 while no string has it, so a lookup that mixed up the
    // types would show.
    r.bitmaps = {{210, {32, 32}}};
    DialogTemplate hole;
    hole.id = 210;
    hole.caption = L"板洞";
    r.dialogs = {{210, hole}};
    ASSERT_TRUE(RegisterModuleResources(&module_a, r));
  }
  void TearDown() override {
    UnregisterModuleResources(&module_a);
    UnregisterModuleResources(&module_b);
    AfxSetResourceHandle(AfxGetInstanceHandle());
  }
};

}  // namespace

TEST_F(Resources, LoadStringFollowsTheResourceHandle) {
  CString s(L"kept");
  EXPECT_FALSE(s.LoadString(100));  // the host's handle is current: not found, unchanged
  EXPECT_EQ(s, L"kept");
  AfxSetResourceHandle(&module_a);
  ASSERT_TRUE(s.LoadString(100));
  EXPECT_EQ(s, L"Vornik");
  EXPECT_FALSE(s.LoadString(999));
  EXPECT_EQ(s, L"Vornik");
  AfxSetResourceHandle(&module_b);
  // Nothing is published for module_b, so 101 is not found there; naming module_a in the call
  // reaches it without changing the current handle.
  EXPECT_FALSE(s.LoadString(101));
  EXPECT_TRUE(s.LoadString(&module_a, 101));
  EXPECT_EQ(s, L"板洞属性");
}

TEST_F(Resources, LoadStringWTruncatesAndTerminates) {
  wchar_t buf[4] = {L'x', L'x', L'x', L'x'};
  // Four characters hold three letters and the terminator: "Vornik" is cut to "Vor", and the 3
  // returned leaves the terminator out.
  EXPECT_EQ(LoadStringW(&module_a, 100, buf, 4), 3);
  EXPECT_EQ(std::wstring(buf), L"Vor");
  // A missing string must also overwrite the "Vor" left in the buffer with an empty string.
  EXPECT_EQ(LoadStringW(&module_a, 999, buf, 4), 0);
  EXPECT_EQ(buf[0], L'\0');
  const wchar_t* direct = nullptr;
  // A size of 0 asks for a pointer to the stored text instead of a copy, written through the
  // buffer argument. The result is the full length, 6, which bounds the string built below because
  // the stored text need not end in a null.
  EXPECT_EQ(LoadStringW(&module_a, 100, reinterpret_cast<LPWSTR>(&direct), 0), 6);
  EXPECT_EQ(std::wstring(direct, 6), L"Vornik");
}

TEST_F(Resources, TypesHaveSeparateIdsAndUnknownIdsFail) {
  EXPECT_TRUE(FindDialogTemplate(&module_a, 210));
  EXPECT_FALSE(FindStringResource(&module_a, 210));
  HBITMAP bmp = LoadBitmapW(&module_a, MAKEINTRESOURCEW(210));
  ASSERT_NE(bmp, nullptr);
  UINT id = 0;
  HINSTANCE from = nullptr;
  EXPECT_TRUE(GetBitmapResourceId(bmp, &from, &id));
  EXPECT_EQ(id, 210u);
  EXPECT_EQ(from, &module_a);
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_FALSE(GetBitmapResourceId(bmp, nullptr, nullptr));
  EXPECT_EQ(LoadBitmapW(&module_a, MAKEINTRESOURCEW(211)), nullptr);
  EXPECT_EQ(LoadBitmapW(&module_b, MAKEINTRESOURCEW(210)), nullptr);

  // A later publication merges; withdrawing removes everything of that module.
  ModuleResources more;
  // Only string 100 is published again: its text is replaced, while 101, absent from this set,
  // must survive.
  more.strings = {{100, L"Vornik 2"}};
  RegisterModuleResources(&module_a, more);
  EXPECT_EQ(FindStringResource(&module_a, 100), L"Vornik 2");
  EXPECT_EQ(FindStringResource(&module_a, 101), L"板洞属性");
  EXPECT_TRUE(UnregisterModuleResources(&module_a));
  EXPECT_FALSE(FindDialogTemplate(&module_a, 210));
}

TEST_F(Resources, CursorsComeFromTheSystemOrFromWhatAModulePublished) {
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  // The same system cursor gives the same handle on a second load, which gives the comparisons
  // with arrow their meaning.
  EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);
  EXPECT_NE(LoadCursorW(nullptr, IDC_CROSS), arrow);
  EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
  // A module's instance names its own cursors, not the system's.
  EXPECT_EQ(LoadCursorW(&module_b, IDC_ARROW), nullptr);
  ModuleResources r;
  // 32512 is the number behind IDC_ARROW, so module_b now has a cursor under the id that failed
  // just above.
  r.cursors = {32512};
  RegisterModuleResources(&module_b, r);
  HCURSOR own = LoadCursorW(&module_b, IDC_ARROW);
  EXPECT_NE(own, nullptr);
  EXPECT_NE(own, arrow);
}
