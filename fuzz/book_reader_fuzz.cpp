// Feeds arbitrary bytes to the book reader and the line splitters. Any
// crash or sanitizer report is a finding; so is a book that reads back
// differently after it was written: whatever the reader accepts and the
// writer can write must survive a save.

#include "book/book_file.h"
#include "book/book_lines.h"
#include "book/cp932.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bookfile::ReadResult book = bookfile::parse(bytes);
    for (int i = 0; i < book.lines.size(); ++i) {
        if (i < bookfile::kItemCount) {
            const booklines::ClassLineParts parts = booklines::splitClassLine(book.lines.at(i));
            booklines::splitMinorValues(parts.minorPart);
        } else {
            booklines::splitRecordLine(book.lines.at(i));
        }
    }
    if (book.status != bookfile::ReadResult::Status::Ok || book.firstInvalidLine >= 0)
        return 0;
    if (!cp932::firstUnencodable(book.lines.join(QStringLiteral("\r\n"))).isEmpty())
        return 0;   // the program refuses to write such a book
    const bookfile::ReadResult again = bookfile::parse(bookfile::encodeLines(book.lines));
    if (again.status != bookfile::ReadResult::Status::Ok || again.firstInvalidLine >= 0 || again.lines != book.lines)
        std::abort();
    return 0;
}
