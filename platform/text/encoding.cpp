// GB18030 conversions with iconv. GB18030 equals code page 936 on every GBK character and carries every
// other Unicode character too, so nothing a cell or a path holds is lost on the way through.
#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "platform/text/text.h"

namespace rc {
namespace {

std::string Convert(const char* to, const char* from, const char* data, size_t size) {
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
    // An invalid or truncated sequence: skip one byte rather than lose the rest of the text.
    ++in;
    --inLeft;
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

}  // namespace rc
