/*
 * Gives registry access through numeric handles and starts external programs for written files.
 * The platform registry works with full key paths, so a table here maps each open handle to its
 * path, and the operations look the path up before they call the platform. Root handles need no
 * entry, as their names are fixed. A missing platform or an unknown handle makes an operation
 * fail. The program start is separate from the table and adjusts the window title that is then
 * brought to the front.
 */
#include "core/registry.h"

#include <map>

#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

// Open keys by handle. Handles are small numbers far from the root handles (&H80000000..).
struct HandleTable {
    std::map<uint32_t, QString> keys;
    uint32_t next = 0x100;
};
// One table for the whole process, created on first use; handles stay valid until they are closed
// or the table is reset.
HandleTable& handles() {
    static HandleTable t;
    return t;
}

platform::Registry* registry() {
    return platform::installed() ? platform::get().registry : nullptr;
}

// Full key path of a root handle or an open key; empty for an unknown handle.
QString pathOf(uint32_t handle) {
    const QString root = GetKeyName(handle);
    if (!root.isEmpty()) return root;
    const auto it = handles().keys.find(handle);
    return it == handles().keys.end() ? QString() : it->second;
}

// An empty sub-key adds no trailing backslash.
QString join(const QString& base, const QString& sub) {
    return sub.isEmpty() ? base : base + u'\\' + sub;
}

uint32_t newHandle(const QString& path) {
    HandleTable& t = handles();
    // Passes over 0, numbers still in use and the range of the root handles, starting again at
    // 0x100 when it reaches that range. A closed number therefore does not come back until the
    // count has gone round.
    while (t.next == 0 || t.next >= HKEY_CLASSES_ROOT || t.keys.count(t.next)) {
        t.next = t.next >= HKEY_CLASSES_ROOT ? 0x100 : t.next + 1;
    }
    const uint32_t h = t.next++;
    t.keys[h] = path;
    return h;
}

}  // namespace

QString GetKeyName(uint32_t root) {
    switch (root) {
        case HKEY_CLASSES_ROOT:
            return QStringLiteral("HKEY_CLASSES_ROOT");
        case HKEY_CURRENT_USER:
            return QStringLiteral("HKEY_CURRENT_USER");
        case HKEY_LOCAL_MACHINE:
            return QStringLiteral("HKEY_LOCAL_MACHINE");
        case HKEY_USERS:
            return QStringLiteral("HKEY_USERS");
        default:
            return QString();
    }
}

// On failure the caller's handle is left unchanged.
int16_t OpenRegKey(uint32_t root, const QString& keyPath, uint32_t& handle) {
    platform::Registry* r = registry();
    const QString base = pathOf(root);
    if (!r || base.isEmpty()) return rt::False;
    if (keyPath.isEmpty()) {  // the key itself, as the registry hands it back
        // No entry is added for this: both handles are the same number, so closing one closes the
        // other.
        handle = root;
        return rt::True;
    }
    const QString full = join(base, keyPath);
    if (!r->keyExists(full)) return rt::False;
    // Opening the same key twice gives two handles, and each needs its own CloseRegKey.
    handle = newHandle(full);
    return rt::True;
}

int16_t CreateRegKey(uint32_t root, const QString& keyPath, const QString& subKey, uint32_t& handle) {
    if (keyPath.isEmpty()) return rt::False;
    platform::Registry* r = registry();
    const QString base = pathOf(root);
    if (!r || base.isEmpty()) return rt::False;
    QString sub = subKey;
    if (sub.startsWith(u'\\')) sub.remove(0, 1);
    // HKEY_CURRENT_USER with "Software" and "\Numbers" gives "HKEY_CURRENT_USER\Software\Numbers".
    // Without the removal above the path would contain a double backslash.
    const QString full = join(join(base, keyPath), sub);
    if (!r->createKey(full)) return rt::False;
    handle = newHandle(full);
    return rt::True;
}

int16_t ReadRegString(uint32_t handle, const QString& valueName, QString& text) {
    platform::Registry* r = registry();
    const QString path = pathOf(handle);
    if (!r || path.isEmpty()) return rt::False;
    const std::optional<platform::RegistryValue> v = r->value(path, valueName);
    // A value of another type counts as a failure and is not converted.
    if (!v || v->type != platform::RegistryValue::Type::String) return rt::False;
    text = TextBeforeNul(rt::fromCp1252(v->data));
    return rt::True;
}

int16_t WriteRegString(uint32_t handle, const QString& valueName, const QString& text, bool /*trace*/) {
    if (handle == 0) return rt::False;
    platform::Registry* r = registry();
    const QString path = pathOf(handle);
    if (!r || path.isEmpty()) return rt::False;
    platform::RegistryValue v;
    v.type = platform::RegistryValue::Type::String;
    v.data = rt::toCp1252(text);
    // The NUL is stored as part of the data; ReadRegString cuts the text there again.
    v.data.append('\0');
    return rt::flag(r->setValue(path, valueName, v));
}

// Closing a root handle succeeds without effect. An open key succeeds once; a second close of the
// same number returns 0.
int16_t CloseRegKey(uint32_t handle) {
    if (!GetKeyName(handle).isEmpty()) return rt::True;
    return rt::flag(handles().keys.erase(handle) > 0);
}

int openRegKeyCount() {
    return static_cast<int>(handles().keys.size());
}

void resetRegistryHandles() {
    handles() = HandleTable{};
}

void RunExternalProgram(const QString& programPath, const QString& fileArgument, QString& title) {
    State& s = state();
    platform::Processes* processes = platform::installed() ? platform::get().processes : nullptr;
    // The file goes to the program as one argument: nothing in it can change what is started.
    bool started = false;
    if (processes) {
        started = programPath.isEmpty() ? processes->openFile(fileArgument)
                                        : processes->start(programPath, QStringList{fileArgument});
    }
    if (!started) {
        s.MessageLines[1] =
            QStringLiteral("Fehler bei der Aktivierung von '") + programPath + QStringLiteral("'!");
        ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        return;
    }
    // Stays set while the window is brought to the front and is cleared straight afterwards.
    s.SkipNextEvent = true;
    s.WaitForExternalProgram = core::state().GenerateMode;
    // Accepts both separators and takes the later one. In "C:\DATEN\liste.txt" it stands at 8, so
    // the name starts at 9; with neither, the result is -1 and the whole argument is the name.
    const qsizetype cut = std::max(fileArgument.lastIndexOf(u'\\'), fileArgument.lastIndexOf(u'/'));
    const QString fileName = cut < 0 ? fileArgument : fileArgument.mid(cut + 1);
    // With the title "Editor" this gives "liste.txt - Editor" on Win32 and "Editor - LISTE.TXT"
    // otherwise. BringWindowToFront gets this text, so it has to match the window's real title.
    if (s.Win32Platform)
        title = fileName + QStringLiteral(" - ") + title;
    else
        title = title + QStringLiteral(" - ") + fileName.toUpper();
    BringWindowToFront(title);
    s.SkipNextEvent = false;
}

}  // namespace numaris::core
