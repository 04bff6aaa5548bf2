#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace text {

// A text looked for in CP932 bytes as characters, without decoding them: its bytes count only
// where they start and end on the boundaries of the characters read from the start, as a
// search of the decoded text finds it (a byte-level search can match across two characters).
class Cp932Finder {
public:
    explicit Cp932Finder(const QString& text);

    // The next place from `from` on where the text's bytes stand, whatever the characters
    // around them, or -1: a field that holds none of these places cannot hold the text.
    qsizetype nextCandidate(QByteArrayView bytes, qsizetype from) const;
    qsizetype size() const { return bytes_.size(); }
    // Whether the text occurs in the bytes of one field, whose bytes hold the text's nowhere
    // before the place `noneBefore`.
    bool occursIn(QByteArrayView field, qsizetype noneBefore = 0) const;

private:
    QByteArray bytes_;
    qsizetype probe_ = 0;    // the place in bytes_ of the byte looked for first
    bool findable_ = false;  // every character has the one CP932 form it decodes from
};

// A finder over one file whose fields are asked about in file order: the places of the text's
// bytes are found a whole file at a time rather than field by field.
class Cp932FileScan {
public:
    // Both must outlive the scan.
    Cp932FileScan(const Cp932Finder& finder, QByteArrayView file);

    // Whether a field of the file, lying after every field asked about before, holds the text.
    // Inline, as the scans ask it of every head.
    bool occursIn(QByteArrayView field) {
        const qsizetype at = offsetOf(field);
        // The characters before the candidate are passed without comparing bytes at each
        // (callgrind, BM_CliSearchItem40Years: the command 31.2 M → 30.6 M instructions).
        return next_ >= 0 && next_ + finder_.size() <= at + field.size() &&
               finder_.occursIn(field, next_ - at);
    }
    // Whether nothing from the start of the field on can hold the text.
    bool noneFrom(QByteArrayView field) {
        offsetOf(field);
        return next_ < 0;
    }

private:
    qsizetype offsetOf(QByteArrayView field) {
        const qsizetype at = field.data() - file_.data();
        if (next_ >= 0 && next_ < at) next_ = finder_.nextCandidate(file_, at);
        return at;
    }

    const Cp932Finder& finder_;
    QByteArrayView file_;
    qsizetype next_;
};

// The bytes of the character starting at p (1 or 2), as decoding reads them.
int cp932CharacterLength(const unsigned char* p, const unsigned char* end);

}  // namespace text
