// Reads a drawing file into a new database: known records become objects of
// their classes under their file handles, the rest is kept raw. Nothing from
// the file is trusted: counts, handles and values are checked first.
//
// A record of a standard kind that breaks a rule of its kind (a circle of
// radius 0, a layer name with a '/', a pointer that holds no handle, a value
// beyond the coordinate limit) is kept raw as well, so the drawing opens,
// the record goes back out as it came, and geometry passes over it; each such
// cause is reported once. A record of an application's class is that
// application's data: when it cannot be read as written, the drawing is refused.
//
// The records that belong to an entity (a POLYLINE's VERTEX records, an INSERT's ATTRIB
// records, the SEQEND after them) are kept with it and written right behind it.
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "arx/db/dbimpl.h"
#include "arx/db/database.h"
#include "arx/db/dictionary.h"
#include "arx/db/polyline.h"
#include "arx/db/tables.h"
#include "arx/db/xrecord.h"
#include "arx/dxf/dxf_file.h"
#include "arx/dxf/raw_records.h"
#include "arx/dxf/tag_filer.h"
#include "arx/ge/input_limits.h"
#include "arx/rx/registry.h"

namespace dxf {
namespace {

std::string At(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

std::string StatusText(Acad::ErrorStatus es) { return WideToUtf8(acadErrorStatusText(es)); }

// Closes an object that is in the database, deletes one that never got there.
struct Opened {
  AcDbObject* obj = nullptr;
  ~Opened() { reset(); }
  void reset() {
    if (!obj) return;
    if (obj->objectId().isNull()) delete obj;
    else obj->close();
    obj = nullptr;
  }
};

class Reader {
 public:
  Reader(Document& doc, AcDbDatabase* db, Status& st, Reports& reports)
      : doc_(doc), db_(db), st_(st), reports_(reports) {}

  bool Run() {
    CollectHandles();
    FindClasses();
    for (const Table& t : doc_.tables)
      if (!ReadTable(t)) return false;
    if (!EnsureTables()) return false;
    // The APPID table comes after the LAYER table in a file, so the extended
    // data of table records is taken once every table is in.
    if (!ReadTableXData()) return false;
    for (const BlockDef& b : doc_.blocks)
      if (!ReadBlock(b)) return false;
    if (!ReadEntities(doc_.entities, AcDbObjectId::kNull, &doc_.entities)) return false;
    for (size_t k = 0; k < doc_.objects.size(); ++k)
      if (!ReadObject(doc_.objects[k], k == 0)) return false;
    if (!LinkExtensionDictionaries()) return false;
    if (db_->completeDefaults() != Acad::eOk) return Fail("the drawing's default tables cannot be made");
    SetCurrentLayer();
    return KeepLeftovers();
  }

 private:
  bool Fail(std::string message) {
    st_.error = std::move(message);
    return false;
  }
  // One report per cause, with the line of its first record.
  void Report(const std::string& cause, int line, const std::string& message) { reports_.Add(cause, line, message); }

  // An application's record with groups after those its class reads: said, as they are lost.
  void Dropped(const Record& r, int line) {
    Report("rest " + r.type, line,
           "the " + r.type + " record goes on with groups its class does not read; they are dropped");
  }

  // A record of a standard kind kept as read because it breaks a rule of its kind.
  void Unusable(const Record& r, int line, const std::string& why) {
    Report("unusable " + r.type + " " + why, line,
           "the " + r.type + " record cannot be used (" + why + "); it is kept as read, and geometry passes over it");
  }

  void CollectHandles() {
    handles_.reserve(doc_.entities.size() + doc_.objects.size());
    uint64_t top = 0;
    auto add = [&](const Record& r) {
      if (r.handle) {
        handles_.emplace(r.handle, &r);
        top = std::max(top, r.handle);
      }
    };
    for (const Table& t : doc_.tables) {
      add(t.head);
      for (const Record& r : t.entries) add(r);
    }
    for (const BlockDef& b : doc_.blocks) {
      add(b.begin);
      for (const Record& r : b.entities) add(r);
      add(b.end);
    }
    for (const Record& r : doc_.entities) add(r);
    for (const Record& r : doc_.objects) add(r);
    // Room for every object of the file at once, not grown and rehashed as they arrive.
    AcDbDatabaseImpl& im = db_->impl();
    im.slots.reserve(im.slots.size() + handles_.size());
    im.byHandle.reserve(im.byHandle.size() + handles_.size());
    // New handles start above the file's; $HANDSEED is only a hint, never lowered.
    uint64_t seed = top + 1;
    if (const HeaderVar* v = doc_.Header("$HANDSEED")) {
      uint64_t h;
      if (!v->values.empty() && ParseHandle(v->values[0].value, h) && h > seed && h < (uint64_t{1} << 62)) seed = h;
    }
    db_->setHandseed(AcDbHandle(static_cast<Adesk::UInt64>(seed)));
  }

  // Classes made from file records: the standard kinds this platform files
  // itself, and every custom class registered with a DXF name.
  void FindClasses() {
    static const std::unordered_set<std::string> kStandard = {"LINE", "ARC", "CIRCLE", "LWPOLYLINE",
                                                             "DICTIONARY", "XRECORD"};
    AcRxDictionary* classes = acrxClassDictionary;
    if (!classes) return;
    AcRxDictionaryIterator* it = classes->newIterator();
    for (; !it->done(); it->next()) {
      AcRxClass* cls = AcRxClass::cast(it->object());
      if (!cls || cls->isRetired() || !cls->dxfName() || !*cls->dxfName()) continue;
      std::string name = WideToUtf8(cls->dxfName());
      if (cls->isStandardClass() && !kStandard.count(name)) continue;
      if (!cls->isStandardClass()) custom_.insert(name);
      auto [pos, fresh] = classes_.emplace(name, cls);
      // An application's class takes its name over from the platform's.
      if (!fresh && pos->second->isStandardClass() && !cls->isStandardClass()) pos->second = cls;
    }
    delete it;
  }

  AcRxClass* ClassOf(const std::string& type) const {
    auto it = classes_.find(type);
    return it == classes_.end() ? nullptr : it->second;
  }

  AcDbObjectId IdOf(uint64_t handle) {
    AcDbObjectId id;
    if (handle) db_->getAcDbObjectId(id, true, AcDbHandle(static_cast<Adesk::UInt64>(handle)));
    return id;
  }

  AcDbHandle HandleFor(const Record& r) {
    return r.handle ? AcDbHandle(static_cast<Adesk::UInt64>(r.handle)) : db_->allocateHandle();
  }

  // Index of the first field after the record's head (handle, 102 groups, owner).
  static size_t FieldsStart(const Record& r, bool tableHead) {
    const int handleCode = r.type == "DIMSTYLE" ? 105 : 5;
    size_t k = 0;
    bool ownerSeen = false;
    while (k < r.xdata_at) {
      const Tag& t = r.tags[k];
      if (t.code == handleCode || (tableHead && t.code == 2 && k == 0)) {
        ++k;
      } else if (t.code == 102) {
        while (k < r.xdata_at && !(r.tags[k].code == 102 && TrimSpaces(r.tags[k].value) == "}")) ++k;
        ++k;
      } else if (t.code == 330 && !ownerSeen) {
        ownerSeen = true;
        ++k;
      } else {
        break;
      }
    }
    return k;
  }

  // Files older than the subclass markers (AC1009) spell the same fields
  // without them; the markers are put in so each class reads its own part.
  static const Record& WithMarkers(const Record& r, bool tableHead, Record& scratch) {
    for (size_t k = 0; k < r.xdata_at; ++k)
      if (r.tags[k].code == 100) return r;
    static const std::unordered_set<int> kEntityCodes = {6, 8, 48, 60, 62, 67, 284, 347, 370, 390, 420, 440};
    const size_t start = FieldsStart(r, tableHead);
    std::vector<std::string> markers;
    if (tableHead) markers = {"AcDbSymbolTable"};
    else if (r.type == "LAYER") markers = {"AcDbSymbolTableRecord", "AcDbLayerTableRecord"};
    else if (r.type == "APPID") markers = {"AcDbSymbolTableRecord", "AcDbRegAppTableRecord"};
    else if (r.type == "BLOCK_RECORD") markers = {"AcDbSymbolTableRecord", "AcDbBlockTableRecord"};
    scratch = r;
    scratch.tags.assign(r.tags.begin(), r.tags.begin() + static_cast<long>(start));
    auto marker = [&](const char* name) { scratch.tags.emplace_back(100, name, r.line); };
    if (!markers.empty()) {
      for (const std::string& m : markers) marker(m.c_str());
      scratch.tags.insert(scratch.tags.end(), r.tags.begin() + static_cast<long>(start), r.tags.end());
    } else if (r.type == "LINE" || r.type == "CIRCLE" || r.type == "ARC") {
      auto part = [&](auto&& keep) {
        for (size_t k = start; k < r.xdata_at; ++k)
          if (keep(r.tags[k].code)) scratch.tags.push_back(r.tags[k]);
      };
      const bool arc = r.type == "ARC";
      marker("AcDbEntity");
      part([&](int c) { return kEntityCodes.count(c) > 0; });
      marker(r.type == "LINE" ? "AcDbLine" : "AcDbCircle");
      part([&](int c) { return !kEntityCodes.count(c) && !(arc && (c == 50 || c == 51)); });
      if (arc) {
        marker("AcDbArc");
        part([&](int c) { return c == 50 || c == 51; });
      }
      scratch.tags.insert(scratch.tags.end(), r.tags.begin() + static_cast<long>(r.xdata_at), r.tags.end());
    } else {
      return r;
    }
    scratch.xdata_at = r.xdata_at + (scratch.tags.size() - r.tags.size());
    return scratch;
  }

  // Why a record's class could not read it: the refusal as a whole, and its
  // line and reason for a report that keeps the record.
  struct FieldError {
    std::string refusal;
    int line = 0;
    std::string why;
  };

  // Runs the object's dxfInFields over the record's fields. `rest` is set when
  // the record goes on with groups the class does not read.
  bool ReadFields(AcDbObject* obj, const Record& record, FieldError& error, bool tableHead = false,
                  int* rest = nullptr) {
    Record scratch;
    const Record& r = WithMarkers(record, tableHead, scratch);
    AcDbDxfTagFiler filer(db_, r.tags, FieldsStart(r, tableHead), r.xdata_at);
    Acad::ErrorStatus es = obj->dxfInFields(&filer);
    if (es == Acad::eOk) es = filer.filerStatus();
    if (es == Acad::eOk) {
      if (rest) *rest = filer.atEOF() ? 0 : filer.currentLine();
      return true;
    }
    std::string why = WideToUtf8(filer.errorMessage());
    // Messages from the tag layer name their line already.
    if (why.rfind("line ", 0) == 0) {
      error.refusal = why + " (in the " + r.type + " at line " + std::to_string(r.line) + ")";
      const size_t colon = why.find(": ");
      error.line = std::atoi(why.c_str() + 5);
      error.why = colon == std::string::npos ? why : why.substr(colon + 2);
      return false;
    }
    while (!why.empty() && (why[0] == '\n' || why[0] == ' ')) why.erase(0, 1);
    if (why.empty()) why = StatusText(es);
    // A value the class refuses is handed back to the filer: the line is that of the value.
    const int line = filer.currentLine() + (es == Acad::eOutOfRange ? 1 : 0);
    error.refusal = At(line, "the " + r.type + " record cannot be read: " + why);
    error.line = line;
    error.why = why;
    return false;
  }

  bool ReadFieldsOrFail(AcDbObject* obj, const Record& r, bool tableHead = false) {
    FieldError e;
    return ReadFields(obj, r, e, tableHead) || Fail(e.refusal);
  }

  // The record's extended data as items, its applications registered on the
  // way; an empty chain when it has none. False with `error` (naming the line).
  bool XDataChain(const Record& r, AcRbHolder& chain, std::string& error) {
    if (r.xdata_at >= r.tags.size()) return true;
    chain.reset(DxfTagsToChain(db_, r.tags, r.xdata_at, r.tags.size(), error));
    if (!chain.get()) return false;
    for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) {
      if (rb->restype != 1001 || db_->isAppRegistered(rb->resval.rstring)) continue;
      const std::string app = WideToUtf8(rb->resval.rstring);
      if (db_->registerApp(rb->resval.rstring) != Acad::eOk) {
        error = At(r.tags[r.xdata_at].line, "the application name \"" + app + "\" of the extended data is not valid");
        return false;
      }
      Report("app " + app, r.tags[r.xdata_at].line,
             "application " + app + " was not in the APPID table; it is registered now");
    }
    return true;
  }

  bool SetXData(AcDbObject* obj, const Record& r, const AcRbHolder& chain) {
    if (!chain.get()) return true;
    Acad::ErrorStatus es = obj->setXData(chain.get());
    if (es != Acad::eOk)
      return Fail(At(r.tags[r.xdata_at].line, "the extended data of the " + r.type + " is refused: " + StatusText(es)));
    return true;
  }

  bool ReadXData(AcDbObject* obj, const Record& r) {
    AcRbHolder chain;
    std::string error;
    if (!XDataChain(r, chain, error)) return Fail(error);
    return SetXData(obj, r, chain);
  }

  // A kept record's extended data: given to the object when the database takes
  // it, else kept as read (and said once).
  bool ReadRawXData(AcDbObject* obj, const Record& r, RawRecord& raw) {
    AcRbHolder chain;
    std::string error;
    if (!XDataChain(r, chain, error)) {
      raw.xdata_kept = true;
      Report("raw xdata " + r.type, r.tags[r.xdata_at].line,
             error.substr(error.find(": ") + 2) + "; the " + r.type + " keeps it as read");
      return true;
    }
    if (!SetXData(obj, r, chain)) return false;
    TagWriter w(raw.xdata_form);
    for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) AcDbDxfTagFiler::ItemToTags(*rb, w);
    return true;
  }

  Acad::ErrorStatus TryAdd(AcDbObject* obj, const Record& r, AcDbObjectId owner, AcDbObjectId& id) {
    Acad::ErrorStatus es = db_->addObjectWithHandle(obj, HandleFor(r), owner, id);
    if (es == Acad::eOk && r.xdict) xdicts_.push_back({id, &r});
    return es;
  }

  bool Add(AcDbObject* obj, const Record& r, AcDbObjectId owner, AcDbObjectId& id) {
    Acad::ErrorStatus es = TryAdd(obj, r, owner, id);
    if (es == Acad::eOk) return true;
    std::string what = StatusText(es);
    if (es == Acad::eDuplicateRecordName) what = "a record of that name is already in its table";
    if (es == Acad::eInvalidSymbolTableName) what = "the name is not valid for a table record";
    return Fail(At(r.line, "the " + r.type + " cannot be added: " + what));
  }

  RawRecord MakeRaw(const Record& r) {
    RawRecord raw;
    raw.type = r.type;
    const size_t start = FieldsStart(r, false);
    for (size_t k = 0; k < start; ++k) {
      const Tag& t = r.tags[k];
      if (t.code != 102) continue;
      // Copy each 102 group but the extension dictionary's, which the object carries.
      size_t end = k;
      while (end < start && !(r.tags[end].code == 102 && TrimSpaces(r.tags[end].value) == "}")) ++end;
      if (TrimSpaces(t.value) != "{ACAD_XDICTIONARY")
        for (size_t j = k; j <= end && j < start; ++j) raw.app_groups.push_back(r.tags[j]);
      k = end;
    }
    raw.body.assign(r.tags.begin() + static_cast<long>(start), r.tags.begin() + static_cast<long>(r.xdata_at));
    raw.xdata.assign(r.tags.begin() + static_cast<long>(r.xdata_at), r.tags.end());
    return raw;
  }

  // ---- tables ----
  bool ReadTable(const Table& t) {
    AcDbSymbolTable* table = nullptr;
    AcRxClass* recordClass = nullptr;
    if (t.name == "LAYER") table = new AcDbLayerTable();
    else if (t.name == "APPID") table = new AcDbRegAppTable();
    else if (t.name == "BLOCK_RECORD") table = new AcDbBlockTable();
    if (!table) {
      rawTables_.push_back(&t);
      return true;
    }
    if (!seenTables_.insert(t.name).second) {
      delete table;
      return Fail(At(t.head.line, "a second " + t.name + " table"));
    }
    recordClass = table->recordClass();
    AcDbObjectId tableId;
    {
      Opened o{table};
      if (!ReadFieldsOrFail(table, t.head, true) || !Add(table, t.head, AcDbObjectId::kNull, tableId)) return false;
      tableXData_.push_back({tableId, &t.head});
    }
    for (const Record& r : t.entries) {
      if (r.type != t.name)
        return Fail(At(r.line, "a " + r.type + " record inside the " + t.name + " table"));
      Opened o{static_cast<AcDbObject*>(recordClass->create())};
      AcDbObjectId id;
      if (!o.obj) return Fail(At(r.line, "no " + r.type + " record can be made"));
      FieldError e;
      if (!ReadFields(o.obj, r, e)) {
        // The records every drawing has cannot be stood in for by a kept copy.
        const std::string name = RecordName(r);
        if (IsFixedRecord(t.name, name)) return Fail(e.refusal);
        if (!name.empty() && !acdbIsValidSymbolName(Utf8ToWide(name).c_str()))
          e.why = "its name breaks the naming rule";
        KeepTableRecord(t, r, tableId, e.line, e.why, true);
        continue;
      }
      const Acad::ErrorStatus es = TryAdd(o.obj, r, tableId, id);
      if (es == Acad::eDuplicateRecordName) {
        KeepTableRecord(t, r, tableId, r.line, "a record of that name comes before it in the table", false);
        continue;
      }
      if (es != Acad::eOk) return Add(o.obj, r, tableId, id);  // refused, with its reason
      tableXData_.push_back({id, &r});
    }
    return true;
  }

  static std::string RecordName(const Record& r) {
    const Tag* name = r.Find(2, FieldsStart(r, false));
    return name ? DecodeControlChars(TrimSpaces(name->value)) : std::string();
  }

  static std::wstring Upper(const std::string& name) {
    std::wstring w = Utf8ToWide(name);
    for (wchar_t& c : w) c = static_cast<wchar_t>(std::towupper(c));
    return w;
  }

  static bool IsFixedRecord(const std::string& table, const std::string& name) {
    const std::wstring n = Upper(name);
    return (table == "LAYER" && n == L"0") || (table == "APPID" && n == L"ACAD") ||
           (table == "BLOCK_RECORD" && (n == L"*MODEL_SPACE" || n == L"*PAPER_SPACE"));
  }

  // A table record the database cannot hold is kept as read and written back in its table.
  // `alone` tells that no record of its name is in the database: what names it is kept as well.
  void KeepTableRecord(const Table& t, const Record& r, AcDbObjectId tableId, int line, const std::string& why,
                       bool alone) {
    Record kept = r;
    EnsureHead(kept, tableId.handle().value(), false);
    const std::string name = RecordName(r);
    std::string what = "the " + t.name + " record \"" + name + "\" cannot be used (" + why + "); it is kept as read";
    if (t.name == "LAYER" && alone) {
      what += ", and so are the entities on it";
      keptLayers_.insert(Upper(name));
    }
    if (t.name == "BLOCK_RECORD" && alone) {
      what += ", and so is its block";
      keptBlockRecords_.insert(kept.handle);
      keptBlockNames_.insert(name);
    }
    Report("table record " + t.name + " " + why, line, what);
    keptTableRecords_[t.name].push_back(std::move(kept));
  }

  bool ReadTableXData() {
    for (const auto& [id, r] : tableXData_) {
      AcDbObject* obj = nullptr;
      if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk)
        return Fail(At(r->line, "the " + r->type + " cannot be completed"));
      Opened o{obj};
      if (!ReadXData(obj, *r)) return false;
    }
    return true;
  }

  // Tables a file may lack (older versions have no BLOCK_RECORD table), made
  // before any entity needs them.
  bool EnsureTables() {
    auto table = [&](AcDbObjectId current, AcDbObject* fresh) {
      if (!current.isNull()) {
        delete fresh;
        return current;
      }
      AcDbObjectId id;
      db_->addObjectWithHandle(fresh, db_->allocateHandle(), AcDbObjectId::kNull, id);
      fresh->close();
      return id;
    };
    auto record = [&](AcDbObjectId tableId, AcDbSymbolTableRecord* rec, const ACHAR* name) {
      rec->setName(name);
      AcDbObjectId id;
      if (db_->addObjectWithHandle(rec, db_->allocateHandle(), tableId, id) == Acad::eOk) rec->close();
      else delete rec;
    };
    AcDbObjectId bt = table(db_->blockTableId(), new AcDbBlockTable());
    AcDbObjectId lt = table(db_->layerTableId(), new AcDbLayerTable());
    table(db_->regAppTableId(), new AcDbRegAppTable());
    if (db_->modelSpaceId().isNull()) record(bt, new AcDbBlockTableRecord(), ACDB_MODEL_SPACE);
    if (db_->paperSpaceId().isNull()) record(bt, new AcDbBlockTableRecord(), ACDB_PAPER_SPACE);
    if (db_->layerZero().isNull()) record(lt, new AcDbLayerTableRecord(), L"0");
    if (db_->modelSpaceId().isNull() || db_->layerZero().isNull())
      return Fail("the drawing's model space and layer 0 cannot be made");
    return true;
  }

  // ---- blocks and entities ----
  AcDbObjectId BlockRecordNamed(const std::string& name) {
    AcDbBlockTable* bt = nullptr;
    AcDbObjectId id;
    if (db_->getBlockTable(bt) == Acad::eOk) {
      bt->getAt(Utf8ToWide(name).c_str(), id);
      bt->close();
    }
    return id;
  }

  bool ReadBlock(const BlockDef& b) {
    const Tag* name = b.begin.Find(2);
    const std::string blockName = name ? DecodeControlChars(TrimSpaces(name->value)) : std::string();
    if ((b.begin.owner && keptBlockRecords_.count(b.begin.owner)) ||
        (!b.begin.owner && keptBlockNames_.count(blockName)))
      return KeepBlock(b, b.begin.owner);
    AcDbObjectId btr;
    if (b.begin.owner && handles_.count(b.begin.owner)) btr = IdOf(b.begin.owner);
    if (btr.isNull() && !blockName.empty()) btr = BlockRecordNamed(blockName);
    if (btr.isNull() && !blockName.empty()) {
      // Older files have blocks but no BLOCK_RECORD table: the record is made here.
      auto* rec = new AcDbBlockTableRecord();
      if (rec->setName(Utf8ToWide(blockName).c_str()) == Acad::eOk &&
          db_->addObjectWithHandle(rec, db_->allocateHandle(), db_->blockTableId(), btr) == Acad::eOk) {
        rec->close();
      } else {
        delete rec;
        btr.setNull();
        if (!acdbIsValidSymbolName(Utf8ToWide(blockName).c_str())) {
          Report("block name", b.begin.line,
                 "the block \"" + blockName + "\" has a name that is not valid; it is kept as read");
          return KeepBlock(b, 0);
        }
      }
    }
    if (btr.isNull() || btr.objectClass() != AcDbBlockTableRecord::desc())
      return Fail(At(b.begin.line, "the block has no record in the BLOCK_RECORD table"));
    // The markers are kept for writing back; their owner is the record found.
    Record begin = b.begin, end = b.end;
    EnsureHead(begin, btr.handle().value(), false);
    EnsureHead(end, btr.handle().value(), false);
    begin.owner = end.owner = btr.handle().value();
    markers_.push_back(std::move(begin));
    markers_.push_back(std::move(end));
    return ReadEntities(b.entities, btr);
  }

  // The entities of a block, or of the ENTITIES section (`owner` null: each names its layout).
  // `release` (the same records): each one's tags are freed once its object holds them, so a large
  // drawing is not held twice; its sub-entities are copied into it first.
  bool ReadEntities(const std::vector<Record>& records, AcDbObjectId owner, std::vector<Record>* release = nullptr) {
    for (size_t k = 0; k < records.size(); ++k) {
      const size_t subs = SubEntitiesAfter(records, k);
      if (!ReadEntity(records[k], owner.isNull() ? EntityOwner(records[k]) : owner, {records.data() + k + 1, subs}))
        return false;
      if (release)
        for (size_t j = k; j <= k + subs; ++j) Tags().swap((*release)[j].tags);
      k += subs;
    }
    return true;
  }

  // How many records after records[k] belong to it: a POLYLINE's VERTEX records, an INSERT's
  // ATTRIB records when its 66 group says they follow, and the SEQEND that closes them. A record
  // a class here reads has none: what follows it stays entities of their own.
  size_t SubEntitiesAfter(const std::vector<Record>& records, size_t k) const {
    const Record& r = records[k];
    std::string_view sub;
    if (ClassOf(r.type)) return 0;
    if (r.type == "POLYLINE") {
      sub = "VERTEX";
    } else if (r.type == "INSERT") {
      for (size_t j = 0; j < r.xdata_at && sub.empty(); ++j) {
        int64_t v = 0;
        if (r.tags[j].code == 66 && ParseInt(r.tags[j].value, 0, 1, v) && v == 1) sub = "ATTRIB";
      }
    }
    if (sub.empty()) return 0;
    size_t n = 0;
    while (k + 1 + n < records.size() && records[k + 1 + n].type == sub) ++n;
    if (k + 1 + n < records.size() && records[k + 1 + n].type == "SEQEND") ++n;
    return n;
  }

  // A block whose record the database could not take: markers and entities as read.
  bool KeepBlock(const BlockDef& b, uint64_t owner) {
    BlockDef kept = b;
    EnsureHead(kept.begin, owner, false);
    EnsureHead(kept.end, owner, false);
    for (Record& r : kept.entities) EnsureHead(r, owner, false);
    keptBlocks_.push_back(std::move(kept));
    return true;
  }

  AcDbObjectId EntityOwner(const Record& r) {
    if (r.owner && handles_.count(r.owner)) {
      AcDbObjectId id = IdOf(r.owner);
      if (id.objectClass() == AcDbBlockTableRecord::desc()) return id;
    }
    return db_->modelSpaceId();
  }

  // Counts that later groups must match, checked before any class reads them.
  bool CheckCounts(const Record& r, AcRxClass* cls) {
    if (!cls->isDerivedFrom(AcDbPolyline::desc())) return true;
    size_t k = r.FindSubclass("AcDbPolyline");
    if (k == r.tags.size()) k = 0;
    const Tag* count = nullptr;
    int64_t vertices = 0;
    for (++k; k < r.xdata_at && r.tags[k].code != 100; ++k) {
      if (r.tags[k].code == 90 && !count) count = &r.tags[k];
      if (r.tags[k].code == 10) ++vertices;
    }
    int64_t n = 0;
    if (count && ParseInt(count->value, 0, INT32_MAX, n) && n == vertices) return true;
    if (!count) return Fail(At(r.line, "the " + r.type + " has no 90 vertex count"));
    return Fail(At(count->line, "the " + r.type + " says " + std::string(TrimSpaces(count->value)) +
                                    " vertices but holds " + std::to_string(vertices)));
  }

  // The first real of groups 10 to 59 (coordinates, bulges, widths, radii,
  // angles) of the record's own data that lies beyond the limit, or nullptr.
  static const Tag* BeyondLimit(const Record& r) {
    for (size_t k = FieldsStart(r, false); k < r.xdata_at; ++k) {
      const Tag& t = r.tags[k];
      if (t.code < 10 || t.code > 59) continue;
      // Nine characters without an exponent stay below 1e9: most values need no parsing.
      if (t.value.size() <= 9 && !HasExponent(t.value)) continue;
      double v;
      if (ParseDouble(t.value, v) && !(std::fabs(v) <= vkgeo::kMaxCoordinate)) return &t;
    }
    return nullptr;
  }

  static bool HasExponent(std::string_view v) {
    for (char c : v)
      if (c == 'e' || c == 'E') return true;
    return false;
  }

  static std::string LimitText(const Tag& t) {
    return "group " + std::to_string(t.code) + " holds " + std::string(TrimSpaces(t.value).substr(0, 40)) +
           ", beyond the limit of 1e9 for coordinates and bulges";
  }

  using Subs = std::span<const Record>;

  // `subs`: the records that belong to this one, kept with it (it has no class here).
  bool ReadEntity(const Record& r, AcDbObjectId owner, Subs subs = {}) {
    AcRxClass* cls = ClassOf(r.type);
    if (cls && !cls->isDerivedFrom(AcDbEntity::desc()))
      return Fail(At(r.line, r.type + " is not an entity"));
    if (!cls) return ReadRawEntity(r, owner, subs);
    if (!CheckCounts(r, cls)) return false;
    const bool standard = cls->isStandardClass();
    if (const Tag* t = BeyondLimit(r)) {
      if (!standard) return Fail(At(t->line + 1, "the " + r.type + " record cannot be read: " + LimitText(*t)));
      Unusable(r, t->line + 1, LimitText(*t));
      return ReadRawEntity(r, owner);
    }
    const std::string layer = LayerNamed(r);
    if (!LayerUsable(layer)) {
      if (!standard)
        return Fail(At(r.line, "the " + r.type + " record cannot be read: its layer \"" + layer +
                                   "\" is not one the drawing can hold"));
      return ReadRawEntity(r, owner);
    }
    NoteMissingLayer(r, layer);
    Opened o{static_cast<AcDbObject*>(cls->create())};
    if (!o.obj) return Fail(At(r.line, "no " + r.type + " can be made"));
    FieldError e;
    int rest = 0;
    if (!ReadFields(o.obj, r, e, false, &rest)) {
      if (!standard) return Fail(e.refusal);
      o.reset();
      Unusable(r, e.line, e.why);
      return ReadRawEntity(r, owner);
    }
    if (rest && standard) {
      // Kept whole: a save writes back what this platform does not read.
      o.reset();
      Unusable(r, rest, "it goes on with groups this platform does not read");
      return ReadRawEntity(r, owner);
    }
    if (rest) Dropped(r, rest);
    AcRbHolder xdata;
    std::string error;
    if (!XDataChain(r, xdata, error)) {
      if (!standard) return Fail(error);
      o.reset();
      Unusable(r, r.tags[r.xdata_at].line, error.substr(error.find(": ") + 2));
      return ReadRawEntity(r, owner);
    }
    AcDbObjectId id;
    if (!Add(o.obj, r, owner, id) || !SetXData(o.obj, r, xdata)) return false;
    return standard || ReadsAsWritten(o.obj, r);
  }

  // An application's entity must take its values as the file gives them: one
  // that quietly takes another (a negative width as 0) would write back a
  // drawing that is not the one opened.
  bool ReadsAsWritten(AcDbObject* obj, const Record& r) {
    AcDbDxfReadBackFiler back(db_, r.tags, FieldsStart(r, false), r.xdata_at);
    if (obj->dxfOutFields(&back) != Acad::eOk || back.filerStatus() != Acad::eOk) return true;
    // Another layout than the file's leaves nothing to compare.
    const Tag* tag = back.sameGroups() ? back.differing() : nullptr;
    if (!tag) return true;
    return Fail(At(tag->line + 1, "the " + r.type + " record cannot be read: group " + std::to_string(tag->code) +
                                      " holds " + std::string(TrimSpaces(tag->value).substr(0, 40)) +
                                      ", which its class takes as " + back.written()));
  }

  std::string LayerNamed(const Record& r) {
    size_t k = r.FindSubclass("AcDbEntity");
    for (k = k == r.tags.size() ? FieldsStart(r, false) : k + 1; k < r.xdata_at && r.tags[k].code != 100; ++k)
      if (r.tags[k].code == 8) return DecodeControlChars(TrimSpaces(r.tags[k].value));
    return {};
  }

  // A layer name entities may be put on; the entities of one that breaks the
  // naming rule are kept as read, and said once per layer.
  bool LayerUsable(const std::string& name) {
    if (name.empty()) return true;
    auto [it, fresh] = layerUsable_.try_emplace(name, false);
    if (fresh) it->second = acdbIsValidSymbolName(Utf8ToWide(name).c_str()) && !keptLayers_.count(Upper(name));
    return it->second;
  }

  void NoteMissingLayer(const Record& r) { NoteMissingLayer(r, LayerNamed(r)); }
  void NoteMissingLayer(const Record& r, const std::string& name) {
    if (!LayerUsable(name)) {
      Report("layer " + name, r.line,
             "the entities on layer \"" + name + "\" are kept as read, and geometry passes over them: "
             "their layer is not one the drawing can hold");
      return;
    }
    if (name.empty() || !reportedLayers_.insert(name).second) return;
    AcDbLayerTable* lt = nullptr;
    if (db_->getLayerTable(lt) != Acad::eOk) return;
    bool has = lt->has(Utf8ToWide(name).c_str());
    lt->close();
    if (!has)
      Report("missing layer " + name, r.line,
             "layer " + name + " is not in the LAYER table; it is made with default properties");
  }

  bool ReadRawEntity(const Record& r, AcDbObjectId owner, Subs subs = {}) {
    auto* e = new AcDbRawEntity();
    Opened o{e};
    RawRecord raw = MakeRaw(r);
    KeepSubs(subs, raw);
    AcDbObjectId id;
    if (!Add(e, r, owner, id)) return false;
    raw.subs_of = id.handle().value();
    // Layer, colour and visibility, so selection and pictures treat it as the others.
    std::string layer = LayerNamed(r);
    if (layer.empty()) layer = "0";
    NoteMissingLayer(r);
    std::wstring wlayer = Utf8ToWide(layer);
    AcDbLayerTable* lt = nullptr;
    bool has = false;
    if (db_->getLayerTable(lt) == Acad::eOk) {
      has = lt->has(wlayer.c_str());
      lt->close();
    }
    if (!has && LayerUsable(layer)) {
      if (db_->getLayerTable(lt, AcDb::kForWrite) == Acad::eOk) {
        auto* rec = new AcDbLayerTableRecord();
        rec->setName(wlayer.c_str());
        if (lt->add(rec) == Acad::eOk) rec->close();
        else delete rec;
        lt->close();
      }
    }
    if (e->setLayer(wlayer.c_str(), false, true) != Acad::eOk) e->setLayer(db_->layerZero(), false, true);
    raw.layer_as_read = WideToUtf8(e->layerName().GetString());
    size_t k = r.FindSubclass("AcDbEntity");
    k = k == r.tags.size() ? FieldsStart(r, false) : k + 1;
    for (; k < r.xdata_at && r.tags[k].code != 100; ++k) {
      int64_t v;
      if (r.tags[k].code == 62 && ParseInt(r.tags[k].value, 0, 256, v))
        e->setColorIndex(static_cast<Adesk::UInt16>(v), false);
      if (r.tags[k].code == 60 && ParseInt(r.tags[k].value, 0, 1, v) && v == 1)
        e->setVisibility(AcDb::kInvisible, false);
    }
    if (!ReadRawXData(e, r, raw)) return false;
    e->setRecord(std::move(raw));
    return true;
  }

  // The records that belong to a kept entity, as read; their owner is written from the entity.
  static void KeepSubs(Subs subs, RawRecord& raw) {
    for (const Record& sub : subs) {
      SubRecord kept;
      kept.type = sub.type;
      kept.handle = sub.handle;
      const size_t start = FieldsStart(sub, false);
      bool inGroup = false;
      for (size_t k = 0; k < start; ++k) {
        const Tag& t = sub.tags[k];
        if (t.code == 102) inGroup = !TrimSpaces(t.value).empty() && TrimSpaces(t.value)[0] == '{';
        else if (!inGroup && (t.code == 5 || t.code == 330)) continue;  // written from the database
        kept.app_groups.push_back(t);
      }
      kept.rest.assign(sub.tags.begin() + static_cast<long>(start), sub.tags.end());
      raw.subs.push_back(std::move(kept));
    }
  }

  // A layout whose block record (the 330 of its AcDbLayout part) is not in the file cannot be
  // opened by other readers while its dictionary lists it. It is given the block record that
  // names it as its layout (340), else an empty one of its own, so the drawing saved is never
  // harder to read than the one opened.
  void GiveLayoutABlock(const Record& r, RawRecord& raw) {
    size_t k = 0;
    while (k < raw.body.size() && !(raw.body[k].code == 100 && TrimSpaces(raw.body[k].value) == "AcDbLayout")) ++k;
    std::string name;
    for (; k < raw.body.size() && raw.body[k].code != 330; ++k)
      if (raw.body[k].code == 1 && name.empty()) name = DecodeControlChars(TrimSpaces(raw.body[k].value));
    if (k >= raw.body.size() || !r.handle || !ListedByItsDictionary(r)) return;
    Tag& pointer = raw.body[k];
    uint64_t h = 0;
    if (!ParseHandle(pointer.value, h) || h == 0) return;
    if (auto it = handles_.find(h); it != handles_.end() && it->second->type == "BLOCK_RECORD") return;
    AcDbObjectId id = BlockRecordOfLayout(r.handle);
    std::string what;
    if (!id.isNull()) {
      what = "it is given back the block record that names it, " + FormatHandle(id.handle().value());
    } else {
      AcDbBlockTable* bt = nullptr;
      if (db_->getBlockTable(bt) != Acad::eOk) return;
      std::wstring block;
      for (int n = 0; block.empty() || bt->has(block.c_str()); ++n) block = L"*Paper_Space" + std::to_wstring(n);
      bt->close();
      auto* rec = new AcDbBlockTableRecord();
      if (rec->setName(block.c_str()) != Acad::eOk ||
          db_->addObjectWithHandle(rec, db_->allocateHandle(), db_->blockTableId(), id) != Acad::eOk) {
        delete rec;
        return;
      }
      rec->close();
      what = "it is given an empty block of its own, " + WideToUtf8(block.c_str());
    }
    Report("layout block", pointer.line + 1,
           "the LAYOUT \"" + name + "\" names " + FormatHandle(h) + " as its block record, and the file holds no "
               "block record " + FormatHandle(h) + "; " + what);
    pointer.value = FormatHandle(id.handle().value());
  }

  // Whether the dictionary that owns the record lists it.
  bool ListedByItsDictionary(const Record& r) const {
    auto it = handles_.find(r.owner);
    if (it == handles_.end() || it->second->type != "DICTIONARY") return false;
    const Record& dict = *it->second;
    for (size_t k = 0; k < dict.xdata_at; ++k) {
      uint64_t h = 0;
      if ((dict.tags[k].code == 350 || dict.tags[k].code == 360) && ParseHandle(dict.tags[k].value, h) && h == r.handle)
        return true;
    }
    return false;
  }

  // The block record in the database whose 340 names the layout, or null.
  AcDbObjectId BlockRecordOfLayout(uint64_t layout) {
    const Table* table = doc_.FindTable("BLOCK_RECORD");
    if (!table) return {};
    for (const Record& rec : table->entries) {
      const size_t from = rec.FindSubclass("AcDbBlockTableRecord");
      const Tag* t = rec.Find(340, from == rec.tags.size() ? 0 : from);
      uint64_t h = 0;
      if (!t || !ParseHandle(t->value, h) || h != layout || keptBlockRecords_.count(rec.handle)) continue;
      const AcDbObjectId id = IdOf(rec.handle);
      if (id.objectClass() == AcDbBlockTableRecord::desc()) return id;
    }
    return {};
  }

  // ---- objects ----
  bool ReadRawObject(const Record& r, AcDbObjectId owner) {
    auto* o = new AcDbRawObject();
    Opened hold{o};
    RawRecord raw = MakeRaw(r);
    if (r.type == "LAYOUT") GiveLayoutABlock(r, raw);
    AcDbObjectId id;
    if (!Add(o, r, owner, id) || !ReadRawXData(o, r, raw)) return false;
    o->setRecord(std::move(raw));
    return true;
  }

  bool ReadObject(const Record& r, bool first) {
    AcRxClass* cls = ClassOf(r.type);
    if (cls && cls->isDerivedFrom(AcDbEntity::desc())) cls = nullptr;  // an entity has no place here
    const AcDbObjectId owner = IdOf(r.owner);
    if (!cls) return ReadRawObject(r, owner);
    const bool standard = cls->isStandardClass();
    Opened o{static_cast<AcDbObject*>(cls->create())};
    if (!o.obj) return Fail(At(r.line, "no " + r.type + " can be made"));
    FieldError e;
    int rest = 0;
    AcRbHolder xdata;
    std::string error;
    if (!ReadFields(o.obj, r, e, false, &rest) || (standard && rest) || !XDataChain(r, xdata, error)) {
      const bool read = e.refusal.empty();
      if (!standard) return Fail(read ? error : e.refusal);
      o.reset();
      if (!read) Unusable(r, e.line, e.why);
      else if (rest) Unusable(r, rest, "it goes on with groups this platform does not read");
      else Unusable(r, r.tags[r.xdata_at].line, error.substr(error.find(": ") + 2));
      return ReadRawObject(r, owner);
    }
    if (rest) Dropped(r, rest);
    AcDbObjectId id;
    if (!Add(o.obj, r, owner, id) || !SetXData(o.obj, r, xdata)) return false;
    // The first object is the named objects dictionary, as every writer puts it.
    if (first && AcDbDictionary::cast(o.obj)) db_->setNamedObjectsDictionaryId(id);
    return true;
  }

  bool LinkExtensionDictionaries() {
    for (const auto& [id, r] : xdicts_) {
      auto it = handles_.find(r->xdict);
      if (it == handles_.end()) continue;  // reported as dangling by the parser
      if (it->second->type != "DICTIONARY") {
        Report("xdict " + r->type, r->line,
               "the extension dictionary of the " + r->type + " is a " + it->second->type + "; the link is dropped");
        continue;
      }
      db_->setExtensionDictionaryId(id, IdOf(r->xdict));
    }
    return true;
  }

  void SetCurrentLayer() {
    const HeaderVar* v = doc_.Header("$CLAYER");
    if (!v || v->values.empty()) return;
    AcDbLayerTable* lt = nullptr;
    if (db_->getLayerTable(lt) != Acad::eOk) return;
    AcDbObjectId id;
    lt->getAt(Utf8ToWide(DecodeControlChars(TrimSpaces(v->values[0].value))).c_str(), id);
    lt->close();
    if (!id.isNull()) db_->setClayer(id);
  }

  // A kept record is written into a current file, where every record has a
  // handle and an owner; records of older files get them here.
  void EnsureHead(Record& r, uint64_t owner, bool tableHead) {
    const int handleCode = r.type == "DIMSTYLE" ? 105 : 5;
    size_t at = tableHead && !r.tags.empty() && r.tags[0].code == 2 ? 1 : 0;
    if (!r.handle) {
      r.handle = db_->allocateHandle().value();
      r.tags.insert(r.tags.begin() + static_cast<long>(at), Tag(handleCode, FormatHandle(r.handle), r.line));
    }
    while (at < r.tags.size() && r.tags[at].code != handleCode) ++at;
    bool hasOwner = false;
    for (size_t k = 0; k < FieldsStart(r, tableHead); ++k) hasOwner |= r.tags[k].code == 330;
    if (!hasOwner) {
      r.owner = owner;
      r.tags.insert(r.tags.begin() + static_cast<long>(at + 1), Tag(330, FormatHandle(owner), r.line));
    }
    r.xdata_at = r.tags.size();
    for (size_t k = 0; k < r.tags.size(); ++k)
      if (r.tags[k].code == 1001) {
        r.xdata_at = k;
        break;
      }
  }

  Table WithHandles(const Table& t) {
    Table out = t;
    EnsureHead(out.head, 0, true);
    for (Record& r : out.entries) EnsureHead(r, out.head.handle, false);
    return out;
  }

  bool KeepLeftovers() {
    auto* lo = new AcDbDxfLeftovers();
    lo->header = doc_.header;
    for (const Record& r : doc_.classes) {
      const Tag* name = r.Find(1);
      if (name && custom_.count(std::string(TrimSpaces(name->value)))) continue;  // written from its class
      lo->classes.push_back(r);
    }
    for (const Table* t : rawTables_) lo->tables.push_back(WithHandles(*t));
    lo->table_records = std::move(keptTableRecords_);
    lo->blocks = std::move(keptBlocks_);
    lo->block_markers = std::move(markers_);
    lo->sections = doc_.other_sections;
    AcDbObjectId id;
    if (db_->addAcDbObject(id, lo) != Acad::eOk) {
      delete lo;
      return Fail("the file's remaining records cannot be kept");
    }
    lo->close();
    return true;
  }

  Document& doc_;
  AcDbDatabase* db_;
  Status& st_;
  Reports& reports_;
  std::vector<std::pair<AcDbObjectId, const Record*>> tableXData_;
  std::map<std::string, std::vector<Record>> keptTableRecords_;
  std::unordered_set<std::wstring> keptLayers_;
  std::unordered_map<std::string, bool> layerUsable_;  // by name as the entities give it; tables are read first
  std::unordered_set<uint64_t> keptBlockRecords_;
  std::unordered_set<std::string> keptBlockNames_;
  std::vector<BlockDef> keptBlocks_;
  std::unordered_map<uint64_t, const Record*> handles_;
  std::unordered_map<std::string, AcRxClass*> classes_;
  std::unordered_set<std::string> custom_;
  std::unordered_set<std::string> seenTables_;
  std::unordered_set<std::string> reportedLayers_;
  std::vector<const Table*> rawTables_;
  std::vector<Record> markers_;
  std::vector<std::pair<AcDbObjectId, const Record*>> xdicts_;
};

}  // namespace

Status ReadDrawingTags(TagStream&& tags, std::unique_ptr<AcDbDatabase>& out) {
  out.reset();
  Status st;
  Document doc;
  Reports reports;
  if (!ParseDocument(std::move(tags), doc, st.error, reports)) return st;
  auto db = std::make_unique<AcDbDatabase>(false);
  if (!Reader(doc, db.get(), st, reports).Run()) return st;
  reports.AppendTo(st.warnings);
  st.ok = true;
  out = std::move(db);
  return st;
}

Status ReadDrawing(std::string_view text, std::unique_ptr<AcDbDatabase>& out) {
  out.reset();
  TagStream tags;
  Status st;
  if (!TokenizeDrawing(text, tags, st.error)) return st;
  return ReadDrawingTags(std::move(tags), out);
}

}  // namespace dxf
