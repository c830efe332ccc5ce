// Pictures decoded from memory: PNG to BGRA, JPEG to RGB, and nothing from bytes that are no picture.
#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/ui/picture_decoder.h"

namespace rc {
namespace {

// Encodes a small known image with Qt, hands the bytes to DecodePicture and checks the size,
// format and byte order of what comes back. Sample supplies the pixels and Encode turns them into
// PNG or JPEG bytes. The last test cuts such bytes short or fakes them and expects no picture.
std::string Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes.toStdString();
}

QImage Sample() {
  QImage image(6, 4, QImage::Format_ARGB32);
  image.fill(QColor(200, 30, 10));
  // The last pixel differs in colour and alpha, so a wrong row or channel order shows.
  image.setPixelColor(5, 3, QColor(10, 40, 250, 128));
  return image;
}

TEST(PictureDecoder, PngBecomesBgra) {
  DecodedPicture p = DecodePicture(Encode(Sample(), "PNG"));
  ASSERT_EQ(p.format, DecodedPicture::Format::Bgra);
  EXPECT_EQ(p.width, 6);
  EXPECT_EQ(p.height, 4);
  ASSERT_EQ(p.pixels.size(), 6u * 4 * 4);
  EXPECT_EQ(std::vector<int>(p.pixels.begin(), p.pixels.begin() + 4), (std::vector<int>{10, 30, 200, 255}));
  // Row 3 of 6 pixels plus column 5 is pixel 23, which starts at byte 92 of 96. Its blue stays
  // 250, so colours are not multiplied by alpha.
  const size_t last = (3 * 6 + 5) * 4;
  EXPECT_EQ(std::vector<int>(p.pixels.begin() + last, p.pixels.begin() + last + 4),
            (std::vector<int>{250, 40, 10, 128}));
}

TEST(PictureDecoder, JpegBecomesRgb) {
  // JPEG has no alpha channel, so it is dropped beforehand.
  QImage opaque = Sample().convertToFormat(QImage::Format_RGB32);
  DecodedPicture p = DecodePicture(Encode(opaque, "JPEG"));
  ASSERT_EQ(p.format, DecodedPicture::Format::Rgb);
  EXPECT_EQ(p.width, 6);
  EXPECT_EQ(p.height, 4);
  // 18 bytes a row without padding, 72 in all.
  ASSERT_EQ(p.pixels.size(), 6u * 4 * 3);
  EXPECT_NEAR(p.pixels[0], 200, 24);  // lossy, but red stays red
  EXPECT_LT(p.pixels[2], 60);
}

TEST(PictureDecoder, TheProgramsIconsDecode) {
  for (const char* path : {":/pictures/excel_icon.png", ":/pictures/word_icon.png"}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    DecodedPicture p = DecodePicture(file.readAll().toStdString());
    EXPECT_EQ(p.width, 128) << path;
    EXPECT_EQ(p.height, 128) << path;
  }
}

TEST(PictureDecoder, BrokenOrForeignBytesGiveNoPicture) {
  const std::string png = Encode(Sample(), "PNG");
  const std::string jpeg = Encode(Sample().convertToFormat(QImage::Format_RGB32), "JPEG");
  // 30 bytes end inside the PNG header chunk, and 8 are just the signature.
  for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, 30), png.substr(0, 8),
                                   jpeg.substr(0, 40), std::string("\xFF\xD8\xFF\xE0garbage", 11)}) {
    EXPECT_EQ(DecodePicture(bytes).format, DecodedPicture::Format::None) << bytes.size();
  }
}

}  // namespace
}  // namespace rc
