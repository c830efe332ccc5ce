// Number format codes between the spreadsheet application's Chinese locale and the office: its general
// format "G/通用格式" and its colour names ("[红色]") have no meaning to the office, which knows "General"
// and "[RED]"; the office in turn gives back its own general keyword and colour names in capitals.
#pragma once

#include <string>
#include <string_view>

namespace rc {

// A code as the application takes it (English or Chinese names) in the office's words; generalKeyword is
// the office's general keyword in the locale the code is read in ("常规").
std::u16string OfficeFormatCode(std::u16string_view excelCode, std::u16string_view generalKeyword);

// How the application gives a code back.
struct ExcelCodeForm {
  std::u16string_view generalKeyword;  // the office's general keyword in the format's locale ("常规")
  bool local = false;                  // colour names in Chinese (NumberFormatLocal) or in English
  bool dateTime = false;               // a date or time format: its code letters in small letters
};

// An office code as the application gives it back.
std::u16string ExcelFormatCode(std::u16string_view officeCode, const ExcelCodeForm& form);

}  // namespace rc
