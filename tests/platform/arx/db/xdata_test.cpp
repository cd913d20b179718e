// Xdata per registered application, extension dictionaries and xrecords.
#include "platform/arx/db/db_fixture.h"

namespace {

// Writes chains of typed values to entities, xrecords and dictionaries, then reads them back to
// see what was kept, replaced or refused. In the fixture, set and get each open the shared line
// just for the one call, so a write is closed before the next read. Chains change hands on the
// way: set takes over the one it is given, while a chain from get belongs to the caller, who puts
// it in an AcRbHolder.
class XDataTest : public DbTest {
 protected:
  XDataTest() {
    // Registration comes first, since xdata for an unregistered application is refused with
    // eRegappIdNotFound.
    EXPECT_EQ(acdbRegApp(L"BANHOLE"), RTNORM);
    EXPECT_EQ(acdbRegApp(L"WELL"), RTNORM);
    id = addLine(0, 0, 1, 0);
  }
  Acad::ErrorStatus set(resbuf* chain) {
    // Releases the chain on return, even when setXData refuses it. Pass a freshly built chain each
    // time and don't touch it afterwards.
    AcRbHolder hold(chain);
    AcDbObjectPointer<AcDbEntity> ent(id, AcDb::kForWrite);
    return ent->setXData(chain);
  }
  resbuf* get(const ACHAR* app) {
    AcDbObjectPointer<AcDbEntity> ent(id, AcDb::kForRead);
    return ent->xData(app);
  }
  AcDbObjectId id;
};

TEST_F(XDataTest, ApplicationsAreKeptApart) {
  ASSERT_EQ(set(acutBuildList(1001, L"BANHOLE", 1070, 1, 1071, -1, 1000, L"2F", 0)), Acad::eOk);
  ASSERT_EQ(set(acutBuildList(1001, L"WELL", 1000, L"3A", 0)), Acad::eOk);
  // A later write of one application replaces only its own record.
  ASSERT_EQ(set(acutBuildList(1001, L"banhole", 1070, 2, 0)), Acad::eOk);

  AcRbHolder hole(get(L"BANHOLE"));
  // The second write said "banhole", yet the group is expected under the registered spelling and
  // with the new value 2 only.
  AcRbHolder expectHole(acutBuildList(1001, L"BANHOLE", 1070, 2, 0));
  EXPECT_TRUE(acutRbEqual(hole.get(), expectHole.get()));
  AcRbHolder well(get(L"WELL"));
  AcRbHolder expectWell(acutBuildList(1001, L"WELL", 1000, L"3A", 0));
  EXPECT_TRUE(acutRbEqual(well.get(), expectWell.get()));
  AcRbHolder all(get(nullptr));
  // Two groups of two: the 1001 name and one value for each application.
  EXPECT_EQ(acutRbLength(all.get()), 4);

  // An application group without items removes that application only.
  ASSERT_EQ(set(acutBuildList(1001, L"BANHOLE", 0)), Acad::eOk);
  EXPECT_EQ(get(L"BANHOLE"), nullptr);
  AcRbHolder still(get(L"WELL"));
  EXPECT_NE(still.get(), nullptr);
}

TEST_F(XDataTest, BadChainsChangeNothing) {
  // A known good value, so that any refused chain that still wrote something shows up.
  ASSERT_EQ(set(acutBuildList(1001, L"WELL", 1000, L"keep", 0)), Acad::eOk);
  struct Case {
    const char* name;
    resbuf* chain;
    Acad::ErrorStatus expected;
  };
  Case cases[] = {
      {"unregistered application", acutBuildList(1001, L"NOPE", 1070, 1, 0), Acad::eRegappIdNotFound},
      {"no application first", acutBuildList(1070, 1, 0), Acad::eBadXdata},
      {"unbalanced braces", acutBuildList(1001, L"WELL", 1002, L"{", 1070, 1, 0), Acad::eBadXdata},
      {"closing brace first", acutBuildList(1001, L"WELL", 1002, L"}", 0), Acad::eBadXdata},
      {"not an xdata code", acutBuildList(1001, L"WELL", 40, 1.0, 0), Acad::eBadXdata},
      {"bad handle text", acutBuildList(1001, L"WELL", 1005, L"XYZ", 0), Acad::eBadXdata},
      {"same application twice", acutBuildList(1001, L"WELL", 1070, 1, 1001, L"WELL", 1070, 2, 0), Acad::eBadXdata},
      // The good first group must not be applied when the second one is refused.
      {"second group bad", acutBuildList(1001, L"WELL", 1000, L"new", 1001, L"NOPE", 1070, 1, 0),
       Acad::eRegappIdNotFound},
  };
  for (Case& c : cases) {
    EXPECT_EQ(set(c.chain), c.expected) << c.name;
    AcRbHolder now(get(L"WELL"));
    ASSERT_NE(now.get(), nullptr) << c.name;
    // The first node is the 1001 application name; the value follows it.
    EXPECT_STREQ(WideToUtf8(now.get()->rbnext->resval.rstring).c_str(), "keep") << c.name;
  }
}

TEST_F(XDataTest, NestedBracesAndHandlesAreAccepted) {
  // Lower-case hex is accepted in a handle, and so is an empty pair of braces inside another.
  EXPECT_EQ(set(acutBuildList(1001, L"WELL", 1002, L"{", 1005, L"2f", 1002, L"{", 1002, L"}", 1002, L"}", 0)),
            Acad::eOk);
}

TEST_F(DbTest, ExtensionDictionaryHoldsXrecordChains) {
  AcDbObjectId ent = addLine(0, 0, 1, 0);
  AcDbObjectId xrecId, xdictId;
  ads_point pt = {1.5, 2.5, 3.5};
  AcRbHolder data(acutBuildList(70, 3, 40, 0.25, 1, L"现浇板", 10, pt, 90, 70000, 0));
  {
    AcDbObjectPointer<AcDbEntity> e(ent, AcDb::kForWrite);
    ASSERT_EQ(e->createExtensionDictionary(), Acad::eOk);
    EXPECT_EQ(e->createExtensionDictionary(), Acad::eAlreadyHasExtensionDictionary);
    xdictId = e->extensionDictionary();
  }
  {
    AcDbObjectPointer<AcDbDictionary> dict(xdictId, AcDb::kForWrite);
    ASSERT_EQ(dict.openStatus(), Acad::eOk);
    EXPECT_EQ(dict->ownerId(), ent);
    auto* xrec = new AcDbXrecord();
    // The xrecord is still open after setAt, so it can be filled here, but it must be closed
    // before the block below opens it for read.
    ASSERT_EQ(dict->setAt(L"VERSION", xrec, xrecId), Acad::eOk);
    EXPECT_EQ(xrec->setFromRbChain(*data.get()), Acad::eOk);
    xrec->close();
  }
  {
    AcDbObjectPointer<AcDbDictionary> dict(xdictId, AcDb::kForRead);
    AcDbObject* obj = nullptr;
    // Keys are found without regard to case. getAt opens the object, hence the close at the end of
    // the block.
    ASSERT_EQ(dict->getAt(L"version", obj, AcDb::kForRead), Acad::eOk);
    resbuf* chain = nullptr;
    AcDbXrecord::cast(obj)->rbChain(&chain);
    AcRbHolder got(chain);
    EXPECT_TRUE(acutRbEqual(got.get(), data.get()));
    obj->close();
  }
  {
    AcDbObjectPointer<AcDbEntity> e(ent, AcDb::kForWrite);
    // The VERSION entry is still in the dictionary, and only an empty one can be released.
    EXPECT_EQ(e->releaseExtensionDictionary(), Acad::eContainerNotEmpty);
    // Erasing the owner takes its dictionary and what the dictionary owns.
    ASSERT_EQ(e->erase(), Acad::eOk);
  }
  EXPECT_TRUE(xdictId.isErased());
  EXPECT_TRUE(xrecId.isErased());
}

TEST_F(DbTest, XrecordRefusesCodesTheFileCannotHold) {
  auto* xrec = new AcDbXrecord();
  AcRbHolder good(acutBuildList(1, L"keep", 0));
  ASSERT_EQ(xrec->setFromRbChain(*good.get()), Acad::eOk);
  const int badCodes[] = {0, 5, 100, 105, 1000, 1071, -1};
  for (int code : badCodes) {
    resbuf* rb = acutNewRb(code);
    // A string node needs real text, so that the refusal is due to the code and not to a missing
    // value.
    if (acutRbKind(code) == AcRbKind::kString) acutNewString(L"x", rb->resval.rstring);
    AcRbHolder bad(acutBuildList(70, 1, 0));
    // Linked by hand because acutBuildList would take code 0 as the end of the list. The bad node
    // comes second, behind a valid 70, so the check has to go past the head.
    bad.get()->rbnext = rb;
    EXPECT_EQ(xrec->setFromRbChain(*bad.get()), Acad::eInvalidDxfCode) << code;
  }
  resbuf* out = nullptr;
  xrec->rbChain(&out);
  AcRbHolder kept(out);
  // After all the refusals the xrecord still holds its first content.
  EXPECT_TRUE(acutRbEqual(kept.get(), good.get()));
  // It was never added to a database, so the test still owns it.
  delete xrec;
}

TEST_F(DbTest, DictionaryReplacesEntriesAndIteratesInOrder) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId first, second, replaced;
  auto* a = new AcDbXrecord();
  auto* b = new AcDbXrecord();
  auto* c = new AcDbXrecord();
  ASSERT_EQ(nod->setAt(L"B", a, first), Acad::eOk);
  ASSERT_EQ(nod->setAt(L"A", b, second), Acad::eOk);
  // "b" matches the existing "B" and takes over its entry instead of adding a third.
  ASSERT_EQ(nod->setAt(L"b", c, replaced), Acad::eOk);
  a->close();
  b->close();
  c->close();
  EXPECT_TRUE(first.isErased()) << "the replaced entry is owned by the dictionary";
  auto* refused = new AcDbXrecord();
  EXPECT_EQ(nod->setAt(L"bad:key", refused, first), Acad::eInvalidKey);
  // A refused object gets no id and stays with the caller, who must delete it.
  EXPECT_TRUE(refused->objectId().isNull());
  delete refused;
  std::vector<std::wstring> keys;
  AcDbDictionaryIterator* it = nod->newIterator();
  for (; !it->done(); it->next()) keys.push_back(it->name());
  delete it;
  // Order of insertion, not of the alphabet; the replaced entry keeps both its place and its first
  // spelling.
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"B", L"A"}));
  ASSERT_EQ(nod->remove(L"A"), Acad::eOk);
  EXPECT_FALSE(nod->has(L"A"));
  // Removing an entry only detaches the object, whereas replacing one erases it.
  EXPECT_FALSE(second.isErased());
  nod->close();
}

}  // namespace
