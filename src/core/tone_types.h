#pragma once
// The kinds of tone of the INTEGRA-7 and their classification from bank select numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::core {

// The tone types as the module's memory counts them: a part's temporary tone of type v starts at
// 00 v 00 00 from the part's temporary-tone base. The member names are written into tone files.
enum class SimpleToneTypes : std::uint8_t {
    UNKNOWN = 255,
    PCM_SYNTH_TONE = 0,
    PCM_DRUM_KIT = 16,
    SUPERNATURAL_ACOUSTIC_TONE = 2,
    SUPERNATURAL_SYNTH_TONE = 1,
    SUPERNATURAL_DRUM_KIT = 3,
};
std::string_view SimpleToneTypeName(SimpleToneTypes type);
std::optional<SimpleToneTypes> SimpleToneTypeFromName(std::string_view name);

// Source and kind of a tone, 133 consecutive values.
enum class ToneTypes : std::uint8_t {
    UNKNOWN,
    USER_PCM_SYNTH_TONE,
    PRESET_PCM_SYNTH_TONE,
    GM2_TONE,
    USER_PCM_DRUM_KIT,
    PRESET_PCM_DRUM_KIT,
    GM2_DRUM_KIT,
    USER_SN_A_TONE,
    PRESET_SN_A_TONE,
    USER_SN_S_TONE,
    PRESET_SN_S_TONE,
    USER_SN_DRUM_KIT,
    PRESET_SN_DRUM_KIT,
    SRX0_PCM_TONE,
    SRX0_PCM_DRUM_KIT,
    SRX0_SN_TONE,
    SRX0_SN_DRUM_KIT,
    SRX0_GM2_TONE,
    SRX0_GM2_DRUM_KIT,
    SRX01_PCM_TONE,
    SRX01_PCM_DRUM_KIT,
    SRX01_SN_TONE,
    SRX01_SN_DRUM_KIT,
    SRX01_GM2_TONE,
    SRX01_GM2_DRUM_KIT,
    SRX02_PCM_TONE,
    SRX02_PCM_DRUM_KIT,
    SRX02_SN_TONE,
    SRX02_SN_DRUM_KIT,
    SRX02_GM2_TONE,
    SRX02_GM2_DRUM_KIT,
    SRX03_PCM_TONE,
    SRX03_PCM_DRUM_KIT,
    SRX03_SN_TONE,
    SRX03_SN_DRUM_KIT,
    SRX03_GM2_TONE,
    SRX03_GM2_DRUM_KIT,
    SRX04_PCM_TONE,
    SRX04_PCM_DRUM_KIT,
    SRX04_SN_TONE,
    SRX04_SN_DRUM_KIT,
    SRX04_GM2_TONE,
    SRX04_GM2_DRUM_KIT,
    SRX05_PCM_TONE,
    SRX05_PCM_DRUM_KIT,
    SRX05_SN_TONE,
    SRX05_SN_DRUM_KIT,
    SRX05_GM2_TONE,
    SRX05_GM2_DRUM_KIT,
    SRX06_PCM_TONE,
    SRX06_PCM_DRUM_KIT,
    SRX06_SN_TONE,
    SRX06_SN_DRUM_KIT,
    SRX06_GM2_TONE,
    SRX06_GM2_DRUM_KIT,
    SRX07_PCM_TONE,
    SRX07_PCM_DRUM_KIT,
    SRX07_SN_TONE,
    SRX07_SN_DRUM_KIT,
    SRX07_GM2_TONE,
    SRX07_GM2_DRUM_KIT,
    SRX08_PCM_TONE,
    SRX08_PCM_DRUM_KIT,
    SRX08_SN_TONE,
    SRX08_SN_DRUM_KIT,
    SRX08_GM2_TONE,
    SRX08_GM2_DRUM_KIT,
    SRX09_PCM_TONE,
    SRX09_PCM_DRUM_KIT,
    SRX09_SN_TONE,
    SRX09_SN_DRUM_KIT,
    SRX09_GM2_TONE,
    SRX09_GM2_DRUM_KIT,
    SRX10_PCM_TONE,
    SRX10_PCM_DRUM_KIT,
    SRX10_SN_TONE,
    SRX10_SN_DRUM_KIT,
    SRX10_GM2_TONE,
    SRX10_GM2_DRUM_KIT,
    SRX11_PCM_TONE,
    SRX11_PCM_DRUM_KIT,
    SRX11_SN_TONE,
    SRX11_SN_DRUM_KIT,
    SRX11_GM2_TONE,
    SRX11_GM2_DRUM_KIT,
    SRX12_PCM_TONE,
    SRX12_PCM_DRUM_KIT,
    SRX12_SN_TONE,
    SRX12_SN_DRUM_KIT,
    SRX12_GM2_TONE,
    SRX12_GM2_DRUM_KIT,
    EXSN1_PCM_TONE,
    EXSN1_PCM_DRUM_KIT,
    EXSN1_SN_TONE,
    EXSN1_SN_DRUM_KIT,
    EXSN1_GM2_TONE,
    EXSN1_GM2_DRUM_KIT,
    EXSN2_PCM_TONE,
    EXSN2_PCM_DRUM_KIT,
    EXSN2_SN_TONE,
    EXSN2_SN_DRUM_KIT,
    EXSN2_GM2_TONE,
    EXSN2_GM2_DRUM_KIT,
    EXSN3_PCM_TONE,
    EXSN3_PCM_DRUM_KIT,
    EXSN3_SN_TONE,
    EXSN3_SN_DRUM_KIT,
    EXSN3_GM2_TONE,
    EXSN3_GM2_DRUM_KIT,
    EXSN4_PCM_TONE,
    EXSN4_PCM_DRUM_KIT,
    EXSN4_SN_TONE,
    EXSN4_SN_DRUM_KIT,
    EXSN4_GM2_TONE,
    EXSN4_GM2_DRUM_KIT,
    EXSN5_PCM_TONE,
    EXSN5_PCM_DRUM_KIT,
    EXSN5_SN_TONE,
    EXSN5_SN_DRUM_KIT,
    EXSN5_GM2_TONE,
    EXSN5_GM2_DRUM_KIT,
    EXSN6_PCM_TONE,
    EXSN6_PCM_DRUM_KIT,
    EXSN6_SN_TONE,
    EXSN6_SN_DRUM_KIT,
    EXSN6_GM2_TONE,
    EXSN6_GM2_DRUM_KIT,
    EXPXM_PCM_TONE,
    EXPXM_PCM_DRUM_KIT,
    EXPXM_SN_TONE,
    EXPXM_SN_DRUM_KIT,
    EXPXM_GM2_TONE,
    EXPXM_GM2_DRUM_KIT
};
inline constexpr int TONE_TYPES_COUNT = 133;

// The tone types as the editor counts them, from 0; also the order of the user-tone name lists.
enum class ProgramType : std::uint8_t {
    PCM_SYNTH_TONE,
    PCM_DRUM_KIT,
    SUPERNATURAL_ACOUSTIC_TONE,
    SUPERNATURAL_SYNTH_TONE,
    SUPERNATURAL_DRUM_KIT,
};

enum class ReactToMidiIn : std::uint8_t { MAIN = 0, EDIT = 1, EDIT_STUDIO_SET = 2, SURROUND = 3 };

struct ToneClassification {
    ToneTypes ToneType = ToneTypes::UNKNOWN;
    SimpleToneTypes SimpleToneType = SimpleToneTypes::UNKNOWN;
    std::string ToneSource;
};

// The classification table of the shared state (MSB and LSB only; values above 127 match only the
// "any LSB" rows). Pairs it does not list give UNKNOWN, UNKNOWN and an empty source.
ToneClassification ClassifyBankSelect(int msb, int lsb);

// A tone named by its bank select and program, with the editor's tone type and bank label.
class SelectedTone {
public:
    SelectedTone(std::uint8_t MSB, std::uint8_t LSB, std::uint8_t Program);
    std::uint8_t BankMSB;
    std::uint8_t BankLSB;
    std::uint8_t Program;
    core::ProgramType ProgramType() const { return programType; }
    const std::string& ProgramBank() const { return programBank; }
    std::uint32_t Id() const { return id; }

private:
    core::ProgramType programType;
    std::string programBank;
    std::uint32_t id;
};

}  // namespace velmora::core
