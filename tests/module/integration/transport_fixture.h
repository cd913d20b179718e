// Shared by the data-transport tests: the hole tests' drawing and project with an arched
// component whose curve pulls its edges in, the layer table of slabs and rafts, builders of every
// slab form, and the property list and parameter object of an entity as lines of text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "integration/TransportBanProp.h"
#include "module/logic/hole_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCalcParm/ban_parm.h"
#include "suite/QzClassCore/prop_exception.h"
#include "suite/QzLogicKernel/prop_variants.h"

namespace transport_test {

using namespace hole_test;

// An arched component whose width is far above twice its rise: its curve pulls the edges on its
// outline in, by more than a hole there is wide.
constexpr int kGBanThin = 20;
// The kinds beside the slab family.
enum OtherCom { kSTJSJ = 30, kDkw = 31, kBaseRoom = 32, kWjx = 33 };

inline std::wstring TransportSql() {
  return std::wstring(hole_test::ProjectSql()) +
         L"INSERT INTO components VALUES (20, 404, 'GB-3', 1, NULL);"
         L"INSERT INTO component_attributes VALUES (20, 'dibg', '3000'), (20, 'gc', '6000'), (20, 'Width', '2000');"
         L"INSERT INTO component_graph_params VALUES (20, 'gc', '6000'), (20, 'gg', '400');"
         L"INSERT INTO components VALUES (30, 511, 'JSJ-1', 1, NULL), (31, 1301, 'DKW-1', 1, NULL),"
         L" (32, 1302, 'DXS-1', 1, NULL), (33, 409, 'WJX-1', 1, NULL);"
         L"INSERT INTO component_attributes VALUES (31, 'gzmk', '300'), (31, 'jdbg', '-2000');"
         L"INSERT INTO layer_info VALUES (401, 'QZ_现浇板', 0, 1, 'QZ_板名称|QZ_板厚度', 0),"
         L" (507, 'QZ_满堂基础', 0, 2, 'QZ_满基标注', 0);";
}

inline AcGePoint3d P(double x, double y, double z = 0.0) { return AcGePoint3d(x, y, z); }

// A closed outline through the points, with a bulge per point (0 when not given).
inline AcDbPolyline Loop(const std::vector<AcGePoint2d>& pts, const std::vector<double>& bulges = {}) {
  AcDbPolyline pl;
  for (size_t i = 0; i < pts.size(); ++i)
    pl.addVertexAt(static_cast<unsigned>(i), pts[i], i < bulges.size() ? bulges[i] : 0.0);
  pl.setClosed(true);
  return pl;
}

class TransportTest : public HoleTest {
 public:
  void SetUp() override {
    HoleTest::SetUp();
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(TransportSql().c_str(), error)) << error.ToUtf8();
    parmsBefore = CQzEntParm::GetLiveCount();
  }
  void TearDown() override {
    EXPECT_EQ(CQzEntParm::GetLiveCount(), parmsBefore) << "a parameter object was left behind";
    HoleTest::TearDown();
  }

  AcDbObjectId Sloped(const AcDbPolyline& outline, const AcGePoint3d& p1, const AcGePoint3d& p2,
                      const AcGePoint3d& p3) {
    auto* ban = new CQzAcBan();
    EXPECT_TRUE(ban->SetBound(outline));
    ban->SetXBan(1);
    ban->SetPtOn(p1, p2, p3);
    return Add(ban, kBan);
  }
  // Regular: the outline is the rectangle over begin-end with the component's chord to its left.
  AcDbObjectId RegularArch(const AcGePoint3d& begin, const AcGePoint3d& end, int comId = kGBan) {
    auto* ban = new CQzAcGBan(begin, end);
    ban->SetRegular(1);
    return Add(ban, comId);
  }
  // Irregular: its own outline, chord ends, elevations and rise.
  AcDbObjectId IrregularArch(const AcDbPolyline& outline, const AcGePoint3d& begin, const AcGePoint3d& end,
                             double startBG, double endBG, double rise) {
    CQzAcBan flat;
    EXPECT_TRUE(flat.SetBound(outline));
    auto* ban = new CQzAcGBan(flat);
    ban->SetPtOnBegin(begin);
    ban->SetPtOnEnd(end);
    ban->SetStartBGSelf(startBG);
    ban->SetEndBGSelf(endBG);
    ban->SetGGSelf(rise);
    ban->SetBGMode(OdBGData::kBGDi);
    return Add(ban, kGBan);
  }
  // A dome of mouth radius 4000 and rise 2000 about the origin.
  AcDbObjectId Dome() {
    auto* ban = new CQzAcQBan();
    AcDbPolyline mouth;
    mouth.addVertexAt(0, AcGePoint2d(4000, 0), 1.0);
    mouth.addVertexAt(1, AcGePoint2d(-4000, 0), 1.0);
    mouth.setClosed(true);
    EXPECT_TRUE(ban->SetBound(mouth));
    EXPECT_TRUE(ban->SetComId(kQBan));
    ban->SetMouthRadius(4000);
    ban->SetGG(2000);
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ban), Acad::eOk);
    ban->close();
    return id;
  }
  AcDbObjectId Lx(const AcDbPolyline& outline, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                  const AcGePoint3d& p4) {
    auto* ban = new CQzAcBan();
    EXPECT_TRUE(ban->SetBound(outline));
    ban->SetLx(1);
    ban->SetLxPt(p1, p2, p3, p4);
    return Add(ban, kBan);
  }
  AcDbObjectId Precast(const AcDbPolyline& outline) {
    auto* plank = new CQzAcYzBan(P(0, 0), AcGeVector3d(0, 600, 0));
    EXPECT_TRUE(plank->SetBound(outline));
    return Add(plank, kYzBan);
  }

  // "KEY TYPE = VALUE" per key, in the list's order.
  static std::vector<std::string> Lines(const CPropVariants& props) {
    std::vector<std::string> lines;
    for (int i = 0; i < props.GetCount(); ++i) {
      const CPropVariant& v = props.GetValueAt(i);
      lines.push_back((props.GetKeyAt(i) + L" " + v.GetTypeName() + L" = " + v.GetText()).ToUtf8());
    }
    return lines;
  }
  std::vector<std::string> Props(AcDbObjectId id, int expectedResult = 1) {
    CPropVariants props;
    EXPECT_EQ(transport.GetComProp(id, props), expectedResult);
    return Lines(props);
  }
  // The text of the error the export or builder threw, freed; empty when it threw none.
  template <class F>
  static std::string Refusal(F call) {
    try {
      call();
    } catch (CPropException* e) {
      const std::string text = e->GetMessage().ToUtf8();
      e->Delete();
      return text;
    }
    return std::string();
  }
  std::unique_ptr<CQzEntParm> Parm(AcDbObjectId id) { return std::unique_ptr<CQzEntParm>(transport.CreateEntParm(0, id)); }
  // The export and the builder both refuse the entity with the message; the export keeps the
  // keys it wrote before, the builder keeps no object (TearDown counts them).
  void ExpectRefused(AcDbObjectId id, const std::string& message, size_t keysLeft) {
    CPropVariants props;
    EXPECT_EQ(Refusal([&] { transport.GetComProp(id, props); }), message);
    EXPECT_EQ(static_cast<size_t>(props.GetCount()), keysLeft);
    EXPECT_EQ(Refusal([&] { Parm(id); }), message);
  }
  // The object's members as "NAME = VALUE".
  static std::vector<std::string> Members(const CQzEntParm& parm) {
    CQzParmMembers members;
    parm.GetMembers(members);
    std::vector<std::string> lines;
    for (const auto& m : members.Get()) lines.push_back((m.name + L" = " + m.value).ToUtf8());
    return lines;
  }
  static std::string Member(const CQzEntParm& parm, const wchar_t* name) {
    CQzParmMembers members;
    parm.GetMembers(members);
    return members.ValueOf(name).ToUtf8();
  }

  CTransportBanProp transport;
  int parmsBefore = 0;
};

}  // namespace transport_test
