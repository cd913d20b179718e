// Writes a database as a drawing file: header, classes, tables, blocks,
// entities and objects, each record's head by the writer and its fields by
// the object's own dxfOutFields.
#include <algorithm>
#include <map>
#include <set>

#include "arx/db/database.h"
#include "arx/db/dictionary.h"
#include "arx/db/tables.h"
#include "arx/db/xrecord.h"
#include "arx/dxf/dxf_file.h"
#include "arx/dxf/raw_records.h"
#include "arx/dxf/tag_filer.h"

namespace dxf {
namespace {

// Matches by exact descriptor, so a class derived from one of these three would not count.
// Classify uses it to keep these carriers out of the class counts, since they stand for records of
// other types and are no custom classes of the file.
bool IsRawClass(const AcRxClass* cls) {
  return cls == AcDbRawEntity::desc() || cls == AcDbRawObject::desc() || cls == AcDbDxfLeftovers::desc();
}

// The default content of the tables the database has no class for; written
// when the drawing was not read from a file that had them.
struct DefaultTable {
  // Also the key into tableHandles_ and part of the names under which Reserve keeps the handles.
  const char* name;
  const char* subclass;  // after AcDbSymbolTable, for the tables that have one
  // The position of an entry matters: entry k takes the handle at index k + 1 of the table's list
  // in tableHandles_.
  std::vector<std::vector<Tag>> entries;  // each: 0 TYPE first, then the fields after the owner
};

// The order of this list is the order of the tables in the file. LAYER, APPID and BLOCK_RECORD
// stand here with no entries just to hold their place, as their content comes from the database.
// ReserveHandles and WriteTables each build the list anew and match entries by index, so it has to
// come out the same on every call.
std::vector<DefaultTable> DefaultTables() {
  auto ltype = [](const char* name, const char* text) {
    return std::vector<Tag>{{0, "LTYPE"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"},
                            {2, name}, {70, "0"}, {3, text}, {72, "65"}, {73, "0"}, {40, "0.0"}};
  };
  return {
      {"VPORT", nullptr,
       {{{0, "VPORT"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbViewportTableRecord"}, {2, "*Active"}, {70, "0"},
         {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {12, "0.0"}, {22, "0.0"}, {13, "0.0"}, {23, "0.0"},
         {14, "10.0"}, {24, "10.0"}, {15, "10.0"}, {25, "10.0"}, {16, "0.0"}, {26, "0.0"}, {36, "1.0"},
         {17, "0.0"}, {27, "0.0"}, {37, "0.0"}, {40, "1000.0"}, {41, "1.34"}, {42, "50.0"}, {43, "0.0"},
         {44, "0.0"}, {50, "0.0"}, {51, "0.0"}, {71, "0"}, {72, "100"}, {73, "1"}, {74, "3"}, {75, "0"},
         {76, "0"}, {77, "0"}, {78, "0"}}}},
      {"LTYPE", nullptr, {ltype("ByBlock", ""), ltype("ByLayer", ""), ltype("Continuous", "Solid line")}},
      {"LAYER", nullptr, {}},
      {"STYLE", nullptr,
       {{{0, "STYLE"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"}, {2, "Standard"},
         {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "2.5"}, {3, "txt"}, {4, ""}}}},
      {"VIEW", nullptr, {}},
      {"UCS", nullptr, {}},
      {"APPID", nullptr, {}},
      {"DIMSTYLE", "AcDbDimStyleTable",
       {{{0, "DIMSTYLE"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbDimStyleTableRecord"}, {2, "Standard"},
         {70, "0"}}}},
      {"BLOCK_RECORD", nullptr, {}},
  };
}

// Good for one run: the handle maximum, the class counts and the object list build up in the
// members and are not reset.
class Writer {
 public:
  // w_ appends to the same string as out_, so tags written through w_, through a filer on out_ and
  // by out_ += all land in the order of the calls.
  Writer(AcDbDatabase* db, std::string& out) : db_(db), out_(out), w_(out) {}

  // Classify comes first because it finds the leftovers object, which Reserve needs for its stored
  // handles. Those handles are in turn needed before the tables and blocks are written. A failing
  // section stops the ones after it through the && chain.
  Status Run() {
    Status st;
    if (!db_) {
      st.error = "no database to write";
      return st;
    }
    Classify();
    // A drawing without leftovers gets an object for them now, so that the handles reserved in
    // this save are kept in the database and come out the same in the next one.
    if (leftoversId_.isNull()) {
      lo_ = new AcDbDxfLeftovers();
      if (db_->addAcDbObject(leftoversId_, lo_) != Acad::eOk) {
        // The database did not take the object, so it is still owned here. Saving goes on with lo_
        // null, which the other methods check before they use it.
        delete lo_;
        lo_ = nullptr;
      }
    } else if (acdbOpenObject(lo_, leftoversId_, AcDb::kForWrite) != Acad::eOk) {
      lo_ = nullptr;
    }
    ReserveHandles();
    // The header goes in front last, once $HANDSEED can be above every handle written.
    bool ok = WriteClasses() && WriteTables() && WriteBlocks() && WriteEntities() && WriteObjects();
    if (ok) {
      std::string header;
      TagWriter hw(header);
      WriteHeader(hw);
      // out_ already holds every section up to OBJECTS, and the finished header is moved in before
      // them.
      out_.insert(0, header);
    }
    if (ok) {
      // Sections the writer does not produce itself follow OBJECTS, each framed again with SECTION
      // and ENDSEC because just the name and the tags between are kept.
      if (lo_)
        for (const RawSection& s : lo_->sections) {
          w_.String(0, "SECTION");
          w_.String(2, s.name);
          for (const Tag& t : s.tags) w_.Raw(t);
          w_.String(0, "ENDSEC");
        }
      w_.String(0, "EOF");
    }
    // Reached on failure too, since the object would otherwise stay open for write.
    if (lo_) lo_->close();
    st.ok = ok;
    st.error = error_;
    st.warnings = std::move(warnings_);
    return st;
  }

 private:
  // Keeps the first message, which is nearest to the cause, and returns false so that a caller can
  // report and leave in one statement.
  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  // Which objects go where, and the custom classes in use with their counts.
  void Classify() {
    AcDbObjectIdArray ids;
    // Handle order makes the class list and the OBJECTS section come out in the same order for the
    // same database.
    db_->objectIdsInHandleOrder(ids);
    for (int k = 0; k < ids.length(); ++k) {
      AcRxClass* cls = ids[k].objectClass();
      if (!cls) continue;
      if (cls == AcDbDxfLeftovers::desc()) {
        // The first leftovers object is used. Any further one is passed over and, like the first,
        // never reaches the OBJECTS section.
        if (leftoversId_.isNull()) leftoversId_ = ids[k];
        continue;
      }
      if (!cls->isStandardClass() && !IsRawClass(cls)) {
        // emplace leaves an existing count alone, so fresh is true just at the first object of a
        // class. classOrder_ then lists the classes by their first handle, whereas the map is
        // ordered by pointer, which can differ from run to run.
        auto [it, fresh] = classCount_.emplace(cls, 0);
        if (fresh) classOrder_.push_back(cls);
        ++it->second;
      }
      // These are written from the tables and blocks that own them. The test stands after the
      // counting, so custom entities are still included in the class counts.
      if (cls->isDerivedFrom(AcDbEntity::desc()) || cls->isDerivedFrom(AcDbSymbolTable::desc()) ||
          cls->isDerivedFrom(AcDbSymbolTableRecord::desc()))
        continue;
      // The named objects dictionary is left out because WriteObjects writes it ahead of the list;
      // here it would appear twice.
      if (ids[k] != db_->namedObjectsDictionaryId()) objects_.push_back(ids[k]);
    }
  }

  // The pointer leads into the leftovers object and holds while that object is open and its tables
  // are unchanged. Null means the writer has to supply the table itself.
  const Table* RawTable(std::string_view name) const {
    if (!lo_) return nullptr;
    for (const Table& t : lo_->tables)
      if (t.name == name) return &t;
    return nullptr;
  }

  // Owner is the handle of the block table record, which tells the BLOCK or ENDBLK of one block
  // from those of the others.
  const Record* RawMarker(std::string_view type, uint64_t owner) const {
    if (!lo_) return nullptr;
    for (const Record& r : lo_->block_markers)
      if (r.type == type && r.owner == owner) return &r;
    return nullptr;
  }

  // Gives the same handle for the same key at every save: the first request for "TABLE VPORT"
  // allocates one and stores it in the leftovers, later ones find it there. Without leftovers each
  // call allocates anew, so callers keep the result for the rest of the run.
  uint64_t Reserve(const std::string& key) {
    if (lo_) {
      auto it = lo_->reserved.find(key);
      if (it != lo_->reserved.end()) return it->second;
    }
    uint64_t h = db_->allocateHandle().value();
    if (lo_) lo_->reserved[key] = h;
    return h;
  }

  // Handles for what the file needs and the database has no object for; taken
  // before the header so $HANDSEED is above all of them.
  void ReserveHandles() {
    for (const DefaultTable& t : DefaultTables()) {
      // Tables kept from a file carry their own handles, and the three named here are database
      // objects that have one. The choice must agree with the one in WriteTables, or
      // WriteDefaultTable would find an empty list.
      if (RawTable(t.name) || std::string_view(t.name) == "LAYER" || std::string_view(t.name) == "APPID" ||
          std::string_view(t.name) == "BLOCK_RECORD")
        continue;
      // Index 0 is the table itself and k + 1 its entry k. LTYPE gets four handles: the table,
      // then ByBlock, ByLayer and Continuous.
      std::vector<uint64_t>& hs = tableHandles_[t.name];
      hs.push_back(Reserve(std::string("TABLE ") + t.name));
      for (size_t k = 0; k < t.entries.size(); ++k)
        hs.push_back(Reserve(std::string(t.name) + " " + std::to_string(k)));
    }
    AcDbBlockTable* bt = nullptr;
    if (db_->getBlockTable(bt) != Acad::eOk) return;
    for (const AcDbObjectId& id : bt->recordIds()) {
      if (id.isErased()) continue;
      uint64_t h = id.handle().value();
      // The second part of the key is the `which` of WriteMarker: 0 for the BLOCK record, 1 for
      // ENDBLK. Where a marker was kept from the file, no handle is taken.
      if (!RawMarker("BLOCK", h)) markerHandles_[{h, 0}] = Reserve("BLOCK " + FormatHandle(h));
      if (!RawMarker("ENDBLK", h)) markerHandles_[{h, 1}] = Reserve("ENDBLK " + FormatHandle(h));
    }
    bt->close();
  }

  // Writes to the writer it is given, not to w_, because the header is built in a string of its
  // own after the rest of the file.
  void WriteHeader(TagWriter& w) {
    w.String(0, "SECTION");
    w.String(2, "HEADER");
    w.String(9, "$ACADVER");
    // The version is fixed, whatever version the drawing was read from. Files of this version hold
    // their text as UTF-8, which is what the strings are converted to.
    w.String(1, "AC1021");
    // Names already written. Seeding it with $ACADVER drops a kept version variable, and a
    // variable kept twice goes out once, with its first values.
    std::set<std::string> done{"$ACADVER"};
    if (lo_) {
      for (const HeaderVar& v : lo_->header) {
        if (!done.insert(v.name).second) continue;
        // These two depend on the present state of the database, so the values that were read
        // would be stale. Other kept variables go out as they came.
        if (v.name == "$HANDSEED" || v.name == "$CLAYER") {
          WriteKnownHeader(w, v.name);
          continue;
        }
        w.String(9, v.name);
        for (const Tag& t : v.values) w.Raw(t);
      }
    }
    // Fills in what the kept header did not have, and supplies all four when there is no kept
    // header.
    for (const char* name : {"$DWGCODEPAGE", "$HANDSEED", "$INSUNITS", "$CLAYER"})
      if (done.insert(name).second) WriteKnownHeader(w, name);
    w.String(0, "ENDSEC");
  }

  void WriteKnownHeader(TagWriter& w, const std::string& name) {
    w.String(9, name);
    if (name == "$DWGCODEPAGE") {
      w.String(3, "ANSI_1252");
    } else if (name == "$HANDSEED") {
      // Above every handle in the file; objects the file does not hold do not count.
      w.Handle(5, maxHandle_ + 1);
    } else if (name == "$INSUNITS") {
      w.Int(70, 4);  // millimetres
    } else if (name == "$CLAYER") {
      // Layer 0 exists in every drawing, so it is a valid answer when the current layer cannot be
      // opened.
      std::string layer = "0";
      AcDbLayerTableRecord* rec = nullptr;
      if (acdbOpenObject(rec, db_->clayer(), AcDb::kForRead) == Acad::eOk) {
        layer = WideToUtf8(rec->name());
        rec->close();
      }
      w.String(8, EncodeControlChars(layer));
    }
  }

  // For the handle a record has as its own; it raises the maximum that $HANDSEED is built from. If
  // the highest one is 2F, the seed becomes 30. References to other objects go through w_.Handle
  // directly and do not count.
  void Handle(int code, uint64_t h) {
    maxHandle_ = std::max(maxHandle_, h);
    w_.Handle(code, h);
  }

  bool WriteClasses() {
    w_.String(0, "SECTION");
    w_.String(2, "CLASSES");
    std::set<std::string> written;
    for (AcRxClass* cls : classOrder_) {
      // Only a class with a name of its own is a class of the file; one without
      // is written under its parent's record name (or not at all).
      std::string dxfName = cls->dxfName() ? WideToUtf8(cls->dxfName()) : std::string();
      // Several classes may share one record name, and the file gets a single CLASS record for it,
      // described by the class met first.
      if (dxfName.empty() || !written.insert(dxfName).second) continue;
      int count = 0;
      // Adds up the objects of all classes with this name: with 3 of one class and 2 of another,
      // group 91 says 5.
      for (AcRxClass* other : classOrder_)
        if (other->dxfName() && WideToUtf8(other->dxfName()) == dxfName) count += classCount_[other];
      w_.String(0, "CLASS");
      w_.String(1, dxfName);
      w_.String(2, WideToUtf8(cls->name()));
      w_.String(3, WideToUtf8(cls->appName() ? cls->appName() : L""));
      w_.Int(90, cls->proxyFlags());
      w_.Int(91, count);
      w_.Int(280, 0);
      // Tells a reader whether records of this class are entities or plain objects.
      w_.Int(281, cls->isDerivedFrom(AcDbEntity::desc()) ? 1 : 0);
    }
    if (lo_) {
      for (const Record& r : lo_->classes) {
        const Tag* name = r.Find(1);
        // A class in use now replaces the kept record of the same name. The kept name is compared
        // without surrounding blanks. A kept class with no live counterpart is written back
        // unchanged.
        if (name && written.count(std::string(TrimSpaces(name->value)))) continue;
        w_.String(0, r.type);
        for (const Tag& t : r.tags) w_.Raw(t);
      }
    }
    w_.String(0, "ENDSEC");
    return true;
  }

  // A record's head, its fields (dxfOutFields) and its extended data.
  bool WriteObject(const AcDbObjectId& id, const char* typeOverride = nullptr, bool tableHead = false) {
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForRead);
    if (es != Acad::eOk)
      return Fail("object " + WideToUtf8(id.handle().text().GetString()) + " cannot be read for saving (" +
                  WideToUtf8(acadErrorStatusText(es)) + ")");
    bool ok = WriteOpenObject(obj, typeOverride, tableHead);
    // Sub-records begin with a 0 group, which ends the record before them, so they have to wait
    // until the entity's extended data is out.
    if (ok)
      if (auto* e = AcDbRawEntity::cast(obj)) WriteSubRecords(e->record(), e->handle().value());
    obj->close();
    return ok;
  }

  // A kept entity's sub-entities, right behind it and owned by it. A copy of the entity writes
  // them under handles of its own, the same at every save.
  void WriteSubRecords(const RawRecord& raw, uint64_t owner) {
    for (size_t k = 0; k < raw.subs.size(); ++k) {
      const SubRecord& sub = raw.subs[k];
      uint64_t handle = sub.handle;
      // subs_of is the entity the stored handles belong to. If entity 2A is copied to 5C, the
      // owner no longer matches and the sub-records of the copy get handles reserved as "SUB 5C
      // 0", "SUB 5C 1" and so on. Reusing the stored ones would put the same handle into the file
      // twice.
      if (!handle || owner != raw.subs_of) handle = Reserve("SUB " + FormatHandle(owner) + " " + std::to_string(k));
      w_.String(0, sub.type);
      Handle(5, handle);
      for (const Tag& t : sub.app_groups) w_.Raw(t);
      w_.Handle(330, owner);
      for (const Tag& t : sub.rest) w_.Raw(t);
    }
  }

  // Writes one record in the order head, handle, application groups, owner, fields, extended data.
  // The caller keeps the object open and closes it.
  bool WriteOpenObject(AcDbObject* obj, const char* typeOverride, bool tableHead) {
    // Stays null for an object of a live class; set, it means the record is replayed from what was
    // read.
    const RawRecord* raw = nullptr;
    if (auto* e = AcDbRawEntity::cast(obj)) raw = &e->record();
    if (auto* o = AcDbRawObject::cast(obj)) raw = &o->record();
    // A kept record knows its own type, so the override applies to live objects alone.
    std::string type = typeOverride && !raw ? std::string(typeOverride) : RecordType(*obj);
    const std::string handle = WideToUtf8(obj->handle().text().GetString());
    if (type.empty()) {
      // A class registered without a DXF name cannot be read back; say so rather than refuse the save.
      warnings_.push_back("object " + handle + " of class " + WideToUtf8(obj->isA()->name()) +
                          " has no record name for the file and is not saved");
      return true;
    }

    if (tableHead) {
      w_.String(0, "TABLE");
      w_.String(2, type);
    } else {
      w_.String(0, type);
    }
    Handle(5, obj->handle().value());
    const AcDbObjectId owner = obj->ownerId();
    // A kept record's application groups already hold its reactors, so none are made up for it.
    if (raw) {
      for (const Tag& t : raw->app_groups) w_.Raw(t);
    } else if (!owner.isNull() && (AcDbDictionary::cast(obj) || AcDbXrecord::cast(obj))) {
      // What the host writes for dictionaries and xrecords: the owner also listens to them.
      w_.String(102, "{ACAD_REACTORS");
      w_.Handle(330, owner.handle().value());
      w_.String(102, "}");
    }
    const AcDbObjectId xdict = obj->extensionDictionary();
    if (!xdict.isNull() && !xdict.isErased()) {
      w_.String(102, "{ACAD_XDICTIONARY");
      w_.Handle(360, xdict.handle().value());
      w_.String(102, "}");
    }
    // Group 330 with 0 is written for an object without an owner.
    w_.Handle(330, owner.isNull() ? 0 : owner.handle().value());

    // The filer appends to the same string as w_, so the fields follow directly behind the head.
    AcDbDxfTagFiler filer(db_, out_);
    Acad::ErrorStatus es = obj->dxfOutFields(&filer);
    // An object may return eOk without noticing that a write failed, so the filer is asked as
    // well.
    if (es == Acad::eOk) es = filer.filerStatus();
    if (es != Acad::eOk) {
      // The filer's message names the actual cause where there is one; the text of the status code
      // is the fallback.
      std::string why = WideToUtf8(filer.errorMessage());
      if (why.empty()) why = WideToUtf8(acadErrorStatusText(es));
      return Fail("the " + type + " " + handle + " cannot be written: " + why);
    }

    WriteKeptXData(raw);
    // Null asks for the data of all applications. The list belongs to the caller and is freed
    // below before the result is examined, so that the failing return does not leak it.
    resbuf* xdata = obj->xData(nullptr);
    if (!xdata) return true;
    std::string form;
    TagWriter fw(form);
    bool ok = true;
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext)
      if (!AcDbDxfTagFiler::ItemToTags(*rb, fw)) ok = false;
    acutRelRb(xdata);
    if (!ok) return Fail("the extended data of " + type + " " + handle + " holds a group the file cannot hold");
    // xdata_form is this same rendering stored with the record. If the two are equal nothing was
    // changed, and the original tags are used; otherwise the new rendering is written.
    if (raw && form == raw->xdata_form) {
      for (const Tag& t : raw->xdata) w_.Raw(t);  // unchanged: as the file spelled it
    } else {
      out_ += form;
    }
    return true;
  }

  // Extended data the object could not take goes back out as it came.
  void WriteKeptXData(const RawRecord* raw) {
    if (raw && raw->xdata_kept)
      for (const Tag& t : raw->xdata) w_.Raw(t);
  }

  bool WriteRawRecord(const Record& r) {
    // The record goes out from its tags alone, so its handle has to be counted here, as it does
    // not pass through Handle.
    maxHandle_ = std::max(maxHandle_, r.handle);
    w_.String(0, r.type);
    for (const Tag& t : r.tags) w_.Raw(t);
    return true;
  }

  bool WriteDbTable(const AcDbObjectId& tableId, const char* recordType) {
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return Fail("a symbol table cannot be read");
    // The ids are copied so that the table can be closed before its records are opened.
    std::vector<AcDbObjectId> records = table->recordIds();
    const std::string name = WideToUtf8(table->tableName());
    bool ok = WriteOpenObject(table, name.c_str(), true);
    table->close();
    for (const AcDbObjectId& id : records)
      if (ok && !id.isErased()) ok = WriteObject(id, recordType);
    // Kept records of this type that are not in the database table go behind the live ones, still
    // inside the table.
    if (lo_ && lo_->table_records.count(recordType))
      for (const Record& r : lo_->table_records.at(recordType)) WriteRawRecord(r);
    w_.String(0, "ENDTAB");
    return ok;
  }

  bool WriteDefaultTable(const DefaultTable& t) {
    const std::vector<uint64_t>& hs = tableHandles_[t.name];
    w_.String(0, "TABLE");
    w_.String(2, t.name);
    Handle(5, hs[0]);
    w_.Handle(330, 0);
    w_.String(100, "AcDbSymbolTable");
    // Group 70 of a table head holds the number of entries.
    w_.Int(70, static_cast<int64_t>(t.entries.size()));
    if (t.subclass) {
      w_.String(100, t.subclass);
      w_.Int(71, 0);
    }
    for (size_t k = 0; k < t.entries.size(); ++k) {
      const std::vector<Tag>& e = t.entries[k];
      w_.Raw(e[0]);
      // DIMSTYLE records carry their handle in group 105, where the other tables use 5.
      Handle(std::string_view(t.name) == "DIMSTYLE" ? 105 : 5, hs[k + 1]);
      w_.Handle(330, hs[0]);
      // Starts at 1 because the record type at index 0 had to go out before the handle and the
      // owner.
      for (size_t j = 1; j < e.size(); ++j) w_.Raw(e[j]);
    }
    w_.String(0, "ENDTAB");
    return true;
  }

  bool WriteTables() {
    w_.String(0, "SECTION");
    w_.String(2, "TABLES");
    std::set<std::string> done;
    for (const DefaultTable& t : DefaultTables()) {
      done.insert(t.name);
      std::string_view name = t.name;
      bool ok;
      // Three tables come from the database. For the others a table kept from the file is
      // preferred to the default one.
      if (name == "LAYER") ok = WriteDbTable(db_->layerTableId(), "LAYER");
      else if (name == "APPID") ok = WriteDbTable(db_->regAppTableId(), "APPID");
      else if (name == "BLOCK_RECORD") ok = WriteDbTable(db_->blockTableId(), "BLOCK_RECORD");
      else if (const Table* raw = RawTable(name)) ok = WriteRawTable(*raw);
      else ok = WriteDefaultTable(t);
      if (!ok) return false;
    }
    // Tables of a name outside the default list follow last, so they are not lost.
    if (lo_)
      for (const Table& t : lo_->tables)
        if (!done.count(t.name)) WriteRawTable(t);
    w_.String(0, "ENDSEC");
    return true;
  }

  bool WriteRawTable(const Table& t) {
    WriteRawRecord(t.head);
    for (const Record& r : t.entries) WriteRawRecord(r);
    w_.String(0, "ENDTAB");
    return true;
  }

  // Writes the BLOCK (which 0) or ENDBLK (which 1) record of a block, as it was read if it was
  // kept. Otherwise it uses the handle ReserveHandles took under the same owner and number.
  void WriteMarker(const char* type, const AcDbObjectId& btr, const std::string& name, int which) {
    const uint64_t owner = btr.handle().value();
    if (const Record* raw = RawMarker(type, owner)) {
      WriteRawRecord(*raw);
      return;
    }
    const bool paper = btr == db_->paperSpaceId();
    w_.String(0, type);
    Handle(5, markerHandles_[{owner, which}]);
    w_.Handle(330, owner);
    w_.String(100, "AcDbEntity");
    // Group 67 with 1 places a record in paper space.
    if (paper) w_.Int(67, 1);
    w_.String(8, "0");
    if (which == 0) {
      w_.String(100, "AcDbBlockBegin");
      w_.String(2, EncodeControlChars(name));
      w_.Int(70, 0);
      w_.Point(10, 0.0, 0.0, 0.0);
      w_.String(3, EncodeControlChars(name));
      w_.String(1, "");
    } else {
      w_.String(100, "AcDbBlockEnd");
    }
  }

  bool WriteBlocks() {
    w_.String(0, "SECTION");
    w_.String(2, "BLOCKS");
    AcDbBlockTable* bt = nullptr;
    if (db_->getBlockTable(bt) != Acad::eOk) return Fail("the block table cannot be read");
    std::vector<AcDbObjectId> records = bt->recordIds();
    bt->close();
    for (const AcDbObjectId& id : records) {
      if (id.isErased()) continue;
      AcDbBlockTableRecord* btr = nullptr;
      if (acdbOpenObject(btr, id, AcDb::kForRead) != Acad::eOk) return Fail("a block cannot be read");
      const std::string name = WideToUtf8(btr->name());
      // Names and ids are copied so that the block is closed before its entities are opened.
      std::vector<AcDbObjectId> ents = btr->entityIds();
      btr->close();
      // Model and paper space get their pair of markers as well, with nothing between them.
      WriteMarker("BLOCK", id, name, 0);
      // Model and paper space entities belong in the ENTITIES section.
      if (id != db_->modelSpaceId() && id != db_->paperSpaceId())
        for (const AcDbObjectId& e : ents)
          if (!e.isErased() && !WriteObject(e)) return false;
      WriteMarker("ENDBLK", id, name, 1);
    }
    // Kept block definitions are replayed whole, after the blocks of the database.
    if (lo_)
      for (const BlockDef& b : lo_->blocks) {
        WriteRawRecord(b.begin);
        for (const Record& r : b.entities) WriteRawRecord(r);
        WriteRawRecord(b.end);
      }
    w_.String(0, "ENDSEC");
    return true;
  }

  bool WriteEntities() {
    w_.String(0, "SECTION");
    w_.String(2, "ENTITIES");
    AcDbObjectIdArray ids;
    db_->modelSpaceIds(ids);
    for (int k = 0; k < ids.length(); ++k)
      if (!WriteObject(ids[k])) return false;
    // Paper space entities follow those of model space in the same section. A drawing whose paper
    // space cannot be opened is written without them.
    AcDbBlockTableRecord* ps = nullptr;
    if (acdbOpenObject(ps, db_->paperSpaceId(), AcDb::kForRead) == Acad::eOk) {
      std::vector<AcDbObjectId> ents = ps->entityIds();
      ps->close();
      for (const AcDbObjectId& e : ents)
        if (!e.isErased() && !WriteObject(e)) return false;
    }
    w_.String(0, "ENDSEC");
    return true;
  }

  bool WriteObjects() {
    w_.String(0, "SECTION");
    w_.String(2, "OBJECTS");
    // Readers take the first object as the named objects dictionary.
    if (!db_->namedObjectsDictionaryId().isNull() && !WriteObject(db_->namedObjectsDictionaryId())) return false;
    // Objects erased since they were listed are passed over.
    for (const AcDbObjectId& id : objects_)
      if (!id.isErased() && !WriteObject(id)) return false;
    w_.String(0, "ENDSEC");
    return true;
  }

  AcDbDatabase* db_;
  std::string& out_;
  TagWriter w_;
  std::string error_;
  std::vector<std::string> warnings_;
  // Highest handle written so far as a record's own. It must be final before WriteHeader runs.
  uint64_t maxHandle_ = 0;
  AcDbObjectId leftoversId_;
  // Open for write during Run, because Reserve stores new handles in it. Null if it could be
  // neither made nor opened.
  AcDbDxfLeftovers* lo_ = nullptr;
  std::vector<AcDbObjectId> objects_;
  std::vector<AcRxClass*> classOrder_;
  std::map<AcRxClass*, int> classCount_;
  std::map<std::string, std::vector<uint64_t>> tableHandles_;
  // Keyed by the handle of the block record and 0 for BLOCK or 1 for ENDBLK.
  std::map<std::pair<uint64_t, int>, uint64_t> markerHandles_;
};

}  // namespace

// The previous content of text is dropped at once, and on failure text is left empty, so a caller
// never gets half a drawing. The reason is in the returned status.
Status WriteDrawing(AcDbDatabase* db, std::string& text) {
  text.clear();
  Status st = Writer(db, text).Run();
  if (!st.ok) text.clear();
  return st;
}

}  // namespace dxf
