// Where LibreOffice is and how long the servers wait for it; tests shorten the deadlines.
#pragma once

#include <chrono>
#include <string>

namespace rc {

struct OfficeSettings {
  std::string programFolder;                // holds soffice.bin; the installed office by default
  std::chrono::milliseconds startDeadline;  // from spawn to the first answer
  std::chrono::milliseconds callDeadline;   // one call into soffice; a slower one counts as hung
  std::chrono::milliseconds stopDeadline;   // from terminate() to the exit, before signals follow
  // The word processor's memory grows with every document it loads and never shrinks: its office is
  // renewed between two documents after this many (0: never).
  int documentsPerWordOffice = 0;
};

OfficeSettings CurrentOfficeSettings();
void SetOfficeSettings(const OfficeSettings& settings);
OfficeSettings DefaultOfficeSettings();

}  // namespace rc
