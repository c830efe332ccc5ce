// What the runtime keeps for a window and its controls (Qt inside; for the runtime and ui tests only).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "platform/ui/description.h"

namespace rc {

class Unit;
class Window;
class Control;

struct ControlState {
  QPointer<QWidget> widget;
  int textColor = 0;  // 0x00BBGGRR as last written
};

struct WindowState {
  std::string name;
  WindowDescription description;
  QPointer<QMainWindow> widget;
  QPointer<QWidget> client;  // the client area: below the menu bar, parent of the controls
  bool loaded = false;
  std::vector<std::unique_ptr<Unit>> units;  // in description order
  std::map<Text, Unit*> byName;
};

// The frame that the outer size includes beside the client widget: a fixed single border with caption.
constexpr int kFrameSide = 8;
constexpr int kFrameTop = 31;

// The Qt widget behind a control or a window, for the runtime and the ui tests.
QWidget* WidgetOf(const Control& control);
QMainWindow* WidgetOf(const Window& window);
QWidget* ClientAreaOf(const Window& window);

// Why the last LoadWindow failed ("" after a success).
QString LastLoadError();

QString ToQt(const Text& text);
Text FromQt(const QString& text);

}  // namespace rc
