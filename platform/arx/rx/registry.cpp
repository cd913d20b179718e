// The system registry and the string-keyed dictionary it is made of.
#include "arx/rx/registry.h"

#include "arx/rx/linker.h"

// Registers the platform's own classes (defined with the database).
void acdbRegisterPlatformClasses();

RX_DEFINE_RUNTIME_IMPL(AcRxDictionary, AcRxObject, 0, 0, 0, &acrxMakeObject<AcRxDictionary>, nullptr, nullptr, true)

AcRxDictionary::AcRxDictionary(bool deleteObjects) : deleteObjects_(deleteObjects) {}

AcRxDictionary::~AcRxDictionary() {
  if (deleteObjects_)
    for (auto& [key, obj] : entries_) delete obj;
}

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
  if (!key) return nullptr;
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* pObject) {
  if (!key || !*key || !pObject) return nullptr;
  AcRxObject*& slot = entries_[key];
  AcRxObject* old = slot;
  slot = pObject;
  return old == pObject ? nullptr : old;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
  if (!key) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  AcRxObject* obj = it->second;
  entries_.erase(it);
  return obj;
}

bool AcRxDictionary::has(const ACHAR* key) const { return key && entries_.count(key) != 0; }

const ACHAR* AcRxDictionary::keyAt(const AcRxObject* pObject) const {
  for (const auto& [key, obj] : entries_)
    if (obj == pObject) return key.c_str();
  return nullptr;
}

bool AcRxDictionary::resetKey(const ACHAR* oldKey, const ACHAR* newKey) {
  if (!oldKey || !newKey || !*newKey || has(newKey)) return false;
  auto it = entries_.find(oldKey);
  if (it == entries_.end()) return false;
  AcRxObject* obj = it->second;
  entries_.erase(it);
  entries_[newKey] = obj;
  return true;
}

AcRxDictionaryIterator* AcRxDictionary::newIterator() const { return new AcRxDictionaryIterator(*this); }

AcRxDictionaryIterator::AcRxDictionaryIterator(const AcRxDictionary& dict) : dict_(dict), it_(dict.entries_.begin()) {}
bool AcRxDictionaryIterator::done() const { return it_ == dict_.entries_.end(); }
bool AcRxDictionaryIterator::next() {
  if (done()) return false;
  ++it_;
  return !done();
}
const ACHAR* AcRxDictionaryIterator::key() const { return done() ? nullptr : it_->first.c_str(); }
AcRxObject* AcRxDictionaryIterator::object() const { return done() ? nullptr : it_->second; }

namespace {
// Lives for the whole process (never destroyed, so late users at exit stay safe).
AcRxDictionary& rawRegistry() {
  static AcRxDictionary* reg = [] {
    auto* r = new AcRxDictionary(false);
    r->atPut(L"ClassDictionary", new AcRxDictionary(false));
    r->atPut(L"DynamicLinker", new AcRxDynamicLinker());
    return r;
  }();
  return *reg;
}
}  // namespace

AcRxDictionary& acrxRawClassDictionary() {
  return *static_cast<AcRxDictionary*>(rawRegistry().at(L"ClassDictionary"));
}

AcRxDictionary* acrxSysRegistry() {
  AcRxDictionary& reg = rawRegistry();
  static const bool registered = (acdbRegisterPlatformClasses(), true);
  (void)registered;
  return &reg;
}
