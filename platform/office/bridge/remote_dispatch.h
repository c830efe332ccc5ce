// An object of the office's automation object model, late-bound through the remote Invocation service in
// "FromOLE" mode: names without regard to case, kinds and parameters from the member information.
#pragma once

#include <com/sun/star/script/XInvocation2.hpp>
#include <memory>
#include <string>

#include "platform/automation/dispatch_object.h"
#include "platform/office/bridge/any_variant.h"

namespace rc {

class OfficeSession;

class RemoteDispatch : public DispatchObject, public UnoBacked {
 public:
  // typeName is the interface type the object arrived as (value, when given, is it as it arrived); members
  // are cached per type, or per implementation where many kinds of object arrive as one type.
  RemoteDispatch(std::shared_ptr<OfficeSession> session, css::uno::Reference<css::uno::XInterface> object,
                 std::string typeName, css::uno::Any value = {});

  std::vector<MemberInfo> FindMembers(std::string_view name) override;
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override;
  css::uno::Any UnoValue() override { return value_; }

 private:
  // The Invocation adapter, made on first use (wrapping costs a call, and many objects only pass through).
  bool Adapter(css::uno::Reference<css::script::XInvocation>& adapter);
  // The key under which this object's members are cached; false when they cannot be cached.
  bool CacheKey(std::string& key);

  std::shared_ptr<OfficeSession> session_;
  css::uno::Reference<css::uno::XInterface> object_;
  std::string typeName_;
  css::uno::Any value_;
  css::uno::Reference<css::script::XInvocation> adapter_;
  css::uno::Reference<css::script::XInvocation2> info_;
  std::string cacheKey_;
  bool cacheKeySought_ = false;
  // An object that arrives as an XInvocation (the worksheet functions) answers only through it, with methods
  // found by name alone.
  bool plain_;
};

// What a name binds to when the office cannot be asked (stopped, dead or hung): every kind, so that the call
// itself is made and fails as a failed invocation rather than as an unknown name.
std::vector<MemberInfo> UnreachableMembers(std::string_view name);

}  // namespace rc
