/*
 * Turns the JSON text of one window into a WindowDescription and rejects anything it does not
 * know. Each JSON object gets its own Reader, and all Readers of one parse share a single error
 * string that keeps the first failure. Reading goes on after a failure with fallback or empty
 * values, and the result is handed over only if the error is still empty at the end. Within a
 * Reader, Finish must come after the last read, since it reports the keys nobody asked for.
 * Controls are read in list order, because parents and the tab order are checked against those
 * already collected.
 */
#include "platform/ui/description.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace rc {
namespace {

// Reads one JSON object and remembers which keys were read, so that a misspelt key is reported.
class Reader {
 public:
  // Keeps a reference to error, so that string must outlive the Reader. where is the prefix of
  // each message and tells which object is at fault.
  Reader(const QJsonObject& object, QString where, QString& error)
      : object_(object), where_(std::move(where)), error_(error) {}

  // Does not mark the key as read, so a key tested here must still be fetched or Finish reports
  // it.
  bool Has(const QString& key) const { return object_.contains(key); }

  // Only an absent key gives the fallback. A value of another type, JSON null included, is a
  // failure and yields "", so the caller can carry on.
  QString String(const QString& key, const QString& fallback = {}) {
    QJsonValue v = Take(key);
    if (v.isUndefined()) return fallback;
    if (!v.isString()) Fail(key + " must be a text");
    return v.toString();
  }
  bool Bool(const QString& key, bool fallback) {
    QJsonValue v = Take(key);
    if (v.isUndefined()) return fallback;
    if (!v.isBool()) Fail(key + " must be true or false");
    return v.toBool();
  }
  int Int(const QString& key, int fallback) {
    QJsonValue v = Take(key);
    if (v.isUndefined()) return fallback;
    // 3.0 passes as 3, while 2.5 differs from its truncated value 2 and fails.
    if (!v.isDouble() || v.toDouble() != static_cast<int>(v.toDouble()))
      Fail(key + " must be a whole number");
    return v.toInt();
  }
  // There is no fallback: an absent key is not an array and fails like a wrong length does. The
  // result has count elements even then, all zero, so callers may index it without a check.
  std::vector<int> Ints(const QString& key, size_t count) {
    QJsonValue v = Take(key);
    std::vector<int> out;
    if (!v.isArray() || static_cast<size_t>(v.toArray().size()) != count) {
      Fail(key + QString(" must be %1 whole numbers").arg(count));
      return std::vector<int>(count, 0);
    }
    for (const QJsonValue& e : v.toArray()) out.push_back(e.toInt());
    return out;
  }
  // A wrong element is reported but still added as "", and a value that is no list gives an empty
  // one.
  QStringList Strings(const QString& key) {
    QJsonValue v = Take(key);
    QStringList out;
    if (v.isUndefined()) return out;
    if (!v.isArray()) Fail(key + " must be a list of texts");
    for (const QJsonValue& e : v.toArray()) {
      if (!e.isString()) Fail(key + " must be a list of texts");
      out << e.toString();
    }
    return out;
  }
  QJsonArray Array(const QString& key) {
    QJsonValue v = Take(key);
    if (v.isUndefined()) return {};
    if (!v.isArray()) Fail(key + " must be a list");
    return v.toArray();
  }
  // An absent key gives an empty object, so a Reader made on it answers with its fallbacks. This
  // is what makes "frame", "keys" and "events" optional.
  QJsonObject Object(const QString& key) {
    QJsonValue v = Take(key);
    if (v.isUndefined()) return {};
    if (!v.isObject()) Fail(key + " must be an object");
    return v.toObject();
  }
  // Reports every key that was not read.
  void Finish() {
    // Compares against the keys asked for so far; called too early, it would report valid keys
    // that are read later.
    for (const QString& key : object_.keys())
      if (!used_.contains(key)) Fail("unknown key " + key);
  }
  void Fail(const QString& what) {
    // Later failures are often consequences of the first, so they are dropped. The text reads like
    // "window: format must be 1".
    if (error_.isEmpty()) error_ = where_ + ": " + what;
  }
  const QString& Where() const { return where_; }

 private:
  QJsonValue Take(const QString& key) {
    // Marks the key even when it is absent or of the wrong type. Every typed read goes through
    // here, which keeps used_ complete.
    used_.insert(key);
    return object_.value(key);
  }
  QJsonObject object_;
  QString where_;
  // Shared with the other Readers of the same parse, so a failure in a nested object also fails
  // the whole window.
  QString& error_;
  QSet<QString> used_;
};

// Types that have a rectangle, colours and the other visual keys. ReadControl accepts little more
// than a name and a type for types outside this set.
const QSet<QString> kVisualTypes = {"Label",    "EditBox", "Button",     "CheckBox",
                                    "ComboBox", "PicBox",  "ProcessBar", "GroupBox"};

// The events each type can bind.
QSet<QString> EventsOf(const QString& type) {
  if (type == "Button" || type == "CheckBox") return {"clicked"};
  if (type == "ComboBox") return {"itemChosen"};
  if (type == "PicBox") return {"leftButtonReleased"};
  // With an empty set, an event bound on a Label, for example, is refused by ReadEvents.
  return {};
}

// Checks each event name against allowed and requires a non-empty handler name, which is stored as
// UTF-8. Whether such a handler exists is not checked here.
EventBindings ReadEvents(Reader& r, const QSet<QString>& allowed) {
  EventBindings out;
  QJsonObject events = r.Object("events");
  for (const QString& event : events.keys()) {
    if (!allowed.contains(event)) r.Fail("no event " + event + " here");
    QJsonValue handler = events.value(event);
    if (!handler.isString() || handler.toString().isEmpty())
      r.Fail("event " + event + " needs a handler name");
    out[event] = handler.toString().toStdString();
  }
  return out;
}

// Empty passes and stands for the style's own colour. "#1A2b3C" passes, "#FFF" does not, and
// "window" passes only where the caller allows it.
bool IsColor(const QString& text, bool windowAllowed) {
  static const QRegularExpression rgb("^#[0-9A-Fa-f]{6}$");
  return text.isEmpty() || (windowAllowed && text == "window") || rgb.match(text).hasMatch();
}

// Checks a value that was already read, fallback included, so the fallback must itself be in
// allowed. The comparison is case-sensitive.
void OneOf(Reader& r, const QString& key, const QString& value, const QStringList& allowed) {
  if (!allowed.contains(value)) r.Fail(key + " must be one of " + allowed.join(", "));
}

FontDescription ReadFont(Reader& parent, const QJsonObject& object, QString& error) {
  // The prefix grows from the parent's, giving messages such as "control 3 (name) font: face is
  // missing".
  Reader r(object, parent.Where() + " font", error);
  FontDescription f;
  f.face = r.String("face");
  f.pixelHeight = r.Int("pixelHeight", 0);
  f.bold = r.Bool("bold", false);
  f.charset = r.String("charset", "GB2312");
  if (f.face.isEmpty()) r.Fail("face is missing");
  // The fallback 0 ends up here too, which makes pixelHeight mandatory.
  if (f.pixelHeight <= 0) r.Fail("pixelHeight must be positive");
  OneOf(r, "charset", f.charset, {"GB2312", "ANSI"});
  r.Finish();
  return f;
}

ControlDescription ReadControl(const QJsonObject& object, int index, QString& error) {
  ControlDescription c;
  // Taken straight from the object because the Reader's message prefix needs it. The read through
  // r below marks the key as used and checks that it is a text.
  c.name = object.value("name").toString();
  Reader r(object, QString("control %1 (%2)").arg(index).arg(c.name), error);
  r.String("name");
  c.type = r.String("type");
  if (c.name.isEmpty()) r.Fail("name is missing");
  if (c.type.isEmpty()) r.Fail("type is missing");
  // A dialog has no place in the window, so a "rect" or "parent" on it is reported as an unknown
  // key.
  if (c.type == "CommonDlg") {
    c.fileMustExist = r.Bool("fileMustExist", true);
    r.Finish();
    return c;
  }
  if (!kVisualTypes.contains(c.type)) {  // a registered unit without a window of its own
    r.Finish();
    return c;
  }
  c.parent = r.String("parent");
  std::vector<int> rect = r.Ints("rect", 4);
  c.rect = QRect(rect[0], rect[1], rect[2], rect[3]);
  // Without the Has test an absent font would be read as an empty object and fail for its missing
  // face; this way c.font stays empty.
  if (r.Has("font")) c.font = ReadFont(r, r.Object("font"), error);
  c.textColor = r.String("textColor");
  c.backColor = r.String("backColor");
  if (!IsColor(c.textColor, false)) r.Fail("textColor must be #RRGGBB");
  if (!IsColor(c.backColor, true)) r.Fail("backColor must be #RRGGBB or window");
  c.enabled = r.Bool("enabled", true);
  c.visible = r.Bool("visible", true);
  c.tabStop = r.Bool("tabStop", false);
  c.events = ReadEvents(r, EventsOf(c.type));
  // From here on a key is read only for the types it applies to. "maxLength" on a Button therefore
  // stays unread, and Finish reports it.
  const QString& t = c.type;
  if (t == "Label" || t == "EditBox" || t == "Button" || t == "CheckBox" || t == "GroupBox")
    c.text = r.String("text");
  if (t == "Label" || t == "EditBox") {
    c.align = r.String("align", "left");
    OneOf(r, "align", c.align, {"left", "center", "right"});
  }
  if (t == "EditBox") {
    c.readOnly = r.Bool("readOnly", false);
    c.multiLine = r.Bool("multiLine", false);
    c.border = r.String("border", "none");
    OneOf(r, "border", c.border, {"none", "sunken"});
    c.hideSelection = r.Bool("hideSelection", false);
    c.maxLength = r.Int("maxLength", 0);
    c.typedChars = r.String("typedChars");
    c.scrollBars = r.String("scrollBars", "none");
    OneOf(r, "scrollBars", c.scrollBars, {"none", "vertical"});
    if (c.maxLength < 0) r.Fail("maxLength must not be negative");
  }
  if (t == "CheckBox") c.checked = r.Bool("checked", false);
  if (t == "ComboBox") {
    c.items = r.Strings("items");
    c.currentItem = r.Int("currentItem", -1);
    c.dropDownHeight = r.Int("dropDownHeight", 0);
  }
  if (t == "PicBox") {
    c.picture = r.String("picture");
    c.stretch = r.Bool("stretch", true);
    c.border = r.String("border", "none");
    c.cursor = r.String("cursor", "arrow");
    // The key is accepted with this one value only, so a description asking for another border
    // fails rather than being ignored.
    OneOf(r, "border", c.border, {"none"});
    OneOf(r, "cursor", c.cursor, {"arrow", "hand"});
    if (!c.stretch) r.Fail("only stretched pictures are drawn");
  }
  if (t == "ProcessBar") {
    c.minimum = r.Int("minimum", 0);
    c.maximum = r.Int("maximum", 100);
    c.position = r.Int("position", 0);
    c.smooth = r.Bool("smooth", true);
    // Checked but not stored, since only one value is possible.
    OneOf(r, "orientation", r.String("orientation", "horizontal"), {"horizontal"});
    c.border = r.String("border", "staticEdge");
    OneOf(r, "border", c.border, {"staticEdge"});
  }
  r.Finish();
  return c;
}

}  // namespace

bool ParseWindowDescription(const QByteArray& json, WindowDescription& out, QString& error) {
  // Fail keeps an existing message and the result depends on error being empty, so text left from
  // an earlier call would make this one fail.
  error.clear();
  QJsonParseError parse;
  QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
  if (doc.isNull() || !doc.isObject()) {
    error = "not a JSON object: " + parse.errorString();
    return false;
  }
  // Filled apart from out, which stays unchanged when parsing fails.
  WindowDescription d;
  Reader r(doc.object(), "window", error);
  // The fallback 0 makes a missing "format" fail as well.
  if (r.Int("format", 0) != 1) r.Fail("format must be 1");
  d.name = r.String("name");
  d.caption = r.String("caption");
  std::vector<int> size = r.Ints("outerSize", 2);
  d.outerSize = QSize(size[0], size[1]);
  OneOf(r, "placement", r.String("placement", "screenCenter"), {"screenCenter"});
  {
    // Frame settings other than the minimize box have one permitted value each; naming them is
    // allowed, changing them is an error.
    Reader f(r.Object("frame"), "frame", error);
    OneOf(f, "border", f.String("border", "fixedSingle"), {"fixedSingle"});
    if (!f.Bool("systemMenu", true) || !f.Bool("closeBox", true)) f.Fail("a window always has its close box");
    d.minimizeBox = f.Bool("minimizeBox", true);
    d.maximizeBox = f.Bool("maximizeBox", false);
    if (d.maximizeBox) f.Fail("a fixed border has no maximise box");
    f.Finish();
  }
  // This key and the next are checked without being stored in the description.
  if (!r.Bool("showInTaskbar", true)) r.Fail("every window is shown in the task bar");
  if (r.Bool("alwaysOnTop", false)) r.Fail("no window stays on top");
  d.icon = r.String("icon");
  d.backColor = r.String("backColor", "window");
  if (!IsColor(d.backColor, true)) r.Fail("backColor must be #RRGGBB or window");
  {
    Reader k(r.Object("keys"), "keys", error);
    d.escCloses = k.Bool("escCloses", false);
    k.Finish();
  }
  d.dragByClientArea = r.Bool("dragByClientArea", false);
  d.events = ReadEvents(r, {"created", "destroying"});
  for (const QJsonValue& m : r.Array("menu")) {
    Reader mr(m.toObject(), "menu", error);
    MenuDescription menu;
    menu.caption = mr.String("caption");
    for (const QJsonValue& i : mr.Array("items")) {
      Reader ir(i.toObject(), "menu item", error);
      MenuItemDescription item;
      item.caption = ir.String("caption");
      item.events = ReadEvents(ir, {"chosen"});
      ir.Finish();
      menu.items.push_back(item);
    }
    mr.Finish();
    d.menus.push_back(menu);
  }
  // names holds the controls read so far, groups just the GroupBoxes among them.
  QSet<QString> names, groups;
  int index = 0;
  for (const QJsonValue& c : r.Array("controls")) {
    if (!c.isObject()) r.Fail("every control must be an object");
    ControlDescription control = ReadControl(c.toObject(), index++, error);
    if (names.contains(control.name)) r.Fail("two controls are named " + control.name);
    // groups does not yet contain the control itself, so a GroupBox can be neither its own parent
    // nor part of a parent cycle. Code walking the list in order meets each parent before its
    // children.
    if (!control.parent.isEmpty() && !groups.contains(control.parent))
      r.Fail(control.name + ": the parent must be a GroupBox listed before it");
    names.insert(control.name);
    if (control.type == "GroupBox") groups.insert(control.name);
    d.controls.push_back(control);
  }
  d.tabOrder = r.Strings("tabOrder");
  for (const QString& name : d.tabOrder) {
    auto it = std::find_if(d.controls.begin(), d.controls.end(),
                           [&](const ControlDescription& c) { return c.name == name; });
    // The end test must come first, as it cannot be dereferenced for an unknown name. Controls
    // without a window keep tabStop false and so cannot be listed either.
    if (it == d.controls.end() || !it->tabStop) r.Fail("tabOrder names " + name + ", which is no tab stop");
  }
  // The reverse check: together with the loop above, tabOrder and the controls with tabStop name
  // the same set.
  for (const ControlDescription& c : d.controls)
    if (c.tabStop && !d.tabOrder.contains(c.name)) r.Fail(c.name + " is a tab stop missing from tabOrder");
  if (d.name.isEmpty()) r.Fail("name is missing");
  if (d.outerSize.width() <= 0 || d.outerSize.height() <= 0) r.Fail("outerSize must be positive");
  r.Finish();
  // The single decision for all failures recorded since the root object was accepted, nested
  // Readers included.
  if (!error.isEmpty()) return false;
  out = std::move(d);
  return true;
}

// Window events come first, then menu items, then controls. Within one set the map sorts by event
// name, so "created" precedes "destroying". A handler bound twice is listed twice.
std::vector<std::string> HandlerNames(const WindowDescription& d) {
  std::vector<std::string> names;
  auto add = [&](const EventBindings& events) {
    for (const auto& [event, handler] : events) names.push_back(handler);
  };
  add(d.events);
  for (const MenuDescription& m : d.menus)
    for (const MenuItemDescription& i : m.items) add(i.events);
  for (const ControlDescription& c : d.controls) add(c.events);
  return names;
}

}  // namespace rc
