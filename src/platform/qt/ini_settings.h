#pragma once
// The installation settings in an INI file (by default "Numaris/numaris.ini" in the user's config
// folder). Keys: see settingkeys.h.
#include <QSettings>
#include <memory>

#include "platform/platform.h"

namespace numaris::platform::qt {

class IniSettings : public Settings {
  public:
    explicit IniSettings(const QString& path = QString());
    ~IniSettings() override;
    // A key that is not stored gives `fallback`, or its built-in default when no fallback is given.
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const override;
    void setValue(const QString& key, const QVariant& value) override;
    QString fileName() const;
    static QString defaultPath();

  private:
    std::unique_ptr<QSettings> ini_;
};

}  // namespace numaris::platform::qt
