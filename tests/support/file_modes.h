#pragma once
// Tests of read-only files and folders mean something only where file modes stop the process:
// not for root. CI runs them as an unprivileged user (tests/support/as_unprivileged.sh).

#include <unistd.h>

inline bool FileModesHold() {
    return ::geteuid() != 0;
}

#define SKIP_UNLESS_FILE_MODES_HOLD()                                                              \
    if (!FileModesHold())                                                                          \
    GTEST_SKIP() << "file modes do not stop root; run as an unprivileged user"
