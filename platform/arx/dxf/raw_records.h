// What a drawing file holds that this platform has no class for: records of
// unknown types (kept as objects, so handles, owners, xdata and selection work
// on them) and the rest of the file (header variables, classes, tables and
// block markers), all written back as the file spelled them.
// Real stand-in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "arx/db/entity.h"
#include "arx/dxf/dxf_document.h"

namespace dxf {

// A record that belongs to the entity before it and goes out right behind it (a VERTEX of a
// POLYLINE, an ATTRIB of an INSERT, the SEQEND that closes them): kept as read, with the entity
// as its owner.
struct SubRecord {
  std::string type;        // the record's 0 group
  uint64_t handle = 0;     // 0 when the file gave none
  Tags app_groups;         // the 102 groups, as read
  Tags rest;               // the fields after the owner and the extended data, as read
};

// A record kept as read. Only what the database holds for it (handle, owner,
// extension dictionary, xdata, layer) is rewritten from the object.
struct RawRecord {
  std::string type;        // the record's 0 group
  Tags app_groups;         // 102 groups other than {ACAD_XDICTIONARY, as read
  Tags body;               // the fields after the owner, up to the extended data
  Tags xdata;              // the extended data as read
  std::string xdata_form;  // the same as this platform writes it, to see whether it changed
  // The extended data could not be given to the object (an application name
  // the database refuses); it goes back out as read.
  bool xdata_kept = false;
  // The layer the entity was given when read (layer 0 when the file's name is
  // not a valid one); while the entity stays there, its 8 group is written as read.
  std::string layer_as_read;
  // The entity's sub-entities, in file order, and the handle the entity had when they were read:
  // a copy of the entity (another handle) writes them under handles of its own.
  std::vector<SubRecord> subs;
  uint64_t subs_of = 0;
};

}  // namespace dxf

// An entity of a type this platform does not know (HATCH, TEXT, INSERT, a class
// of an application that is not loaded ...). It draws nothing and refuses to be
// transformed, since its geometry is not understood.
class AcDbRawEntity : public AcDbEntity {
 public:
  RX_DECLARE_RUNTIME(AcDbRawEntity);
  AcDbRawEntity() = default;

  const dxf::RawRecord& record() const { return record_; }
  // Sets the tags; the entity's layer, colour and visibility follow its 8, 62 and 60 groups
  // when the caller applies them (the reader does, once the entity is in its database).
  void setRecord(dxf::RawRecord record) { record_ = std::move(record); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Writes the body as read; the layer group follows the entity's current layer.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // Takes every item the filer holds as the body.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  dxf::RawRecord record_;
};

// An object of a type this platform does not know (LAYOUT, MLINESTYLE, ...).
class AcDbRawObject : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(AcDbRawObject);
  AcDbRawObject() = default;

  const dxf::RawRecord& record() const { return record_; }
  void setRecord(dxf::RawRecord record) { record_ = std::move(record); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 private:
  dxf::RawRecord record_;
};

// The parts of a read file that are not objects of the database: kept with the
// database (as an object no file record stands for) so a save writes them back.
// The first save of a new drawing adds one too.
class AcDbDxfLeftovers : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(AcDbDxfLeftovers);
  AcDbDxfLeftovers() = default;

  std::vector<dxf::HeaderVar> header;      // every header variable, in file order
  std::vector<dxf::Record> classes;        // CLASS records of classes not registered here
  std::vector<dxf::Table> tables;          // tables without a class here (LTYPE, STYLE, VPORT ...)
  std::vector<dxf::Record> block_markers;  // BLOCK and ENDBLK records, owner = their block record
  std::vector<dxf::RawSection> sections;   // sections this reader does not structure
  // Records of the LAYER, APPID and BLOCK_RECORD tables that the database
  // cannot hold (a name that breaks the naming rule, a second record of a
  // name), by table; written after the database's own records.
  std::map<std::string, std::vector<dxf::Record>> table_records;
  // Blocks whose record is one of those, with their entities, as read.
  std::vector<dxf::BlockDef> blocks;
  // Handles the writer took for records the database has no object for (default
  // tables, block markers), so every save writes them under the same handles.
  std::map<std::string, uint64_t> reserved;
};

namespace dxf {
// The record name an object has in the file (UTF-8): a raw record's own type,
// else its class's DXF name or the nearest parent's; "" when none has one.
std::string RecordType(const AcDbObject& obj);
}  // namespace dxf
