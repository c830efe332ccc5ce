// The object itself: creation, destruction, copy and the held application reference.
#include "excel/excel_app.h"

#include <utility>

namespace rc {

ExcelApp::ExcelApp() : application(std::make_unique<ComObject>()) {}

ExcelApp::~ExcelApp() = default;

void ExcelApp::Destroy() {
  if (!application) return;
  application->Clear();
  application.reset();
}

std::unique_ptr<ExcelApp> ExcelApp::Clone() {
  auto copy = std::make_unique<ExcelApp>();
  copy->usedRowCount = usedRowCount;
  copy->extraInt = extraInt;
  ComObject::Assign(*copy->application, *application);
  return copy;
}

bool ExcelApp::AttachApplication(ComObject& object) {
  auto cell = std::make_unique<ComObject>();
  ComObject::Assign(*cell, object);
  application->Clear();
  application = std::move(cell);
  // No late-bound call is made here, so this reports the thread's last one before it.
  return ComObject::LastErrorText().empty();
}

ComObject ExcelApp::GetApplication() {
  ComObject reference;
  ComObject::Assign(reference, *application);
  return reference;
}

}  // namespace rc
