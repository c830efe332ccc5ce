// What every object of one application shares: the record of each workbook, dropped when its document
// closes, and the open workbooks in the order they were opened (the object model lists the latest first).
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <cppuhelper/implbase1.hxx>

#include <algorithm>

#include "platform/office/calc/objects.h"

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

std::shared_ptr<WorkbookCore> CalcContext::CoreOf(const uno::Reference<css::lang::XComponent>& component) {
  if (!component.is()) return nullptr;
  {
    std::lock_guard lock(mutex);
    auto it = cores.find(component.get());
    if (it != cores.end()) return it->second;
  }
  auto core = std::make_shared<WorkbookCore>();
  core->component = component;
  core->document.set(component, uno::UNO_QUERY);
  if (!core->document.is()) return nullptr;
  core->model.set(component, uno::UNO_QUERY);
  core->sheets.set(core->document->getSheets(), uno::UNO_QUERY_THROW);
  Watch(component);
  std::lock_guard lock(mutex);
  auto [it, added] = cores.emplace(component.get(), core);
  if (added) core->opened = ++seen;
  return it->second;
}

InvokeStatus CalcContext::ActiveCore(std::shared_ptr<WorkbookCore>& core) {
  // What is kept answers only while the office lives: once it is gone every read fails, as the call would.
  const unsigned long long changes = session->Changes();
  if (session->Process().Alive()) {
    std::lock_guard lock(mutex);
    if (activeKnown && activeAsOf == changes) {
      core = active;
      return InvokeStatus::Ok;
    }
  }
  core.reset();
  InvokeStatus status = session->Read([&] { core = CoreOf(desktop->getCurrentComponent()); });
  if (status != InvokeStatus::Ok) return status;
  std::lock_guard lock(mutex);
  active = core;
  activeAsOf = changes;
  activeKnown = true;
  return status;
}

InvokeStatus CalcContext::SheetAt(WorkbookCore& core, sal_Int32 position,
                                  uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  const unsigned long long changes = session->Changes();
  if (session->Process().Alive()) {
    std::lock_guard lock(mutex);
    if (core.sheetsAsOf != changes) {
      core.sheetAt.clear();
      core.sheetsAsOf = changes;
    }
    auto it = core.sheetAt.find(position);
    if (it != core.sheetAt.end()) {
      sheet = it->second;
      return InvokeStatus::Ok;
    }
  }
  InvokeStatus status = session->Read([&] { core.sheets->getByIndex(position) >>= sheet; });
  if (status != InvokeStatus::Ok || !sheet.is()) return status;
  std::lock_guard lock(mutex);
  if (core.sheetsAsOf == changes) core.sheetAt[position] = sheet;
  return status;
}

CalcContext::CalcContext() : watches(std::make_shared<ClosingWatches>()) { watches->context = this; }

CalcContext::~CalcContext() {
  {
    std::lock_guard lock(watches->mutex);
    watches->context = nullptr;
  }
  // The office's objects are let go while it still answers; the session then ends it.
  active.reset();
  copied = CopiedCells();
  cores.clear();
  application.reset();
  globals.clear();
  desktop.clear();
}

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

}  // namespace rc
