// The application's settings that the object model lacks or only keeps to itself, on the office's own:
// the caption as the window's title, the window's state, the reference style as the formula syntax, the move
// after Enter, the standard font as the default cell style, the sheet count of a new workbook, the program
// folder, the user's name, the sort lists, the locale's conventions, and undo and repeat on the active
// document.
#include <com/sun/star/awt/XTopWindow2.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/i18n/KNumberFormatType.hpp>
#include <com/sun/star/i18n/KNumberFormatUsage.hpp>
#include <com/sun/star/i18n/LocaleData2.hpp>
#include <com/sun/star/i18n/NumberFormatMapper.hpp>
#include <com/sun/star/sheet/GlobalSheetSettings.hpp>
#include <com/sun/star/sheet/MoveDirection.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/util/PathSubstitution.hpp>
#include <osl/file.hxx>

#include <array>

#include "platform/office/bridge/configuration.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/objects.h"
#include "platform/office/calc/view_command.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

constexpr const char* kSyntaxPath = "/org.openoffice.Office.Calc/Formula/Syntax";
constexpr const char* kUserPath = "/org.openoffice.UserProfile/Data";
constexpr const char* kLocalePath = "/org.openoffice.Setup/L10N";

// The states of the application's window.
constexpr int kWindowNormal = -4143;
constexpr int kWindowMaximized = -4137;
constexpr int kWindowMinimized = -4140;

// The reference styles and the office's formula syntaxes that show them.
constexpr int kReferenceA1 = 1;
constexpr int kReferenceR1C1 = -4150;
constexpr sal_Int32 kSyntaxCalcA1 = 0;
constexpr sal_Int32 kSyntaxR1C1 = 2;

// The directions after Enter and the office's move directions.
struct Direction {
  int constant;
  sal_Int16 office;
};
constexpr std::array<Direction, 4> kDirections{{{-4121, css::sheet::MoveDirection::DOWN},
                                                {-4161, css::sheet::MoveDirection::RIGHT},
                                                {-4162, css::sheet::MoveDirection::UP},
                                                {-4159, css::sheet::MoveDirection::LEFT}}};

// The sheet count of a new workbook and the font sizes the application accepts.
constexpr double kMaxSheets = 255;
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 409;

// The indexes of International that the office's locale answers.
enum International {
  kDecimalSeparator = 3,
  kThousandsSeparator = 4,
  kListSeparator = 5,
  kDateSeparator = 17,
  kTimeSeparator = 18,
  kCurrencyCode = 25,
  kDateOrder = 32,
  kTwentyFourHourClock = 33,
  kMetric = 35,
};

bool NumberOf(const std::vector<InvokeArg>& args, double& value) {
  const Variant& arg = ArgAt(args, 0);
  return !arg.IsMissing() && arg.ConvertToNumber(value);
}

uno::Reference<css::beans::XPropertySet> DefaultCellStyle(const WorkbookCore& core) {
  uno::Reference<css::style::XStyleFamiliesSupplier> families(core.document, uno::UNO_QUERY_THROW);
  uno::Reference<css::container::XNameAccess> cellStyles(
      families->getStyleFamilies()->getByName("CellStyles"), uno::UNO_QUERY_THROW);
  return uno::Reference<css::beans::XPropertySet>(cellStyles->getByName("Default"), uno::UNO_QUERY_THROW);
}

// The office's locale for formats: the one its profile sets, else its interface's.
css::lang::Locale OfficeLocale(const uno::Reference<uno::XComponentContext>& context) {
  OUString tag;
  ReadOfficeSetting(context, kLocalePath, "ooSetupSystemLocale") >>= tag;
  if (tag.isEmpty()) ReadOfficeSetting(context, kLocalePath, "ooLocale") >>= tag;
  if (tag.isEmpty()) tag = "en-US";
  const sal_Int32 dash = tag.indexOf('-');
  css::lang::Locale locale;
  locale.Language = dash < 0 ? tag : tag.copy(0, dash);
  if (dash >= 0) locale.Country = tag.copy(dash + 1);
  return locale;
}

// The order of day, month and year in the locale's short date: 0 month first, 1 day first, 2 year first.
int DateOrder(const OUString& code) {
  const sal_Int32 day = code.indexOf('D'), month = code.indexOf('M'), year = code.indexOf('Y');
  if (year >= 0 && (year < month || month < 0)) return 2;
  return day >= 0 && day < month ? 1 : 0;
}

InvokeStatus LocaleItem(const uno::Reference<uno::XComponentContext>& context, int index, Variant& result) {
  const css::lang::Locale locale = OfficeLocale(context);
  const css::i18n::LocaleDataItem2 item = css::i18n::LocaleData2::create(context)->getLocaleItem2(locale);
  auto text = [&](const OUString& s) { result = Variant::String(ToU16(s)); };
  auto defaultCode = [&](sal_Int16 usage) {
    return css::i18n::NumberFormatMapper::create(context)
        ->getDefault(css::i18n::KNumberFormatType::MEDIUM, usage, locale)
        .Code;
  };
  switch (index) {
    case kDecimalSeparator:
      text(item.decimalSeparator);
      break;
    case kThousandsSeparator:
      text(item.thousandSeparator);
      break;
    case kListSeparator:
      text(item.listSeparator);
      break;
    case kDateSeparator:
      text(item.dateSeparator);
      break;
    case kTimeSeparator:
      text(item.timeSeparator);
      break;
    case kCurrencyCode: {
      const auto currencies = css::i18n::LocaleData2::create(context)->getAllCurrencies2(locale);
      for (const auto& currency : currencies)
        if (currency.Default) text(currency.Symbol);
      if (result.Type() != VariantType::String) return InvokeStatus::Exception;
      break;
    }
    // The medium forms hold all three parts of a date and the seconds of a time.
    case kDateOrder:
      result = Variant::Int(DateOrder(defaultCode(css::i18n::KNumberFormatUsage::DATE).toAsciiUpperCase()));
      break;
    case kTwentyFourHourClock:
      result = Variant::Bool(defaultCode(css::i18n::KNumberFormatUsage::TIME).indexOf("AM/PM") < 0);
      break;
    case kMetric:
      result = Variant::Bool(item.measurementSystem.equalsIgnoreAsciiCase("metric"));
      break;
    default:
      return InvokeStatus::Exception;
  }
  return InvokeStatus::Ok;
}

}  // namespace

void CalcApplication::DefineSettings() {
  auto office = [this] { return context_->session->Process().Context(); };
  auto global = [office] { return css::sheet::GlobalSheetSettings::create(office()); };
  auto onActive = [this](const std::function<void(WorkbookCore&)>& call) { return OnActiveCore(call); };

  // The object model keeps a caption written from outside to itself: it is the title of the window in front.
  auto frameTitle = [this] {
    uno::Reference<css::frame::XTitle> title(context_->desktop->getCurrentFrame(), uno::UNO_QUERY);
    if (!title.is()) throw uno::RuntimeException("no window");
    return title;
  };
  Define("Caption", MemberKind::PropertyGet, 0, [this, frameTitle](std::vector<InvokeArg>&, Variant& result) {
    OUString caption;
    InvokeStatus status = session_->Call([&] { caption = frameTitle()->getTitle(); });
    if (status == InvokeStatus::Ok) result = Variant::String(ToU16(caption));
    return status;
  });
  Define("Caption", MemberKind::PropertyPut, 1,
         [this, frameTitle](std::vector<InvokeArg>& args, Variant& result) {
           const Variant& caption = ArgAt(args, 0);
           if (caption.Type() != VariantType::String) return InvokeStatus::TypeMismatch;
           result = Variant();
           return session_->Call([&] { frameTitle()->setTitle(FromU16(caption.AsString())); });
         });

  // The object model accepts every window state and changes nothing: the state of the window in front,
  // which fails where the office cannot give its window that state (no screen to maximise on).
  auto topWindow = [this] {
    uno::Reference<css::frame::XFrame> frame(context_->desktop->getCurrentFrame(), uno::UNO_QUERY);
    if (!frame.is()) throw uno::RuntimeException("no window");
    return uno::Reference<css::awt::XTopWindow2>(frame->getContainerWindow(), uno::UNO_QUERY_THROW);
  };
  Define("WindowState", MemberKind::PropertyGet, 0,
         [this, topWindow](std::vector<InvokeArg>&, Variant& result) {
           int state = kWindowNormal;
           InvokeStatus status = session_->Call([&] {
             auto window = topWindow();
             state = window->getIsMaximized()   ? kWindowMaximized
                     : window->getIsMinimized() ? kWindowMinimized
                                                : kWindowNormal;
           });
           if (status == InvokeStatus::Ok) result = Variant::Int(state);
           return status;
         });
  Define("WindowState", MemberKind::PropertyPut, 1,
         [this, topWindow](std::vector<InvokeArg>& args, Variant& result) {
           double state;
           if (!NumberOf(args, state)) return InvokeStatus::TypeMismatch;
           if (state != kWindowNormal && state != kWindowMaximized && state != kWindowMinimized)
             return InvokeStatus::Exception;
           bool reached = false;
           InvokeStatus status = session_->Call([&] {
             auto window = topWindow();
             window->setIsMaximized(state == kWindowMaximized);
             window->setIsMinimized(state == kWindowMinimized);
             reached = window->getIsMaximized() == (state == kWindowMaximized) &&
                       window->getIsMinimized() == (state == kWindowMinimized);
           });
           if (status != InvokeStatus::Ok) return status;
           result = Variant();
           return reached ? InvokeStatus::Ok : InvokeStatus::Exception;
         });

  Define("ReferenceStyle", MemberKind::PropertyGet, 0,
         [this, office](std::vector<InvokeArg>&, Variant& result) {
           sal_Int32 syntax = kSyntaxCalcA1;
           InvokeStatus status =
               session_->Call([&] { ReadOfficeSetting(office(), kSyntaxPath, "Grammar") >>= syntax; });
           if (status == InvokeStatus::Ok)
             result = Variant::Int(syntax == kSyntaxR1C1 ? kReferenceR1C1 : kReferenceA1);
           return status;
         });
  // A1 keeps an A1 syntax the office already has (its own or the other application's).
  Define("ReferenceStyle", MemberKind::PropertyPut, 1,
         [this, office](std::vector<InvokeArg>& args, Variant& result) {
           double style;
           if (!NumberOf(args, style)) return InvokeStatus::TypeMismatch;
           if (style != kReferenceA1 && style != kReferenceR1C1) return InvokeStatus::Exception;
           result = Variant();
           return session_->Call([&] {
             sal_Int32 syntax = kSyntaxCalcA1;
             ReadOfficeSetting(office(), kSyntaxPath, "Grammar") >>= syntax;
             if (style == kReferenceR1C1)
               syntax = kSyntaxR1C1;
             else if (syntax == kSyntaxR1C1)
               syntax = kSyntaxCalcA1;
             WriteOfficeSetting(office(), kSyntaxPath, "Grammar", uno::Any(syntax));
           });
         });

  Define("MoveAfterReturn", MemberKind::PropertyGet, 0,
         [this, global](std::vector<InvokeArg>&, Variant& result) {
           bool move = false;
           InvokeStatus status = session_->Call([&] { move = global()->getMoveSelection(); });
           if (status == InvokeStatus::Ok) result = Variant::Bool(move);
           return status;
         });
  Define("MoveAfterReturn", MemberKind::PropertyPut, 1,
         [this, global](std::vector<InvokeArg>& args, Variant& result) {
           bool move;
           if (ArgAt(args, 0).IsMissing() || !ArgAt(args, 0).ConvertToBool(move))
             return InvokeStatus::TypeMismatch;
           result = Variant();
           return session_->Call([&] { global()->setMoveSelection(move); });
         });
  Define("MoveAfterReturnDirection", MemberKind::PropertyGet, 0,
         [this, global](std::vector<InvokeArg>&, Variant& result) {
           sal_Int16 direction = css::sheet::MoveDirection::DOWN;
           InvokeStatus status = session_->Call([&] { direction = global()->getMoveDirection(); });
           if (status != InvokeStatus::Ok) return status;
           for (const Direction& d : kDirections)
             if (d.office == direction) result = Variant::Int(d.constant);
           return InvokeStatus::Ok;
         });
  Define("MoveAfterReturnDirection", MemberKind::PropertyPut, 1,
         [this, global](std::vector<InvokeArg>& args, Variant& result) {
           double constant;
           if (!NumberOf(args, constant)) return InvokeStatus::TypeMismatch;
           for (const Direction& d : kDirections)
             if (d.constant == constant) {
               result = Variant();
               return session_->Call([&] { global()->setMoveDirection(d.office); });
             }
           return InvokeStatus::Exception;
         });

  // The standard font is the active workbook's default cell style, for Western and Asian text alike.
  Define("StandardFont", MemberKind::PropertyGet, 0, [onActive](std::vector<InvokeArg>&, Variant& result) {
    OUString name;
    InvokeStatus status = onActive(
        [&](WorkbookCore& core) { DefaultCellStyle(core)->getPropertyValue("CharFontName") >>= name; });
    if (status == InvokeStatus::Ok) result = Variant::String(ToU16(name));
    return status;
  });
  Define(
      "StandardFont", MemberKind::PropertyPut, 1, [onActive](std::vector<InvokeArg>& args, Variant& result) {
        const Variant& name = ArgAt(args, 0);
        if (name.Type() != VariantType::String) return InvokeStatus::TypeMismatch;
        if (name.AsString().empty()) return InvokeStatus::Exception;
        result = Variant();
        return onActive([&](WorkbookCore& core) {
          auto style = DefaultCellStyle(core);
          for (const char* property : {"CharFontName", "CharFontNameAsian"})
            style->setPropertyValue(OUString::createFromAscii(property), uno::Any(FromU16(name.AsString())));
        });
      });
  Define("StandardFontSize", MemberKind::PropertyGet, 0,
         [onActive](std::vector<InvokeArg>&, Variant& result) {
           float size = 0;
           InvokeStatus status = onActive(
               [&](WorkbookCore& core) { DefaultCellStyle(core)->getPropertyValue("CharHeight") >>= size; });
           if (status == InvokeStatus::Ok) result = Variant::Double(size);
           return status;
         });
  Define("StandardFontSize", MemberKind::PropertyPut, 1,
         [onActive](std::vector<InvokeArg>& args, Variant& result) {
           double size;
           if (!NumberOf(args, size)) return InvokeStatus::TypeMismatch;
           if (size < kMinFontSize || size > kMaxFontSize) return InvokeStatus::Exception;
           result = Variant();
           return onActive([&](WorkbookCore& core) {
             auto style = DefaultCellStyle(core);
             for (const char* property : {"CharHeight", "CharHeightAsian", "CharHeightComplex"})
               style->setPropertyValue(OUString::createFromAscii(property),
                                       uno::Any(static_cast<float>(size)));
           });
         });

  // The office's own count of sheets in a new document; Workbooks.Add makes sure of it.
  Define("SheetsInNewWorkbook", MemberKind::PropertyGet, 0,
         [this, office](std::vector<InvokeArg>&, Variant& result) {
           sal_Int32 count = 1;
           InvokeStatus status =
               session_->Call([&] { ReadOfficeSetting(office(), kNewSheetsPath, "SheetCount") >>= count; });
           if (status == InvokeStatus::Ok) result = Variant::Int(count);
           return status;
         });
  Define("SheetsInNewWorkbook", MemberKind::PropertyPut, 1,
         [this, office](std::vector<InvokeArg>& args, Variant& result) {
           double count;
           if (!NumberOf(args, count)) return InvokeStatus::TypeMismatch;
           if (count < 1 || count > kMaxSheets) return InvokeStatus::Exception;
           result = Variant();
           return session_->Call([&] {
             WriteOfficeSetting(office(), kNewSheetsPath, "SheetCount",
                                uno::Any(static_cast<sal_Int32>(count)));
           });
         });

  // The office's program folder.
  Define("Path", MemberKind::PropertyGet, 0, [this, office](std::vector<InvokeArg>&, Variant& result) {
    OUString path;
    InvokeStatus status = session_->Call([&] {
      OUString url = css::util::PathSubstitution::create(office())->getSubstituteVariableValue("$(prog)");
      if (osl::FileBase::getSystemPathFromFileURL(url, path) != osl::FileBase::E_None) path.clear();
    });
    if (status != InvokeStatus::Ok) return status;
    if (path.isEmpty()) return InvokeStatus::Exception;
    result = Variant::String(ToU16(path));
    return InvokeStatus::Ok;
  });
  // The name in the office's user profile: given name and surname, as the office shows it.
  Define("UserName", MemberKind::PropertyGet, 0, [this, office](std::vector<InvokeArg>&, Variant& result) {
    OUString given, surname;
    InvokeStatus status = session_->Call([&] {
      ReadOfficeSetting(office(), kUserPath, "givenname") >>= given;
      ReadOfficeSetting(office(), kUserPath, "sn") >>= surname;
    });
    if (status == InvokeStatus::Ok) result = Variant::String(ToU16((given + " " + surname).trim()));
    return status;
  });
  // The office's sort lists, which it also fills series from.
  Define("CustomListCount", MemberKind::PropertyGet, 0,
         [this, global](std::vector<InvokeArg>&, Variant& result) {
           sal_Int32 count = 0;
           InvokeStatus status = session_->Call([&] { count = global()->getUserLists().getLength(); });
           if (status == InvokeStatus::Ok) result = Variant::Int(count);
           return status;
         });
  Define("International", MemberKind::PropertyGet, 1,
         [this, office](std::vector<InvokeArg>& args, Variant& result) {
           double index;
           if (!NumberOf(args, index)) return InvokeStatus::ParamNotOptional;
           InvokeStatus answer = InvokeStatus::Ok;
           InvokeStatus status =
               session_->Call([&] { answer = LocaleItem(office(), static_cast<int>(index), result); });
           return status != InvokeStatus::Ok ? status : answer;
         });

  // Undo and repeat act on the active document; with nothing to undo or repeat they fail.
  Define("Undo", MemberKind::Method, 0, [onActive](std::vector<InvokeArg>&, Variant& result) {
    bool undone = false;
    InvokeStatus status = onActive([&](WorkbookCore& core) {
      auto undo = uno::Reference<css::document::XUndoManagerSupplier>(core.document, uno::UNO_QUERY_THROW)
                      ->getUndoManager();
      if (!undo->isUndoPossible()) return;
      undo->undo();
      undone = true;
    });
    if (status != InvokeStatus::Ok) return status;
    result = Variant();
    return undone ? InvokeStatus::Ok : InvokeStatus::Exception;
  });
  Define("Repeat", MemberKind::Method, 0, [onActive, office](std::vector<InvokeArg>&, Variant& result) {
    bool repeated = false;
    InvokeStatus status = onActive([&](WorkbookCore& core) {
      if (!core.model->getCurrentController().is()) return;
      ViewCommand repeat(office(), core.model->getCurrentController(), ".uno:Repeat");
      if (!repeat.Current().enabled) return;
      repeat.Run();
      repeated = true;
    });
    if (status != InvokeStatus::Ok) return status;
    result = Variant();
    return repeated ? InvokeStatus::Ok : InvokeStatus::Exception;
  });
}

}  // namespace rc
