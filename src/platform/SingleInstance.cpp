#include "platform/SingleInstance.h"

#include "platform/Desktop.h"

namespace Noruk::Platform {

bool SingleInstance::TryAcquire(Desktop& desktop, int waitMilliseconds) {
    if (desktop.LockInstance(0)) {
        return true;
    }
    NativeWindow* window = desktop.EngineWindow();
    const bool wasVisible = window && window->IsVisible();
    if (wasVisible) {
        window->SetVisible(false);
    }
    const bool acquired = desktop.LockInstance(waitMilliseconds);
    if (acquired && wasVisible) {
        window->SetVisible(true);
    }
    return acquired;
}

} // namespace Noruk::Platform
