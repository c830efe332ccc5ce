/*
 * Names are resolved against the declared members first and against the counterpart second, both
 * when a member is looked up and when it is called. FindMembers yields the descriptions that
 * Invoke later receives, and a description without a handler here is passed on to the counterpart.
 * If there is no counterpart, the state of the process decides between an unknown member and a
 * dead office.
 */
#include "platform/office/bridge/native_object.h"

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/remote_dispatch.h"

namespace rc {

// FindMembers stops at a name with any declared member, so the counterpart's other kinds of that
// name would be hidden. Forwarding them explicitly makes them reachable again.
void NativeObject::DefineForward(std::string name, MemberKind kind, size_t paramCount) {
  Define(name, kind, paramCount, [this, name, kind](std::vector<InvokeArg>& args, Variant& result) {
    return Forward(name, kind, args, result);
  });
}

std::vector<MemberInfo> NativeObject::FindMembers(std::string_view name) {
  std::vector<MemberInfo> members = DeclaredObject::FindMembers(name);
  if (!members.empty()) return members;
  auto fallback = Fallback();
  if (fallback) return fallback->FindMembers(name);
  // With a dead office the name still resolves, so the caller gets Other from Invoke instead of
  // being told that the member does not exist.
  return session_->Process().Alive() ? members : UnreachableMembers(name);
}

InvokeStatus NativeObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) {
  if (const Handler* handler = HandlerOf(member)) return (*handler)(args, result);
  auto fallback = Fallback();
  if (!fallback) return session_->Process().Alive() ? InvokeStatus::MemberNotFound : InvokeStatus::Other;
  return fallback->Invoke(member, args, result);
}

std::shared_ptr<DispatchObject> NativeObject::Fallback() {
  if (!fallbackSought_) {
    Variant found;
    // Only a successful search that yields an object value is remembered; after a failure or an
    // empty answer the next use searches again.
    if (FindFallback(found) == InvokeStatus::Ok && found.Type() == VariantType::Object) {
      fallback_ = found.AsObject();
      fallbackSought_ = true;
    }
  }
  return fallback_;
}

css::uno::Any NativeObject::UnoValue() {
  auto backed = std::dynamic_pointer_cast<UnoBacked>(Fallback());
  return backed ? backed->UnoValue() : css::uno::Any(css::uno::Reference<css::uno::XInterface>());
}

InvokeStatus NativeObject::Forward(std::string_view name, MemberKind kind, std::vector<InvokeArg>& args,
                                   Variant& result) {
  auto fallback = Fallback();
  if (!fallback) return InvokeStatus::MemberNotFound;
  for (const MemberInfo& member : fallback->FindMembers(name))
    if (member.kind == kind) return fallback->Invoke(member, args, result);
  return InvokeStatus::MemberNotFound;
}

InvokeStatus ReadMember(const std::shared_ptr<DispatchObject>& object, std::string_view name,
                        std::vector<Variant> args, Variant& result) {
  if (!object) return InvokeStatus::Other;
  std::vector<MemberInfo> members = object->FindMembers(name);
  // All members are checked for a property get before a method is considered. The arguments can be
  // moved out because the first match returns at once.
  for (MemberKind kind : {MemberKind::PropertyGet, MemberKind::Method})
    for (const MemberInfo& member : members)
      if (member.kind == kind) {
        std::vector<InvokeArg> invokeArgs;
        for (Variant& arg : args) invokeArgs.push_back(InvokeArg{std::move(arg), ArgForm::ByValue});
        return object->Invoke(member, invokeArgs, result);
      }
  return InvokeStatus::MemberNotFound;
}

}  // namespace rc
