#pragma once
// What the tests read from a PDF file the program wrote: how many pages it
// has, the size of its sheet, its images and its text (the last two through
// poppler-utils, as a reader of the file finds them).

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace testsupport {

inline int pdfPageCount(const QByteArray &pdf)
{
    // "/Type /Pages" is the page tree, not a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}

// The sheet's size in points, from the page's media box "0 0 w h".
inline QSizeF pdfSheet(const QByteArray &pdf)
{
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// An image of a PDF file as pdfimages lists it: its pixels, and how many
// pixels an inch it has across and down on the page.
struct PdfImage {
    QSize pixels;
    int ppiAcross = 0, ppiDown = 0;
};

inline QList<PdfImage> pdfImages(const QString &pdf)
{
    QProcess lister;
    lister.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!lister.waitForFinished() || lister.exitCode() != 0)
        return {};
    QList<PdfImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList lines = QString::fromUtf8(lister.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() >= 14)
            images.append({QSize(f[3].toInt(), f[4].toInt()), f[12].toInt(), f[13].toInt()});
    }
    return images;
}

// The first image of a PDF file, as pdfimages takes it out (into folder).
inline QImage pdfImage(const QString &pdf, const QString &folder)
{
    const QString prefix = folder + QStringLiteral("/pdf-image");
    QProcess extractor;
    extractor.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                                  QStringLiteral("-l"), QStringLiteral("1"), pdf, prefix});
    if (!extractor.waitForFinished() || extractor.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral("-000.png"));
}

// Every page of a PDF file as a reader draws it, at ppi pixels an inch
// (pdftoppm's pictures put into folder).
inline QList<QImage> pdfPages(const QString &pdf, const QString &folder, int ppi)
{
    const QString prefix = folder + QStringLiteral("/pdf-page");
    QProcess drawer;
    drawer.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(ppi), pdf, prefix});
    if (!drawer.waitForFinished() || drawer.exitCode() != 0)
        return {};
    QList<QImage> pages;
    for (int page = 1; QFile::exists(prefix + QStringLiteral("-%1.png").arg(page)); ++page)
        pages << QImage(prefix + QStringLiteral("-%1.png").arg(page));
    return pages;
}

// The text of a PDF file as copying it out of a viewer gives it.
inline QString pdfText(const QString &pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace testsupport
