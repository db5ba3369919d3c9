#pragma once
// The title of every message about writing the whole book, whichever
// screen's button wrote it.

#include <QString>

namespace bookmessages {

inline QString saveTitle() { return QStringLiteral("図鑑保存メッセージ"); }

} // namespace bookmessages
