#include "platform/office/process/office_settings.h"

#include <mutex>

namespace rc {
namespace {

std::mutex mutex;

OfficeSettings& Settings() {
  static OfficeSettings settings = DefaultOfficeSettings();
  return settings;
}

}  // namespace

OfficeSettings DefaultOfficeSettings() {
  using std::chrono::seconds;
  // Opening a large workbook on a loaded machine is the slowest honest call; it stays well inside two
  // minutes. The word processor grows by about 5 MB per 100 documents of a one-page letter (bench_export
  // --memory); renewed every 300, it never holds more than about 15 MB above a fresh office, and the next
  // office is started ahead, so the run does not wait for it.
  return OfficeSettings{RC_LO_PROGRAM, seconds(60), seconds(120), seconds(10), 300};
}

OfficeSettings CurrentOfficeSettings() {
  std::lock_guard lock(mutex);
  return Settings();
}

void SetOfficeSettings(const OfficeSettings& settings) {
  std::lock_guard lock(mutex);
  Settings() = settings;
}

}  // namespace rc
