// Object-data stores: their filing and the CDataOP access through the entity's open rules.
#include "suite/QzEntData/object_data.h"

#include "arx/db/object.h"

// Empties both maps, which is the state IsEmpty tests for. CDataOP::GetDataFromObj calls it before
// each load so that arrays from an earlier entity cannot linger.
void CQzObjectData::Clear() {
  handles_.clear();
  ints_.clear();
}

// Looks the key up with find, not operator[], so asking for a missing key never creates an empty
// array that would later be saved. A key holding a zero-length array still returns true, with out
// emptied.
bool CQzObjectData::GetHandles(int key, AcArray<AcDbHandle>& out) const {
  auto it = handles_.find(key);
  if (it == handles_.end()) return false;
  out = it->second;
  return true;
}

bool CQzObjectData::GetInts(int key, AcArray<int>& out) const {
  auto it = ints_.find(key);
  if (it == ints_.end()) return false;
  out = it->second;
  return true;
}

// Writes each map as a count followed by key, length and values. One handle array under key 5 with
// two handles and no integer arrays gives 1, 5, 2, handle, handle, 0. The map iterates in key
// order, so equal stores are written identically. dwgIn must take the values in exactly this
// order.
void CQzObjectData::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(static_cast<Adesk::Int32>(handles_.size()));
  for (const auto& [key, list] : handles_) {
    filer->writeInt32(key);
    filer->writeInt32(list.length());
    for (const AcDbHandle& h : list) filer->writeAcDbHandle(h);
  }
  filer->writeInt32(static_cast<Adesk::Int32>(ints_.size()));
  for (const auto& [key, list] : ints_) {
    filer->writeInt32(key);
    filer->writeInt32(list.length());
    for (int v : list) filer->writeInt32(v);
  }
}

// Reads into a local store and assigns it to this object only after the last value has arrived, so
// a refused record leaves the present contents as they were.
bool CQzObjectData::dwgIn(QzFile::DwgIn& in) {
  CQzObjectData read;
  int n = 0;
  if (!in.Count(n)) return false;
  for (int i = 0; i < n; ++i) {
    int key = 0, count = 0;
    if (!in.Int(key) || !in.Count(count)) return false;
    // A repeated key is refused, since operator[] below would return the first array and the
    // second one's handles would be appended to it.
    if (read.handles_.count(key)) return in.Fail();
    AcArray<AcDbHandle>& list = read.handles_[key];
    for (int j = 0; j < count; ++j) {
      AcDbHandle h;
      if (!in.Handle(h)) return false;
      list.append(h);
    }
  }
  // The integer count is present even when there are no integer arrays, so it must be read in
  // every case. n is reused, the handle loop being done with it.
  if (!in.Count(n)) return false;
  for (int i = 0; i < n; ++i) {
    int key = 0, count = 0;
    if (!in.Int(key) || !in.Count(count)) return false;
    if (read.ints_.count(key)) return in.Fail();
    AcArray<int>& list = read.ints_[key];
    for (int j = 0; j < count; ++j) {
      int v = 0;
      if (!in.Int(v)) return false;
      list.append(v);
    }
  }
  *this = read;
  return true;
}

// DXF: 90 number of handle arrays, per array 91 key, 92 count, 320 handles; then the same
// for the integer arrays with 93 key, 94 count, 95 values.
void CQzObjectData::dxfOut(AcDbDxfFiler* filer) const {
  filer->writeInt32(90, static_cast<Adesk::Int32>(handles_.size()));
  for (const auto& [key, list] : handles_) {
    filer->writeInt32(91, key);
    filer->writeInt32(92, list.length());
    for (const AcDbHandle& h : list) filer->writeHandle(320, h);
  }
  filer->writeInt32(90, static_cast<Adesk::Int32>(ints_.size()));
  for (const auto& [key, list] : ints_) {
    filer->writeInt32(93, key);
    filer->writeInt32(94, list.length());
    for (int v : list) filer->writeInt32(95, v);
  }
}

// Same course as dwgIn, with group codes checked at each step and a message naming the repeated
// key. Handle and integer arrays may share a key, because each kind has its own map.
bool CQzObjectData::dxfIn(QzFile::DxfIn& in) {
  CQzObjectData read;
  int n = 0;
  if (!in.Count(90, n)) return false;
  for (int i = 0; i < n; ++i) {
    int key = 0, count = 0;
    if (!in.Int(91, key) || !in.Count(92, count)) return false;
    if (read.handles_.count(key)) return in.Fail(L"handle array %d is given twice", key);
    AcArray<AcDbHandle>& list = read.handles_[key];
    for (int j = 0; j < count; ++j) {
      AcDbHandle h;
      if (!in.Handle(320, h)) return false;
      list.append(h);
    }
  }
  // Group 90 comes a second time here: the first counted the handle arrays, this one counts the
  // integer arrays. Only the position tells them apart.
  if (!in.Count(90, n)) return false;
  for (int i = 0; i < n; ++i) {
    int key = 0, count = 0;
    if (!in.Int(93, key) || !in.Count(94, count)) return false;
    if (read.ints_.count(key)) return in.Fail(L"integer array %d is given twice", key);
    AcArray<int>& list = read.ints_[key];
    for (int j = 0; j < count; ++j) {
      int v = 0;
      if (!in.Int(95, v)) return false;
      list.append(v);
    }
  }
  *this = read;
  return true;
}

// The pointer leads into the map itself and stays valid only until that store is removed or the
// set is destroyed or replaced. Callers that need the data longer must copy it.
const CQzObjectData* CQzObjectDataSet::Find(const CString& name) const {
  auto it = stores_.find(name.GetString());
  return it == stores_.end() ? nullptr : &it->second;
}

void CQzObjectDataSet::dwgOut(AcDbDwgFiler* filer) const {
  filer->writeInt32(static_cast<Adesk::Int32>(stores_.size()));
  for (const auto& [name, data] : stores_) {
    filer->writeString(name.c_str());
    data.dwgOut(filer);
  }
}

// Reads name and store in pairs, then replaces the whole set at once. Stores read before a failure
// are dropped along with the local set.
bool CQzObjectDataSet::dwgIn(QzFile::DwgIn& in) {
  CQzObjectDataSet read;
  int n = 0;
  if (!in.Count(n)) return false;
  for (int i = 0; i < n; ++i) {
    CString name;
    CQzObjectData data;
    if (!in.Text(name) || !data.dwgIn(in)) return false;
    // Set overwrites an existing name, so without this test a second store of the same name would
    // silently replace the first.
    if (name.IsEmpty() || read.Has(name)) return in.Fail();
    read.Set(name, data);
  }
  *this = read;
  return true;
}

void CQzObjectDataSet::dxfOut(AcDbDxfFiler* filer) const {
  filer->writeInt32(90, static_cast<Adesk::Int32>(stores_.size()));
  for (const auto& [name, data] : stores_) {
    filer->writeString(1, name.c_str());
    data.dxfOut(filer);
  }
}

bool CQzObjectDataSet::dxfIn(QzFile::DxfIn& in) {
  CQzObjectDataSet read;
  int n = 0;
  if (!in.Count(90, n)) return false;
  for (int i = 0; i < n; ++i) {
    CString name;
    CQzObjectData data;
    // The name must be read before the arrays; the short circuit also keeps data.dxfIn from
    // running once the name has failed.
    if (!in.Text(1, name) || !data.dxfIn(in)) return false;
    if (name.IsEmpty()) return in.Fail(L"an object-data store without a name");
    if (read.Has(name)) return in.Fail(L"the object-data store \"%s\" is given twice", name.GetString());
    read.Set(name, data);
  }
  *this = read;
  return true;
}

namespace QZData_Im {

// Clears first, so an id that cannot be opened, an object that hosts no stores and an absent name
// all end with empty arrays and 0. If the open fails, db_ keeps its former value.
int CDataOP::GetDataFromObj(AcDbObjectId id) {
  data_.Clear();
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  int found = 0;
  if (auto* host = dynamic_cast<CQzObjectDataHost*>(obj)) {
    if (const CQzObjectData* data = host->GetObjectData().Find(name_)) {
      // Copied while the object is still open, because data points into the entity.
      data_ = *data;
      found = 1;
    }
  }
  // Taken for every object opened, even if no store was found, so that handles set afterwards
  // resolve in that entity's database.
  db_ = obj->database();
  obj->close();
  return found;
}

// Replaces the store as a whole: keys not loaded or set in this object are not carried over from
// the entity. To change one array, call GetDataFromObj first, then the setter, then this.
Acad::ErrorStatus CDataOP::SetDataToObj(AcDbObjectId id) const {
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* host = dynamic_cast<CQzObjectDataHost*>(obj);
  es = !host ? Acad::eNotApplicable : (host->SetObjectData(name_, data_) ? Acad::eOk : Acad::eNotOpenForWrite);
  // Reached by all outcomes after a successful open, including the refusals; an early return above
  // would leave the object open for write.
  obj->close();
  return es;
}

// Hands the host an empty store under this name. The arrays held in this object stay as they are.
Acad::ErrorStatus CDataOP::RemoveFromObj(AcDbObjectId id) const {
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* host = dynamic_cast<CQzObjectDataHost*>(obj);
  es = !host ? Acad::eNotApplicable
             : (host->SetObjectData(name_, CQzObjectData()) ? Acad::eOk : Acad::eNotOpenForWrite);
  obj->close();
  return es;
}

int CDataOP::GetHandleArr(int key, AcArray<AcDbHandle>& out) const { return data_.GetHandles(key, out) ? 1 : 0; }

int CDataOP::GetIntArray(int key, AcArray<int>& out) const { return data_.GetInts(key, out) ? 1 : 0; }

// Unresolved handles are skipped, so the result can be shorter than the stored array and its
// positions need not match: of three handles with the second unknown, two ids come back. Without a
// database the answer is 1 with an empty list.
int CDataOP::GetObjIdArr(int key, AcDbObjectIdArray& out) const {
  AcArray<AcDbHandle> handles;
  if (!data_.GetHandles(key, handles)) return 0;
  out.setLogicalLength(0);
  if (!db_) return 1;
  for (const AcDbHandle& h : handles) {
    AcDbObjectId id;
    // The false argument asks for existing objects only, so no id is created for an unknown
    // handle.
    if (!h.isNull() && db_->getAcDbObjectId(id, false, h) == Acad::eOk) out.append(id);
  }
  return 1;
}

// Handles persist in the drawing while ids hold only for the session, hence the conversion.
// Nothing reaches the entity until SetDataToObj.
void CDataOP::SetObjIdArr(int key, const AcDbObjectIdArray& ids) {
  AcArray<AcDbHandle> handles;
  for (const AcDbObjectId& id : ids) handles.append(id.handle());
  data_.SetHandles(key, handles);
}

}  // namespace QZData_Im
