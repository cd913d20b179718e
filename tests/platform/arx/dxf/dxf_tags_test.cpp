// The tag layer: value types by code, tokenizing with line numbers, text
// decoding of older files, and the writer's number format.
#include "arx/dxf/dxf_tags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>
#include <limits>
#include <string>
#include <string_view>

namespace dxf {
namespace {

std::string Wrap(const std::string& header, const std::string& body) {
  return "  0\nSECTION\n  2\nHEADER\n" + header + "  0\nENDSEC\n" + body + "  0\nEOF\n";
}

TEST(DxfTags, TypesFollowCodeRanges) {
  struct Case { int code; bool valid; ValueType type; } cases[] = {
      {0, true, ValueType::kString},    {5, true, ValueType::kHandle},   {10, true, ValueType::kDouble},
      {62, true, ValueType::kInt16},    {90, true, ValueType::kInt32},   {100, true, ValueType::kString},
      {160, true, ValueType::kInt64},   {290, true, ValueType::kInt16},  {310, true, ValueType::kBinary},
      {330, true, ValueType::kHandle},  {360, true, ValueType::kHandle}, {999, true, ValueType::kComment},
      {1004, true, ValueType::kBinary}, {1005, true, ValueType::kHandle}, {1071, true, ValueType::kInt32},
      {-1, false, {}},                  {80, false, {}},                 {1072, false, {}},
  };
  for (const Case& c : cases) {
    ValueType t{};
    EXPECT_EQ(TypeOfCode(c.code, t), c.valid) << c.code;
    // For a refused code the type is not compared, so the empty type in those rows is a filler.
    if (c.valid) {
      EXPECT_EQ(t, c.type) << c.code;
    }
  }
}

TEST(DxfTags, TokenizesPaddedCodesLineEndsAndComments) {
  std::string text = "\xEF\xBB\xBF  0\r\nSECTION\r\n999\r\na comment\r\n  2\r\nENTITIES\r\n 10\r\n  1.5 \r\n"
                     "  0\r\nENDSEC\r\n  0\r\nEOF\r\nanything after the end\r\n";
  Tags tags;
  std::string error;
  ASSERT_TRUE(TokenizeDrawing(text, tags, error)) << error;
  // SECTION, ENTITIES, the real and ENDSEC remain. The 999 comment is dropped, and EOF ends the
  // reading without becoming a tag.
  ASSERT_EQ(tags.size(), 4u);
  EXPECT_EQ(tags[1], Tag(2, "ENTITIES"));
  // A tag's line is that of its group code, counted in the file: the two lines of the dropped
  // comment still count.
  EXPECT_EQ(tags[1].line, 5);
  EXPECT_EQ(tags[2], Tag(10, "  1.5 "));  // kept as spelled, so unknown records write back unchanged
}

TEST(DxfTags, RefusesBadLinesNamingTheLine) {
  struct Case { const char* name; std::string text; std::string error; } cases[] = {
      {"code not a number", "  0\nSECTION\nabc\nHEADER\n", "line 3: group code \"abc\""},
      {"code out of range", "  0\nSECTION\n  2000\nx\n", "line 3: group code 2000 is not a valid code"},
      {"no value line", "  0\nSECTION\n  2", "line 3: group code 2 has no value line"},
      {"no EOF", "  0\nSECTION\n  2\nENTITIES\n", "line 5: the file ends before \"0 EOF\""},
      {"real", "  0\nSECTION\n 10\n1.5.2\n  0\nEOF\n", "line 4: group 10 needs a real number"},
      {"not finite", "  0\nSECTION\n 40\nnan\n  0\nEOF\n", "line 4: group 40 needs a real number"},
      {"int16 overflow", "  0\nSECTION\n 70\n40000\n  0\nEOF\n", "line 4: group 70 needs a 16-bit integer"},
      // Pointer groups of a record are checked by the record reader; extended data here.
      {"handle", "  0\nSECTION\n1005\nXYZ\n  0\nEOF\n", "line 4: group 1005 needs a hexadecimal handle"},
      {"binary", "  0\nSECTION\n310\nABC\n  0\nEOF\n", "line 4: group 310 needs hexadecimal bytes"},
      {"utf-8", Wrap("  9\n$ACADVER\n  1\nAC1021\n", "  1\n\xC3\x28\n"), "line 12: text is not valid UTF-8"},
  };
  for (const Case& c : cases) {
    Tags tags;
    std::string error;
    EXPECT_FALSE(TokenizeDrawing(c.text, tags, error)) << c.name;
    // With start 0, rfind can match only at the beginning, so this is a prefix test: the message
    // may go on after the expected words.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
  }
}

// Of several faults in a file the one said is a bad line wherever it lies, else the first value
// that does not fit, in a file of any version, whole or read piece by piece.
TEST(DxfTags, TheFirstFaultOfAFileIsTheOneSaid) {
  const std::string bad10 = " 10\n1,5\n", bad70 = " 70\n40000\n", badText = "  1\n\xC3\x28\n";
  // XYZ is no hexadecimal handle, yet the tokenizer lets it pass under 330, so the fault said is
  // the one after it.
  const std::string goodText = "  8\n\xE7\x8E\xB0\n", pointer = "330\nXYZ\n", badCode = " 1x\n1\n";
  // `older`: the fault said in an older file, which takes bytes that are not UTF-8 as Latin-1.
  struct Case { const char* name; std::string body; const char* error; const char* older; } cases[] = {
      {"two bad numbers", "  0\nLINE\n" + bad70 + goodText + bad10, "line 14: group 70 needs a 16-bit integer",
       "line 14: group 70 needs a 16-bit integer"},
      {"a bad number, then a bad line", "  0\nLINE\n" + bad10 + badCode, "line 15: group code \"1x\"",
       "line 15: group code \"1x\""},
      {"a bad number after a pointer that is no handle", "  0\nLINE\n" + pointer + bad10,
       "line 16: group 10 needs a real number", "line 16: group 10 needs a real number"},
      {"text that is not UTF-8, then a bad number", "  0\nLINE\n" + badText + bad10,
       "line 14: text is not valid UTF-8", "line 16: group 10 needs a real number"},
      {"a bad number, then text that is not UTF-8", "  0\nLINE\n" + bad10 + badText,
       "line 14: group 10 needs a real number", "line 14: group 10 needs a real number"},
      {"good text", "  0\nLINE\n" + goodText + pointer, nullptr, nullptr},
  };
  for (const bool older : {false, true}) {
    for (const Case& c : cases) {
      // The version decides how text is judged: under AC1021 the bytes C3 28 are a fault, under
      // AC1015 they pass as Latin-1 and the bad real after them becomes the first fault.
      const std::string text = Wrap(std::string("  9\n$ACADVER\n  1\n") + (older ? "AC1015" : "AC1021") + "\n", c.body);
      const std::string what = std::string(c.name) + (older ? " in an older file" : "");
      Tags whole;
      std::string error;
      const bool ok = TokenizeDrawing(text, whole, error);
      TagStream tags;
      DrawingTokenizer tokenizer(tags);
      tokenizer.Feed(text);
      EXPECT_EQ(tokenizer.Finish(), ok) << what;
      EXPECT_EQ(tokenizer.error(), error) << what;
      const char* expected = older ? c.older : c.error;
      EXPECT_EQ(ok, expected == nullptr) << what << ": " << error;
      if (expected) {
        EXPECT_EQ(error.rfind(expected, 0), 0u) << what << ": " << error;
        continue;
      }
      // Six tags come from Wrap and LINE, so the body's own two are at 6 and 7. The good text is
      // valid UTF-8 and comes through unchanged in the older file too.
      ASSERT_EQ(whole.size(), 8u) << what;
      EXPECT_EQ(whole[6], Tag(8, "\xE7\x8E\xB0")) << what;
      EXPECT_EQ(whole[7], Tag(330, "XYZ")) << what;
    }
  }
}

// A file read piece by piece gives the tags and the error of the whole text, wherever the
// pieces are cut: inside a line, between the two bytes of a line end, inside the byte order mark.
TEST(DxfTags, PiecesOfAFileGiveWhatTheWholeTextGives) {
  const std::string texts[] = {
      "\xEF\xBB\xBF  0\r\nSECTION\r\n999\r\na comment\r\n  2\r\nENTITIES\r\n 10\r\n  1.5 \r\n  0\r\nENDSEC\r\n"
      "  0\r\nEOF\r\nanything after the end\r\n",
      Wrap("  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n", "  8\n\xCF\xD6\xBD\xBD\n"),
      "  0\nSECTION\nabc\nHEADER\n",
      "  0\nSECTION\n  2",
      "  0\nSECTION\n  2\nENTITIES\n",
      "  0\nSECTION\n 70\n40000\n  0\nEOF\n",
      "  0\nSECTION\n  0\nEOF",
      "\xEF\xBB",
      "",
  };
  for (const std::string& text : texts) {
    Tags whole;
    std::string wholeError;
    const bool ok = TokenizeDrawing(text, whole, wholeError);
    // The last size exceeds the text, so everything goes in as one piece. For the empty text the
    // loop runs once without calling Feed, and Finish alone must match.
    for (size_t piece = 1; piece <= text.size() + 1; ++piece) {
      TagStream tags;
      DrawingTokenizer tokenizer(tags);
      for (size_t at = 0; at < text.size(); at += piece) tokenizer.Feed(std::string_view(text).substr(at, piece));
      const std::string what = "piece " + std::to_string(piece) + " of \"" + text.substr(0, 20) + "\"";
      EXPECT_EQ(tokenizer.Finish(), ok) << what;
      EXPECT_EQ(tokenizer.error(), wholeError) << what;
      if (!ok) continue;
      ASSERT_EQ(tags.size(), whole.size()) << what;
      for (size_t k = 0; k < whole.size(); ++k) {
        EXPECT_EQ(tags[k], whole[k]) << what << ", tag " << k;
        // Tag equality leaves the line out, as a read tag equals one built without a line, so the
        // line needs its own check.
        EXPECT_EQ(tags[k].line, whole[k].line) << what << ", tag " << k;
      }
    }
  }
}

TEST(DxfTags, DecodesTextOfOlderFiles) {
  // CF D6 and BD BD are two double-byte characters that become three UTF-8 bytes each. The \M+5
  // escape spells the same CF D6 in hexadecimal and gives the same character with no code page in
  // the header. The surrogates join into one character: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  // In the malformed escape G is no hexadecimal digit, so the text stays as it is.
  struct Case { const char* name; std::string header; std::string value; std::string expected; } cases[] = {
      {"code page 936", "  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_936\n", "\xCF\xD6\xBD\xBD",
       "\xE7\x8E\xB0\xE6\xB5\x87"},  // 现浇
      {"unicode escape", "  9\n$ACADVER\n  1\nAC1015\n", "QZ_\\U+73B0\\U+6D47", "QZ_\xE7\x8E\xB0\xE6\xB5\x87"},
      {"multibyte escape", "  9\n$ACADVER\n  1\nAC1015\n", "\\M+5CFD6", "\xE7\x8E\xB0"},
      {"surrogate pair", "  9\n$ACADVER\n  1\nAC1015\n", "\\U+D83D\\U+DE00", "\xF0\x9F\x98\x80"},
      {"malformed escape kept", "  9\n$ACADVER\n  1\nAC1015\n", "a\\U+12G4", "a\\U+12G4"},
      {"latin-1 without code page", "  9\n$ACADVER\n  1\nAC1009\n", "caf\xE9", "caf\xC3\xA9"},
      {"escapes are text in UTF-8 files", "  9\n$ACADVER\n  1\nAC1021\n", "\\U+73B0", "\\U+73B0"},
  };
  for (const Case& c : cases) {
    Tags tags;
    std::string error;
    ASSERT_TRUE(TokenizeDrawing(Wrap(c.header, "  8\n" + c.value + "\n"), tags, error)) << c.name << ": " << error;
    // The value under test is the last tag, since EOF is not stored.
    EXPECT_EQ(tags.back().value, c.expected) << c.name;
  }
}

TEST(DxfTags, UnknownCodePageIsRefused) {
  Tags tags;
  std::string error;
  EXPECT_FALSE(TokenizeDrawing(Wrap("  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_9999\n", ""), tags, error));
  EXPECT_EQ(error, "line 12: the code page \"ANSI_9999\" of the file is not known");
}

TEST(DxfTags, DoublesReadBackExactly) {
  const double values[] = {0.0, -0.0, 0.1, 1.0 / 3.0, -123456789.123456789, 1e-300, 6.02214076e23,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
  for (double v : values) {
    std::string s = FormatDouble(v);
    double back;
    ASSERT_TRUE(ParseDouble(s, back)) << s;
    // -0.0 == 0.0 holds, so the equality below would miss a lost minus sign.
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << s;
    EXPECT_EQ(back, v) << s;
  }
  EXPECT_EQ(FormatDouble(100.0), "100.0");
  EXPECT_EQ(FormatDouble(0.5), "0.5");
}

// The tokenizer takes a real exactly when ParseDouble does, for the plain forms it checks
// without converting and for every form beside them.
TEST(DxfTags, RealsAreCheckedAsTheyParse) {
  // The list holds no expected results: ParseDouble is the measure, so a change to what it takes
  // must be matched in the tokenizer's own check. 1e999 is beyond the range of a double.
  const char* const values[] = {"12", "-12.5", "+3", "3000.0", " 7 ", "0.000", "1.", ".5", "-.5", "1e5", "-",
                                "+", "+-1", "1.2.3", "12a", "1e999", "nan", "inf", "0x10", "--1", "1 2",
                                "123456789012345678901234567890123456789012345678901234567890.12345"};
  for (const char* v : values) {
    Tags tags;
    std::string error;
    double d;
    const bool read =
        TokenizeDrawing(Wrap("", std::string("  0\nSECTION\n  2\nENTITIES\n 40\n") + v + "\n  0\nENDSEC\n"), tags, error);
    EXPECT_EQ(read, ParseDouble(v, d)) << v;
    if (!read) {
      // A refusal counts as agreement only for this reason, so a fault in the surrounding lines
      // cannot pass for one in the real.
      EXPECT_NE(error.find("group 40 needs a real number"), std::string::npos) << error;
    }
  }
}

// Short values are held in the tag itself and long ones apart: each length either side of the
// change keeps its text through tokenizing, copies, moves and assignments.
TEST(DxfTags, ValuesOfEveryLengthKeepTheirText) {
  const std::string values[] = {"", "7", std::string(14, 'a'), std::string(15, 'b'), std::string(16, 'c'),
                                std::string(17, 'd'), "\xE5\xA2\x99\xE4\xBD\x93 and a wall's long name",
                                std::string(5000, 'e')};
  for (const std::string& v : values) {
    Tags tags;
    std::string error;
    ASSERT_TRUE(TokenizeDrawing(Wrap("", "  0\nSECTION\n  2\nENTITIES\n  1\n" + v + "\n  0\nENDSEC\n"), tags, error))
        << error;
    const Tag* read = nullptr;
    for (const Tag& t : tags)
      if (t.code == 1) read = &t;
    ASSERT_NE(read, nullptr) << v.size();
    EXPECT_EQ(read->value.size(), v.size());
    EXPECT_EQ(std::string(read->value), v);
    // The text goes from *read to copy to moved to other. At the end other must still equal *read,
    // so neither the copy nor the moves may disturb the source.
    Tag copy = *read;
    Tag moved = std::move(copy);
    EXPECT_EQ(std::string_view(moved.value), v);
    Tag other(1, "x");
    other = moved;
    other.value = other.value.str() + "!";  // assigned from a text that outlives the old value
    EXPECT_EQ(other.value, v + "!");
    other = std::move(moved);
    EXPECT_EQ(other.value, v);
    EXPECT_EQ(other, *read);
    other = other;  // NOLINT: assigning a tag to itself keeps it
    EXPECT_EQ(other.value, v);
  }
}

// Short decimals are read by a shortcut: each must give the very double a full conversion gives.
TEST(DxfTags, ShortDecimalsReadAsAFullConversionReadsThem) {
  // The last texts go past what a double holds exactly. 9007199254740993 is 2^53 + 1, halfway
  // between two doubles, and 4503599627370497.5 is halfway too, so both test the rounding of ties.
  std::vector<std::string> texts = {"0.1", "-0.0", "0", "-0", "5", "3000.0", "0.3", "2.675", "123456789012345",
                                    "-99999999999999.9", "1.00000000000001", "0.000000000000001",
                                    "1234567890123456", "9007199254740993", "4503599627370497.5"};
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937_64 random(23);
  for (int i = 0; i < 20000; ++i) {
    // A point of 0 or of digits writes no point, so whole numbers occur too: with 3 digits, 1 and
    // 2 give forms like 4.07 and 40.7, while 0 and 3 give 407.
    const int digits = 1 + static_cast<int>(random() % 15), point = static_cast<int>(random() % (digits + 1));
    std::string t = random() % 2 ? "-" : "";
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) t += '.';
      t += static_cast<char>('0' + random() % 10);
    }
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    double read = 0;
    ASSERT_TRUE(ParseDouble(t, read)) << t;
    const double full = std::strtod(t.c_str(), nullptr);
    // Comparing bytes catches a difference in the last bit and tells -0.0 from 0.0, which == takes
    // as equal.
    EXPECT_EQ(std::memcmp(&read, &full, sizeof read), 0) << t << " " << read << " " << full;
  }
}

// Short integers are read in place; every text must give what the full conversion gives.
TEST(DxfTags, IntegersReadInPlaceAsAFullConversionReadsThem) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
  // The rows step over the limits: 32767 passes and 32768 fails, -32768 passes and -32769 fails.
  // Eighteen digits fit in 64 bits whatever they are; nineteen may not, as 9223372036854775808
  // shows. Where ok is false the value is not compared.
  struct Case { const char* text; int64_t min, max; bool ok; int64_t value; } cases[] = {
      {"0", -32768, 32767, true, 0},          {" 7 ", -32768, 32767, true, 7},
      {"+5", -32768, 32767, true, 5},         {"-0", -32768, 32767, true, 0},
      {"007", -32768, 32767, true, 7},        {"32767", -32768, 32767, true, 32767},
      {"32768", -32768, 32767, false, 0},     {"-32768", -32768, 32767, true, -32768},
      {"-32769", -32768, 32767, false, 0},    {"123456789012345678", kMin, kMax, true, 123456789012345678},
      {"-123456789012345678", kMin, kMax, true, -123456789012345678},
      {"9223372036854775807", kMin, kMax, true, kMax}, {"-9223372036854775808", kMin, kMax, true, kMin},
      {"9223372036854775808", kMin, kMax, false, 0},   {"99999999999999999999", kMin, kMax, false, 0},
      {"", kMin, kMax, false, 0},             {"-", kMin, kMax, false, 0},
      {"+", kMin, kMax, false, 0},            {"--1", kMin, kMax, false, 0},
      {"+-1", kMin, kMax, true, -1},          {"1.5", kMin, kMax, false, 0},
      {"1e3", kMin, kMax, false, 0},          {"12a", kMin, kMax, false, 0},
      {"1 2", kMin, kMax, false, 0},          {"0x10", kMin, kMax, false, 0},
  };
  for (const Case& c : cases) {
    int64_t v = 0;
    EXPECT_EQ(ParseInt(c.text, c.min, c.max, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(DxfTags, WriterRightAlignsCodes) {
  std::string out;
  TagWriter w(out);
  w.String(0, "LINE");
  w.Handle(5, 0x2F);
  w.Point(10, 1.0, 2.5, 0.0);
  w.Int(1071, -7);
  // Codes are padded to three places, and a four-digit code is written whole. Point spreads its
  // coordinates over the code, the code + 10 and the code + 20. The text is complete after the
  // last call, with nothing to flush.
  EXPECT_EQ(out, "  0\nLINE\n  5\n2F\n 10\n1.0\n 20\n2.5\n 30\n0.0\n1071\n-7\n");
}

}  // namespace
}  // namespace dxf
