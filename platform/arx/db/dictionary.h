// AcDbDictionary: named references to objects (the named objects dictionary, extension
// dictionaries). It owns its entries: erasing it erases them.
// REAL: keys are compared without regard to case and kept in the order they were set.
#pragma once

#include <string>
#include <vector>

#include "arx/db/object.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(AcDbDictionary);
  AcDbDictionary() = default;
  ~AcDbDictionary() override;

  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode) const;
  // The key an id is held under (a copy: free with acutDelString).
  Acad::ErrorStatus nameAt(AcDbObjectId id, ACHAR*& key) const;
  Acad::ErrorStatus nameAt(AcDbObjectId id, CString& key) const;
  bool has(const ACHAR* key) const;
  bool has(AcDbObjectId id) const;
  Adesk::UInt32 numEntries() const { return static_cast<Adesk::UInt32>(entries_.size()); }

  // Needs the dictionary in a database and open for write. An object in no database is added
  // to the dictionary's database and stays open for write (close it); its owner becomes the
  // dictionary. An entry already under the key is erased and replaced. Keys: non-empty,
  // none of the characters <>/\":;?*|,=` (eInvalidKey).
  Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& retId);
  // Takes the entry out (the object stays, with no owner).
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
  Acad::ErrorStatus remove(AcDbObjectId id);
  Acad::ErrorStatus setName(const ACHAR* oldName, const ACHAR* newName);

  // Hard owner: the file marks entries 360 instead of 350.
  bool isTreatElementsAsHard() const { return hard_; }
  void setTreatElementsAsHard(bool doIt);

  // Caller deletes it. Erased entries are skipped.
  AcDbDictionaryIterator* newIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  struct Entry {
    std::wstring key;
    AcDbObjectId id;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  friend class AcDbDictionaryIterator;
  int find(const ACHAR* key) const;
  std::vector<Entry> entries_;
  bool hard_ = false;
};

class AcDbDictionaryIterator {
 public:
  explicit AcDbDictionaryIterator(const AcDbDictionary& dict);
  const ACHAR* name() const;
  AcDbObjectId objectId() const;
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode = AcDb::kForRead);
  bool done() const;
  bool next();

 private:
  void skipErased();
  std::vector<AcDbDictionary::Entry> entries_;  // a snapshot, so changes while iterating are safe
  size_t pos_ = 0;
};
