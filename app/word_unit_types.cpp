/*
 * Lets the window runtime create and find two word-processor classes: a template wraps each in a
 * unit holding it by value, a factory per type name builds that unit, and the accessors unwrap it.
 */
#include "app/word_unit_types.h"

#include <memory>

#include "platform/ui/units.h"

namespace rc {
namespace {

template <class Held>
class HeldUnit : public Unit {
 public:
  HeldUnit(Window& window, const Text& name, const char* type) : Unit(window, name, type) {}
  Held held;
};

template <class Held>
void RegisterType(const char* type) {
  // The factory captures the type pointer, not its characters, so callers pass string literals.
  RegisterUnitType(type, [type](Window& window, const Text& name) -> std::unique_ptr<Unit> {
    return std::make_unique<HeldUnit<Held>>(window, name, type);
  });
}

}  // namespace

void RegisterWordUnitTypes() {
  RegisterType<WordApp>("WordApp");
  RegisterType<WordDocuments>("WordDocuments");
}

WordApp& WordAppOf(const Window& window, const Text& name) {
  return window.Get<HeldUnit<WordApp>>(name).held;
}

WordDocuments& WordDocumentsOf(const Window& window, const Text& name) {
  return window.Get<HeldUnit<WordDocuments>>(name).held;
}

}  // namespace rc
