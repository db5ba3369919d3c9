#pragma once
// The help panel's page くらべる: the records listed side by side, one column
// each in list order, headed by the record's name, its picture in the first
// row and one row for each named item. The items that tell the records apart
// come first, in bold; those where all agree are greyed at the bottom. A
// click on a column's heading (or its picture) chooses that record.

#include <QImage>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QTableWidget;
class QWidget;

class ComparePage : public QObject {
    Q_OBJECT
public:
    // A listed record as the page shows it.
    struct Record {
        QString line;
        QString name;
        QString mark;      // what the list draws beside the name
        QString picture;   // its path, empty for none
    };

    // Made hidden in client, at the panel's page place. notFound draws the
    // picture of a record whose picture is missing.
    ComparePage(QWidget *client, std::function<QImage()> notFound);

    QGroupBox *frame() const { return m_frame; }

    // Shows records with the items that have a name (itemNames[i] empty:
    // no such item). Fewer than two or more than six records are not
    // compared: the page says so.
    void show(const QList<Record> &records, const std::array<QString, 10> &itemNames);

signals:
    void recordChosen(int column);

private:
    void showPicture(int column, const QImage &thumbnail, int generation);

    QGroupBox *m_frame;
    QTableWidget *m_table;
    QLabel *m_note;
    std::function<QImage()> m_notFound;
    // Thumbnails come from other threads: one of an older showing is dropped.
    int m_generation = 0;
};
