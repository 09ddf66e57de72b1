#pragma once
// SQLite-backed store: one table (key TEXT PRIMARY KEY, kind, int, text), every
// write committed before the call returns. A file that is not a valid database is
// moved aside ("<name>.corrupt-<n>"), logged, and a fresh store is made.
// static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& file);
#include "engine/storage/Prefs.h"
