// The resources of a suite library's own dialogs: templates published under a module handle of
// the library's own, and current only while one of its dialogs runs, as the library switches its
// resources itself; the caller's resources are current again afterwards. REAL.
#pragma once

#include <initializer_list>

#include "win/resources.h"

// The handle a library's templates are published under, from its construction on.
class CQzLibraryResources {
 public:
  explicit CQzLibraryResources(const ModuleResources& resources);
  CQzLibraryResources(const CQzLibraryResources&) = delete;
  CQzLibraryResources& operator=(const CQzLibraryResources&) = delete;
  HINSTANCE Instance() { return &handle_; }

 private:
  HINSTANCE__ handle_{};
};

// The library's resources are current for the scope's span.
class CQzLibraryResourceScope {
 public:
  explicit CQzLibraryResourceScope(HINSTANCE library);
  ~CQzLibraryResourceScope();
  CQzLibraryResourceScope(const CQzLibraryResourceScope&) = delete;
  CQzLibraryResourceScope& operator=(const CQzLibraryResourceScope&) = delete;

 private:
  HINSTANCE previous_;
};

// Rows of the suite's dialog templates.
namespace QzUiTemplate {

DialogControl Control(UINT id, DialogControlKind kind, const wchar_t* text = L"");
DialogControl Label(const wchar_t* text);
// A report list view in which one row at a time is selected.
DialogControl RowList(UINT id);
// "确定" (the default button) and "取消".
DialogControl Ok();
DialogControl Cancel();
DialogTemplate Dialog(UINT id, const wchar_t* caption, int cx, int cy, std::initializer_list<DialogControl> controls);

}  // namespace QzUiTemplate
