/*
 * Reads the graph scale as a number and forms the file's text from the typed one, which goes in
 * without a check.
 */
#include "store/graph_scale_file.h"

#include "store/balance_file.h"
#include "store/fields.h"
#include "store/text_file.h"
#include "text/number.h"

namespace store {

QString graphScalePath(const DataDir& dir) {
    return dir.path(QStringLiteral("G倍率.dat"));
}

std::optional<double> readGraphScale(const DataDir& dir) {
    const auto content = readText(*dir.fs, graphScalePath(dir));
    // No text gives no scale, which differs from a scale of 0.
    if (!content) return std::nullopt;
    return text::valueOf(firstField(*content));
}

QString graphScaleText(const QString& typed) {
    return typed + QStringLiteral("\r\n");
}

}  // namespace store
