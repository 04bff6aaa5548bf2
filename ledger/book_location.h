#pragma once

#include "store/file_system.h"
#include "store/status.h"

namespace ledger {

// Where a run looks for its book.
struct BookSearch {
    QString data;         // the folder given on the command line; empty when none was
    QString userFolder;   // the user's own folder, with its final '/'; empty for none
    QString templateDir;  // the installed data directory template, with its final '/'
};

// The data directory prefix of the book found, or why there is none.
struct BookLocation {
    QString prefix;
    store::Status status;
};

// The one rule of the program, the command line and the launcher: the folder given (one
// holding "mozu.env", or the data folder itself); else "mozu.env" in the current directory;
// else the current directory when it holds a book; else the user's folder, made from the
// template on first use. A prefix relative in "mozu.env" is taken from the folder holding
// it. Wherever it leads, a folder without "menuna.dat" holds no book and is refused.
BookLocation locateBook(store::FileSystem& fs, const BookSearch& search);

// The user's folder: "mozura" in the XDG data home, which is ~/.local/share unless
// $XDG_DATA_HOME is an absolute path; none without an absolute home either.
QString userBookFolder(const QString& xdgDataHome, const QString& home);

// The template installed beside the running program (share/mozura/data beside its bin/).
QString installedTemplateDir();

}  // namespace ledger
