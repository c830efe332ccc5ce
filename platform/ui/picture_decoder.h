// Pictures of the window descriptions decoded from memory: PNG with libpng, JPEG with libjpeg.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rc {

struct DecodedPicture {
  enum class Format { None, Bgra, Rgb };  // Bgra: 4 bytes a pixel, Rgb: 3 bytes a pixel
  Format format = Format::None;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows top down, without padding
};

// The picture in bytes, or one with Format::None when they are no PNG or JPEG picture or fail to decode.
DecodedPicture DecodePicture(std::string_view bytes);

}  // namespace rc
