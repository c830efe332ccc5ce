#include "platform/ui/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace rc {

// The window system is told at once; no events are dispatched, so no handler can run inside.
WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

bool WaitCursorShown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace rc
