#pragma once

#include <thread>

namespace ui {

// Reads the system's font configuration on a thread of its own while the program connects to
// the display and opens the book, so that the first window's fonts find it read. Waits for
// the reading when told or when it goes.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    // Before the first font is looked up: a look-up meanwhile would read it all once more.
    void wait();

private:
    std::jthread reading_;
};

}  // namespace ui
