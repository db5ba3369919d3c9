/*
 * Decodes a HEIF file's primary picture into a QImage through libheif, and tells HEIF content from
 * a file's first bytes. decode first checks that the path is a regular file under kMostBytes. It
 * then reads the file whole, hands the bytes to a libheif context, takes the primary image handle,
 * decodes it to interleaved RGB or RGBA, and copies the pixels into an image Qt owns. Each libheif
 * object is held by a unique_ptr with its own release function, so every early return frees what
 * was made. Every failure sets error and leaves image null.
 */
#include "platform/heif_picture.h"

#include <QFile>
#include <QFileInfo>

#include <libheif/heif.h>

#include <memory>

namespace heifpicture {
namespace {

// A phone's photo is a few megabytes; a file far larger is no photo, and
// is not read whole into memory.
constexpr qint64 kMostBytes = 128LL * 1024 * 1024;

// The message is taken as UTF-8 text and becomes the error the caller shows.
QString reason(const heif_error &error)
{
    return QString::fromUtf8(error.message);
}

} // namespace

bool isHeif(const QByteArray &head)
{
    // Fewer than 12 bytes never count as HEIF here; otherwise anything heif_check_filetype does
    // not answer with heif_filetype_no counts.
    return head.size() >= 12
        && heif_check_filetype(reinterpret_cast<const uint8_t *>(head.constData()), int(head.size()))
               != heif_filetype_no;
}

Decoded decode(const QString &path)
{
    Decoded result;
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.error = QStringLiteral("ファイルではありません");
        return result;
    }
    if (info.size() > kMostBytes) {
        result.error = QStringLiteral("ファイルが大きすぎます");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();

    // The context reads bytes without a copy, so bytes must outlive it: bytes is declared first
    // and is therefore destroyed after the context.
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_error error = heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                                  size_t(bytes.size()), nullptr);
    if (error.code != heif_error_Ok) {
        result.error = reason(error);
        return result;
    }
    heif_image_handle *rawHandle = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &rawHandle);
    if (error.code != heif_error_Ok) {
        result.error = reason(error);
        return result;
    }
    // Declared after the context, the handle is released before the context is freed.
    const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)> handle(rawHandle,
                                                                                       heif_image_handle_release);
    // The alpha flag chooses both the chroma asked of libheif and the QImage format below, so the
    // two always agree on 4 or 3 bytes a pixel.
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    heif_image *rawImage = nullptr;
    // No decoding options: libheif's defaults apply the file's rotation and
    // mirroring.
    error = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
    if (error.code != heif_error_Ok) {
        result.error = reason(error);
        return result;
    }
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> image(rawImage, heif_image_release);
    int stride = 0;
    // stride is libheif's bytes per row, which may exceed the width times the bytes per pixel; it
    // is passed on so that QImage finds each row's start.
    const uint8_t *pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0) {
        result.error = QStringLiteral("画素がありません");
        return result;
    }
    // The pixels belong to libheif's image: copied out before it goes.
    result.image = QImage(pixels, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
                       .convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return result;
}

} // namespace heifpicture
