/*
 * Saves a tone record to a file and loads one back, with one template for each direction behind
 * the functions for the five record types. Failures are returned as text in the result and not
 * thrown. Saving checks the record's values before it writes; loading leaves that check to the
 * caller, which meets it when it builds the messages for the module.
 */
#include "editor/files/tone_file_io.h"

#include "core/read_file.h"
#include "platform/save_file.h"
#include "editor/files/tone_file_blocks.h"

#include <QFileInfo>
#include <QObject>

namespace velmora::editor {
namespace {

template <class Record>
ToneFileSave Save(const QString& path, const Record& record) {
    ToneFileSave result;
    result.path = WithToneFileExtension(path, QString::fromLatin1(Record::kExtension));
    // Checked before the file is touched, so a refused record leaves an existing file of that name
    // as it was.
    const QString fault = RecordFault(record);
    if (!fault.isEmpty()) {
        result.error = QObject::tr("The tone was not saved: it holds values the module does not accept.\n%1").arg(fault);
        return result;
    }
    const QByteArray text = Record::Serialize(record);
    QString why;
    if (!platform::SaveFileWhole(result.path, text, &why))
        result.error = QObject::tr("The tone could not be saved to \"%1\": %2").arg(result.path, why);
    return result;
}

template <class Record>
ToneFileRead<Record> Load(const QString& path) {
    ToneFileRead<Record> result;
    const core::FileRead read = core::ReadFileAtMost(path, kMaxToneFileBytes);
    // Each failure has its own text, and the bytes reach the parser only when the file was opened,
    // read without error and within the size limit.
    if (!read.opened) {
        result.error = QObject::tr("\"%1\" could not be opened: %2").arg(path, read.error);
        return result;
    }
    if (!read.error.isEmpty()) {
        result.error = QObject::tr("\"%1\" could not be read: %2").arg(path, read.error);
        return result;
    }
    if (read.tooLarge) {
        result.error = QObject::tr("\"%1\" is too large for a tone file").arg(path);
        return result;
    }
    const QByteArray& bytes = read.bytes;
    return Record::Deserialize(bytes);
}

}  // namespace

QString WithToneFileExtension(const QString& path, const QString& extension) {
    // Any suffix the user typed is kept: with extension ".x", "lead" becomes "lead.x" while
    // "lead.old" stays. The extension must bring its own dot, as none is added.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + extension;
}

ToneFileSave SaveToneFile(const QString& path, const PCMData& record) { return Save(path, record); }
ToneFileSave SaveToneFile(const QString& path, const PCMDData& record) { return Save(path, record); }
ToneFileSave SaveToneFile(const QString& path, const SNAData& record) { return Save(path, record); }
ToneFileSave SaveToneFile(const QString& path, const SNSData& record) { return Save(path, record); }
ToneFileSave SaveToneFile(const QString& path, const SNDData& record) { return Save(path, record); }

ToneFileRead<PCMData> LoadPCMFile(const QString& path) { return Load<PCMData>(path); }
ToneFileRead<PCMDData> LoadPCMDFile(const QString& path) { return Load<PCMDData>(path); }
ToneFileRead<SNAData> LoadSNAFile(const QString& path) { return Load<SNAData>(path); }
ToneFileRead<SNSData> LoadSNSFile(const QString& path) { return Load<SNSData>(path); }
ToneFileRead<SNDData> LoadSNDFile(const QString& path) { return Load<SNDData>(path); }

}  // namespace velmora::editor
