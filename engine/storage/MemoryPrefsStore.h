#pragma once
// In-memory store for tests and for runs that must not touch the disk.
// (Implemented with a std::map of variants: an int and a string under one key
// replace each other, as the file store does.)
#include "engine/storage/Prefs.h"
