#pragma once
// The named controls of a dialog as the caption and explanation procedures reach them: caption,
// visibility, value, fore colour, place, size and the look of buttons, plus the items of lists.
// Every dialog controller offers its controls this way; its view shows them. A control the dialog
// lacks, or a property a control lacks, is reported by a false return and changes nothing.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>

namespace numaris::core {

enum class ControlProp {
    Caption,
    Visible,
    Value,  // -1 / 0 of check boxes and option buttons, the text of fields
    ForeColor,
    Left,
    Top,
    Width,
    Height,
    RoundedCorners,
    BevelWidth,
    Outline,
    MousePointer,
    Enabled,
    BackColor,
};

// "Name(index)" of a control array element.
QString indexed(const QString& control, int index);

class DialogControls {
  public:
    virtual ~DialogControls() = default;
    // The dialog itself is the control named "".
    virtual bool has(const QString& control) const = 0;
    virtual bool set(const QString& control, ControlProp prop, const QVariant& value) = 0;
    // Invalid when the control or the property is missing.
    virtual QVariant get(const QString& control, ControlProp prop) const = 0;
    virtual bool addItem(const QString& control, const QString& item) = 0;
    virtual bool clearItems(const QString& control) = 0;

    // Short forms.
    bool setCaption(const QString& control, const QString& text) {
        return set(control, ControlProp::Caption, text);
    }
    QString caption(const QString& control) const { return get(control, ControlProp::Caption).toString(); }
    // Check boxes and option buttons hold -1 when set, 0 when not.
    bool checked(const QString& control) const { return get(control, ControlProp::Value).toInt() != 0; }
    bool setChecked(const QString& control, bool on) { return set(control, ControlProp::Value, on ? -1 : 0); }
    bool visible(const QString& control) const { return get(control, ControlProp::Visible).toBool(); }
    bool enabled(const QString& control) const { return get(control, ControlProp::Enabled).toBool(); }
};

// The controls of a dialog as a table: each is declared with the properties it has. Controllers hold
// one; their views read it after load and whenever `changed` reports a control.
class ControlTable : public DialogControls {
  public:
    ControlTable();
    // Declares a control with its properties (a list control also holds items).
    ControlTable& add(const QString& control, std::initializer_list<ControlProp> props, bool list = false);
    // The properties of a command button, a check box or option button, a label or frame.
    static std::initializer_list<ControlProp> buttonProps();
    static std::initializer_list<ControlProp> optionProps();
    static std::initializer_list<ControlProp> labelProps();

    bool has(const QString& control) const override;
    bool set(const QString& control, ControlProp prop, const QVariant& value) override;
    QVariant get(const QString& control, ControlProp prop) const override;
    bool addItem(const QString& control, const QString& item) override;
    bool clearItems(const QString& control) override;

    QStringList items(const QString& control) const;
    QStringList names() const;
    // Whether a property was ever set since the control was declared.
    bool isSet(const QString& control, ControlProp prop) const;

    // Called after each change with the control's name.
    std::function<void(const QString&)> changed;

  private:
    struct Entry {
        std::set<ControlProp> props;
        std::map<ControlProp, QVariant> values;
        bool list = false;
        QStringList items;
    };
    std::map<QString, Entry> controls_;
};

}  // namespace numaris::core
