// AutomationLastError, held per thread, and the texts of its codes.
#include "platform/automation/com_object.h"

namespace rc {
namespace {

thread_local int lastError = 0;

// Indexed by -code; index 0 (success) has no text.
const char* const kErrorTexts[] = {
    "",
    "对象为空",
    "指定对象没有调用接口",
    "未找到指定属性或方法",
    "指定对象没有类型信息",
    "提供了过多的参数",
    "该对象不是字体对象",
    "参数数据类型错误",
    "执行成功，但返回值类型不匹配",
    "参数数目错误",
    "参数类型值无效",
    "发现异常",
    "未找到指定成员",
    "不支持命名参数",
    "溢出",
    "未找到指定参数",
    "类型不匹配",
    "必需的参数数据被省略",
    "其他原因调用失败",
};

}  // namespace

int AutomationLastError() { return lastError; }

void SetAutomationLastError(int code) { lastError = code; }

Text ComObject::LastErrorText() {
  int code = lastError;
  if (code > 0 || code < -18) return Text();
  return T(kErrorTexts[-code]);
}

}  // namespace rc
