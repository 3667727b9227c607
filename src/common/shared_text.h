#pragma once
// An immutable text shared by many records: every file of a folder refers to one copy
// of the folder's path instead of holding its own.

#include <memory>
#include <string>
#include <string_view>

namespace tallowin {

class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text) : m_text(std::make_shared<const std::string>(std::move(text))) {}
  SharedText(const char* text) : SharedText(std::string(text)) {}

  [[nodiscard]] const std::string& str() const { return m_text ? *m_text : emptyText(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  [[nodiscard]] bool empty() const { return str().empty(); }
  friend bool operator==(const SharedText& a, const SharedText& b) { return a.str() == b.str(); }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }

 private:
  static const std::string& emptyText() {
    static const std::string kEmpty;
    return kEmpty;
  }
  std::shared_ptr<const std::string> m_text;
};

}  // namespace tallowin
