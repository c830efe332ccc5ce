// Whatever a server throws fails that one call with -18; the caller and later calls go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "platform/automation/com_object.h"

namespace rc {
namespace {

// Binds every name as a method; throws from the lookup or from the call, as told.
class ThrowingObject : public DispatchObject {
 public:
  // An empty function means no throw, so a case fills one of the two and later clears both to let
  // the object answer again.
  std::function<void()> onFind, onInvoke;
  std::vector<MemberInfo> FindMembers(std::string_view name) override {
    if (onFind) onFind();
    return {MemberInfo{std::string(name), MemberKind::Method, {}, true}};
  }
  InvokeStatus Invoke(const MemberInfo&, std::vector<InvokeArg>&, Variant& result) override {
    if (onInvoke) onInvoke();
    // 7 tells a real answer apart from the 0 that CallNumber gives on failure.
    result = Variant::Int(7);
    return InvokeStatus::Ok;
  }
};

// Five kinds of throw, each from the lookup and from the call, make ten runs. The plain int 42
// shows that the boundary does not depend on std::exception.
TEST(FailureBoundary, AnythingAServerThrowsBecomesOtherFailureOfThatCall) {
  const std::pair<const char*, std::function<void()>> throws[] = {
      {"runtime_error", [] { throw std::runtime_error("iconv_open failed"); }},
      {"filesystem_error",
       [] {
         throw std::filesystem::filesystem_error("rename",
                                                 std::make_error_code(std::errc::permission_denied));
       }},
      {"system_error",
       [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
      {"bad_alloc", [] { throw std::bad_alloc(); }},
      {"not an exception class", [] { throw 42; }},
  };
  for (const auto& [what, thrower] : throws) {
    for (bool inLookup : {true, false}) {
      SCOPED_TRACE(std::string(what) + (inLookup ? " in the lookup" : " in the call"));
      auto object = std::make_shared<ThrowingObject>();
      (inLookup ? object->onFind : object->onInvoke) = thrower;
      ComObject com(object);
      // Starting from 0 shows that the -18 below comes from this call.
      SetAutomationLastError(0);
      EXPECT_EQ(com.CallNumber("Execute"), 0);
      EXPECT_EQ(AutomationLastError(), -18);
      EXPECT_EQ(ComObject::LastErrorText(), T("其他原因调用失败"));
      // The hook is still set, so the read fails with an empty Variant and the write with false.
      EXPECT_TRUE(com.ReadVariant("Value").IsEmpty());
      EXPECT_EQ(AutomationLastError(), -18);
      EXPECT_FALSE(com.Write("Value", Arg(1)));
      // The same object answers again once it stops throwing.
      object->onFind = object->onInvoke = nullptr;
      // A success also takes the code from -18 back to 0.
      EXPECT_EQ(com.CallNumber("Execute"), 7);
      EXPECT_EQ(AutomationLastError(), 0);
    }
  }
}

TEST(FailureBoundary, AServerThatThrowsWhileStartingIsOneThatCannotStart) {
  // The factory itself throws, before there is an object to call.
  RegisterServer("Throwing.Application", []() -> std::shared_ptr<DispatchObject> {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread");
  });
  ComObject cell;
  // -5 is a marker that must survive: a failed Create neither sets nor clears the code.
  SetAutomationLastError(-5);
  EXPECT_FALSE(ComObject::Create(cell, "Throwing.Application"));
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_EQ(AutomationLastError(), -5);
  // Without this the registration would stay for tests that run later in the process.
  UnregisterServer("Throwing.Application");
}

}  // namespace
}  // namespace rc
