#pragma once
// The gallery's model: the entries of the result list, row for row, each
// with a thumbnail of its picture. The names are the list's own, so the
// gallery follows every change of the list. Thumbnails come from the
// desktop's thumbnail cache, read or made on every core; the window never
// waits for them. The rows asked for (those on screen) are made first, then
// the rest of the list, while the gallery is shown.

#include "platform/thumbnail_cache.h"

#include <QCache>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QMultiHash>
#include <QSet>
#include <QThreadPool>

#include <deque>
#include <functional>

class GalleryModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    // listedPictures(): the path of the picture of each of the list's rows,
    // empty for a row without one. notFound stands for a picture missing or
    // unreadable. Thumbnails of size are shown at its normal size in
    // logical pixels: the large ones serve screens of twice the density.
    GalleryModel(QAbstractItemModel *list, std::function<QStringList()> listedPictures, const QImage &notFound,
                 thumbnailcache::Size size, QObject *parent = nullptr);
    // Waits only for the pictures being decoded at this moment.
    ~GalleryModel() override;

    QVariant data(const QModelIndex &index, int role) const override;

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

private:
    void listChanged();
    void ensureRowPaths() const;
    void queueListed();
    void want(const QString &path, bool first) const;
    void startMore() const;
    // The thumbnail drawn at the gallery's size in logical pixels.
    QImage shownAtSize(QImage thumbnail) const;
    void delivered(const QString &path, const QImage &thumbnail);

    std::function<QStringList()> m_listedPictures;
    // Icons, so that every picture is centred in a square of the same size
    // and the names stand on one line.
    QIcon m_notFound;
    QIcon m_blank;
    const thumbnailcache::Size m_size;
    bool m_active = false;
    bool m_relistPending = false;

    // The listed rows' pictures, worked out once after each change of the list.
    mutable bool m_rowPathsStale = true;
    mutable QStringList m_rowPaths;
    mutable QMultiHash<QString, int> m_rowsOf;

    // Pictures still to be done, those asked for on screen at the front.
    mutable std::deque<QString> m_queue;
    mutable QSet<QString> m_queued;
    mutable QSet<QString> m_inFlight;
    // Thumbnails in memory, the most recently made kept (their cost is in KiB).
    mutable QCache<QString, QIcon> m_thumbnails;
    QSet<QString> m_unreadable;
    // The tasks in flight are at most one per core; the queue stays here,
    // so that what comes on screen can go first.
    mutable QThreadPool m_pool;
};
