#pragma once
// System files: record geometry of the three storage forms, the header records, rows in text,
// binary and quoted form, deleted rows, the built-in patterns read as a virtual file, the name
// families of the library guarantee systems and their companion names.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace numaris::systems {

// Geometry and names.
void SetRecordGeometry();
void SizeRecordBuffer();
void ClassifyGarName();
void ClassifyCompanionName();
void SplitFilePath(const QString& path, QString& folder);
void GetCompanionName(QString& name, const QString& extension);
void GetSystemName();
void GetNumberCountFromName(int16_t& count);
void GetGuaranteeText(QString& letter);
void GetGarBankText(QString& text);
void CalcGarRowCount();
void BuildSystemTypeText();
void SetPatternGeometry();
// SetHeaderFlags(v) and CountHeaderRecords.
void SetHeaderFlags(bool value);
void CountHeaderRecords();

// Open and close (SystemPath, see systemPathOnDisk).
void OpenSystemFile();
void CloseSystemFile();

// Writing.
void WriteSystemRecord(int32_t count, int32_t index);
void WriteHeaderRecord(QString& text, int16_t n);
void WriteSystemHeader();
void WriteSystemRows(int32_t index, bool deleteRow);
void InitSystemFile(int16_t recreate);
// A rewrite of the whole open system file that leaves the old file whole until the new one is
// complete. BeginSystemRewrite decides as InitSystemFile(-1) does (opens the file, may ask before
// the rows go) but changes nothing on disk; false when the rewrite must not go on. `fresh`: the new
// file starts with the header records; otherwise with the bytes of the short old file.
bool BeginSystemRewrite(bool& fresh);
// Writes the new file beside the old one, open as SystemFile while `write` runs. Only when `write`
// returns true and every write, the flush and the close succeeded does it replace the old file (then
// opened). Otherwise the temporary file goes and the old file stays as it was and open with its
// record counts; then a failed write, flush, close or replace raises its record-file error (an
// exception from `write` is thrown on), and a `write` that returned false (having said why) gives
// false.
[[nodiscard]] bool RewriteSystemFile(bool fresh, const std::function<bool()>& write);

// Reading. Rows are 1-based (row[1..RowWidth]).
void FindFirstDataRecord();
void ReadSystemRow(std::span<int16_t> row, int32_t& index, int16_t& ok, QString& invalidText, int16_t seek);
void ParseSystemRow(std::span<int16_t> row, const QByteArray& record, int16_t width, int64_t position,
                    QString& invalidText, int16_t& invalid);

// Byte access to the open system file (1-based position); short reads are padded with zeros.
QByteArray readSystemBytes(int64_t position, int32_t length, bool* atEnd = nullptr);
[[nodiscard]] bool writeSystemBytes(int64_t position, const QByteArray& bytes);
// The run-time number of the last failed writeSystemBytes (57 when none is known).
int systemWriteError();
// One row in the storage form of the file (numbers sorted first).
QByteArray formatSystemRow(std::span<const int16_t> numbers);

// Asks (HINWEIS, Ja/Nein/Abbrechen) whether the current system file (SystemPath) of the kind
// 6013..6016 shall be deleted; after "&Ja" closes file number `fileNumber`, deletes the file when it
// exists and sets openFlag to 0.
void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode);

}  // namespace numaris::systems
