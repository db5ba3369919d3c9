/*
 * Turns the look-up list into the text of an HTML page. fromRecordLine makes an Entry from a
 * record line, and the caller fills in its file path and pixel size. tables() lays the entries out
 * four to a table, and page() wraps the heading and tables in the document. Texts are escaped for
 * HTML, and the title and heading get numeric character references for characters that Shift_JIS
 * cannot hold. Picture cells are sized from the picture's pixels and written with formatSize.
 */
#include "help/html_page.h"

#include "book/book_lines.h"
#include "book/cp932.h"
#include "platform/folder_pictures.h"

#include <QStringBuilder>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace htmlpage {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTableStart = QStringLiteral("<table border='1' height='80' width='104' ><tr>");

// Pictures are measured as the picture box holds them: with a sunken frame
// of 2 pixels on each side.
constexpr int kFramePixels = 2;
constexpr int kSignificantDigits = 7;

// Used only for a group of exactly four entries; it writes a names row, a pictures row and a
// captions row.
QString fullRowTable(const QList<Entry> &row, const MajorNames &majorNames)
{
    QString table = kTableStart % kCrLf;
    // An empty list entry gets no cell, so the later names of the row move left.
    for (const Entry &entry : row)
        if (!entry.listName.isEmpty())
            table += QStringLiteral("<td>") % escapeText(entry.listName) % QStringLiteral("</td>") % kCrLf;
    table += kCrLf;
    table += QStringLiteral("</tr>") % kCrLf % QStringLiteral("<tr>") % kCrLf;
    for (const Entry &entry : row)
        table += QStringLiteral("<td>") % pictureTag(entry) % QStringLiteral("</td>") % kCrLf;
    table += QStringLiteral("</tr>") % kCrLf % QStringLiteral("<tr>") % kCrLf;
    for (const Entry &entry : row)
        table += QStringLiteral("<td>") % caption(entry, majorNames) % QStringLiteral("</td>") % kCrLf;
    return table % QStringLiteral("</tr>") % kCrLf % QStringLiteral("</table>");
}

QString trailingTable(const QList<Entry> &rest, const MajorNames &majorNames)
{
    QString table = kTableStart;
    for (const Entry &entry : rest)
        table += QStringLiteral("<td>") % kCrLf % escapeText(entry.name) % kCrLf % QStringLiteral("</td>");
    table += QStringLiteral("</tr>") % kCrLf % QStringLiteral("<tr>");
    for (const Entry &entry : rest)
        table += QStringLiteral("<td>") % kCrLf % pictureTag(entry) % kCrLf % kCrLf % QStringLiteral("</td>");
    table += QStringLiteral("</tr>") % kCrLf % QStringLiteral("<tr>");
    for (const Entry &entry : rest)
        table += QStringLiteral("<td>") % kCrLf % caption(entry, majorNames) % kCrLf % QStringLiteral("</td>");
    return table % QStringLiteral("</tr></table>");
}

} // namespace

Entry fromRecordLine(const QString &listName, const QString &recordLine)
{
    const booklines::RecordFields fields = booklines::splitRecordLine(recordLine);
    Entry entry;
    entry.listName = listName;
    entry.name = fields[booklines::kName];
    entry.comment = fields[booklines::kComment];
    // A picture is a file of the book's folder: a name with a folder part
    // links nothing, as a record without a picture.
    const QString &fileName = fields[booklines::kFileName];
    entry.fileName = FolderPictures::isPlainName(fileName) ? fileName : QString();
    for (int i = 0; i < kCaptionItems; ++i)
        entry.values[i] = fields[booklines::kFirstValue + i];
    return entry;
}

CellSize cellSize(QSize pixelSize)
{
    // No size, as for a missing or unreadable picture, counts as 1 by 1 and so gives {200, 200}.
    const QSize picture = pixelSize.isEmpty() ? QSize(1, 1) : pixelSize;
    const double h = picture.height() + 2 * kFramePixels;
    const double w = picture.width() + 2 * kFramePixels;
    // A picture of 640 by 480 pixels measures 644 by 484 with its frame and gets {150.31056, 200};
    // one of 480 by 640 gets {153, 114.98758}.
    if (h <= w)
        return {float(200 * h / w), 200.0f};
    return {153.0f, float(153 * w / h)};
}

QString formatSize(float value)
{
    const double number = value;
    if (number == 0 || !std::isfinite(number))
        return QStringLiteral(" 0");
    // The decimals kept are seven significant digits minus those before the point. 150.31056 has
    // exponent 2 and keeps 4 decimals, giving " 150.3106"; 200 becomes " 200" and 0.5 becomes "
    // .5".
    const int exponent = int(std::floor(std::log10(std::fabs(number))));
    QString digits = QString::number(number, 'f', std::max(0, kSignificantDigits - 1 - exponent));
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    // No zero before the point; a negative number has its sign where the blank goes.
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    else if (digits.startsWith(QStringLiteral("-0.")))
        digits.remove(1, 1);
    return digits.startsWith(u'-') ? digits : u' ' + digits;
}

// Only &, < and > are escaped; quotes are left to escapeAttribute.
QString escapeText(const QString &text)
{
    // Most texts have nothing to escape and are given back without a copy.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'&' || c == u'<' || c == u'>'; }))
        return text;
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': escaped += QStringLiteral("&amp;"); break;
        case u'<': escaped += QStringLiteral("&lt;"); break;
        case u'>': escaped += QStringLiteral("&gt;"); break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

// Walks code points rather than UTF-16 units, so a character outside the BMP, such as U+1F600,
// becomes one reference, &#128512;, when cp932 cannot write it.
QString withCharacterReferences(const QString &text)
{
    // Most texts encode as they are and are returned unchanged.
    if (cp932::firstUnencodable(text).isEmpty())
        return text;
    QString written;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        written += cp932::firstUnencodable(character).isEmpty() ? character : QStringLiteral("&#%1;").arg(uint(code));
    }
    return written;
}

QString escapeAttribute(const QString &value)
{
    // Ampersands are escaped first, so the & of the added &quot; and &#39; stays as written.
    return escapeText(value).replace(u'"', QStringLiteral("&quot;")).replace(u'\'', QStringLiteral("&#39;"));
}

QString fileReference(const QString &fileName)
{
    // Percent-encodes the UTF-8 name except for / and unreserved characters, so "a b.jpg" becomes
    // "a%20b.jpg" and the result is plain ASCII.
    return escapeAttribute(QString::fromLatin1(QUrl::toPercentEncoding(fileName, "/")));
}

QString headingLine(const QString &fontSize, const QString &title)
{
    // Escaping comes before the character references so that the & of each reference is not
    // escaped again.
    return QStringLiteral("<font size=") + withCharacterReferences(escapeAttribute(fontSize)) + u'>'
           + withCharacterReferences(escapeText(title)) + QStringLiteral("</font>");
}

QString caption(const Entry &entry, const MajorNames &majorNames)
{
    // The comment comes first, then one line per caption item: the major name in 【】 followed by
    // the entry's value.
    QString text = escapeText(entry.comment);
    for (int i = 0; i < kCaptionItems; ++i)
        text += QStringLiteral("<br>【") % escapeText(majorNames[i]) % QStringLiteral("】")
                % escapeText(entry.values[i]);
    return text;
}

QString pictureTag(const Entry &entry)
{
    // The same reference serves as both link and image source; an entry with no file gets empty
    // ones.
    const QString file = fileReference(entry.fileName);
    const CellSize size = cellSize(entry.pixelSize);
    return QStringLiteral("<a href='") % file % QStringLiteral("' ><IMG src='") % file
           % QStringLiteral("'BORDER=0 height=") % formatSize(size.height) % QStringLiteral(" width=")
           % formatSize(size.width) % u'>';
}

QString tables(const QList<Entry> &entries, const MajorNames &majorNames)
{
    QString body;
    // Ten entries, for example, give full tables for entries 0–3 and 4–7 and a trailing table of
    // two. No entries give an empty body.
    const qsizetype fullRows = entries.size() / 4;
    for (qsizetype row = 0; row < fullRows; ++row)
        body += fullRowTable(entries.mid(row * 4, 4), majorNames);
    if (entries.size() % 4 != 0)
        body += trailingTable(entries.mid(fullRows * 4), majorNames);
    return body;
}

// The heading and tables go in as given, since they are already HTML; only the book name is
// escaped here.
QString page(const QString &bookName, const QString &heading, const QString &tables)
{
    // The character set shares the <head> line, so the page keeps its line numbers.
    return QStringLiteral("<html>") + kCrLf + QStringLiteral("<head><meta charset=\"Shift_JIS\">") + kCrLf
           + QStringLiteral(" <title>") + withCharacterReferences(escapeText(bookName)) + QStringLiteral("</title>") + kCrLf
           + QStringLiteral("</head>") + kCrLf + QStringLiteral("<body>") + kCrLf + heading + kCrLf + tables
           + kCrLf + QStringLiteral("</body>") + kCrLf;
}

} // namespace htmlpage
