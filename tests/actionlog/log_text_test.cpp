// The bytes of a log file: a new file is Windows-1252 with CR LF; a file with a
// byte-order mark is written back in its own encoding without changing a line.

#include "actionlog/log_text.h"

#include <gtest/gtest.h>

namespace tallowin::actionlog {
namespace {

using Lines = std::vector<std::string>;

TEST(LogText, SplitsOnEveryKindOfLineEnd) {
  EXPECT_EQ(splitLines(""), Lines{});
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(splitLines("a\rb\r\n\r\nc"), (Lines{"a", "b", "", "c"}));
}

TEST(LogText, NewFileIsCp1252WithCrLfAfterEveryLine) {
  const LogText text{LogEncoding::kAnsi, {"caf\xC3\xA9 \xE2\x82\xAC", "b"}};  // "café €"
  EXPECT_EQ(encodeLogText(text), "caf\xE9 \x80\r\nb\r\n");
}

TEST(LogText, WhatCp1252CannotHoldBecomesQuestionMark) {
  // Cyrillic, CJK, an emoji and a byte that is not UTF-8.
  const std::string line = "/x/\xD0\x96-\xE6\x97\xA5-\xF0\x9F\x98\x80-\xFF.txt";
  EXPECT_EQ(lineForFile(line, LogEncoding::kAnsi), "/x/?-?-?-?.txt");
  EXPECT_EQ(encodeLogText({LogEncoding::kAnsi, {line}}), "/x/?-?-?-?.txt\r\n");
}

TEST(LogText, UnicodeFilesKeepWhatCp1252CannotHold) {
  const std::string line = "/x/\xD0\x96\xF0\x9F\x98\x80";
  EXPECT_EQ(lineForFile(line, LogEncoding::kUtf8), line);
  EXPECT_EQ(lineForFile(line, LogEncoding::kUtf16Le), line);
  EXPECT_EQ(lineForFile("/x/\xFF", LogEncoding::kUtf16Be), "/x/?");
}

TEST(LogText, LineBreaksInsideALineCannotForgeAnEntry) {
  EXPECT_EQ(lineForFile("1 Delete: /a\r\nVellagrim Action:x(1)", LogEncoding::kAnsi),
            "1 Delete: /a??Vellagrim Action:x(1)");
}

struct BomCase {
  const char* name;
  std::string bytes;
  LogEncoding encoding;
};

// "Ж😀é" in a line, then a second line.
std::vector<BomCase> bomCases() {
  using namespace std::string_literals;
  return {
      {"utf-8", "\xEF\xBB\xBF\xD0\x96\xF0\x9F\x98\x80\xC3\xA9\r\nz\r\n", LogEncoding::kUtf8},
      {"utf-16le", "\xFF\xFE\x16\x04\x3D\xD8\x00\xDE\xE9\x00\r\0\n\0z\0\r\0\n\0"s,
       LogEncoding::kUtf16Le},
      {"utf-16be", "\xFE\xFF\x04\x16\xD8\x3D\xDE\x00\x00\xE9\0\r\0\n\0z\0\r\0\n"s,
       LogEncoding::kUtf16Be},
  };
}

TEST(LogText, ByteOrderMarkFilesRoundTripUnchanged) {
  for (const BomCase& c : bomCases()) {
    const LogText text = decodeLogText(c.bytes);
    EXPECT_EQ(text.encoding, c.encoding) << c.name;
    EXPECT_EQ(text.lines, (Lines{"\xD0\x96\xF0\x9F\x98\x80\xC3\xA9", "z"})) << c.name;
    EXPECT_EQ(encodeLogText(text), c.bytes) << c.name;
  }
}

TEST(LogText, FilesWithoutMarkAreCp1252AndRoundTripEveryByte) {
  std::string bytes;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') bytes += char(b);
  bytes += "\r\n";
  const LogText text = decodeLogText(bytes);
  EXPECT_EQ(text.encoding, LogEncoding::kAnsi);
  ASSERT_EQ(text.lines.size(), 1u);
  EXPECT_EQ(text.lines[0].substr(text.lines[0].size() - 2), "\xC3\xBF");  // ÿ as UTF-8
  EXPECT_EQ(encodeLogText(text), bytes);
}

TEST(LogText, LoneSurrogatesOfUtf16FilesSurviveTheRoundTrip) {
  using namespace std::string_literals;
  const std::string bytes = "\xFF\xFE\x00\xD8z\0\r\0\n\0"s;  // a high surrogate alone
  EXPECT_EQ(encodeLogText(decodeLogText(bytes)), bytes);
}

}  // namespace
}  // namespace tallowin::actionlog
