#include "help/gallery_model.h"

#include "platform/banded_paint.h"
#include "platform/folder_pictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Thumbnails kept in memory: a few screenfuls. Those that fall out are read
// again from the thumbnail cache, which takes a millisecond.
constexpr int kMemoryKiB = 24 * 1024;
// As a desktop's thumbnailers run: well below the window, above idle.
constexpr int kBackgroundNice = 10;
// A decoding thread rests a moment after this much work. On a virtual
// machine whose every core stays busy, the window's wakeups came up to
// 100 ms late whatever the threads' priority; a rest of a millisecond now
// and then lets the core go, at a cost of one part in twenty.
constexpr int kWorkBeforeRestMs = 20;
constexpr unsigned long kRestUs = 1000;
// Comes after the paints that the thumbnails' delivery asked for, whose
// priority is Qt::LowEventPriority.
const QEvent::Type kQueueRest = QEvent::Type(QEvent::registerEventType());
constexpr int kAfterPaints = Qt::LowEventPriority - 1;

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
    const QPointF at((side - size.width()) / 2, side - size.height());
    bandedpaint::drawInBands(&painter, QRectF(at, size).toAlignedRect(), [&] { painter.drawImage(at, picture); });
    painter.end();
    return square;
}

QIcon iconOf(QImage square)
{
    // Drawn in bands: a thumbnail is taller than what Qt draws at once.
    return QIcon(new bandedpaint::IconEngine([icon = QIcon(QPixmap::fromImage(std::move(square)))] { return icon; }));
}

int sideShown()
{
    return thumbnailcache::pixels(thumbnailcache::Size::Normal);
}

// The thumbnail drawn at the gallery's size in logical pixels: the large
// ones serve screens of twice the density.
QImage shownAtSize(QImage thumbnail, thumbnailcache::Size size)
{
    thumbnail.setDevicePixelRatio(double(thumbnailcache::pixels(size)) / sideShown());
    return thumbnail;
}

// The picture a path names: the file of that name in another case when no
// file has the name itself, as a book made on Windows may name it.
QString pictureOnDisk(const QString &path)
{
    const QFileInfo named(path);
    return FolderPictures(named.path()).path(named.fileName());
}

// The decoding threads give way to the window's own: a thumbnail may come a
// little later, but a click is handled at once.
void backgroundThread()
{
    thread_local const bool lowered = setpriority(PRIO_PROCESS, gettid(), kBackgroundNice) == 0;
    Q_UNUSED(lowered);
}

} // namespace

GalleryModel::GalleryModel(QAbstractItemModel *list, std::function<QStringList(int first, int count)> listedPictures,
                           std::function<QImage()> notFound, thumbnailcache::Size size, int firstScreen,
                           QObject *parent)
    : QIdentityProxyModel(parent), m_listedPictures(std::move(listedPictures)), m_size(size),
      m_firstScreen(firstScreen)
{
    m_notFoundPicture.set(std::move(notFound));
    m_blank = iconOf(onSquare(QImage(), sideShown()));
    m_thumbnails.setMaxCost(kMemoryKiB);
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
    // Connected before the proxy's own handlers, so that a view told of a
    // change finds the rows' pictures worked out anew.
    connect(list, &QAbstractItemModel::rowsInserted, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::rowsMoved, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::modelReset, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::layoutChanged, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::dataChanged, this, &GalleryModel::listChanged);
    setSourceModel(list);
}

GalleryModel::~GalleryModel()
{
    {
        const QMutexLocker locker(&m_lock);
        m_queue.clear();
        m_queued.clear();
    }
    m_pool.waitForDone();
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole);
    if (role != Qt::DecorationRole)
        return QIdentityProxyModel::data(index, role);
    const QString path = pathOfRow(index.row());
    if (path.isEmpty() || m_unreadable.contains(path))
        return notFoundIcon();
    if (const QIcon *thumbnail = m_thumbnails.object(path))
        return *thumbnail;
    return m_blank;
}

void GalleryModel::showRows(const QList<int> &rows)
{
    m_shownRows = rows;
    if (rows.isEmpty())
        return;
    ensureRowPaths(*std::max_element(rows.begin(), rows.end()) + 1);
    const QMutexLocker locker(&m_lock);
    // Each goes to the front, so the last row is put there first.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        want(m_rowPaths.value(*row), Place::Front);
    startMore();
}

const QIcon &GalleryModel::notFoundIcon() const
{
    // Drawn when a row first needs it: most galleries never do.
    if (m_notFound.isNull()) {
        const QImage &picture = m_notFoundPicture.get();
        const int side = sideShown();
        const bool large = picture.width() > side || picture.height() > side;
        m_notFound = iconOf(onSquare(
            large ? picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation) : picture, side));
    }
    return m_notFound;
}

void GalleryModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    queueListed();
}

bool GalleryModel::thumbnailsReady() const
{
    const QMutexLocker locker(&m_lock);
    return !m_restWaits && m_queued.isEmpty() && m_inFlight.isEmpty();
}

bool GalleryModel::thumbnailShown(int row) const
{
    const QString path = pathOfRow(row);
    return path.isEmpty() || m_unreadable.contains(path) || m_thumbnails.contains(path);
}

void GalleryModel::listChanged()
{
    m_rowPathsStale = true;
    // A picture put in place since is read again.
    m_unreadable.clear();
    // Many changes at once (a list cleared and filled) are worked out once.
    if (m_relistPending)
        return;
    m_relistPending = true;
    QTimer::singleShot(0, this, [this] {
        m_relistPending = false;
        queueListed();
    });
}

void GalleryModel::ensureRowPaths(int rows) const
{
    if (m_rowPathsStale) {
        m_rowPathsStale = false;
        m_rowPathsWhole = false;
        m_rowPaths.clear();
    }
    if (m_rowPathsWhole || rows <= m_rowPaths.size())
        return;
    const int known = int(m_rowPaths.size());
    m_rowPaths += m_listedPictures(known, rows - known);
    m_rowPathsWhole = m_rowPaths.size() < rows;
}

QString GalleryModel::pathOfRow(int row) const
{
    // A row outside those worked out is looked at alone: a view sizing
    // its squares by the last row's would otherwise work out all.
    ensureRowPaths(0);
    if (row < m_rowPaths.size() || m_rowPathsWhole)
        return m_rowPaths.value(row);
    return m_listedPictures(row, 1).value(0);
}

void GalleryModel::queueListed()
{
    if (m_active)
        ensureRowPaths(m_firstScreen);
    {
        const QMutexLocker locker(&m_lock);
        m_queue.clear();
        m_queued.clear();
        m_restWaits = m_active;
        if (m_active) {
            for (int row = 0; row < std::min<qsizetype>(m_firstScreen, m_rowPaths.size()); ++row)
                want(m_rowPaths.at(row), Place::Back);
            startMore();
        }
    }
    queueRestAfterPaint();
    if (thumbnailsReady())
        emit thumbnailsMade();
}

void GalleryModel::want(const QString &path, Place place) const
{
    if (path.isEmpty() || m_unreadable.contains(path) || m_inFlight.contains(path) || m_thumbnails.contains(path))
        return;
    // A path asked for again goes to the front; its later place is skipped.
    if (place == Place::Front)
        m_queue.push_front(path);
    else if (!m_queued.contains(path))
        m_queue.push_back(path);
    m_queued.insert(path);
}

bool GalleryModel::takeNext(QString *path)
{
    while (!m_queue.empty()) {
        *path = m_queue.front();
        m_queue.pop_front();
        // A path asked for again was taken at its earlier place.
        if (m_queued.remove(*path))
            return true;
    }
    return false;
}

void GalleryModel::startMore() const
{
    auto *self = const_cast<GalleryModel *>(this);
    for (; !m_queue.empty() && m_running < m_pool.maxThreadCount(); ++m_running)
        m_pool.start([self] { self->drain(); });
}

void GalleryModel::queueRestAfterPaint()
{
    {
        const QMutexLocker locker(&m_lock);
        if (!m_restWaits || m_restPosted || !m_queue.empty() || !m_inFlight.isEmpty())
            return;
        m_restPosted = true;
    }
    QCoreApplication::postEvent(this, new QEvent(kQueueRest), kAfterPaints);
}

void GalleryModel::customEvent(QEvent *event)
{
    if (event->type() != kQueueRest)
        return QIdentityProxyModel::customEvent(event);
    {
        const QMutexLocker locker(&m_lock);
        m_restPosted = false;
    }
    if (!m_restWaits)
        return;
    // Worked out only now: a long list's pictures took a part of the
    // first screen's time.
    ensureRowPaths();
    {
        const QMutexLocker locker(&m_lock);
        m_restWaits = false;
        for (const QString &path : std::as_const(m_rowPaths))
            want(path, Place::Back);
        startMore();
    }
    if (thumbnailsReady())
        emit thumbnailsMade();
}

void GalleryModel::drain()
{
    backgroundThread();
    QElapsedTimer sinceRest;
    sinceRest.start();
    QMutexLocker locker(&m_lock);
    QString path;
    while (takeNext(&path)) {
        m_inFlight.insert(path);
        locker.unlock();
        const QImage thumbnail = thumbnailcache::thumbnail(pictureOnDisk(path), m_size);
        Made made{path, thumbnail.isNull() ? QImage() : onSquare(shownAtSize(thumbnail, m_size), sideShown())};
        if (sinceRest.hasExpired(kWorkBeforeRestMs)) {
            QThread::usleep(kRestUs);
            sinceRest.start();
        }
        locker.relock();
        m_made.push_back(std::move(made));
        if (!m_deliveryPosted) {
            m_deliveryPosted = true;
            QMetaObject::invokeMethod(this, &GalleryModel::deliver, Qt::QueuedConnection);
        }
    }
    --m_running;
}

void GalleryModel::deliver()
{
    std::vector<Made> made;
    {
        const QMutexLocker locker(&m_lock);
        made.swap(m_made);
        m_deliveryPosted = false;
        for (const Made &one : made)
            m_inFlight.remove(one.path);
    }
    QSet<QString> paths;
    for (Made &one : made) {
        paths.insert(one.path);
        if (one.square.isNull()) {
            m_unreadable.insert(one.path);
        } else {
            const int kiB = std::max<int>(1, one.square.sizeInBytes() / 1024);
            m_thumbnails.insert(one.path, new QIcon(iconOf(std::move(one.square))), kiB);
        }
    }
    // Only the rows on screen are painted again; the others show what came
    // when they come on screen. Their pictures are those listed now: the
    // list may have changed meanwhile.
    ensureRowPaths(0);
    for (const int row : std::as_const(m_shownRows))
        if (paths.contains(m_rowPaths.value(row)))
            emit dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
    queueRestAfterPaint();
    if (thumbnailsReady())
        emit thumbnailsMade();
}
