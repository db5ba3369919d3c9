#pragma once
// Step 2: the entry form on which a picture taken from the list becomes a
// new record, or a record of the book is corrected. The form's state lives
// here, typed; the boxes show it (writeForm) and the person's edits come back
// into it, and nothing else does: a box refilled by a re-read of the book or
// a screen's set-up never changes what a press writes. Every write goes
// through the book session.

#include "book/book_file.h"

#include <QObject>
#include <QString>

#include <array>

class BookSession;
class Form2;

class RegisterStep : public QObject {
    Q_OBJECT
public:
    // What a press of the action button does, and so what it reads.
    enum class Press {
        Register,   // 登録: nothing taken or shown yet
        New,        // 新規登録: the taken picture becomes record `record`
        Correct,    // 修正登録: record `record` is written as the form holds it
        Done,       // 登録完了: written
    };
    struct Entry {
        Press press = Press::Register;
        bool pressable = true;
        int record = 0;            // the number the form shows
        QString takenPicture;      // New: the picture file taken from the list
        QString fileName;
        QString name;
        QString comment;
        std::array<QString, bookfile::kItemCount> values;
    };

    RegisterStep(Form2 &window, BookSession &book);

    const Entry &entry() const { return m_entry; }

    // The screen set up: an empty form.
    void setUp();
    // A book opened on the screen: the form shows its last record's number,
    // ready for stepping, without values.
    void bookOpened();
    // Something dropped on the list, or pictures added to it: the form is
    // emptied, and with carriedFiles the next press registers a new record.
    void picturesDropped(bool carriedFiles);
    // The picture at path, already shown, taken as the next new record: its
    // file name proposed, the name empty; comment and values stay, as a
    // person registering birds of one kind wants them.
    void take(const QString &path, const QString &fileName);
    // Record number shown for correction, as the book holds it.
    void showRecord(int number);
    // キャンセル: the taken picture dropped.
    void cancel();
    // A value picked from the open list of item index.
    void valuePicked(int index, const QString &value);
    // The action button: registers or corrects as the form says.
    void registerRecord();
    // True when a book is open for registering; otherwise asks for one.
    bool bookReady();

    // Writes every box of the form from the state.
    void writeForm();

private:
    void connectEdits();
    // An edit by the person after a registration: the form becomes the
    // correction of the record it shows.
    void correctAfterRegistering();
    // The fourteen values of the record line, numbered number.
    QStringList lineValues(int number) const;
    // After the book file changed under the window: tells, and reads the
    // book again when the person wants that, the form kept as it is.
    void bookChangedElsewhere();

    Form2 &m_window;
    BookSession &m_book;
    Entry m_entry;
};
