#include "platform/DisplayErrors.h"

#include <X11/Xlib.h>

namespace Noruk::Platform {

void IgnoreDisplayErrors() {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

} // namespace Noruk::Platform
