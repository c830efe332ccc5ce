// The program file: the office client's process-wide settings, what killed runs left of their offices
// removed, the office servers, ExcelApp's message boxes, the word-processor units and the handlers made known
// to the runtime, then the start routine.
#include "app/excel_message_boxes.h"
#include "app/handler_table.h"
#include "app/startup.h"
#include "app/word_unit_types.h"
#include "platform/office/office_servers.h"
#include "platform/office/process/leftovers.h"
#include "platform/office/process/office_process.h"
#include "platform/ui/runtime.h"

int main(int argc, char** argv) {
  // Process-wide settings of the office client, before any thread starts.
  rc::PrepareOfficeClient();
  rc::RemoveLeftoversOfEndedRuns();
  rc::RegisterOfficeServers();
  rc::InstallExcelMessageBoxes();
  rc::RegisterWordUnitTypes();
  rc::BindHandlers();
  return rc::RunProgram(argc, argv, rc::StartProgram);
}
