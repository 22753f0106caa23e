/*
 * Builds a mail link whose subject and body are percent-encoded byte by byte.
 */
#include "game/meta/contact_mail.h"

#include <cctype>

namespace sweetfall {

std::string EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // A plain char may be negative, which isalnum does not accept and which would index kHex out
    // of range; byte 0xC3 becomes "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    }
  }
  return escaped;
}

std::string ContactMailLink(std::string_view address) {
  return "mailto:" + std::string(address) + "?subject=" + EscapeURL(kContactSubject) +
         "&body=" + EscapeURL(kContactBody);
}

}  // namespace sweetfall
