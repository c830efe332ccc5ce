// Late binding of a member by name: the binding orders, the argument conversions and the write-back.
#pragma once

#include <memory>
#include <string_view>

#include "platform/automation/com_object.h"

namespace rc {

// Read: property get, then method. Write: property put, put by reference, then method.
// Call: method, then property get, put, put by reference.
enum class BindMode { Read, Write, Call };

// Binds name on object, converts args, makes one invocation and sets AutomationLastError; true when it
// succeeded (result then holds the member's result). For a write, putValue is the value and args the index
// arguments.
bool InvokeMember(const std::shared_ptr<DispatchObject>& object, std::string_view name, BindMode mode,
                  const Args& args, const Arg* putValue, Variant& result);

}  // namespace rc
