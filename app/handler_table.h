// Binds the handler names of the window descriptions to the program's handlers.
#pragma once

namespace rc {

void BindHandlers();

}  // namespace rc
