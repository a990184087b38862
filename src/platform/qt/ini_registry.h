#pragma once
// The emulated registry: keys and typed values in an INI file (by default in the user's config
// folder). Key paths and value names are case-insensitive, as in the registry.
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion reports RegisteredOwner as the
// account's full name and RegisteredOrganization as empty, unless values were stored there.
#include <QSettings>
#include <functional>
#include <memory>

#include "platform/platform.h"

namespace numaris::platform::qt {

class IniRegistry : public Registry {
  public:
    // path: the INI file; empty = "Numaris/registry.ini" in the user's config folder.
    // ownerName: the account's full name (asked when RegisteredOwner is read).
    explicit IniRegistry(const QString& path = QString(), std::function<QString()> ownerName = nullptr);
    ~IniRegistry() override;

    bool keyExists(const QString& keyPath) const override;
    bool createKey(const QString& keyPath) override;
    std::optional<RegistryValue> value(const QString& keyPath, const QString& name) const override;
    bool setValue(const QString& keyPath, const QString& name, const RegistryValue& value) override;

    QString fileName() const;
    static QString defaultPath();

  private:
    std::unique_ptr<QSettings> ini_;
    std::function<QString()> ownerName_;
};

}  // namespace numaris::platform::qt
