#pragma once
// The MFX block of a tone (the same 145-byte layout for all five tone types): type, sends, the four
// MFX controls, and the numbered parameters whose meaning the MFX type gives. Values are stored as
// sent; a short reply leaves 255 in the bytes and 65535 in the parameters it does not reach.
#include "model/block_layout.h"
#include "model/parameter_sets.h"
#include "model/parameter_type.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::model {

// The value of one numbered parameter and the texts of its control's choices.
struct NumberedParameterValue {
    // The value texts of a combo box (empty for sliders and check boxes); no list until filled.
    std::optional<std::vector<std::string>> Text;
    std::uint16_t Value = 255;  // the 12-bit value, as the MFX page shows and sends it
    bool On = false;
};

// One MFX parameter: its name and control kind from the MFX type table, and its value.
struct NumberedParameter {
    std::string Name;
    PARAMETER_TYPE Type = SLIDER_0_TO_127;
    std::string ControlName;
    NumberedParameterValue Value;
};

// The parameter list of an MFX block: entry n is numbered parameter n, in the block's field n
// (MfxFields, model/mfx_parameters.h).
struct NumberedParameters {
    NumberedParameters();

    std::string Name;  // the name of the parameter filled last
    std::uint8_t Offset;  // data position of field 0, as the files carry it
    std::vector<std::optional<NumberedParameter>> Parameters;  // an empty entry holds no parameter
};

// The numbered parameters of the block's MFX type. Each lies in a four-nibble field of which the low
// three nibbles are the value (the module writes 8 in the first). After reading, the list has one
// entry per page row of the MFX type table; the first ones, as many as the type has parameters, are
// filled, the rest empty. An MFX type the table does not know (68 or more, or the 255 of a reply that
// ends early) leaves every entry empty and MFXLength 0.
struct MFXNumberedParameters {
    MFXNumberedParameters();
    MFXNumberedParameters(const core::ReceivedData& data, std::uint16_t offset);

    std::uint16_t Offset;  // as NumberedParameters::Offset
    std::uint8_t MFXType = 0;
    std::uint8_t MFXLength = 0;  // parameters on the type's first page row
    NumberedParameters Parameters;
    ParameterSets sets;
};

// Block 02 00 of every tone type's temporary tone.
struct CommonMFX {
    // The MFX controls, as many as the map's MFX block has: a member's length is fixed when the
    // program is built, and the rows, which place each control where the map does, refuse another.
    static constexpr std::size_t kControlCount = 4;

    CommonMFX() = default;
    explicit CommonMFX(const core::ReceivedData& data);

    std::uint8_t MFXType = 0;
    std::uint8_t Reserve1 = 0;
    std::uint8_t MFXChorusSendLevel = 0;
    std::uint8_t MFXReverbSendLevel = 0;
    std::uint8_t Reserve2 = 0;
    std::array<std::uint8_t, kControlCount> MFXControlSource{};
    std::array<std::uint8_t, kControlCount> MFXControlSens{};  // 64 = 0
    std::array<std::uint8_t, kControlCount> MFXControlAssign{};
    model::MFXNumberedParameters MFXNumberedParameters;
    ParameterSets sets;

    static std::span<const Field<CommonMFX>> Fields();
};

}  // namespace velmora::model
