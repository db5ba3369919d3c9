/*
 * Makes the pictures the phone tests need and checks what comes back. quarters draws a four-colour
 * test image. The writers save a PNG copy and run an external encoder on it, and they return a
 * failure as a message rather than stopping. storedHeifSize decodes through libheif with
 * transformations off, and meanDifference compares two images channel by channel.
 */
#include "support/phone_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <libheif/heif.h>

#include <memory>

namespace testsupport {
namespace {

// Runs an encoder (of Debian's, or the tests' own) on a PNG of image, writing
// path.
QString encodeWith(const QString &program, const QStringList &options, const QString &path, const QImage &image)
{
    // The PNG lies in a temporary folder that is removed on return, after the encoder has
    // finished.
    QTemporaryDir scratch;
    const QString png = scratch.filePath("picture.png");
    if (!image.save(png))
        return QStringLiteral("cannot write %1").arg(png);
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    encoder.start(program, QStringList(options) << png << QStringLiteral("-o") << path);
    // The wait is up to 20 seconds; a timeout, a crash or a nonzero exit all become a message with
    // the encoder's merged output.
    if (!encoder.waitForFinished(20000) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0)
        return QStringLiteral("%1 failed (make test installs it): %2 %3")
            .arg(program, encoder.errorString(), QString::fromLocal8Bit(encoder.readAll()));
    // A zero exit still counts as a failure when path is missing or empty.
    return QFileInfo(path).size() > 0 ? QString() : QStringLiteral("%1 wrote nothing").arg(program);
}

} // namespace

QImage quarters(QSize size, bool transparent)
{
    QImage image(size, QImage::Format_ARGB32);
    // Halves round down, so with an odd size the right and lower quarters get the extra pixels:
    // width 5 gives 2 and 3.
    const int w = size.width() / 2, h = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, w, h, QColor(220, 40, 40));
    painter.fillRect(w, 0, size.width() - w, h, QColor(40, 200, 60));
    painter.fillRect(0, h, w, size.height() - h, QColor(40, 60, 220));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(240, 220, 40));
    if (transparent) {
        // Source mode writes the transparent colour itself; the default SourceOver would leave the
        // painted quarters as they are.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(w, 0, size.width() - w, size.height(), Qt::transparent);
    }
    painter.end();
    // Without transparency the image comes back as RGB32, with no alpha channel.
    return transparent ? image : image.convertToFormat(QImage::Format_RGB32);
}

QString writeWebp(const QString &path, const QImage &image)
{
    return encodeWith(QStringLiteral("cwebp"), {QStringLiteral("-quiet"), QStringLiteral("-q"), QStringLiteral("95")},
                      path, image);
}

QString writeHeif(const QString &path, const QImage &image)
{
    return encodeWith(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("95")}, path, image);
}

QString writeSidewaysHeic(const QString &path, const QImage &upright)
{
    return encodeWith(QStringLiteral(WRITE_SIDEWAYS_HEIC), {}, path, upright);
}

QSize storedHeifSize(const QString &path)
{
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_image_handle *rawHandle = nullptr;
    if (heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code != heif_error_Ok
        || heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)> handle(rawHandle,
                                                                                       heif_image_handle_release);
    const std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options *)> options(
        heif_decoding_options_alloc(), heif_decoding_options_free);
    // With transformations off, the rotation box is not applied, so the size read is the stored
    // one.
    options->ignore_transformations = 1;
    heif_image *rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGB, options.get()).code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> image(rawImage, heif_image_release);
    return {heif_image_get_width(image.get(), heif_channel_interleaved),
            heif_image_get_height(image.get(), heif_channel_interleaved)};
}

double meanDifference(const QImage &a, const QImage &b)
{
    // A null image or a size mismatch gives the maximum, 255, so any threshold check fails.
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                 + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    // The sum covers three channels per pixel. Example: for 2x2 images that differ by 30 in red at
    // every pixel, 120 / 12 = 10.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace testsupport
