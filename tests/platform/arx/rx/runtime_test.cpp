// Runtime classes: the platform's class tree, registration of a custom class by name as an
// application does it, removal, the fatal abort, and the registry services.
#include <gtest/gtest.h>

#include <memory>

#include "arx/db/db.h"
#include "arx/rx/rx.h"

namespace {

TEST(ClassTree, DerivationFollowsThePlatformClasses) {
  struct Case {
    AcRxClass* cls;
    AcRxClass* base;
    bool derived;
  };
  const Case cases[] = {
      {AcDbPolyline::desc(), AcDbCurve::desc(), true},   {AcDbPolyline::desc(), AcDbEntity::desc(), true},
      {AcDbPolyline::desc(), AcDbObject::desc(), true},  {AcDbPolyline::desc(), AcRxObject::desc(), true},
      {AcDbPolyline::desc(), AcDbPolyline::desc(), true}, {AcDbPolyline::desc(), AcDbLine::desc(), false},
      {AcDbArc::desc(), AcDbCircle::desc(), false},      {AcDbDictionary::desc(), AcDbEntity::desc(), false},
      {AcDbCurve::desc(), AcDbPolyline::desc(), false},  {AcDbLayerTableRecord::desc(), AcDbSymbolTableRecord::desc(), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.cls->isDerivedFrom(c.base), c.derived) << WideToUtf8(c.cls->name()) << " / " << WideToUtf8(c.base->name());

  AcDbPolyline pl;
  EXPECT_TRUE(pl.isKindOf(AcDbCurve::desc()));
  EXPECT_EQ(pl.isA(), AcDbPolyline::desc());
  EXPECT_EQ(AcDbLine::cast(&pl), nullptr);
  EXPECT_EQ(AcDbCurve::cast(&pl), &pl);
  EXPECT_EQ(AcDbEntity::cast(nullptr), nullptr);
}

TEST(ClassTree, ClassDictionaryListsThePlatformClassesByName) {
  AcRxDictionary* classes = acrxClassDictionary;
  ASSERT_NE(classes, nullptr);
  AcRxClass* pl = AcRxClass::cast(classes->at(L"AcDbPolyline"));
  ASSERT_EQ(pl, AcDbPolyline::desc());
  EXPECT_EQ(std::wstring(pl->dxfName()), L"LWPOLYLINE");
  EXPECT_TRUE(pl->isStandardClass());
  EXPECT_EQ(pl->myParent(), AcDbCurve::desc());
  std::unique_ptr<AcRxObject> made(pl->create());
  EXPECT_NE(AcDbPolyline::cast(made.get()), nullptr);
  EXPECT_EQ(AcDbEntity::desc()->create(), nullptr) << "abstract classes create nothing";
}

// A module-side class registered the way an application's rxInit does it.
class Preview : public AcDbPolyline {
 public:
  static AcRxClass* kept;
  static AcRxClass* desc() { return kept; }
  AcRxClass* isA() const override { return kept; }
  static AcRxObject* make() { return new Preview(); }
};
AcRxClass* Preview::kept = nullptr;

TEST(CustomClass, RegisterOnceFindByNameAndDelete) {
  AcRxClass* c = newAcRxClass(L"TestPreview", L"AcDbPolyline", 29, 63, 1, &Preview::make, L"TESTPREVIEW", L"Vornik");
  ASSERT_NE(c, nullptr);
  Preview::kept = c;
  EXPECT_EQ(newAcRxClass(L"TestPreview", L"AcDbLine", 0, 0, 0, nullptr, L"OTHER", L"x"), c)
      << "a name already held gives the class registered under it, unchanged";
  EXPECT_EQ(std::wstring(c->dxfName()), L"TESTPREVIEW");
  int dwg = 0, maint = 0;
  c->getClassVersion(dwg, maint);
  EXPECT_EQ(dwg, 29);
  EXPECT_EQ(maint, 63);
  EXPECT_EQ(c->proxyFlags(), 1);
  EXPECT_TRUE(c->isDerivedFrom(AcDbPolyline::desc()));
  EXPECT_EQ(acrxClassDictionary->at(L"TestPreview"), c);

  std::unique_ptr<AcRxObject> obj(c->create());
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->isKindOf(AcDbCurve::desc()));
  AcDbPolyline* asPolyline = AcDbPolyline::cast(obj.get());
  EXPECT_NE(asPolyline, nullptr);

  // A child holds its parent in place.
  AcRxClass* child = newAcRxClass(L"TestPreviewChild", L"TestPreview");
  deleteAcRxClass(c);
  EXPECT_EQ(acrxClassDictionary->at(L"TestPreview"), c);
  deleteAcRxClass(child);
  deleteAcRxClass(c);
  EXPECT_EQ(acrxClassDictionary->at(L"TestPreview"), nullptr);
  EXPECT_TRUE(c->isRetired());
  EXPECT_EQ(c->create(), nullptr);
  EXPECT_TRUE(obj->isKindOf(AcDbPolyline::desc())) << "objects alive keep a valid class";

  deleteAcRxClass(AcDbLine::desc());
  EXPECT_EQ(acrxClassDictionary->at(L"AcDbLine"), AcDbLine::desc()) << "platform classes stay";
}

TEST(CustomClass, ParentsRegisteredLaterAreLinked) {
  AcRxClass* kid = newAcRxClass(L"TestLateKid", L"TestLateParent");
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->myParent(), nullptr);
  AcRxClass* parent = newAcRxClass(L"TestLateParent", L"AcDbEntity");
  acrxBuildClassHierarchy();
  EXPECT_EQ(kid->myParent(), parent);
  EXPECT_TRUE(kid->isDerivedFrom(AcDbEntity::desc()));
  EXPECT_EQ(newAcRxClass(L"TestSelf", L"TestSelf"), nullptr);
  EXPECT_EQ(newAcRxClass(L"", L"AcDbEntity"), nullptr);
  deleteAcRxClass(kid);
  deleteAcRxClass(parent);
}

TEST(Abort, ThrowsWithTheFormattedMessage) {
  try {
    acrx_abort(L"Class %s mismatch %d", L"X", 3);
    FAIL() << "acrx_abort returned";
  } catch (const AcRxFatalError& e) {
    EXPECT_EQ(e.message(), L"Class X mismatch 3");
  }
}

TEST(Registry, ServicesAndDictionaryBasics) {
  AcRxDictionary* reg = acrxSysRegistry();
  ASSERT_NE(AcRxDictionary::cast(reg->at(L"ClassDictionary")), nullptr);
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  ASSERT_NE(linker, nullptr);

  int app = 0;
  linker->registerApplication(&app, L"Test.arx");
  linker->clearCalls();
  EXPECT_TRUE(linker->isApplicationLocked(L"Test.arx"));
  linker->unlockApplication(&app);
  linker->registerAppMDIAware(&app);
  EXPECT_FALSE(linker->isAppLocked(&app));
  EXPECT_TRUE(linker->isAppMDIAware(&app));
  ASSERT_EQ(linker->calls().size(), 2u);
  EXPECT_EQ(linker->calls()[0].what, L"unlockApplication");
  EXPECT_EQ(linker->calls()[1].what, L"registerAppMDIAware");
  EXPECT_EQ(linker->calls()[1].appId, &app);
  linker->forgetApplication(&app);

  AcRxDictionary dict(true);
  auto* first = new AcRxDictionary();
  auto* second = new AcRxDictionary();
  EXPECT_EQ(dict.atPut(L"k", first), nullptr);
  EXPECT_EQ(dict.atPut(L"k", second), first) << "the replaced object is handed back";
  delete first;
  EXPECT_EQ(dict.atPut(L"null", nullptr), nullptr);
  EXPECT_FALSE(dict.has(L"null"));
  EXPECT_EQ(dict.numEntries(), 1u);
  EXPECT_EQ(dict.remove(L"k"), second);
  delete second;
}

}  // namespace
