#include "ui/font_configuration.h"

#include <dlfcn.h>

namespace ui {

namespace {

// The toolkit's font database reads the configuration through the fontconfig library it is
// linked with; where it has none, there is nothing to read ahead.
using FcInit = int (*)();

FcInit fontconfigInit() {
    return reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
}

}  // namespace

FontConfigurationReading::FontConfigurationReading() {
    if (const FcInit init = fontconfigInit()) reading_ = std::jthread([init] { init(); });
}

void FontConfigurationReading::wait() {
    if (reading_.joinable()) reading_.join();
}

}  // namespace ui
