#pragma once
// The reference data files of data/, compiled into the binary. Each view covers the whole file:
// UTF-8, tab-separated, LF line ends, one header line (see data/README.md for what each holds).
#include <string_view>

namespace velmora::data {
extern const std::string_view kPresetTonesTsv;
extern const std::string_view kDrumKeyNamesTsv;
extern const std::string_view kParameterMapTsv;
extern const std::string_view kBlocksTsv;
extern const std::string_view kAddressTreeTsv;
extern const std::string_view kMfxTypesTsv;
extern const std::string_view kSnAcousticModifyTsv;
extern const std::string_view kValueTextsTsv;
extern const std::string_view kChorusReverbTextsTsv;
extern const std::string_view kChorusReverbDefaultsTsv;
// The tone editor's own reference tables (see data/README.md).
extern const std::string_view kMfxPageRowsTsv;
extern const std::string_view kMfxParametersTsv;
extern const std::string_view kMfxDefaultValuesTsv;
extern const std::string_view kPcmWaveNamesTsv;
extern const std::string_view kSnSynthWaveNamesTsv;
extern const std::string_view kPhraseNamesTsv;
extern const std::string_view kSnAcousticInstrumentsTsv;
extern const std::string_view kSnAcousticToneVariationsTsv;
// The help entries of the tone editor pages and MFX page rows (see src/help/help_table_data.h).
extern const std::string_view kHelpTableTsv;
// The help of each tone type's own pages, in the help table's form (one file per tone type).
extern const std::string_view kHelpPcmSynthToneTsv;
extern const std::string_view kHelpPcmDrumKitTsv;
extern const std::string_view kHelpSnAcousticToneTsv;
extern const std::string_view kHelpSnSynthToneTsv;
extern const std::string_view kHelpSnDrumKitTsv;
}  // namespace velmora::data
