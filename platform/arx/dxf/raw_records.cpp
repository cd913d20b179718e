// Raw records and the leftovers of a read file: filing them as they were read.
#include "arx/dxf/raw_records.h"

#include "arx/db/database.h"
#include "arx/dxf/tag_filer.h"

RX_DEFINE_RUNTIME_IMPL(AcDbRawEntity, AcDbEntity, 0, 0, 0, &acrxMakeObject<AcDbRawEntity>, nullptr, nullptr, true)
RX_DEFINE_RUNTIME_IMPL(AcDbRawObject, AcDbObject, 0, 0, 0, &acrxMakeObject<AcDbRawObject>, nullptr, nullptr, true)
RX_DEFINE_RUNTIME_IMPL(AcDbDxfLeftovers, AcDbObject, 0, 0, 0, &acrxMakeObject<AcDbDxfLeftovers>, nullptr, nullptr,
                       true)

namespace {

// Stored as a count and then a code and a value for each tag, the layout ReadTags expects. Single
// writes are not checked; the filer's status is asked once at the end.
Acad::ErrorStatus WriteTags(AcDbDwgFiler* f, const dxf::Tags& tags) {
  f->writeInt32(static_cast<Adesk::Int32>(tags.size()));
  for (const dxf::Tag& t : tags) {
    f->writeInt16(static_cast<Adesk::Int16>(t.code));
    f->writeString(Utf8ToWide(t.value).c_str());
  }
  return f->filerStatus();
}

Acad::ErrorStatus ReadTags(AcDbDwgFiler* f, dxf::Tags& tags) {
  Adesk::Int32 n = 0;
  // A negative count cannot come from WriteTags, so it is treated as a read error instead of as an
  // empty list.
  if (f->readInt32(&n) != Acad::eOk || n < 0) return Acad::eDwgReadError;
  tags.clear();
  for (Adesk::Int32 k = 0; k < n; ++k) {
    Adesk::Int16 code = 0;
    CString value;
    if (f->readInt16(&code) != Acad::eOk || f->readString(value) != Acad::eOk) return Acad::eDwgReadError;
    tags.emplace_back(code, value.ToUtf8());
  }
  return Acad::eOk;
}

// The order of the fields is the format, and nothing in the data marks which field is which. A
// change here needs the same change in ReadRecord, or every field after it is misread.
Acad::ErrorStatus WriteRecord(AcDbDwgFiler* f, const dxf::RawRecord& r) {
  f->writeString(Utf8ToWide(r.type).c_str());
  WriteTags(f, r.app_groups);
  WriteTags(f, r.body);
  WriteTags(f, r.xdata);
  f->writeString(Utf8ToWide(r.xdata_form).c_str());
  f->writeInt16(r.xdata_kept ? 1 : 0);
  f->writeString(Utf8ToWide(r.layer_as_read).c_str());
  f->writeInt32(static_cast<Adesk::Int32>(r.subs.size()));
  for (const dxf::SubRecord& sub : r.subs) {
    f->writeString(Utf8ToWide(sub.type).c_str());
    // Handles are unsigned but the filer takes signed 64-bit values; the cast back in ReadRecord
    // restores the same bits.
    f->writeInt64(static_cast<Adesk::Int64>(sub.handle));
    WriteTags(f, sub.app_groups);
    WriteTags(f, sub.rest);
  }
  f->writeInt64(static_cast<Adesk::Int64>(r.subs_of));
  return f->filerStatus();
}

// Mirrors WriteRecord field by field. On an error the record may be left partly filled.
Acad::ErrorStatus ReadRecord(AcDbDwgFiler* f, dxf::RawRecord& r) {
  CString type, form;
  if (f->readString(type) != Acad::eOk) return Acad::eDwgReadError;
  r.type = type.ToUtf8();
  Acad::ErrorStatus es;
  // The || chain stops at the first list that fails, so nothing more is read from a position that
  // is already wrong.
  if ((es = ReadTags(f, r.app_groups)) != Acad::eOk || (es = ReadTags(f, r.body)) != Acad::eOk ||
      (es = ReadTags(f, r.xdata)) != Acad::eOk)
    return es;
  Adesk::Int16 kept = 0;
  CString layer;
  if (f->readString(form) != Acad::eOk || f->readInt16(&kept) != Acad::eOk || f->readString(layer) != Acad::eOk)
    return Acad::eDwgReadError;
  r.xdata_form = form.ToUtf8();
  r.xdata_kept = kept != 0;
  r.layer_as_read = layer.ToUtf8();
  Adesk::Int32 n = 0;
  if (f->readInt32(&n) != Acad::eOk || n < 0) return Acad::eDwgReadError;
  // assign replaces whatever sub-records the target held, so reading into a used record leaves
  // none of them behind.
  r.subs.assign(static_cast<size_t>(n), {});
  for (dxf::SubRecord& sub : r.subs) {
    CString subType;
    Adesk::Int64 handle = 0;
    if (f->readString(subType) != Acad::eOk || f->readInt64(&handle) != Acad::eOk) return Acad::eDwgReadError;
    sub.type = subType.ToUtf8();
    sub.handle = static_cast<uint64_t>(handle);
    if ((es = ReadTags(f, sub.app_groups)) != Acad::eOk || (es = ReadTags(f, sub.rest)) != Acad::eOk) return es;
  }
  Adesk::Int64 of = 0;
  if (f->readInt64(&of) != Acad::eOk) return Acad::eDwgReadError;
  r.subs_of = static_cast<uint64_t>(of);
  return Acad::eOk;
}

// The body through any filer: verbatim into the file's own, item by item into others.
// `layer` is the entity's layer now; the 8 group follows it once it is not the one given at reading.
Acad::ErrorStatus WriteBody(AcDbDxfFiler* filer, const dxf::Tags& body, const CString* layer,
                            const std::string& layerAsRead) {
  // Works on a copy, so the stored body keeps the layer group as it was read however often the
  // entity is saved.
  dxf::Tags tags = body;
  // An entity read on layer Walls and since moved to Doors gets Doors in its 8 group. If it is
  // still on Walls, the group is not touched and keeps the file's spelling.
  if (layer && layer->ToUtf8() != layerAsRead) {
    for (dxf::Tag& t : tags) {
      if (t.code != 8) continue;
      std::string current = layer->ToUtf8();
      if (dxf::DecodeControlChars(t.value) != current) t.value = dxf::EncodeControlChars(current);
      // Just the first 8 group is the entity's layer; later ones are left alone.
      break;
    }
  }
  if (auto* tagFiler = dynamic_cast<AcDbDxfTagFiler*>(filer)) {
    for (const dxf::Tag& t : tags) tagFiler->writeRawTag(t);
    return filer->filerStatus();
  }
  resbuf item;
  std::wstring text;
  std::string bytes, error;
  for (size_t k = 0; k < tags.size();) {
    // One item can take several tags: a point in groups 10, 20 and 30 uses three, and k moves on
    // by 3.
    size_t used = AcDbDxfTagFiler::TagsToItem(filer->database(), tags, k, tags.size(), item, text, bytes, error);
    // Zero means the tags at k form no item. Going on would repeat the same position forever.
    if (used == 0) return filer->setError(Acad::eInvalidDxfCode, L"%s", Utf8ToWide(error).c_str());
    filer->writeItem(item);
    k += used;
  }
  return filer->filerStatus();
}

// Replaces the body with all items up to the end of the filer's data, which may show either in
// atEOF or as eEndOfFile from readItem. On any other error the body holds the items read so far.
Acad::ErrorStatus ReadBody(AcDbDxfFiler* filer, dxf::Tags& body) {
  body.clear();
  resbuf item;
  while (!filer->atEOF()) {
    Acad::ErrorStatus es = filer->readItem(&item);
    if (es == Acad::eEndOfFile) break;
    if (es != Acad::eOk) return es;
    if (!AcDbDxfTagFiler::ItemToTagList(item, body))
      return filer->setError(Acad::eInvalidDxfCode, L"group code %d cannot be kept", item.restype);
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbRawEntity::dwgInFields(AcDbDwgFiler* filer) {
  // The base class reads its part first, as it was written first in dwgOutFields.
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return ReadRecord(filer, record_);
}

Acad::ErrorStatus AcDbRawEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return WriteRecord(filer, record_);
}

Acad::ErrorStatus AcDbRawEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  CString layer = layerName();
  // An empty layer name is passed as null, which leaves the 8 group as it was read.
  return WriteBody(filer, record_.body, layer.IsEmpty() ? nullptr : &layer, record_.layer_as_read);
}

Acad::ErrorStatus AcDbRawEntity::dxfInFields(AcDbDxfFiler* filer) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return ReadBody(filer, record_.body);
}

// Nothing is drawn, as the tags are kept without being understood as geometry. kTrue says that no
// drawing per viewport is needed either.
Adesk::Boolean AcDbRawEntity::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

// Coordinates lie uninterpreted among the tags, so a transform is refused. Reporting success would
// leave the entity where it was without the caller knowing.
Acad::ErrorStatus AcDbRawEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbRawObject::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return ReadRecord(filer, record_);
}

Acad::ErrorStatus AcDbRawObject::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return WriteRecord(filer, record_);
}

Acad::ErrorStatus AcDbRawObject::dxfOutFields(AcDbDxfFiler* filer) const {
  // Plain objects have no layer, so the body goes out with its 8 groups unchanged.
  return WriteBody(filer, record_.body, nullptr, {});
}

Acad::ErrorStatus AcDbRawObject::dxfInFields(AcDbDxfFiler* filer) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  return ReadBody(filer, record_.body);
}

// A kept record answers with the type it was read as. For others the nearest class up the parent
// chain with a non-empty DXF name decides, so a class without one is written under its parent's
// name. If none has a name the result is empty, and the writer skips the object with a warning.
std::string dxf::RecordType(const AcDbObject& obj) {
  if (auto* e = AcDbRawEntity::cast(&obj)) return e->record().type;
  if (auto* o = AcDbRawObject::cast(&obj)) return o->record().type;
  for (const AcRxClass* c = obj.isA(); c; c = c->myParent())
    if (c->dxfName() && *c->dxfName()) return WideToUtf8(c->dxfName());
  return {};
}
