// An object whose members are declared in a table of its own: each a name, matched without regard to case,
// a kind, its parameters and the code that answers it. What it does not declare is unknown to it. And the
// readers of the arguments that code receives.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/dispatch_object.h"

namespace rc {

class DeclaredObject : public DispatchObject {
 public:
  using Handler = std::function<InvokeStatus(std::vector<InvokeArg>& args, Variant& result)>;

  std::vector<MemberInfo> FindMembers(std::string_view name) override;
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override;

 protected:
  // A member: paramCount Variant parameters, of which the first requiredCount must be given and those at
  // the positions objectParams names take objects (for a put, the last one is the value).
  void Define(std::string name, MemberKind kind, size_t paramCount, Handler handler,
              const std::vector<size_t>& objectParams = {}, size_t requiredCount = 0);
  // The code that answers the declared member of that name and kind; null when there is none.
  const Handler* HandlerOf(const MemberInfo& member) const;

 private:
  struct Member {
    MemberInfo info;
    std::string lowerName;
    Handler handler;
  };
  std::vector<Member> members_;
};

// The argument at position i, or missing when it was not given.
const Variant& ArgAt(const std::vector<InvokeArg>& args, size_t i);

// The argument at position i, or null when it was not given (omitted, missing, empty or past the end).
const Variant* GivenArg(const std::vector<InvokeArg>& args, size_t i);

// The argument's value as a string (a string as it is, anything else converted); false when it does not
// convert.
bool ArgString(const Variant& value, std::u16string& out);

}  // namespace rc
