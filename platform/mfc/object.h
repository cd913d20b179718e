// CObject and its run-time class records, with the DECLARE_/IMPLEMENT_ macros for dynamic
// class tests and dynamic creation. REAL: IsKindOf, CreateObject and FromName work on the
// classes a loaded library implements; a library that unloads takes its classes with it.
#pragma once

#include "win/wintypes.h"

class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;                      // 0xFFFF unless serialisable
  CObject* (*m_pfnCreateObject)();     // null unless dynamically creatable
  CRuntimeClass* m_pBaseClass;         // null only for CObject

  // A new object of this class, or null when the class cannot be created dynamically.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;

  // The loaded class of that name (the latest one loaded when two share it), or null.
  static CRuntimeClass* FromName(LPCSTR class_name);
  static CRuntimeClass* FromName(LPCWSTR class_name);
  static CObject* CreateObject(LPCSTR class_name);
  static CObject* CreateObject(LPCWSTR class_name);
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  static CRuntimeClass* GetThisClass();
  BOOL IsKindOf(const CRuntimeClass* cls) const;
  virtual void AssertValid() const {}

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// Keeps a run-time class findable by name while the library that defines it is loaded.
class CRuntimeClassRegistrar {
 public:
  explicit CRuntimeClassRegistrar(CRuntimeClass* cls);
  ~CRuntimeClassRegistrar();
  CRuntimeClassRegistrar(const CRuntimeClassRegistrar&) = delete;
  CRuntimeClassRegistrar& operator=(const CRuntimeClassRegistrar&) = delete;

 private:
  CRuntimeClass* cls_;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                  \
 public:                                             \
  static CRuntimeClass* GetThisClass();              \
  virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define VORNIK_RTC_CAT2(a, b) a##b
#define VORNIK_RTC_CAT(a, b) VORNIK_RTC_CAT2(a, b)

// The record is built on first use, so a base class in another library is always ready;
// qualified names (ns::Class) are accepted.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfn_new)                      \
  CRuntimeClass* class_name::GetThisClass() {                                                    \
    static CRuntimeClass rc = {#class_name, static_cast<int>(sizeof(class_name)), schema, pfn_new, \
                               base_class_name::GetThisClass()};                                 \
    return &rc;                                                                                   \
  }                                                                                               \
  CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }      \
  namespace {                                                                                     \
  const CRuntimeClassRegistrar VORNIK_RTC_CAT(vornik_rtc_registrar_, __LINE__)(                   \
      class_name::GetThisClass());                                                                \
  }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                    \
  CObject* class_name::CreateObject() { return new class_name; }            \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)               \
  CObject* class_name::CreateObject() { return new class_name; }            \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)
