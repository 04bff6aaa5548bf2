#include "store/entry_reader.h"

#include "text/cp932.h"

namespace store {

bool EntryFields::headEndsInCarryOverWord() const {
    return headText().endsWith(kCarryOverWord);
}

QString EntryFields::headText() const {
    return text::decodeCp932(head);
}

Entry EntryFields::decoded() const {
    return {headText(), text::decodeCp932(code), text::decodeCp932(amount)};
}

std::vector<Entry> decodedEntries(QByteArrayView bytes, CutRecord cut) {
    std::vector<Entry> entries;
    readEntries(bytes, [&](const EntryFields& entry, bool whole) {
        if (whole || cut == CutRecord::kept) entries.push_back(entry.decoded());
    });
    return entries;
}

}  // namespace store
