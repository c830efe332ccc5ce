// A program that starts one office, tells where its traces are, and waits to be killed: the leftovers test
// kills it as a user's kill would end Rowcaster.
#include <unistd.h>

#include <cstdio>

#include "platform/office/process/office_process.h"

int main() {
  rc::PrepareOfficeClient();
  auto office = rc::OfficeProcess::Start();
  if (!office) return 1;
  std::printf("%d\n%s\n%s\n%s\n", static_cast<int>(office->Pid()), office->ProfileDir().c_str(),
              office->PipePath().c_str(), office->InstancePipePath().c_str());
  std::fflush(stdout);
  for (;;) pause();
}
