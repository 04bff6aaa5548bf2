#pragma once

#include <CLI/CLI.hpp>
#include <QStringList>
#include <ostream>
#include <vector>

namespace cli {

// How a command prints what it lists.
enum class Format { table, tsv, csv, json };

// One column: its caption in the header, its key in JSON, and whether it holds numbers
// (right-aligned in a table, numbers in JSON).
struct Column {
    QString caption;
    QString key;
    bool number = false;
};

// Rows of text cells under named columns; `before` and `after` are lines that only the
// table shows (a caption, a balance).
struct Listing {
    std::vector<Column> columns;
    std::vector<QStringList> rows;
    QStringList before;
    QStringList after;
};

// Adds "--format table|tsv|csv|json" to a command; the table when it is not given.
CLI::Option* addFormatOption(CLI::App* command, Format& format,
                             const std::string& description = "表示の形式（既定: table）");

// Prints the listing in the format, one UTF-8 line each: the table aligned by display width,
// TSV and CSV with a header line, JSON an array of one object per row.
void printListing(std::ostream& out, const Listing& listing, Format format);

}  // namespace cli
