// The test drawing and the custom entity class of the drawing-file tests.
#include "dxf_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

RX_DEFINE_RUNTIME(VkTestSlab, AcDbPolyline, 29, 63, 1, L"VKTESTSLAB", L"VornikTest")

Acad::ErrorStatus VkTestSlab::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbPolyline::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"VkTestSlab");
  filer->writeString(1, name);
  filer->writeDouble(40, thickness);
  filer->writeInt16(70, kind);
  return filer->filerStatus();
}

Acad::ErrorStatus VkTestSlab::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbPolyline::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"VkTestSlab")) return filer->setError(Acad::eBadDxfSequence, L"no VkTestSlab data");
  resbuf rb;
  // An item with another code goes back to the filer before the error is set: with 40 where 1 is
  // due, the message names 1. Fields read before the fault keep their new values.
  for (int expected : {1, 40, 70}) {
    if (filer->readItem(&rb) != Acad::eOk || rb.restype != expected) {
      filer->pushBackItem();
      return filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", expected);
    }
    if (expected == 1) name = rb.resval.rstring;
    if (expected == 40) thickness = rb.resval.rreal;
    if (expected == 70) kind = rb.resval.rint;
  }
  return filer->filerStatus();
}

namespace dxftest {
namespace {

AcDbObjectId AddLayer(AcDbDatabase* db, const ACHAR* name, int color, bool off, bool frozen) {
  AcDbLayerTable* table = nullptr;
  EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbLayerTableRecord();
  rec->setName(name);
  AcCmColor c;
  c.setColorIndex(static_cast<Adesk::UInt16>(color));
  rec->setColor(c);
  rec->setIsOff(off);
  rec->setIsFrozen(frozen);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, rec), Acad::eOk);
  rec->close();
  table->close();
  return id;
}

// The entity stays open, and the caller closes it. It is appended before its layer is set because
// a layer name is looked up in the entity's database, so the layer must have been added there
// first.
AcDbObjectId Append(AcDbDatabase* db, AcDbEntity* e, const ACHAR* layer) {
  AcDbObjectId id;
  EXPECT_EQ(db->appendToModelSpace(id, e), Acad::eOk);
  EXPECT_EQ(e->setLayer(layer), Acad::eOk);
  return id;
}

}  // namespace

std::unique_ptr<AcDbDatabase> MakeFullDrawing() {
  VkTestSlab::rxInit();
  auto db = std::make_unique<AcDbDatabase>();
  AddLayer(db.get(), L"QZ_现浇板", 3, false, false);
  AddLayer(db.get(), L"QZ_关闭", 1, true, false);
  AddLayer(db.get(), L"QZ_冻结", 5, false, true);
  // Both applications must be registered before setXData below can attach data under their names.
  EXPECT_EQ(db->registerApp(L"VK_BAN"), Acad::eOk);
  EXPECT_EQ(db->registerApp(L"VK_HOLE"), Acad::eOk);

  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000.5, 2000.25, 0));
  // The line comes first because its id is needed later: as handle text in the polyline's 1005
  // group and as the 330 reference of the xrecord.
  AcDbObjectId lineId = Append(db.get(), line, L"0");
  line->close();

  auto* arc = new AcDbArc(AcGePoint3d(500, 500, 0), 250.0, 0.1, 2.5);
  Append(db.get(), arc, L"QZ_关闭");
  arc->close();

  auto* circle = new AcDbCircle(AcGePoint3d(-100, 40, 0), AcGeVector3d(0, 0, 1), 33.3);
  Append(db.get(), circle, L"QZ_冻结");
  circle->close();

  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  pl->addVertexAt(1, AcGePoint2d(3000, 0), 0.0);
  pl->addVertexAt(2, AcGePoint2d(3000, 2000), -1.0);
  pl->addVertexAt(3, AcGePoint2d(0, 2000), 0.0);
  pl->setClosed(true);
  Append(db.get(), pl, L"QZ_现浇板");
  double pt[3] = {1.5, 2.5, 0.0};
  // Held in a named variable so that c_str() stays valid while acutBuildList reads it.
  std::wstring handleText = lineId.handle().text().GetString();
  // The arguments are variadic, so each value's C type must fit its code: 1040 takes a double,
  // 1070 an int. 70000 is too large for 16 bits and goes under 1071. The final 0 ends the list,
  // which stays the caller's to release.
  resbuf* xdata = acutBuildList(1001, L"VK_BAN", 1000, L"板-1", 1002, L"{", 1070, 7, 1071, 70000, 1040, 0.1,
                                1010, pt, 1005, handleText.c_str(), 1002, L"}", 1001, L"VK_HOLE", 1000,
                                L"洞", 1070, -2, 0);
  EXPECT_EQ(pl->setXData(xdata), Acad::eOk);
  acutRelRb(xdata);
  EXPECT_EQ(pl->createExtensionDictionary(), Acad::eOk);
  AcDbObjectId xdictId = pl->extensionDictionary();
  pl->close();

  AcDbDictionary* xdict = nullptr;
  EXPECT_EQ(acdbOpenObject(xdict, xdictId, AcDb::kForWrite), Acad::eOk);
  auto* xrec = new AcDbXrecord();
  AcDbObjectId xrecId;
  EXPECT_EQ(xdict->setAt(L"VK_BG", xrec, xrecId), Acad::eOk);
  ads_binary bin{3, const_cast<char*>("\x01\xFF\x7F")};
  Adesk::Int64 name[2] = {lineId.asOldId(), 0};
  resbuf* data = acutBuildList(1, L"标高 ^ 换行\n第二行", 70, 401, 40, 120.0, 10, pt, 90, -5, 290, 1, 310, &bin,
                               330, name, 0);
  EXPECT_EQ(xrec->setFromRbChain(*data), Acad::eOk);
  acutRelRb(data);
  xrec->close();
  xdict->close();

  auto* slab = new VkTestSlab();
  slab->addVertexAt(0, AcGePoint2d(10, 10), 0.0);
  slab->addVertexAt(1, AcGePoint2d(20, 10), 0.25);
  slab->addVertexAt(2, AcGePoint2d(20, 20), 0.0);
  slab->setClosed(true);
  slab->name = L"现浇板 B-1";
  slab->thickness = 120.0;
  slab->kind = 5;
  Append(db.get(), slab, L"QZ_现浇板");
  slab->close();
  return db;
}

std::string ReadFixture(const std::string& name) {
  // Binary mode keeps the line ends as they are stored.
  std::ifstream in(std::string(VORNIK_TEST_DATA) + "/platform/arx/dxf/fixtures/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string RecordText(const std::string& text, const std::string& type, const std::string& handle) {
  const std::string head = "  0\n" + type + "\n  5\n" + handle + "\n";
  // The handle group must come straight after the type, with codes padded to three places and
  // plain newlines, or nothing is found and the result is empty.
  size_t at = text.find(head);
  if (at == std::string::npos) return {};
  // The end is the next padded 0 code, and the + 1 keeps the newline before it. A layer named 0
  // does not stop the search, for its value line lacks the two spaces. The last record runs to the
  // end of the text.
  size_t end = text.find("\n  0\n", at + head.size());
  return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

}  // namespace dxftest
