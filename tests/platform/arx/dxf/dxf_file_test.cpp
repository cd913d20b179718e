// Drawing files: round trips of every kind of content, records kept raw,
// files that must be refused, and the atomic save.
#include "arx/dxf/dxf_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "arx/dxf/raw_records.h"
#include "arx/dxf/tag_filer.h"
#include "dxf_test_support.h"

namespace {

using dxftest::MakeFullDrawing;
using dxftest::ReadFixture;
using dxftest::RecordText;

// A failed write is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
// value. The test therefore goes on with whatever text was written, and is marked as failed all
// the same.
std::string Save(AcDbDatabase* db) {
  std::string text;
  dxf::Status st = dxf::WriteDrawing(db, text);
  EXPECT_TRUE(st.ok) << st.error;
  return text;
}

// The pointer is null when the drawing is refused, since ReadDrawing then leaves db empty. Callers
// that look into the result assert on it first.
std::unique_ptr<AcDbDatabase> Load(const std::string& text) {
  std::unique_ptr<AcDbDatabase> db;
  dxf::Status st = dxf::ReadDrawing(text, db);
  EXPECT_TRUE(st.ok) << st.error;
  return db;
}

// The object comes back open for read, and the caller has to close it. T may be a base class of
// the object's own: an unknown record, for instance, is opened as AcDbEntity.
template <class T>
T* Open(AcDbObjectId id) {
  T* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  return obj;
}

// Model-space entities by class, in creation order.
template <class T>
std::vector<AcDbObjectId> EntitiesOf(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  std::vector<AcDbObjectId> out;
  // The class must match exactly. A VkTestClampSlab, though derived from VkTestSlab, would not be
  // listed among the VkTestSlab entities.
  for (int k = 0; k < ids.length(); ++k)
    if (ids[k].objectClass() == T::desc()) out.push_back(ids[k]);
  return out;
}

// Comparing the two texts finds what reading loses or changes, but not what the writer leaves out
// both times. The checks after it therefore look at the loaded objects themselves, partly against
// the originals in db and partly against literal values.
TEST(DxfFile, EveryKindOfContentLoadsBackUnchanged) {
  auto db = MakeFullDrawing();
  const std::string first = Save(db.get());
  dxf::Status st;
  std::unique_ptr<AcDbDatabase> back;
  st = dxf::ReadDrawing(first, back);
  ASSERT_TRUE(st.ok) << st.error;
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(st.warnings.empty()) << st.warnings.front();
  // Reading opens objects to fill them and must close each one. An object left open would make
  // later opens or saves of this database fail.
  EXPECT_EQ(back->countOpenObjects(), 0);
  // The strongest check: what was read writes out to the very same text.
  EXPECT_EQ(Save(back.get()), first);

  // Handles and creation order are the file's.
  AcDbObjectIdArray before, after;
  db->modelSpaceIds(before);
  back->modelSpaceIds(after);
  ASSERT_EQ(before.length(), after.length());
  for (int k = 0; k < before.length(); ++k) {
    EXPECT_EQ(before[k].handle(), after[k].handle());
    EXPECT_EQ(before[k].objectClass(), after[k].objectClass());
  }

  // DXF marks a layer as off by negating its color number, so QZ_关闭 stands in the file with -1 and
  // has to come back as color 1 with isOff set. Freezing is a flag of its own and must leave color
  // 5 and isOff alone.
  AcDbLayerTable* layers = Open<AcDbLayerTable>(back->layerTableId());
  struct LayerCase { const ACHAR* name; int color; bool off, frozen; } cases[] = {
      {L"QZ_现浇板", 3, false, false}, {L"QZ_关闭", 1, true, false}, {L"QZ_冻结", 5, false, true}};
  for (const LayerCase& c : cases) {
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(layers->getAt(c.name, rec, AcDb::kForRead), Acad::eOk) << WideToUtf8(c.name);
    EXPECT_EQ(rec->color().colorIndex(), c.color);
    EXPECT_EQ(rec->isOff(), c.off);
    EXPECT_EQ(rec->isFrozen(), c.frozen);
    rec->close();
  }
  layers->close();

  ASSERT_EQ(EntitiesOf<AcDbPolyline>(back.get()).size(), 1u);
  AcDbPolyline* pl = Open<AcDbPolyline>(EntitiesOf<AcDbPolyline>(back.get())[0]);
  AcDbPolyline* original = Open<AcDbPolyline>(EntitiesOf<AcDbPolyline>(db.get())[0]);
  ASSERT_EQ(pl->numVerts(), 4u);
  EXPECT_TRUE(pl->isClosed());
  // Bulges are compared for exact equality, not within a tolerance: the text must carry enough
  // digits to give back the same double.
  for (unsigned k = 0; k < 4; ++k) {
    double b0, b1;
    pl->getBulgeAt(k, b1);
    original->getBulgeAt(k, b0);
    EXPECT_EQ(b0, b1) << k;
  }
  EXPECT_EQ(WideToUtf8(pl->layerName().GetString()), "QZ_现浇板");
  // xData builds a new chain at each call, which belongs to the caller; both are released after
  // the comparison.
  resbuf* x0 = original->xData();
  resbuf* x1 = pl->xData();
  EXPECT_TRUE(acutRbEqual(x0, x1));
  acutRelRb(x0);
  acutRelRb(x1);

  // The xrecord in the polyline's extension dictionary, its reference resolved in the new database.
  AcDbDictionary* xdict = Open<AcDbDictionary>(pl->extensionDictionary());
  AcDbObjectId xrecId;
  ASSERT_EQ(xdict->getAt(L"VK_BG", xrecId), Acad::eOk);
  EXPECT_EQ(xdict->ownerId(), pl->objectId());
  xdict->close();
  AcDbXrecord* xrec = Open<AcDbXrecord>(xrecId);
  resbuf* data = nullptr;
  xrec->rbChain(&data);
  xrec->close();
  // The chain has one item for each kind of value the xrecord was given. A point fills three
  // groups in the file (10, 20, 30) but comes back as a single item with code 10, so 20 and 30 do
  // not appear in the list.
  std::vector<short> codes;
  for (resbuf* rb = data; rb; rb = rb->rbnext) codes.push_back(rb->restype);
  EXPECT_EQ(codes, (std::vector<short>{1, 70, 40, 10, 90, 290, 310, 330}));
  EXPECT_EQ(WideToUtf8(data->resval.rstring), "标高 ^ 换行\n第二行");
  AcDbObjectId ref;
  // The 330 item holds an object id in its old integer form. It must lead to the line in back: an
  // id carried over from db would have the right handle but the wrong database.
  for (resbuf* rb = data; rb; rb = rb->rbnext)
    if (rb->restype == 330) ref.setFromOldId(static_cast<Adesk::IntPtr>(rb->resval.rlname[0]));
  EXPECT_EQ(ref.database(), back.get());
  EXPECT_EQ(ref.objectClass(), AcDbLine::desc());
  acutRelRb(data);
  pl->close();
  original->close();

  ASSERT_EQ(EntitiesOf<VkTestSlab>(back.get()).size(), 1u);
  VkTestSlab* slab = Open<VkTestSlab>(EntitiesOf<VkTestSlab>(back.get())[0]);
  EXPECT_EQ(WideToUtf8(slab->name.GetString()), "现浇板 B-1");
  EXPECT_EQ(slab->thickness, 120.0);
  EXPECT_EQ(slab->kind, 5);
  EXPECT_EQ(slab->numVerts(), 3u);
  slab->close();
}

TEST(DxfFile, WritesUtf8TextAndOneLinePerValue) {
  auto db = MakeFullDrawing();
  const std::string text = Save(db.get());
  // Group codes are padded on the left to three columns: 9 is written with two spaces, 90 with one
  // and 280 with none. The searches in this file spell the padding out and find nothing without
  // it.
  EXPECT_NE(text.find("  9\n$ACADVER\n  1\nAC1021\n"), std::string::npos);
  EXPECT_NE(text.find("\n  2\nQZ_现浇板\n"), std::string::npos);
  // A line break or caret in a value must not split the value line.
  EXPECT_NE(text.find("\n  1\n标高 ^  换行^J第二行\n"), std::string::npos);
  EXPECT_NE(text.find("  0\nCLASS\n  1\nVKTESTSLAB\n  2\nVkTestSlab\n  3\nVornikTest\n 90\n1\n 91\n1\n280\n0\n281\n1\n"),
            std::string::npos);
}

TEST(DxfFile, UnknownRecordsAreWrittenBackAsRead) {
  // The fixture holds records of classes that are not registered, next to known ones. They must
  // load as objects that can be opened, copied and edited, and still go back out with their own
  // text.
  const std::string in = ReadFixture("unknown-records.dxf");
  std::unique_ptr<AcDbDatabase> db;
  dxf::Status st = dxf::ReadDrawing(in, db);
  ASSERT_TRUE(st.ok) << st.error;
  ASSERT_EQ(st.warnings.size(), 1u);
  EXPECT_NE(st.warnings[0].find("layer Foreign layer is not in the LAYER table"), std::string::npos);

  // The unknown entity is an object like the others: handle, layer, xdata.
  AcDbObjectId id;
  ASSERT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(0x2A)), Acad::eOk);
  AcDbEntity* e = Open<AcDbEntity>(id);
  EXPECT_EQ(e->isA(), AcDbRawEntity::desc());
  EXPECT_EQ(WideToUtf8(e->layerName().GetString()), "Foreign layer");
  EXPECT_EQ(e->colorIndex(), 3);
  resbuf* xd = e->xData(L"FOREIGN_APP");
  ASSERT_NE(xd, nullptr);
  // The chain starts with the application name (1001), so the real number is the second item.
  EXPECT_EQ(xd->rbnext->resval.rreal, 1.5);
  acutRelRb(xd);
  // Copies (through the binary filer) keep the kept tags.
  std::unique_ptr<AcRxObject> copy(e->clone());
  ASSERT_TRUE(AcDbRawEntity::cast(copy.get()));
  // The body is compared tag by tag, as the clone is not in a database and has no record text of
  // its own to save.
  EXPECT_EQ(AcDbRawEntity::cast(copy.get())->record().body, AcDbRawEntity::cast(e)->record().body);
  e->close();

  const std::string out = Save(db.get());
  // Each record is looked up by type and handle in both texts, so its place in the file may change
  // but its text may not. LTYPE and BLOCK show that this holds for records of known types too.
  for (auto [type, handle] : {std::pair{"VKFOREIGN", "2A"}, {"VKFOREIGNOBJ", "2B"}, {"LTYPE", "16"}, {"BLOCK", "20"}}) {
    std::string original = RecordText(in, type, handle);
    ASSERT_FALSE(original.empty()) << type;
    EXPECT_EQ(RecordText(out, type, handle), original) << type;
  }
  // $LTSCALE is expected as 10.00 with both zeros, which a value read as a number and printed anew
  // would not be sure to keep.
  for (const char* kept : {"  9\n$FOREIGNVAR\n 10\n1.0\n 20\n2.0\n 30\n3.0\n", "  9\n$LTSCALE\n 40\n10.00\n",
                           "  0\nCLASS\n  1\nVKFOREIGN\n", "  2\nTHUMBNAILIMAGE\n 90\n3\n310\n0102FF\n"})
    EXPECT_NE(out.find(kept), std::string::npos) << kept;

  // A changed xdata replaces the kept text; the rest of the record stays.
  AcDbEntity* w = nullptr;
  ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForWrite), Acad::eOk);
  // The closing 0 ends the argument list. The chain stays the caller's after setXData and is
  // released here.
  resbuf* fresh = acutBuildList(1001, L"FOREIGN_APP", 1070, 99, 0);
  EXPECT_EQ(w->setXData(fresh), Acad::eOk);
  acutRelRb(fresh);
  w->close();
  std::string changed = RecordText(Save(db.get()), "VKFOREIGN", "2A");
  EXPECT_NE(changed.find("1001\nFOREIGN_APP\n1070\n99\n"), std::string::npos) << changed;
  // The spaces at both ends and the ^J are as they were in the file: changing the extended data
  // must not cause the rest of the record to be formatted anew.
  EXPECT_NE(changed.find("  1\n  spaced text ^J kept  \n"), std::string::npos) << changed;
}

// An entity's linetype as its 6 group gives it; none, or an empty one, is BYLAYER.
TEST(DxfFile, AnEntityTakesTheLinetypeItsGroupNames) {
  std::string text;
  {
    AcDbDatabase db;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(db.appendToModelSpace(id, line), Acad::eOk);
    // The line has to be closed before the save, because an object held open for write makes a
    // save fail.
    line->close();
    text = Save(&db);
  }
  // The search starts at the LINE record, so that the marker found is the line's own and not that
  // of another entity. The group is then inserted right behind the marker, where it counts as one
  // of the common entity properties.
  const size_t entity = text.find("100\nAcDbEntity\n", text.find("\nLINE\n"));
  ASSERT_NE(entity, std::string::npos);
  const size_t at = entity + std::strlen("100\nAcDbEntity\n");
  // The saved record names none: what it reads with none is what it read before.
  ASSERT_EQ(text.find("  6\n", entity), std::string::npos);
  const struct {
    const char* group;
    const wchar_t* linetype;
  } cases[] = {{"", L"BYLAYER"}, {"  6\nDASHED\n", L"DASHED"}, {"  6\n\n", L"BYLAYER"}, {"  6\nBYBLOCK\n", L"BYBLOCK"}};
  for (const auto& c : cases) {
    std::string changed = text;
    changed.insert(at, c.group);
    auto db = Load(changed);
    ASSERT_TRUE(db) << c.group;
    const auto lines = EntitiesOf<AcDbLine>(db.get());
    ASSERT_EQ(lines.size(), 1u);
    AcDbLine* line = Open<AcDbLine>(lines[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->linetypeName(), CString(c.linetype)) << c.group;
    line->close();
  }
}

// An application's entity that quietly takes some values otherwise than the file gives them.
class VkTestClampSlab : public VkTestSlab {
 public:
  RX_DECLARE_RUNTIME(VkTestClampSlab);
  // The base class reads first and its status is passed on unchanged, so the filer sees a
  // successful read although values were altered. A thickness of -5.5 becomes 0.0. For kind only
  // the low three bits stay: 9 is binary 1001 and gives 1, and -3 ends in the bits 101 and gives
  // 5.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    Acad::ErrorStatus es = VkTestSlab::dxfInFields(filer);
    thickness = std::max(thickness, 0.0);
    kind = static_cast<Adesk::Int16>(kind & 7);
    return es;
  }
};
RX_DEFINE_RUNTIME(VkTestClampSlab, VkTestSlab, 29, 63, 1, L"VKTESTCLAMP", L"VornikTest")

// What such an entity writes back is held against the file: a number it takes otherwise refuses
// the drawing at that value's line; the same number spelled otherwise, or other text, does not.
TEST(DxfFile, AnEntityThatTakesANumberOtherwiseIsRefusedAtItsLine) {
  // The base class is registered first, since the derived one names it as its parent.
  VkTestSlab::rxInit();
  VkTestClampSlab::rxInit();
  std::string intact;
  {
    AcDbDatabase db;
    auto* slab = new VkTestClampSlab();
    slab->addVertexAt(0, AcGePoint2d(10, 10), 0.0);
    slab->addVertexAt(1, AcGePoint2d(20, 10), 0.25);
    slab->addVertexAt(2, AcGePoint2d(20, 20), 0.0);
    slab->name = L"B-1";
    slab->thickness = 120.0;
    slab->kind = 5;
    AcDbObjectId id;
    ASSERT_EQ(db.appendToModelSpace(id, slab), Acad::eOk);
    slab->close();
    intact = Save(&db);
  }
  // group is the code as padded in the file, and value replaces that group's value line as it
  // stands, spaces included. So " 1.2e2 " and "+5" test other spellings of the 120 and 5 saved in
  // intact, while -5.5, 9 and -3 are numbers the class alters.
  struct Case {
    const char* group;
    const char* value;
    const char* refusal;  // nullptr: the drawing reads
    bool more = false;    // a group the class does not read follows its own
  } cases[] = {
      {" 40", "-5.5", "group 40 holds -5.5, which its class takes as 0.0"},
      // What it writes back is laid out otherwise than the record: nothing to hold it against.
      {" 40", "-5.5", nullptr, true},
      {" 70", "9", "group 70 holds 9, which its class takes as 1"},
      {" 70", "-3", "group 70 holds -3, which its class takes as 5"},
      {" 40", "120", nullptr},
      {" 40", " 1.2e2 ", nullptr},
      {" 70", "+5", nullptr},
      {"  1", "another name", nullptr},
  };
  for (const Case& c : cases) {
    std::string text = intact;
    const size_t marker = text.find("100\nVkTestSlab\n");
    ASSERT_NE(marker, std::string::npos);
    const size_t group = text.find(std::string("\n") + c.group + "\n", marker);
    ASSERT_NE(group, std::string::npos) << c.group;
    // group is the position of the line break before the code. Adding the length of the code and 2
    // skips that break and the one after the code: for " 40" that is 3 + 2 = 5 characters, which
    // leads to the first character of the value.
    const size_t begin = group + std::strlen(c.group) + 2, end = text.find('\n', begin);
    text.replace(begin, end - begin, c.value);
    if (c.more) {
      const size_t kind = text.find("\n 70\n", marker);
      ASSERT_NE(kind, std::string::npos);
      // "\n 70\n" is five characters long, so kind + 5 is the start of its value. The new group
      // goes behind the line break that ends this value, keeping code and value lines in pairs.
      text.insert(text.find('\n', kind + 5) + 1, " 71\n3\n");
    }
    // Lines are counted from 1, so the value's line is the number of line breaks before it plus
    // one. begin still fits after the replacement, which changed nothing in front of it.
    const long line = std::count(text.begin(), text.begin() + static_cast<long>(begin), '\n') + 1;
    std::unique_ptr<AcDbDatabase> back;
    const dxf::Status st = dxf::ReadDrawing(text, back);
    if (!c.refusal) {
      EXPECT_TRUE(st.ok) << c.group << " " << c.value << ": " << st.error;
      continue;
    }
    EXPECT_FALSE(st.ok) << c.value;
    EXPECT_EQ(st.error,
              "line " + std::to_string(line) + ": the VKTESTCLAMP record cannot be read: " + c.refusal);
  }
  // Takes the class out of the runtime again, so that the tests after this one do not find it
  // registered.
  deleteAcRxClass(VkTestClampSlab::desc());
}

// Without its class the slab can be held only as a raw record, and that must be enough to write
// the very same file. The class is registered again before the second load, so that the slab comes
// back as a real VkTestSlab and later tests find the class in place.
TEST(DxfFile, EntitiesOfAnApplicationNotLoadedSurviveASave) {
  const std::string original = Save(MakeFullDrawing().get());
  deleteAcRxClass(VkTestSlab::desc());
  auto without = Load(original);
  ASSERT_TRUE(without);
  EXPECT_EQ(EntitiesOf<AcDbRawEntity>(without.get()).size(), 1u);
  const std::string saved = Save(without.get());
  VkTestSlab::rxInit();
  auto with = Load(saved);
  ASSERT_TRUE(with);
  EXPECT_EQ(EntitiesOf<VkTestSlab>(with.get()).size(), 1u);
  EXPECT_EQ(saved, original);
}

// The text is in an older code page and has to be decoded by what the file says of itself. A name
// spelled in two ways must end as one layer: taken as two, the entity's layer would not be found
// in the table and a warning would follow.
TEST(DxfFile, OlderVersionTextIsDecodedAndMissingPartsMade) {
  std::unique_ptr<AcDbDatabase> db;
  dxf::Status st = dxf::ReadDrawing(ReadFixture("older-version-gbk.dxf"), db);
  ASSERT_TRUE(st.ok) << st.error;
  // The table spells the layer in its code page, the entity with escapes: one layer.
  EXPECT_TRUE(st.warnings.empty()) << st.warnings.front();
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  ASSERT_EQ(ids.length(), 1);
  AcDbEntity* e = Open<AcDbEntity>(ids[0]);
  EXPECT_EQ(WideToUtf8(e->layerName().GetString()), "QZ_现浇");
  e->close();
  // A current file needs both, so reading has to make them when the old file does not hold them.
  EXPECT_FALSE(db->namedObjectsDictionaryId().isNull());
  EXPECT_FALSE(db->paperSpaceId().isNull());
  // Written again as a current file, in UTF-8.
  const std::string text = Save(db.get());
  // The version written is that of the writer and not the one the drawing was read with.
  EXPECT_NE(text.find("  1\nAC1021\n"), std::string::npos);
  EXPECT_NE(text.find("  2\nQZ_现浇\n"), std::string::npos);
}

TEST(DxfFile, FilesWithoutSubclassMarkersOrHandlesLoad) {
  auto db = Load(ReadFixture("release-12-without-markers.dxf"));
  ASSERT_TRUE(db);
  std::vector<AcDbObjectId> lines = EntitiesOf<AcDbLine>(db.get()), arcs = EntitiesOf<AcDbArc>(db.get());
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(arcs.size(), 1u);
  AcDbLine* line = Open<AcDbLine>(lines[0]);
  EXPECT_EQ(WideToUtf8(line->layerName().GetString()), "WALLS");
  EXPECT_EQ(line->colorIndex(), 5);
  EXPECT_EQ(line->endPoint().x, 100.0);
  // The line has no handle in the file, so reading must give it one; without it nothing in the
  // saved file could refer to the line.
  EXPECT_FALSE(line->handle().isNull());
  line->close();
  AcDbArc* arc = Open<AcDbArc>(arcs[0]);
  // The file holds angles in degrees and the arc gives radians: 10 degrees is about 0.1745. The
  // conversion rounds, hence the small tolerance.
  EXPECT_NEAR(arc->startAngle(), 10.0 * 3.14159265358979323846 / 180.0, 1e-12);
  arc->close();
  // The POLYLINE holds its VERTEX and SEQEND records.
  const std::vector<AcDbObjectId> raw = EntitiesOf<AcDbRawEntity>(db.get());
  ASSERT_EQ(raw.size(), 1u);
  AcDbRawEntity* polyline = Open<AcDbRawEntity>(raw[0]);
  std::vector<std::string> subs;
  for (const dxf::SubRecord& sub : polyline->record().subs) subs.push_back(sub.type);
  // The handle is taken as text while the entity is open; it is compared below with the owner
  // written in each sub-record.
  const std::string owner = WideToUtf8(polyline->handle().text().GetString());
  polyline->close();
  EXPECT_EQ(subs, (std::vector<std::string>{"VERTEX", "VERTEX", "SEQEND"}));

  // The block found its record, and the file written is a current one that reads back the same.
  AcDbBlockTable* bt = Open<AcDbBlockTable>(db->blockTableId());
  AcDbBlockTableRecord* door = nullptr;
  ASSERT_EQ(bt->getAt(L"DOOR", door, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(door->entityIds().size(), 1u);
  door->close();
  bt->close();
  const std::string text = Save(db.get());
  // One save brings the old drawing into the current form. From there a further load and save must
  // change nothing, so handles given on reading have to be written out and kept.
  EXPECT_EQ(Save(Load(text).get()), text);
  // Each goes out right behind it, under a handle of its own, owned by it.
  size_t at = text.find("  0\nPOLYLINE\n");
  ASSERT_NE(at, std::string::npos);
  // at moves from record to record by the line break before each "  0", so the sub-records must
  // follow the POLYLINE directly and in order. After the head comes the handle, whose value is not
  // checked, and then the owner: "\n330\n" and the closing line break make up the 6 added to the
  // owner's length.
  for (const std::string& type : subs) {
    at = text.find("\n  0\n", at + 1);
    const std::string head = "\n  0\n" + type + "\n  5\n";
    ASSERT_EQ(text.compare(at, head.size(), head), 0) << text.substr(at, 80);
    const size_t handleEnd = text.find('\n', at + head.size());
    EXPECT_EQ(text.compare(handleEnd, 6 + owner.size(), "\n330\n" + owner + "\n"), 0) << text.substr(at, 80);
  }
}

// A copy of an entity with sub-entities writes its own under handles of its own, owned by it, and
// the same handles at every save.
TEST(DxfFile, ACopyOfAnEntityWritesItsSubEntitiesUnderItsOwnHandles) {
  auto db = Load(ReadFixture("foreign/sub-entities-in-every-space.dxf"));
  ASSERT_TRUE(db);
  AcDbRawEntity* copy = nullptr;
  for (const AcDbObjectId& id : EntitiesOf<AcDbRawEntity>(db.get())) {
    AcDbRawEntity* e = Open<AcDbRawEntity>(id);
    // The first POLYLINE is cloned and the rest are passed over. The clone belongs to no database
    // until it is appended below, and so has no handle yet.
    if (!copy && e->record().type == "POLYLINE") copy = static_cast<AcDbRawEntity*>(e->clone());
    e->close();
  }
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->record().subs.size(), 4u);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId copyId;
  // Appending hands the copy to the database and gives it the handle that its sub-records must
  // name as owner. Both it and model space are closed before the save, which cannot read objects
  // open for write.
  ASSERT_EQ(ms->appendAcDbEntity(copyId, copy), Acad::eOk);
  copy->close();
  ms->close();

  const std::string text = Save(db.get());
  std::vector<std::string> handles;
  std::istringstream in(text);
  // Lines are read in pairs of code and value, so a value that happens to look like "  5" is not
  // mistaken for a handle group.
  for (std::string code, value; std::getline(in, code) && std::getline(in, value);)
    if (code == "  5") handles.push_back(value);
  std::vector<std::string> unique = handles;
  std::sort(unique.begin(), unique.end());
  // In the sorted list equal handles stand side by side, so one pass finds a repeated one. The
  // message reads *twice only when the expectation fails, and then it points at an element.
  const auto twice = std::adjacent_find(unique.begin(), unique.end());
  EXPECT_TRUE(twice == unique.end()) << "handle " << *twice << " is written twice";
  const std::string owner = WideToUtf8(copyId.handle().text().GetString());
  size_t at = text.find("  0\nPOLYLINE\n  5\n" + owner + "\n");
  ASSERT_NE(at, std::string::npos);
  for (const char* type : {"VERTEX", "VERTEX", "VERTEX", "SEQEND"}) {
    at = text.find("\n  0\n", at + 1);
    ASSERT_EQ(text.compare(at, 5 + std::strlen(type), std::string("\n  0\n") + type), 0) << text.substr(at, 60);
    const size_t owned = text.find("\n330\n", at);
    EXPECT_EQ(text.compare(owned, 6 + owner.size(), "\n330\n" + owner + "\n"), 0) << text.substr(at, 80);
  }
  // Handles given to the sub-records at the first save must be remembered. New ones at each save
  // would change the text and break references to them from elsewhere.
  EXPECT_EQ(Save(db.get()), text);
}

// A layout whose block record is not in the file, and no block record names it: it gets an empty
// block of its own, which a save writes with its BLOCK and ENDBLK.
TEST(DxfFile, ALayoutWithoutItsBlockRecordGetsAnEmptyOne) {
  std::string text = ReadFixture("foreign/layout-block-record-missing.dxf");
  const size_t record = text.find("  0\nBLOCK_RECORD\n  5\n35\n");
  ASSERT_NE(record, std::string::npos);
  // This cuts the link from the block record to the layout; the link the other way already names
  // 7FF, which is not there. The old text "\n340\n38\n" is 8 characters long, and the new one has
  // as many lines, so the line number in the warning still fits the fixture.
  const size_t link = text.find("\n340\n38\n", record);
  ASSERT_NE(link, std::string::npos);
  text.replace(link, 8, "\n340\n0\n");
  std::unique_ptr<AcDbDatabase> db;
  dxf::Status st = dxf::ReadDrawing(text, db);
  ASSERT_TRUE(st.ok) << st.error;
  EXPECT_NE(std::find(st.warnings.begin(), st.warnings.end(),
                      "line 3394: the LAYOUT \"Layout2\" names 7FF as its block record, and the file holds no block "
                      "record 7FF; it is given an empty block of its own, *Paper_Space1"),
            st.warnings.end());
  AcDbBlockTable* bt = Open<AcDbBlockTable>(db->blockTableId());
  AcDbObjectId block;
  EXPECT_EQ(bt->getAt(L"*Paper_Space1", block), Acad::eOk);
  bt->close();
  const std::string handle = WideToUtf8(block.handle().text().GetString());
  const std::string saved = Save(db.get());
  // The layout must name the handle of the new block and no longer 7FF, or the saved file would
  // carry the broken reference on and give the same warning at the next load.
  const std::string layout = RecordText(saved, "LAYOUT", "38");
  EXPECT_NE(layout.find("\n330\n" + handle + "\n"), std::string::npos) << layout;
  EXPECT_EQ(layout.find("\n330\n7FF\n"), std::string::npos) << layout;
  EXPECT_NE(RecordText(saved, "BLOCK_RECORD", handle).find("\n*Paper_Space1\n"), std::string::npos);
  EXPECT_NE(saved.find("\n  0\nBLOCK\n  5\n"), std::string::npos);
  EXPECT_NE(saved.find("\n*Paper_Space1\n"), std::string::npos);
}

TEST(DxfFile, MalformedFilesAreRefusedWithTheirLine) {
  // custom-entity-missing-group.dxf is refused only by the class that reads the record. Without
  // VkTestSlab registered, the entity would be kept as a raw record and the file would load.
  VkTestSlab::rxInit();
  struct Case { const char* fixture; const char* error; } cases[] = {
      {"truncated.dxf", "line 39: the file ends before \"0 EOF\""},
      {"odd-line-count.dxf", "line 39: group code 12 has no value line"},
      {"bad-group-code.dxf", "line 35: group code \"2l\" is not a number"},
      {"bad-number.dxf", "line 28: group 10 needs a real number, not \"12,5\""},
      {"duplicate-handle.dxf", "line 41: handle 2A is already used by the record at line 17"},
      {"vertex-count-too-large.dxf", "line 27: the LWPOLYLINE says 1000000 vertices but holds 2"},
      {"unbalanced-xdata-braces.dxf", "line 73: the 1002 braces of application VK_BAN do not balance"},
      {"unclosed-102-group.dxf", "line 19: 102 group {ACAD_XDICTIONARY is not closed"},
      {"custom-entity-missing-group.dxf", "line 47: the VKTESTSLAB record cannot be read: Error: expected group code 70"},
      {"sections-out-of-order.dxf", "line 31: the TABLES section comes after the ENTITIES section"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<AcDbDatabase> db;
    dxf::Status st = dxf::ReadDrawing(ReadFixture(std::string("malformed/") + c.fixture), db);
    EXPECT_FALSE(st.ok) << c.fixture;
    // A refused file gives no database at all, not one filled up to the bad line.
    EXPECT_FALSE(db) << c.fixture;
    // rfind with position 0 can match only at the start, so this is a test for a prefix: the
    // message may go on after the text in the table.
    EXPECT_EQ(st.error.rfind(c.error, 0), 0u) << c.fixture << ": " << st.error;
  }
  // Through a file, the message names it.
  std::unique_ptr<AcDbDatabase> db;
  std::string path = std::string(VORNIK_TEST_DATA) + "/platform/arx/dxf/fixtures/malformed/bad-number.dxf";
  dxf::Status st = dxf::ReadDrawingFile(path, db);
  EXPECT_EQ(st.error.rfind(path + ": line 28:", 0), 0u) << st.error;
}

// Replaces the first match only. When the text is not found the test is marked as failed and the
// text comes back unchanged, so a changed fixture shows up here and not as a puzzling result
// later.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The search moves on by one character, so matches that share a line break, the last of one being
// the first of the next, are both counted.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Records a drawing cannot do with: kept as read and reported when the drawing can do without
// them, refused when it cannot.
TEST(DxfFile, RecordsTheDatabaseCannotHoldAreKeptAsReadOrRefused) {
  const std::string base = ReadFixture("unknown-records.dxf");
  // The first case puts this record, less its subclass marker, at the end of the LAYER table. The
  // ENDTAB before the APPID table is the anchor for it, as "ENDTAB" alone would match the end of
  // an earlier table.
  const std::string foreignLayer =
      "  0\nLAYER\n  5\n11\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\nForeign layer\n 70\n0\n";
  struct Case {
    const char* what;
    std::string text;
    const char* message;  // the start of the error, or a part of a warning
    bool opens;
    // Null in the cases that are refused, where the loop goes on to the next case before using it.
    const char* kept;     // type and handle of a record that must go back out as read
    const char* handle;
  } cases[] = {
      {"a layer without its subclass marker, with an entity on it",
       Replaced(base, "  0\nENDTAB\n  0\nTABLE\n  2\nAPPID",
                Replaced(foreignLayer, "100\nAcDbLayerTableRecord\n", "") + "  0\nENDTAB\n  0\nTABLE\n  2\nAPPID"),
       "the LAYER record \"Foreign layer\" cannot be used (missing subclass marker AcDbLayerTableRecord); it is "
       "kept as read, and so are the entities on it",
       true, "VKFOREIGN", "2A"},
      {"extended data of an application the database cannot register",
       Replaced(base, "1001\nFOREIGN_APP\n1040", "1001\nFOREIGN/APP\n1040"),
       "the application name \"FOREIGN/APP\" of the extended data is not valid; the VKFOREIGN keeps it as read", true,
       "VKFOREIGN", "2A"},
      {"a line with a pointer that holds a name",
       Replaced(base, "  8\n0\n100\nAcDbLine\n", "  8\n0\n347\nSTEEL\n100\nAcDbLine\n"),
       "the LINE record cannot be used (group 347 needs a hexadecimal handle)", true, "LINE", "2C"},
      {"layer 0 without its subclass marker",
       Replaced(base, "100\nAcDbLayerTableRecord\n  2\n0\n", "  2\n0\n"),
       "line 143: the LAYER record cannot be read: missing subclass marker AcDbLayerTableRecord", false, nullptr,
       nullptr},
      {"model space without its subclass marker",
       Replaced(base, "100\nAcDbBlockTableRecord\n  2\n*Model_Space\n", "  2\n*Model_Space\n"),
       "line 217: the BLOCK_RECORD record cannot be read: missing subclass marker AcDbBlockTableRecord", false, nullptr,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<AcDbDatabase> db;
    dxf::Status st = dxf::ReadDrawing(c.text, db);
    // ASSERT and not EXPECT, because the checks below save db, which is there only when the
    // drawing was read.
    ASSERT_EQ(st.ok, c.opens) << st.error;
    if (!c.opens) {
      EXPECT_EQ(st.error.rfind(c.message, 0), 0u) << st.error;
      continue;
    }
    bool reported = false;
    for (const std::string& w : st.warnings) reported |= w.find(c.message) != std::string::npos;
    EXPECT_TRUE(reported) << ::testing::PrintToString(st.warnings);
    const std::string out = Save(db.get());
    // The comparison is with the text of the case and not with the fixture, since some cases alter
    // the very record that must be kept.
    EXPECT_EQ(RecordText(out, c.kept, c.handle), RecordText(c.text, c.kept, c.handle));
    // A kept layer is not made a second time for the entities on it.
    if (Count(c.text, "\n  2\nForeign layer\n") > 0) {
      EXPECT_EQ(Count(out, "\n  2\nForeign layer\n"), 1u);
    }
    // What was kept must still be readable: the saved text loads without an error and gives the
    // same text again.
    EXPECT_EQ(Save(Load(out).get()), out);
  }
}

TEST(DxfFile, DanglingHandlesAreReportedNotFollowed) {
  std::string text = Save(MakeFullDrawing().get());
  // Cut the xrecord out: the dictionary entry and nothing else points at it now.
  size_t at = text.find("  0\nXRECORD\n");
  ASSERT_NE(at, std::string::npos);
  size_t end = text.find("\n  0\n", at + 1);
  // "  0\nXRECORD\n" is 12 characters and "  5\n" another 4, so the handle starts 16 characters
  // into the record and runs to the next line break.
  std::string xrecHandle = text.substr(at + 16, text.find('\n', at + 16) - at - 16);
  // end is the line break before the next record's "  0". Erasing up to and including it lets that
  // record start exactly where this one did.
  text.erase(at, end + 1 - at);
  std::unique_ptr<AcDbDatabase> db;
  dxf::Status st = dxf::ReadDrawing(text, db);
  ASSERT_TRUE(st.ok) << st.error;
  bool reported = false;
  for (const std::string& w : st.warnings) reported |= w.find("handle " + xrecHandle) != std::string::npos;
  EXPECT_TRUE(reported);
  AcDbObjectId id;
  // The reference must not have made an entry for the handle: asked not to create one, the
  // database has to answer that it does not know it.
  EXPECT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(Utf8ToWide(xrecHandle).c_str())), Acad::eKeyNotFound);
}

// Gives each test an empty directory of its own, named by process id and removed with all its
// contents afterwards. The tests count the entries in it to find temporaries left behind, so
// nothing else may be written there.
class DxfSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vornik-dxf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Reads in binary mode, so the bytes are compared as they are on disk. A file that cannot be
  // opened gives an empty string.
  std::string Contents(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
};

TEST_F(DxfSave, FailedSaveLeavesTheTargetUntouched) {
  auto db = MakeFullDrawing();
  const std::string path = Path("plan.dxf");
  { std::ofstream(path) << "the old drawing"; }

  // An object held open for write cannot be read for saving.
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  AcDbEntity* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, ids[0], AcDb::kForWrite), Acad::eOk);
  dxf::Status st = dxf::WriteDrawingFile(db.get(), path);
  // Closed before the checks, whatever they find, because the good save further down needs this
  // object too.
  held->close();
  EXPECT_FALSE(st.ok);
  EXPECT_EQ(st.error.rfind(path + ": ", 0), 0u) << st.error;
  EXPECT_EQ(Contents(path), "the old drawing");
  // The one entry is plan.dxf itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "a temporary file was left";

  st = dxf::WriteDrawingFile(db.get(), Path("missing-dir/plan.dxf"));
  EXPECT_FALSE(st.ok);
  EXPECT_NE(st.error.find("missing-dir/plan.dxf"), std::string::npos) << st.error;

  // A good save replaces the file whole and keeps its permissions.
  ::chmod(path.c_str(), 0640);
  st = dxf::WriteDrawingFile(db.get(), path);
  ASSERT_TRUE(st.ok) << st.error;
  // Save writes the same drawing a second time, so this also needs two saves of an unchanged
  // database to give the same text.
  EXPECT_EQ(Contents(path), Save(db.get()));
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits that st_mode holds besides the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  std::unique_ptr<AcDbDatabase> back;
  EXPECT_TRUE(dxf::ReadDrawingFile(path, back).ok);
}

// A save killed by the system leaves its temporary beside the target; the next save of that
// target removes those, and nothing else: not another target's, not one a running save holds,
// not one made a moment ago, not a directory or a link of that name.
TEST_F(DxfSave, ASaveRemovesTheTemporariesOfKilledSavesOfItsTarget) {
  auto db = MakeFullDrawing();
  const std::string path = Path("plan.dxf");
  namespace fs = std::filesystem;
  // With old set, the file's time is moved back by an hour, so that it no longer counts as just
  // made.
  auto plant = [&](const std::string& name, const std::string& text, bool old) {
    { std::ofstream(dir_ / name, std::ios::binary) << text; }
    if (old) fs::last_write_time(dir_ / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // Two ways to be stale: the first file is new but has content and no lock on it, the second is
  // empty but an hour old. Age alone therefore does not decide; being recent protects an empty
  // file, as .plan.dxf.New000 below shows.
  const std::vector<std::string> stale = {".plan.dxf.aB3xQ9", ".plan.dxf.000000"};
  plant(stale[0], std::string(1 << 20, 'x'), false);
  plant(stale[1], "", true);
  // After New000 (empty and new) and Held00 (locked) come five names that are each a little off:
  // another target, no leading dot, a character that is neither letter nor digit, five characters
  // at the end and then seven. Dir000 and Link00 have a fitting name but are not regular files.
  const std::vector<std::string> kept = {".plan.dxf.New000", ".plan.dxf.Held00", ".other.dxf.aB3xQ9",
                                         "plan.dxf.aB3xQ9",  ".plan.dxf.aB3x-9", ".plan.dxf.aB3xQ",
                                         ".plan.dxf.aB3xQ9x", ".plan.dxf.Dir000", ".plan.dxf.Link00",
                                         "notes.txt"};
  plant(".plan.dxf.New000", "", false);
  plant(".plan.dxf.Held00", "a save still running", true);
  // Entries 2 to 6 are the five names that do not fit. They are old and have content, so their
  // name is all that keeps them from being removed.
  for (size_t k = 2; k < 7; ++k) plant(kept[k], "another file", true);
  fs::create_directory(dir_ / ".plan.dxf.Dir000");
  fs::create_symlink(dir_ / "notes.txt", dir_ / ".plan.dxf.Link00");
  plant("notes.txt", "notes", true);
  const int held = ::open((dir_ / ".plan.dxf.Held00").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  // A flock lock belongs to the open file description and not to the process. The save opens the
  // file anew, so it meets this lock although it runs in the same process, just as it would meet
  // that of another program.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  dxf::Status st = dxf::WriteDrawingFile(db.get(), path);
  ::close(held);
  ASSERT_TRUE(st.ok) << st.error;
  // symlink_status looks at the entry itself. exists on the plain path would follow the link and
  // tell whether notes.txt is there.
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / name))) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / name))) << name;
  EXPECT_EQ(Contents((dir_ / "notes.txt").string()), "notes");
  EXPECT_EQ(Contents((dir_ / ".plan.dxf.Held00").string()), "a save still running");
  EXPECT_EQ(Contents(path), Save(db.get()));
  // The kept files and plan.dxf, which makes the one more: the save's own temporary must be gone
  // as well.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), static_cast<long>(kept.size()) + 1);
}

// Every group code a record's class reads is taken as the file format types it and as the
// item kind of its code says: a value of that kind reads, a code no file may hold is refused.
TEST(DxfFile, EveryGroupCodeReadsAsItsTypeAndKindSay) {
  // The range starts below zero and runs past the last codes in use, so codes that no file may
  // hold are tried along with the valid ones.
  for (int code = -6; code < 1200; ++code) {
    dxf::ValueType type = dxf::ValueType::kString;
    const bool valid = dxf::TypeOfCode(code, type);
    const AcRbKind kind = acutRbKind(code);
    const bool handle = type == dxf::ValueType::kHandle || kind == AcRbKind::kName;
    // The value has to suit the code: two hexadecimal digits for binary data, a hexadecimal handle
    // where either the file type or the item kind asks for one, and otherwise 7, which reads as
    // text, as an integer and as a real.
    const std::string value = kind == AcRbKind::kBinary ? "AB" : handle ? "7A" : "7";
    // The tags at code + 10 and code + 20 are the y and z of a point. They are there for every
    // code, so a kind that is not a point must leave them alone and use one tag.
    dxf::Tags tags = {{code, value, 1}, {code + 10, "2", 3}, {code + 20, "3", 5}};
    resbuf item;
    std::wstring text;
    std::string bytes, error;
    // Returns how many tags went into the item, and 0 when the first one was refused, with the
    // reason in error.
    const size_t used = AcDbDxfTagFiler::TagsToItem(nullptr, tags, 0, tags.size(), item, text, bytes, error);
    const std::string what = "group " + std::to_string(code);
    if (!valid) {
      EXPECT_EQ(used, 0u) << what;
      EXPECT_NE(error.find("is not valid here"), std::string::npos) << what << ": " << error;
      continue;
    }
    EXPECT_EQ(item.restype, code) << what;
    switch (kind) {
      case AcRbKind::kPoint:
        // The three tags 7, 2 and 3 become one item, so the caller has to move on by three.
        // ASSERT, because the coordinates mean nothing if the tags were not all taken.
        ASSERT_EQ(used, 3u) << what;
        EXPECT_EQ(item.resval.rpoint[0], 7.0) << what;
        EXPECT_EQ(item.resval.rpoint[2], 3.0) << what;
        break;
      case AcRbKind::kReal:
        ASSERT_EQ(used, 1u) << what;
        EXPECT_EQ(item.resval.rreal, 7.0) << what;
        break;
      case AcRbKind::kInt16:
        ASSERT_EQ(used, 1u) << what;
        EXPECT_EQ(item.resval.rint, 7) << what;
        break;
      case AcRbKind::kInt32:
        ASSERT_EQ(used, 1u) << what;
        EXPECT_EQ(item.resval.rlong, 7) << what;
        break;
      case AcRbKind::kInt64:
        ASSERT_EQ(used, 1u) << what;
        EXPECT_EQ(item.resval.mnInt64, 7) << what;
        break;
      case AcRbKind::kString:
        ASSERT_EQ(used, 1u) << what;
        EXPECT_EQ(std::wstring(item.resval.rstring), Utf8ToWide(value)) << what;
        break;
      case AcRbKind::kName:
      case AcRbKind::kBinary:
        EXPECT_EQ(used, 1u) << what;
        break;
      default:
        // A kind with none of the value forms above cannot be read, even where the code itself is
        // valid in a file.
        EXPECT_EQ(used, 0u) << what;
        break;
    }
  }
}

}  // namespace
