// Layers: entities go on existing layers only, the current layer by default; layer state;
// a layer in use or current cannot be erased.
#include "platform/arx/db/db_fixture.h"

namespace {

TEST_F(DbTest, EntitiesGoOnExistingLayersOnly) {
  // The line is in no database yet, so the layer name is looked up in the working database, which
  // the fixture has set to db.
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(line->setLayer(L"QZ_板"), Acad::eKeyNotFound);
  // The refused name is not kept, not even as a pending one.
  EXPECT_EQ(line->layerName(), CString(L""));
  ASSERT_EQ(addLayer(L"QZ_板"), Acad::eOk);
  EXPECT_EQ(addLayer(L"qz_板"), Acad::eDuplicateRecordName) << "names are unique regardless of case";
  EXPECT_EQ(addLayer(L"bad|name"), Acad::eInvalidSymbolTableName);
  // The lookup ignores case, and the name reads back as the layer table spells it, not as it was
  // typed here.
  ASSERT_EQ(line->setLayer(L"qz_板"), Acad::eOk);
  EXPECT_EQ(line->layerName(), CString(L"QZ_板"));
  AcDbObjectId id = append(line);

  // Without a layer of its own an entity takes the current layer.
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db.getLayerTable(table), Acad::eOk);
  AcDbObjectId layerId;
  ASSERT_EQ(table->getAt(L"QZ_板", layerId), Acad::eOk);
  table->close();
  // The current layer is changed before the second line is appended, because that is when a line
  // without a layer receives one.
  ASSERT_EQ(db.setClayer(layerId), Acad::eOk);
  AcDbObjectId second = addLine(0, 0, 2, 0);
  AcDbObjectPointer<AcDbEntity> e(second, AcDb::kForRead);
  EXPECT_EQ(e->layerId(), layerId);
  EXPECT_EQ(db.setClayer(id), Acad::eInvalidInput) << "an entity is not a layer";
}

TEST_F(DbTest, HiddenLayersNeedConsent) {
  ASSERT_EQ(addLayer(L"QZ_隐藏"), Acad::eOk);
  AcDbLayerTable* table = nullptr;
  db.getLayerTable(table);
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(table->getAt(L"QZ_隐藏", rec, AcDb::kForWrite), Acad::eOk);
  // The table can be closed while the record is still in use, since each object is opened and
  // closed on its own.
  table->close();
  ASSERT_EQ(rec->setIsHidden(true), Acad::eOk);
  rec->setIsOff(true);
  EXPECT_FALSE(rec->isVisible());
  rec->close();
  AcDbLine line;
  EXPECT_EQ(line.setLayer(L"QZ_隐藏"), Acad::eInvalidInput);
  // The last argument is the consent to a hidden layer; the one before it concerns subentities.
  // Leaving both out, as above, means a refusal.
  EXPECT_EQ(line.setLayer(L"QZ_隐藏", true, true), Acad::eOk);
}

TEST_F(DbTest, LayersInUseOrCurrentStay) {
  ASSERT_EQ(addLayer(L"A"), Acad::eOk);
  ASSERT_EQ(addLayer(L"B"), Acad::eOk);
  auto* line = new AcDbLine();
  // This is what puts layer A in use. Layer B has no entities and is protected further down just
  // by being current.
  line->setLayer(L"A");
  AcDbObjectId lineId = append(line);
  AcDbLayerTable* table = nullptr;
  db.getLayerTable(table);
  AcDbObjectId a, b;
  table->getAt(L"A", a);
  table->getAt(L"B", b);
  table->close();
  {
    AcDbObjectPointer<AcDbLayerTableRecord> rec(a, AcDb::kForWrite);
    EXPECT_EQ(rec->erase(), Acad::eObjectIsReferenced);
  }
  // Erasing the line is enough to free the layer, although the line could still be unerased. Live
  // entities are the ones that count.
  AcDbObjectPointer<AcDbEntity>(lineId, AcDb::kForWrite)->erase();
  {
    AcDbObjectPointer<AcDbLayerTableRecord> rec(a, AcDb::kForWrite);
    EXPECT_EQ(rec->erase(), Acad::eOk) << "no live entity uses it any more";
  }
  db.setClayer(b);
  AcDbObjectPointer<AcDbLayerTableRecord> rec(b, AcDb::kForWrite);
  EXPECT_EQ(rec->erase(), Acad::eCannotBeErased);
  // The refused erase left the record live and open for write, so this call gets as far as the
  // check for the current layer.
  EXPECT_EQ(rec->setIsFrozen(true), Acad::eInvalidInput) << "the current layer cannot be frozen";
}

TEST_F(DbTest, RegisteredApplicationNames) {
  EXPECT_EQ(acdbRegApp(L"BANHOLE"), RTNORM);
  EXPECT_EQ(acdbRegApp(L"banhole"), RTNORM) << "already there is fine";
  EXPECT_TRUE(db.isAppRegistered(L"BanHole"));
  EXPECT_EQ(acdbRegApp(L"HAS SPACE"), RTERROR);
  // The name has 26 letters and 6 digits, which makes 32.
  EXPECT_EQ(acdbRegApp(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"), RTERROR) << "32 bytes is too long";
  // A refused name must not be left behind in the table of applications.
  EXPECT_FALSE(db.isAppRegistered(L"HAS SPACE"));
}

}  // namespace

namespace {

// What opening for read gives, to hold the layer read without opening to the same answer.
Acad::ErrorStatus OpenedLayer(AcDbObjectId id, AcDbObjectId& layer) {
  // The result is cleared first, so every failed open returns a null layer. The read without
  // opening is held to the same answer.
  layer.setNull();
  AcDbEntity* e = nullptr;
  // The typed open also rejects objects that are not entities, so a layer's id gives an error here
  // and not a layer.
  const Acad::ErrorStatus es = acdbOpenObject(e, id, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  layer = e->layerId();
  e->close();
  return es;
}

TEST_F(DbTest, LayerReadWithoutOpeningFollowsTheEntity) {
  ASSERT_EQ(addLayer(L"A"), Acad::eOk);
  ASSERT_EQ(addLayer(L"B"), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(line->setLayer(L"A"), Acad::eOk);
  const AcDbObjectId lineId = append(line);
  auto* other = new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0));
  ASSERT_EQ(other->setLayer(L"B"), Acad::eOk);
  const AcDbObjectId otherId = append(other);
  const AcDbObjectId erasedId = addLine(0, 2, 1, 2);
  {
    AcDbObjectPointer<AcDbEntity> e(erasedId, AcDb::kForWrite);
    ASSERT_EQ(e->erase(), Acad::eOk);
  }
  AcDbEntity* e = nullptr;
  // Each change of layer is seen once the entity is closed: by name, by id, by copied properties.
  ASSERT_EQ(acdbOpenObject(e, lineId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(e->setLayer(L"B"), Acad::eOk);
  AcDbObjectId layer;
  // Reading without opening still follows the open rules: while a writer holds the line its layer
  // is unsettled, and the answer is an error with a null id.
  EXPECT_EQ(acdbEntityLayerId(lineId, layer), Acad::eWasOpenedForWrite);
  EXPECT_TRUE(layer.isNull());
  e->close();
  {
    AcDbObjectPointer<AcDbEntity> from(otherId, AcDb::kForRead);
    ASSERT_EQ(acdbOpenObject(e, lineId, AcDb::kForWrite), Acad::eOk);
    // The line is already on B at this point. Moving it to layer 0 first makes the copied
    // properties cause a real change; from B to B nothing would be proved.
    ASSERT_EQ(e->setLayer(db.layerZero()), Acad::eOk);
    ASSERT_EQ(e->setPropertiesFrom(from.object()), Acad::eOk);
    e->close();
  }
  // The list has a line whose layer was changed, one left alone, an erased one, a layer in place
  // of an entity, and a null id. Error code and layer must both agree for each.
  const AcDbObjectId ids[] = {lineId, otherId, erasedId, db.layerZero(), AcDbObjectId::kNull};
  for (const AcDbObjectId& id : ids) {
    AcDbObjectId opened, peeked;
    EXPECT_EQ(acdbEntityLayerId(id, peeked), OpenedLayer(id, opened));
    EXPECT_EQ(peeked, opened);
  }
  acdbEntityLayerId(lineId, layer);
  // The loop shows that the two ways agree with each other. This compares the result with the
  // known name, in case both were wrong in the same way.
  EXPECT_EQ(AcDbObjectPointer<AcDbLayerTableRecord>(layer, AcDb::kForRead)->name(), std::wstring(L"B"));
}

}  // namespace
