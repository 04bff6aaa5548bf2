/*
 * Holds the one shared Clock, built on first use.
 */
#include "text/clock.h"

namespace text {

Clock& clock() {
    static Clock instance;
    return instance;
}

}  // namespace text
