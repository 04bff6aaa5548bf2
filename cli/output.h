#pragma once

#include <QString>
#include <QStringView>
#include <ostream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

struct Session;

// The book's text for UTF-8 output: the byte 0x5C of code page 932, read as a backslash, is
// the yen sign its users typed and see.
QString withYenSigns(QString text);

#if defined(__SSE2__)
// All ones in each of the eight units that is ASCII: the one test by which the output finds
// the runs of ASCII, the dates, digits and brackets, that it takes eight units at a time.
inline __m128i asciiUnits(__m128i units) {
    return _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(-0x80)), _mm_setzero_si128());
}
#endif

// The UTF-8 of a text written from `out` on, which has room for three bytes a unit and one
// more; a surrogate without its pair is a '?', as QString::toUtf8 writes it. Returns the end.
char* writeUtf8(QStringView text, char* out);

// The ways to convert a long text to UTF-8, which give the same bytes: one for any processor,
// and one for those with AVX2.
enum class Utf8Conversion { portable, avx2 };

// The fastest conversion this processor runs.
Utf8Conversion fastestUtf8Conversion();

// The text of an export file as a terminal or a pipe takes it: UTF-8 with yen signs, and LF
// for every CR LF.
void printExportText(std::ostream& stream, QStringView text,
                     Utf8Conversion conversion = fastestUtf8Conversion());

// One line of UTF-8 text.
void printLine(std::ostream& stream, const QString& line);

// The message on the error stream; returns the exit status.
int fail(const Session& session, const QString& message, int status);

}  // namespace cli
