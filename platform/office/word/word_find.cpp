// The main-text range, its Find and the find's Replacement.
#include "platform/office/word/word_objects.h"

namespace rc {
namespace {

// Word's positions of Find.Execute (0-based here); the others (wildcards, sounds like, all word forms,
// direction, wrap and the four script options) are accepted and change nothing: the search always covers
// the whole main text.
constexpr size_t kFindText = 0, kMatchCase = 1, kMatchWholeWord = 2, kFormat = 8, kReplaceWith = 9,
                 kReplace = 10, kExecuteParams = 15;

// A setting read and written as a property: field() gives the setting's place.
Variant ValueOf(const std::u16string& text) { return Variant::String(text); }
Variant ValueOf(bool value) { return Variant::Bool(value); }
bool Assign(const Variant& value, std::u16string& text) { return ArgString(value, text); }
bool Assign(const Variant& value, bool& out) { return value.ConvertToBool(out); }

// field is called at each read rather than once here, so the property shows the setting as it is
// at that moment, including changes made by Execute or through another object on the same
// settings.
template <class Field>
DeclaredObject::Handler Reader(Field field) {
  return [field](std::vector<InvokeArg>&, Variant& result) {
    result = ValueOf(field());
    return InvokeStatus::Ok;
  };
}

template <class Field>
DeclaredObject::Handler Writer(Field field) {
  return [field](std::vector<InvokeArg>& args, Variant&) {
    if (args.empty()) return InvokeStatus::ParamNotOptional;
    // field() gives a reference, so the converted value lands directly in the shared settings.
    return Assign(args.back().value, field()) ? InvokeStatus::Ok : InvokeStatus::TypeMismatch;
  };
}

// The replace switch: 1 (wdReplaceOne) replaces the first occurrence, 2 (wdReplaceAll) and true every one,
// 0 and false none.
bool ReplaceOf(const Variant& value, WordReplace& replace) {
  // Booleans are decided before any conversion to a number, so true means every occurrence,
  // whatever number it would convert to.
  double number = 0;
  if (value.Type() == VariantType::Bool) {
    replace = value.AsBool() ? WordReplace::All : WordReplace::None;
    return true;
  }
  if (!value.ConvertToNumber(number)) return false;
  // Any number other than 0 and 1 replaces all: 2 does, and so does -1.
  replace = number == 0 ? WordReplace::None : number == 1 ? WordReplace::One : WordReplace::All;
  return true;
}

}  // namespace

WordRangeObject::WordRangeObject(std::shared_ptr<WordSession> session,
                                 std::shared_ptr<WriterDocument> document)
    : session_(std::move(session)), document_(std::move(document)) {
  Define("Find", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // The range hands its own settings to each Find object it makes, so range.Find.Text = "a"
    // followed by range.Find.Execute searches for "a" although the two reads give different
    // objects.
    result = Variant::Object(std::make_shared<WordFindObject>(session_, document_, find_));
    return InvokeStatus::Ok;
  });
}

WordFindObject::WordFindObject(std::shared_ptr<WordSession> session, std::shared_ptr<WriterDocument> document,
                               std::shared_ptr<WordFindSettings> settings)
    : session_(std::move(session)), document_(std::move(document)), settings_(std::move(settings)) {
  // These accessors capture this and go through settings_, so the get and the put of a property
  // work on the same place.
  auto text = [this]() -> std::u16string& { return settings_->search.text; };
  auto matchCase = [this]() -> bool& { return settings_->search.matchCase; };
  auto matchWholeWord = [this]() -> bool& { return settings_->search.matchWholeWord; };
  auto format = [this]() -> bool& { return settings_->format; };
  Define("Text", MemberKind::PropertyGet, 0, Reader(text));
  Define("Text", MemberKind::PropertyPut, 1, Writer(text), {}, 1);
  Define("MatchCase", MemberKind::PropertyGet, 0, Reader(matchCase));
  Define("MatchCase", MemberKind::PropertyPut, 1, Writer(matchCase), {}, 1);
  Define("MatchWholeWord", MemberKind::PropertyGet, 0, Reader(matchWholeWord));
  Define("MatchWholeWord", MemberKind::PropertyPut, 1, Writer(matchWholeWord), {}, 1);
  Define("Format", MemberKind::PropertyGet, 0, Reader(format));
  Define("Format", MemberKind::PropertyPut, 1, Writer(format), {}, 1);
  Define("Replacement", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // Replacement gets the same settings, so a Text set there is what the next Execute puts in.
    result = Variant::Object(std::make_shared<WordReplacementObject>(settings_));
    return InvokeStatus::Ok;
  });
  Define("Execute", MemberKind::Method, kExecuteParams,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Execute(args, result); });
}

// Given arguments become the find object's settings, as in the word processor; missing ones keep them.
InvokeStatus WordFindObject::Execute(std::vector<InvokeArg>& args, Variant& result) {
  // The arguments are read into a copy, so that one that does not convert leaves the stored
  // settings as they were.
  WordFindSettings s = *settings_;
  // Unlike the texts and switches, the replace mode is not remembered: a call that does not give
  // it only searches. After a call with "a" at position 0, "b" at 9 and 2 at 10, which replaces
  // every "a" by "b", a call without arguments looks for "a" again and replaces nothing.
  WordReplace replace = WordReplace::None;
  const Variant* given;
  bool ok = true;
  // With &= the later arguments are still read after one has failed; the single test below then
  // refuses the whole call.
  if ((given = GivenArg(args, kFindText))) ok &= ArgString(*given, s.search.text);
  if ((given = GivenArg(args, kMatchCase))) ok &= given->ConvertToBool(s.search.matchCase);
  if ((given = GivenArg(args, kMatchWholeWord))) ok &= given->ConvertToBool(s.search.matchWholeWord);
  if ((given = GivenArg(args, kFormat))) ok &= given->ConvertToBool(s.format);
  if ((given = GivenArg(args, kReplaceWith))) ok &= ArgString(*given, s.replacement);
  if ((given = GivenArg(args, kReplace))) ok &= ReplaceOf(*given, replace);
  if (!ok) return InvokeStatus::TypeMismatch;
  *settings_ = s;
  bool found = false;
  // The settings are already stored by now, so they stay even when the search itself fails.
  InvokeStatus status = document_->Execute(*session_, s.search, replace, s.replacement, found);
  // Whether something was found is answered only for a call that succeeded; otherwise result is
  // left alone.
  if (status == InvokeStatus::Ok) result = Variant::Bool(found);
  return status;
}

// Needs neither session nor document: it only edits the settings, which it keeps alive even after
// the Find it came from is gone.
WordReplacementObject::WordReplacementObject(std::shared_ptr<WordFindSettings> settings)
    : settings_(std::move(settings)) {
  auto text = [this]() -> std::u16string& { return settings_->replacement; };
  Define("Text", MemberKind::PropertyGet, 0, Reader(text));
  Define("Text", MemberKind::PropertyPut, 1, Writer(text), {}, 1);
}

}  // namespace rc
