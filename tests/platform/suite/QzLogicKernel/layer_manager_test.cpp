// The layer manager shows only some layers for its span and gives every layer it touched its own
// state back at the end, frozen ones included.
#include "suite/QzLogicKernel/layer_manager.h"

#include "arx/db/tables.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/mtjc.h"

namespace {

using interact_test::InteractTest;

class LayerManagerTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    for (const wchar_t* name : {L"QZ_满堂基础", L"QZ_现浇板", L"wall plan", L"raft moved", L"frozen", L"work"})
      QzLayer::CreateNewLayer(name, QzCls::cad::LayerParam_T());
    SetFrozen(L"frozen", true);
    // A raft the user moved to a layer of their own is still shown with the rafts.
    raft = Component(new CQzAcMtjc(Rect(0, 0, 1000, 1000)), 12);
    QzLayer::SetLayer(raft, L"raft moved");
    TKPubCls::GjLayerParam_T work;
    work.layerName = L"work";
    current = std::make_unique<TKPubCls::CSetMyLayer>(work);
  }
  void TearDown() override {
    current.reset();
    InteractTest::TearDown();
  }
  void SetFrozen(const wchar_t* name, bool frozen) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt(name, record, AcDb::kForWrite), Acad::eOk);
    record->setIsFrozen(frozen);
    record->close();
    table->close();
  }
  // The names of the layers that are shown now, in table order.
  std::vector<std::wstring> Shown() const {
    CStringArray all;
    QzLayer::GetLayersAll(nullptr, all);
    std::vector<std::wstring> shown;
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
      if (!QzLayer::IsLayerHide(all[i])) shown.push_back(all[i].GetString());
    return shown;
  }
  AcDbObjectId raft;
  std::unique_ptr<TKPubCls::CSetMyLayer> current;
};

TEST_F(LayerManagerTest, ByTypeShowsTheTypesLayersAndTheCurrentOne) {
  const std::vector<std::wstring> before = Shown();
  {
    CQzLayerManager manager;
    EXPECT_EQ(manager.ShowLayersOnly(AcArray<int>{507}), 3);
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"QZ_满堂基础", L"raft moved", L"work"}));
  }
  EXPECT_EQ(Shown(), before);
}

TEST_F(LayerManagerTest, StrictShowsExactlyTheNamedLayersAndThawsThem) {
  QzLayer::HideLayer(L"wall plan", true);
  const std::vector<std::wstring> before = Shown();
  {
    CQzLayerManager manager;
    CStringArray names;
    names.Add(L"WALL PLAN");
    names.Add(L"frozen");
    names.Add(L"no such layer");
    EXPECT_EQ(manager.ShowLayersOnlyStrict(names), 2);
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"wall plan", L"frozen"}));
    // A second call within the span still restores the first state at the end.
    names.RemoveAll();
    names.Add(L"0");
    manager.ShowLayersOnlyStrict(names);
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"0"}));
  }
  EXPECT_EQ(Shown(), before);
  EXPECT_TRUE(QzLayer::IsLayerHide(L"frozen"));
  EXPECT_TRUE(QzLayer::IsLayerHide(L"wall plan"));
}

}  // namespace
