#include "help/gallery_model.h"

#include "platform/banded_paint.h"
#include "platform/folder_pictures.h"
#include "platform/plain_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIconEngine>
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
// The rest of the list is queued a part at a time as the threads take it,
// so that the window never works out a long list at once, and a list that
// changes meanwhile leaves little worked out for nothing.
constexpr int kRestQueuedAhead = 32;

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

// The clear square a row shows until its thumbnail comes: measured as the
// square, so that the name stands where it will, and not drawn, as drawing
// it would change no pixel.
class ClearSquareEngine : public QIconEngine {
public:
    explicit ClearSquareEngine(QIcon square) : m_square(std::move(square)) {}

    void paint(QPainter *, const QRect &, QIcon::Mode, QIcon::State) override {}
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_square.pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_square.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_square.availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new ClearSquareEngine(m_square); }

private:
    QIcon m_square;
};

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
// file has the name itself, as a book made on Windows may name it. A link
// that leads out of the path's folder is none: no thumbnail names a file
// outside a book's folder.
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
                           std::function<QImage()> notFound, thumbnailcache::Size size, QList<int> firstScreen,
                           QObject *parent)
    : QAbstractListModel(parent), m_list(list), m_listedPictures(std::move(listedPictures)), m_size(size),
      m_firstScreen(std::move(firstScreen))
{
    m_notFoundPicture.set(std::move(notFound));
    QPixmap clear(sideShown(), sideShown());
    clear.fill(Qt::transparent);
    m_blank = QIcon(new ClearSquareEngine(QIcon(clear)));
    m_thumbnails.setMaxCost(kMemoryKiB);
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
    // Connected before the rows are passed on, so that a view told of a
    // change finds the rows' pictures worked out anew.
    connect(list, &QAbstractItemModel::rowsInserted, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::rowsRemoved, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::rowsMoved, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::modelReset, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::layoutChanged, this, &GalleryModel::listChanged);
    connect(list, &QAbstractItemModel::dataChanged, this, &GalleryModel::listChanged);
    followList();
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

void GalleryModel::followList()
{
    // The list's rows are this model's rows, changed as they change. A
    // list reordered in place is taken as a new list.
    connect(m_list, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
    connect(m_list, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(m_list, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first, last); });
    connect(m_list, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(m_list, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                beginMoveRows({}, first, last, {}, to);
            });
    connect(m_list, &QAbstractItemModel::rowsMoved, this, [this] { endMoveRows(); });
    connect(m_list, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(m_list, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(m_list, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
    connect(m_list, &QAbstractItemModel::layoutChanged, this, [this] { endResetModel(); });
    connect(m_list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                emit dataChanged(index(from.row()), index(to.row()), roles);
            });
}

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list->rowCount();
}

Qt::ItemFlags GalleryModel::flags(const QModelIndex &index) const
{
    return m_list->flags(m_list->index(index.row(), 0));
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    // The name under the picture, whole, as typed.
    if (role == Qt::ToolTipRole)
        return plaintext::tip(m_list->data(m_list->index(index.row(), 0), Qt::DisplayRole).toString());
    if (role != Qt::DecorationRole)
        return m_list->data(m_list->index(index.row(), 0), role);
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
    ensureRowPathsOf(rows);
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

void GalleryModel::ensureRowPathsOf(const QList<int> &rows) const
{
    if (!rows.isEmpty())
        ensureRowPaths(*std::max_element(rows.begin(), rows.end()) + 1);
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
        ensureRowPathsOf(m_firstScreen);
    {
        const QMutexLocker locker(&m_lock);
        m_queue.clear();
        m_queued.clear();
        m_restWaits = m_active;
        m_restFrom = -1;
        if (m_active) {
            for (const int row : m_firstScreen)
                want(m_rowPaths.value(row), Place::Back);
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
        if (!m_restWaits || m_restFrom >= 0 || m_restPosted || !m_queue.empty() || !m_inFlight.isEmpty())
            return;
        m_restPosted = true;
    }
    QCoreApplication::postEvent(this, new QEvent(kQueueRest), kAfterPaints);
}

void GalleryModel::customEvent(QEvent *event)
{
    if (event->type() != kQueueRest)
        return QAbstractListModel::customEvent(event);
    {
        const QMutexLocker locker(&m_lock);
        m_restPosted = false;
    }
    if (!m_restWaits || m_restFrom >= 0)
        return;
    m_restFrom = 0;
    queueMoreOfRest();
}

void GalleryModel::queueMoreOfRest()
{
    if (!m_restWaits || m_restFrom < 0)
        return;
    QMutexLocker locker(&m_lock);
    while (m_restWaits && m_queue.size() < kRestQueuedAhead) {
        // The list is read without the lock, which the threads wait for.
        locker.unlock();
        const int past = m_restFrom + kRestQueuedAhead;
        ensureRowPaths(past);
        locker.relock();
        for (const int end = std::min<int>(past, m_rowPaths.size()); m_restFrom < end; ++m_restFrom)
            want(m_rowPaths.at(m_restFrom), Place::Back);
        m_restWaits = m_restFrom < m_rowPaths.size() || !m_rowPathsWhole;
    }
    startMore();
    locker.unlock();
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
    queueMoreOfRest();
    queueRestAfterPaint();
    if (thumbnailsReady())
        emit thumbnailsMade();
}
