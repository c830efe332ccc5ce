// Operations whose group file has not landed yet: each ends the program loudly, so nothing can rely on
// one by mistake. A group's file replaces its section below; the last group deletes this file.
#include <cstdio>
#include <cstdlib>

#include "excel/excel_app.h"

namespace rc {
namespace {

// Gives every operation below the same ending: the body hands over its own name, the helper prints
// that name to stderr, and abort stops the process. Control never comes back to the caller, so no
// operation here yields a result or changes its arguments. The parameters stay unnamed because
// none of them is read. No destructors run on the way out.
[[noreturn]] void NotBuilt(const char* operation) {
  // stderr is unbuffered by default, so the message is out before abort, which need not flush open
  // streams.
  std::fprintf(stderr, "ExcelApp::%s is not built yet\n", operation);
  std::abort();
}

}  // namespace

// validation_protection.cpp
void ExcelApp::DeleteRangeValidation(Text&) { NotBuilt("DeleteRangeValidation"); }
void ExcelApp::SetListValidation(int, Text&, Text&, Text&) { NotBuilt("SetListValidation"); }
void ExcelApp::ShowRangePrecedents(int, Text&, OptionalParameter<bool>) { NotBuilt("ShowRangePrecedents"); }
// Parameter types and their order must match the class declaration exactly, or this definition
// does not compile.
void ExcelApp::SetRangeValidation(int, Text&, OptionalParameter<int>, OptionalParameter<int>,
                                  OptionalParameter<int>, OptionalParameter<int>, OptionalParameter<bool>,
                                  OptionalParameter<bool>, OptionalParameter<Text&>, OptionalParameter<Text&>,
                                  OptionalParameter<bool>, OptionalParameter<int>, OptionalParameter<Text&>,
                                  OptionalParameter<Text&>, OptionalParameter<int>) {
  NotBuilt("SetRangeValidation");
}
void ExcelApp::CircleInvalidData(int, OptionalParameter<bool>) { NotBuilt("CircleInvalidData"); }
void ExcelApp::ProtectWorkbook(Text&, OptionalParameter<bool>) { NotBuilt("ProtectWorkbook"); }
void ExcelApp::SetRangeLocked(int, Text&, OptionalParameter<bool>, OptionalParameter<bool>) {
  NotBuilt("SetRangeLocked");
}
// No return statement is needed in a bool body, because NotBuilt is marked [[noreturn]];
// AddAllowEditRange relies on the same.
bool ExcelApp::ProtectSheet(int, Text&, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>) {
  NotBuilt("ProtectSheet");
}
bool ExcelApp::AddAllowEditRange(int, Text&, Text&, OptionalParameter<Text&>) {
  NotBuilt("AddAllowEditRange");
}

}  // namespace rc
