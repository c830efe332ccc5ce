// A member path walked one step at a time from a start object, holding only the newest object: each
// object is released as soon as the next step has been read from it, as every operation requires.
#pragma once

#include <string_view>

#include "platform/automation/com_object.h"

namespace rc {

class MemberPath {
 public:
  // The start is not copied, so walking a path adds no count to the held application.
  explicit MemberPath(const ComObject& start) : start_(&start) {}

  // The next step read as a property (ComObject.ReadObject).
  MemberPath& Read(std::string_view name, const Args& args = {});
  // The next step invoked as a method (ComObject.CallObject).
  MemberPath& Call(std::string_view name, const Args& args = {});

  // The object the path has reached (the start before the first step).
  const ComObject& object() const { return stepped_ ? current_ : *start_; }
  // Hands the reached object to the caller (a new reference; the start itself is never handed out).
  ComObject Take();

 private:
  const ComObject* start_;
  ComObject current_;
  bool stepped_ = false;
};

}  // namespace rc
