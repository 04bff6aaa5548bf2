#pragma once

#include <optional>

#include "store/data_dir.h"
#include "store/status.h"

namespace store {

// "G倍率.dat": one line, the scale in percent as the user typed it.
QString graphScalePath(const DataDir& dir);
std::optional<double> readGraphScale(const DataDir& dir);
// What the file holds for a scale as typed.
QString graphScaleText(const QString& typed);

}  // namespace store
