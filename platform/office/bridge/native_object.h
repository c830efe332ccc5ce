// Our own objects over the office's native API: the members they define are answered by our code, every
// other member by the matching object of the automation object model, found on first use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/automation/declared_object.h"
#include "platform/office/bridge/any_variant.h"

namespace rc {

class OfficeSession;

class NativeObject : public DeclaredObject, public UnoBacked {
 public:
  std::vector<MemberInfo> FindMembers(std::string_view name) override;
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override;
  // The object model's counterpart travels into calls.
  css::uno::Any UnoValue() override;

  // The object model's counterpart (found once; null when there is none).
  std::shared_ptr<DispatchObject> Fallback();

 protected:
  explicit NativeObject(std::shared_ptr<OfficeSession> session) : session_(std::move(session)) {}
  // A member of ours that only passes the call on (where the member's other kinds are ours).
  void DefineForward(std::string name, MemberKind kind, size_t paramCount);
  // Finds the counterpart; Ok with result holding it (or empty).
  virtual InvokeStatus FindFallback(Variant& result) = 0;
  // Passes a call on to the counterpart's member of that name and kind.
  InvokeStatus Forward(std::string_view name, MemberKind kind, std::vector<InvokeArg>& args, Variant& result);

  std::shared_ptr<OfficeSession> session_;

 private:
  std::shared_ptr<DispatchObject> fallback_;
  bool fallbackSought_ = false;
};

// Calls name on object as the binding would for a read (property get, then method), with args by value.
InvokeStatus ReadMember(const std::shared_ptr<DispatchObject>& object, std::string_view name,
                        std::vector<Variant> args, Variant& result);

}  // namespace rc
