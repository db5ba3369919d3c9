#pragma once
// The gallery's model: the listed entries, row for row, each a name and a
// thumbnail of its picture. Thumbnails come from the desktop's thumbnail
// cache, read or made on a pool of at most one thread per core, so the
// window never waits for them. A row's thumbnail is asked for when the view
// asks for its picture, that is as the row is painted: those on screen come
// before all others. While the gallery is shown, the rest of the list
// follows in its order.

#include "platform/lazy_picture.h"
#include "platform/thumbnail_cache.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMultiHash>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class GalleryModel : public QAbstractListModel {
    Q_OBJECT
public:
    // notFound() draws what stands for a picture missing or unreadable, when
    // a row first needs it. Thumbnails of size are shown at the normal size
    // in logical pixels: the large ones serve screens of twice the density.
    GalleryModel(std::function<QImage()> notFound, thumbnailcache::Size size, QObject *parent = nullptr);
    // Waits only for the pictures being read or made at this moment.
    ~GalleryModel() override;

    // The listed entries, in place of all rows: each row's name and the path
    // of its picture (empty, or a row past the paths: the not-found picture).
    void setEntries(const QStringList &names, const QStringList &paths);
    // While shown, every listed picture's thumbnail is made; hidden, only
    // those the view asks for, and the pictures not yet begun are left.
    void setActive(bool active);
    // Every listed picture's thumbnail has been read or made.
    bool thumbnailsReady() const;
    // The row shows its thumbnail, or the not-found picture, and no longer
    // the clear square that waits for it.
    bool thumbnailShown(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // thumbnailsReady() has come true.
    void thumbnailsMade();

private:
    // The pool begins pictures of a higher priority first.
    enum Priority { Rest = 0, Shown = 1 };
    // A picture asked of the pool. Asked again at a higher priority, both
    // tasks share one claim, and only the first thread to claim it reads it.
    struct Asked {
        Priority priority;
        std::shared_ptr<std::atomic_bool> claimed;
    };

    QIcon pictureOfRow(int row) const;
    const QIcon &notFoundIcon() const;
    void ask(const QString &path, Priority priority) const;
    // Every listed picture not read yet, in the order of the list.
    void askRest() const;
    // The pictures asked for and not yet begun are not begun.
    void leaveNotBegun();
    // On the window's thread: a picture's thumbnail on its square, null for
    // a picture that cannot be read.
    void deliver(const QString &path, const QImage &square);

    QStringList m_names;
    QStringList m_paths;
    QMultiHash<QString, int> m_rowsOf;
    // The listed pictures whose thumbnails have not been read since.
    QSet<QString> m_waiting;
    bool m_active = false;

    // Icons, so that every picture is centred in a square of the same size
    // and the names stand on one line.
    LazyPicture m_notFoundPicture;
    mutable QIcon m_notFound;
    QIcon m_waitingSquare;
    const thumbnailcache::Size m_size;
    // Thumbnails in memory, the most recently used kept (their cost is in
    // KiB); those that fall out are read again from the thumbnail cache.
    QCache<QString, QIcon> m_thumbnails;
    QSet<QString> m_unreadable;

    mutable QHash<QString, Asked> m_asked;
    mutable QThreadPool m_pool;
};
