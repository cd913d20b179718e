// Filing: the in-memory DWG filer's type and end checks, clone, and the DXF fields of each
// standard class read back exactly, with bad records refused and the object left as it was.
#include <cmath>
#include <functional>
#include <memory>

#include "platform/arx/db/db_fixture.h"

namespace {

// The first item written is an Int32, so asking for a double is refused before anything is stored.
// From then on the filer answers with that same error, even to a read whose type would fit.
TEST(MemDwgFiler, ReadsAreTypeCheckedAndTheFirstErrorSticks) {
  AcDbMemDwgFiler f;
  f.writeInt32(7);
  f.writeString(L"板");
  f.rewind();
  double d = 42;
  EXPECT_EQ(f.readDouble(&d), Acad::eDwgTypeMismatch);
  // The output keeps its starting value of 42, so a failed read does not write to it.
  EXPECT_EQ(d, 42);
  Adesk::Int32 i = 0;
  EXPECT_EQ(f.readInt32(&i), Acad::eDwgTypeMismatch) << "the error sticks";
  // Rewinding clears the held error as well as going back to the first item. Without it the next
  // read would still give eDwgTypeMismatch.
  f.rewind();
  ASSERT_EQ(f.readInt32(&i), Acad::eOk);
  CString s;
  ASSERT_EQ(f.readString(s), Acad::eOk);
  EXPECT_EQ(s, CString(L"板"));
  // Two items were written and both are read by now, so a third read runs off the end.
  EXPECT_EQ(f.readInt32(&i), Acad::eEndOfFile);
}

// Writes the object's DXF fields into a fresh filer.
std::unique_ptr<AcDbMemDxfFiler> dxfOf(const AcDbObject* obj, AcDbDatabase* db) {
  auto f = std::make_unique<AcDbMemDxfFiler>(db);
  EXPECT_EQ(obj->dxfOutFields(f.get()), Acad::eOk);
  // Writing leaves the position after the last item. The caller reads the fields back from the
  // start, so it is set back here.
  f->rewind();
  return f;
}

// The counts are compared first, which keeps the index within both filers. Items must match in
// order, and the planar flag is compared separately because it sits beside the resbuf and not in
// it. Going by index, the result does not depend on how far either filer has been read.
bool sameItems(const AcDbMemDxfFiler& a, const AcDbMemDxfFiler& b) {
  if (a.numItems() != b.numItems()) return false;
  for (int i = 0; i < a.numItems(); ++i)
    if (!acutRbEqual(a.itemAt(i).rb.get(), b.itemAt(i).rb.get()) || a.itemAt(i).planar != b.itemAt(i).planar)
      return false;
  return true;
}

// Each object is written to one filer, read into a new object of its class, and that one is
// written to a second filer. Equal items in both mean that the fields written have survived the
// reading.
TEST_F(DbTest, DxfFieldsReadBackExactly) {
  // The layer must exist before the cases are built. onLayer drops the result of setLayer, which
  // refuses a name the layer table does not hold.
  ASSERT_EQ(addLayer(L"QZ_现浇板"), Acad::eOk);
  auto onLayer = [](AcDbEntity* e) {
    e->setLayer(L"QZ_现浇板");
    e->setColorIndex(3);
    return e;
  };
  // The per-vertex values differ on purpose: a positive bulge on vertex 0, a negative one on
  // vertex 2, none on the others, and widths on vertex 1. A value read back onto the wrong vertex
  // then shows up.
  AcDbPolyline* slab = makePolyline({{0, 0, 0.5}, {1000, 0}, {1000, 800, -0.25}, {0, 800}});
  slab->setElevation(-2100);
  slab->setWidthsAt(1, 0, 50);
  AcDbXrecord* xrec = new AcDbXrecord();
  ads_point pt = {1, 2, 3};
  // Codes and values alternate until the closing 0, which makes five items here: an integer, a
  // real, a string, a point and a flag. The point is passed as an array, so it needs a variable of
  // its own.
  AcRbHolder chain(acutBuildList(70, 2, 40, 0.5, 1, L"COMMON", 10, pt, 280, 7, 0));
  xrec->setFromRbChain(*chain.get());
  AcDbLayerTableRecord* layer = new AcDbLayerTableRecord();
  layer->setName(L"QZ_板洞");
  layer->setIsOff(true);
  layer->setIsFrozen(true);
  AcCmColor red;
  red.setColorIndex(1);
  layer->setColor(red);

  struct Case {
    const char* name;
    AcDbObject* obj;
  };
  // None of these objects is added to the database, so they stay owned by the test and the loop
  // deletes each one.
  Case cases[] = {
      {"line", onLayer(new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)))},
      {"circle", onLayer(new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d(0, 0, 1), 250))},
      {"arc", onLayer(new AcDbArc(AcGePoint3d(0, 0, 0), 100, 0.25, 2.5))},
      {"polyline with bulges and widths", onLayer(slab)},
      {"xrecord", xrec},
      {"layer off and frozen", layer},
  };
  for (Case& c : cases) {
    auto first = dxfOf(c.obj, &db);
    // The new object is made from the runtime class, so the arc case gives an AcDbArc and one loop
    // serves every class in the table.
    AcDbObject* back = AcDbObject::cast(c.obj->isA()->create());
    ASSERT_NE(back, nullptr) << c.name;
    ASSERT_EQ(back->dxfInFields(first.get()), Acad::eOk) << c.name << ": " << WideToUtf8(first->errorMessage());
    // A reader that stopped early could still return eOk. Items left over give it away.
    EXPECT_TRUE(first->atEOF()) << c.name << " left items unread";
    auto second = dxfOf(back, &db);
    EXPECT_TRUE(sameItems(*first, *second)) << c.name;
    delete back;
    delete c.obj;
  }
}

// Feeds a hand-written record to a fresh object of the class.
Acad::ErrorStatus readRecord(AcDbObject* obj, const std::vector<std::function<resbuf*()>>& items,
                             CString* message = nullptr) {
  // The items are functions that build a resbuf, so a table of cases can be written down without
  // owning any chains. Each one is built when its turn comes and held by an AcRbHolder for that
  // step.
  AcDbMemDxfFiler f;
  for (const auto& make : items) {
    AcRbHolder rb(make());
    f.append(*rb.get());
  }
  Acad::ErrorStatus es = obj->dxfInFields(&f);
  // The message is handed out whatever the result was, so a caller can check that a refusal also
  // explains itself.
  if (message) *message = f.errorMessage();
  return es;
}

resbuf* str(int code, const ACHAR* s) { return acutBuildList(code, s, 0); }
resbuf* pt(int code, double x, double y) {
  // An ads_point has three coordinates, so a plan point is given a zero z.
  ads_point p = {x, y, 0};
  return acutBuildList(code, p, 0);
}

TEST_F(DbTest, BadPolylineRecordsAreRefusedAndChangeNothing) {
  // These leading items are valid and bring the reader as far as the polyline's own fields, so the
  // error must come from the tail of the case. A new vector is returned each time because the tail
  // is added to it.
  auto head = [] {
    return std::vector<std::function<resbuf*()>>{[] { return str(100, L"AcDbEntity"); },
                                                  [] { return str(8, L"0"); },
                                                  [] { return str(100, L"AcDbPolyline"); }};
  };
  struct Case {
    const char* name;
    std::vector<std::function<resbuf*()>> tail;
    Acad::ErrorStatus expected;
  };
  // Group 90 states the number of vertices and each group 10 starts one. The count cases say 5
  // with one vertex, 1 with two vertices, and -1 with none. A bulge in group 42 belongs to the
  // vertex before it, so it cannot come first. The NaN case breaks no order and therefore expects
  // a different error.
  std::vector<Case> cases = {
      {"count larger than the vertices", {[] { return acutBuildList(90, 5, 0); }, [] { return pt(10, 0, 0); }},
       Acad::eBadDxfSequence},
      {"count smaller than the vertices",
       {[] { return acutBuildList(90, 1, 0); }, [] { return pt(10, 0, 0); }, [] { return pt(10, 1, 0); }},
       Acad::eBadDxfSequence},
      {"negative count", {[] { return acutBuildList(90, -1, 0); }}, Acad::eBadDxfSequence},
      {"bulge before any vertex", {[] { return acutBuildList(42, 0.5, 0); }, [] { return pt(10, 0, 0); }},
       Acad::eBadDxfSequence},
      {"not a number", {[] { return pt(10, NAN, 0); }}, Acad::eInvalidInput},
  };
  for (Case& c : cases) {
    // The polyline already has vertices before the read. A reader that cleared it before checking
    // the record would be caught: the negative count, for example, would leave 0 vertices in place
    // of 2.
    AcDbPolyline* pl = makePolyline({{7, 7}, {8, 8}});
    auto items = head();
    items.insert(items.end(), c.tail.begin(), c.tail.end());
    CString message;
    EXPECT_EQ(readRecord(pl, items, &message), c.expected) << c.name;
    EXPECT_FALSE(message.IsEmpty()) << c.name;
    EXPECT_EQ(pl->numVerts(), 2u) << c.name << ": the polyline must stay as it was";
    delete pl;
  }
  // Without its subclass marker the record is out of sequence (52).
  AcDbLine line;
  EXPECT_EQ(readRecord(&line, {[] { return str(100, L"AcDbEntity"); }, [] { return pt(10, 0, 0); }}),
            Acad::eBadDxfSequence);
}

TEST_F(DbTest, CloneCopiesFieldsAndXdataButNotIdentity) {
  acdbRegApp(L"BANHOLE");
  ASSERT_EQ(addLayer(L"QZ_板"), Acad::eOk);
  AcDbPolyline* pl = makePolyline({{0, 0, 1}, {10, 0}, {10, 10}});
  pl->setLayer(L"QZ_板");
  AcDbObjectId id = append(pl);
  AcDbObjectPointer<AcDbPolyline> src(id, AcDb::kForWrite);
  AcRbHolder xd(acutBuildList(1001, L"BANHOLE", 1000, L"2F", 0));
  ASSERT_EQ(src->setXData(xd.get()), Acad::eOk);
  ASSERT_EQ(src->createExtensionDictionary(), Acad::eOk);

  // The copy is in no database, so the test owns it and has to delete it.
  std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(src->clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->objectId().isNull());
  EXPECT_TRUE(copy->extensionDictionary().isNull());
  EXPECT_EQ(copy->numVerts(), 3u);
  // Exact comparison is right here, since the bulge of 1 is copied and not calculated.
  double b = 0;
  copy->getBulgeAt(0, b);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(copy->layerName(), CString(L"QZ_板"));
  AcRbHolder got(copy->xData(L"BANHOLE"));
  EXPECT_TRUE(acutRbEqual(got.get(), xd.get()));
}

TEST_F(DbTest, ReaderHooksAddUnderFileHandlesAndCompleteMissingLayers) {
  AcDbLine* line = new AcDbLine();
  ASSERT_EQ(readRecord(line, {[] { return str(100, L"AcDbEntity"); }, [] { return str(8, L"QZ_新层"); },
                              [] { return str(100, L"AcDbLine"); }, [] { return pt(10, 0, 0); },
                              [] { return pt(11, 5, 0); }}),
            Acad::eOk);
  // The name is kept as pending text: layerName() can already answer with it while the id stays
  // null until completeDefaults() runs.
  EXPECT_TRUE(line->layerId().isNull()) << "no layer is made while the file is still being read";
  EXPECT_EQ(line->layerName(), CString(L"QZ_新层"));

  AcDbObjectId id, other;
  ASSERT_EQ(db.addObjectWithHandle(line, AcDbHandle(0x5000), db.modelSpaceId(), id), Acad::eOk);
  // Adding under a handle leaves the object open, just as appending does, so it has to be closed.
  line->close();
  // A refused add does not take ownership. That is why the same line can be tried twice, with a
  // used handle and with a null one, and must then be deleted here.
  auto* dup = new AcDbLine();
  EXPECT_EQ(db.addObjectWithHandle(dup, AcDbHandle(0x5000), db.modelSpaceId(), other), Acad::eDuplicateHandle);
  EXPECT_EQ(db.addObjectWithHandle(dup, AcDbHandle(), db.modelSpaceId(), other), Acad::eNullHandle);
  delete dup;
  // The handle came from outside the database's own numbering, so the seed has to move past 0x5000
  // or a later object could be given the same one.
  EXPECT_GT(db.handseed(), AcDbHandle(0x5000));

  // This step creates the missing layer and turns the pending name into a layer id.
  ASSERT_EQ(db.completeDefaults(), Acad::eOk);
  AcDbObjectPointer<AcDbLine> back(id, AcDb::kForRead);
  ASSERT_FALSE(back->layerId().isNull());
  EXPECT_EQ(back->layerName(), CString(L"QZ_新层"));
  AcDbObjectIdArray ms;
  db.modelSpaceIds(ms);
  ASSERT_EQ(ms.length(), 1);
  EXPECT_EQ(ms[0], id);
}

TEST(DwgFiling, ACountLargerThanTheDataFailsAndChangesNothing) {
  // The entity part of a real polyline, then a vertex count far beyond what follows.
  AcDbPolyline donor;
  AcDbMemDwgFiler forged;
  // The qualified call writes the entity's part alone and leaves the polyline's part to be made up
  // below.
  ASSERT_EQ(donor.AcDbEntity::dwgOutFields(&forged), Acad::eOk);
  // The count promises a million vertices, but a single point follows. The reader has to notice
  // that the data ends.
  forged.writeInt32(1000000);
  // The types and order of these items must match what the polyline reads. Otherwise the filer's
  // type check would stop the read before it got to the vertices.
  forged.writeBool(true);
  forged.writeBool(false);
  forged.writeDouble(0);
  forged.writeDouble(0);
  forged.writeDouble(0);
  forged.writeVector3d(AcGeVector3d(0, 0, 1));
  forged.writePoint2d(AcGePoint2d(1, 1));
  forged.rewind();

  // An open polyline with one vertex, so that a half-applied record would show in either value.
  std::unique_ptr<AcDbPolyline> target(makePolyline({{5, 5}}, false));
  EXPECT_EQ(target->dwgInFields(&forged), Acad::eEndOfFile);
  EXPECT_EQ(target->numVerts(), 1u);
  EXPECT_FALSE(target->isClosed());
}

}  // namespace
