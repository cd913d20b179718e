// Run-time class records: derivation tests, dynamic creation, and the by-name list of the
// classes that loaded libraries implement.
#include "mfc/object.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "mfc/cstring.h"

namespace {

struct ClassList {
  std::mutex mutex;
  std::vector<CRuntimeClass*> classes;  // load order
};

ClassList& TheClassList() {
  static ClassList list;
  return list;
}

}  // namespace

CRuntimeClass* CObject::GetThisClass() {
  static CRuntimeClass rc = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
  return &rc;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return CObject::GetThisClass(); }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

namespace {
const CRuntimeClassRegistrar g_object_class(CObject::GetThisClass());
}  // namespace

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (!base) return FALSE;
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR class_name) {
  if (!class_name) return nullptr;
  ClassList& list = TheClassList();
  std::lock_guard lock(list.mutex);
  for (auto it = list.classes.rbegin(); it != list.classes.rend(); ++it)
    if (std::strcmp((*it)->m_lpszClassName, class_name) == 0) return *it;
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR class_name) {
  if (!class_name) return nullptr;
  return FromName(WideToUtf8(class_name).c_str());
}

CObject* CRuntimeClass::CreateObject(LPCSTR class_name) {
  CRuntimeClass* cls = FromName(class_name);
  return cls ? cls->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR class_name) {
  CRuntimeClass* cls = FromName(class_name);
  return cls ? cls->CreateObject() : nullptr;
}

CRuntimeClassRegistrar::CRuntimeClassRegistrar(CRuntimeClass* cls) : cls_(cls) {
  ClassList& list = TheClassList();
  std::lock_guard lock(list.mutex);
  list.classes.push_back(cls);
}

CRuntimeClassRegistrar::~CRuntimeClassRegistrar() {
  ClassList& list = TheClassList();
  std::lock_guard lock(list.mutex);
  auto it = std::find(list.classes.rbegin(), list.classes.rend(), cls_);
  if (it != list.classes.rend()) list.classes.erase(std::next(it).base());
}
