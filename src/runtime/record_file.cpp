/*
 * Reads and writes fixed-length records at offsets computed from a 1-based record number, and
 * keeps numbered files open in a table. Failures inside RecordFile return false and leave a
 * run-time number in error_; the Raise functions turn that number into an exception. Opens, reads
 * and writes first ask one process-wide fault hook, which can make them fail before the file is
 * touched.
 */
#include "runtime/record_file.h"

#include <QFileInfo>
#include <limits>
#include <utility>
#include <vector>

#include "runtime/program_error.h"

namespace numaris::rt {

namespace {

// Byte offset of record n, or -1 when it does not fit in a file offset.
int64_t offsetOf(int64_t n, int length) {
    // Record 3 of length 128 starts at byte 256.
    if (n < 1 || length <= 0) return -1;
    // Checked by division, because the multiplication itself could overflow.
    if (n - 1 > std::numeric_limits<int64_t>::max() / length) return -1;
    return (n - 1) * length;
}

// Writes at the current position, so callers seek first. A count of 150000 goes out as 65536,
// 65536 and 18928 bytes; a count of 0 writes nothing and succeeds.
bool writeZeros(QFile& f, int64_t count) {
    static const std::vector<char> zeros(65536, 0);
    while (count > 0) {
        const int64_t chunk = std::min<int64_t>(count, static_cast<int64_t>(zeros.size()));
        if (f.write(zeros.data(), chunk) != chunk) return false;
        count -= chunk;
    }
    return true;
}

// Both setters store into this one hook, so the later call replaces whatever the earlier one set.
RecordFaultHook& faultHook() {
    static RecordFaultHook hook;
    return hook;
}

}  // namespace

int injectedRecordFault(const QString& path, RecordOp op, int64_t record) {
    const RecordFaultHook& hook = faultHook();
    return hook ? hook(path, op, record) : 0;
}

void setWriteFaultHook(std::function<int(const QString& path)> before) {
    if (!before) {
        faultHook() = {};
        return;
    }
    faultHook() = [before = std::move(before)](const QString& path, RecordOp op, int64_t) {
        return op == RecordOp::Write ? before(path) : 0;
    };
}

FileFault faultOf(RecordOp op, int number) {
    // The number is looked at before the operation: an open that failed with 70 is WriteProtected,
    // not CannotOpen.
    if (number == 61) return FileFault::DiskFull;
    if (number == 70 || number == 54) return FileFault::WriteProtected;
    switch (op) {
        case RecordOp::Open:
            return FileFault::CannotOpen;
        case RecordOp::Read:
            return FileFault::ReadFailed;
        case RecordOp::Write:
            break;
    }
    return FileFault::WriteFailed;
}

RecordFileError::RecordFileError(QString path, RecordOp op, int number, QString source)
    : ProgramError(number, std::move(source)), path_(std::move(path)), op_(op) {}

void RaiseRecordFileError(const QString& path, RecordOp op, int number, const QString& source) {
    throw RecordFileError(path, op, number != 0 ? number : 57, source);
}

// Takes path and number from f, so it must run before f is closed or used again. After a failed
// open f has no path; the overload with an explicit path serves that case.
void RaiseRecordFileError(const RecordFile& f, RecordOp op, const QString& source) {
    RaiseRecordFileError(f.path(), op, f.errorNumber(), source);
}

void setRecordFaultHook(RecordFaultHook hook) {
    faultHook() = std::move(hook);
}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::fail(int number) {
    error_ = number;
    return false;
}

bool RecordFile::failFromFile() {
    // The file was opened earlier, so it counts as existing.
    const int number = file_ ? FileErrorNumber(file_->error(), true) : 52;
    return fail(number != 0 ? number : 57);
}

bool RecordFile::open(const QString& path, int recordLength, bool readOnly) {
    // The previous file is closed even if the new open then fails; the object is closed afterwards
    // and error_ holds the reason.
    close();
    if (recordLength <= 0) return fail(59);
    if (path.isEmpty()) return fail(52);
    if (const int injected = injectedRecordFault(path, RecordOp::Open, 0)) return fail(injected);
    auto f = std::make_unique<QFile>(path);
    // Unbuffered: several handles on one file (two file numbers) see each other's records at once.
    const QIODevice::OpenMode mode =
        (readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite) | QIODevice::Unbuffered;
    if (!f->open(mode)) {
        const QFileInfo info(path);
        // An existing file that can be read but not written is write-protected.
        if (!readOnly && info.isFile() && info.isReadable() && !info.isWritable()) return fail(70);
        const int number = FileErrorNumber(f->error(), info.exists());
        return fail(number != 0 ? number : 75);
    }
    // Members are set only after success, so a failed open leaves no half-open file behind.
    file_ = std::move(f);
    length_ = recordLength;
    error_ = 0;
    return true;
}

void RecordFile::close() {
    if (file_) file_->close();
    file_.reset();
    length_ = 0;
}

bool RecordFile::isOpen() const {
    return file_ && file_->isOpen();
}

QString RecordFile::path() const {
    return file_ ? file_->fileName() : QString();
}

bool RecordFile::get(int64_t n, void* buffer) {
    // The length is 0 while closed; getSized then fails with 52. The buffer must hold a full
    // record.
    return getSized(n, buffer, static_cast<size_t>(std::max(length_, 0)));
}

bool RecordFile::put(int64_t n, const void* buffer) {
    return putSized(n, buffer, static_cast<size_t>(std::max(length_, 0)));
}

bool RecordFile::getSized(int64_t n, void* buffer, size_t size) {
    if (!isOpen() || !buffer) return fail(52);
    const int64_t pos = offsetOf(n, length_);
    if (pos < 0) return fail(63);
    if (const int injected = injectedRecordFault(file_->fileName(), RecordOp::Read, n)) return fail(injected);
    error_ = 0;
    auto* out = static_cast<char*>(buffer);
    // Cleared before reading, so whatever the file does not supply is zero. The checks above
    // return with the buffer untouched.
    std::memset(out, 0, size);
    const int64_t size64 = file_->size();
    if (pos >= size64) return true;
    if (!file_->seek(pos)) return failFromFile();
    // With length 100, an 80-byte struct and a 250-byte file, record 3 starts at 200 and 50 bytes
    // are read; the last 30 of the struct stay zero.
    const int64_t want = std::min<int64_t>({static_cast<int64_t>(size), length_, size64 - pos});
    int64_t done = 0;
    while (done < want) {
        const int64_t got = file_->read(out + done, want - done);
        if (got < 0) return failFromFile();
        if (got == 0) break;  // shortened by another handle meanwhile: the rest stays zero
        done += got;
    }
    return true;
}

bool RecordFile::putSized(int64_t n, const void* buffer, size_t size) {
    if (!isOpen() || !buffer) return fail(52);
    if (!file_->isWritable()) return fail(54);
    const int64_t pos = offsetOf(n, length_);
    // The second test keeps pos + length_ below from overflowing.
    if (pos < 0 || pos > std::numeric_limits<int64_t>::max() - length_) return fail(63);
    if (const int injected = injectedRecordFault(file_->fileName(), RecordOp::Write, n))
        return fail(injected);
    error_ = 0;
    const int64_t fileSize = file_->size();
    // Fills the gap from the old end: in a 100-byte file with length 100, record 4 starts at 300,
    // so bytes 100 to 299 are written as zeros first.
    if (pos > fileSize) {
        if (!file_->seek(fileSize) || !writeZeros(*file_, pos - fileSize)) return failFromFile();
    } else if (!file_->seek(pos)) {
        return failFromFile();
    }
    const int64_t count = std::min<int64_t>(static_cast<int64_t>(size), length_);
    if (file_->write(static_cast<const char*>(buffer), count) != count) return failFromFile();
    // A short struct at the end still leaves whole records behind.
    const int64_t end = pos + length_;
    // An 80-byte struct written there ends at 380, and 20 zeros complete the record to 400. When a
    // later record already exists, fileSize reaches past end and nothing is added.
    const int64_t now = std::max(fileSize, pos + count);
    if (now < end && !(file_->seek(now) && writeZeros(*file_, end - now))) return failFromFile();
    return true;
}

int64_t RecordFile::recordCount() const {
    if (!isOpen() || length_ <= 0) return 0;
    const int64_t size = file_->size();
    // 250 bytes at length 100 count as 3 records.
    return size / length_ + (size % length_ != 0 ? 1 : 0);
}

int64_t RecordFile::sizeBytes() const {
    return isOpen() ? file_->size() : 0;
}

bool RecordFile::flush() {
    return isOpen() && file_->flush();
}

FileTable& FileTable::instance() {
    static FileTable table;
    return table;
}

RecordFile* FileTable::open(int number, const QString& path, int recordLength, bool readOnly) {
    close(number);
    // Stands as the answer for a number below 1; a failed or successful open overwrites it.
    openError_ = 52;
    if (number < 1) return nullptr;
    auto f = std::make_unique<RecordFile>();
    if (!f->open(path, recordLength, readOnly)) {
        openError_ = f->errorNumber();
        return nullptr;
    }
    openError_ = 0;
    // The table keeps ownership. The pointer is valid until this number is closed or opened again,
    // or closeAll runs.
    RecordFile* raw = f.get();
    files_[number] = std::move(f);
    return raw;
}

RecordFile* FileTable::file(int number) {
    const auto it = files_.find(number);
    return it == files_.end() ? nullptr : it->second.get();
}

void FileTable::close(int number) {
    // Erasing destroys the RecordFile, whose destructor closes the file; a number that is not open
    // is ignored.
    files_.erase(number);
}

void FileTable::closeAll() {
    files_.clear();
}

int FileTable::freeFile() const {
    // Reserves nothing: with 1, 2 and 4 open it returns 3, and again 3 until a file is opened
    // under that number.
    int n = 1;
    while (files_.count(n)) ++n;
    return n;
}

}  // namespace numaris::rt
