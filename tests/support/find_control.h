#pragma once
// Finds a control of the main window by its name, for the tests and the
// benchmarks alike.

#include <QString>
#include <QWidget>

namespace testsupport {

// The child of window called name (or window itself); fatal when there is none.
template <class T>
T *control(QWidget *window, const QString &name)
{
    T *found = window->objectName() == name ? qobject_cast<T *>(window) : window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace testsupport
