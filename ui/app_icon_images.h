#pragma once

#include <array>
#include <cstdint>

namespace ui {

// The icon's picture at each size a window offers, drawn when the program was built
// (ui/app_icon_gen.cpp), so that no start pays for drawing it.
struct AppIconImage {
    int size;
    const uint32_t* pixels;  // premultiplied ARGB, row by row
};

extern const std::array<AppIconImage, 4> kAppIconImages;

}  // namespace ui
