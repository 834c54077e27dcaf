#include "platform/DisplayErrors.h"

namespace Noruk::Platform {

void IgnoreDisplayErrors() {}

} // namespace Noruk::Platform
