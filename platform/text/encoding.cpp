// GB18030 conversions with iconv. GB18030 equals code page 936 on every GBK character and carries every
// other Unicode character too, so nothing a cell or a path holds is lost on the way through.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/text/text.h"

namespace rc {
namespace {

// U+FFFD in each target encoding: what an invalid or truncated input sequence becomes.
std::string_view Replacement(std::string_view to) {
  if (to == "UTF-8") return "\xEF\xBF\xBD";
  if (to == "UTF-16LE") return std::string_view("\xFD\xFF", 2);
  return "\x84\x31\xA4\x37";  // GB18030
}

std::string Convert(const char* to, const char* from, const char* data, size_t size) {
  const size_t unit = std::string_view(from) == "UTF-16LE" ? 2 : 1;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  std::string out(size * 4 + 16, '\0');
  char* in = const_cast<char*>(data);
  size_t inLeft = size;
  char* outPtr = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      size_t used = outPtr - out.data();
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // An invalid or truncated sequence becomes U+FFFD, so the rest of the text is kept and the damage
    // stays visible instead of silently shortening the text.
    const std::string_view mark = Replacement(to);
    size_t used = outPtr - out.data();
    if (outLeft < mark.size()) {
      out.resize(out.size() * 2 + mark.size());
      outPtr = out.data() + used;
      outLeft = out.size() - used;
    }
    std::copy(mark.begin(), mark.end(), outPtr);
    outPtr += mark.size();
    outLeft -= mark.size();
    const size_t skip = std::min(unit, inLeft);
    in += skip;
    inLeft -= skip;
  }
  out.resize(outPtr - out.data());
  iconv_close(cd);
  return out;
}

}  // namespace

Text T(std::string_view utf8) { return FromUtf8(utf8); }

std::string ToUtf8(std::string_view text) { return Convert("UTF-8", "GB18030", text.data(), text.size()); }

Text FromUtf8(std::string_view utf8) { return Convert("GB18030", "UTF-8", utf8.data(), utf8.size()); }

std::u16string ToUtf16(std::string_view text) {
  std::string bytes = Convert("UTF-16LE", "GB18030", text.data(), text.size());
  std::u16string out(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  return out;
}

Text FromUtf16(std::u16string_view utf16) {
  std::string bytes(utf16.size() * 2, '\0');
  for (size_t i = 0; i < utf16.size(); ++i) {
    bytes[2 * i] = static_cast<char>(utf16[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(utf16[i] >> 8);
  }
  return Convert("GB18030", "UTF-16LE", bytes.data(), bytes.size());
}

bool IsWellFormed(std::string_view text) {
  iconv_t cd = iconv_open("UTF-8", "GB18030");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  bool ok = true;
  while (inLeft > 0 && ok) {
    char buffer[256];
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) ok = errno == E2BIG;
  }
  iconv_close(cd);
  return ok;
}

}  // namespace rc
