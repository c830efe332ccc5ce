// Things attached to cells and sheets: comments and their indicator, a picture, defined names, hyperlinks,
// a sheet's background.
#include <fstream>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

// A picture of 2 x 2 pixels, white on the left and red on the right, stored by the test.
std::string StorePicture(EngineTable& t) {
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
      0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
      0x0f, 0x04, 0x0c, 0x0c, 0x0c, 0x10, 0x0a, 0x00, 0x3f, 0xce, 0x07, 0xf9, 0x4e, 0x83, 0x3a,
      0x64, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  const std::string path = t.PathOf("图片.png");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
  return path;
}

const EngineRow kRows[] = {
    {"SetRangeComment",
     [](EngineTable& t) {
       Text range = "B2", comment = T("最高分");
       t.Excel().SetRangeComment(range, comment, 1);
       EXPECT_EQ(t.Read().CommentText(1, "B2"), "最高分");
       EXPECT_EQ(t.Read().CommentText(1, "B3"), "");
       Text ignored = T("不用");
       t.Excel().SetRangeComment(range, ignored, 2);  // clears
       EXPECT_EQ(t.Read().CommentText(1, "B2"), "");
     }},
    {"SetCommentIndicator",
     [](EngineTable& t) {
       // No indicator (0) hides the notes' marks in the view; the indicator alone (-1) and the indicator
       // with the comment (1) show them.
       const struct {
         int mode;
         bool shown;
       } cases[] = {{0, false}, {-1, true}, {0, false}, {1, true}};
       for (const auto& c : cases) {
         EXPECT_TRUE(t.Excel().SetCommentIndicator(c.mode)) << c.mode;
         bool shown = !c.shown;
         t.Read().ViewProperty("ShowNotes") >>= shown;
         EXPECT_EQ(shown, c.shown) << c.mode;
       }
       EXPECT_FALSE(t.Excel().SetCommentIndicator(7));
     }},
    {"AddTransparentPicture",
     [](EngineTable& t) {
       Text file = FromUtf8(StorePicture(t));
       t.Excel().AddTransparentPicture(2, file, 0xFFFFFF);
       ASSERT_EQ(t.Read().ShapeCount(2), 1);
       EXPECT_EQ(t.Read().ShapeCount(1), 0);
       const auto size = t.Read().Shape(2, 0)->getSize();  // 200 points square
       EXPECT_NEAR(size.Width, 7056, 2);
       EXPECT_NEAR(size.Height, 7056, 2);
       // The office knows no transparent colour for a picture: that last step fails.
       EXPECT_NE(AutomationLastError(), 0);
     }},
    {"AddDefinedName",
     [](EngineTable& t) {
       Text range = "a1:b3", name = T("成绩表");
       t.Excel().AddDefinedName(1, range, name);
       EXPECT_EQ(ToUtf8(range), "A1:B3");
       EXPECT_EQ(t.Read().NamedRange("成绩表"), "$数据.$A$1:$B$3");
       Text other = "B2:C4", second = T("第二");
       t.Excel().AddDefinedName(3, other, second);
       EXPECT_EQ(t.Read().NamedRange("第二"), "$第三页.$B$2:$C$4");
       EXPECT_EQ(t.Read().ActiveSheetName(), "第三页");
     }},
    {"AddHyperlink",
     [](EngineTable& t) {
       Text range = "A2", tip = T("提示"), address = "https://example.org/a", sub = "";
       t.Excel().AddHyperlink(1, range, 0, tip, address, sub);
       EXPECT_EQ(t.Read().CellLinks(1, "A2"), std::vector<std::string>{"https://example.org/a"});
       EXPECT_EQ(t.Read().CellText(1, "A2"), "张三");  // the cell's text stays, now a link
       // Kind 1: the address is the fourth text, the first the place in the document.
       Text b = "A3", place = "Sheet2!A1", unused = "", file = "https://example.org/b";
       t.Excel().AddHyperlink(1, b, 1, place, unused, unused, file);
       EXPECT_EQ(t.Read().CellLinks(1, "A3"), std::vector<std::string>{"https://example.org/b#Sheet2!A1"});
       Text c = "A4";
       t.Excel().AddHyperlink(1, c, 2, tip, address);  // no such kind: nothing
       EXPECT_TRUE(t.Read().CellLinks(1, "A4").empty());
     }},
    {"SetBackgroundPictureOnApplication",
     [](EngineTable& t) {
       Text file = FromUtf8(StorePicture(t));
       t.Excel().SetBackgroundPictureOnApplication(file);
       // The office shows no picture behind a sheet's cells: the call fails and the sheet is as it was.
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().ShapeCount(1), 0);
     }},
};

RC_ENGINE_ROWS(comments_pictures_names, kRows);

}  // namespace
}  // namespace rc::testing
