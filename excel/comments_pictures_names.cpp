// Things attached to cells and sheets: comments, a transparent picture, defined names, hyperlinks and a
// sheet background.
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {

void ExcelApp::SetRangeComment(Text& range, Text& comment, const int& action) {
  MemberPath target(*application);
  target.Read("ActiveSheet").Read("Range", {Arg::Ref(range)});
  // Only the outcome in the spreadsheet counts, so whatever either call returns is dropped.
  if (action == 2) {
    target.object().Call("ClearComments");
  } else {
    target.object().Call("AddComment", {Arg::Ref(comment)});
  }
}

bool ExcelApp::SetCommentIndicator(OptionalParameter<int> mode) {
  int indicator = mode.value();
  return application->Write("DisplayCommentIndicator", Arg::Ref(indicator));
}

void ExcelApp::AddTransparentPicture(int sheet, Text& file, OptionalParameter<int> colour) {
  int transparent = colour.value();
  // Addpicture is a method: the write calls it with file, link, save along, left, top, width, height.
  MemberPath(*application)
      .Read("worksheets")
      .Read("item", {Arg::Ref(sheet)})
      .Read("shapes")
      .object()
      .Write("Addpicture", {Arg::Ref(file), true, true, 0, 0, 200}, 200);
  MemberPath(*application)
      .Read("worksheets")
      .Read("item", {Arg::Ref(sheet)})
      .Read("Shapes")
      .object()
      .Call("SelectAll");
  MemberPath format(*application);
  format.Read("Selection").Read("ShapeRange").Read("PictureFormat");
  format.object().Write("TransparentBackground", true);
  format.object().Write("TransparencyColor", Arg::Ref(transparent));
}

void ExcelApp::AddDefinedName(int sheet, Text& range, Text& name) {
  ActivateSheetByIndex(1);
  ComObject names = MemberPath(*application).Read("ActiveWorkbook").Read("Names").Take();
  const Text sheetName = ActivateSheetByIndex(sheet);
  const Text r1c1 = RangeToR1C1(range);
  // Add is a method: the write calls Add(name, reference), the reference in the refers-to position.
  names.Write("Add", {Arg::Ref(name)}, Arg("=" + sheetName + "!" + r1c1));
  names.Clear();
}

void ExcelApp::AddHyperlink(int sheet, Text& range, OptionalParameter<int> kind,
                            OptionalParameter<Text&> text1, OptionalParameter<Text&> text2,
                            OptionalParameter<Text&> text3, OptionalParameter<Text&> text4) {
  ComObject links = MemberPath(*application).Read("ActiveSheet").Read("Hyperlinks").Take();
  const int linkKind = kind.value();
  if (linkKind == 0 || linkKind == 1) {
    ComObject anchor = MemberPath(*application)
                           .Read("Worksheets")
                           .Read("Item", {Arg::Ref(sheet)})
                           .Read("Range", {Arg::Ref(range)})
                           .Take();
    // Add is a method: kind 0 calls Add(anchor, address, sub-address, screen tip), kind 1
    // Add(anchor, address, sub-address).
    if (linkKind == 0) {
      links.Write("Add", {Arg(anchor), Arg::Ref(text2.value()), Arg::Ref(text3.value())},
                  Arg::Ref(text1.value()));
    } else {
      links.Write("Add", {Arg(anchor), Arg::Ref(text4.value())}, Arg::Ref(text1.value()));
    }
    anchor.Clear();
  }
  links.Clear();
}

void ExcelApp::SetBackgroundPictureOnApplication(Text& file) {
  // The background belongs to a sheet; the one the user is looking at is the natural one.
  MemberPath(*application).Read("ActiveSheet").object().Call("SetBackgroundPicture", {Arg::Ref(file)});
}

}  // namespace rc
