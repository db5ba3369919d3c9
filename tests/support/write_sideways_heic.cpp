// Writes a HEIC photo as a phone stores one taken upright: the picture
// turned a quarter to the left, with the rotation box that turns it back,
// and an EXIF orientation 6 beside the box (which a reader must not apply a
// second time). heif-enc 1.15 writes no rotation. A program of its own: the
// x265 encoder that libheif calls keeps a block it never frees, which the
// sanitized test programs would report.
//
// Usage: write_sideways_heic UPRIGHT.png -o OUT.heic

#include <QFile>
#include <QImage>
#include <QScopeGuard>

#include <libheif/heif.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

int failed(const heif_error &error)
{
    std::fprintf(stderr, "write_sideways_heic: %s\n", error.message);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: write_sideways_heic UPRIGHT.png -o OUT.heic\n", stderr);
        return 2;
    }
    const QImage upright(QFile::decodeName(argv[1]));
    if (upright.isNull()) {
        std::fprintf(stderr, "write_sideways_heic: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage stored = upright.transformed(QTransform().rotate(-90)).convertToFormat(QImage::Format_RGB888);

    heif_init(nullptr);
    const auto letGo = qScopeGuard([] { heif_deinit(); });
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *rawEncoder = nullptr;
    heif_error error = heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder);
    if (error.code != heif_error_Ok)
        return failed(error);
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> encoder(rawEncoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 95);
    heif_image *rawImage = nullptr;
    error = heif_image_create(stored.width(), stored.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                              &rawImage);
    if (error.code != heif_error_Ok)
        return failed(error);
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> image(rawImage, heif_image_release);
    error = heif_image_add_plane(image.get(), heif_channel_interleaved, stored.width(), stored.height(), 8);
    if (error.code != heif_error_Ok)
        return failed(error);
    int stride = 0;
    uint8_t *pixels = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < stored.height(); ++y)
        std::copy_n(stored.constScanLine(y), stored.width() * 3, pixels + y * stride);

    const std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options *)> options(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    options->image_orientation = heif_orientation_rotate_90_cw;
    heif_image_handle *rawHandle = nullptr;
    error = heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(), &rawHandle);
    if (error.code != heif_error_Ok)
        return failed(error);
    const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle *)> handle(rawHandle,
                                                                                       heif_image_handle_release);
    // EXIF, big-endian: one entry, Orientation (0x0112), SHORT, 6.
    static const unsigned char exif[] = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3,
                                         0,   0,   0, 1,  0, 6, 0, 0, 0, 0, 0, 0,    0,    0};
    error = heif_context_add_exif_metadata(context.get(), handle.get(), exif, int(sizeof exif));
    if (error.code != heif_error_Ok)
        return failed(error);
    error = heif_context_write_to_file(context.get(), argv[3]);
    return error.code == heif_error_Ok ? 0 : failed(error);
}
