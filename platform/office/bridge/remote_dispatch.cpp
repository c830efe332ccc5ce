/*
 * Late-bound names and calls are carried out through an Invocation adapter that is made on first
 * use. FindMembers describes a name, and the caller hands one of those descriptions to Invoke,
 * which converts the arguments, makes the call and converts the answer. Interfaces in an answer
 * come back as new RemoteDispatch objects, so a chain of calls walks through the object model.
 * Descriptions are cached in the session and shared by objects with the same key, while the
 * adapter belongs to one object.
 */
#include "platform/office/bridge/remote_dispatch.h"

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XExactName.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/reflection/ParamMode.hpp>
#include <com/sun/star/script/InvocationInfo.hpp>
#include <com/sun/star/script/MemberType.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/text/ascii_case.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

// Stands in when the office cannot be asked. Every form of use finds a match, so the failure
// surfaces as the status of the call and not as an unknown name.
std::vector<MemberInfo> UnreachableMembers(std::string_view name) {
  std::vector<MemberInfo> members;
  for (MemberKind kind : {MemberKind::PropertyGet, MemberKind::PropertyPut, MemberKind::Method})
    members.push_back(MemberInfo{std::string(name), kind, {}, true});
  return members;
}

namespace {

ParamInfo ParamOf(const uno::Type& type, css::reflection::ParamMode mode) {
  ParamInfo param;
  // Only interfaces are declared as objects; any other type is left as a Variant, so its
  // conversion is up to the office. Both OUT and INOUT parameters count as output.
  param.type = type.getTypeClass() == uno::TypeClass_INTERFACE ? ParamType::Dispatch : ParamType::Variant;
  param.output = mode != css::reflection::ParamMode_IN;
  param.byRef = param.output;
  // Every parameter may be left out: missing ones are passed as void.
  param.optional = true;
  return param;
}

std::vector<MemberInfo> MembersOf(const css::script::InvocationInfo& info) {
  std::vector<MemberInfo> members;
  std::string name = ToUtf8String(info.aName);
  if (info.eMemberType == css::script::MemberType_METHOD) {
    MemberInfo method{name, MemberKind::Method, {}, false};
    // The list of modes may be shorter than the list of types; a parameter without a mode is taken
    // as input only.
    for (sal_Int32 i = 0; i < info.aParamTypes.getLength(); ++i)
      method.params.push_back(ParamOf(info.aParamTypes[i], i < info.aParamModes.getLength()
                                                               ? info.aParamModes[i]
                                                               : css::reflection::ParamMode_IN));
    members.push_back(std::move(method));
  } else if (info.eMemberType == css::script::MemberType_PROPERTY) {
    members.push_back(MemberInfo{name, MemberKind::PropertyGet, {}, false});
    // Attributes are bit flags. A writable property yields two entries, a read-only one just the
    // get, so an attempt to write it finds no member.
    if (!(info.PropertyAttribute & css::beans::PropertyAttribute::READONLY))
      members.push_back(MemberInfo{
          name, MemberKind::PropertyPut, {ParamOf(info.aType, css::reflection::ParamMode_IN)}, false});
  }
  return members;
}

}  // namespace

// The fallback of value_ and the test for plain_ read the members object_ and typeName_, since the
// parameters have been moved from. Those two must therefore be initialised first, which depends on
// the order of declaration.
RemoteDispatch::RemoteDispatch(std::shared_ptr<OfficeSession> session, uno::Reference<uno::XInterface> object,
                               std::string typeName, uno::Any value)
    : session_(std::move(session)),
      object_(std::move(object)),
      typeName_(std::move(typeName)),
      value_(value.hasValue() ? std::move(value) : uno::Any(object_)),
      plain_(typeName_ == "com.sun.star.script.XInvocation") {}

// A plain object already is an Invocation and serves as its own adapter, leaving info_ unset.
// Otherwise adapter_ and info_ are two interfaces of one remote adapter. A failure leaves adapter_
// empty, so the next use tries again.
bool RemoteDispatch::Adapter(uno::Reference<css::script::XInvocation>& adapter) {
  if (!adapter_.is()) {
    if (plain_) {
      value_ >>= adapter_;
    } else {
      uno::Reference<css::script::XInvocation2> made;
      if (session_->Call([&] { made = session_->Adapt(object_); }) != InvokeStatus::Ok) return false;
      adapter_.set(made.get());
      info_ = made;
    }
  }
  adapter = adapter_;
  return adapter.is();
}

bool RemoteDispatch::CacheKey(std::string& key) {
  if (!cacheKeySought_) {
    // Set before the office is asked, so an object that does not name its implementation is asked
    // only once. Its key stays empty, which turns caching off for it.
    cacheKeySought_ = true;
    // A plain XInterface or XInvocation says nothing about the object's members, and every collection of the
    // object model (Worksheets, Workbooks, Borders ...) arrives as XCollection with members of its own: such
    // objects are told apart by their implementation, and not cached when they do not name it.
    if (typeName_ != "com.sun.star.uno.XInterface" && typeName_ != "com.sun.star.script.XInvocation" &&
        typeName_ != "ooo.vba.XCollection") {
      cacheKey_ = typeName_;
    } else {
      OUString implementation;
      session_->Call([&] {
        uno::Reference<css::lang::XServiceInfo> info(object_, uno::UNO_QUERY);
        if (info.is()) implementation = info->getImplementationName();
      });
      // The prefix keeps implementation names from colliding with type names in the shared cache.
      if (!implementation.isEmpty()) cacheKey_ = "implementation " + ToUtf8String(implementation);
    }
  }
  key = cacheKey_;
  return !key.empty();
}

std::vector<MemberInfo> RemoteDispatch::FindMembers(std::string_view name) {
  std::string key;
  const bool cacheable = CacheKey(key);
  // For the type ooo.vba.excel.XRange and the name Value the key is the type, a line break and
  // "value", so every spelling of the name shares one entry.
  key += '\n' + AsciiLower(name);
  // A hit is answered before the adapter is needed, so a known name costs no call for it.
  if (cacheable)
    if (auto cached = session_->CachedMembers(key)) return *cached;
  uno::Reference<css::script::XInvocation> adapter;
  if (!Adapter(adapter)) return UnreachableMembers(name);
  std::vector<MemberInfo> members;
  InvokeStatus status = session_->Call([&] {
    if (plain_) {
      // Such an object matches names itself.
      if (adapter->hasMethod(FromUtf8String(name)))
        members.push_back(MemberInfo{std::string(name), MemberKind::Method, {}, true});
      return;
    }
    uno::Reference<css::beans::XExactName> exact(adapter, uno::UNO_QUERY_THROW);
    // Automation names ignore case but the office's do not, so the object's own spelling is
    // fetched first and used from then on. An empty answer leaves the list empty with the status
    // Ok.
    OUString exactName = exact->getExactName(FromUtf8String(name));
    if (exactName.isEmpty()) return;
    members = MembersOf(info_->getInfoForName(exactName, true));
  });
  if (status != InvokeStatus::Ok) return UnreachableMembers(name);
  if (cacheable) session_->CacheMembers(key, members);
  return members;
}

InvokeStatus RemoteDispatch::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) {
  uno::Reference<css::script::XInvocation> adapter;
  if (!Adapter(adapter)) return InvokeStatus::Other;
  OUString name = FromUtf8String(member.name);
  // Collection indices must be integers: a whole-number double as an index fails in the office.
  bool indices = AsciiLower(member.name) == "item";
  uno::Any answer;
  InvokeStatus status;
  switch (member.kind) {
    case MemberKind::PropertyGet:
      status = session_->Call([&] { answer = adapter->getValue(name); });
      break;
    case MemberKind::PropertyPut:
    case MemberKind::PropertyPutRef: {
      if (args.empty()) return InvokeStatus::BadParamCount;
      // Converted before the call starts, since fetching the UNO value of an object may itself
      // call into the office.
      uno::Any value = VariantToAny(args.back().value);
      status = session_->Call([&] { adapter->setValue(name, value); });
      break;
    }
    default: {
      // Surplus arguments are refused before the office is called. With three declared parameters
      // and one argument, the call gets three values, the last two void.
      if (args.size() > member.params.size() && !member.varArgs) return InvokeStatus::BadParamCount;
      // Missing arguments are padded with void up to the declared count, or the call fails.
      uno::Sequence<uno::Any> in(static_cast<sal_Int32>(std::max(member.params.size(), args.size())));
      auto* values = in.getArray();
      for (size_t i = 0; i < args.size(); ++i)
        values[i] = args[i].value.IsMissing() ? uno::Any() : VariantToAny(args[i].value, indices);
      uno::Sequence<sal_Int16> outIndices;
      uno::Sequence<uno::Any> outValues;
      status = session_->Call([&] { answer = adapter->invoke(name, in, outIndices, outValues); });
      // The office names the positions it wrote to: index 1 with the value 7 replaces args[1] by
      // 7. Positions in the padding are skipped, as the caller passed nothing there to receive
      // them.
      if (status == InvokeStatus::Ok)
        for (sal_Int32 k = 0; k < outIndices.getLength() && k < outValues.getLength(); ++k)
          if (outIndices[k] >= 0 && static_cast<size_t>(outIndices[k]) < args.size())
            args[outIndices[k]].value = AnyToVariant(outValues[k], session_);
      break;
    }
  }
  // A successful property put leaves answer void, so result becomes empty. After a failure result
  // is not touched.
  if (status == InvokeStatus::Ok) result = AnyToVariant(answer, session_);
  return status;
}

}  // namespace rc
