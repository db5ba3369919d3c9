#pragma once
// The gallery's model: the entries of the result list, row for row, each
// with a thumbnail of its picture. The names are the list's own, so the
// gallery follows every change of the list. Thumbnails come from the
// desktop's thumbnail cache, read or made on every core; the window never
// waits for them. The rows on screen are made first; the rest of the list
// only once the window has painted those, while the gallery is shown, and
// a part at a time as the threads take it.

#include "platform/lazy_picture.h"
#include "platform/thumbnail_cache.h"

#include <QCache>
#include <QIcon>
#include <QAbstractListModel>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <vector>

class GalleryModel : public QAbstractListModel {
    Q_OBJECT
public:
    // listedPictures(first, count): the path of the picture of each of the
    // list's rows from first, count of them at most, empty for a row
    // without one. notFound() draws what stands for a picture missing or
    // unreadable, when a row first needs it. Thumbnails of size are shown
    // at its normal size in logical pixels: the large ones serve screens of
    // twice the density. firstScreen: the rows the view shows on screen
    // before it is scrolled, in the order they are read.
    GalleryModel(QAbstractItemModel *list, std::function<QStringList(int first, int count)> listedPictures,
                 std::function<QImage()> notFound, thumbnailcache::Size size, QList<int> firstScreen,
                 QObject *parent = nullptr);
    // Waits only for the pictures being decoded at this moment.
    ~GalleryModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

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
    // The pictures of the list's first rows worked out.
    void ensureRowPaths(int rows) const;
    // Those of the list's first rows up to the last of rows.
    void ensureRowPathsOf(const QList<int> &rows) const;
    QString pathOfRow(int row) const;
    // The first screen's pictures at once; the rest of the list once the
    // window has painted those.
    void queueListed();
    // Where a picture waits: before all others, or after them.
    enum class Place { Front, Back };
    // These with m_lock held.
    void want(const QString &path, Place place) const;
    bool takeNext(QString *path);
    void startMore() const;
    // The rest of the list, once nothing on screen waits and the window has
    // painted what came.
    void queueRestAfterPaint();
    // More of the rest of the list, while the threads have little left.
    void queueMoreOfRest();
    // On a decoding thread: makes thumbnails until the queue is empty.
    void drain();
    // The thumbnails made since the last delivery, into the view at once.
    void deliver();

    // Passes the list's changes of rows on as this model's.
    void followList();

    QAbstractItemModel *const m_list;
    std::function<QStringList(int first, int count)> m_listedPictures;
    // Icons, so that every picture is centred in a square of the same size
    // and the names stand on one line.
    LazyPicture m_notFoundPicture;
    mutable QIcon m_notFound;
    QIcon m_blank;
    const thumbnailcache::Size m_size;
    const QList<int> m_firstScreen;
    bool m_active = false;
    bool m_relistPending = false;

    // The listed rows' pictures, worked out after each change of the list:
    // those of the first rows, then more as they are queued.
    mutable bool m_rowPathsStale = true;
    mutable bool m_rowPathsWhole = false;
    mutable QStringList m_rowPaths;
    // The rows on screen when the view was last painted.
    QList<int> m_shownRows;

    // Thumbnails in memory, the most recently made kept (their cost is in KiB).
    mutable QCache<QString, QIcon> m_thumbnails;
    QSet<QString> m_unreadable;

    // Shared with the decoding threads. Each thread takes the next picture
    // itself, so none waits for the window between two; the queue stays
    // here, so that what comes on screen can go first.
    mutable QMutex m_lock;
    // Pictures still to be done: those on screen, those asked for again at
    // the front. The rest of the list waits until the first screen is
    // painted: before, it would take the cores the window paints with.
    mutable std::deque<QString> m_queue;
    bool m_restWaits = false;
    // The next row of the rest to be queued; below 0 until the rest begins.
    int m_restFrom = -1;
    bool m_restPosted = false;
    mutable QSet<QString> m_queued;
    mutable QSet<QString> m_inFlight;
    mutable int m_running = 0;
    std::vector<Made> m_made;
    bool m_deliveryPosted = false;
    // At most one decoding thread per core.
    mutable QThreadPool m_pool;
};
