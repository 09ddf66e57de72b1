#pragma once

namespace hexpop {

// Turns the star records of the older game version into remaining-bubbles records,
// once per device. The converted values are the smallest remaining counts that show the
// same stars, so the map looks the same afterwards.
class DataConverter {
public:
    DataConverter() = delete;

    // Does the work on the first call on a device; later calls change nothing.
    static void ConvertOldData();
};

}  // namespace hexpop
