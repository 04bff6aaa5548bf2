#include "store/env_file.h"

#include "store/balance_file.h"
#include "store/data_dir.h"

namespace store {

QString readDataDirPrefix(FileSystem& fs, const QString& envPath) {
    const auto content = readText(fs, envPath);
    return content ? firstField(*content) : QString();
}

}  // namespace store
