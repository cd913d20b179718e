// The demo drawing damaged at random (seeded, so a failure replays): cut short, a byte flipped, a
// group code changed, a number made huge or not finite, lines dropped, a record doubled. Every
// damaged file either opens or is refused naming a line; one that opens saves and reopens to the
// same summary.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "arx/db/database.h"
#include "arx/dxf/dxf_file.h"
#include "drawing_io.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// One damage of the kind `seed` picks, and what it was, for the failure message.
std::string Damage(const std::string& original, unsigned seed, std::string& what) {
  std::mt19937 rng(seed);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  std::vector<std::string> lines = Lines(original);
  const size_t pairs = lines.size() / 2;
  switch (seed % 6) {
    case 0: {
      const size_t at = pick(original.size());
      what = "cut at byte " + std::to_string(at);
      return original.substr(0, at);
    }
    case 1: {
      std::string text = original;
      const size_t at = pick(text.size());
      text[at] = static_cast<char>(text[at] ^ (1 + pick(255)));
      what = "byte " + std::to_string(at) + " flipped";
      return text;
    }
    case 2: {
      static const char* const kCodes[] = {"0", "2", "5", "8", "10", "40", "42", "70", "90", "100",
                                           "102", "330", "360", "1001", "1002", "1071", "999", "7777"};
      const size_t k = 2 * pick(pairs);
      what = "group code on line " + std::to_string(k + 1) + " made " + kCodes[pick(std::size(kCodes))];
      lines[k] = what.substr(what.rfind(' ') + 1);
      return Join(lines);
    }
    case 3: {
      static const char* const kValues[] = {"1e308", "-1e308", "1e10", "1e9", "nan", "inf", "-inf", "1e400", "-0"};
      std::vector<size_t> reals;
      for (size_t k = 0; k + 1 < lines.size(); k += 2) {
        const int code = std::atoi(lines[k].c_str());
        if (code >= 10 && code <= 59) reals.push_back(k + 1);
      }
      const size_t k = reals[pick(reals.size())];
      lines[k] = kValues[pick(std::size(kValues))];
      what = "value on line " + std::to_string(k + 1) + " made " + lines[k];
      return Join(lines);
    }
    case 4: {
      const size_t k = 2 * pick(pairs);
      what = "lines " + std::to_string(k + 1) + " and " + std::to_string(k + 2) + " dropped";
      lines.erase(lines.begin() + static_cast<long>(k), lines.begin() + static_cast<long>(k) + 2);
      return Join(lines);
    }
    default: {
      // A record written twice: the same handle comes a second time.
      std::vector<size_t> starts;
      for (size_t k = 0; k + 1 < lines.size(); k += 2)
        if (lines[k] == "  0" && lines[k + 1] == "QZACWALL") starts.push_back(k);
      const size_t k = starts[pick(starts.size())];
      size_t end = k + 2;
      while (end < lines.size() && lines[end] != "  0") end += 2;
      std::vector<std::string> copy(lines.begin() + static_cast<long>(k), lines.begin() + static_cast<long>(end));
      lines.insert(lines.begin() + static_cast<long>(end), copy.begin(), copy.end());
      what = "the record at line " + std::to_string(k + 1) + " doubled";
      return Join(lines);
    }
  }
}

std::string Summary(AcDbDatabase& db) {
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  std::string text = cadhost::SummaryText(db);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return text;
}

TEST(DrawingMutation, DamagedDrawingsOpenOrAreRefusedNamingTheirLine) {
  std::ifstream in(std::string(VORNIK_TEST_DATA) + "/../examples/demo.dxf", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string demo = s.str();
  ASSERT_FALSE(demo.empty());
  const std::regex namesLine("(^|: )line [0-9]+: ");
  int opened = 0, refused = 0;
  for (unsigned seed = 1; seed <= 600; ++seed) {
    std::string what;
    const std::string text = Damage(demo, seed, what);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + what);
    std::unique_ptr<AcDbDatabase> db;
    dxf::Status st = dxf::ReadDrawing(text, db);
    if (!st.ok) {
      ++refused;
      EXPECT_FALSE(db);
      EXPECT_TRUE(std::regex_search(st.error, namesLine)) << st.error;
      continue;
    }
    ++opened;
    const std::string before = Summary(*db);
    std::string saved;
    dxf::Status written = dxf::WriteDrawing(db.get(), saved);
    ASSERT_TRUE(written.ok) << written.error;
    std::unique_ptr<AcDbDatabase> back;
    dxf::Status reread = dxf::ReadDrawing(saved, back);
    ASSERT_TRUE(reread.ok) << reread.error;
    EXPECT_EQ(Summary(*back), before);
  }
  // Both outcomes are exercised, or the damage is not doing its work.
  EXPECT_GT(opened, 50);
  EXPECT_GT(refused, 50);
}

}  // namespace
