// Page setup and printing: a sheet's page setup, headers and footers, print options and margins, page breaks,
// the printed page count, print preview and print-out, the active printer and the page-break display.
#include <utility>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// The application takes margins in points; a point is counted as 0.035 cm.
constexpr double kCentimetresPerPoint = 0.035;
// The margin value that centres the printout, in the same points.
constexpr double kCentred = 2 / kCentimetresPerPoint;

// Page orders: down then over, over then down.
constexpr double kDownThenOver = 1;
constexpr double kOverThenDown = 2;

// The last year whose applications count pages through the sheet macro; later ones have Pages.
constexpr int kMacroYear = 2003;

// Writes the member from a given optional parameter, the value by reference; an omitted one is skipped.
template <class T>
void WriteGiven(const ComObject& target, const char* member, const OptionalParameter<T>& parameter) {
  if (!parameter.given()) return;
  T value = parameter.value();
  target.Write(member, Arg::Ref(value));
}

void WriteGiven(const ComObject& target, const char* member, const OptionalParameter<Text&>& parameter) {
  if (parameter.given()) target.Write(member, Arg::Ref(parameter.value()));
}

// A margin given in centimetres, written in points.
void WriteMargin(const ComObject& pageSetup, const char* member,
                 const OptionalParameter<double>& centimetres) {
  if (centimetres.given()) pageSetup.Write(member, Arg(centimetres.value() / kCentimetresPerPoint));
}

void WriteCentring(const ComObject& pageSetup, const char* member, const OptionalParameter<bool>& centre) {
  if (centre.given()) pageSetup.Write(member, Arg(centre.value() ? kCentred : 0.0));
}

// The four page-setup writers select their sheet so that it becomes the active one, then write on its page
// setup the members whose parameters are given.
ComObject SelectPageSetup(ExcelApp& app, const OptionalParameter<int>& sheet) {
  app.SelectSheet(ActiveSheetDefault(app, sheet));
  return MemberPath(*app.application).Read("ActiveSheet").Read("PageSetup").Take();
}

}  // namespace

void ExcelApp::SetPageSetup(OptionalParameter<int> orientation, OptionalParameter<int> zoom,
                            OptionalParameter<int> fitToPagesWide, OptionalParameter<int> fitToPagesTall,
                            OptionalParameter<int> paperSize, OptionalParameter<int> firstPageNumber,
                            OptionalParameter<int> sheet) {
  ComObject pageSetup = SelectPageSetup(*this, sheet);
  WriteGiven(pageSetup, "Orientation", orientation);
  WriteGiven(pageSetup, "Zoom", zoom);
  // Fitting to pages needs the zoom off, so a zoom given beside a fit value does not last.
  for (const auto& [member, fit] :
       {std::pair{"FitToPagesWide", &fitToPagesWide}, std::pair{"FitToPagesTall", &fitToPagesTall}}) {
    if (!fit->given()) continue;
    Variant off = MakeVariant({}, {}, false);
    pageSetup.Write("Zoom", Arg(off));
    off.Clear();
    WriteGiven(pageSetup, member, *fit);
  }
  WriteGiven(pageSetup, "PaperSize", paperSize);
  WriteGiven(pageSetup, "FirstPageNumber", firstPageNumber);
  pageSetup.Clear();
}

void ExcelApp::SetHeaderFooter(OptionalParameter<Text&> leftHeader, OptionalParameter<Text&> centerHeader,
                               OptionalParameter<Text&> rightHeader, OptionalParameter<Text&> leftFooter,
                               OptionalParameter<Text&> centerFooter, OptionalParameter<Text&> rightFooter,
                               OptionalParameter<bool> oddAndEvenPages,
                               OptionalParameter<bool> differentFirstPage,
                               OptionalParameter<bool> scaleWithDocument,
                               OptionalParameter<bool> alignWithMargins, OptionalParameter<int> sheet) {
  ComObject pageSetup = SelectPageSetup(*this, sheet);
  WriteGiven(pageSetup, "LEFTHeader", leftHeader);
  WriteGiven(pageSetup, "CenterHeader", centerHeader);
  WriteGiven(pageSetup, "RIGHTHeader", rightHeader);
  WriteGiven(pageSetup, "LEFTFooter", leftFooter);
  WriteGiven(pageSetup, "CenterFooter", centerFooter);
  WriteGiven(pageSetup, "RIGHTFooter", rightFooter);
  WriteGiven(pageSetup, "OddAndEvenPagesHeaderFooter", oddAndEvenPages);
  WriteGiven(pageSetup, "DifferentFirstPageHeaderFooter", differentFirstPage);
  WriteGiven(pageSetup, "ScaleWithDocHeaderFooter", scaleWithDocument);
  WriteGiven(pageSetup, "AlignMarginsHeaderFooter", alignWithMargins);
  pageSetup.Clear();
}

void ExcelApp::SetPrintOptions(OptionalParameter<Text&> printArea, OptionalParameter<Text&> titleRows,
                               OptionalParameter<Text&> titleColumns, OptionalParameter<bool> gridlines,
                               OptionalParameter<bool> blackAndWhite, OptionalParameter<bool> draft,
                               OptionalParameter<bool> headings, OptionalParameter<bool> overThenDown,
                               OptionalParameter<int> comments, OptionalParameter<int> errors,
                               OptionalParameter<int> sheet) {
  ComObject pageSetup = SelectPageSetup(*this, sheet);
  WriteGiven(pageSetup, "PrintArea", printArea);
  WriteGiven(pageSetup, "PrintTitleRows", titleRows);
  WriteGiven(pageSetup, "PrintTitleColumns", titleColumns);
  WriteGiven(pageSetup, "PrintGridlines", gridlines);
  WriteGiven(pageSetup, "BlackAndWhite", blackAndWhite);
  WriteGiven(pageSetup, "Draft", draft);
  WriteGiven(pageSetup, "PrintHeadings", headings);
  if (overThenDown.given())
    pageSetup.Write("Order", Arg(overThenDown.value() ? kOverThenDown : kDownThenOver));
  WriteGiven(pageSetup, "PrintComments", comments);
  WriteGiven(pageSetup, "PrintErrors", errors);
  pageSetup.Clear();
}

void ExcelApp::SetPageMargins(OptionalParameter<double> header, OptionalParameter<double> footer,
                              OptionalParameter<double> top, OptionalParameter<double> bottom,
                              OptionalParameter<double> left, OptionalParameter<double> right,
                              OptionalParameter<bool> centerHorizontally,
                              OptionalParameter<bool> centerVertically, OptionalParameter<int> sheet) {
  ComObject pageSetup = SelectPageSetup(*this, sheet);
  WriteMargin(pageSetup, "HeaderMargin", header);
  WriteMargin(pageSetup, "FooterMargin", footer);
  WriteMargin(pageSetup, "TopMargin", top);
  WriteMargin(pageSetup, "BottomMargin", bottom);
  WriteMargin(pageSetup, "LeftMargin", left);
  WriteMargin(pageSetup, "RightMargin", right);
  WriteCentring(pageSetup, "CenterHorizontally", centerHorizontally);
  WriteCentring(pageSetup, "CenterVertically", centerVertically);
  pageSetup.Clear();
}

void ExcelApp::SetRangePageBreak(int sheet, Text& range, OptionalParameter<bool> pageBreak) {
  MemberPath target(*application);
  target.Read("worksheets").Read("item", {Arg::Ref(sheet)}).Read("range", {Arg::Ref(range)});
  target.object().Write("pagebreak", Arg(pageBreak.ValueOr(true) ? "1" : "0"));
}

int ExcelApp::GetPrintedPageCount(OptionalParameter<int> versionYear) {
  // Without a year the application's own year decides (up to 2003, and any year it does not know, the
  // sheet macro); a caller that names a year gets the macro for exactly 2003 and the page count otherwise.
  const bool macro = versionYear.given() ? versionYear.value() == kMacroYear
                                         : ToNumber(GetVersionYear()) - kMacroYear <= 1e-7;
  double pages = 0;
  if (macro) {
    Variant count = application->CallVariant("ExecuteExcel4Macro", {Arg("GET.DOCUMENT(50)")});
    pages = count.GetNumber();
    count.Clear();
  } else {
    pages = MemberPath(*application)
                .Read("ActiveSheet")
                .Read("PageSetup")
                .Read("Pages")
                .object()
                .ReadNumber("Count");
  }
  return TruncateToInt(pages);
}

void ExcelApp::PrintPreviewWorkbook(int workbook) {
  MemberPath(*application).Read("Workbooks").Read("Item", {Arg::Ref(workbook)}).object().Call("PrintPreview");
}

void ExcelApp::PrintOutSheet(OptionalParameter<int> sheet) {
  int index = ActiveSheetDefault(*this, sheet);
  MemberPath(*application).Read("WorkSheets").Read("Item", {Arg::Ref(index)}).object().Call("PrintOut");
}

Text ExcelApp::GetActivePrinter() { return application->ReadText("ActivePrinter"); }

Text ExcelApp::GetActivePrinter2() { return application->ReadText("ActivePrinter"); }

bool ExcelApp::SetActivePrinter(Text& name) { return application->Write("ActivePrinter", Arg::Ref(name)); }

// The page-break display belongs to a sheet; the operations name none, so they act on the active one.
bool ExcelApp::GetDisplayPageBreaks() {
  return MemberPath(*application).Read("ActiveSheet").object().ReadBool("DisplayPageBreaks");
}

bool ExcelApp::SetDisplayPageBreaks(bool show) {
  return MemberPath(*application).Read("ActiveSheet").object().Write("DisplayPageBreaks", Arg::Ref(show));
}

}  // namespace rc
