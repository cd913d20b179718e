// Runtime classes: AcRxObject, its class descriptor AcRxClass, registration of custom classes
// and the macros that give a C++ class its runtime members.
// REAL: one class tree for the process; isKindOf/isDerivedFrom walk it; classes are found by name
// in the system registry's "ClassDictionary".
#pragma once

#include <stdexcept>
#include <string>

#include "arx/acad.h"

class AcRxClass;

class AcRxObject {
 public:
  virtual ~AcRxObject();

  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* inPtr) { return const_cast<AcRxObject*>(inPtr); }
  virtual AcRxClass* isA() const;
  // True when this object's class is aClass or derives from it.
  bool isKindOf(const AcRxClass* aClass) const;

  // A new object of the same class with the same contents; nullptr when the class cannot copy.
  virtual AcRxObject* clone() const;
  virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
  virtual bool isEqualTo(const AcRxObject* other) const;

 protected:
  AcRxObject() = default;
};

// Called when a class's application name is asked for under another name at save time.
using AppNameChangeFuncPtr = void (*)(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer);

class AcRxClass : public AcRxObject {
 public:
  using PseudoConstructor = AcRxObject* (*)();

  static AcRxClass* desc();
  static AcRxClass* cast(const AcRxObject* inPtr);
  AcRxClass* isA() const override;

  const ACHAR* name() const { return name_.c_str(); }
  const ACHAR* dxfName() const { return dxfName_.c_str(); }
  const ACHAR* appName() const { return appName_.c_str(); }
  // The parent class; resolved by name when the parent was registered after this class.
  AcRxClass* myParent() const { return parent_ ? parent_ : resolveParent(); }
  // True for this class itself and for every class below it.
  bool isDerivedFrom(const AcRxClass* other) const;
  // A new object through the pseudo-constructor; nullptr for abstract or retired classes.
  AcRxObject* create() const;
  int proxyFlags() const { return proxyFlags_; }
  Acad::ErrorStatus getClassVersion(int& dwgVer, int& maintVer) const;
  AppNameChangeFuncPtr appNameCallbackPtr() const { return appNameChange_; }

  // Record types the drawing file knows without a CLASS entry (LINE, LWPOLYLINE, DICTIONARY...).
  bool isStandardClass() const { return standard_; }
  // Removed by deleteAcRxClass: no longer in the dictionary, creates nothing.
  bool isRetired() const { return retired_; }

 private:
  friend struct AcRxClassAccess;
  AcRxClass() = default;
  // The parent looked up by name once it has been registered (kept from then on).
  AcRxClass* resolveParent() const;

  std::wstring name_, parentName_, dxfName_, appName_;
  mutable AcRxClass* parent_ = nullptr;
  PseudoConstructor ctor_ = nullptr;
  int dwgVer_ = 0, maintVer_ = 0, proxyFlags_ = 0;
  AppNameChangeFuncPtr appNameChange_ = nullptr;
  bool standard_ = false;
  bool retired_ = false;
};

// Registers a class. A name already registered gives back the class registered under it,
// unchanged. A parent not yet registered is looked up again by acrxBuildClassHierarchy and
// on first use. Returns nullptr for an empty name or a class naming itself as parent.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags = 0,
                        AcRxClass::PseudoConstructor pseudoConstructor = nullptr, const ACHAR* dxfName = nullptr,
                        const ACHAR* appName = nullptr);
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer, int maintVer,
                        int proxyFlags = 0, AcRxClass::PseudoConstructor pseudoConstructor = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr,
                        AppNameChangeFuncPtr func = nullptr);

// Removes a class from the "ClassDictionary". Refused (with a message on stderr) for the
// platform's own classes and for a class that still has registered children. The descriptor
// is retired, not freed: objects still alive and cached desc() pointers may point at it, so it
// stays valid memory but create() returns nullptr.
void deleteAcRxClass(AcRxClass* pClassObj);

// Links classes registered before their parents. Harmless to call again.
void acrxBuildClassHierarchy();

// What acrx_abort throws: the host reports it and ends the command (or the load).
class AcRxFatalError : public std::runtime_error {
 public:
  explicit AcRxFatalError(const std::wstring& message);
  const std::wstring& message() const { return message_; }

 private:
  std::wstring message_;
};

// Prints the formatted message (MSVC-style wide format) to stderr and throws AcRxFatalError.
[[noreturn]] void acrx_abort(const ACHAR* format, ...);

// Registration used by the macros below: parent given as a descriptor.
AcRxClass* acrxRegisterClass(const ACHAR* className, AcRxClass* parent, int dwgVer, int maintVer, int proxyFlags,
                             AcRxClass::PseudoConstructor ctor, const ACHAR* dxfName, const ACHAR* appName,
                             bool standard);

template <class T>
AcRxObject* acrxMakeObject() {
  return new T();
}

// Runtime members of a class: put RX_DECLARE_RUNTIME(Name) in the class body and one of the
// RX_DEFINE_RUNTIME forms in its source file. desc() registers the class on first use; an
// application calls Name::rxInit() at load so the class is known before any drawing is read.
#define RX_DECLARE_RUNTIME(CLASS)                                                          \
  static AcRxClass* desc();                                                                \
  static CLASS* cast(const AcRxObject* inPtr) {                                            \
    return (inPtr && inPtr->isKindOf(CLASS::desc())) ? static_cast<CLASS*>(const_cast<AcRxObject*>(inPtr)) \
                                                     : nullptr;                            \
  }                                                                                        \
  AcRxClass* isA() const override;                                                         \
  static void rxInit()

#define RX_DEFINE_RUNTIME_IMPL(CLASS, PARENT, DWGVER, MAINTVER, PROXY, CTOR, DXFNAME, APPNAME, STANDARD) \
  AcRxClass* CLASS::desc() {                                                               \
    static AcRxClass* kept = nullptr;                                                      \
    if (!kept || kept->isRetired())                                                        \
      kept = acrxRegisterClass(L"" #CLASS, PARENT::desc(), DWGVER, MAINTVER, PROXY, CTOR, DXFNAME, APPNAME, \
                               STANDARD);                                                  \
    return kept;                                                                           \
  }                                                                                        \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }                                  \
  void CLASS::rxInit() { (void)CLASS::desc(); }

// A class objects can be made of (default-constructible).
#define RX_DEFINE_RUNTIME(CLASS, PARENT, DWGVER, MAINTVER, PROXY, DXFNAME, APPNAME) \
  RX_DEFINE_RUNTIME_IMPL(CLASS, PARENT, DWGVER, MAINTVER, PROXY, &acrxMakeObject<CLASS>, DXFNAME, APPNAME, false)

// An abstract class: registered, but create() gives nullptr.
#define RX_DEFINE_RUNTIME_ABSTRACT(CLASS, PARENT) \
  RX_DEFINE_RUNTIME_IMPL(CLASS, PARENT, 0, 0, 0, nullptr, nullptr, nullptr, false)
