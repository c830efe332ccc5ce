/*
 * These widgets and filters move windows by mouse, close them on Esc, paint pictures, place
 * drop-down lists and restrict typed text. DragFilter and PictureWidget both feed a WindowDrag
 * with press, move and release, in that order. WindowDrag first asks the window system to do the
 * move and follows the mouse itself only when that is refused. WindowWidget and PictureWidget
 * report closing and double-clicks through callbacks, which may be empty.
 */
#include "platform/ui/widgets.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QWindow>
#include <algorithm>

namespace rc {

void WindowDrag::Press(QMouseEvent* event) {
  if (!window_) return;
  QWindow* handle = window_->windowHandle();
  // True when there is no native window yet or the system declines the move. Otherwise the system
  // carries the window and Move does nothing.
  moving_by_hand_ = !(handle && handle->startSystemMove());
  press_global_ = event->globalPosition().toPoint();
  window_start_ = window_->pos();
}

void WindowDrag::Move(QMouseEvent* event) {
  if (!window_ || !moving_by_hand_ || !(event->buttons() & Qt::LeftButton)) return;
  // Computed from the press each time, so rounding or skipped events do not add up. A window at
  // (100, 50) pressed at (300, 200) stands at (110, 40) when the mouse is at (310, 190).
  window_->move(window_start_ + event->globalPosition().toPoint() - press_global_);
}

void WindowDrag::Release() { moving_by_hand_ = false; }

// Returning true keeps the event from the widget. With pass_presses_ set the drag still runs, but
// the widget sees its mouse events as well.
bool DragFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !widget->isEnabled()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      dragging_ = true;
      drag_.Press(mouse);
      return !pass_presses_;
    }
    case QEvent::MouseMove:
      // Moves and releases belong to the drag only after a left press on the widget; others go
      // through untouched.
      if (!dragging_) return false;
      drag_.Move(static_cast<QMouseEvent*>(event));
      return !pass_presses_;
    case QEvent::MouseButtonRelease:
      if (!dragging_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      dragging_ = false;
      drag_.Release();
      return !pass_presses_;
    case QEvent::MouseButtonDblClick:
      // Not a move; on a label it goes no further, like its press.
      return !pass_presses_;
    default:
      return false;
  }
}

WindowWidget::WindowWidget(std::function<void()> onClose, bool escCloses)
    : on_close_(std::move(onClose)), esc_closes_(escCloses) {}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->accept();  // closing is never refused
  // A click on the close box and the close() call for Esc both arrive here, so the owner has one
  // place to react.
  if (on_close_) on_close_();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  // Esc with a modifier goes to the base class. The key arrives here only if the focused child
  // left it unhandled.
  if (esc_closes_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void PictureWidget::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is stretched to the whole widget without keeping its proportions: 200 x 100 in a
  // 100 x 100 widget loses half its width.
  painter.drawImage(rect(), picture_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  // Clears a mark left by a double-click whose release never came, so this press ends as an
  // ordinary one.
  after_double_click_ = false;
  if (drag_) drag_->Press(event);
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (drag_) drag_->Move(event);
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  // Qt sends the second press of a double-click as this event, so no drag starts from it. The
  // release that follows is the one that calls released.
  if (event->button() == Qt::LeftButton) after_double_click_ = true;
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  if (!after_double_click_) {
    if (drag_) drag_->Release();
    return;
  }
  // Reset before the callback, which may run events of its own.
  after_double_click_ = false;
  if (released) released(event);
}

namespace {

class TallerRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 1);
  }
};

}  // namespace

ListWidget::ListWidget(QWidget* parent, int dropDownHeight)
    : QComboBox(parent), drop_down_height_(dropDownHeight) {
  setItemDelegate(new TallerRowDelegate(this));
}

void ListWidget::showPopup() {
  // Qt places and sizes the popup here, so the geometry can only be replaced afterwards.
  QComboBox::showPopup();
  QWidget* popup = view()->window();
  // Without a positive height Qt's placement stays. The height includes the box: 200 with a box of
  // 24 leaves the list at most 176, and a shorter list keeps its own height.
  if (drop_down_height_ <= 0 || popup == window()) return;
  // The style may centre the list on the current item; a drop-down list opens right below its box, or above
  // it where the screen ends.
  const int height = std::min(popup->height(), std::max(drop_down_height_ - this->height(), 1));
  QPoint place = mapToGlobal(QPoint(0, this->height()));
  if (QScreen* screen = this->screen();
      screen && place.y() + height > screen->availableGeometry().bottom() + 1)
    place = mapToGlobal(QPoint(0, -height));
  popup->setGeometry(QRect(place, QSize(popup->width(), height)));
}

// The edit has just put the typed or pasted text before the cursor: its excess is dropped from there.
QValidator::State TypedLengthLimit::validate(QString& input, int& cursor) const {
  // With limit 5, "abXYZcd" and the cursor at 5, the excess is 2: "YZ" goes, leaving "abXcd" with
  // the cursor at 3. Text behind the cursor is never cut.
  const int excess = std::min(static_cast<int>(input.size()) - limit_, cursor);
  if (excess > 0) {
    input.remove(cursor - excess, excess);
    cursor -= excess;
  }
  // Acceptable even after a cut, so the edit takes the shortened text instead of refusing the
  // whole input.
  return Acceptable;
}

bool TypedCharsFilter::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Key combinations with Ctrl, Alt or Meta are left to the widget as shortcuts.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  for (QChar c : text) {
    // One printable character outside the allowed set drops the whole key press. Backspace and the
    // like carry no printable text and pass.
    if (c.isPrint() && !allowed_.contains(c)) return true;
  }
  return false;
}

}  // namespace rc
