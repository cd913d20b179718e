// AcDbDatabase: one drawing's objects, their handles and ids, the standard tables (blocks with
// model space, layers, registered applications), the named objects dictionary, and the hooks
// the drawing-file module uses to read and write it, and the plan index that selections ask.
// Also the working-database service.
// REAL: handles are unique and never reused; ids stay answerable after erase and after the
// database is gone; open objects are counted so tests can check every open was closed; the plan
// index answers as a scan of model space would.
#pragma once

#include <memory>
#include <vector>

#include "arx/acad.h"
#include "arx/db/handle.h"
#include "arx/db/object.h"
#include "arx/db/objectid.h"
#include "arx/rx/runtime.h"

class AcDbBlockTable;
class AcDbLayerTable;
class AcDbRegAppTable;
class AcDbDictionary;
class AcDbEntity;
struct AcDbDatabaseImpl;

// A rectangle in the plan (world XY), edges included.
struct AcDbPlanBox {
  double minX, minY, maxX, maxY;
};

class AcDbDatabase : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcDbDatabase);

  // With buildDefaultDrawing: block table with *Model_Space and *Paper_Space, layer table with
  // layer "0" (current), registered application table with "ACAD", the named objects
  // dictionary. Without: empty (a file reader fills it, then calls completeDefaults).
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  // Deletes every object. Objects still open are reported as a fault first.
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // Adds an object that is in no database; it gets the next handle and stays open for write
  // (close it). eAlreadyInDb when it is in one already.
  Acad::ErrorStatus addAcDbObject(AcDbObject* pObj);
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& objId, AcDbObject* pObj);

  // The id of the object with this handle. With createIfNotFound an unknown handle gets an id
  // with no object yet (a forward reference while reading a file). Erased objects and unknown
  // handles give eWasErased / eKeyNotFound, with retId untouched.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound, const AcDbHandle& objHandle,
                                    Adesk::UInt32 xRefId = 0);

  // The next handle to be given out; always above every handle in use.
  AcDbHandle handseed() const;
  // Refused (eHandleInUse) below the current value, so no handle is ever given twice.
  Acad::ErrorStatus setHandseed(const AcDbHandle& value);

  AcDbObjectId blockTableId() const;
  AcDbObjectId layerTableId() const;
  AcDbObjectId regAppTableId() const;
  AcDbObjectId namedObjectsDictionaryId() const;
  AcDbObjectId modelSpaceId() const;
  AcDbObjectId paperSpaceId() const;
  AcDbObjectId currentSpaceId() const { return modelSpaceId(); }
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead) {
    return getBlockTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead) {
    return getLayerTable(table, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead) {
    return getRegAppTable(table, mode);
  }
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);

  // Layers: "0" and the current layer (where new entities go).
  AcDbObjectId layerZero() const;
  AcDbObjectId clayer() const;
  // Refused for an id that is not a live layer of this database.
  Acad::ErrorStatus setClayer(AcDbObjectId layerId);

  // Appends to model space; the entity stays open for write (close it).
  Acad::ErrorStatus appendToModelSpace(AcDbObjectId& id, AcDbEntity* entity);
  // The model-space entities in the order they were appended (erased ones left out unless asked).
  void modelSpaceIds(AcDbObjectIdArray& ids, bool includeErased = false) const;

  // The live model-space entities (as modelSpaceIds gives them) whose plan box meets the
  // rectangle, edges included, and every one that has no box, in model-space order. A box holds
  // what the entity draws and its geometric extents; the database measures an entity again once
  // it is closed from a write, erased, unerased or lost, so the answer is what a scan of model
  // space gives, less entities that cannot reach the rectangle. Callers still apply their exact
  // test. A rectangle with a coordinate that is not finite gives every entity. With `within`,
  // each id also says whether its box lies inside the rectangle (never for one without a box).
  void modelSpaceIdsMeeting(const AcDbPlanBox& rect, AcDbObjectIdArray& ids, std::vector<bool>* within = nullptr) const;

  // Registers an application name for xdata. Names: 1 to 31 bytes of UTF-8, no spaces and none
  // of <>/\":;?*|,=`. An existing name is fine (eOk).
  Acad::ErrorStatus registerApp(const ACHAR* appName);
  bool isAppRegistered(const ACHAR* appName) const;

  // Objects open now (each object counts once, however many readers it has).
  int countOpenObjects() const;
  // Objects in the database (not erased, unless asked).
  int numObjects(bool includeErased = false) const;

  // ---- Hooks of the drawing-file module ----
  // Every object present, in handle order (erased ones left out unless asked).
  void objectIdsInHandleOrder(AcDbObjectIdArray& ids, bool includeErased = false) const;
  // Adds an object read from a file under its own handle and owner (ownerId may be an id
  // made by getAcDbObjectId(.., true, ..) whose object comes later). Refused: a null
  // handle (eNullHandle), a handle already holding an object (eDuplicateHandle), an object
  // in a database (eAlreadyInDb). The object is linked where its owner needs it: a symbol
  // table record into its table (duplicate names refused with eDuplicateRecordName), an entity
  // into its block table record (in the order added); the first block, layer and regapp table
  // added become this database's tables. It stays open for write (close it).
  Acad::ErrorStatus addObjectWithHandle(AcDbObject* obj, const AcDbHandle& handle, AcDbObjectId ownerId,
                                        AcDbObjectId& outId);
  // Sets an object's extension dictionary while reading (the 360 of its ACAD_XDICTIONARY group).
  Acad::ErrorStatus setExtensionDictionaryId(AcDbObjectId objectId, AcDbObjectId xdictId);
  Acad::ErrorStatus setNamedObjectsDictionaryId(AcDbObjectId dictId);
  // Creates whatever a file lacked of the default drawing (tables, layer "0", "ACAD",
  // model and paper space, the named objects dictionary) and the layers entities named that
  // the file's table lacked, with new handles. Call it once all records are in.
  Acad::ErrorStatus completeDefaults();
  // Ids made for handles that never got an object (dangling references of a file).
  void danglingIds(AcDbObjectIdArray& ids) const;
  // Takes a handle for something the writer needs that is not an object of its own.
  AcDbHandle allocateHandle();

  // Internal.
  Adesk::UInt32 serial() const;
  AcDbDatabaseImpl& impl() const { return *impl_; }

 private:
  std::unique_ptr<AcDbDatabaseImpl> impl_;
};

// The host's services: which database commands work on.
class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(AcDbDatabase* db) { working_ = db; }

 private:
  AcDbDatabase* working_ = nullptr;
};

// Never null. The working database is null until the host (or a test) sets one; a database
// that is deleted stops being the working database.
AcDbHostApplicationServices* acdbHostApplicationServices();

// The plan box the database holds for a live model-space entity, read without opening it: false
// when there is none (open for write, erased, not in model space, nothing drawn and no extents).
bool acdbEntityPlanBox(AcDbObjectId entityId, AcDbPlanBox& box);
// Whether such an entity draws anything, as the plan index measured it when it took its box;
// false when there is no box to tell by.
bool acdbEntityDrawsInPlan(AcDbObjectId entityId, bool& draws);

// Measures what an entity draws for the plan index: its plan extents in `drawn`, false when it
// draws nothing. The editor installs the measure, since it knows how entities draw; without one
// no entity has a box and every answer of the index is the whole model space. Returns the
// measure it replaces; boxes taken with that one are dropped.
using AcDbEntityMeasure = bool (*)(AcDbEntity& entity, AcDbPlanBox& drawn);
AcDbEntityMeasure acdbSetEntityMeasure(AcDbEntityMeasure measure);

// Registers an application name in the working database: RTNORM (also when it was there),
// RTERROR for a bad name or no working database.
int acdbRegApp(const ACHAR* appName);
