// Shared by the split and merge tests: the module loaded (its operation objects answer the
// splits and merges), a project with two slab components, a hole component and a raft, and
// builders of slabs, holes, rafts and cutting curves as the drawing keeps them.
#pragma once

#include <algorithm>
#include <vector>

#include "arx/db/curves.h"
#include "arx/db/polyline.h"
#include "frame/ProgramConst.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/logic_fixture.h"
#include "resources/DlgResources.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace split_test {

using logic_test::Rect;

// These values are the ids of the component rows inserted by ProjectSql, so the two must change
// together. kBan and kBan2 are separate components of the same type, 401, which lets a test use
// slabs of two components.
enum Com { kBan = 1, kHole = 6, kMtjc = 7, kBan2 = 15 };

// Both slab components get dbg 6000, so a slab given 3300 through SlabAt can be told from one that
// follows its component. The last column of row 6 is the layer name a split test expects on a new
// hole.
inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0);"
         L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (6, 407, 'BD-1', 1, 'QZ_洞口'),"
         L" (7, 507, 'MJ-1', 1, NULL), (15, 401, 'B-150', 1, NULL);"
         L"INSERT INTO component_attributes VALUES (1, 'dbg', '6000'), (7, 'jdbg', '-1500'), (15, 'dbg', '6000');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";
}

// Helpers pass object ids rather than pointers and close the entities they open, so the code under
// test can open or erase the same objects between calls.
class SplitJoinTest : public dialogs_test::DialogTest {
 public:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(ProjectSql(), 1);
  }

  CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

  // The entity is closed here, so callers must finish setting it up beforehand and use only the
  // returned id afterwards.
  AcDbObjectId Add(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  // T selects the class whose SetBound runs, which lets a test put in a subclass that refuses
  // small outlines.
  template <class T = CQzAcBan>
  AcDbObjectId Area(const AcDbPolyline& outline, int comId = kBan) {
    auto* ent = new T();
    EXPECT_TRUE(ent->SetBound(outline));
    EXPECT_TRUE(ent->SetComId(comId));
    return Add(ent);
  }
  // A slab with its own elevation (not the component's).
  AcDbObjectId SlabAt(const AcDbPolyline& outline, double elevation, int comId = kBan) {
    const AcDbObjectId id = Area(outline, comId);
    // Reading the record first keeps its other fields as they were when it is written back.
    CQZBanEnt record;
    record.ReadFromEnt(id);
    record.useDefault = 0;
    record.bg = elevation;
    record.WriteToEnt(id);
    return id;
  }
  // A sloped slab on the plane through the three points.
  AcDbObjectId SlopedSlab(const AcDbPolyline& outline, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) {
    auto* ban = new CQzAcBan();
    EXPECT_TRUE(ban->SetBound(outline));
    EXPECT_TRUE(ban->SetComId(kBan));
    ban->SetXBan(1);
    ban->SetPtOn(p1, p2, p3);
    return Add(ban);
  }
  // A hole listed by the slab and linked to it (either may be left out).
  AcDbObjectId Hole(const AcDbPolyline& outline, AcDbObjectId listedBy, AcDbObjectId linkedTo) {
    // Listing and linking are two separate records, one on the slab and one on the hole, so a test
    // can set up either without the other.
    const AcDbObjectId id = Area<CQzAcBanHole>(outline, kHole);
    if (!listedBy.isNull()) {
      CQzAcBan* ban = nullptr;
      EXPECT_EQ(acdbOpenObject(ban, listedBy, AcDb::kForWrite), Acad::eOk);
      if (ban) {
        ban->AppendHole(id);
        ban->close();
      }
    }
    if (!linkedTo.isNull())
      EXPECT_EQ(CQZGeoOpr::Instance()->AppendAppName(id, APP_NAME::BANHOLE, 1, -1, QzFun::cad::Handle2Str(linkedTo)), 1);
    return id;
  }
  AcDbObjectId Line(double x0, double y0, double x1, double y1) {
    return Add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
  // The database takes over what is appended, so it gets a heap copy and the caller's outline
  // stays its own.
  AcDbObjectId Curve(const AcDbPolyline& pl) { return Add(new AcDbPolyline(pl)); }

  // A failed read gives -1, which no real area equals. The split table expects areas with holes
  // not deducted: a 1000 x 4000 piece counts 4e6 although half a hole lies in it.
  double AreaOf(AcDbObjectId id) {
    CGeArea area;
    return QzFun::GetArea(id, area) ? area.GetArea() : -1.0;
  }
  std::vector<double> Areas(const AcArray<AcDbObjectId>& ids) {
    std::vector<double> out;
    for (const AcDbObjectId& id : ids) out.push_back(AreaOf(id));
    // Sorting makes the result independent of the order in which the pieces were made.
    std::sort(out.begin(), out.end());
    return out;
  }
  AcDbObjectIdArray ListOf(AcDbObjectId slab) {
    AcDbObjectIdArray holes;
    GetBanHoles(slab, holes);
    return holes;
  }
  AcDbObjectId LinkOf(AcDbObjectId hole) { return GetBanHoleLink(hole, db); }
  bool Alive(AcDbObjectId id) { return QzFun::ent::IsObjectValid(id); }
  int LiveOf(AcRxClass* cls) {
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    int n = 0;
    for (const AcDbObjectId& id : all)
      if (id.objectClass()->isDerivedFrom(cls)) ++n;
    return n;
  }
  CQZBanEnt RecordOf(AcDbObjectId id) {
    CQZBanEnt record;
    record.ReadFromEnt(id);
    return record;
  }
  // Compares the stored label position with one calculated afresh; an entity that cannot be opened
  // also gives false.
  bool LabelAtItsPlace(AcDbObjectId id) {
    CQzAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool at = ent->GetTextPos().isEqualTo(ent->CalTextPos());
    ent->close();
    return at;
  }
  // A raft's edge records, and the middle of the edge an index names.
  struct RaftEdges {
    AcDbPolyline outline;
    CArray<CBjsz, CBjsz&> forms;
    CArray<CTffp, CTffp&> slopes;
    CArray<CQj, CQj&> rollUps;
    AcGePoint3d Mid(int edge) const {
      AcGePoint3d a, b;
      outline.getPointAt(static_cast<unsigned>(edge), a);
      // The last edge wraps to vertex 0: on a 6000 x 4000 outline starting at the lower left, edge
      // 3 runs from (0, 4000) to (0, 0), with its middle at (0, 2000).
      outline.getPointAt(static_cast<unsigned>((edge + 1) % outline.numVerts()), b);
      return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    }
  };
  RaftEdges EdgesOf(AcDbObjectId raft) {
    RaftEdges e;
    CQzAcMtjc* ent = nullptr;
    EXPECT_EQ(acdbOpenObject(ent, raft, AcDb::kForRead), Acad::eOk);
    if (!ent) return e;
    // The outline is read together with the records because their edge indices mean nothing
    // without it.
    ent->GetBound(e.outline);
    ent->GetPD(e.forms);
    ent->GetTFFP(e.slopes);
    ent->GetQj(e.rollUps);
    ent->close();
    return e;
  }
  // The message boxes shown so far, texts only.
  static std::vector<CString> Boxes() {
    std::vector<CString> texts;
    for (const auto& b : AfxMessageBoxLog()) texts.push_back(b.text);
    return texts;
  }
};

}  // namespace split_test
