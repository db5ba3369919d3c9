// The open dialog's figure: 図鑑を開く until the dialog shows the book's
// folder listed, against a bare non-native QFileDialog on that folder.

#include "bench/figures.h"

#include "bench/measure.h"
#include "bench/steps.h"
#include "support/dialog_answerer.h"

#include "app/main_window.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QTest>

using testsupport::DialogAnswerer;

namespace bench {

Pair openDialog(const BenchBook &book, int runs)
{
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        Form2 w;
        // The folder of the book used last, as the books-used-last entry gives it.
        w.CommonDialog1.StartFolder = book.folder;
        w.show();
        QTest::qWait(kReadingMs);
        w.zrs->trigger();
        QTest::qWait(kReadingMs);
        settle();
        QElapsedTimer clock;
        double ms = -1;
        DialogAnswerer dialogs;
        dialogs.otherwise = [&](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            expect(dialog, "the open dialog did not come");
            waitUntilListed(dialog, book.folder);
            ms = clock.nsecsElapsed() / 1e6;
            dialog->reject();
        };
        clock.start();
        click(&w, QStringLiteral("Command5"));
        settle();
        expect(ms > 0, "the open dialog was not timed");
        ours << ms;

        // A bare dialog, made ahead as the program's is, idle as long.
        QFileDialog bare;
        bare.setOption(QFileDialog::DontUseNativeDialog);
        bare.setFileMode(QFileDialog::ExistingFile);
        bare.setNameFilters(bookFilters());
        QTest::qWait(kReadingMs);
        settle();
        limit << elapsedMs([&] {
            bare.setDirectory(book.folder);
            bare.open();
            waitUntilListed(&bare, book.folder);
        });
        bare.reject();
    }
    return {median(ours), median(limit)};
}

} // namespace bench
