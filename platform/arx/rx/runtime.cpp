// The runtime class tree: registration, lookup by name, derivation tests, retirement.
#include "arx/rx/runtime.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "arx/rx/registry.h"
#include "mfc/cstring.h"

// Defined in registry.cpp: the class dictionary without the platform-class bootstrap,
// so registration never re-enters the registry's own first use.
AcRxDictionary& acrxRawClassDictionary();

struct AcRxClassAccess {
  static AcRxClass* make() { return new AcRxClass(); }
  static AcRxClass& edit(AcRxClass* c) { return *c; }
  static void retire(AcRxClass* c) {
    c->retired_ = true;
    c->ctor_ = nullptr;
  }
  static const std::wstring& parentName(const AcRxClass* c) { return c->parentName_; }
  static void fill(AcRxClass* c, const ACHAR* name, const ACHAR* parentName, AcRxClass* parent, int dwgVer,
                   int maintVer, int proxyFlags, AcRxClass::PseudoConstructor ctor, const ACHAR* dxfName,
                   const ACHAR* appName, AppNameChangeFuncPtr cb, bool standard) {
    c->name_ = name;
    c->parentName_ = parentName ? parentName : L"";
    c->parent_ = parent;
    c->dwgVer_ = dwgVer;
    c->maintVer_ = maintVer;
    c->proxyFlags_ = proxyFlags;
    c->ctor_ = ctor;
    c->dxfName_ = dxfName ? dxfName : L"";
    c->appName_ = appName ? appName : L"";
    c->appNameChange_ = cb;
    c->standard_ = standard;
  }
};

namespace {
// Retired descriptors stay reachable: objects and cached desc() pointers may still use them.
std::vector<AcRxClass*>& retiredClasses() {
  static std::vector<AcRxClass*>* list = new std::vector<AcRxClass*>();
  return *list;
}

AcRxClass* classNamed(const ACHAR* name) {
  if (!name || !*name) return nullptr;
  return dynamic_cast<AcRxClass*>(acrxRawClassDictionary().at(name));
}
}  // namespace

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
  static AcRxClass* kept = acrxRegisterClass(L"AcRxObject", nullptr, 0, 0, 0, nullptr, nullptr, nullptr, true);
  return kept;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* aClass) const {
  AcRxClass* mine = isA();
  return mine && aClass && mine->isDerivedFrom(aClass);
}

AcRxObject* AcRxObject::clone() const { return nullptr; }

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }

bool AcRxObject::isEqualTo(const AcRxObject* other) const { return other == this; }

AcRxClass* AcRxClass::desc() {
  static AcRxClass* kept =
      acrxRegisterClass(L"AcRxClass", AcRxObject::desc(), 0, 0, 0, nullptr, nullptr, nullptr, true);
  return kept;
}

AcRxClass* AcRxClass::cast(const AcRxObject* inPtr) {
  return dynamic_cast<AcRxClass*>(const_cast<AcRxObject*>(inPtr));
}

AcRxClass* AcRxClass::isA() const { return AcRxClass::desc(); }

AcRxClass* AcRxClass::resolveParent() const {
  if (!parent_ && !parentName_.empty()) {
    AcRxClass* p = classNamed(parentName_.c_str());
    if (p != this) parent_ = p;
  }
  return parent_;
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  if (!other) return false;
  // The depth bound guards against a cycle made of parents registered late.
  int depth = 0;
  for (const AcRxClass* c = this; c && depth < 1000; c = c->myParent(), ++depth)
    if (c == other) return true;
  return false;
}

AcRxObject* AcRxClass::create() const {
  if (retired_ || !ctor_) return nullptr;
  return ctor_();
}

Acad::ErrorStatus AcRxClass::getClassVersion(int& dwgVer, int& maintVer) const {
  dwgVer = dwgVer_;
  maintVer = maintVer_;
  return Acad::eOk;
}

AcRxClass* acrxRegisterClass(const ACHAR* className, AcRxClass* parent, int dwgVer, int maintVer, int proxyFlags,
                             AcRxClass::PseudoConstructor ctor, const ACHAR* dxfName, const ACHAR* appName,
                             bool standard) {
  AcRxDictionary& dict = acrxRawClassDictionary();
  if (AcRxObject* existing = dict.at(className)) return dynamic_cast<AcRxClass*>(existing);
  AcRxClass* c = AcRxClassAccess::make();
  AcRxClassAccess::fill(c, className, parent ? parent->name() : nullptr, parent, dwgVer, maintVer, proxyFlags, ctor,
                        dxfName, appName, nullptr, standard);
  dict.atPut(className, c);
  return c;
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxClass::PseudoConstructor pseudoConstructor, const ACHAR* dxfName, const ACHAR* appName) {
  return newAcRxClass(className, parentClassName, 0, 0, proxyFlags, pseudoConstructor, dxfName, appName, nullptr);
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer, int maintVer,
                        int proxyFlags, AcRxClass::PseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                        const ACHAR* appName, AppNameChangeFuncPtr func) {
  acrxSysRegistry();  // the platform's classes are there before any lookup
  if (!className || !*className) return nullptr;
  AcRxDictionary& dict = acrxRawClassDictionary();
  if (AcRxObject* existing = dict.at(className)) return dynamic_cast<AcRxClass*>(existing);
  if (parentClassName && std::wstring(parentClassName) == className) return nullptr;
  AcRxClass* c = AcRxClassAccess::make();
  AcRxClassAccess::fill(c, className, parentClassName, classNamed(parentClassName), dwgVer, maintVer, proxyFlags,
                        pseudoConstructor, dxfName, appName, func, false);
  dict.atPut(className, c);
  return c;
}

void deleteAcRxClass(AcRxClass* cls) {
  if (!cls) return;
  AcRxDictionary& dict = acrxRawClassDictionary();
  if (dict.at(cls->name()) != cls) return;  // not registered (or already deleted)
  if (cls->isStandardClass()) {
    std::fprintf(stderr, "deleteAcRxClass: %s is a platform class and stays registered\n",
                 WideToUtf8(cls->name()).c_str());
    return;
  }
  std::unique_ptr<AcRxDictionaryIterator> it(dict.newIterator());
  for (; !it->done(); it->next()) {
    AcRxClass* other = dynamic_cast<AcRxClass*>(it->object());
    if (other && other != cls && other->myParent() == cls) {
      std::fprintf(stderr, "deleteAcRxClass: %s still has the registered class %s below it\n",
                   WideToUtf8(cls->name()).c_str(), WideToUtf8(other->name()).c_str());
      return;
    }
  }
  dict.remove(cls->name());
  AcRxClassAccess::retire(cls);
  retiredClasses().push_back(cls);
}

void acrxBuildClassHierarchy() {
  std::unique_ptr<AcRxDictionaryIterator> it(acrxRawClassDictionary().newIterator());
  for (; !it->done(); it->next())
    if (AcRxClass* c = dynamic_cast<AcRxClass*>(it->object())) c->myParent();
}

AcRxFatalError::AcRxFatalError(const std::wstring& message)
    : std::runtime_error(WideToUtf8(message)), message_(message) {}

void acrx_abort(const ACHAR* format, ...) {
  CString text;
  if (format) {
    va_list ap;
    va_start(ap, format);
    text.FormatV(format, ap);
    va_end(ap);
  }
  std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
  std::fflush(stderr);
  throw AcRxFatalError(text.str());
}
