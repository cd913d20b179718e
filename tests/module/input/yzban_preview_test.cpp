// The precast-slab preview entity: its corners, what it draws on each side of its edge, its DWG
// and DXF filing (also through a drawing file and an independent reader), and its registration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <string>

#include "arx/db/database.h"
#include "arx/db/filer.h"
#include "arx/dxf/dxf_file.h"
#include "arx/ed/entity_geometry.h"
#include "arx/rx/rx.h"
#include "input/QzDbYZBanPreview.h"

namespace {

// For computed coordinates only; values that are merely stored and read back are compared exactly.
constexpr double kTol = 1e-9;

void ExpectPoint(const AcGePoint3d& got, double x, double y, double z = 0.0) {
  EXPECT_NEAR(got.x, x, kTol);
  EXPECT_NEAR(got.y, y, kTol);
  EXPECT_NEAR(got.z, z, kTol);
}

class PreviewTest : public ::testing::Test {
 protected:
  void SetUp() override { CQzDbYZBanPreview::rxInit(); }
  // The null check matters to the registration test, which deletes the class itself and then calls
  // rxForget; without that call the class would be deleted a second time here.
  void TearDown() override {
    if (AcRxClass* cls = CQzDbYZBanPreview::desc()) deleteAcRxClass(cls);
    CQzDbYZBanPreview::rxForget();
  }
  // A row of three 600 planks, 3900 long, along a 250 wall from (0, 0) to (6000, 0).
  static CQzDbYZBanPreview Row(int side) {
    // The arguments after the two points are the reference width 250, the row's depth 3 * 600 =
    // 1800 and the plank length 3900.
    CQzDbYZBanPreview p(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 250.0, 1800.0, 3900.0);
    p.SetSide(side);
    return p;
  }
};

// The corners are found by centring the length on the edge and stepping half the reference width
// to the chosen side. For the vertical edge that is (6000 - 3900) / 2 = 1050 up and 200 / 2 = 100
// to the left, so x = -100. An edge without length has no direction to step along or off, and both
// corners stay on its point.
TEST_F(PreviewTest, CornersSitOnTheChosenSideHalfTheReferenceWidthOff) {
  struct Case {
    const char* name;
    AcGePoint3d start, end;
    double offset;
    int side;
    double ax, ay, bx, by;
  } cases[] = {
      {"left of the edge", {0, 0, 0}, {6000, 0, 0}, 250, 1, 1050, 125, 4950, 125},
      {"right of the edge", {0, 0, 0}, {6000, 0, 0}, 250, -1, 1050, -125, 4950, -125},
      {"no reference width", {0, 0, 0}, {6000, 0, 0}, 0, -1, 1050, 0, 4950, 0},
      {"a vertical edge", {0, 0, 0}, {0, 6000, 0}, 200, 1, -100, 1050, -100, 4950},
      {"an edge without length", {500, 500, 0}, {500, 500, 0}, 250, 1, 500, 500, 500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CQzDbYZBanPreview p(c.start, c.end, c.offset, 1800.0, 3900.0);
    p.SetSide(c.side);
    ExpectPoint(p.GetCornerA(), c.ax, c.ay);
    ExpectPoint(p.GetCornerB(), c.bx, c.by);
  }
}

TEST_F(PreviewTest, DrawsTheRowOutlineAndAnArrowMirroredWithTheSide) {
  for (int side : {1, -1}) {
    SCOPED_TRACE(side);
    CQzDbYZBanPreview p = Row(side);
    AcEdEntityGeometry g;
    AcEdCollectGeometry(p, g);
    ASSERT_FALSE(g.empty());
    // The outline is four bands 50 wide in colour 1 round the row 1800 deep.
    double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
    for (const AcEdDrawnItem& item : g.items) {
      // Leaves the arrow, in colour 3, out of the box measured here.
      if (item.color != 1) continue;
      for (const AcGePoint3d& pt : item.points) {
        minX = std::min(minX, pt.x), maxX = std::max(maxX, pt.x);
        minY = std::min(minY, pt.y), maxY = std::max(maxY, pt.y);
      }
    }
    // Each band is centred on its outline line, so half of its 50 width, 25, lies outside the row:
    // 1025 to 4975 along the edge.
    EXPECT_NEAR(minX, 1050 - 25, 1e-6);
    EXPECT_NEAR(maxX, 4950 + 25, 1e-6);
    // On side -1 the signs are turned so that both sides compare with the same numbers: the near
    // rim at 125 - 25 = 100 and the far one at 125 + 1800 + 25 = 1950.
    EXPECT_NEAR(side > 0 ? minY : -maxY, 125 - 25, 1e-6);
    EXPECT_NEAR(side > 0 ? maxY : -minY, 125 + 1800 + 25, 1e-6);
    // The arrow: a filled seven-point polygon in colour 3 pointing 1250 from the row's edge.
    const AcEdDrawnItem& arrow = g.items.back();
    EXPECT_EQ(arrow.kind, AcEdDrawnItem::kPolygon);
    EXPECT_EQ(arrow.color, 3);
    EXPECT_EQ(arrow.fill, kAcGiFillAlways);
    ASSERT_EQ(arrow.points.size(), 7u);
    // The shaft is 150 wide about the row's middle, x = 3000. With the side both the x offset and
    // y change sign, so on side -1 this point is (3075, -125): the arrow is turned half round, not
    // just reflected.
    ExpectPoint(arrow.points[0], 3000 - 75 * side, 125 * side);
    // The tip, 1375 from the edge's line on either side.
    ExpectPoint(arrow.points[4], 3000, (125 + 1250) * side);
    // A corner of the head, which is 300 wide and takes the last 250 of the arrow's 1250.
    ExpectPoint(arrow.points[3], 3000 + 150 * side, (125 + 1000) * side);
  }
}

// Far from the origin its extents are those of what it draws, so a window round the row finds it.
TEST_F(PreviewTest, ExtentsAreTheBoxOfWhatItDraws) {
  CQzDbYZBanPreview p(AcGePoint3d(20000, 10000, 0), AcGePoint3d(26000, 10000, 0), 250.0, 1800.0, 3900.0);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  ASSERT_TRUE(AcEdDrawnExtents(p, minX, minY, maxX, maxY));
  // A box that also took in the origin would begin at 0 or below. The drawn one begins at 20000 +
  // 1050 - 25 = 21025, and at 10000 + 125 - 25 = 10100 in y.
  EXPECT_GT(minX, 20000);
  EXPECT_GT(minY, 10000);
  AcDbExtents ext;
  ASSERT_EQ(p.getGeomExtents(ext), Acad::eOk);
  EXPECT_NEAR(ext.minPoint().x, minX, 1e-6);
  EXPECT_NEAR(ext.minPoint().y, minY, 1e-6);
  EXPECT_NEAR(ext.maxPoint().x, maxX, 1e-6);
  EXPECT_NEAR(ext.maxPoint().y, maxY, 1e-6);
}

TEST_F(PreviewTest, DwgFilingKeepsEveryField) {
  CQzDbYZBanPreview p(AcGePoint3d(10, 20, 30), AcGePoint3d(6010, 20, 30), 250.0, 1800.0, 3900.0);
  AcDbMemDwgFiler filer;
  ASSERT_EQ(p.dwgOutFields(&filer), Acad::eOk);
  // Back to the first item, so that the same filer now supplies what it has just stored.
  filer.rewind();
  CQzDbYZBanPreview back;
  ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
  ExpectPoint(back.GetStart(), 10, 20, 30);
  ExpectPoint(back.GetEnd(), 6010, 20, 30);
  EXPECT_EQ(back.GetOffset(), 250.0);
  EXPECT_EQ(back.GetWidth(), 1800.0);
  EXPECT_EQ(back.GetLength(), 3900.0);
  // The reader has to take exactly as many items as were written; one left over would be read as
  // the start of whatever comes next.
  EXPECT_EQ(filer.remaining(), 0);
}

// The record's items as its DXF filing writes them.
AcDbMemDxfFiler Written(const CQzDbYZBanPreview& p) {
  AcDbMemDxfFiler f;
  EXPECT_EQ(p.dxfOutFields(&f), Acad::eOk);
  // The filer is handed back at its first item, ready for dxfInFields.
  f.rewind();
  return f;
}

TEST_F(PreviewTest, DxfReadTakesThePlanOfTheEdgeAndKeepsItsHeight) {
  const CQzDbYZBanPreview p(AcGePoint3d(10, 20, 30), AcGePoint3d(6010, 20, 30), 250.0, 1800.0, 3900.0);
  AcDbMemDxfFiler f = Written(p);
  // The heights 5 and 7 differ from the written 30 and from each other, so the result shows that
  // each point keeps its own z and takes only x and y from the record.
  CQzDbYZBanPreview back(AcGePoint3d(0, 0, 5), AcGePoint3d(0, 0, 7), 0, 0, 0);
  ASSERT_EQ(back.dxfInFields(&f), Acad::eOk);
  ExpectPoint(back.GetStart(), 10, 20, 5);
  ExpectPoint(back.GetEnd(), 6010, 20, 7);
  EXPECT_EQ(back.GetOffset(), 250.0);
  EXPECT_EQ(back.GetWidth(), 1800.0);
  EXPECT_EQ(back.GetLength(), 3900.0);
}

TEST_F(PreviewTest, DxfRecordWithoutItsLastGroupFailsNamingIt) {
  AcDbMemDxfFiler full = Written(Row(1));
  AcDbMemDxfFiler cut;
  // Copies all but the last item, the length under group 42; `i + 1 <` is what leaves it out.
  for (int i = 0; i + 1 < full.numItems(); ++i) cut.append(*full.itemAt(i).rb, full.itemAt(i).planar);
  cut.rewind();
  CQzDbYZBanPreview back(AcGePoint3d(), AcGePoint3d(), 0, 0, 777.0);
  EXPECT_EQ(back.dxfInFields(&cut), Acad::eInvalidDxfCode);
  EXPECT_NE(std::wstring(cut.errorMessage()).find(L"expected group code 42"), std::wstring::npos);
  // Fields are set as their groups are read: the width is already 1800 when the missing length is
  // noticed, and the length keeps its old 777. A failed read therefore leaves the entity partly
  // changed.
  EXPECT_EQ(back.GetLength(), 777.0);
  EXPECT_EQ(back.GetWidth(), 1800.0);
}

TEST_F(PreviewTest, DxfRecordWithAnotherMarkerIsABadSequence) {
  AcDbMemDxfFiler full = Written(Row(1));
  AcDbMemDxfFiler other;
  for (int i = 0; i < full.numItems(); ++i) {
    // A copy of the struct, so pointing its string elsewhere below does not alter the item held by
    // `full`.
    resbuf rb = *full.itemAt(i).rb;
    if (rb.restype == 100 && std::wstring(rb.resval.rstring) == L"QZDBYZBANPREVIEW")
      rb.resval.rstring = const_cast<ACHAR*>(L"SOMETHINGELSE");
    other.append(rb, full.itemAt(i).planar);
  }
  other.rewind();
  CQzDbYZBanPreview back;
  EXPECT_EQ(back.dxfInFields(&other), Acad::eBadDxfSequence);
}

// Returns what the command prints on its standard output; callers add 2>&1 to get its error text
// too. `status` is -1 if the command could not be started, otherwise what pclose gives, 0 for
// success.
std::string RunShell(const std::string& command, int& status) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    status = -1;
    return out;
  }
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  status = ::pclose(p);
  return out;
}

TEST_F(PreviewTest, SurvivesADrawingFileAndOpensInAnIndependentReader) {
  AcDbDatabase db;
  auto* p = new CQzDbYZBanPreview(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), 250.0, 1800.0, 3900.0);
  AcDbObjectId id;
  ASSERT_EQ(db.appendToModelSpace(id, p), Acad::eOk);
  // The database owns the entity once it is appended, so it is closed here and not deleted.
  p->close();
  std::string text;
  dxf::Status st = dxf::WriteDrawing(&db, text);
  ASSERT_TRUE(st.ok) << st.error;

  std::unique_ptr<AcDbDatabase> back;
  st = dxf::ReadDrawing(text, back);
  ASSERT_TRUE(st.ok) << st.error;
  AcDbObjectIdArray ids;
  back->modelSpaceIds(ids);
  ASSERT_EQ(ids.length(), 1);
  CQzDbYZBanPreview* q = nullptr;
  ASSERT_EQ(acdbOpenObject(q, ids[0], AcDb::kForRead), Acad::eOk);
  // No side was set, and the corner lies 125 above the edge: a new preview takes the left side, 1.
  ExpectPoint(q->GetCornerB(), 4950, 125);
  EXPECT_EQ(q->GetWidth(), 1800.0);
  q->close();

  int status = 0;
  // Tried on its own first, so a machine without ezdxf skips the rest instead of failing; the
  // round trip through the suite's own reader has been checked by then.
  RunShell("/usr/bin/python3 -c 'import ezdxf' 2>&1", status);
  if (status != 0) GTEST_SKIP() << "/usr/bin/python3 cannot import ezdxf";
  // The process id keeps test processes running at the same time from writing over each other's
  // file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vornik-preview-" + std::to_string(::getpid()) + ".dxf")).string();
  ASSERT_TRUE(dxf::WriteDrawingFile(&db, path).ok);
  // The script is passed to the shell inside double quotes, so it may use only single quotes
  // itself.
  const std::string check =
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "assert not doc.audit().errors\n"
      "names = [c.dxf.name for c in doc.classes]\n"
      "assert 'QZDBYZBANPREVIEW' in names, names\n"
      "e = [x for x in doc.modelspace() if x.dxftype() == 'QZDBYZBANPREVIEW']\n"
      "assert len(e) == 1, [x.dxftype() for x in doc.modelspace()]\n"
      "tags = [(t.code, t.value) for t in e[0].xtags if t.code in (11, 12, 40, 41, 42)]\n"
      "assert tags[-3:] == [(40, 250.0), (41, 1800.0), (42, 3900.0)], tags\n";
  std::string out = RunShell("/usr/bin/python3 -c \"" + check + "\" '" + path + "' 2>&1", status);
  // Removed before the result is checked, so the file goes whether or not the script succeeded.
  std::filesystem::remove(path);
  EXPECT_EQ(status, 0) << out;
}

TEST_F(PreviewTest, RegisteringAgainKeepsOneClassAForeignOneUnderItsNameAborts) {
  AcRxClass* kept = CQzDbYZBanPreview::desc();
  ASSERT_NE(kept, nullptr);
  // A second call has to find the class already there; a new one would leave `kept` no longer the
  // class the dictionary gives for the name.
  CQzDbYZBanPreview::rxInit();
  EXPECT_EQ(CQzDbYZBanPreview::desc(), kept);
  EXPECT_EQ(AcRxClass::cast(acrxClassDictionary->at(L"CQzDbYZBanPreview")), kept);
  EXPECT_STREQ(kept->dxfName(), L"QZDBYZBANPREVIEW");
  EXPECT_STREQ(kept->appName(), L"Vornik");

  // Frees the name so that the foreign class can be entered under it.
  deleteAcRxClass(kept);
  AcRxClass* foreign = newAcRxClass(L"CQzDbYZBanPreview", L"AcDbPolyline", 0, nullptr, L"SOMEOTHER", L"Other");
  ASSERT_NE(foreign, kept);
  // The name now belongs to a class with another parent and DXF name, and rxInit throws instead of
  // adopting it.
  EXPECT_THROW(CQzDbYZBanPreview::rxInit(), AcRxFatalError);
  deleteAcRxClass(foreign);
  // Clears the remembered class, which is already deleted, so that TearDown finds nothing to
  // delete.
  CQzDbYZBanPreview::rxForget();
}

}  // namespace
