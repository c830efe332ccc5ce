/*
 * One process-wide Runtime object, reached through R(), holds the bound handlers, the window
 * descriptions, the loaded windows and the current message loop. RunProgram creates the
 * application object and calls start; StartRuntime belongs inside that call, because it needs the
 * application and reads the descriptions LoadWindow looks up. LoadWindow checks a description,
 * builds the window, fires its created event and shows it. Events reach their handlers by name
 * through FireEvent, and UnloadWindow ends the message loop once the last window is gone.
 */
#include "platform/ui/runtime.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/runtime_internal.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"

namespace rc {
namespace {

// A window is placed by its described size, which its creation handler may change: a window that would
// then stand off the screen's edge is moved inside it (its top left corner first where it cannot fit).
void KeepOnScreen(QWidget& widget) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The widget's own size leaves out the frame, so the side, top and bottom margins are added
  // before comparing with the screen.
  const QSize outer(widget.width() + 2 * kFrameSide, widget.height() + kFrameTop + kFrameSide);
  // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 an outer
  // width of 400 allows x up to 1520, so 1700 becomes 1520. With an outer width of 2000 the inner
  // minimum is at most -80, and the outer max puts the window back at 0.
  const int x = std::max(area.left(), std::min(widget.x(), area.right() + 1 - outer.width()));
  const int y = std::max(area.top(), std::min(widget.y(), area.bottom() + 1 - outer.height()));
  if (x != widget.x() || y != widget.y()) widget.move(x, y);
}

struct Runtime {
  std::map<std::string, Handler> handlers;
  std::map<QString, UnitFactory> unitTypes;
  std::vector<void (*)()> exitRoutines;
  std::map<std::string, WindowDescription> descriptions;
  std::map<std::string, QString> descriptionErrors;
  // Shared ownership: an entry here keeps its window alive until UnloadWindow removes it.
  std::vector<std::shared_ptr<Window>> loaded;
  // Points at a loop on the stack of RunMessageLoop, and is null while none runs.
  QEventLoop* messageLoop = nullptr;
  QTranslator* translator = nullptr;
  QString lastLoadError;
  bool fatal = false;
};

// The object is built at the first call, so handlers and unit types can be registered before
// StartRuntime.
Runtime& R() {
  static Runtime runtime;
  return runtime;
}

// Window descriptions are compiled in under :/windows, one file per window, named after it.
void ReadDescriptions() {
  Runtime& r = R();
  r.descriptions.clear();
  r.descriptionErrors.clear();
  QDir dir(":/windows");
  for (const QFileInfo& info : dir.entryInfoList({"*.json"}, QDir::Files)) {
    // Only the last suffix is cut: "a.b.json" is looked up as "a.b".
    const std::string name = info.completeBaseName().toStdString();
    QFile file(info.filePath());
    WindowDescription d;
    QString error;
    if (!file.open(QIODevice::ReadOnly)) {
      error = "cannot be read";
    } else if (ParseWindowDescription(file.readAll(), d, error) && d.name != info.completeBaseName()) {
      error = "its name is " + d.name + ", its file " + info.fileName();
    }
    if (error.isEmpty()) {
      r.descriptions[name] = std::move(d);
    } else {
      // The reason is kept under the window's name, so a later LoadWindow can report it instead of
      // "no such window".
      r.descriptionErrors[name] = info.fileName() + ": " + error;
    }
  }
}

void LoadQtTranslations() {
  Runtime& r = R();
  // A translator that exists already is kept, which makes a second call do nothing. If the texts
  // cannot be loaded, Qt keeps its built-in ones and no error is raised.
  if (r.translator) return;
  r.translator = new QTranslator(qApp);
  if (r.translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(r.translator);
}

}  // namespace

QString ToQt(const Text& text) { return QString::fromStdString(ToUtf8(text)); }
Text FromQt(const QString& text) { return FromUtf8(text.toStdString()); }

void RegisterHandler(std::string_view name, Handler handler) {
  if (handler) {
    R().handlers[std::string(name)] = std::move(handler);
  } else {
    R().handlers.erase(std::string(name));
  }
}

void RegisterUnitType(std::string_view type, UnitFactory factory) {
  const QString key = QString::fromUtf8(type.data(), static_cast<int>(type.size()));
  if (factory) {
    R().unitTypes[key] = std::move(factory);
  } else {
    R().unitTypes.erase(key);
  }
}

// The pointer leads into the map itself. Registering other types leaves it valid; erasing this
// type does not.
const UnitFactory* FindUnitFactory(const QString& type) {
  auto it = R().unitTypes.find(type);
  return it == R().unitTypes.end() ? nullptr : &it->second;
}

int RunProgram(int argc, char** argv, int (*start)()) {
  static int argcKept = argc;  // QApplication keeps a reference to it
  std::unique_ptr<QApplication> app;
  // An application object that exists already is used and left alone; one created here is
  // destroyed when this function returns.
  if (!QApplication::instance()) app = std::make_unique<QApplication>(argcKept, argv);
  const int result = start();
  std::vector<void (*)()> routines;
  // The list is emptied before the routines run, so one registered by an exit routine is not
  // called in this pass.
  routines.swap(R().exitRoutines);
  for (auto routine : routines) routine();
  // UnloadWindow only schedules its widgets for deletion. No event loop may run after start
  // returns, so those deletions are carried out here, while the application object still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}

void StartRuntime() {
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  QApplication::setStyle("Fusion");
  MapFonts();
  LoadQtTranslations();
  ReadDescriptions();
}

void RegisterExitRoutine(void (*routine)()) {
  auto& routines = R().exitRoutines;
  if (std::find(routines.begin(), routines.end(), routine) == routines.end()) routines.push_back(routine);
}

Text ProgramFolder() {
  QString folder = QCoreApplication::applicationDirPath();
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return FromQt(folder);
}

QString LastLoadError() { return R().lastLoadError; }

Window* FindLoadedWindow(std::string_view name) {
  for (const auto& w : R().loaded)
    if (w->Name() == name) return w.get();
  return nullptr;
}

bool LoadWindow(std::string_view name) {
  Runtime& r = R();
  r.lastLoadError.clear();
  // A second load of the same name does not fire the created event again.
  if (Window* loaded = FindLoadedWindow(name)) {
    QMainWindow* widget = WidgetOf(*loaded);
    if (widget->isMinimized()) widget->showNormal();
    widget->raise();
    widget->activateWindow();
    return true;
  }
  const std::string key(name);
  auto it = r.descriptions.find(key);
  if (it == r.descriptions.end()) {
    auto error = r.descriptionErrors.find(key);
    r.lastLoadError =
        error != r.descriptionErrors.end() ? error->second : QString::fromStdString(key) + ": no such window";
    return false;
  }
  // Every handler name is checked before anything is built, so a missing binding fails the load
  // with no widget created and no event fired.
  for (const std::string& handler : HandlerNames(it->second)) {
    if (!r.handlers.count(handler)) {
      r.lastLoadError = QString::fromStdString(key + ": no handler is bound to " + handler);
      return false;
    }
  }
  std::shared_ptr<Window> window = BuildWindow(it->second, r.lastLoadError);
  if (!window) return false;
  // The window is flagged and listed before its created event, so that the handler can already
  // find it by name and unload it; UnloadWindow returns at once on a window without the flag.
  window->State().loaded = true;
  r.loaded.push_back(window);
  auto created = it->second.events.find("created");
  if (created != it->second.events.end()) FireEvent(*window, created->second, nullptr);
  // The created handler may have closed the window. It is then not shown, but the load still
  // counts as done.
  if (window->IsLoaded()) {
    KeepOnScreen(*window->State().widget);
    window->State().widget->show();
  }
  return true;
}

void LoadStartWindow(std::string_view name) {
  if (!LoadWindow(name)) RaiseRuntimeError(T("载入启动窗口失败"));
}

void RunMessageLoop() {
  Runtime& r = R();
  if (r.loaded.empty()) return;
  QEventLoop loop;
  // The previous loop is restored afterwards, so with nested calls UnloadWindow quits the
  // innermost loop.
  QEventLoop* outer = r.messageLoop;
  r.messageLoop = &loop;
  loop.exec();
  r.messageLoop = outer;
}

void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void FireEvent(Window& window, const std::string& handler, Unit* unit, int x, int y, int keys) {
  Runtime& r = R();
  // The fatal error box dispatches events itself; this check keeps them from reaching handlers.
  if (r.fatal) return;
  auto it = r.handlers.find(handler);
  if (it == r.handlers.end()) return;
  // The handler may unload its own window, which drops the runtime's reference. This one keeps the
  // object alive until the handler has returned.
  std::shared_ptr<Window> keep = window.shared_from_this();
  Handler h = it->second;  // a handler may rebind its own name
  h(Event{window, unit, x, y, keys});
}

void UnloadWindow(Window& window) {
  Runtime& r = R();
  WindowState& s = window.State();
  if (!s.loaded) return;
  std::shared_ptr<Window> keep = window.shared_from_this();
  // The destroying event comes before the flag is cleared, because its handler may still use the
  // units, and these raise the fatal error on a window that is not loaded.
  auto destroying = s.description.events.find("destroying");
  if (destroying != s.description.events.end()) FireEvent(window, destroying->second, nullptr);
  s.loaded = false;
  r.loaded.erase(std::remove(r.loaded.begin(), r.loaded.end(), keep), r.loaded.end());
  if (s.widget) {
    s.widget->hide();
    // Deletion waits for the event loop, since this call may come from inside one of the widget's
    // own event handlers.
    s.widget->deleteLater();
  }
  // The end of the message loop is posted: a handler suspended in a nested wait still resumes first.
  if (r.loaded.empty() && r.messageLoop) r.messageLoop->quit();
}

void RaiseRuntimeError(const Text& message) {
  Runtime& r = R();
  // Set before the box opens, so that FireEvent is already blocked while it is shown.
  r.fatal = true;
  const Text text = T("运行时出错!\r\n\r\n") + message;
  if (QApplication::instance()) {
    CurrentDialogs().MessageBox(text, 16, T("错误"));
  } else {
    std::fprintf(stderr, "%s\n", ToUtf8(text).c_str());
  }
  r.exitRoutines.clear();
  // _Exit runs no destructors and need not flush the C streams, so they are flushed first.
  std::fflush(nullptr);
  std::_Exit(-1);
}

}  // namespace rc
