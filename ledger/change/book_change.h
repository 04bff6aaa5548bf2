#pragma once

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

#include "ledger/book.h"
#include "store/status.h"

namespace ledger {

// The one way a command changes files of the book: it names each file it writes with the
// edit that makes the new bytes from the old (nothing: the file does not exist), and the
// accounts whose carry-over chains are carried forward afterwards. An edit that gives
// nothing back leaves its file as it is; two edits of one file apply in turn. A file edit
// that removes takes the file away instead, and runs no edit. A file edit's check, where it
// has one, sees the same bytes first: one that fails ends the change before any write.
struct BookChange {
    using Edit = std::function<std::optional<QByteArray>(const std::optional<QByteArray>& old)>;
    using Check = std::function<store::Status(const std::optional<QByteArray>& old)>;
    struct FileEdit {
        QString path;
        Edit edit;
        bool removes = false;
        Check check = {};
    };
    struct Carry {
        QString account;
        text::MonthKey from;
    };

    std::vector<FileEdit> files;
    std::vector<Carry> carries;
};

// A file as one change of the book left it: its bytes before and after (nothing: absent).
struct WrittenFile {
    QString path;
    std::optional<QByteArray> before;
    std::optional<QByteArray> after;
    bool operator==(const WrittenFile&) const = default;
};

// What a change did: how it ended, and every file whose bytes it changed, in the order first
// written, the later months and balance files its carry-forwards rewrote among them. A file
// that ended as it was is left out; a change that failed wrote nothing that stayed.
struct AppliedChange {
    store::Status status;
    std::vector<WrittenFile> written;
    explicit operator bool() const { return bool(status); }
};

// What a later change wrote, added to what earlier ones of the same command wrote: a file
// keeps its first bytes before and takes the last after; one back as it was leaves the list.
void addWritten(std::vector<WrittenFile>& written, const std::vector<WrittenFile>& later);

// Applies the change all or nothing, across failures and crashes alike. Every file is read
// first (one that cannot be read or examined ends the command before any write); the
// journal with the old bytes is written and synced; then the files, then the carry-forwards,
// and their directory is synced once for them all; then the journal goes. A failure after
// the journal puts the book back by the same steps as recovery at start-up, and is reported
// with any step of that which failed too. A change of one file and no chain needs no
// journal: the file layer replaces a file whole.
// Before its first write it tells the book's listener how many files it writes: those it
// names, and for each chain carried the later months and the balance file. Then, on a book
// that takes snapshots (store::DataDir::snapshotDay), the first change of a day with a
// journal or to a file of the book makes the day's snapshot unless it exists; one that
// cannot be made refuses the change with nothing written. Returns what it wrote.
AppliedChange applyChange(const Book& book, const BookChange& change);

// More than a dozen files written make a wait the user notices.
inline bool isLongChange(int files) {
    return files > 12;
}

// How a save of one whole text file meets the file of its name: replaced always, only where
// it holds other bytes, or made only where there is none.
enum class Replacing { always, whenDifferent, never };

// A save of one whole text file (an editor's, a balance file, a new month), through the same
// journal; a text without a CP932 form is refused before anything is written.
AppliedChange saveTextFile(const store::DataDir& dir, const QString& path, const QString& content,
                           Replacing replacing = Replacing::always);

// At start-up, before anything reads the book: refuses a data directory name that the file
// layer cannot use, rolls back a command that a crash interrupted, and removes what
// interrupted file writes and snapshots left. A journal that names a file outside the data
// directory is reported and left. Running it again changes nothing.
store::Status recoverBook(const store::DataDir& dir);

// When a crash interrupted a command whose journal is still there: what a check says of it
// (the next start rolls it back); empty otherwise.
QString interruptedChangeNote(const store::DataDir& dir);

// The two halves of recoverBook, for a program that removes the leftovers later: they are no
// part of the book, and listing a data directory of many years takes long. While a journal
// is still there, nothing is removed.
store::Status rollBackInterrupted(const store::DataDir& dir);
void removeLeftovers(const store::DataDir& dir);

}  // namespace ledger
