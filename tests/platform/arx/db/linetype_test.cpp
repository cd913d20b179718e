// An entity's linetype: BYLAYER unless it names another, the same whichever way it got it, and
// written the same way to DWG and DXF.
#include <functional>
#include <memory>
#include <string>

#include "platform/arx/db/db_fixture.h"

namespace {

std::wstring linetypeOf(const AcDbEntity& e) {
  ACHAR* text = e.linetype();
  std::wstring out = text ? text : L"<null>";
  acutDelString(text);
  return out;
}

// The linetype string the entity's DWG fields carry (after the object's xdata and extension
// dictionary, the layer and the pending layer name).
std::wstring dwgLinetype(const AcDbEntity& e) {
  AcDbMemDwgFiler f(AcDb::kFileFiler);
  EXPECT_EQ(e.dwgOutFields(&f), Acad::eOk);
  f.rewind();
  Adesk::Int32 xdataApps = -1;
  AcDbHardOwnershipId xdict;
  AcDbHardPointerId layer;
  CString pending, linetype;
  f.readInt32(&xdataApps);
  f.readHardOwnershipId(&xdict);
  f.readHardPointerId(&layer);
  f.readString(pending);
  f.readString(linetype);
  EXPECT_EQ(f.filerStatus(), Acad::eOk);
  return linetype.str();
}

// The 6 group the entity's DXF fields carry, or "(none)".
std::wstring dxfLinetype(const AcDbEntity& e, AcDbDatabase* db) {
  AcDbMemDxfFiler f(db);
  EXPECT_EQ(e.dxfOutFields(&f), Acad::eOk);
  for (int i = 0; i < f.numItems(); ++i) {
    const resbuf* rb = f.itemAt(i).rb.get();
    if (rb && rb->restype == AcDb::kDxfLinetypeName) return rb->resval.rstring ? rb->resval.rstring : L"(null)";
  }
  return L"(none)";
}

TEST_F(DbTest, LinetypeReadsAndFilesTheSameWhicheverWayItWasGiven) {
  struct Case {
    const char* how;
    std::function<void(AcDbEntity&)> give;
    const wchar_t* linetype;  // what linetype() and linetypeName() give
    const wchar_t* dxf;       // the 6 group written
  } cases[] = {
      {"new entity", [](AcDbEntity&) {}, L"BYLAYER", L"(none)"},
      {"set BYLAYER", [](AcDbEntity& e) { EXPECT_EQ(e.setLinetype(L"BYLAYER"), Acad::eOk); }, L"BYLAYER", L"(none)"},
      {"set ByLayer", [](AcDbEntity& e) { EXPECT_EQ(e.setLinetype(L"ByLayer"), Acad::eOk); }, L"ByLayer", L"(none)"},
      {"set DASHED", [](AcDbEntity& e) { EXPECT_EQ(e.setLinetype(L"DASHED"), Acad::eOk); }, L"DASHED", L"DASHED"},
      {"refused null after DASHED",
       [](AcDbEntity& e) {
         e.setLinetype(L"DASHED");
         EXPECT_EQ(e.setLinetype(nullptr), Acad::eInvalidInput);
       },
       L"DASHED", L"DASHED"},
      {"defaults after DASHED",
       [](AcDbEntity& e) {
         e.setLinetype(L"DASHED");
         e.setDatabaseDefaults();
       },
       L"BYLAYER", L"(none)"},
      {"taken from a DASHED line",
       [](AcDbEntity& e) {
         AcDbLine other;
         other.setLinetype(L"DASHED");
         e.setPropertiesFrom(&other);
       },
       L"DASHED", L"DASHED"},
      {"taken from a new line",
       [](AcDbEntity& e) {
         e.setLinetype(L"DASHED");
         AcDbLine other;
         e.setPropertiesFrom(&other);
       },
       L"BYLAYER", L"(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    c.give(line);
    EXPECT_EQ(linetypeOf(line), c.linetype);
    EXPECT_EQ(line.linetypeName(), CString(c.linetype));
    EXPECT_EQ(dwgLinetype(line), c.linetype) << "a drawing saved before keeps reading the same";
    EXPECT_EQ(dxfLinetype(line, &db), c.dxf);

    // Read back through either format, the entity gives the same.
    AcDbLine fromDwg, fromDxf;
    AcDbMemDwgFiler dwg(AcDb::kFileFiler);
    ASSERT_EQ(line.dwgOutFields(&dwg), Acad::eOk);
    dwg.rewind();
    ASSERT_EQ(fromDwg.dwgInFields(&dwg), Acad::eOk);
    EXPECT_EQ(linetypeOf(fromDwg), c.linetype);
    EXPECT_EQ(dwgLinetype(fromDwg), c.linetype);
    AcDbMemDxfFiler dxf(&db);
    ASSERT_EQ(line.dxfOutFields(&dxf), Acad::eOk);
    dxf.rewind();
    ASSERT_EQ(fromDxf.dxfInFields(&dxf), Acad::eOk);
    EXPECT_EQ(dxfLinetype(fromDxf, &db), c.dxf);
  }
}

}  // namespace
