/*
 * Turns PNG or JPEG bytes into tightly packed pixel rows. DecodePicture picks the decoder from the
 * leading bytes alone, and each decoder fills its result only after the library has succeeded, so
 * a failure leaves Format::None and no half-decoded pixels. PNG comes out with four bytes a pixel
 * and JPEG with three, so callers must check the format before reading.
 */
#include "platform/ui/picture_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace rc {
namespace {

DecodedPicture DecodePng(std::string_view bytes) {
  DecodedPicture out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
  image.format = PNG_FORMAT_BGRA;
  // PNG_IMAGE_SIZE depends on the format, which therefore has to be set first.
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return out;
  }
  out.format = DecodedPicture::Format::Bgra;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels = std::move(pixels);
  return out;
}

// The manager stays the first member: libjpeg hands back only a pointer to it, and OnJpegError
// casts that to the whole struct to reach the jump buffer.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg expects error_exit not to return, and its default ends the process; the jump makes a bad
// picture an ordinary failure.
void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void QuietJpegMessage(j_common_ptr) {}

// Kept free of objects with destructors between setjmp and the calls that may jump back.
bool DecodeJpegInto(std::string_view bytes, std::vector<uint8_t>& pixels, int& width, int& height) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.output_message = QuietJpegMessage;
  // Set before the decompressor is created, so that an error in the library calls below lands here
  // and releases what was allocated.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  // Must stand between reading the header, which chooses a default, and starting decompression,
  // which fixes the output size and layout.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  const size_t stride = static_cast<size_t>(width) * 3;
  pixels.resize(stride * height);
  while (info.output_scanline < info.output_height) {
    // Rows follow each other without padding: at width 5 the stride is 15, so row 2 starts at byte
    // 30.
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

DecodedPicture DecodeJpeg(std::string_view bytes) {
  DecodedPicture out;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  if (!DecodeJpegInto(bytes, pixels, width, height)) return out;
  out.format = DecodedPicture::Format::Rgb;
  out.width = width;
  out.height = height;
  out.pixels = std::move(pixels);
  return out;
}

}  // namespace

DecodedPicture DecodePicture(std::string_view bytes) {
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return DecodePng(bytes);
  if (bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8)
    return DecodeJpeg(bytes);
  return {};
}

}  // namespace rc
