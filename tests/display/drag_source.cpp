// What the display tests drag files from, as from a file manager: a window
// titled "drag source" that, pressed, starts a drag of the files named on
// its command line, in that order, as a text/uri-list of file URLs (spaces
// and non-ASCII percent-encoded) through the X server. An argument that is a
// file URL already goes as it is (file://host/path, as some programs write). When the drag ends it
// prints "dropped" or "refused"; it quits 10 s later.

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

class DragSource : public QLabel {
public:
    explicit DragSource(const QStringList &files) : QLabel(QStringLiteral("drag source")), m_files(files)
    {
        setWindowTitle(QStringLiteral("drag source"));
        setAlignment(Qt::AlignCenter);
        resize(160, 80);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        QList<QUrl> urls;
        for (const QString &file : m_files)
            urls << (file.startsWith(QLatin1String("file:")) ? QUrl(file) : QUrl::fromLocalFile(file));
        auto *data = new QMimeData;
        data->setUrls(urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        const bool dropped = drag->exec(Qt::CopyAction) == Qt::CopyAction;
        std::printf("%s\n", dropped ? "dropped" : "refused");
        std::fflush(stdout);
        // The drop's target reads the data from here after the drag has
        // ended, as from a file manager that goes on running.
        QTimer::singleShot(10000, qApp, &QCoreApplication::quit);
    }

private:
    QStringList m_files;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    DragSource source(app.arguments().mid(1));
    source.show();
    return app.exec();
}
