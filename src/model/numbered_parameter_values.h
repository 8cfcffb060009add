#pragma once
// The default values of the 32 numbered parameters of every MFX type: what the tone editor sends,
// and puts into the new parameter entries, when the user picks another MFX type. Parameter k of a
// type is numbered across its page rows as in the MFX type table and lives in the four-nibble field
// at data byte 17 + 4k; a value is its 12-bit form without the leading nibble 8. The fields after a
// type's last parameter are 0.
#include <array>
#include <cstdint>
#include <span>

namespace velmora::model {

class NumberedParameterValues {
public:
    static constexpr int TYPE_COUNT = 68;
    static constexpr int PARAMETER_COUNT = 32;
    using TypeValues = std::array<std::uint16_t, PARAMETER_COUNT>;

    NumberedParameterValues();

    // Parameters[type][k], for MFX types 0-67 (a type number, not a page row).
    std::array<TypeValues, TYPE_COUNT> Parameters{};

    // The checked look-up: the 32 values of a type, or an empty span for a type byte the table
    // does not have (68 or more, also the 255 of a short reply).
    std::span<const std::uint16_t> ValuesOf(int type) const;
};

}  // namespace velmora::model
