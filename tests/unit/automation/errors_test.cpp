// The texts of AutomationLastError and its keeping per thread.
#include <gtest/gtest.h>

#include <thread>

#include "platform/automation/com_object.h"

namespace rc {
namespace {

TEST(LastError, EveryCodeHasItsText) {
  // Codes on either side of the table, -19 and 1, have an empty text just as 0 has.
  const std::pair<int, const char*> cases[] = {
      {0, ""},
      {-1, "对象为空"},
      {-2, "指定对象没有调用接口"},
      {-3, "未找到指定属性或方法"},
      {-4, "指定对象没有类型信息"},
      {-5, "提供了过多的参数"},
      {-6, "该对象不是字体对象"},
      {-7, "参数数据类型错误"},
      {-8, "执行成功，但返回值类型不匹配"},
      {-9, "参数数目错误"},
      {-10, "参数类型值无效"},
      {-11, "发现异常"},
      {-12, "未找到指定成员"},
      {-13, "不支持命名参数"},
      {-14, "溢出"},
      {-15, "未找到指定参数"},
      {-16, "类型不匹配"},
      {-17, "必需的参数数据被省略"},
      {-18, "其他原因调用失败"},
      {-19, ""},
      {1, ""},
  };
  for (const auto& [code, text] : cases) {
    SetAutomationLastError(code);
    EXPECT_EQ(ComObject::LastErrorText(), T(text)) << code;
    // Reading the text must not reset the code.
    EXPECT_EQ(AutomationLastError(), code);
  }
  SetAutomationLastError(-1);
  // This check does not go through T, so it also fixes the encoding in which the text is kept.
  EXPECT_EQ(ComObject::LastErrorText(), "\xB6\xD4\xCF\xF3\xCE\xAA\xBF\xD5");  // code page 936 bytes
}

TEST(LastError, IsKeptPerThread) {
  // A call on an empty ComObject fails and stores -1 for this thread.
  ComObject().Call("Quit");
  ASSERT_EQ(AutomationLastError(), -1);
  // 99 is no code the thread is expected to report, so a value never written would show.
  int seenAtStart = 99, seenAfter = 99;
  std::thread other([&] {
    seenAtStart = AutomationLastError();
    SetAutomationLastError(-5);
    seenAfter = AutomationLastError();
  });
  // The join comes before the checks because the thread writes both variables by reference.
  other.join();
  EXPECT_EQ(seenAtStart, 0);
  EXPECT_EQ(seenAfter, -5);
  EXPECT_EQ(AutomationLastError(), -1);
}

}  // namespace
}  // namespace rc
