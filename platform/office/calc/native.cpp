/*
 * Finds an object's counterpart in the object model by running its finder; ChildFinder chains
 * finders, so a child is looked up from its parent anew at each call.
 */
#include "platform/office/calc/native.h"

namespace rc {

InvokeStatus CalcNative::FindFallback(Variant& result) {
  // With no finder, an empty result still counts as success.
  if (!finder_) {
    result = Variant();
    return InvokeStatus::Ok;
  }
  return finder_(result);
}

CalcNative::Finder ChildFinder(CalcNative::Finder parent, std::string name, std::vector<Variant> args) {
  return [parent = std::move(parent), name = std::move(name), args = std::move(args)](Variant& result) {
    Variant owner;
    InvokeStatus status = parent(owner);
    if (status != InvokeStatus::Ok) return status;
    if (owner.Type() != VariantType::Object || !owner.AsObject()) return InvokeStatus::Other;
    return ReadMember(owner.AsObject(), name, args, result);
  };
}

}  // namespace rc
