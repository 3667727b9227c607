/*
 * Checks conversion between Windows-1252 bytes and UTF-8: high bytes decode to their characters,
 * embedded NUL passes through, text with no Windows-1252 form becomes '?', and every byte value
 * survives a round trip.
 */
#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace tallowin {
namespace {

TEST(Cp1252, DecodesTheHighHalf) {
  EXPECT_EQ(cp1252ToUtf8("caf\xE9"), "café");
  EXPECT_EQ(cp1252ToUtf8("\x80 \x99 \x9F"), "€ ™ Ÿ");
  EXPECT_EQ(cp1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp1252, EncodesWhatItCanAndMarksTheRest) {
  EXPECT_EQ(utf8ToCp1252("café €"), "caf\xE9 \x80");
  EXPECT_EQ(utf8ToCp1252("日本"), "??");
  EXPECT_EQ(utf8ToCp1252("bad\xFF"), "bad?");
}

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace tallowin
