// The resource registry: what each module published, and the handles loaded from it.
#include "win/resources.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "win/system.h"

namespace {

struct Registry {
  std::mutex mutex;
  std::map<HINSTANCE, ModuleResources> modules;
  std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<HCURSOR__>> cursors;  // shared, as loaded cursors are
  std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<HICON__>> icons;
  std::map<HBITMAP, std::pair<HINSTANCE, UINT>> bitmaps;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

// Resources named by text are not published by anyone here, so only integer ids resolve.
bool IntId(LPCWSTR name, UINT* id) {
  if (!name || !IS_INTRESOURCE(name)) return false;
  *id = LOWORD(reinterpret_cast<ULONG_PTR>(name));
  return true;
}

template <class Map>
const typename Map::mapped_type* FindIn(const Registry& r, HINSTANCE module, UINT id, Map ModuleResources::*member) {
  auto m = r.modules.find(module);
  if (m == r.modules.end()) return nullptr;
  const Map& map = m->second.*member;
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

bool IsSystemCursor(UINT id) {
  static const UINT ids[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                             32644, 32645, 32646, 32648, 32649, 32650, 32651};
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool IsSystemIcon(UINT id) { return id >= 32512 && id <= 32517; }

// One shared handle per (module, id); the system's own under a null module.
template <class Handle, class Map>
Handle SharedHandle(Map& map, HINSTANCE module, UINT id) {
  auto& slot = map[{module, id}];
  if (!slot) slot = std::make_unique<std::remove_pointer_t<Handle>>();
  return slot.get();
}

// A copy of what the module published under the id, for the Find* calls.
template <class Map>
std::optional<typename Map::mapped_type> FindCopy(HINSTANCE module, UINT id, Map ModuleResources::*member) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  if (auto* found = FindIn(r, module, id, member)) return *found;
  return std::nullopt;
}

// LoadCursorW and LoadIconW: a null instance asks for the system's own (`isSystem`), any other
// for what that module published in `ids`.
template <class Handle, class Map>
Handle LoadShared(HINSTANCE instance, LPCWSTR name, bool (*isSystem)(UINT), std::set<UINT> ModuleResources::*ids,
                  Map Registry::*handles) {
  UINT id = 0;
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  bool known = false;
  if (IntId(name, &id)) {
    if (!instance) {
      known = isSystem(id);
    } else {
      auto m = r.modules.find(instance);
      known = m != r.modules.end() && (m->second.*ids).count(id) > 0;
    }
  }
  if (!known) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return SharedHandle<Handle>(r.*handles, instance, id);
}

}  // namespace

BOOL RegisterModuleResources(HINSTANCE module, const ModuleResources& resources) {
  if (!module) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  ModuleResources& m = r.modules[module];
  for (const auto& [id, text] : resources.strings) m.strings[id] = text;
  for (const auto& [id, bmp] : resources.bitmaps) m.bitmaps[id] = bmp;
  for (const auto& [id, dlg] : resources.dialogs) m.dialogs[id] = dlg;
  m.cursors.insert(resources.cursors.begin(), resources.cursors.end());
  m.icons.insert(resources.icons.begin(), resources.icons.end());
  return TRUE;
}

BOOL UnregisterModuleResources(HINSTANCE module) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Cursor and icon handles stay valid: window classes may still hold them.
  return r.modules.erase(module) ? TRUE : FALSE;
}

std::optional<std::wstring> FindStringResource(HINSTANCE module, UINT id) {
  return FindCopy(module, id, &ModuleResources::strings);
}

std::optional<DialogTemplate> FindDialogTemplate(HINSTANCE module, UINT id) {
  return FindCopy(module, id, &ModuleResources::dialogs);
}

std::optional<BitmapResource> FindBitmapResource(HINSTANCE module, UINT id) {
  return FindCopy(module, id, &ModuleResources::bitmaps);
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size) {
  if (!buffer || size < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const std::wstring* s = FindIn(r, instance, id, &ModuleResources::strings);
  if (!s) {
    if (size > 0) buffer[0] = L'\0';
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  if (size == 0) {
    *reinterpret_cast<LPCWSTR*>(buffer) = s->c_str();
    return static_cast<int>(s->size());
  }
  const size_t n = std::min(s->size(), static_cast<size_t>(size - 1));
  std::copy_n(s->data(), n, buffer);
  buffer[n] = L'\0';
  return static_cast<int>(n);
}

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
  UINT id = 0;
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  if (!IntId(name, &id) || !FindIn(r, instance, id, &ModuleResources::bitmaps)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto* bitmap = new HBITMAP__{};
  r.bitmaps[bitmap] = {instance, id};
  return bitmap;
}

BOOL DeleteObject(HGDIOBJ object) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.bitmaps.find(static_cast<HBITMAP>(object));
  if (it == r.bitmaps.end()) return FALSE;
  delete it->first;
  r.bitmaps.erase(it);
  return TRUE;
}

BOOL GetBitmapResourceId(HBITMAP bitmap, HINSTANCE* module, UINT* id) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.bitmaps.find(bitmap);
  if (it == r.bitmaps.end()) return FALSE;
  if (module) *module = it->second.first;
  if (id) *id = it->second.second;
  return TRUE;
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  return LoadShared<HCURSOR>(instance, name, IsSystemCursor, &ModuleResources::cursors, &Registry::cursors);
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  return LoadShared<HICON>(instance, name, IsSystemIcon, &ModuleResources::icons, &Registry::icons);
}
