/*
 * Reads the whole settings text and leaves the cutting to firstField, which drops quotes around
 * the prefix.
 */
#include "store/env_file.h"

#include "store/balance_file.h"
#include "store/data_dir.h"
#include "store/fields.h"
#include "store/text_file.h"

namespace store {

QString readDataDirPrefix(FileSystem& fs, const QString& envPath) {
    const auto content = readText(fs, envPath);
    return content ? firstField(*content) : QString();
}

}  // namespace store
