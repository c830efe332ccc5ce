/*
 * Steps from object to object, keeping just the latest, until the caller takes it.
 */
#include "excel/member_path.h"

#include <utility>

namespace rc {

MemberPath& MemberPath::Read(std::string_view name, const Args& args) {
  // Read into a local first, since object() may be current_ itself.
  ComObject next = object().ReadObject(name, args);
  current_ = std::move(next);
  stepped_ = true;
  return *this;
}

MemberPath& MemberPath::Call(std::string_view name, const Args& args) {
  ComObject next = object().CallObject(name, args);
  current_ = std::move(next);
  stepped_ = true;
  return *this;
}

ComObject MemberPath::Take() {
  if (!stepped_) {
    ComObject copy;
    ComObject::Assign(copy, *start_);
    return copy;
  }
  ComObject taken = std::move(current_);
  // stepped_ stays true, so object() now gives this emptied object, not the start.
  current_.Clear();
  return taken;
}

}  // namespace rc
