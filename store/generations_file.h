#pragma once

#include "store/data_dir.h"
#include "store/status.h"

namespace store {

// "backup/世代数.dat" in the data directory: how many snapshots of the book are kept. It lives
// with the snapshots, so that a copy of the data directory keeps it and a restore leaves it.
QString generationsPath(const DataDir& dir);

constexpr int kDefaultGenerations = 30;
constexpr int kMostGenerations = 999;

// The number the file holds, from 1 up to the most; the default where there is none.
int readGenerations(const DataDir& dir);
// The file's text for a count, or the refusal of a count out of range.
struct GenerationsText {
    QString text;
    Status status;
};
GenerationsText generationsText(int count);

}  // namespace store
