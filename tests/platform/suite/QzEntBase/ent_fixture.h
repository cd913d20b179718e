// Shared by the entity-library tests: a project with one component of each kind, a working
// database, and a fingerprint of everything an object files (ids as their handles), so two
// objects can be compared field by field after a copy or a trip through a drawing file.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "arx/db/db.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzProjectDb/component_manager.h"

// Writes each filed value as text, one per line.
class FingerprintFiler : public AcDbDwgFiler {
 public:
  // Grows with every write and is not reset, so one filer serves one fingerprint.
  std::string text;

  // Stays eOk whatever is set, so an object that checks the status between fields carries on to
  // its last field.
  Acad::ErrorStatus filerStatus() const override { return Acad::eOk; }
  // Posing as a file filer makes objects that file differently for copying or undo write what they
  // would put into a drawing.
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  void setFilerStatus(Acad::ErrorStatus) override {}
  void resetFilerStatus() override {}

// Makes a refusing read and a recording write for one kind of id. The handle is written because an
// object id is valid only within the session, while the handle is stored in the drawing and can be
// compared after reloading.
#define VK_FP_ID(NAME, TYPE)                                                     \
  Acad::ErrorStatus read##NAME(TYPE*) override { return Acad::eNotApplicable; } \
  Acad::ErrorStatus write##NAME(const TYPE& id) override { return put("id " + WideToUtf8(id.handle().text().GetString())); }
  VK_FP_ID(HardOwnershipId, AcDbHardOwnershipId)
  VK_FP_ID(SoftOwnershipId, AcDbSoftOwnershipId)
  VK_FP_ID(HardPointerId, AcDbHardPointerId)
  VK_FP_ID(SoftPointerId, AcDbSoftPointerId)
#undef VK_FP_ID

  using AcDbDwgFiler::readString;
  using AcDbDwgFiler::writeString;
  Acad::ErrorStatus readString(ACHAR**) override { return Acad::eNotApplicable; }
  // A null string and an empty one give the same line, so the two compare as equal.
  Acad::ErrorStatus writeString(const ACHAR* v) override { return put("s " + WideToUtf8(v ? v : L"")); }
  Acad::ErrorStatus readBytes(void*, Adesk::UIntPtr) override { return Acad::eNotApplicable; }
  // The length is passed on explicitly, so zero bytes inside the data are kept and do not end the
  // text.
  Acad::ErrorStatus writeBytes(const void* b, Adesk::UIntPtr n) override {
    return put("b " + std::string(static_cast<const char*>(b), n));
  }
  Acad::ErrorStatus readAcDbHandle(AcDbHandle*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& h) override { return put("h " + WideToUtf8(h.text().GetString())); }

// Numbers of every width go through double and carry no type name: a true Bool and an Int16 of 1
// both give "n 1".
#define VK_FP_NUM(NAME, TYPE)                                                    \
  Acad::ErrorStatus read##NAME(TYPE*) override { return Acad::eNotApplicable; } \
  Acad::ErrorStatus write##NAME(TYPE v) override { return num(static_cast<double>(v)); }
  VK_FP_NUM(Bool, bool)
  VK_FP_NUM(Int8, Adesk::Int8)
  VK_FP_NUM(UInt8, Adesk::UInt8)
  VK_FP_NUM(Int16, Adesk::Int16)
  VK_FP_NUM(UInt16, Adesk::UInt16)
  VK_FP_NUM(Int32, Adesk::Int32)
  VK_FP_NUM(UInt32, Adesk::UInt32)
  VK_FP_NUM(Int64, Adesk::Int64)
  VK_FP_NUM(UInt64, Adesk::UInt64)
  VK_FP_NUM(Double, double)
#undef VK_FP_NUM

#define VK_FP_VEC(NAME, TYPE, N)                                                 \
  Acad::ErrorStatus read##NAME(TYPE*) override { return Acad::eNotApplicable; } \
  Acad::ErrorStatus write##NAME(const TYPE& v) override {                       \
    for (unsigned i = 0; i < N; ++i) num(v[i]);                                 \
    return Acad::eOk;                                                           \
  }
  VK_FP_VEC(Point2d, AcGePoint2d, 2)
  VK_FP_VEC(Point3d, AcGePoint3d, 3)
  VK_FP_VEC(Vector2d, AcGeVector2d, 2)
  VK_FP_VEC(Vector3d, AcGeVector3d, 3)
#undef VK_FP_VEC

 private:
  Acad::ErrorStatus put(const std::string& line) {
    text += line + "\n";
    return Acad::eOk;
  }
  Acad::ErrorStatus num(double v) {
    std::ostringstream s;
    // Seventeen significant digits tell any two different doubles apart. With the stream's default
    // of six, 1200.0001 would print as 1200 and a small change would go unseen.
    s.precision(17);
    s << v;
    return put("n " + s.str());
  }
};

// Two objects match when these texts are equal. The order of the lines is the order in which
// dwgOutFields writes, so a swapped pair of unequal fields also shows as a difference.
inline std::string Fingerprint(const AcDbObject* obj) {
  FingerprintFiler f;
  obj->dwgOutFields(&f);
  return f.text;
}

// Each triple is x, y and the bulge of the segment that starts at that vertex. The outline is
// closed unless the caller says otherwise.
inline AcDbPolyline Outline(std::initializer_list<std::array<double, 3>> verts, bool closed = true) {
  AcDbPolyline pl;
  unsigned i = 0;
  for (const auto& v : verts) pl.addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2]);
  pl.setClosed(closed);
  return pl;
}

// One component of each kind the tests use, and a working database.
class EntTest : public ::testing::Test {
 protected:
  // These are the component ids inserted in SetUp and have to change together with them; kDkw, for
  // example, is row 15 of type 1301.
  static constexpr int kBan = 1, kYzBan = 3, kGBan = 4, kQBan = 5, kHole = 7, kMtjc = 12, kStjsj = 13,
                       kDkw = 15, kLouTi = 8, kTiBan = 9, kWjx = 10, kJiaYe = 11, kBaseRoom = 16;

  void SetUp() override {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
        L"INSERT INTO floors (id, name, base_level) VALUES (1, 'F1', 0.0);"
        L"INSERT INTO components (id, type, name, floor, layer) VALUES"
        L" (1, 401, 'B-120', 1, NULL), (3, 402, 'YB-1', 1, NULL), (4, 404, 'GB-1', 1, NULL),"
        L" (5, 405, 'QB-1', 1, NULL), (7, 407, 'BD-1', 1, NULL), (8, 403, 'LT-1', 1, NULL),"
        L" (9, 408, 'TB-1', 1, NULL), (10, 409, 'WJX-1', 1, NULL), (11, 410, 'JY-1', 1, NULL),"
        L" (12, 507, 'MJ-1', 1, NULL), (13, 511, 'JSJ-1', 1, NULL), (15, 1301, 'DKW-1', 1, NULL),"
        L" (16, 1302, 'DXS-1', 1, NULL);"
        L"INSERT INTO component_attributes (component, name, value) VALUES"
        L" (3, 'kd', '600'), (3, 'cd', '3900'), (4, 'gc', '6000'), (5, 'zj', '8000'), (5, 'gg', '1000'),"
        L" (8, 'kd', '1200'), (8, 'cd', '3000'), (15, 'gzmk', '300');",
        error))
        << WideToUtf8(error.GetString());
    // The host keeps just a pointer to this fixture's database, so TearDown has to clear it before
    // the member is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  void TearDown() override {
    // Checked first, while the database is still the working one, so that a test which forgot to
    // close an object fails here.
    EXPECT_EQ(db.countOpenObjects(), 0) << "an open was not closed";
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // These modes are static and would otherwise carry over into the next test.
    CQzProjectBGModes::Clear();
    CTKComponentManager::Instance()->CloseProject();
  }

  // Appends and closes; returns the id.
  AcDbObjectId Append(AcDbEntity* ent) {
    AcDbObjectId id;
    // After a successful append the database owns the entity, so callers pass one made with new
    // and do not delete it.
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    // An appended entity stays open until it is closed, and TearDown would count it as left open.
    EXPECT_EQ(ent->close(), Acad::eOk);
    return id;
  }

  // Each test gets its own fixture object and with it an empty database.
  AcDbDatabase db;
};
