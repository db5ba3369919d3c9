#pragma once
// The gallery's model: the entries of the result list, row for row, each
// with a thumbnail of its picture. The names are the list's own, so the
// gallery follows every change of the list. Thumbnails come from the
// desktop's thumbnail cache, read or made on every core; the window never
// waits for them. The rows on screen are made first; the rest of the list
// only once the window has painted those, while the gallery is shown.

#include "platform/lazy_picture.h"
#include "platform/thumbnail_cache.h"

#include <QCache>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QMultiHash>
#include <QMutex>
#include <QSet>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <vector>

class GalleryModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    // listedPictures(): the path of the picture of each of the list's rows,
    // empty for a row without one. notFound() draws what stands for a
    // picture missing or unreadable, when a row first needs it. Thumbnails
    // of size are shown at its normal size in logical pixels: the large
    // ones serve screens of twice the density. firstScreen: how many rows
    // the view shows before it is scrolled.
    GalleryModel(QAbstractItemModel *list, std::function<QStringList()> listedPictures,
                 std::function<QImage()> notFound, thumbnailcache::Size size, int firstScreen,
                 QObject *parent = nullptr);
    // Waits only for the pictures being decoded at this moment.
    ~GalleryModel() override;

    QVariant data(const QModelIndex &index, int role) const override;

    // The rows on screen, in the order they are read: their thumbnails are
    // made before all others, made again if they have left the memory.
    void showRows(const QList<int> &rows);
    // While shown, every listed picture's thumbnail is made; hidden, the
    // pictures not yet begun are left.
    void setActive(bool active);
    // Every listed picture's thumbnail has been read or made.
    bool thumbnailsReady() const;
    // The row shows its thumbnail, or the not-found picture, and no longer
    // the clear square that waits for it.
    bool thumbnailShown(int row) const;

signals:
    void thumbnailsMade();

protected:
    void customEvent(QEvent *event) override;

private:
    // A thumbnail made on a decoding thread, drawn on its square; null for
    // a picture that cannot be read.
    struct Made {
        QString path;
        QImage square;
    };

    const QIcon &notFoundIcon() const;
    void listChanged();
    void ensureRowPaths() const;
    void queueListed();
    // Where a picture waits: before all others, after those on screen, or
    // until the screen has been painted.
    enum class Place { Front, Screen, Later };
    // These with m_lock held.
    void want(const QString &path, Place place) const;
    bool takeNext(QString *path);
    void startMore() const;
    // The rest of the list, once nothing on screen waits and the window has
    // painted what came.
    void releaseLaterAfterPaint();
    // On a decoding thread: makes thumbnails until the queue is empty.
    void drain();
    // The thumbnails made since the last delivery, into the view at once.
    void deliver();

    std::function<QStringList()> m_listedPictures;
    // Icons, so that every picture is centred in a square of the same size
    // and the names stand on one line.
    LazyPicture m_notFoundPicture;
    mutable QIcon m_notFound;
    QIcon m_blank;
    const thumbnailcache::Size m_size;
    const int m_firstScreen;
    bool m_active = false;
    bool m_relistPending = false;

    // The listed rows' pictures, worked out once after each change of the list.
    mutable bool m_rowPathsStale = true;
    mutable QStringList m_rowPaths;
    mutable QMultiHash<QString, int> m_rowsOf;

    // Thumbnails in memory, the most recently made kept (their cost is in KiB).
    mutable QCache<QString, QIcon> m_thumbnails;
    QSet<QString> m_unreadable;

    // Shared with the decoding threads. Each thread takes the next picture
    // itself, so none waits for the window between two; the queue stays
    // here, so that what comes on screen can go first.
    mutable QMutex m_lock;
    // Pictures still to be done: those on screen, those asked for again at
    // the front; and the rest of the list, which the threads take only once
    // released: before, they would take the cores the window paints with.
    mutable std::deque<QString> m_queue;
    mutable std::deque<QString> m_later;
    bool m_laterReleased = false;
    bool m_releasePosted = false;
    mutable QSet<QString> m_queued;
    mutable QSet<QString> m_inFlight;
    mutable int m_running = 0;
    std::vector<Made> m_made;
    bool m_deliveryPosted = false;
    // At most one decoding thread per core.
    mutable QThreadPool m_pool;
};
