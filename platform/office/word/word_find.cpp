// The main-text range, its Find and the find's Replacement.
#include "platform/office/word/word_objects.h"

namespace rc {
namespace {

// Word's positions of Find.Execute (0-based here); the others (wildcards, sounds like, all word forms,
// direction, wrap and the four script options) are accepted and change nothing: the search always covers
// the whole main text.
constexpr size_t kFindText = 0, kMatchCase = 1, kMatchWholeWord = 2, kFormat = 8, kReplaceWith = 9,
                 kReplace = 10, kExecuteParams = 15;

MemberInfo Get(const char* name) { return MemberInfo{name, MemberKind::PropertyGet, {}, false}; }
MemberInfo Put(const char* name) {
  return MemberInfo{name, MemberKind::PropertyPut, {RequiredParam()}, false};
}

// The replace switch: 1 (wdReplaceOne) replaces the first occurrence, 2 (wdReplaceAll) and true every one,
// 0 and false none.
bool ReplaceOf(const Variant& value, WordReplace& replace) {
  double number = 0;
  // A Bool is handled before the conversion to a number, so true means every occurrence whatever
  // number it would convert to.
  if (value.Type() == VariantType::Bool) {
    replace = value.AsBool() ? WordReplace::All : WordReplace::None;
    return true;
  }
  if (!ArgNumber(value, number)) return false;
  // Only 0 and 1 are told apart from the rest: 2 gives All, and so does any other number, such as
  // -1 or 3.
  replace = number == 0 ? WordReplace::None : number == 1 ? WordReplace::One : WordReplace::All;
  return true;
}

}  // namespace

std::vector<MemberInfo> WordRangeObject::FindMembers(std::string_view name) {
  static const MemberTable table{Get("Find")};
  return table.Find(name);
}

// The member is not looked at because Find is the only one declared. find_ is passed on as a
// shared pointer, so reading Find twice from the same range gives two objects over one set of
// settings.
InvokeStatus WordRangeObject::Invoke(const MemberInfo&, std::vector<InvokeArg>&, Variant& result) {
  result = Variant::Object(std::make_shared<WordFindObject>(session_, document_, find_));
  return InvokeStatus::Ok;
}

std::vector<MemberInfo> WordFindObject::FindMembers(std::string_view name) {
  static const MemberTable table{
      Get("Text"),           Put("Text"),
      Get("MatchCase"),      Put("MatchCase"),
      Get("MatchWholeWord"), Put("MatchWholeWord"),
      Get("Format"),         Put("Format"),
      Get("Replacement"),    MemberInfo{"Execute", MemberKind::Method, OptionalParams(kExecuteParams), false},
  };
  return table.Find(name);
}

// Reads and writes go to the settings shared with the range and the Replacement. The chains of
// conditions below end in Format as the remaining name, so a new property must be tested before
// that last case.
InvokeStatus WordFindObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) {
  WordFindSettings& s = *settings_;
  if (member.name == "Execute") return Execute(args, result);
  if (member.name == "Replacement") {
    // The Replacement gets the same settings object, not a copy, so a text written through it is
    // the one the next Execute uses.
    result = Variant::Object(std::make_shared<WordReplacementObject>(settings_));
    return InvokeStatus::Ok;
  }
  if (member.kind == MemberKind::PropertyGet) {
    if (member.name == "Text")
      result = Variant::String(s.search.text);
    else
      result = Variant::Bool(member.name == "MatchCase"        ? s.search.matchCase
                             : member.name == "MatchWholeWord" ? s.search.matchWholeWord
                                                               : s.format);
    return InvokeStatus::Ok;
  }
  // The value of a put is taken from the end of the arguments, so an empty list has to be refused
  // first.
  if (args.empty()) return InvokeStatus::ParamNotOptional;
  const Variant& value = args.back().value;
  // The conversion writes straight into the shared settings, where a later Execute without that
  // argument finds it.
  bool ok = member.name == "Text"             ? ArgString(value, s.search.text)
            : member.name == "MatchCase"      ? ArgBool(value, s.search.matchCase)
            : member.name == "MatchWholeWord" ? ArgBool(value, s.search.matchWholeWord)
                                              : ArgBool(value, s.format);
  return ok ? InvokeStatus::Ok : InvokeStatus::TypeMismatch;
}

// Given arguments become the find object's settings, as in the word processor; missing ones keep them.
InvokeStatus WordFindObject::Execute(std::vector<InvokeArg>& args, Variant& result) {
  // Arguments are applied to a copy that is stored only when all of them convert. A call with a
  // good text and an unusable match-case value thus returns TypeMismatch and leaves the old text
  // in place.
  WordFindSettings s = *settings_;
  // The replace switch is not a setting: it starts at None on each call, so an Execute without it
  // only searches, even after one that replaced.
  WordReplace replace = WordReplace::None;
  const Variant* given;
  bool ok = true;
  // The &= keeps an earlier failure, so a later argument that converts cannot hide it.
  if ((given = GivenArg(args, kFindText))) ok &= ArgString(*given, s.search.text);
  if ((given = GivenArg(args, kMatchCase))) ok &= ArgBool(*given, s.search.matchCase);
  if ((given = GivenArg(args, kMatchWholeWord))) ok &= ArgBool(*given, s.search.matchWholeWord);
  if ((given = GivenArg(args, kFormat))) ok &= ArgBool(*given, s.format);
  if ((given = GivenArg(args, kReplaceWith))) ok &= ArgString(*given, s.replacement);
  if ((given = GivenArg(args, kReplace))) ok &= ReplaceOf(*given, replace);
  if (!ok) return InvokeStatus::TypeMismatch;
  *settings_ = s;
  // The settings are stored by now and stay so even when the call into the office fails.
  bool found = false;
  InvokeStatus status = document_->Execute(*session_, s.search, replace, s.replacement, found);
  // The result is set only on success; a search that finds nothing is a success with false.
  if (status == InvokeStatus::Ok) result = Variant::Bool(found);
  return status;
}

std::vector<MemberInfo> WordReplacementObject::FindMembers(std::string_view name) {
  static const MemberTable table{Get("Text"), Put("Text")};
  return table.Find(name);
}

InvokeStatus WordReplacementObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args,
                                           Variant& result) {
  if (member.kind == MemberKind::PropertyGet) {
    result = Variant::String(settings_->replacement);
    return InvokeStatus::Ok;
  }
  if (args.empty()) return InvokeStatus::ParamNotOptional;
  // A ReplaceWith argument given to Execute later overwrites this text.
  return ArgString(args.back().value, settings_->replacement) ? InvokeStatus::Ok : InvokeStatus::TypeMismatch;
}

}  // namespace rc
