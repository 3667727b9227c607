/*
 * Tests the conversion between a stored type setting such as ".tmp.bak" and the "*.xxx" rows of
 * the list boxes. It also tests addTypeRow, which turns a typed type into a row or a refusal
 * message. addTypeRow checks the row against its own list and against the other list, and names
 * the other list's title in the message.
 */
#include <gtest/gtest.h>

#include "settings/type_list.h"

namespace tallowin::settings {
namespace {

using Rows = std::vector<std::string>;

TEST(TypeRows, SettingAndRowsBothWays) {
  // The setting splits at dots and blanks, so "tmp .bak  .c" gives three rows, and ".." gives
  // none.
  EXPECT_EQ(typeRowsFromSetting(".tmp.bak"), (Rows{"*.tmp", "*.bak"}));
  EXPECT_EQ(typeRowsFromSetting(""), Rows{});
  EXPECT_EQ(typeRowsFromSetting(".."), Rows{});
  EXPECT_EQ(typeRowsFromSetting("tmp .bak  .c"), (Rows{"*.tmp", "*.bak", "*.c"}));
  EXPECT_EQ(typeSettingFromRows({"*.tmp", "*.bak"}), ".tmp.bak");
  EXPECT_EQ(typeSettingFromRows({}), "");
  // Converting rows to a setting and back keeps letter case.
  EXPECT_EQ(typeRowsFromSetting(typeSettingFromRows({"*.TXT", "*.mp3"})), (Rows{"*.TXT", "*.mp3"}));
}

TEST(AddTypeRow, TypedForms) {
  struct Case {
    const char* typed;
    const char* row;
    const char* message;
  };
  const Case cases[] = {
      {"txt", "*.txt", ""},
      {".txt", "*.txt", ""},
      {"*.txt", "*.txt", ""},
      {"*.*", "*.*", ""},
      {"", "", ""},
      {"*.", "", "'*.' is no a type"},
      {".", "", "File type must be as '*.xxx'"},
      {"a/b", "", "'a/b' is not the correct file type"},
      {"*.a:b", "", "'*.a:b' is not the correct file type"},
      {"a\\b", "", "'a\\b' is not the correct file type"},
      {"?", "", "'?' is not the correct file type"},
      {"x\"y", "", "'x\"y' is not the correct file type"},
      {"<>", "", "'<>' is not the correct file type"},
      {"a|b", "", "'a|b' is not the correct file type"},
  };
  for (const Case& c : cases) {
    const TypeAdd a = addTypeRow(c.typed, TypeListKind::kExclude, {}, {});
    EXPECT_EQ(a.row, c.row) << c.typed;
    EXPECT_EQ(a.message, c.message) << c.typed;
  }
}

TEST(AddTypeRow, DuplicatesInThisListAndTheOther) {
  const Rows txt{"*.bak", "*.txt"};
  // Each of the three typed forms pins its own message text.
  EXPECT_EQ(addTypeRow("txt", TypeListKind::kExclude, txt, {}).message, "*.txt already exists!");
  EXPECT_EQ(addTypeRow(".txt", TypeListKind::kExclude, txt, {}).message, "*.txt already exists!");
  EXPECT_EQ(addTypeRow("*.txt", TypeListKind::kExclude, txt, {}).message, "*.txt  already exists!");
  // Letter case counts.
  EXPECT_EQ(addTypeRow("TXT", TypeListKind::kExclude, txt, {}).row, "*.TXT");

  // A type already in the other list gives no row, and the message names that list by its title.
  const TypeAdd toExcluded = addTypeRow("*.txt", TypeListKind::kExclude, {}, txt);
  EXPECT_EQ(toExcluded.row, "");
  EXPECT_EQ(toExcluded.message, "*.txt already exists in \"Only Scan Types\"!");
  EXPECT_EQ(addTypeRow("txt", TypeListKind::kInclude, {}, txt).message,
            "*.txt already exists in \"Do Not Scan Types\"!");
  // The own list is checked first.
  EXPECT_EQ(addTypeRow("*.txt", TypeListKind::kInclude, txt, txt).message, "*.txt  already exists!");
}

}  // namespace
}  // namespace tallowin::settings
