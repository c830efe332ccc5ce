#include "platform/office/process/connection.h"

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <cppuhelper/implbase1.hxx>

namespace rc {
namespace uno = css::uno;

namespace {

// Passes every byte through unchanged; counts the requests written.
class CountingConnection : public cppu::WeakImplHelper1<css::connection::XConnection> {
 public:
  CountingConnection(uno::Reference<css::connection::XConnection> inner, RoundTrips trips)
      : inner_(std::move(inner)), trips_(std::move(trips)) {}
  sal_Int32 SAL_CALL read(uno::Sequence<sal_Int8>& data, sal_Int32 bytes) override {
    return inner_->read(data, bytes);
  }
  void SAL_CALL write(const uno::Sequence<sal_Int8>& data) override {
    if (WaitsForAnswer(reinterpret_cast<const unsigned char*>(data.getConstArray()),
                       static_cast<size_t>(data.getLength())))
      ++*trips_;
    inner_->write(data);
  }
  void SAL_CALL flush() override { inner_->flush(); }
  void SAL_CALL close() override { inner_->close(); }
  rtl::OUString SAL_CALL getDescription() override { return inner_->getDescription(); }

 private:
  uno::Reference<css::connection::XConnection> inner_;
  RoundTrips trips_;
};

}  // namespace

// The bridge writes each message as one block: 4 bytes of size, 4 of message count (1), then the message,
// whose first byte tells a long header (bit 7) from a short one. A long header is a request when bit 6 is
// set, with a second flags byte when bit 0 is, then the method number in 8 bits, or 16 when bit 2 is set.
// A short header is always a request: bit 6 set gives a 14-bit method number, clear a 6-bit one. Methods 1
// and 2 of every interface are acquire and release, sent one-way.
bool WaitsForAnswer(const unsigned char* block, size_t size) {
  constexpr size_t kHeader = 8;
  if (size <= kHeader) return false;
  const unsigned char* message = block + kHeader;
  const size_t length = size - kHeader;
  const unsigned char flags = message[0];
  unsigned method;
  if (flags & 0x80) {
    if (!(flags & 0x40)) return false;  // a reply
    size_t at = (flags & 0x01) ? 2 : 1;
    if (flags & 0x01) {
      if (length < 2 || !(message[1] & 0x40)) return false;  // sent one-way on purpose
    }
    if (flags & 0x04) {
      if (length < at + 2) return false;
      method = (unsigned{message[at]} << 8) | message[at + 1];
    } else {
      if (length < at + 1) return false;
      method = message[at];
    }
  } else if (flags & 0x40) {
    if (length < 2) return false;
    method = ((unsigned{flags} & 0x3F) << 8) | message[1];
  } else {
    method = flags & 0x3F;
  }
  return method != 1 && method != 2;
}

uno::Reference<uno::XComponentContext> ConnectOffice(const uno::Reference<uno::XComponentContext>& local,
                                                     const std::string& pipeName, const RoundTrips& trips) {
  const rtl::OUString name(pipeName.data(), pipeName.size(), RTL_TEXTENCODING_UTF8);
  uno::Reference<css::connection::XConnection> connection =
      css::connection::Connector::create(local)->connect("pipe,name=" + name);
  uno::Reference<css::bridge::XBridge> bridge = css::bridge::BridgeFactory::create(local)->createBridge(
      "", "urp", new CountingConnection(connection, trips), nullptr);
  return uno::Reference<uno::XComponentContext>(bridge->getInstance("StarOffice.ComponentContext"),
                                                uno::UNO_QUERY);
}

}  // namespace rc
