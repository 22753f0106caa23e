#pragma once
// The settings panel's contact link: "mailto:" + address + "?subject=" + the subject + "&body="
// + the body, subject and body URL-escaped (letters, digits and "-_.~" kept, a space as "%20",
// every other byte as "%XX"), so nothing in them can add fields to the link.

#include <string>
#include <string_view>

namespace sweetfall {

inline constexpr std::string_view kContactSubject = "gummyflare Games  Mail";
inline constexpr std::string_view kContactBody = "------------------------------ --\r\n";

std::string EscapeURL(std::string_view text);
std::string ContactMailLink(std::string_view address);

}  // namespace sweetfall
