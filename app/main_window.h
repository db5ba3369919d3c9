#pragma once
// Form2, the one main window, where the program's parts meet:
//   - the controls of the start screen and the steps (WindowControls,
//     app/window_controls.h) and which screen shows which
//     (app/screen_controls.cpp);
//   - the open book, BookSession (book/book_session.h), the only code that
//     reads and writes the book file;
//   - Step 2's entry form, RegisterStep (register/register_step.h), and
//     Step 3's lists and picks, LookUpStep (lookup/look_up_step.h), each
//     holding its state and writing its controls from it;
//   - the help and extension panel, HelpPanel, with a class for each page
//     (help/help_panel.h);
//   - the form-level state below, and the handlers that connect the controls
//     to those parts. Each handler is defined in the folder of the step it
//     belongs to, and the sections below follow the folders: app/, book/,
//     make/, register/, lookup/, print/, help/.
//
// Names follow one rule: a name the program's design gives is written as it
// is given there — controls (Command3, Text1(0)), handlers named after their
// control and event (Combo1_Click), procedures (OpenBook), form-level state
// (DirtyFlag, BookFolder) and the open book, Book; a name of our own is
// camelCase (runGuarded, bookRead, registerRecord).

#include "app/help_panel_state.h"
#include "app/recent_list.h"
#include "app/window_controls.h"
#include "book/book_lines.h"
#include "book/book_session.h"
#include "lookup/look_up_rules.h"
#include "platform/common_dialog.h"
#include "platform/picture_file.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class HelpPanel;
class LookUpStep;
class RegisterStep;

class Form2 : public QMainWindow, public WindowControls {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    enum class Screen { Start, Make, Register, LookUp };

    // ==== app/: the window, its state, menus and start screen ====

    // ---- Form-level state (read by the tests as the user would see it) ----
    Screen ScreenMode = Screen::Start;
    bool DirtyFlag = false;           // the open book has unsaved changes
    bool BookOpen = false;            // opening a book was started since the last reset
    bool MissingPictureShown = false; // Image1 shows the not-found picture
    // Whether the help panel is open: set when Command7 or ho opens it,
    // cleared when they close it. The window's width and Command7's caption
    // only show the panel (app/help_panel_state.h): a click on Image1 widens
    // the window and ResetWindow narrows it, and neither changes this.
    bool HelpPanelOpen = false;
    // Whether the window is wide with the panel shown: Command7 then closes it.
    bool HelpPanelShown = false;
    bool HtmlLaunchAllowed = true;
    QString HtmlBody;
    QString HtmlPath;
    // The open book: its file, items and records, and the file's sharing.
    BookSession book;
    // The record the look-up screen shows.
    booklines::RecordFields RecordField;
    // Where "<<" and ">>" stand, and whether either reads "∥".
    lookup::RecordStepping Stepping;
    // Command5 closes the book (図鑑を閉じる) rather than opening one.
    bool BookButtonCloses = false;
    // Command3 on Step 1 saves the book (図鑑の保存) rather than only
    // confirming it (登録完了).
    bool BookToSave = false;
    std::array<QString, bookfile::kItemCount> MajorName;
    // The folder of the last file chosen in a dialog, where the next dialog
    // starts: the program never changes the process's working folder. Record
    // pictures are looked up in book.folder() instead.
    QString BookFolder;
    CommonDialog CommonDialog1{BookFolder};
    // Step 2's entry form, once the Step 2 screen was first set up.
    RegisterStep *registerStep = nullptr;
    // Step 3's lists and picks, made with the step screens' controls.
    LookUpStep *lookUpStep = nullptr;

    // The print view, while it is open.
    QPointer<QWidget> frmGR;

    // ---- Start-up, the start screen and what every screen shares ----
    void Form_Load();
    // Builds the step screens' controls and connects them, once, hidden as
    // the start screen leaves them. Every screen set-up calls this first, and
    // so does whatever can reach a step screen's control from the start screen.
    void ensureStepControls();
    void ResetWindow();
    // ResetWindow's part for the step screens' controls.
    void resetStepControls();
    void ShowBookFields();
    void ClearLists();
    // Shows the controls the screen shows and hides the others, as its
    // set-up does (app/screen_controls.cpp).
    void showScreenControls(Screen screen);
    // The ten value boxes marked as still to fill.
    void greenItemValues();
    // The value boxes green while empty, white once a value is chosen; on the
    // look-up screen a box holding a pick in the pick colour.
    void colourItemValues();
    void FinishBook();
    // What the menu items of the step screens do: the screen set up, the
    // list edit mode and the browse buttons as each screen has them.
    void showStep(Screen screen);
    // The books used last: the book at path, just opened, is remembered
    // with the screen's step; an entry of the menu opens its book again on
    // that step, or forgets it when it is gone.
    void rememberBook(const QString &path);
    void RecentBook_Click(const recentbooks::Book &book);
    void Command6_Click(int index);
    void Command12_Click();
    // Runs action at once, or after the user agreed to drop unsaved changes.
    void runGuarded(const std::function<void()> &action);
    // Sets the width of the window's content; the window is as large as its
    // content, but never larger than the screen's free area, and is moved
    // back onto it where it stands out.
    void setWindowWidthTwips(int width);
    void keepOnScreen();
    int windowWidthTwips() const;

    // ==== book/: opening and writing the book, and the buttons shared by the screens ====
    // Opens the book chosen in the open dialog, or given, which stands for
    // that choice.
    void OpenBook(const QString &given = {});
    // The book file chosen in the open dialog (on Step 2, the copy of the
    // sample when that was chosen); empty when none was.
    QString chooseBookFile();
    // A book file given to the program at start (a double-click in the file
    // manager): opened on the look-up screen with all its records listed,
    // as 図鑑で調べる, 図鑑を開く and 全ての画像の表示 would.
    void OpenGivenBook(const QString &path);
    // Shows the book the session holds: its items in the Step 1 controls,
    // its records in List2.
    void showBook();
    // List2 again, as the session holds the records.
    void showRecordList();
    void LoadMinorValues(int index);
    // The major name of item index, as Step 1's box shows it once the book
    // is read (a line without a comma leaves the box's text).
    QString majorName(int index) const { return MajorName[index]; }
    // Reads the records of the book file again into the session; when the
    // file cannot be read, tells the user (and outcome, what that stops) and
    // keeps the records the session holds. True when they were read.
    bool ReloadRecordLines(const QString &outcome = {});
    // Writes the whole book with the items of the Step 1 controls; with
    // backupFirst the file there is first copied to its backup. Nothing is
    // written when a value cannot be stored; every failure is reported. True
    // when the book was written.
    bool WriteBook(bool backupFirst = false);
    // Tells why the session could not write the book.
    void tellBookNotWritten(const BookSession::Written &written);

    // ---- A book that other windows write too ----
    // Takes the lock beside the book for a check and a write, so that no two
    // windows write at once. When it may not write, tells the user under
    // title why.
    BookSession::Lock lockBook(const QString &title);
    // The session takes in records another window appended; List2 and the
    // counts follow.
    BookSession::Changed takeInBookChanges();
    // Tells that another program changed the book file and nothing was
    // written, and what stays on screen (kept); with offerRereading, asks
    // whether to read the book again. True when the person wants that.
    bool tellBookChanged(const QString &title, const QString &kept, bool offerRereading);
    // Reads the open book again after another program changed it: its items
    // and records.
    void rereadBook();
    // What the action button Command3, the second button Command4 and the
    // open/close button Command5 do depends on the screen.
    void Command3_Click();
    void Command4_Click();
    // given: a book file that stands for the open dialog's choice.
    void Command5_Click(const QString &given = {});
    void setBookButton(bool closes);

    // ==== make/: Step 1, naming the book and its classification items ====
    void ShowMakeScreen();
    // A key typed into the editable field of Combo1(index), as its character
    // code; set to 0, the key is swallowed.
    void Combo1_KeyPress(int index, int &keyAscii);
    // A click on a value in the open list of Combo1(index) removes it.
    void removeMinorValue(int index, int entry);
    void Text1_Change(int index);
    void Text2_Change();
    // The value boxes get their editable fields when a step screen first shows
    // them, which keeps ten line edits and their pop-ups out of the start.
    void makeValueBoxesEditable();
    void saveBook();         // Command3 on the Step 1 screen
    void setBookToSave(bool toSave);
    // Copies the records' pictures from fromFolder into the folder of
    // BookPath, renaming in the records any that got a free name there.
    // False, after a message, when a picture could not be copied.
    bool carryRecordPictures(const QString &fromFolder);

    // ==== register/: Step 2, dropped images registered as records ====
    void ShowRegisterScreen();
    // Files dropped on List1, as absolute paths; empty when the drop carried none.
    void List1_OLEDragDrop(const QStringList &files);
    void List1_Click(int index);
    // "画像を追加…": image files chosen in a file dialog, taken as a drop.
    void AddPictures_Click();
    // Ctrl+V on List1: image files copied in a file manager, taken as a drop.
    void List1_Paste();
    // The image files among the file addresses on the clipboard, in order.
    static QStringList copiedImageFiles();
    void RemoveListEntry(int index);
    void OpenListEntry(int index);
    // Shows the picture of List1's entry in Picture1; false, after telling
    // the user, when it cannot be read.
    bool LoadEntryPicture(int index);
    void Text4_Change();
    void Text7_Change();
    void Text8_Change();
    void Picture1_Change();
    void FitRecordPicture();

    // ==== lookup/: Step 3, the records listed, narrowed, searched and shown ====
    void ShowLookUpScreen();
    // A pick from the list of Combo1(index): removes the value on Step 1,
    // chooses it on Step 2, narrows the result on Step 3.
    void Combo1_Click(int index, int entry);
    void Command10_Click();
    void Command11_Click();
    void Command1_Click();
    void Command2_Click();
    // A record number given in GoToRecord: shows that record as the stepping
    // buttons would (the last one for a larger number).
    void GoToRecord_Change(int number);
    // The records "<<" and ">>" walk through on this screen.
    const QStringList &steppedRecords() const;
    void writeStepping();
    // The number Label6 shows and the stepping buttons step from.
    void setShownRecord(int number);
    // OpenListEntry on the Step 3 screen: shows the record of List1's entry.
    void showListedRecord(int index);
    // Shows RecordField in the record view (boxes, labels, combo texts).
    void fillRecordView();
    // Loads the picture named by RecordField into Picture1, from the
    // book's folder; on failure Picture1 keeps its picture.
    picturefile::Failure loadRecordPicture();
    // ---- The sieve as an identification key ----
    // Places the key's controls: shown on the look-up screen, where the
    // result list makes room for them, hidden on the others.
    void placeSieveKey(bool shown);
    // When a value box's list opens: how many records each value would keep.
    void showValueCounts(int index);
    // The entries of a list box, in order.
    static QStringList listLines(const QListWidget *list);

    // ==== print/: the print view and printing ====
    void ShowPrintView();
    // Prints the captured view; false when it could not be printed.
    bool PrintCapturedView();
    // The print view's 印刷 (print) or キャンセル: prints the captured view.
    void printRequested(bool print);

    // ==== help/: the help panel and its pages ====
    // The panel, made the first time it is needed (the start waits for none
    // of it), with the step screens' controls its pages use.
    HelpPanel &helpPanel();
    void ToggleHelpPanel();
    void setHelpPanelShown(bool shown);
    void Image1_Click();
    // HTML export page
    void Command101_Click();
    void Command102_Click();
    // The records of the look-up list as a booklet PDF, four to a page.
    void Command103_Click();
    // Whether the look-up list has records to export; when not, says so and
    // offers to show the look-up screen.
    bool recordsListedForExport();
    // Writes the page with heading (a line of HTML) and opens it in the browser.
    void exportHtml(const QString &heading);
    void WriteHtmlFile(const QString &heading);
    void BuildHtmlTables();
    // enlarged picture and printing page
    void ShowEnlargedPicture();
    // image page
    void Image9_MouseDown(Qt::MouseButton button, const QPoint &globalPosition);
    void cop_Click();
    void gh_Click();
    void gcr_Click();
    // gallery: a click on a picture (or Enter on it) does what a click on
    // its entry of List1 does.
    void Gallery_Click(int row);
    // くらべる: the comparison page shown with what is listed.
    void Compare_Click();
    // The comparison page again, while it is shown.
    void showComparison();
    // Shows what is listed in the gallery: on the look-up screen the step's
    // records with their pictures, on Step 2 the dropped files.
    void refreshGallery();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // app/ builds the window's controls and menus, help/ the panel's; each
    // folder connects the signals of the controls it handles.
    void createControls();
    void createStartScreen(QWidget *client);
    void createStepControls(QWidget *client);
    void createMenus();
    // The menu of the books used last, and the first open dialog's folder.
    void createRecentBooks();
    void showRecentBooks(const QList<recentbooks::Book> &books);
    void connectShell();
    void connectBook();
    void connectMake();
    void connectRegister();
    void connectLookUp();
    // connectHelp() connects, at start, what leads into the panel;
    // connectHelpPage() a page's controls as the page is made.
    void connectHelp();
    void connectHelpPage(helppanel::Tab tab);
    void connectGallery();

    // Where every control lies, inside the window's scroll area.
    QWidget *m_client = nullptr;
    HelpPanel *m_helpPanel = nullptr;
    int m_widthTwips = 0;
    // The person agreed to end the run: the close event asks nothing more.
    bool m_closeAgreed = false;
};
