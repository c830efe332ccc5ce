// One value of the office's configuration (its registry of settings, such as the Calc options), read or
// written through the office's configuration provider (only inside a Call of the office's session).
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace rc {

// The value of name in the group at path ("/org.openoffice.Office.Calc/Input"); throws when there is none.
css::uno::Any ReadOfficeSetting(const css::uno::Reference<css::uno::XComponentContext>& context,
                                const char* path, const char* name);
// Writes and commits the value, so that the office's own options follow it.
void WriteOfficeSetting(const css::uno::Reference<css::uno::XComponentContext>& context, const char* path,
                        const char* name, const css::uno::Any& value);

}  // namespace rc
