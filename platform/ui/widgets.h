// The Qt widgets behind the units where Qt's own do not behave as the windows need.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QValidator>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace rc {

// Moves a window by a press on its client area: the window manager's move where there is one, by hand where
// there is none (no window manager, offscreen).
class WindowDrag : public QObject {
 public:
  explicit WindowDrag(QWidget* window) : QObject(window), window_(window) {}
  void Press(QMouseEvent* event);
  void Move(QMouseEvent* event);
  void Release();

 private:
  QPointer<QWidget> window_;
  bool moving_by_hand_ = false;
  QPoint press_global_;
  QPoint window_start_;
};

// On labels, group boxes and the progress bar: a left press moves the window and does not reach the control.
// On the client area: the press moves the window and still reaches it.
class DragFilter : public QObject {
 public:
  DragFilter(WindowDrag& drag, bool passPresses, QObject* parent)
      : QObject(parent), drag_(drag), pass_presses_(passPresses) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowDrag& drag_;
  bool pass_presses_;
  bool dragging_ = false;
};

// The top-level window: its close runs the runtime's unload; Esc closes it when the description says so.
class WindowWidget : public QMainWindow {
 public:
  WindowWidget(std::function<void()> onClose, bool escCloses);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> on_close_;
  bool esc_closes_;
};

// A picture box: draws its picture stretched. It takes its own presses: a single press moves the window (when
// drag is given) and its release ends the move; the second press of a double-click arrives as a double-click,
// which starts no move, and the release after it fires released.
class PictureWidget : public QWidget {
 public:
  PictureWidget(QWidget* parent, WindowDrag* drag) : QWidget(parent), drag_(drag) {}
  void SetPicture(const QImage& picture);
  std::function<void(QMouseEvent*)> released;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  WindowDrag* drag_;
  QImage picture_;
  bool after_double_click_ = false;
};

// A drop-down list whose open list, with the box, is at most dropDownHeight high, with rows one pixel taller
// than the font's own item height.
class ListWidget : public QComboBox {
 public:
  ListWidget(QWidget* parent, int dropDownHeight);
  void showPopup() override;

 private:
  int drop_down_height_;
};

// The typing limit of a one-line box: what the user types or pastes is cut to fit limit characters. Text the
// program writes into the box is set past it (EditBox::SetContent), so a limit never cuts what is shown.
class TypedLengthLimit : public QValidator {
 public:
  TypedLengthLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  State validate(QString& input, int& cursor) const override;

 private:
  int limit_;
};

// Drops typed printable characters that are not in allowed; control keys and pastes pass.
class TypedCharsFilter : public QObject {
 public:
  TypedCharsFilter(QString allowed, QObject* parent) : QObject(parent), allowed_(std::move(allowed)) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString allowed_;
};

}  // namespace rc
