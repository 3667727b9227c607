/*
 * Tests readId3v1 on files built in memory from audio filler followed by a 128-byte ID3v1 record.
 * A table of cases checks that the title, artist and album fields are cut at the first zero byte
 * and keep trailing blanks. It also checks that Windows-1252 bytes come back as UTF-8. A second
 * test checks that a misplaced or lower-case record gives three empty texts, as do a short,
 * unreadable or missing file.
 */
#include "engine/mp3_id3v1.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_file_system.h"

namespace tallowin::engine {
namespace {

std::string field(std::string text) {
  // Pads with zero bytes, or cuts longer text, to the fixed 30 bytes of an ID3v1 field.
  text.resize(30, '\0');
  return text;
}

// An ID3v1 record: "TAG", three 30-byte fields, then year, comment and genre.
std::string tag(const std::string& title, const std::string& artist, const std::string& album) {
  // 3 + 3 * 30 + 4 + 30, plus the genre byte added below, makes the record's 128 bytes.
  std::string t = "TAG" + field(title) + field(artist) + field(album) + "1999" + field("a comment");
  t.push_back('\x11');
  return t;
}

// Filler that holds no "TAG", so the only record found can be the appended one.
const std::string kAudio(5000, '\x55');

TEST(ReadId3v1, ReadsTheThreeFields) {
  struct Case {
    const char* name;
    std::string content;
    Mp3Texts expected;
  } cases[] = {
      {"title then zeros", kAudio + tag("Song", "", ""), {"Song", "", ""}},
      {"all three", kAudio + tag("Title", "Artist", "Album"), {"Title", "Artist", "Album"}},
      {"trailing blanks kept", kAudio + tag("Song  ", "Band ", " "), {"Song  ", "Band ", " "}},
      {"cut at the first zero", kAudio + tag(std::string("Song\0Rest", 9), "", ""), {"Song", "", ""}},
      {"full 30 bytes", kAudio + tag(std::string(30, 'T'), std::string(30, 'A'), std::string(30, 'B')),
       {std::string(30, 'T'), std::string(30, 'A'), std::string(30, 'B')}},
      {"Windows-1252", kAudio + tag("Caf\xE9", "\x80 Band", "\x93Q\x94"),
       {"Caf\xC3\xA9", "\xE2\x82\xAC Band", "\xE2\x80\x9CQ\xE2\x80\x9D"}},
      {"tag alone, exactly 128 bytes", tag("Only", "Tag", "Here"), {"Only", "Tag", "Here"}},
  };
  for (const Case& c : cases) {
    platform::FakeFileSystem fs;
    fs.addFile("/m/song.mp3", c.content);
    const Mp3Texts texts = readId3v1(fs, "/m/song.mp3");
    EXPECT_EQ(texts.title, c.expected.title) << c.name;
    EXPECT_EQ(texts.artist, c.expected.artist) << c.name;
    EXPECT_EQ(texts.album, c.expected.album) << c.name;
  }
}

TEST(ReadId3v1, NoTagGivesThreeEmptyTexts) {
  platform::FakeFileSystem fs;
  fs.addFile("/m/tagged.mp3", kAudio + tag("Song", "Band", "Album"));
  fs.addFile("/m/plain.mp3", kAudio);
  // The extra byte makes the last 128 bytes start one byte into the record, so no "TAG" appears
  // there.
  fs.addFile("/m/tag-too-early.mp3", tag("Song", "Band", "Album") + "x");
  // 127 bytes, one short of a full record.
  fs.addFile("/m/short.mp3", tag("Song", "Band", "Album").substr(0, 127));
  // The same record with its marker in lower case, so the marker must match case.
  fs.addFile("/m/lowercase.mp3", kAudio + "tag" + tag("Song", "", "").substr(3));
  fs.addFile("/m/unreadable.mp3", kAudio + tag("Song", "Band", "Album"));
  fs.failRead.insert("/m/unreadable.mp3");

  // Read after a tagged file: nothing of it may linger.
  ASSERT_EQ(readId3v1(fs, "/m/tagged.mp3").title, "Song");
  for (const char* path : {"/m/plain.mp3", "/m/tag-too-early.mp3", "/m/short.mp3", "/m/lowercase.mp3",
                           "/m/unreadable.mp3", "/m/missing.mp3"}) {
    const Mp3Texts texts = readId3v1(fs, path);
    EXPECT_TRUE(texts.title.empty() && texts.artist.empty() && texts.album.empty()) << path;
  }
}

}  // namespace
}  // namespace tallowin::engine
