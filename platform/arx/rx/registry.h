// The system registry: a dictionary of named services ("ClassDictionary", "DynamicLinker",
// "ACAD_REGISTERED_COMMANDS" ...) shared by the host and every loaded application.
// REAL: a string-keyed dictionary; iteration is in key order so output stays reproducible.
#pragma once

#include <map>
#include <string>

#include "arx/rx/runtime.h"

class AcRxDictionaryIterator;

class AcRxDictionary : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcRxDictionary);

  // With deleteObjects the dictionary owns its entries and deletes them when it dies.
  explicit AcRxDictionary(bool deleteObjects = false);
  ~AcRxDictionary() override;
  AcRxDictionary(const AcRxDictionary&) = delete;
  AcRxDictionary& operator=(const AcRxDictionary&) = delete;

  AcRxObject* at(const ACHAR* key) const;
  // Puts the object under key; returns the object it replaced (not deleted), or nullptr.
  // A null key or object is refused (nothing changes, nullptr back).
  AcRxObject* atPut(const ACHAR* key, AcRxObject* pObject);
  // Takes the entry out and returns it (not deleted), or nullptr when absent.
  AcRxObject* remove(const ACHAR* key);
  bool has(const ACHAR* key) const;
  // The key an object is held under, or nullptr.
  const ACHAR* keyAt(const AcRxObject* pObject) const;
  bool resetKey(const ACHAR* oldKey, const ACHAR* newKey);
  Adesk::UInt32 numEntries() const { return static_cast<Adesk::UInt32>(entries_.size()); }
  bool deletesObjects() const { return deleteObjects_; }
  // Caller deletes the iterator. Changing the dictionary while iterating is not supported.
  AcRxDictionaryIterator* newIterator() const;

 private:
  friend class AcRxDictionaryIterator;
  std::map<std::wstring, AcRxObject*> entries_;
  bool deleteObjects_;
};

class AcRxDictionaryIterator {
 public:
  explicit AcRxDictionaryIterator(const AcRxDictionary& dict);
  bool done() const;
  bool next();
  const ACHAR* key() const;
  AcRxObject* object() const;

 private:
  const AcRxDictionary& dict_;
  std::map<std::wstring, AcRxObject*>::const_iterator it_;
};

// The process-wide registry. Its first use registers the platform's classes, so
// "ClassDictionary" always lists them.
AcRxDictionary* acrxSysRegistry();

#define acrxClassDictionary AcRxDictionary::cast(acrxSysRegistry()->at(L"ClassDictionary"))
