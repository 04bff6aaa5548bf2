/*
 * Walks a path's UTF-16 units and accepts it only if it has an exact UTF-8 form.
 */
#include "store/file_system.h"

namespace store {

bool isUsablePath(const QString& path) {
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        if (c.isNull()) return false;
        if (c.isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            // Skips the low half, which would be refused on its own.
            ++i;
            continue;
        }
        if (c.isSurrogate()) return false;
    }
    return true;
}

}  // namespace store
