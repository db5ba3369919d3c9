#include "help/gallery_model.h"

#include "platform/folder_pictures.h"
#include "platform/plain_text.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Thumbnails kept in memory: a few screenfuls.
constexpr int kMemoryKiB = 24 * 1024;
// As a desktop's thumbnailers run: below the window, above idle.
constexpr int kBackgroundNice = 10;

int sideShown()
{
    return thumbnailcache::pixels(thumbnailcache::Size::Normal);
}

// picture on a clear square of side logical pixels, standing on its bottom
// edge and centred across: every name then stands on the same line. Drawn
// on any thread.
QImage onSquare(const QImage &picture, int side)
{
    const qreal ratio = picture.devicePixelRatio();
    QImage square(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    square.setDevicePixelRatio(ratio);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    const QSizeF size = picture.deviceIndependentSize();
    painter.drawImage(QPointF((side - size.width()) / 2, side - size.height()), picture);
    painter.end();
    return square;
}

// The picture a path names: the file of that name in another case when no
// file has the name itself, as a book made on Windows may name it. A link
// that leads out of the path's folder is none: no thumbnail names a file
// outside a book's folder.
QString pictureOnDisk(const QString &path)
{
    const QFileInfo named(path);
    return FolderPictures(named.path()).path(named.fileName());
}

// On a decoding thread: the picture's thumbnail on its square, drawn at the
// gallery's size in logical pixels; null for a picture that cannot be read.
// The threads give way to the window's own: a thumbnail may come a little
// later, but a click is handled at once.
QImage thumbnailSquare(const QString &path, thumbnailcache::Size size)
{
    thread_local const bool lowered = setpriority(PRIO_PROCESS, gettid(), kBackgroundNice) == 0;
    Q_UNUSED(lowered);
    QImage thumbnail = thumbnailcache::thumbnail(pictureOnDisk(path), size);
    if (thumbnail.isNull())
        return {};
    thumbnail.setDevicePixelRatio(double(thumbnailcache::pixels(size)) / sideShown());
    return onSquare(thumbnail, sideShown());
}

} // namespace

GalleryModel::GalleryModel(std::function<QImage()> notFound, thumbnailcache::Size size, QObject *parent)
    : QAbstractListModel(parent), m_size(size)
{
    m_notFoundPicture.set(std::move(notFound));
    // Measured as a thumbnail, so that a name stands where it will stand.
    QPixmap clear(sideShown(), sideShown());
    clear.fill(Qt::transparent);
    m_waitingSquare = QIcon(clear);
    m_thumbnails.setMaxCost(kMemoryKiB);
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
}

GalleryModel::~GalleryModel()
{
    leaveNotBegun();
    m_pool.waitForDone();
}

void GalleryModel::setEntries(const QStringList &names, const QStringList &paths)
{
    beginResetModel();
    // The new list asks again for what it needs.
    leaveNotBegun();
    m_names = names;
    m_paths = paths.mid(0, names.size());
    m_rowsOf.clear();
    m_waiting.clear();
    // A picture that could not be read is tried again: it may be in place now.
    m_unreadable.clear();
    for (int row = 0; row < m_paths.size(); ++row) {
        const QString &path = m_paths.at(row);
        if (path.isEmpty())
            continue;
        m_rowsOf.insert(path, row);
        if (!m_thumbnails.contains(path))
            m_waiting.insert(path);
    }
    endResetModel();
    if (m_active)
        askRest();
    if (m_waiting.isEmpty())
        emit thumbnailsMade();
}

void GalleryModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        askRest();
    else
        leaveNotBegun();
}

bool GalleryModel::thumbnailsReady() const
{
    return m_waiting.isEmpty();
}

bool GalleryModel::thumbnailShown(int row) const
{
    const QString path = m_paths.value(row);
    return path.isEmpty() || m_unreadable.contains(path) || m_thumbnails.contains(path);
}

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

Qt::ItemFlags GalleryModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_names.at(index.row());
    case Qt::ToolTipRole:
        return plaintext::tip(m_names.at(index.row()));
    case Qt::DecorationRole:
        return pictureOfRow(index.row());
    default:
        return {};
    }
}

QIcon GalleryModel::pictureOfRow(int row) const
{
    const QString path = m_paths.value(row);
    if (path.isEmpty() || m_unreadable.contains(path))
        return notFoundIcon();
    if (const QIcon *thumbnail = m_thumbnails.object(path))
        return *thumbnail;
    ask(path, Shown);
    return m_waitingSquare;
}

const QIcon &GalleryModel::notFoundIcon() const
{
    // Drawn when a row first needs it: most galleries never do.
    if (m_notFound.isNull()) {
        const QImage &picture = m_notFoundPicture.get();
        const int side = sideShown();
        const bool large = picture.width() > side || picture.height() > side;
        m_notFound = QIcon(QPixmap::fromImage(onSquare(
            large ? picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation) : picture, side)));
    }
    return m_notFound;
}

void GalleryModel::ask(const QString &path, Priority priority) const
{
    auto asked = m_asked.find(path);
    if (asked == m_asked.end())
        asked = m_asked.insert(path, {priority, std::make_shared<std::atomic_bool>(false)});
    else if (asked->priority < priority)
        asked->priority = priority;
    else
        return;
    auto *self = const_cast<GalleryModel *>(this);
    m_pool.start([self, path, claimed = asked->claimed, size = m_size] {
        if (claimed->exchange(true))
            return;
        const QImage square = thumbnailSquare(path, size);
        QMetaObject::invokeMethod(self, [self, path, square] { self->deliver(path, square); }, Qt::QueuedConnection);
    }, priority);
}

void GalleryModel::askRest() const
{
    for (const QString &path : m_paths)
        if (m_waiting.contains(path))
            ask(path, Rest);
}

void GalleryModel::leaveNotBegun()
{
    m_pool.clear();
    // A claim taken here is one no thread had taken: that picture is not
    // begun. Those begun are delivered as they end.
    for (auto asked = m_asked.begin(); asked != m_asked.end();)
        asked = asked->claimed->exchange(true) ? std::next(asked) : m_asked.erase(asked);
}

void GalleryModel::deliver(const QString &path, const QImage &square)
{
    m_asked.remove(path);
    if (square.isNull()) {
        m_unreadable.insert(path);
    } else {
        const int kiB = std::max<int>(1, int(square.sizeInBytes() / 1024));
        m_thumbnails.insert(path, new QIcon(QPixmap::fromImage(square)), kiB);
    }
    const bool wasWaiting = m_waiting.remove(path);
    // The rows of that picture in the list as it is now: the list may have
    // changed since it was asked for.
    for (auto row = m_rowsOf.constFind(path); row != m_rowsOf.cend() && row.key() == path; ++row)
        emit dataChanged(index(row.value()), index(row.value()), {Qt::DecorationRole});
    if (wasWaiting && m_waiting.isEmpty())
        emit thumbnailsMade();
}
