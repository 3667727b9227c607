/*
 * Tests IniDocument's parser, lookups and in-place edits. Section and key names match without
 * regard to case, and the first matching section and key win. Values are trimmed, and one matching
 * pair of quotes is removed. setValue rewrites only the key's own line. A new key goes at the end
 * of its section and a new section at the end of the file, and text() keeps the comments, junk
 * lines, byte-order mark and line ends it read.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

namespace tallowin::settings {
namespace {

TEST(IniDocumentRead, NamesIgnoreCaseAndTheFirstSectionAndKeyWin) {
  const auto doc = IniDocument::parse(
      "[CMPMODE]\r\ncmpmode=5\r\nCmpMode=6\r\n[cmpMode]\r\ncmpMode=7\r\nother=x\r\n");
  // "cmpmode=5" is the first match in the first section, so it beats CmpMode=6 and the later
  // [cmpMode] section.
  EXPECT_EQ(doc.value("cmpMode", "cmpMode"), "5");
  // Only the first section of a name is looked at, as the profile functions do.
  EXPECT_EQ(doc.value("cmpMode", "other"), "");
  EXPECT_EQ(doc.value("absent", "cmpMode"), "");
}

TEST(IniDocumentRead, ValueTextCases) {
  struct Case {
    const char* line;
    const char* value;
  };
  // Only a matching pair of quotes is removed, and the blanks inside the pair are kept. Only the
  // first '=' splits a line, and a ';' after '=' belongs to the value.
  const Case cases[] = {
      {"  key  =  some value \t", "some value"},
      {"key=\"quoted\"", "quoted"},
      {"key=' blanks kept '", " blanks kept "},
      {"key=\"only left", "\"only left"},
      {"key=\"mixed'", "\"mixed'"},
      {"key=\"", "\""},
      {"key=a=b", "a=b"},
      {"key=", ""},
      {"key = ; not a comment", "; not a comment"},
  };
  for (const Case& c : cases) {
    const auto doc = IniDocument::parse(std::string("[s]\n") + c.line + "\n");
    EXPECT_EQ(doc.value("s", "key"), c.value) << c.line;
  }
}

TEST(IniDocumentRead, CommentsAndJunkAreNotKeys) {
  // The key before any section header, the ';' lines and the junk line yield no keys. A header
  // padded with blanks inside and outside its brackets still names section s.
  const auto doc = IniDocument::parse(
      "key=outside\n;[s]\n  [ s ]  \n;key=commented\njunk line\nkey=inside\n[t\nkey=after\n");
  EXPECT_EQ(doc.value("s", "key"), "inside");
  // The key above the first header is not reachable as section "".
  EXPECT_EQ(doc.value("", "key"), "");
}

TEST(IniDocumentWrite, ChangesOnlyTheKeysLineAndKeepsEverythingElse) {
  const std::string original =
      "; my notes\r\n[Other]\r\nfoo = bar\r\n\r\n[CMPMODE]\r\n  CmpMode = 3  \r\n"
      "junk\r\n\r\n[Tail]\r\nz=1\r\n";
  auto doc = IniDocument::parse(original);
  doc.setValue("cmpMode", "cmpMode", "5");
  // The rewritten line keeps the stored spelling "CmpMode" but loses its padding. All other lines,
  // blank lines included, come back byte for byte.
  EXPECT_EQ(doc.text(),
            "; my notes\r\n[Other]\r\nfoo = bar\r\n\r\n[CMPMODE]\r\nCmpMode=5\r\n"
            "junk\r\n\r\n[Tail]\r\nz=1\r\n");
}

TEST(IniDocumentWrite, NewKeyEndsItsSectionAndNewSectionEndsTheFile) {
  auto doc = IniDocument::parse("[a]\nx=1\n\n[b]\ny=2");
  // "A" finds section [a] because names ignore case, so the new key lands after x=1 and before the
  // blank line.
  doc.setValue("A", "new", "v");
  doc.setValue("c", "k", "w");
  // The file's own line ends are kept; a missing last line end is added.
  EXPECT_EQ(doc.text(), "[a]\nx=1\nnew=v\n\n[b]\ny=2\n[c]\nk=w\n");
}

TEST(IniDocumentWrite, NewFileUsesCrLf) {
  IniDocument doc;
  doc.setValue("cmpMode", "cmpMode", "3");
  // Setting the same key twice keeps a single line.
  doc.setValue("cmpMode", "cmpMode", "3");
  EXPECT_EQ(doc.text(), "[cmpMode]\r\ncmpMode=3\r\n");
}

TEST(IniDocumentWrite, ByteOrderMarkStaysAndDoesNotHideTheFirstSection) {
  auto doc = IniDocument::parse("\xEF\xBB\xBF[s]\r\nk=1\r\n");
  EXPECT_EQ(doc.value("s", "k"), "1");
  doc.setValue("s", "k", "2");
  EXPECT_EQ(doc.text(), "\xEF\xBB\xBF[s]\r\nk=2\r\n");
}

TEST(IniDocumentWrite, ValuesReadBackAsWritten) {
  // Values with leading or trailing blanks, quotes, an '=' or nothing at all must survive a write
  // followed by a parse unchanged.
  const std::string values[] = {" lead", "trail ", "\"q\"", "'q'", "\"", "plain", "", "a=b"};
  for (const std::string& v : values) {
    IniDocument doc;
    doc.setValue("s", "k", v);
    EXPECT_EQ(IniDocument::parse(doc.text()).value("s", "k"), v) << v;
  }
}

TEST(IniDocumentWrite, LineBreaksInAValueCannotAddLines) {
  IniDocument doc;
  doc.setValue("s", "k", "a\r\n[evil]\nk=b");
  const auto back = IniDocument::parse(doc.text());
  // Each CR and each LF becomes one blank, so "\r\n" turns into two blanks and the text after it
  // stays part of the value.
  EXPECT_EQ(back.value("s", "k"), "a  [evil] k=b");
  EXPECT_EQ(back.value("evil", "k"), "");
}

}  // namespace
}  // namespace tallowin::settings
