/*
 * A setting is reached in two steps: Access opens a view on the group at a path, and the value is
 * then read or replaced in that view by name. Reading and writing differ in the service they ask
 * for, since only the update view takes changes. UNO exceptions pass through to the caller.
 */
#include "platform/office/bridge/configuration.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNameReplace.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>

namespace rc {
namespace uno = css::uno;

namespace {

uno::Reference<uno::XInterface> Access(const uno::Reference<uno::XComponentContext>& context,
                                       const char* path, const char* service) {
  uno::Reference<css::lang::XMultiServiceFactory> provider =
      css::configuration::theDefaultProvider::get(context);
  // The provider takes the group as a named argument, not as a bare string. Path, service and
  // setting name are converted as ASCII.
  const uno::Any node(css::beans::NamedValue("nodepath", uno::Any(rtl::OUString::createFromAscii(path))));
  return provider->createInstanceWithArguments(rtl::OUString::createFromAscii(service),
                                               uno::Sequence<uno::Any>(&node, 1));
}

}  // namespace

uno::Any ReadOfficeSetting(const uno::Reference<uno::XComponentContext>& context, const char* path,
                           const char* name) {
  uno::Reference<css::container::XNameAccess> group(
      Access(context, path, "com.sun.star.configuration.ConfigurationAccess"), uno::UNO_QUERY_THROW);
  return group->getByName(rtl::OUString::createFromAscii(name));
}

void WriteOfficeSetting(const uno::Reference<uno::XComponentContext>& context, const char* path,
                        const char* name, const uno::Any& value) {
  uno::Reference<uno::XInterface> access =
      Access(context, path, "com.sun.star.configuration.ConfigurationUpdateAccess");
  uno::Reference<css::container::XNameReplace>(access, uno::UNO_QUERY_THROW)
      ->replaceByName(rtl::OUString::createFromAscii(name), value);
  // Until the commit the new value is only pending in this view, so the commit must go to the same
  // object that took the replacement.
  uno::Reference<css::util::XChangesBatch>(access, uno::UNO_QUERY_THROW)->commitChanges();
}

}  // namespace rc
