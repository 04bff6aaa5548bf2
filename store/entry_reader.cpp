#include "store/entry_reader.h"

#include "text/cp932.h"

namespace store {

namespace {

const QString kCarryOverWord = QStringLiteral("繰越");

// The word's bytes only find the heads worth decoding: bytes can match across two
// characters, so the decoded head decides.
const QByteArray& carryOverBytes() {
    static const QByteArray bytes = *text::encodeCp932(kCarryOverWord);
    return bytes;
}

}  // namespace

QString EntryFields::headText() const {
    return text::decodeCp932(head);
}

Entry EntryFields::decoded() const {
    return {headText(), text::decodeCp932(code), text::decodeCp932(amount)};
}

bool EntryFields::isCarryOver() const {
    return head.endsWith(carryOverBytes()) && headText().endsWith(kCarryOverWord);
}

std::vector<Entry> decodedEntries(QByteArrayView bytes, CutRecord cut) {
    std::vector<Entry> entries;
    readEntries(bytes, [&](const EntryFields& entry, bool whole) {
        if (whole || cut == CutRecord::kept) entries.push_back(entry.decoded());
    });
    return entries;
}

}  // namespace store
