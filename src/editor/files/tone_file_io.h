#pragma once
// Tone files on disk. Saving builds the whole text in memory and writes it once through a save file:
// a failure leaves the old file as it was and is reported. Loading reads the bytes and hands them to
// the record's reader, which refuses the whole file on any fault. The file is picked by the caller.
#include "editor/files/tone_file_records.h"

#include <QString>

namespace velmora::editor {

// The path with `extension` (".pcm_xml") added when the file name has none.
QString WithToneFileExtension(const QString& path, const QString& extension);

struct ToneFileSave {
    QString path;   // where the file was written (with its extension)
    QString error;  // empty on success
};

// Refuses a tone the module would not take back (its file could not be loaded either).
ToneFileSave SaveToneFile(const QString& path, const PCMData& record);
ToneFileSave SaveToneFile(const QString& path, const PCMDData& record);
ToneFileSave SaveToneFile(const QString& path, const SNAData& record);
ToneFileSave SaveToneFile(const QString& path, const SNSData& record);
ToneFileSave SaveToneFile(const QString& path, const SNDData& record);

// Larger files are no tone files; they are refused before they are read into memory.
inline constexpr qint64 kMaxToneFileBytes = 16 * 1024 * 1024;

ToneFileRead<PCMData> LoadPCMFile(const QString& path);
ToneFileRead<PCMDData> LoadPCMDFile(const QString& path);
ToneFileRead<SNAData> LoadSNAFile(const QString& path);
ToneFileRead<SNSData> LoadSNSFile(const QString& path);
ToneFileRead<SNDData> LoadSNDFile(const QString& path);

}  // namespace velmora::editor
