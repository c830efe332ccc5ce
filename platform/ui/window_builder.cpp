// Builds a window's widgets and units from its description.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <map>

#include "platform/ui/picture_decoder.h"
#include "platform/ui/runtime_internal.h"
#include "platform/ui/units.h"
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"

namespace rc {
namespace {

// Twice the system's edge height: what a single-line edit box needs beside one line of its font.
constexpr int kEditEdges = 2 * 2;

// The size is set in pixels, not points, so the text keeps its proportion to the control
// rectangles, which are in pixels too, whatever the screen's DPI.
QFont FontOf(const FontDescription& d) {
  QFont font(d.face);
  font.setPixelSize(d.pixelHeight);
  font.setWeight(d.bold ? QFont::Bold : QFont::Normal);
  return font;
}

// "window" is resolved once, against the widget's palette at the time of the call; a later change
// of palette is not followed. Other specs go through QColor's own parser.
QColor ColorOf(const QString& spec, const QWidget* widget) {
  if (spec == "window") return widget->palette().color(QPalette::Active, QPalette::Window);
  return QColor(spec);
}

// Red goes into the low byte and alpha is dropped: (255, 128, 0) becomes 255 | 128 << 8 =
// 0x0080FF. This is the layout ControlState::textColor keeps.
int ToBgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Sets a colour role for the enabled states only, so that a disabled control still looks disabled.
void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  // Starting from the widget's present palette lets calls for different roles add up instead of
  // undoing each other.
  QPalette palette = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, role, color);
  widget->setPalette(palette);
}

// Anything but "center" and "right" falls back to left. The vertical part is always centred, so a
// caller that wants only the horizontal part has to mask it.
Qt::Alignment AlignmentOf(const QString& align) {
  Qt::Alignment h = align == "center" ? Qt::AlignHCenter : align == "right" ? Qt::AlignRight : Qt::AlignLeft;
  return h | Qt::AlignVCenter;
}

// Reads from the Qt resources (the ":/" prefix), not from disk. A file that can't be opened or
// decoded gives a null image, not an error.
QImage LoadPicture(const QString& path) {
  QFile file(":/" + path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  DecodedPicture p = DecodePicture(std::string_view(bytes.constData(), bytes.size()));
  switch (p.format) {
    case DecodedPicture::Format::Bgra:  // B, G, R, A in memory is ARGB32 on a little-endian machine
      // A QImage made over a raw buffer only borrows it, and p dies on return, so copy() is what
      // gives the result pixels of its own.
      return QImage(p.pixels.data(), p.width, p.height, p.width * 4, QImage::Format_ARGB32).copy();
    case DecodedPicture::Format::Rgb:
      // The row length is passed because QImage otherwise expects rows padded to 4 bytes: 5 pixels
      // take 15 bytes here, not 16.
      return QImage(p.pixels.data(), p.width, p.height, p.width * 3, QImage::Format_RGB888).copy();
    case DecodedPicture::Format::None:
      break;
  }
  return {};
}

// In a release event buttons() no longer holds the button just let go, so a plain left release
// gives 0. With Ctrl and the right button still down it gives 2 | 8 = 10.
int KeysOf(QMouseEvent* e) {
  int keys = 0;
  if (e->buttons() & Qt::LeftButton) keys |= 1;
  if (e->buttons() & Qt::RightButton) keys |= 2;
  if (e->modifiers() & Qt::ShiftModifier) keys |= 4;
  if (e->modifiers() & Qt::ControlModifier) keys |= 8;
  if (e->buttons() & Qt::MiddleButton) keys |= 16;
  return keys;
}

// Serves one build and is then thrown away. It fills the maps and drag_ as it goes, and later
// steps read what earlier ones left there, so the order in Build matters.
class Builder {
 public:
  Builder(const WindowDescription& d, QString& error) : d_(d), error_(error) {}

  std::shared_ptr<Window> Build() {
    // Runs before any widget exists, so a failure leaves nothing to undo. AddUnit relies on it
    // when it calls the factory without a null test.
    for (const ControlDescription& c : d_.controls) {
      if (!IsVisual(c.type) && c.type != "CommonDlg" && !FindUnitFactory(c.type)) {
        error_ = d_.name + ": no unit type " + c.type + " is registered (" + c.name + ")";
        return nullptr;
      }
    }
    auto state = std::make_unique<WindowState>();
    state->name = d_.name.toStdString();
    state->description = d_;
    // Stays valid after the move below: only ownership passes to the Window, the WindowState
    // itself stays at its address.
    WindowState& s = *state;
    window_ = std::make_shared<Window>(std::move(state));
    // The widget keeps the close callback, so a shared_ptr in it would keep the Window alive for
    // as long as the widget lives.
    std::weak_ptr<Window> weak = window_;
    auto* widget = new WindowWidget(
        [weak] {
          if (auto w = weak.lock()) UnloadWindow(*w);
        },
        d_.escCloses);
    s.widget = widget;
    BuildFrame(widget);
    // Must be set before the units are built: picture boxes take the pointer and BuildControl
    // tests it.
    drag_ = d_.dragByClientArea ? new WindowDrag(widget) : nullptr;  // a child of the window
    auto* client = new QWidget(widget);
    widget->setCentralWidget(client);
    s.client = client;
    if (d_.backColor != "window") {
      client->setAutoFillBackground(true);
      SetRole(client, QPalette::Window, ColorOf(d_.backColor, client));
    }
    if (drag_) client->installEventFilter(new DragFilter(*drag_, true, client));
    BuildMenus(widget);
    // Description order counts: a group box has to come before the controls that name it as
    // parent.
    for (const ControlDescription& c : d_.controls) AddUnit(c, s);
    BuildTabOrder(s);
    // Nothing here sets WindowState::loaded, so it is still false on return, and the bound
    // handlers, which test IsLoaded, stay silent until it is set.
    return window_;
  }

 private:
  // Each name here needs its own branch in BuildControl, except GroupBox, which is the final else;
  // a type added only here would be built as a group box.
  static bool IsVisual(const QString& type) {
    static const QStringList types = {"Label",    "EditBox", "Button",     "CheckBox",
                                      "ComboBox", "PicBox",  "ProcessBar", "GroupBox"};
    return types.contains(type);
  }

  void BuildFrame(WindowWidget* widget) {
    // CustomizeWindowHint switches off the default title bar buttons, so the window gets just
    // those listed, and no maximize button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d_.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    widget->setWindowFlags(flags);
    widget->setWindowTitle(d_.caption);
    // Closing must not delete the widget, since the state and the control units still point at it
    // and its children.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    const QSize outer = d_.outerSize;
    // Qt sizes a window without its frame: an outer size of 416 by 339 gives 416 - 16 = 400 by 339
    // - 31 - 8 = 300. The menu bar takes its height out of that.
    widget->setFixedSize(outer.width() - 2 * kFrameSide, outer.height() - kFrameTop - kFrameSide);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // move() places the frame's corner, hence the outer size. With an available area of 1920 by
      // 1080 at the origin the centre is (959, 539), and a 416 by 339 window goes to (751, 370).
      widget->move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    if (!d_.icon.isEmpty()) {
      QImage icon = LoadPicture(d_.icon);
      if (!icon.isNull()) widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
  }

  void BuildMenus(WindowWidget* widget) {
    for (const MenuDescription& m : d_.menus) {
      QMenu* menu = widget->menuBar()->addMenu(m.caption);
      for (const MenuItemDescription& item : m.items) {
        QAction* action = menu->addAction(item.caption);
        auto it = item.events.find("chosen");
        // An item without a "chosen" handler is still shown but runs nothing. Menu items are not
        // units, so their handler gets a null unit.
        if (it != item.events.end()) Bind(action, &QAction::triggered, it->second, nullptr);
      }
    }
  }

  // Runs handler when signal fires; the window is looked up afresh, so a closed window runs nothing.
  template <class Sender, class Signal>
  void Bind(Sender* sender, Signal signal, const std::string& handler, Unit* unit) {
    std::weak_ptr<Window> weak = window_;
    // The lambda takes no parameters, so Qt drops the signal's own (checked state, index). It
    // copies the handler name, and the raw unit pointer is used only after the lock, while the
    // Window that owns the unit is alive.
    QObject::connect(sender, signal, [weak, handler, unit] {
      if (auto w = weak.lock(); w && w->IsLoaded()) FireEvent(*w, handler, unit);
    });
  }

  // The pointer leads into the description's own map, so whoever needs the name beyond the build
  // must copy it.
  const std::string* Handler(const ControlDescription& c, const QString& event) {
    auto it = c.events.find(event);
    return it == c.events.end() ? nullptr : &it->second;
  }

  void AddUnit(const ControlDescription& c, WindowState& s) {
    const Text name = FromQt(c.name);
    std::unique_ptr<Unit> unit;
    if (c.type == "CommonDlg") {
      unit = std::make_unique<CommonDlg>(*window_, name, c.fileMustExist);
    } else if (!IsVisual(c.type)) {
      unit = (*FindUnitFactory(c.type))(*window_, name);
    } else {
      // The rectangle of a control is relative to this parent. at() throws if the named group box
      // has not been built yet.
      unit = BuildControl(c, name, c.parent.isEmpty() ? s.client.data() : groups_.at(c.parent));
    }
    // units owns, byName only borrows, so the pointer is taken before the move. If a name occurs
    // twice, the later unit is the one found by it, while both stay in units.
    s.byName[name] = unit.get();
    s.units.push_back(std::move(unit));
  }

  std::unique_ptr<Unit> BuildControl(const ControlDescription& c, const Text& name, QWidget* parent) {
    auto state = std::make_unique<ControlState>();
    // Taken before state is moved into the control; the object stays in place, so its widget and
    // colour can still be filled in below.
    ControlState& st = *state;
    const std::string type = c.type.toStdString();
    std::unique_ptr<Control> control;
    QWidget* w = nullptr;
    if (c.type == "Label") {
      auto* label = new QLabel(c.text, parent);
      label->setAlignment(AlignmentOf(c.align));
      label->setWordWrap(false);
      label->setTextFormat(Qt::PlainText);
      w = label;
      control = std::make_unique<Label>(*window_, name, type, std::move(state));
    } else if (c.type == "EditBox") {
      w = BuildEdit(c, parent);
      control = std::make_unique<EditBox>(*window_, name, type, std::move(state));
    } else if (c.type == "Button") {
      w = new QPushButton(c.text, parent);
      control = std::make_unique<Button>(*window_, name, type, std::move(state));
    } else if (c.type == "CheckBox") {
      auto* box = new QCheckBox(c.text, parent);
      box->setChecked(c.checked);
      w = box;
      control = std::make_unique<CheckBox>(*window_, name, type, std::move(state));
    } else if (c.type == "ComboBox") {
      auto* list = new ListWidget(parent, c.dropDownHeight);
      list->addItems(c.items);
      // -1 means no selection. With three items 7 becomes 2; with none the upper bound is 0 - 1 =
      // -1, so the result is -1.
      list->setCurrentIndex(std::clamp(c.currentItem, -1, static_cast<int>(c.items.size()) - 1));
      w = list;
      control = std::make_unique<ComboBox>(*window_, name, type, std::move(state));
    } else if (c.type == "PicBox") {
      auto* picture = new PictureWidget(parent, drag_);
      if (!c.picture.isEmpty()) picture->SetPicture(LoadPicture(c.picture));
      if (c.cursor == "hand") picture->setCursor(Qt::PointingHandCursor);
      w = picture;
      control = std::make_unique<PicBox>(*window_, name, type, std::move(state));
    } else if (c.type == "ProcessBar") {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      // The range goes first because setValue ignores values outside it: under the default 0 to
      // 100, a position of 150 would be lost.
      bar->setRange(c.minimum, c.maximum);
      bar->setValue(c.position);
      w = bar;
      control = std::make_unique<ProcessBar>(*window_, name, type, std::move(state));
    } else {
      auto* group = new QGroupBox(c.text, parent);
      groups_[c.name] = group;
      w = group;
      control = std::make_unique<GroupBox>(*window_, name, type, std::move(state));
    }
    st.widget = w;
    // Must precede the height calculation below, which measures this font.
    if (c.font) w->setFont(FontOf(*c.font));
    ApplyColors(c, w, st);
    QRect rect = c.rect;
    if (c.type == "EditBox" && !c.multiLine) {
      // A single-line box grows to fit its font but never shrinks: with a font height of 17 the
      // minimum is 21, so 18 becomes 21 and 30 stays.
      rect.setHeight(std::max(rect.height(), QFontMetrics(w->font()).height() + kEditEdges));
    }
    w->setGeometry(rect);
    w->setEnabled(c.enabled);
    // Only hiding needs a call. Children appear along with their window, except those hidden
    // explicitly.
    if (!c.visible) w->setVisible(false);
    SetFocusPolicy(c, w);
    BindEvents(c, w, control.get());
    // Picture boxes are left out because they got drag_ directly and handle their own presses.
    if (drag_ && (c.type == "Label" || c.type == "GroupBox" || c.type == "ProcessBar"))
      w->installEventFilter(new DragFilter(*drag_, false, w));
    widgets_[c.name] = w;
    return control;
  }

  QWidget* BuildEdit(const ControlDescription& c, QWidget* parent) {
    if (c.multiLine) {
      auto* edit = new QPlainTextEdit(parent);
      edit->setPlainText(QString(c.text).replace("\r\n", "\n"));
      edit->setReadOnly(c.readOnly);
      edit->setFrameShape(c.border == "none" ? QFrame::NoFrame : QFrame::StyledPanel);
      edit->setVerticalScrollBarPolicy(c.scrollBars == "vertical" ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // Masked because AlignmentOf adds vertical centring, which is meant for one-line controls.
      edit->document()->setDefaultTextOption(QTextOption(AlignmentOf(c.align) & Qt::AlignHorizontal_Mask));
      if (!c.typedChars.isEmpty()) edit->installEventFilter(new TypedCharsFilter(c.typedChars, edit));
      return edit;
    }
    auto* edit = new QLineEdit(c.text, parent);
    edit->setReadOnly(c.readOnly);
    edit->setFrame(c.border != "none");
    edit->setAlignment(AlignmentOf(c.align));
    // Zero or less means no limit. setMaxLength would also cut text set by the program; the
    // validator acts on the user's input only.
    if (c.maxLength > 0) edit->setValidator(new TypedLengthLimit(c.maxLength, edit));
    // A key-press filter rather than a validator: a paste is let through unfiltered.
    if (!c.typedChars.isEmpty()) edit->installEventFilter(new TypedCharsFilter(c.typedChars, edit));
    // Setting text leaves the cursor at its end; moving it back shows the beginning of a text
    // wider than the box.
    edit->setCursorPosition(0);
    return edit;
  }

  void ApplyColors(const ControlDescription& c, QWidget* w, ControlState& st) {
    const bool isEdit = c.type == "EditBox";
    const bool isList = c.type == "ComboBox";
    if (!c.textColor.isEmpty()) {
      const QColor text = ColorOf(c.textColor, w);
      if (isEdit || isList) SetRole(w, QPalette::Text, text);
      if (isList) SetRole(w, QPalette::ButtonText, text);
      if (!isEdit) SetRole(w, QPalette::WindowText, text);
      st.textColor = ToBgr(text);
    } else {
      // With no colour described, the palette's own is recorded, so textColor holds the colour in
      // use rather than its initial 0.
      st.textColor = ToBgr(w->palette().color(isEdit ? QPalette::Text : QPalette::WindowText));
    }
    if (!c.backColor.isEmpty()) {
      const QColor back = ColorOf(c.backColor, w);
      if (isEdit || isList) SetRole(w, QPalette::Base, back);
      if (isList) SetRole(w, QPalette::Button, back);
      // With "window" the control is left unfilled and its parent's background shows through.
      if (!isEdit && !isList && c.backColor != "window") {
        w->setAutoFillBackground(true);
        SetRole(w, QPalette::Window, back);
      }
    }
    // Comes after the colours because it copies the active Base and Text set above.
    if (isEdit && c.hideSelection) {
      // Without the focus the selection is drawn like the rest of the text.
      QPalette palette = w->palette();
      palette.setColor(QPalette::Inactive, QPalette::Highlight,
                       palette.color(QPalette::Active, QPalette::Base));
      palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       palette.color(QPalette::Active, QPalette::Text));
      w->setPalette(palette);
    }
  }

  void SetFocusPolicy(const ControlDescription& c, QWidget* w) {
    const bool input =
        c.type == "EditBox" || c.type == "Button" || c.type == "CheckBox" || c.type == "ComboBox";
    if (!input) {
      w->setFocusPolicy(Qt::NoFocus);
    } else {
      // Without a tab stop the control is skipped by Tab but still takes the focus on a click.
      w->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }

  // clicked and activated are emitted for user actions, not for setChecked or setCurrentIndex, so
  // changes made by the program run no handler.
  void BindEvents(const ControlDescription& c, QWidget* w, Unit* unit) {
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      if (auto* h = Handler(c, "clicked")) Bind(button, &QPushButton::clicked, *h, unit);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      if (auto* h = Handler(c, "clicked")) Bind(box, &QCheckBox::clicked, *h, unit);
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      if (auto* h = Handler(c, "itemChosen")) Bind(list, &QComboBox::activated, *h, unit);
    } else if (c.type == "PicBox") {
      if (auto* h = Handler(c, "leftButtonReleased")) {
        std::weak_ptr<Window> weak = window_;
        static_cast<PictureWidget*>(w)->released = [weak, handler = *h, unit](QMouseEvent* e) {
          // Relative to the picture box, not to the window or the screen.
          const QPoint p = e->position().toPoint();
          if (auto win = weak.lock(); win && win->IsLoaded())
            FireEvent(*win, handler, unit, p.x(), p.y(), KeysOf(e));
        };
      }
    }
  }

  // Links neighbours in sequence: for A, B, C it calls (A, B), then (B, C). Each name must be a
  // control made by BuildControl, as units without a widget are not in widgets_ and at() would
  // throw.
  void BuildTabOrder(WindowState&) {
    QWidget* previous = nullptr;
    for (const QString& name : d_.tabOrder) {
      QWidget* next = widgets_.at(name);
      if (previous) QWidget::setTabOrder(previous, next);
      previous = next;
    }
  }

  // Both references belong to BuildWindow's caller, so the Builder must not outlive that call;
  // callbacks capture copies instead.
  const WindowDescription& d_;
  QString& error_;
  std::shared_ptr<Window> window_;
  WindowDrag* drag_ = nullptr;
  std::map<QString, QWidget*> groups_;
  std::map<QString, QWidget*> widgets_;
};

}  // namespace

// Returns nullptr and fills error when a unit type is unknown; on success error is left as it was,
// so the caller should judge by the pointer.
std::shared_ptr<Window> BuildWindow(const WindowDescription& description, QString& error) {
  return Builder(description, error).Build();
}

}  // namespace rc
