// The open action and the layer scope against a real drawing database, and the layer records the
// components service answers from the project.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/tables.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzArxCore/open_action.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = new AcDbDatabase(true);
    acdbHostApplicationServices()->setWorkingDatabase(db);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    ASSERT_EQ(db->appendToModelSpace(lineId, line), Acad::eOk);
    line->close();
  }
  void TearDown() override {
    EXPECT_EQ(db->countOpenObjects(), 0);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    delete db;
  }
  AcDbDatabase* db = nullptr;
  AcDbObjectId lineId;
};

TEST_F(DrawingTest, OpenActionHoldsOneObjectAndClosesIt) {
  AcDbObject* obj = nullptr;
  {
    CQzAcDbOpenAction action;
    ASSERT_EQ(action.OpenObject(obj, lineId, AcDb::kForRead, false, L"caller.cpp", 12), Acad::eOk);
    EXPECT_EQ(obj->objectId(), lineId);
    EXPECT_EQ(db->countOpenObjects(), 1);
    // The same action reopens for write: what it held is closed first, so the rules allow it.
    ASSERT_EQ(action.OpenObject(obj, lineId, AcDb::kForWrite, false, L"caller.cpp", 13), Acad::eOk);
    EXPECT_TRUE(obj->isWriteEnabled());
    action.CloseAction();
    action.CloseAction();  // nothing held: no second close
    EXPECT_EQ(db->countOpenObjects(), 0);
    ASSERT_EQ(action.OpenObject(obj, lineId, AcDb::kForRead, false, L"caller.cpp", 14), Acad::eOk);
  }
  EXPECT_EQ(db->countOpenObjects(), 0);  // the destructor closed it
}

TEST_F(DrawingTest, FailedOpensPassTheStatusAndKeepTheCaller) {
  CQzAcDbOpenAction::ClearFailures();
  CQzAcDbOpenAction holder, action;
  AcDbObject* held = nullptr;
  ASSERT_EQ(holder.OpenObject(held, lineId, AcDb::kForWrite, false, L"a.cpp", 1), Acad::eOk);

  AcDbObject* untouched = reinterpret_cast<AcDbObject*>(0x1);
  EXPECT_EQ(action.OpenObject(untouched, lineId, AcDb::kForRead, false, L"BanOpBase", 77),
            Acad::eWasOpenedForWrite);
  EXPECT_EQ(action.OpenObject(untouched, AcDbObjectId::kNull, AcDb::kForRead, false, L"BanOpBase", 78),
            Acad::eNullObjectId);
  EXPECT_EQ(untouched, reinterpret_cast<AcDbObject*>(0x1));
  EXPECT_EQ(action.GetObject(), nullptr);

  held->erase();
  holder.CloseAction();
  AcDbObject* obj = nullptr;
  EXPECT_EQ(action.OpenObject(obj, lineId, AcDb::kForRead, false, L"BanOpBase", 79), Acad::eWasErased);
  EXPECT_EQ(action.OpenObject(obj, lineId, AcDb::kForRead, true, L"BanOpBase", 80), Acad::eOk);
  action.CloseAction();

  const auto& failures = CQzAcDbOpenAction::Failures();
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_EQ(failures[0].sourceFile, CString(L"BanOpBase"));
  EXPECT_EQ(failures[0].line, 77);
  EXPECT_EQ(failures[2].status, Acad::eWasErased);
}

TEST_F(DrawingTest, OpenEntityRefusesOtherObjects) {
  CQzAcDbOpenAction action;
  AcDbEntity* entity = nullptr;
  EXPECT_EQ(action.OpenEntity(entity, db->layerZero(), AcDb::kForRead, false, L"t", 1), Acad::eNotThatKindOfClass);
  EXPECT_EQ(entity, nullptr);
  EXPECT_EQ(db->countOpenObjects(), 0);
  EXPECT_EQ(action.OpenEntity(entity, lineId, AcDb::kForRead, false, L"t", 2), Acad::eOk);
}

TEST_F(DrawingTest, SetMyLayerCreatesMakesCurrentAndRestores) {
  TKPubCls::GjLayerParam_T record;
  record.layerName = L"tempLayerName";
  record.param.color.setColorIndex(1);
  ASSERT_FALSE(QzLayer::HasLayer(L"tempLayerName"));
  {
    TKPubCls::CSetMyLayer scope(record);
    EXPECT_TRUE(scope.IsSet());
    EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"tempLayerName"));
    {
      TKPubCls::GjLayerParam_T inner;
      inner.layerName = L"QZ_板洞";
      TKPubCls::CSetMyLayer nested(inner);
      EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"QZ_板洞"));
    }
    EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"tempLayerName"));
    EXPECT_FALSE(QzLayer::HasLayer(L"QZ_板洞")) << "made by the inner scope and left empty";
    auto* drawn = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0));
    AcDbObjectId drawnId;
    ASSERT_EQ(db->appendToModelSpace(drawnId, drawn), Acad::eOk);
    drawn->close();
  }
  EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"0"));
  EXPECT_TRUE(QzLayer::HasLayer(L"tempLayerName")) << "it holds the line drawn in the scope";

  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db->getLayerTable(table), Acad::eOk);
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(table->getAt(L"tempLayerName", layer, AcDb::kForRead), Acad::eOk);
  table->close();
  EXPECT_EQ(layer->color().colorIndex(), 1);
  EXPECT_EQ(CString(layer->linetype()), CString(L"CONTINUOUS"));
  layer->close();

  // An existing layer keeps its own appearance; a name a layer cannot have changes nothing.
  QzCls::cad::LayerParam_T green;
  green.color.setColorIndex(3);
  EXPECT_FALSE(QzLayer::CreateNewLayer(L"tempLayerName", green).isNull());
  TKPubCls::GjLayerParam_T bad;
  bad.layerName = L"a<b";
  TKPubCls::CSetMyLayer refused(bad);
  EXPECT_FALSE(refused.IsSet());
  EXPECT_EQ(QzLayer::GetCurLayer(), CString(L"0"));
  EXPECT_FALSE(QzLayer::HasLayer(L"a<b"));
}

// A layer the scope made goes when nothing is on it at the end; whatever else refers to it keeps it.
TEST_F(DrawingTest, SetMyLayerRemovesOnlyAnEmptyLayerItMade) {
  TKPubCls::GjLayerParam_T record;
  record.layerName = L"QZ_现浇板";
  CStringArray before;
  QzLayer::GetLayersAll(db, before);
  { TKPubCls::CSetMyLayer scope(record); }
  CStringArray after;
  QzLayer::GetLayersAll(db, after);
  EXPECT_EQ(after.GetSize(), before.GetSize()) << "made and left empty";
  EXPECT_FALSE(QzLayer::HasLayer(L"QZ_现浇板"));

  struct Case {
    const char* what;
    std::function<void()> during;
  };
  const std::vector<Case> kept = {
      {"a line in a block", [&] {
         auto* block = new AcDbBlockTableRecord;
         block->setName(L"B1");
         AcDbBlockTable* blocks = nullptr;
         ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
         AcDbObjectId blockId;
         ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
         blocks->close();
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
         ASSERT_EQ(block->appendAcDbEntity(line), Acad::eOk);
         line->close();
         block->close();
       }},
      {"an erased line (the erase may be undone)", [&] {
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
         AcDbObjectId id;
         ASSERT_EQ(db->appendToModelSpace(id, line), Acad::eOk);
         ASSERT_EQ(line->erase(), Acad::eOk);
         line->close();
       }},
      {"the line moved onto it", [&] { ASSERT_TRUE(QzLayer::SetLayer(lineId, record.layerName)); }},
  };
  for (size_t i = 0; i < kept.size(); ++i) {
    record.layerName.Format(L"QZ_kept%d", static_cast<int>(i));
    {
      TKPubCls::CSetMyLayer scope(record);
      kept[i].during();
    }
    EXPECT_TRUE(QzLayer::HasLayer(record.layerName)) << kept[i].what;
  }
}

// Layers made in the guard's span go when nothing is on them at the end, whoever made them (a lookup
// of a component's layer, putting a template not yet drawn on one); the rest stay.
TEST_F(DrawingTest, NewLayerGuardRemovesOnlyTheEmptyLayersMadeInItsSpan) {
  const QzCls::cad::LayerParam_T plain;
  ASSERT_FALSE(QzLayer::CreateNewLayer(L"QZ_before", plain).isNull());
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCmEntityColor::kByLayer);
  {
    TKPubCls::CNewLayerGuard guard;
    EXPECT_FALSE(QzLayer::CreateNewLayer(L"QZ_before", plain).isNull());
    EXPECT_FALSE(QzLayer::CreateNewLayer(L"QZ_looked_up", plain).isNull());
    auto tmpl = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    EXPECT_TRUE(QzLayer::SetLayer(tmpl.get(), L"QZ_template", byLayer));
    EXPECT_TRUE(QzLayer::SetLayer(lineId, L"QZ_drawn"));
    const AcDbObjectId current = QzLayer::CreateNewLayer(L"QZ_current", plain);
    ASSERT_EQ(db->setClayer(current), Acad::eOk);
  }
  const struct {
    const wchar_t* layer;
    bool stays;
  } cases[] = {
      {L"QZ_before", true},      {L"QZ_looked_up", false}, {L"QZ_template", false},
      {L"QZ_drawn", true},       {L"QZ_current", true},    {L"0", true},
  };
  for (const auto& c : cases) EXPECT_EQ(QzLayer::HasLayer(c.layer), c.stays) << c.layer;
  EXPECT_EQ(QzLayer::GetEntLayer(lineId), CString(L"QZ_drawn"));
}

TEST_F(DrawingTest, LayerHelpers) {
  EXPECT_EQ(QzLayer::GetEntLayer(lineId), CString(L"0"));
  ASSERT_TRUE(QzLayer::SetLayer(lineId, L"QZ_现浇板"));
  EXPECT_EQ(QzLayer::GetEntLayer(lineId), CString(L"QZ_现浇板"));
  EXPECT_TRUE(QzLayer::HideLayer(L"QZ_现浇板", true));
  EXPECT_TRUE(QzLayer::IsLayerHide(L"QZ_现浇板"));
  EXPECT_FALSE(QzLayer::IsLayerHide(L"0"));
  CStringArray hidden;
  QzLayer::GetLayersHide(db, hidden);
  ASSERT_EQ(hidden.GetSize(), 1);
  EXPECT_EQ(hidden[0], CString(L"QZ_现浇板"));
  EXPECT_TRUE(QzLayer::IsQzLayer(L"QZ_满堂基础"));
  EXPECT_FALSE(QzLayer::IsQzLayer(L"AmLayer"));
}

TEST(LayerRecords, FromTheProject) {
  CTKComponentManager* pm = CTKComponentManager::Instance();
  CString error;
  ASSERT_TRUE(pm->LoadProjectSql(
      L"INSERT INTO floors VALUES (1, 'F1', 0), (2, 'F2', 3.6);"
      L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (2, 401, 'B-150', 1, 'QZ_板150'),"
      L"  (3, 507, 'MJ', 2, ''), (4, 999, 'odd', 1, NULL);"
      L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '2');",
      error))
      << error.ToUtf8();
  CComsService* svc = CComsService::Instance();
  struct Case {
    const char* what;
    int result;
    const wchar_t* layer;
    int (*ask)(TKPubCls::GjLayerParam_T&);
  };
  const Case cases[] = {
      {"current component with its own layer", 1, L"QZ_板150",
       [](TKPubCls::GjLayerParam_T& r) { return CComsService::Instance()->GetCurGjLayerParam(r); }},
      {"component without a layer", 1, L"QZ_现浇板",
       [](TKPubCls::GjLayerParam_T& r) { return CComsService::Instance()->GetGjLayerParamByComId(1, r); }},
      {"first component of the type on the current floor", 1, L"QZ_现浇板",
       [](TKPubCls::GjLayerParam_T& r) { return CComsService::Instance()->GetGjLayerParamByComType(401, r); }},
      {"type only on another floor gets its default", 1, L"QZ_满堂基础",
       [](TKPubCls::GjLayerParam_T& r) { return CComsService::Instance()->GetGjLayerParamByComType(507, r); }},
      {"type without components", 1, L"QZ_地下室范围",
       [](TKPubCls::GjLayerParam_T& r) { return CComsService::Instance()->GetGjLayerParamByComType(1302, r); }},
      {"unknown component", 0, L"kept",
       [](TKPubCls::GjLayerParam_T& r) { return CComsService::Instance()->GetGjLayerParamByComId(42, r); }},
      {"unknown type without a layer", 0, L"kept",
       [](TKPubCls::GjLayerParam_T& r) { return CComsService::Instance()->GetGjLayerParamByComId(4, r); }},
  };
  for (const Case& c : cases) {
    TKPubCls::GjLayerParam_T record;
    record.layerName = L"kept";
    EXPECT_EQ(c.ask(record), c.result) << c.what;
    EXPECT_EQ(record.layerName, CString(c.layer)) << c.what;
    EXPECT_EQ(record.param.color.colorIndex(), 7) << c.what;
    EXPECT_EQ(record.param.lineType, CString(L"CONTINUOUS")) << c.what;
  }
  pm->SetCurComID(-1);
  TKPubCls::GjLayerParam_T record;
  EXPECT_EQ(svc->GetCurGjLayerParam(record), 0);
  EXPECT_EQ(CComsService::DefaultLayerName(511), CString(L"QZ_集水井"));
  pm->CloseProject();
}

}  // namespace
