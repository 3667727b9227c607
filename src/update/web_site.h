#pragma once
// The maker's web site: update information, downloads and the pages the Help menu
// opens. Tests point the update check at a loopback server instead.

namespace tallowin::update {

inline constexpr const char* kWebSite = "http://www.tallowin.example.com";
inline constexpr const char* kReviewPage = "http://download.example.com/reviews/tallowin.html";

}  // namespace tallowin::update
