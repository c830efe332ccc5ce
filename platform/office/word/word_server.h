// The word-processor server: "Word.Application" on LibreOffice Writer, one office process per application.
#pragma once

namespace rc {

// Registers the server under the ProgID "Word.Application".
void RegisterWordServer();

}  // namespace rc
