// Another module of the suite, as it uses this one: linked against the built module file (not its
// object library), it has the host load and initialise it, then calls its exported functions.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "arx/acad.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "integration/BanExport.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzProjectDb/component_manager.h"

extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);

namespace {

using logic_test::Rect;

// The module as the host has it while the peer runs: loaded (here by the program's own link),
// attached and initialised, and unloaded at the end.
class PeerModuleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&acrxEntryPoint), &info), 0);
    handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr) << "the module is not the one linked";
    ASSERT_TRUE(DllMain(reinterpret_cast<HINSTANCE>(handle), DLL_PROCESS_ATTACH, nullptr));
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, handle), AcRx::kRetOK);
  }
  static void TearDownTestSuite() {
    acrxEntryPoint(AcRx::kUnloadAppMsg, handle);
    DllMain(reinterpret_cast<HINSTANCE>(handle), DLL_PROCESS_DETACH, nullptr);
    dlclose(handle);
  }
  void SetUp() override {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
        L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
        L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL);"
        L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120');",
        error))
        << error.ToUtf8();
    db = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    CTKComponentManager::Instance()->CloseProject();
  }

  static inline void* handle = nullptr;
  std::unique_ptr<AcDbDatabase> db;
};

TEST_F(PeerModuleTest, SlabsItMakesAreCheckedForDuplicates) {
  AcDbObjectId first, second, apart;
  AcDbPolyline a = Rect(0, 0, 4000, 3000), b = Rect(0, 0, 4000, 3000), c = Rect(10000, 0, 14000, 3000);
  ASSERT_EQ(CBanExport::CreateBan(1, a, first), 1);
  ASSERT_EQ(CBanExport::CreateBan(1, b, second), 1);
  ASSERT_EQ(CBanExport::CreateBan(1, c, apart), 1);
  AcDbObjectId none;
  EXPECT_EQ(CBanExport::CreateBan(2, c, none), 0) << "no such component";

  std::vector<TKPubFun::ErrorInfo> errors;
  CBanExport::GetBanRepeated(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, CString(L"构件重复"));
  EXPECT_EQ(errors[0].ids, (AcDbObjectIdArray{first, second}));
}

}  // namespace
