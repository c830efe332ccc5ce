// The ProgID registry behind ComObject::Create; ProgIDs match without regard to case.
#include <map>
#include <mutex>
#include <string>

#include "platform/automation/com_object.h"
#include "platform/text/ascii_case.h"

namespace rc {
namespace {

std::mutex registryMutex;

std::map<std::string, ServerFactory>& Registry() {
  static std::map<std::string, ServerFactory> registry;
  return registry;
}

std::string Key(std::string_view progid) { return AsciiLower(progid); }

}  // namespace

void RegisterServer(std::string_view progid, ServerFactory factory) {
  std::lock_guard lock(registryMutex);
  Registry()[Key(progid)] = std::move(factory);
}

void UnregisterServer(std::string_view progid) {
  std::lock_guard lock(registryMutex);
  Registry().erase(Key(progid));
}

// Leaves AutomationLastError as it was: creation is not a late-bound call.
bool ComObject::Create(ComObject& cell, std::string_view progid) {
  ServerFactory factory;
  {
    std::lock_guard lock(registryMutex);
    auto it = Registry().find(Key(progid));
    if (it == Registry().end() || !it->second) return false;
    factory = it->second;
  }
  std::shared_ptr<DispatchObject> object;
  // A server that throws while it starts (a process or thread that cannot be made) is one that cannot start.
  try {
    object = factory();
  } catch (...) {
    return false;
  }
  if (!object) return false;
  cell.object_ = std::move(object);
  return true;
}

}  // namespace rc
