// The spreadsheet server's record of each document it has seen is dropped when the document closes, so a
// long session does not keep every closed workbook alive in the office.
#include <gtest/gtest.h>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "platform/office/calc/objects.h"
#include "tests/support/office/workbook_fixture.h"

namespace rc {
namespace {

namespace uno = css::uno;

size_t Records(CalcContext& context) {
  std::lock_guard lock(context.mutex);
  return context.cores.size();
}

TEST(WorkbookRecords, AreDroppedWhenTheirDocumentsClose) {
  auto context = std::make_shared<CalcContext>();
  context->session = OfficeSession::Start();
  ASSERT_TRUE(context->session) << "the office could not be started";
  OfficeProcess& office = context->session->Process();
  testing::TempFolder folder;
  std::vector<uno::Reference<css::lang::XComponent>> documents;
  ASSERT_EQ(context->session->Call([&] { context->desktop = css::frame::Desktop::create(office.Context()); }),
            InvokeStatus::Ok);
  for (const char* name : {"one.xlsx", "two.xls"}) {
    const std::string path = folder.Path(name);
    ASSERT_TRUE(testing::MakeWorkbook(office, path, {{"Sheet1", {}}}));
    ASSERT_EQ(context->session->Call([&] {
      uno::Sequence<css::beans::PropertyValue> hidden(1);
      hidden.getArray()[0].Name = "Hidden";
      hidden.getArray()[0].Value <<= true;
      documents.push_back(context->desktop->loadComponentFromURL(
          rtl::OUString::fromUtf8(("file://" + path).c_str()), "_blank", 0, hidden));
      ASSERT_TRUE(context->CoreOf(documents.back()));
    }),
              InvokeStatus::Ok);
  }
  ASSERT_EQ(Records(*context), 2u);
  std::vector<unsigned long long> order;
  ASSERT_EQ(context->session->Call([&] {
    for (const auto& core : context->OpenWorkbooks()) order.push_back(core->opened);
  }),
            InvokeStatus::Ok);
  EXPECT_EQ(order, (std::vector<unsigned long long>{1, 2}));

  // Closed by the office's own API, past the server: the office tells the server.
  ASSERT_EQ(context->session->Call([&] {
    uno::Reference<css::util::XCloseable>(documents[0], uno::UNO_QUERY_THROW)->close(true);
  }),
            InvokeStatus::Ok);
  EXPECT_EQ(Records(*context), 1u);
  ASSERT_EQ(context->session->Call([&] {
    EXPECT_EQ(context->OpenWorkbooks().size(), 1u);
    uno::Reference<css::util::XCloseable>(documents[1], uno::UNO_QUERY_THROW)->close(true);
  }),
            InvokeStatus::Ok);
  EXPECT_EQ(Records(*context), 0u);
  documents.clear();
  context->session->Quit();
  EXPECT_FALSE(office.Alive());
}

}  // namespace
}  // namespace rc
