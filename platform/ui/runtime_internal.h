// Runtime services for the window builder and the units.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/description.h"
#include "platform/ui/runtime.h"
#include "platform/ui/units.h"

namespace rc {

// Runs the handler bound to an event, unless a fatal error was raised; the window outlives the handler.
void FireEvent(Window& window, const std::string& handler, Unit* unit, int x = 0, int y = 0, int keys = 0);

// The window's close: its destroying event, then it is no longer loaded and its widgets go.
void UnloadWindow(Window& window);

// Builds the window from its description, hidden and centred; nullptr when a unit type is not registered.
std::shared_ptr<Window> BuildWindow(const WindowDescription& description, QString& error);

// The factory registered for a unit type without a window of its own, nullptr when there is none.
const UnitFactory* FindUnitFactory(const QString& type);

}  // namespace rc
