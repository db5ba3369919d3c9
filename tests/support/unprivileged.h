#pragma once
// Tests that check refused writes need permission bits to count, and for
// root they do not. A test program started as root (as CI runs it) therefore
// goes on as the unprivileged user "nobody" before any test runs.

#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace testsupport {

inline const bool kRunsUnprivileged = [] {
    if (::geteuid() != 0)
        return true;
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        std::perror("cannot leave root for the tests");
        std::exit(1);
    }
    // Changing the user clears the dumpable flag, which the leak checker of
    // the sanitizer build needs to inspect its own threads.
    ::prctl(PR_SET_DUMPABLE, 1);
    ::setenv("HOME", "/tmp", 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    return true;
}();

} // namespace testsupport
