// System variables: kept values, read-only view variables, CLAYER through the working drawing.
#include "arx/ed/sysvars.h"

#include <gtest/gtest.h>

#include <memory>

#include "arx/db/database.h"
#include "arx/db/tables.h"

namespace {

class SysVarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acedResetSysVars();
    db = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    for (const wchar_t* name : {L"QZ_板", L"FROZEN"}) {
      auto* rec = new AcDbLayerTableRecord();
      rec->setName(name);
      if (std::wstring(name) == L"FROZEN") rec->setIsFrozen(true);
      ASSERT_EQ(layers->add(rec), Acad::eOk);
      rec->close();
    }
    layers->close();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    acedResetSysVars();
  }
  std::wstring Clayer() {
    resbuf rb;
    EXPECT_EQ(acedGetVar(L"clayer", &rb), RTNORM);
    std::wstring s = rb.resval.rstring;
    acutDelString(rb.resval.rstring);
    return s;
  }
  std::unique_ptr<AcDbDatabase> db;
};

TEST_F(SysVarsTest, ValuesAreKeptAndCheckedForType) {
  resbuf rb;
  rb.restype = RTSHORT;
  rb.resval.rint = 0;
  EXPECT_EQ(acedSetVar(L"OSMODE", &rb), RTNORM);
  resbuf out;
  ASSERT_EQ(acedGetVar(L"osmode", &out), RTNORM);
  EXPECT_EQ(out.restype, RTSHORT);
  EXPECT_EQ(out.resval.rint, 0);

  rb.restype = RTREAL;
  rb.resval.rreal = 1.0;
  EXPECT_EQ(acedSetVar(L"CMDECHO", &rb), RTERROR) << "wrong type";
  EXPECT_EQ(acedSetVar(L"VIEWTWIST", &rb), RTERROR) << "read-only";
  EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &out), RTERROR);
  ASSERT_EQ(acedGetVar(L"VIEWDIR", &out), RTNORM);
  EXPECT_EQ(out.restype, RT3DPOINT);
  EXPECT_DOUBLE_EQ(out.resval.rpoint[2], 1.0);
}

TEST_F(SysVarsTest, CurrentLayerIsTheDrawingsAndMustBeUsable) {
  EXPECT_EQ(Clayer(), L"0");
  resbuf rb;
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<ACHAR*>(L"QZ_板");
  EXPECT_EQ(acedSetVar(L"CLAYER", &rb), RTNORM);
  EXPECT_EQ(Clayer(), L"QZ_板");
  rb.resval.rstring = const_cast<ACHAR*>(L"FROZEN");
  EXPECT_EQ(acedSetVar(L"CLAYER", &rb), RTERROR);
  rb.resval.rstring = const_cast<ACHAR*>(L"MISSING");
  EXPECT_EQ(acedSetVar(L"CLAYER", &rb), RTERROR);
  EXPECT_EQ(Clayer(), L"QZ_板");
}

}  // namespace
