#pragma once
// Fixed-length record files: Get/Put by record number (1-based), bytes past the end read as zero.
// Records are packed little-endian structs; every record type checks its size with static_assert.
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include "runtime/program_error.h"

namespace numaris::rt {

// What was done to a record file when it failed.
enum class RecordOp { Open, Read, Write };
// The cause a user is told of.
enum class FileFault { DiskFull, WriteProtected, CannotOpen, ReadFailed, WriteFailed };
FileFault faultOf(RecordOp op, int number);

// A failed open, read or write of a data file: the operation stops and the user is told which file
// failed and why (core::ReportRecordFileError); the program goes on.
class RecordFileError : public ProgramError {
  public:
    RecordFileError(QString path, RecordOp op, int number, QString source);
    const QString& path() const { return path_; }
    RecordOp op() const { return op_; }

  private:
    QString path_;
    RecordOp op_;
};

[[noreturn]] void RaiseRecordFileError(const QString& path, RecordOp op, int number, const QString& source);

// The fault seam of the record layer for tests: called before every open, read and write with the
// file's path and the record (0 for an open); a non-zero run-time number makes the operation fail
// with it, as a full disk (61) or a write-protected file (70) would. Cleared by the state reset.
using RecordFaultHook = std::function<int(const QString& path, RecordOp op, int64_t record)>;
void setRecordFaultHook(RecordFaultHook hook);
// The fault the seam gives (0 without one); a rebuilt file asks it as a write of record 0.
int injectedRecordFault(const QString& path, RecordOp op, int64_t record);
// The seam for writes only: `before` gets the path of each write; the other operations go on.
void setWriteFaultHook(std::function<int(const QString& path)> before);

class RecordFile {
  public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // Opens (and creates, unless readOnly) the file for random access with the given record length.
    bool open(const QString& path, int recordLength, bool readOnly = false);
    void close();
    bool isOpen() const;
    QString path() const;
    int recordLength() const { return length_; }

    // Reads record n into buffer (recordLength bytes); missing bytes are zero. False on I/O error
    // or n < 1.
    bool get(int64_t n, void* buffer);
    // Writes record n; the gap before it (if any) is filled with zeros. False on I/O error, n < 1 or a
    // read-only file.
    [[nodiscard]] bool put(int64_t n, const void* buffer);
    // Number of whole or partial records in the file (LOF / record length, rounded up).
    int64_t recordCount() const;
    int64_t sizeBytes() const;
    bool flush();
    // The run-time error number of the last failed open, get or put (52, 53, 54, 61, 62, 63, 75, ...);
    // 0 after a success. A caller that cannot go on raises it as a program error.
    int errorNumber() const { return error_; }

    // A whole struct as record n. A struct shorter than the record length fills the front of the
    // record (reading zero-fills the rest of the struct; writing leaves the rest of the record as it is,
    // zeros when new); a longer one is cut at the record length.
    template <class R>
    requires(!std::is_pointer_v<R>) bool get(int64_t n, R& rec) {
        static_assert(std::is_trivially_copyable_v<R>);
        return getSized(n, &rec, sizeof(R));
    }
    template <class R>
    [[nodiscard]] bool put(int64_t n, const R& rec) requires(!std::is_pointer_v<R>) {
        static_assert(std::is_trivially_copyable_v<R>);
        return putSized(n, &rec, sizeof(R));
    }

  private:
    bool getSized(int64_t n, void* buffer, size_t size);
    bool putSized(int64_t n, const void* buffer, size_t size);

    bool fail(int number);
    bool failFromFile();

    std::unique_ptr<QFile> file_;
    int length_ = 0;
    int error_ = 0;
};

// Raises the record-file error of f's last failed read or write (57 when the file gave no number).
[[noreturn]] void RaiseRecordFileError(const RecordFile& f, RecordOp op, const QString& source);

// Writes record n of the user's data, or raises the record-file error of the failure: a lost write
// must not pass as done.
template <class R>
void PutRecord(RecordFile& f, int64_t n, const R& rec, const QString& source) {
    if (!f.put(n, rec)) RaiseRecordFileError(f, RecordOp::Write, source);
}

// Reads stored record n, or raises the record-file error of a failed read. Past the end it reads
// zeros; a record number below 1 fails quietly as before (nothing stored was read).
template <class R>
void GetRecord(RecordFile& f, int64_t n, R& rec, const QString& source = QString()) {
    if (!f.get(n, rec) && f.errorNumber() != 63) RaiseRecordFileError(f, RecordOp::Read, source);
}

// The numbered files of the program ("Open ... As #3"): a file number maps to one open record file.
class FileTable {
  public:
    static FileTable& instance();
    // Opens file number `number`; an already open number is closed first. nullptr when the open fails
    // (the number is then free) or the number is below 1.
    RecordFile* open(int number, const QString& path, int recordLength, bool readOnly = false);
    RecordFile* file(int number);  // nullptr when not open
    void close(int number);
    void closeAll();
    int freeFile() const;  // lowest unused number from 1
    // The run-time error number of the last open that failed (52 for a bad number or name).
    int lastOpenError() const { return openError_; }

  private:
    std::map<int, std::unique_ptr<RecordFile>> files_;
    int openError_ = 0;
};

// Reads a whole record-sized struct from raw bytes (short input padded with zeros).
template <class R>
R recordFromBytes(const QByteArray& bytes) {
    static_assert(std::is_trivially_copyable_v<R>);
    R r{};
    std::memset(&r, 0, sizeof r);
    std::memcpy(&r, bytes.constData(), std::min<size_t>(sizeof r, static_cast<size_t>(bytes.size())));
    return r;
}
template <class R>
QByteArray recordToBytes(const R& r) {
    static_assert(std::is_trivially_copyable_v<R>);
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

}  // namespace numaris::rt
