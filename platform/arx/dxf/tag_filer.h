// The group-code filer over the tags of a drawing file: each class's
// dxfOutFields writes into it and its dxfInFields reads one record's fields
// out of it. Real stand-in: values are type-checked against their codes and
// references become ids of the database being read, never followed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arx/db/filer.h"
#include "arx/dxf/dxf_tags.h"

class AcDbDxfTagFiler : public AcDbDxfFiler {
 public:
  // Writing: tags are appended to `out`.
  AcDbDxfTagFiler(AcDbDatabase* db, std::string& out);
  // Reading: yields tags[begin, end) (one record's fields). Handles in 330-369
  // become ids of `db`, made on first sight for objects that come later.
  AcDbDxfTagFiler(AcDbDatabase* db, const dxf::Tags& tags, size_t begin, size_t end);
  ~AcDbDxfTagFiler() override;

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  void resetFilerStatus() override;
  AcDbDatabase* database() const override { return db_; }
  const ACHAR* errorMessage() const override { return message_.c_str(); }

  Acad::ErrorStatus readItem(resbuf* pItem) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override { return pos_ >= end_; }
  bool atSubclassData(const ACHAR* subClassName) override;
  bool atExtendedData() override;

  Acad::ErrorStatus writeItem(const resbuf& item) override;
  using AcDbDxfFiler::writeItem;
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int precision = kDfltPrec) override;
  Acad::ErrorStatus writeString(int code, const ACHAR* value) override;
  Acad::ErrorStatus writeDouble(int code, double value, int precision = kDfltPrec) override;
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int precision = kDfltPrec) override;
  Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;
  // Writes a tag as the file spelled it (records kept raw).
  Acad::ErrorStatus writeRawTag(const dxf::Tag& tag);

  // Reading: the source line of the next tag (or of the last one at the end),
  // for messages about a record that failed.
  int currentLine() const;
  // Reading: the index in the tags of the next item.
  size_t position() const { return pos_; }

  // Converts tags[at] (and the y/z groups of a point) into `item`; strings and
  // bytes are kept in `text`/`bytes`, which must outlive the item. Returns the
  // number of tags used, 0 with `error` set when the value does not fit its code.
  static size_t TagsToItem(AcDbDatabase* db, const dxf::Tags& tags, size_t at, size_t end, resbuf& item,
                           std::wstring& text, std::string& bytes, std::string& error);
  // Appends one item in the file's form; false for a code the file cannot hold.
  static bool ItemToTags(const resbuf& item, dxf::TagWriter& w);
  // The same, appended to a tag list.
  static bool ItemToTagList(const resbuf& item, dxf::Tags& out);

 protected:
  void recordError(Acad::ErrorStatus es, const std::wstring& message) override;

 private:
  AcDbDatabase* db_;
  std::string scratch_;  // the writer's target while reading
  dxf::TagWriter writer_;
  const dxf::Tags* tags_ = nullptr;
  size_t pos_ = 0, end_ = 0, last_ = 0;
  bool canPushBack_ = false;
  std::wstring text_;
  std::string bytes_;
  Acad::ErrorStatus status_ = Acad::eOk;
  std::wstring message_;
};

// Takes what a class writes and holds it against the tags it was read from, tag by tag, without
// writing text: whether it writes the same groups in the same order, and the first number it
// writes otherwise than the file gave it. Texts, handles and bytes are held to their codes only.
class AcDbDxfReadBackFiler : public AcDbDxfFiler {
 public:
  AcDbDxfReadBackFiler(AcDbDatabase* db, const dxf::Tags& tags, size_t begin, size_t end);

  Acad::ErrorStatus filerStatus() const override { return status_; }
  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  void resetFilerStatus() override;
  AcDbDatabase* database() const override { return db_; }
  const ACHAR* errorMessage() const override { return message_.c_str(); }

  Acad::ErrorStatus readItem(resbuf*) override { return Acad::eEndOfFile; }
  Acad::ErrorStatus pushBackItem() override { return Acad::eInvalidInput; }
  bool atEOF() override { return true; }

  Acad::ErrorStatus writeItem(const resbuf& item) override;
  using AcDbDxfFiler::writeItem;
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int precision = kDfltPrec) override;
  Acad::ErrorStatus writeString(int code, const ACHAR* value) override;
  Acad::ErrorStatus writeDouble(int code, double value, int precision = kDfltPrec) override;
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int precision = kDfltPrec) override;
  Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;

  // The class wrote the tags' own groups, all of them and no more.
  bool sameGroups() const { return !otherGroups_ && at_ == end_; }
  // The first tag whose number the class writes otherwise, or nullptr; `written()` is the value
  // line a save would write for it.
  const dxf::Tag* differing() const { return differing_; }
  const std::string& written() const { return written_; }

 protected:
  void recordError(Acad::ErrorStatus es, const std::wstring& message) override;

 private:
  const dxf::Tag* Next(int code);
  void Real(int code, double v);
  void Integer(int code, int64_t v);

  AcDbDatabase* db_;
  const dxf::Tags& tags_;
  size_t at_, end_;
  bool otherGroups_ = false;
  const dxf::Tag* differing_ = nullptr;
  std::string written_;
  Acad::ErrorStatus status_ = Acad::eOk;
  std::wstring message_;
};

// Reads a chain of items (extended data, xrecord data) from tags[begin, end).
// nullptr with `error` naming the line when a value does not fit its code.
resbuf* DxfTagsToChain(AcDbDatabase* db, const dxf::Tags& tags, size_t begin, size_t end, std::string& error);
