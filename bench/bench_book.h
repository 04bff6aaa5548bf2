#pragma once

#include <QTemporaryDir>

#include "store/data_dir.h"
#include "store/posix_file_system.h"
#include "text/month.h"

namespace bench {

// Years of a household's book: every account has a month file for each month up to `last`,
// `lines` lines each (a carry-over line and entries of a dozen items), written straight to
// disk as they would lie there after years of use.
struct LargeBook {
    LargeBook(const text::MonthKey& last, int months, int accounts, int lines);

    QTemporaryDir folder{QStringLiteral("mozura-bench-XXXXXX")};
    store::PosixFileSystem files;
    store::DataDir dir{&files, folder.path() + u'/'};
};

}  // namespace bench
