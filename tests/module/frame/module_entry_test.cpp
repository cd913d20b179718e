// Loading, initialising, unloading and reloading the module: what it registers
// with the host and the suite, in which order, and that unload takes it all back.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "arx/ed/command_stack.h"
#include "arx/rx/rx.h"
#include "dialogs/ManageDlgBan.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"
#include "frame/CommandTable.h"
#include "frame_fixture.h"
#include "input/CADInterCmnBan.h"
#include "input/QzDbYZBanPreview.h"
#include "integration/CommandSelectBan.h"
#include "integration/GenCommandBan.h"
#include "integration/GenCommandGDTZBan.h"
#include "integration/GenCommandSBTGBan.h"
#include "integration/SelectBan.h"
#include "integration/TransportBanProp.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/arx_info.h"
#include "suite/QzClassCore/module_tracker.h"
#include "suite/QzLogicKernel/data_transport.h"
#include "suite/QzLogicKernel/gen_command.h"
#include "suite/QzLogicKernel/op_registry.h"

using namespace frame_test;

namespace {

// Takes the module through its life and compares the host's and the suite's registries and call
// logs with expected lists. A LoadedModule in a block gives a whole life, with unload and detach
// at the closing brace; tests that must stop between the steps call Attach, Init, Unload and
// Detach themselves. The registries and logs are shared by all tests, so the helpers pick out the
// module's own entries and SetUp empties the logs. This first list is the order in which the
// operations are registered.
const std::vector<int> kRegisteredOpIds = {20, 21, 22, 23, 24, 25, 4, 84, 85, 86, 90, 26, 77, 75};
// The same fourteen ids as above, but neither in the same order nor in reverse: the first eight
// agree, then 75, 26 and 77 go before 85, 86 and 90.
const std::vector<int> kReleasedOpIds = {20, 21, 22, 23, 24, 25, 4, 84, 75, 26, 77, 85, 86, 90};
const std::vector<CString> kGenCommandNames = {CMD_NAME::Ban::SelectBan, CMD_NAME::Ban::SelectMTJC,
                                               CMD_NAME::Ban::SelectSTJSJ, CMD_NAME::Area3D,
                                               CMD_NAME::GJOP_GDTZ, CMD_NAME::GJOP_AREASBTG};

// Keeps the log's order and its duplicates, so an operation registered twice shows up as an extra
// id and fails the comparison.
std::vector<int> OpIdsCalled(bool regist) {
  std::vector<int> ids;
  for (const auto& call : CRegistOpSingle::Calls())
    if (call.regist == regist) ids.push_back(call.id);
  return ids;
}

bool IsOurGroup(const std::wstring& group) {
  return group == L"DAVOVAVAZ" || group == L"TEKVORNIK" || group == L"VIZOREVER";
}

// Commands of the module's groups that the host knows, by group, in registration order.
std::vector<std::pair<std::wstring, std::vector<std::wstring>>> KnownGroups() {
  std::vector<std::pair<std::wstring, std::vector<std::wstring>>> groups;
  for (const auto& group : acedRegCmds->groups()) {
    // A group without commands counts as absent, so a group object that the host keeps after its
    // commands are gone does not disturb the check after unload.
    if (!IsOurGroup(group->name) || group->commands.empty()) continue;
    std::vector<std::wstring> names;
    for (const auto& command : group->commands) names.push_back(command->globalName());
    groups.emplace_back(group->name, names);
  }
  return groups;
}

std::vector<CString> OurGenCommandNames() {
  std::vector<CString> names;
  // The adapters are recognised by their class and not by name, so an adapter registered under an
  // unexpected name is still listed and makes the comparison fail.
  for (const auto& [name, command] : CGenCommandManager::Instance()->Registrations()) {
    if (dynamic_cast<CCommandSelectBan*>(command) || dynamic_cast<CGenCommandGDTZBan*>(command) ||
        dynamic_cast<CGenCommandSBTGBan*>(command))
      names.push_back(name);
  }
  return names;
}

// Asks the host's dictionary by name and leaves desc() out of it, so the dictionary and the
// class's own pointer can be checked separately after an unload.
bool PreviewClassKnown() { return acrxClassDictionary->at(L"CQzDbYZBanPreview") != nullptr; }

void ClearSuiteLogs() {
  CRegistOpSingle::ClearCalls();
  CRegisterForCmd::ClearCalls();
  QzFun::oth::ClearArxReports();
  qzcommon::CModuleTracker::ClearEvents();
  AfxClearModuleEvents();
}

class ModuleEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Window classes can outlive an unload, as the reload test shows, so the registry is reset to
    // keep one test's classes out of the next.
    ResetWindowClassRegistry();
    ClearSuiteLogs();
  }
};

TEST_F(ModuleEntryTest, LoadRegistersTheCommandsInTheirGroupsInTableOrder) {
  LoadedModule module;
  ASSERT_EQ(module.status(), AcRx::kRetOK);

  std::vector<std::pair<std::wstring, std::vector<std::wstring>>> expected;
  // Regroups the expected table the way KnownGroups reports it: groups in this fixed order, and
  // within each group the rows in table order, even if the table mixes the groups.
  for (const wchar_t* group : {L"DAVOVAVAZ", L"TEKVORNIK", L"VIZOREVER"}) {
    std::vector<std::wstring> names;
    for (const auto& row : ExpectedCommands())
      if (std::wstring(row.group) == group) names.push_back(row.name);
    expected.emplace_back(group, names);
  }
  EXPECT_EQ(KnownGroups(), expected);

  for (const auto& row : ExpectedCommands()) {
    SCOPED_TRACE(WideToUtf8(row.name));
    const AcEdCommand* command = acedRegCmds->lookupGlobalCmd(row.name);
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->localName(), row.name);
    // Equality, not a bit test: a further flag would fail as well.
    EXPECT_EQ(command->commandFlags(), ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET);
    EXPECT_NE(command->functionAddr(), nullptr);
  }
}

TEST_F(ModuleEntryTest, LoadRegistersOperationsAdaptersSelectorAndTransporterInOrder) {
  LoadedModule module;

  EXPECT_EQ(OpIdsCalled(true), kRegisteredOpIds);
  for (int id : kRegisteredOpIds) {
    CGjOp* op = CRegistOpSingle::GetMe(id);
    ASSERT_NE(op, nullptr) << id;
    // Each operation has to be known in two places, under its id and in the list kept by
    // CRegisterForCmd; the pointer must be the same in both.
    const auto told = CRegisterForCmd::Registered();
    EXPECT_NE(std::find(told.begin(), told.end(), op), told.end()) << id;
  }

  EXPECT_EQ(OurGenCommandNames(), kGenCommandNames);

  CDataTransportManager* transport = CDataTransportManager::Instance();
  // The cast gives null both for a missing selector and for one of another class, so one check
  // covers both.
  EXPECT_NE(dynamic_cast<CSelectBan*>(transport->GetSelect(3)), nullptr);
  auto* prop = dynamic_cast<CTransportBanProp*>(transport->GetTreeProps(3));
  ASSERT_NE(prop, nullptr);
  // Vectors are compared element by element, so the order of the component types counts as well as
  // the set.
  EXPECT_EQ(prop->GetComtypes(),
            (std::vector<int>{401, 404, 405, 402, 403, 408, 1002, 407, 409, 507, 511, 1301, 1302, 410}));
}

TEST_F(ModuleEntryTest, UnloadWithdrawsEverythingInOrder) {
  {
    LoadedModule module;
    BanCommands::CallbackOf(9)();  // JOIN_BAN: creates the command-methods object
    ASSERT_NE(g_pCmdsBanCommands, nullptr);
    // The logs are emptied while the module is still loaded, so that what they hold after the
    // block comes from the unload and the detach alone.
    CRegistOpSingle::ClearCalls();
    qzcommon::CModuleTracker::ClearEvents();
    acedRegCmds->clearRemovedGroups();
  }
  EXPECT_TRUE(KnownGroups().empty());
  // The groups go in the order in which they came, not in reverse.
  EXPECT_EQ(acedRegCmds->removedGroups(), (std::vector<std::wstring>{L"DAVOVAVAZ", L"TEKVORNIK", L"VIZOREVER"}));
  for (const auto& row : ExpectedCommands()) EXPECT_EQ(acedRegCmds->lookupGlobalCmd(row.name), nullptr);
  EXPECT_FALSE(PreviewClassKnown());
  EXPECT_EQ(CQzDbYZBanPreview::desc(), nullptr);  // no descriptor of the deleted class is kept

  EXPECT_EQ(OpIdsCalled(false), kReleasedOpIds);
  for (int id : kRegisteredOpIds) EXPECT_EQ(CRegistOpSingle::GetMe(id), nullptr) << id;
  EXPECT_TRUE(CRegisterForCmd::Registered().empty());

  EXPECT_TRUE(OurGenCommandNames().empty());
  EXPECT_EQ(CDataTransportManager::Instance()->GetSelect(3), nullptr);
  EXPECT_EQ(CDataTransportManager::Instance()->GetTreeProps(3), nullptr);

  // This object was seen to exist before the unload, so null here means that the unload dropped
  // it.
  EXPECT_EQ(g_pCmdsBanCommands, nullptr);
  EXPECT_EQ(g_pCADInterCmnBan, nullptr);
  EXPECT_EQ(g_pCompLogicBan, nullptr);
  EXPECT_EQ(g_pGenCommandBan, nullptr);
  EXPECT_EQ(g_pManageDlgBan, nullptr);

  // The unload ran under its tracker (1001), the detach under its own (2002).
  std::vector<std::pair<int, bool>> tracked;
  // Events of other instances are left out. The expected pairs do not nest: 1001 has ended before
  // 2002 begins.
  for (const auto& event : qzcommon::CModuleTracker::Events())
    if (event.instance == ModuleInstance()) tracked.emplace_back(event.code, event.begin);
  EXPECT_EQ(tracked, (std::vector<std::pair<int, bool>>{{1001, true}, {1001, false}, {2002, true}, {2002, false}}));
}

TEST_F(ModuleEntryTest, ReloadRegistersEverythingOnce) {
  { LoadedModule first; }
  // The first module is already gone at this point, its block having closed, so this is a second
  // load and not two modules side by side.
  LoadedModule second;
  ASSERT_EQ(second.status(), AcRx::kRetOK);

  EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"DRAW_BAN_FREE"), nullptr);
  EXPECT_EQ(OurGenCommandNames(), kGenCommandNames);
  for (int id : kRegisteredOpIds) EXPECT_NE(CRegistOpSingle::GetMe(id), nullptr) << id;
  EXPECT_EQ(CDataTransportManager::Instance()->Selects().size(), 1u);

  // The class kept from the first load was deleted; the one in use now is live.
  ASSERT_TRUE(PreviewClassKnown());
  EXPECT_EQ(CQzDbYZBanPreview::desc(), acrxClassDictionary->at(L"CQzDbYZBanPreview"));
  EXPECT_FALSE(CQzDbYZBanPreview::desc()->isRetired());

  // Window classes that still exist for the module are not registered again.
  int vectorView = 0;
  // Each comparison adds 0 or 1, so the sum is the number of times CVectorView was registered; two
  // loads must still give 1.
  for (const auto& cls : WindowClassRegistrationHistory()) vectorView += cls.name == L"CVectorView";
  EXPECT_EQ(vectorView, 1);
}

TEST_F(ModuleEntryTest, WindowClassesHaveTheControlsSettings) {
  LoadedModule module;
  struct Expected {
    const wchar_t* name;
    HINSTANCE instance;
    UINT style;
    INT_PTR brush;
    bool arrowCursor;
  };
  // The title tip is expected under the instance of the current module state, the two controls
  // under the module's own handle.
  HINSTANCE host = AfxGetModuleState()->m_hCurrentInstanceHandle;
  for (const Expected& e : {Expected{L"CVectorView", ModuleInstance(), 11, 5, true},
                            Expected{L"CGridCtrl", ModuleInstance(), 11, 5, true},
                            Expected{L"ZTitleTip", host, 2048, 25, false}}) {
    SCOPED_TRACE(WideToUtf8(e.name));
    WNDCLASSW wc;
    // The lookup goes by instance and name together, so a class registered under the wrong
    // instance already fails here.
    ASSERT_TRUE(GetClassInfoW(e.instance, e.name, &wc));
    EXPECT_EQ(wc.style, e.style);
    EXPECT_EQ(wc.lpfnWndProc, &DefWindowProcW);
    // Compared as a number because Win32 lets a class carry a small system colour value in place
    // of a real brush handle.
    EXPECT_EQ(reinterpret_cast<INT_PTR>(wc.hbrBackground), e.brush);
    if (e.arrowCursor) {
      EXPECT_EQ(wc.hCursor, LoadCursorW(nullptr, IDC_ARROW));
    }
    EXPECT_EQ(wc.hIcon, nullptr);
    EXPECT_EQ(wc.lpszMenuName, nullptr);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 0);
  }
}

TEST_F(ModuleEntryTest, RefusedWindowClassLeavesNothingRegistered) {
  // LoadedModule is not used because Init has to run twice within one attach, first refused and
  // then successful.
  Attach();
  RefuseNextClassRegistration(L"ZTitleTip");
  EXPECT_EQ(Init(), AcRx::kRetError);

  // A failed Init must leave none of the registrations behind, otherwise the second Init below
  // would meet its own leftovers.
  EXPECT_TRUE(KnownGroups().empty());
  EXPECT_FALSE(PreviewClassKnown());
  for (int id : kRegisteredOpIds) EXPECT_EQ(CRegistOpSingle::GetMe(id), nullptr) << id;
  EXPECT_TRUE(OurGenCommandNames().empty());
  EXPECT_EQ(CDataTransportManager::Instance()->GetSelect(3), nullptr);

  // Once the class can be registered, initialisation completes.
  EXPECT_EQ(Init(), AcRx::kRetOK);
  EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"TESTBAN"), nullptr);
  EXPECT_EQ(OurGenCommandNames(), kGenCommandNames);
  // Without a LoadedModule nothing cleans up at the end of the scope, so both steps are called
  // here, in this order.
  Unload();
  Detach();
}

TEST_F(ModuleEntryTest, OtherMessagesAnswerZeroAndChangeNothing) {
  LoadedModule module;
  // Drops the calls made by loading, so that an empty log after the loop means the messages caused
  // none.
  CRegistOpSingle::ClearCalls();
  for (AcRx::AppMsgCode message : {AcRx::kNullMsg, AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kQuitMsg,
                                   AcRx::kSaveMsg, AcRx::kSuspendMsg}) {
    // kRetOK is the zero in the test's name.
    EXPECT_EQ(acrxEntryPoint(message, AppId()), AcRx::kRetOK);
  }
  EXPECT_TRUE(CRegistOpSingle::Calls().empty());
  EXPECT_NE(acedRegCmds->lookupGlobalCmd(L"TESTBAN"), nullptr);
}

TEST_F(ModuleEntryTest, InitMakesTheModuleUnloadableAndDocumentAware) {
  LoadedModule module;
  // ObjectARX keeps an application locked against unloading, and treats it as not MDI aware, until
  // it declares otherwise; both declarations have to be made for these checks to hold.
  EXPECT_FALSE(acrxDynamicLinker->isAppLocked(AppId()));
  EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(AppId()));
}

TEST_F(ModuleEntryTest, AttachReportsBuildDateAndTimeAndDetachReportsTheSame) {
  Attach();
  ASSERT_EQ(QzFun::oth::ArxReports().size(), 1u);
  // A copy, since Detach adds a second report to the same log and the two are compared afterwards.
  const auto load = QzFun::oth::ArxReports().front();
  EXPECT_TRUE(load.load);
  EXPECT_EQ(load.instance, ModuleInstance());
  // The compiler's date pads a one-digit day with a blank, which is why the class before the last
  // digit of the day admits one: "Jan  5 2024" matches, and so does "Jan 15 2024".
  EXPECT_TRUE(std::regex_match(load.buildDate.ToUtf8(), std::regex("[A-Z][a-z]{2} [ 123][0-9] [0-9]{4}")))
      << load.buildDate.ToUtf8();
  EXPECT_TRUE(std::regex_match(load.buildTime.ToUtf8(), std::regex("[0-9]{2}:[0-9]{2}:[0-9]{2}")))
      << load.buildTime.ToUtf8();

  // The module's string table is published under its handle.
  {
    // The scope makes the module's resources current, so LoadString finds the string in the
    // module's own table.
    CModuleResourceScope resources;
    CString name;
    EXPECT_TRUE(name.LoadString(100));
    EXPECT_EQ(name, CString(L"Vornik"));
  }

  Detach();
  ASSERT_EQ(QzFun::oth::ArxReports().size(), 2u);
  const auto unload = QzFun::oth::ArxReports().back();
  EXPECT_FALSE(unload.load);
  EXPECT_EQ(unload.buildDate, load.buildDate);
  EXPECT_EQ(unload.buildTime, load.buildTime);

  std::vector<AfxModuleEvent::Kind> kinds;
  for (const auto& event : AfxModuleEvents()) kinds.push_back(event.kind);
  // The extension module has to come first; for the CAD UI only its presence is checked, and the
  // end must come exactly once.
  EXPECT_EQ(kinds.front(), AfxModuleEvent::kInitExtension);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), AfxModuleEvent::kInitCadUi), kinds.end());
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), AfxModuleEvent::kTermExtension), 1);
}

TEST_F(ModuleEntryTest, DetachWithoutSuccessfulAttachDoesNotEndTheExtensionModule) {
  DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);  // the framework refuses a null module
  DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
  // The detach has to take account of the failed attach: ending an extension module that was never
  // started would show up here.
  for (const auto& event : AfxModuleEvents()) EXPECT_NE(event.kind, AfxModuleEvent::kTermExtension);
}

TEST_F(ModuleEntryTest, PreviewClassIsRegisteredAsAPolylineEntity) {
  LoadedModule module;
  AcRxClass* cls = CQzDbYZBanPreview::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"CQzDbYZBanPreview");
  EXPECT_EQ(cls->myParent(), AcDbPolyline::desc());
  EXPECT_STREQ(cls->dxfName(), L"QZDBYZBANPREVIEW");
  EXPECT_STREQ(cls->appName(), L"Vornik");
  int dwg = 0, maint = 0;
  // Fills both numbers by reference; the zeros they start with would fail the checks below if
  // nothing were written.
  cls->getClassVersion(dwg, maint);
  EXPECT_EQ(dwg, 29);
  EXPECT_EQ(maint, 63);
  EXPECT_EQ(cls->proxyFlags(), 1);

  // create() makes an object that belongs to no database, so the test owns it and deletes it
  // itself.
  AcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), cls);
  delete made;
}

}  // namespace
