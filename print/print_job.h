#pragma once
// What the print system answered when the page was handed to it.

#include <QString>

namespace printjob {

// Why the print system refused the last job this thread handed to it, or
// empty when it took it (or when it gives no answer to ask for). Qt hands
// the page to CUPS when the painting ends and drops CUPS's answer, so a
// queue that rejects jobs would lose the page without a word; CUPS keeps
// its last answer for each thread.
QString lastRefusal();

} // namespace printjob
