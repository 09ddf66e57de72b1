#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// Turns the star records of the older game version into remaining-bubbles records,
// once per device. The converted values are the smallest remaining counts that show the
// same stars, so the map looks the same afterwards. The component runs it when its
// object starts; the work happens once per device.
class DataConverter : public engine::Cloneable<DataConverter> {
public:
    void Start() override { ConvertOldData(); }

    // Does the work on the first call on a device; later calls change nothing. Only levels
    // that still hold an old star record are converted: a record of the current format is
    // never overwritten.
    static void ConvertOldData();
    // A profile this game has just made holds nothing to convert.
    static void MarkNewProfile();
};

}  // namespace hexpop
