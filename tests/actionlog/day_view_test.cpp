// The actions list, the details of an entry and the colours of detail rows.

#include "actionlog/day_view.h"

#include <gtest/gtest.h>

#include "actionlog/log_entries.h"

namespace tallowin::actionlog {
namespace {

using Lines = std::vector<std::string>;

// Header detection ignores the case of the prefix, as the upper-case line shows; the time is taken
// from after the last "(" without the closing bracket, so brackets inside a path stay in the
// action, and the action runs from after the first ":" up to that last "(".
TEST(DayView, HeaderGivesTimeAfterLastParenAndActionAfterFirstColon) {
  struct Case {
    const char* line;
    const char* time;
    const char* action;
  } cases[] = {
      {"Vellagrim Action:Batch Delete (14:05:10)", "14:05:10", "Batch Delete "},
      {"Vellagrim Action:Delete File :  /a/(x)/b(1).jpg(2:03:22 PM)", "2:03:22 PM",
       "Delete File :  /a/(x)/b(1).jpg"},
      {"VELLAGRIM ACTION:Rename File /m/x.mp3New Name: y.mp3(09:00:01)", "09:00:01",
       "Rename File /m/x.mp3New Name: y.mp3"},
      {"Vellagrim Action:no time", "Vellagrim Action:no tim", ""},  // no "("
      {"Vellagrim Action(12:00:00)", "12:00:00", ""},               // no ":" before "("
      {"Vellagrim Action:(12:00:00)", "12:00:00", ""},
  };
  for (const Case& c : cases) {
    // ASSERT rather than EXPECT, so a line that is not taken as a header ends the test before
    // parseHeader is given a line it was never meant to read.
    ASSERT_TRUE(isHeaderLine(c.line)) << c.line;
    const ActionRow row = parseHeader(c.line);
    EXPECT_EQ(row.time, c.time) << c.line;
    EXPECT_EQ(row.action, c.action) << c.line;
  }
}

// deleteFileEntry gives a header and one detail line, so the day holds five lines, and only its
// three headers become rows; detail lines and unrelated text give none.
TEST(DayView, ActionsListHasOneRowPerHeaderInFileOrder) {
  Lines day = deleteFileEntry("/p/a.jpg", "10:00:00");
  day.push_back(batchHeader(BatchKind::kDelete, "10:00:05"));
  day.push_back(batchDeleteLine(1, "/p/b.jpg"));
  day.push_back(batchHeader(BatchKind::kRename, "10:00:09"));
  day.push_back("unrelated text");
  const auto rows = buildActions(day);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].time, "10:00:00");
  // The batch header's blank before "(" stays part of the action text.
  EXPECT_EQ(rows[1].action, "Batch Delete ");
  EXPECT_EQ(rows[2].time, "10:00:09");
}

class EntryDetails : public ::testing::Test {
 protected:
  // Two headers share 13:00:00, and a detail line of the first entry contains that time inside a
  // path, so a plain text search would land on the wrong line.
  Lines day = {
      "Vellagrim Action:Batch Delete (12:00:00)",
      "1 Delete: /snapshots/13:00:00/x",  // contains a later entry's time
      "2 Delete: /snapshots/y",
      "Vellagrim Action:Batch Delete (13:00:00)",
      "1 Delete: /z",
      "Vellagrim Action:Rename File /a/xNew Name: b(13:00:00)",
      "1 Rename File: /a/x   New Name: b",
      "Vellagrim Action:Batch Rename File (14:00:00)",
  };
};

TEST_F(EntryDetails, FoundByTheHeadersOwnTimeUpToTheNextHeader) {
  // The details are the lines after the matching header, up to the next header or the end of the
  // day.
  EXPECT_EQ(entryDetails(day, "12:00:00"), (Lines{day[1], day[2]}));
  EXPECT_EQ(entryDetails(day, "13:00:00"), Lines{"1 Delete: /z"});  // first of equal times
  // The 14:00:00 header is the last line, so nothing follows it.
  EXPECT_EQ(entryDetails(day, "14:00:00"), Lines{});                // header alone
  EXPECT_EQ(entryDetails(day, "15:00:00"), Lines{});
  // "3:00:00" occurs only inside "13:00:00", so a time has to match a header's whole bracketed
  // time, not part of it.
  EXPECT_EQ(entryDetails(day, "3:00:00"), Lines{});  // only inside other times
}

TEST_F(EntryDetails, FoundByRowTellsEqualTimesApart) {
  // The row index counts headers from 0, so row 1 is the second header (the 13:00:00 batch delete)
  // and row 2 is the rename that shares its time.
  EXPECT_EQ(entryDetailsAt(day, 1), Lines{"1 Delete: /z"});
  EXPECT_EQ(entryDetailsAt(day, 2), Lines{"1 Rename File: /a/x   New Name: b"});
  // There are only four headers (rows 0 to 3), so row 4 finds nothing.
  EXPECT_EQ(entryDetailsAt(day, 4), Lines{});
}

// The first two characters, a leading blank allowed, are read as a number: odd gives sky blue and
// even gives money green; " 7x" reads as 7, "123" as 12, while "4D", " M", blanks and empty text
// are not numbers and give white.
TEST(DayView, DetailRowColourFromTheFirstTwoCharacters) {
  struct Case {
    const char* line;
    DetailColour colour;
  } cases[] = {
      {"1 Delete: /a", DetailColour::kSkyBlue},
      {"2 Delete: /a", DetailColour::kMoneyGreen},
      {"10 Delete: /a", DetailColour::kMoneyGreen},
      {"123 Delete: /a", DetailColour::kMoneyGreen},  // read as 12
      {"9", DetailColour::kSkyBlue},
      {" 7x", DetailColour::kSkyBlue},
      {" Move to Recycle Bin: /a", DetailColour::kWhite},
      {"4Delete: /a", DetailColour::kWhite},
      {"", DetailColour::kWhite},
      {"  ", DetailColour::kWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(detailRowColour(c.line), c.colour) << '"' << c.line << '"';
  // The two colours' exact red, green and blue bytes are fixed here as well.
  const Rgb blue = rgbOf(DetailColour::kSkyBlue), green = rgbOf(DetailColour::kMoneyGreen);
  EXPECT_EQ((std::array{blue.red, blue.green, blue.blue}),
            (std::array<unsigned char, 3>{166, 202, 240}));
  EXPECT_EQ((std::array{green.red, green.green, green.blue}),
            (std::array<unsigned char, 3>{192, 220, 192}));
}

}  // namespace
}  // namespace tallowin::actionlog
