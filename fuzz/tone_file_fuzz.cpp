// libFuzzer target over the tone files: the data-contract XML reader and the five record readers
// behind it. The input is the file's bytes. A file either loads whole or is refused with a reason;
// and what loads is a tone the module takes: it saves, the saved file loads to the same record, and
// its messages to the module can be built.
#include "core/data_contract_xml.h"
#include "editor/files/tone_file_blocks.h"
#include "editor/files/tone_file_records.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

namespace {

using velmora::fuzz::Require;
namespace editor = velmora::editor;

template <class Record>
void LoadAndSave(const QByteArray& bytes) {
    const editor::ToneFileRead<Record> read = Record::Deserialize(bytes);
    Require(read.record.has_value() != !read.error.isEmpty(), "a tone file loads or says why not");
    if (!read.record) return;
    Require(editor::RecordFault(*read.record).isEmpty(), "a loaded tone holds only values the module takes");
    const QByteArray saved = Record::Serialize(*read.record);
    const editor::ToneFileRead<Record> again = Record::Deserialize(saved);
    Require(again.record.has_value(), "a saved tone file loads");
    Require(Record::Serialize(*again.record) == saved, "a saved tone file loads to the same tone");
    // Sending the loaded tone to a part, as the editor does after loading.
    const editor::ResendPlan plan = editor::ResendMessages(*read.record, 0);
    Require(plan.error.isEmpty(), "a loaded tone can be sent");
    for (const auto& m : plan.messages) Require(velmora::core::IsIntegraDt1(m), "a tone is sent as DT1 messages");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = velmora::fuzz::Bytes(data, size);
    const velmora::core::XmlReadResult doc = velmora::core::ReadXmlDocument(bytes);
    Require(doc.root.has_value() != !doc.error.isEmpty(), "a document reads or says why not");
    // A shallow bound must refuse, not crash, where the document nests deeper.
    velmora::core::ReadXmlDocument(bytes, 3);
    if (!doc.root) return 0;
    // The record readers are tried by the root, as the file's extension would pick them.
    const QString& root = doc.root->name;
    if (root == QLatin1String(editor::PCMData::kRoot)) LoadAndSave<editor::PCMData>(bytes);
    else if (root == QLatin1String(editor::PCMDData::kRoot)) LoadAndSave<editor::PCMDData>(bytes);
    else if (root == QLatin1String(editor::SNAData::kRoot)) LoadAndSave<editor::SNAData>(bytes);
    else if (root == QLatin1String(editor::SNSData::kRoot)) LoadAndSave<editor::SNSData>(bytes);
    else if (root == QLatin1String(editor::SNDData::kRoot)) LoadAndSave<editor::SNDData>(bytes);
    else LoadAndSave<editor::PCMData>(bytes);  // a wrong root is refused
    return 0;
}
