/*
 * Matches search patterns against names with a greedy scan that remembers the last '*' and returns
 * to it on a mismatch. The scan steps over whole UTF-8 sequences for '?' and when sliding. Two
 * helpers prepare the search text by trimming it and capitalising a to z.
 */
#include "results/name_match.h"

namespace tallowin::results {
namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the character starting at `i`: a whole UTF-8 sequence, or one stray byte.
std::size_t charLength(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // The lead byte sets the sequence length: under 0xC0 one byte, then two, three or four. A broken
  // sequence stops at its first non-continuation byte.
  const std::size_t want = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  std::size_t n = 1;
  while (n < want && i + n < s.size() && isContinuation(s[i + n])) ++n;
  return n;
}

bool isWildcard(char c) { return c == '*' || c == '?'; }

}  // namespace

bool matchFileName(std::string_view N, std::string_view P) {
  std::size_t i = 0, j = 0, starJ = 0, starI = 0;
  bool star = false;
  while (j < P.size()) {
    if (P[j] == '?') {
      if (i >= N.size()) return false;
      i += charLength(N, i);
      ++j;
    } else if (P[j] == '*') {
      ++j;
      star = true;
      starJ = j;
      starI = i;
    } else {
      std::size_t end = j;
      while (end < P.size() && !isWildcard(P[end])) ++end;
      const std::string_view L = P.substr(j, end - j);
      j = end;
      const std::string_view R = i < N.size() ? N.substr(i) : std::string_view();
      if (star) {
        // After a star the literal may start anywhere; the first occurrence is taken, and a later
        // mismatch returns here to slide on.
        const auto p = R.find(L);
        if (p == std::string_view::npos) return false;
        i += p + L.size();
        star = false;
      } else if (R.substr(0, L.size()) == L) {
        i += L.size();
      } else {
        // No star yet, or the part after the last star failed: slide its start by one.
        j = starJ;
        starI += starI < N.size() ? charLength(N, starI) : 1;
        i = starI;
        star = true;
      }
    }
  }
  // Running out of pattern succeeds even with name left over, since the match may lie anywhere in
  // the name.
  return true;
}

std::string_view trimSearchText(std::string_view text) {
  const auto blankOrControl = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
  };
  while (!text.empty() && blankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && blankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

void capitaliseAscii(std::string_view text, std::string& out) {
  out.assign(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
}

}  // namespace tallowin::results
