/*
 * Writes each result row as one tab-separated line to the given stream. The line is built in one
 * reused string and written with a single fwrite. Numbers are formatted with std::to_chars, which
 * does not depend on the locale.
 */
#include "cli/result_printer.h"

#include <charconv>
#include <string>

namespace tallowin::cli {
namespace {

void appendNumber(std::string& out, std::int64_t v) {
  // 24 bytes hold any int64 in decimal: the longest, with its sign, is 20 characters.
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

void printRows(std::FILE* out, const engine::ResultList& rows, engine::CompareMode mode, bool withState) {
  std::string line;
  for (const engine::GMyRec& r : rows) {
    line.clear();
    appendNumber(line, r.groupNum2);
    line += '\t';
    appendNumber(line, r.size);
    line += '\t';
    // A CRC of -1 marks a row that has no CRC, and is printed as "-".
    if (r.CRC == -1) line += '-';
    else appendNumber(line, r.CRC);
    line += '\t';
    // The name is appended straight after path.str(); no separator is added here.
    line += r.path.str();
    line += r.name;
    if (mode == engine::CompareMode::kMp3Tag) {
      (line += '\t') += r.Mp3Title;
      (line += '\t') += r.Mp3Artist;
      (line += '\t') += r.Mp3Album;
    }
    if (withState) {
      line += '\t';
      appendNumber(line, r.image);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
}

}  // namespace tallowin::cli
