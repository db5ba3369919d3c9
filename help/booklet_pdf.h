#pragma once
// The booklet PDF: the listed records, four to an A4 page, each with its
// picture upright and fitted to its cell, its number and name, its comment
// and its item lines, the title and the book's name on the first page and
// page numbers at the foot. Text is written as text, so that a PDF viewer
// finds and copies it.

#include "help/booklet_entry.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

namespace booklet {

struct Booklet {
    QString title;
    QString bookName;
    QList<Entry> entries;
    // Shown, with a note, for a picture that is missing or unreadable.
    QImage notFound;
};

enum class Outcome { Written, Cancelled, Failed };

// Told how many records are on paper after each one; returns false to stop.
using Progress = std::function<bool(int done)>;

// Writes the booklet to out. Pictures are decoded a few records ahead, on
// threads threads (one per core when 0), each only as large as it is
// printed, while the pages are drawn in order; a cancelled booklet is left
// unfinished in out.
Outcome write(QIODevice *out, const Booklet &booklet, const Progress &progress = {}, int threads = 0);

} // namespace booklet
