// A window description as read from its JSON data file (resources/README.md has the format).
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rc {

struct FontDescription {
  QString face;
  int pixelHeight = 0;
  bool bold = false;
  QString charset;  // "GB2312" or "ANSI"
};

using EventBindings = std::map<QString, std::string>;  // event -> handler name

struct ControlDescription {
  QString name;
  QString type;
  QString parent;  // a GroupBox of the same window, empty for the client area
  QRect rect;
  std::optional<FontDescription> font;
  QString textColor;  // "#RRGGBB", empty for the style's own
  QString backColor;  // "#RRGGBB", "window", empty for the style's own
  bool enabled = true;
  bool visible = true;
  bool tabStop = false;
  EventBindings events;
  QString text;
  QString align = "left";  // left, center, right
  bool readOnly = false;
  bool multiLine = false;
  QString border = "none";  // none, sunken, staticEdge
  bool hideSelection = false;
  int maxLength = 0;            // 0: no limit
  QString typedChars;           // empty: every printable character may be typed
  QString scrollBars = "none";  // none, vertical
  bool checked = false;
  QStringList items;
  int currentItem = -1;
  int dropDownHeight = 0;  // box and open list together; 0: the style's own
  QString picture;         // resource path
  bool stretch = true;
  QString cursor = "arrow";  // arrow, hand
  int minimum = 0;
  int maximum = 100;
  int position = 0;
  bool smooth = true;
  bool fileMustExist = true;
};

struct MenuItemDescription {
  QString caption;
  EventBindings events;
};

struct MenuDescription {
  QString caption;
  std::vector<MenuItemDescription> items;
};

struct WindowDescription {
  QString name;
  QString caption;
  QSize outerSize;
  bool minimizeBox = true;
  bool maximizeBox = false;
  QString icon;
  QString backColor = "window";
  bool escCloses = false;
  bool dragByClientArea = false;
  EventBindings events;
  std::vector<MenuDescription> menus;
  std::vector<ControlDescription> controls;
  QStringList tabOrder;
};

// False with the reason in error when the text is no valid description.
bool ParseWindowDescription(const QByteArray& json, WindowDescription& out, QString& error);

// Every handler name the description binds, in order of appearance.
std::vector<std::string> HandlerNames(const WindowDescription& description);

}  // namespace rc
