// The open workbooks in the order they were opened (the object model lists the latest first), and the
// context's record of each, dropped when its document closes.
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <cppuhelper/implbase1.hxx>

#include <algorithm>

#include "platform/office/calc_objects.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Told by the office, on one of its bridge threads, when a document is disposed (closed), so that its record
// is let go. It reaches the context through the watches' lock only: the context's last owner is always a
// thread of this program, never the office's.
class ClosingWatch : public cppu::WeakImplHelper1<css::lang::XEventListener> {
 public:
  ClosingWatch(std::shared_ptr<ClosingWatches> watches, css::lang::XComponent* key)
      : watches_(std::move(watches)), key_(key) {}
  void SAL_CALL disposing(const css::lang::EventObject&) override {
    std::shared_ptr<WorkbookCore> dropped;
    {
      std::lock_guard lock(watches_->mutex);
      if (watches_->context) dropped = watches_->context->Take(key_);
    }
    // The record's office references are released outside the lock.
  }

 private:
  std::shared_ptr<ClosingWatches> watches_;
  css::lang::XComponent* key_;
};

}  // namespace

void CalcContext::Watch(const uno::Reference<css::lang::XComponent>& component) {
  component->addEventListener(new ClosingWatch(watches, component.get()));
}

std::shared_ptr<WorkbookCore> CalcContext::Take(css::lang::XComponent* key) {
  std::lock_guard lock(mutex);
  auto it = cores.find(key);
  if (it == cores.end()) return nullptr;
  std::shared_ptr<WorkbookCore> core = std::move(it->second);
  cores.erase(it);
  if (active == core) {
    active.reset();
    activeKnown = false;
  }
  return core;
}

std::vector<std::shared_ptr<WorkbookCore>> CalcContext::OpenWorkbooks() {
  std::vector<uno::Reference<css::lang::XComponent>> components;
  auto documents = desktop->getComponents()->createEnumeration();
  while (documents->hasMoreElements()) {
    uno::Reference<css::lang::XComponent> component(documents->nextElement(), uno::UNO_QUERY);
    // A workbook shown in two windows is listed once for each.
    if (component.is() && std::find(components.begin(), components.end(), component) == components.end())
      components.push_back(component);
  }
  // The office enumerates the latest first: the ones not yet seen are numbered oldest first.
  std::vector<std::shared_ptr<WorkbookCore>> workbooks;
  for (auto it = components.rbegin(); it != components.rend(); ++it)
    if (auto core = CoreOf(*it)) workbooks.push_back(core);
  std::stable_sort(workbooks.begin(), workbooks.end(),
                   [](const auto& a, const auto& b) { return a->opened < b->opened; });
  return workbooks;
}

void CalcWorkbooks::DefineOrder() {
  Define("Count", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    size_t count = 0;
    InvokeStatus status = session_->Call([&] { count = context_->OpenWorkbooks().size(); });
    if (status == InvokeStatus::Ok) result = Variant::Int(static_cast<int32_t>(count));
    return status;
  });
  // By 1-based position in opening order; a name is the object model's to match.
  Define("Item", MemberKind::Method, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    const Variant& index = ArgAt(args, 0);
    if (index.Type() == VariantType::String) return Forward("Item", MemberKind::Method, args, result);
    double position;
    if (index.IsMissing() || !index.ConvertToNumber(position)) return InvokeStatus::TypeMismatch;
    std::vector<std::shared_ptr<WorkbookCore>> workbooks;
    InvokeStatus status = session_->Call([&] { workbooks = context_->OpenWorkbooks(); });
    if (status != InvokeStatus::Ok) return status;
    const auto i = static_cast<long long>(position);
    if (i < 1 || i > static_cast<long long>(workbooks.size())) return InvokeStatus::Exception;
    result = Variant::Object(std::make_shared<CalcWorkbook>(context_, workbooks[i - 1]));
    return InvokeStatus::Ok;
  });
  // The new workbook is numbered as soon as it exists, so that it comes after every earlier one, and has
  // the sheets that the application's setting asks for.
  Define("Add", MemberKind::Method, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    InvokeStatus status = Forward("Add", MemberKind::Method, args, result);
    if (status != InvokeStatus::Ok) return status;
    return session_->Call([&] {
      std::vector<std::shared_ptr<WorkbookCore>> workbooks = context_->OpenWorkbooks();
      if (!workbooks.empty()) GiveNewSheets(*workbooks.back());
    });
  });
}

}  // namespace rc
