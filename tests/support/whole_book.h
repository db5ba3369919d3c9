#pragma once
// What makes a book file whole, checked from its bytes alone: code page 932,
// lines joined by CR LF with none after the last, ten classification lines,
// then records numbered 1 to N in file order, each of fourteen values ending
// in a comma.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// Why the bytes are no whole book, or an empty string when they are one.
QString bookFault(const QByteArray &bytes);

// The record lines of a whole book.
QStringList bookRecords(const QByteArray &bytes);

} // namespace testsupport
