// The bridge to one office over its pipe, on a connection of ours that counts the requests which wait for an
// answer: each is one round trip, the unit that the cost of a call into the office is measured in.
#pragma once

#include <atomic>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <memory>
#include <string>

namespace rc {

// Requests sent on one bridge that wait for an answer (calls and interface queries; not the one-way
// acquire and release).
using RoundTrips = std::shared_ptr<std::atomic<unsigned long long>>;

// The office's component context over the pipe of that name, counting into trips; throws what connecting
// throws (NoConnectException while the office is not yet listening).
css::uno::Reference<css::uno::XComponentContext> ConnectOffice(
    const css::uno::Reference<css::uno::XComponentContext>& local, const std::string& pipeName,
    const RoundTrips& trips);

// Whether one message as the bridge writes it (block header, then the message) is a request that waits for
// an answer.
bool WaitsForAnswer(const unsigned char* block, size_t size);

}  // namespace rc
