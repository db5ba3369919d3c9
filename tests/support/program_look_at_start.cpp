// Linked into every window test: the window is shown in the program's own
// look (its style and Japanese font) from the moment the test's application
// object exists, so that what a test measures of the layout is what a user
// sees.

#include "app/program_look.h"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(applyProgramLook)
